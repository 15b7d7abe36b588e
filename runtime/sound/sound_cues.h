#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace zunto {

/// The folders of "CommonSounds". A sound cue numbers them from 1.
inline constexpr std::array<std::string_view, 20> commonSoundFolders{
    "actions",     "animals", "birds",        "boing", "eating",          "emotions", "house",
    "instruments", "laugh",   "other sounds", "Sfx",   "springs&strings", "switch",   "vehicle",
    "vocals",      "water",   "whistle",      "xtra",  "y_activities",    "zz_Games"};
/// The last two belong to the games: a cue of a song or a story cannot name them.
inline constexpr std::size_t cueFolderCount = 18;

/// The file, below the application folder, that a label such as "PS_2_cow" names.
inline std::optional<std::string> soundOfCue(std::string_view label, std::size_t folderCount = cueFolderCount)
{
    const std::string_view fields = label.substr(label.find('_') + 1);
    const std::size_t mark = fields.find('_');
    std::size_t folder = 0;
    if (mark == fields.npos || std::from_chars(fields.data(), &fields[mark], folder).ptr != &fields[mark] ||
        folder < 1 || folder > folderCount)
        return std::nullopt;
    const std::string_view file = fields.substr(mark + 1, fields.find('_', mark + 1) - mark - 1);
    return "CommonSounds/" + std::string{commonSoundFolders[folder - 1]} + '/' + std::string{file} + ".mp3";
}

} // namespace zunto
