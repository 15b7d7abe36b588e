/*
 * Builds the catalog's background and a scrolling column of category tabs, and marks the selected
 * one. `setAllBtn` fills `catg_arr` and the scroller, which `select` and `scrollPosition` then
 * use. `close` must come before the column is built again, because `setAllBtn` only appends tabs.
 */
#include "app/screens/category_column.h"

#include "app/host.h"
#include "runtime/base/log.h"

namespace zunto {
namespace {

constexpr double tabWidth = 0.22;
constexpr int normalFrame = 1;
constexpr int selectedFrame = 2;

} // namespace

CategoryColumn::CategoryColumn(stories_MainDoc& host) : host(host), scope(host.stage, "category column") {}

void CategoryColumn::setAllBtn(const std::vector<Category>& categories, Point scrolledTo, const TabHandler& onTab)
{
    const auto [W, H] = host.screen;
    const Clip bgMC = scope.addToRoot(host.symbol("Categorybg").setName("bgMC"));
    host.scalingwidth(bgMC, 1.5).moveTo({0, H / 2});
    // Read after the background has been scaled and moved, since both shift this line.
    const double centreLine = bgMC["innerBg"].toRoot().x;

    const Clip Cat_content = host.stage.makeClip().setName("Cat_content");
    const Clip spacer = Cat_content.add(host.scalingwidth(host.symbol("EMPTYLOGO"), tabWidth));
    // `catY` runs down the column. With a spacer 80 high it starts at 40; two tabs 60 high then go
    // to 70 and 130, and it ends at 160.
    double catY = spacer.height() / 2;
    spacer.moveTo({centreLine, catY});
    for (const Category& category : categories) {
        // Tested before `makeTab` asks for the symbol. A skipped category leaves no gap, as `catY`
        // does not move.
        if (!host.stage.hasSymbol(host.movie, category.key)) {
            log::warn("The category {} has no tab", category.key);
            continue;
        }
        const Clip tab = Cat_content.add(makeTab(category.key));
        tab.moveTo({centreLine, catY + tab.height() / 2});
        catY += tab.height();
        // The key is copied, because the handler outlasts this call and the caller's list may be
        // replaced.
        scope.onTap(tab, [onTab, key = category.key] { onTab(key); });
        catg_arr.push_back(tab);
    }

    const Clip Cat_container = scope.addToRoot(host.stage.makeClip().setName("Cat_container"));
    Cat_container.drawRect({0, 0, 0.3 * W, H}, Colour{}.withAlpha(0)).add(Cat_content);
    // Scrolled tabs pass behind it, and not under the back button, where a tap could mean either.
    Cat_container.add(host.symbol("awning").setName("awning"))
        .setScale(bgMC.scaleX())
        .setY(host.furniture.cornerDepth());
    Cat_scroll = scope.scroll(Cat_content, Cat_container, {0.25 * W, H}, Axis::Vertical);
    Cat_scroll.scrollTo(scrolledTo);
}

Clip CategoryColumn::makeTab(const std::string& key) const
{
    const Clip tab = host.symbol(key).setName(key).gotoAndStop(normalFrame);
    // One text lists the category names, and the key's number picks the entry.
    const std::string name = listEntry(host.language.text(Text::CategoryNames), contentNumber(key));
    host.language.write(tab["topicTxt"].field("chngtxt"), name, 21, 0x424240);
    return host.scalingwidth(tab, tabWidth);
}

// Compares with the clip names, which `makeTab` sets to the keys. A key without a tab leaves every
// tab on the normal frame.
void CategoryColumn::select(std::string_view key) const
{
    for (const Clip& tab : catg_arr)
        tab.gotoAndStop(tab.name() == key ? selectedFrame : normalFrame);
}

void CategoryColumn::close()
{
    scope.clear();
    catg_arr.clear();
    Cat_scroll = {};
}

} // namespace zunto
