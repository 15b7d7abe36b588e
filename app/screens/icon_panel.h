#pragma once

#include "app/catalog.h"
#include "runtime/scope.h"

#include <span>

namespace zunto {

class stories_MainDoc;

/// The scrolling panel of a category's icons, four to a row under their headers. It makes none of what it shows: it
/// borrows children of the icons movie, and gives them back.
class IconPanel {
public:
    explicit IconPanel(stories_MainDoc& host);

    /// Puts the empty panel on the display.
    void open(const Clip& iconsMovie);
    /// Shows the category in place of what was shown. It must last for as long as it is shown.
    void showCategoryResult(const Category& category, Point scrolledTo);
    /// Shows the download mark on the icons of the items that are not on the device.
    void checkDownload() const;
    Point scrollPosition() const { return Act_scroll.position(); }
    void close();

private:
    /// Where the next child goes.
    struct Cursor {
        double gapX = 0;
        double gapY = 0;
        int tempCtrr = 0; ///< How many icons the row holds.

        void putInRow(const Clip& icon);
        void startRow(double further);
    };

    void layOutList();
    void showLetterStrip();
    void fnSwitchLetter(int box);
    void layOutSection(std::span<const std::string> entries);

    Clip borrow(const std::string& name);
    Clip borrowIcon(const std::string& name);
    void writeTitle(const Clip& header) const;
    /// Gives back all but the first so many of the borrowed children.
    void revertIcons(std::size_t kept = 0);

    stories_MainDoc& host;
    Scope scope;
    Scope iconTaps;
    Subscription stripTap;
    Clip Cat_clip;
    Clip icons_panel;
    Scroller Act_scroll;

    const Category* category = nullptr;
    std::vector<std::string> swf_name; ///< The names of the category's children, with the headers numbered in order.
    std::vector<Clip> ActIconArr; ///< All that is borrowed.
    std::vector<Clip> _btnArr; ///< The items' icons among it.
};

} // namespace zunto
