#pragma once

#include "content/kit/palette.h"
#include "content/stories/page.h"

namespace zunto::content {

/// How large a story's text is set, for the readers of each grade.
enum class Level { PreK = 22, Kindergarten = 17, GradeOne = 15 };

struct Cover {
    std::string name;
    std::string title;
    Level level = Level::PreK;
    kit::Scenery scenery = kit::Scenery::Meadow;
    Colour trim; ///< Of the title's ribbon and the pages' text band.
    Colour ground; ///< Of the foreground of the options screen.
    Drawing trinket; ///< Stands about on that foreground.
    std::string tune;
    Drawing heroes; ///< For the icon and the options screen.
};

/// Binds pages into a story's pack: its two movies, its music, its narration and its data file.
class StoryBook {
public:
    explicit StoryBook(Cover cover);
    StoryBook(const StoryBook&) = delete;

    Page& page(std::string text, const Drawing& backdrop)
    {
        return pages.emplace_back(pack, std::move(text), backdrop);
    }
    Page& page(std::string text, kit::Scenery scenery) { return page(std::move(text), place(scenery)); }

    Pack bound();

private:
    void addOptions();

    Cover cover;
    Pack pack;
    std::list<Page> pages;
};

} // namespace zunto::content
