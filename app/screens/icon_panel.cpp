/*
 * Borrows named children of one movie, sets them out on a scrolling panel and returns them before
 * the next arrangement. open() has to come first, because it supplies the source movie and the
 * panel that showCategoryResult() fills. The first name in the list picks the path: a letter strip
 * shows one section at a time, anything else is laid out whole. Both paths place children with a
 * Cursor and record them in ActIconArr, with the tappable icons also in _btnArr, until
 * revertIcons() empties both.
 */
#include "app/screens/icon_panel.h"

#include "app/host.h"
#include "app/screens/letter_strip.h"

namespace zunto {
namespace {

// Widths, as fractions of the screen's.
constexpr double iconWidth = 0.17;
constexpr double stripWidth = 0.63;
constexpr double headerWidth = 0.5;
constexpr double wideHeaderWidth = 0.65;

constexpr double topMargin = 0.05;
constexpr int iconsToARow = 4;
constexpr Colour invisible = Colour{}.withAlpha(0);

bool isHeader(std::string_view entry)
{
    return entry.contains("logo");
}

bool isStrip(std::string_view entry)
{
    return entry.contains("navigate");
}

/// From the top of a row of such icons to the top of the next.
double rowPitch(const Clip& icon)
{
    return icon.height() + icon.height() / 8;
}

// Headers are renamed by their position among headers, so header, item a, header becomes "logo1",
// "a", "logo2". borrow() looks children up by these names.
std::vector<std::string> panelList(const Category& category)
{
    std::vector<std::string> entries;
    int logoNum = 0;
    for (const CatalogItem& item : category.items)
        entries.push_back(item.isHeader() ? "logo" + std::to_string(++logoNum) : item.name);
    return entries;
}

} // namespace

void IconPanel::Cursor::putInRow(const Clip& icon)
{
    // The gap comes before the icon and is taken from its height: with icons 100 wide and 80 high,
    // the first stands at x 10 and the second at 120.
    gapX += icon.height() / 8;
    icon.moveTo({gapX, gapY});
    gapX += icon.width();
    ++tempCtrr;
}

// The fresh Cursor also sets gapX and tempCtrr back to zero.
void IconPanel::Cursor::startRow(double further)
{
    *this = {.gapY = gapY + further};
}

IconPanel::IconPanel(stories_MainDoc& host) : host(host), scope(host.stage, "icon panel"), iconTaps(host.stage, "icons")
{
}

void IconPanel::open(const Clip& iconsMovie)
{
    Cat_clip = iconsMovie;
    // The layout reads a header's size before it scales it, so every visit starts from the same size.
    for (const Clip& header : Cat_clip.childrenContaining("logo"))
        host.scalingwidth(header, headerWidth);

    const auto [W, H] = host.screen;
    const Clip rightVert_content = scope.addToRoot(host.stage.makeClip().setName("rightVert_content"));
    rightVert_content.drawRect({0, 0, W, H}, invisible).moveTo({0.2 * W, 0});
    icons_panel = rightVert_content.add(host.stage.makeClip().setName("icons_panel").drawRect({0, 0, W, H}, invisible));
    Act_scroll = scope.scroll(icons_panel, rightVert_content, {W, H}, Axis::Vertical);
}

void IconPanel::showCategoryResult(const Category& shown, Point scrolledTo)
{
    // Returning comes first, since borrow() would take a child left on the panel for one listed
    // twice.
    revertIcons();
    stripTap.cancel();
    category = &shown;
    swf_name = panelList(shown);
    if (!swf_name.empty() && isStrip(swf_name.front()))
        showLetterStrip();
    else
        layOutList();
    checkDownload();
    Act_scroll.scrollTo(scrolledTo);
}

void IconPanel::layOutList()
{
    Cursor cursor{.gapY = topMargin * host.screen.height};
    for (std::size_t i = 0; i < swf_name.size(); ++i) {
        const std::string& entry = swf_name[i];
        if (isHeader(entry)) {
            const Clip header = borrow(entry);
            // This uses the height before the new scaling, the next step the height after it. A
            // header that stays 120 high moves down 36 and then 30, and its icons start 40 below
            // its top.
            cursor.gapY += 0.3 * header.height();
            host.scalingwidth(header,
                              category->key == "WHATSNEW_0" && entry == "logo1" ? wideHeaderWidth : headerWidth);
            cursor.gapY += header.height() / 4;
            writeTitle(header.moveTo({0, cursor.gapY}));
            cursor.startRow(header.height() / 3);
            continue;
        }
        const Clip icon = isStrip(entry) ? host.scalingwidth(borrow(entry), stripWidth) : borrowIcon(entry);
        cursor.putInRow(icon);
        const bool last = i + 1 == swf_name.size();
        // `!last` guards the look at the next entry. A full row wins over the end of the list, so
        // the 0.85 step applies to a last row of one to three icons.
        if (cursor.tempCtrr == iconsToARow || (!last && isHeader(swf_name[i + 1])))
            cursor.startRow(rowPitch(icon));
        else if (last)
            cursor.gapY += 0.85 * icon.height();
    }
    const Clip spacer = host.scalingwidth(borrow("emptyIcon"), iconWidth);
    spacer.moveTo({0, cursor.gapY + rowPitch(spacer)});
}

void IconPanel::showLetterStrip()
{
    // The strip is borrowed into an empty ActIconArr, so it is the front element that the section
    // code relies on.
    const Clip strip = host.scalingwidth(borrow(swf_name.front()), stripWidth);
    strip.moveTo({strip.height() / 8, topMargin * host.screen.height});
    LetterStrip{strip}.label(host.language);
    stripTap = scope.onTap(strip, [this, strip](const PointerEvent& tap) {
        if (const auto box = LetterStrip{strip}.boxOf(tap.target)) {
            const Point scrolledTo = Act_scroll.position();
            fnSwitchLetter(*box);
            checkDownload();
            Act_scroll.scrollTo(scrolledTo);
        }
    });
    fnSwitchLetter(1);
}

void IconPanel::fnSwitchLetter(int box)
{
    revertIcons(1);
    const LetterStrip strip{ActIconArr.front()};
    strip.highlight(box);
    layOutSection(strip.section(swf_name, box));
}

void IconPanel::layOutSection(std::span<const std::string> entries)
{
    const Clip strip = ActIconArr.front();
    const double navigateLogoY = strip.y() + 0.78 * strip.height();
    Cursor cursor{.gapY = topMargin * host.screen.height};
    for (const std::string& entry : entries) {
        if (isHeader(entry)) {
            const Clip header = host.scalingwidth(borrow(entry), wideHeaderWidth);
            // With gapY 30, navigateLogoY 108 and a header 40 high, the header goes to 168.
            // "logo28" adds 30 to wherever the previous rows ended.
            cursor.gapY += 20 + (entry == "logo28" ? 10 : navigateLogoY + header.height() / 4);
            writeTitle(header.moveTo({0, cursor.gapY}));
            cursor.startRow(header.height() / 3);
            continue;
        }
        const Clip icon = borrowIcon(entry);
        cursor.putInRow(icon);
        if (cursor.tempCtrr == iconsToARow)
            cursor.startRow(rowPitch(icon));
    }
    cursor.putInRow(host.scalingwidth(borrow("emptyIcon1"), iconWidth));
}

Clip IconPanel::borrow(const std::string& name)
{
    if (const Clip listedTwice = icons_panel.find(name))
        return listedTwice;
    return ActIconArr.emplace_back(icons_panel.add(Cat_clip[name]));
}

Clip IconPanel::borrowIcon(const std::string& name)
{
    const Clip icon = _btnArr.emplace_back(host.scalingwidth(borrow(name), iconWidth));
    // These taps have their own scope, so clearing them leaves the strip's tap in place. The name
    // is copied into the handler.
    iconTaps.onTap(icon, [this, name] { host.catalog.openIcon(name); });
    return icon;
}

void IconPanel::writeTitle(const Clip& header) const
{
    // Languages count from 1 and the list from 0, so language 3 asks for index 2.
    const std::string title = listEntry(category->setName(header.name()), host.language.languagectr() - 1);
    host.language.write(header.field("topicText"), title, 70, 0xffffff);
}

void IconPanel::checkDownload() const
{
    for (const Clip& icon : _btnArr)
        icon["downbtn"].setVisible(!host.downloads.isPresent(icon.name()));
}

void IconPanel::revertIcons(std::size_t kept)
{
    iconTaps.clear();
    _btnArr.clear();
    for (; ActIconArr.size() > kept; ActIconArr.pop_back())
        Cat_clip.add(ActIconArr.back());
}

void IconPanel::close()
{
    // The borrowed clips leave before the scope that holds their panel is cleared.
    revertIcons();
    scope.clear();
    icons_panel = {};
    Act_scroll = {};
    category = nullptr;
}

} // namespace zunto
