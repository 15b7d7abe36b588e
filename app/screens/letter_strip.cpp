/*
 * Addresses the numbered children of one strip clip as boxes that are labelled, highlighted,
 * matched to a tap and mapped to a slice of a list. The clip's name settles at construction
 * whether there are 27 boxes or 26, and the methods then follow that count.
 */
#include "app/screens/letter_strip.h"

#include "app/language.h"

#include <algorithm>

namespace zunto {
namespace {

constexpr int letters = 26;

} // namespace

LetterStrip::LetterStrip(Clip clip)
    : strip(std::move(clip)), alphabet(strip.name() == "navigateABC"), boxes(alphabet ? letters + 1 : letters)
{
}

void LetterStrip::label(const Language& language) const
{
    const auto write = [&](int box, std::string text, double size) {
        language.write(strip.child("box", box).field("textChar"), std::move(text), size, 0xffffff);
    };
    if (alphabet)
        write(1, "ABC Songs", 20);
    else
        strip.child("box", letters + 1).hide();
    // 'C' goes to box 4 on the alphabet's strip, 'c' to box 3 on another.
    for (int letter = 0; letter < letters; ++letter)
        write(letter + (alphabet ? 2 : 1), {char((alphabet ? 'A' : 'a') + letter)}, 40);
}

void LetterStrip::highlight(int chosen) const
{
    for (int box = 1; box <= boxes; ++box)
        strip.child("box", box)["selectLetter"].setVisible(box == chosen);
}

std::optional<int> LetterStrip::boxOf(const Clip& touched) const
{
    for (int box = 1; box <= boxes; ++box) {
        if (strip.child("box", box).contains(touched))
            return box;
    }
    return std::nullopt;
}

std::span<const std::string> LetterStrip::section(std::span<const std::string> entries, int box) const
{
    const auto header = [&](int number) { return std::ranges::find(entries, "logo" + std::to_string(number)); };
    // Box 3 covers "logo3" up to, not including, "logo4"; the last box takes all that follows its
    // header.
    return {header(box), box == boxes ? entries.end() : header(box + 1)};
}

} // namespace zunto
