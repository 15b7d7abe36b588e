#include "games/puzzles/picture_label.h"

#include <charconv>

namespace zunto {
namespace {

/// Of the pieces between the "_", the one that follows `key`.
std::string_view pieceAfter(std::string_view label, std::string_view key)
{
    for (std::size_t mark = 0; (mark = label.find('_')) != label.npos; label.remove_prefix(mark + 1)) {
        if (label.substr(0, mark) == key)
            return label.substr(mark + 1, label.find('_', mark + 1) - mark - 1);
    }
    return {};
}

/// Black for anything but a decimal or hexadecimal number.
Colour colourOf(std::string_view number)
{
    const bool hexadecimal = number.starts_with("0x");
    std::uint32_t value = 0;
    std::from_chars(number.data() + (hexadecimal ? 2 : 0), number.data() + number.size(), value, hexadecimal ? 16 : 10);
    return Colour::rgb(value);
}

} // namespace

PictureLabel PictureLabel::read(std::string_view label)
{
    return {.word = std::string{label.contains("PS_") ? label.substr(label.rfind('-') + 1) : ""},
            .silhouette = colourOf(pieceAfter(label, "tint")),
            .hides = std::string{pieceAfter(label, "visible")}};
}

} // namespace zunto
