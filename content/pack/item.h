#pragma once

#include "content/movie/art.h"
#include "runtime/base/duration.h"

namespace zunto::content {

/// What a catalog says of one thing to play. It is a game, whose driver its name gives, until it is told otherwise.
struct Item {
    std::string name;
    Art icon;
    std::string type = "GAME";
    int letterNumber = 0; ///< Its box in a letter strip: 1 to 26.
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string music; ///< A song's name among its pack's sounds.
    std::string lyrics; ///< A song's timing string.

    /// For an item whose content number is not its letter.
    Item& letter(int number);
    Item& tracing();
    /// Played by an activity template. The instruction is the name of a common voice.
    Item& activity(std::string driver, int count, const std::vector<std::string>& sounds, std::string instruction);
    /// A whole song, whose name has no "_".
    Item& song(std::string musicName, std::string timing, int plays = 1);
    /// A stretch of a song, shown on the frame that the content number gives.
    Item& songSection(std::string musicName, std::string timing, Duration from, Duration to);
};

} // namespace zunto::content
