/*
 * Reads a grade's catalog, shows its categories and items, and starts or downloads the item that
 * is tapped. `loadXML` ends in `processXML`, which replaces the selection and changes the scene;
 * `startAct` then builds the column and, once the icons movie is there, the panel. `built` tells
 * whether the panel stands, and the calls that need it do nothing before that. `removeScrollClips`
 * takes the screen down but keeps the selection, the scroll positions and the icons movie.
 */
#include "app/screens/catalog_screen.h"

#include "app/host.h"
#include "runtime/base/log.h"
#include "runtime/movie/movie.h"

#include <algorithm>
#include <utility>

namespace zunto {

CatalogScreen::CatalogScreen(stories_MainDoc& host)
    : host(host), scope(host.stage, "catalog"), lasting(host.stage, "catalog reader"), column(host), panel(host)
{
}

void CatalogScreen::loadXML(std::string_view gradeName)
{
    // Uses `lasting`, because the read starts before this screen is up and must not depend on
    // `scope`, which each tear-down clears. The name is copied for the callback, which may run
    // after the caller's view has gone.
    reading =
        lasting.loadText(inApp(fmt::format("{}_Data.xml", gradeName)),
                         [this, name = std::string{gradeName}](Result<std::string> xml) { processXML(name, xml); });
}

void CatalogScreen::processXML(std::string gradeName, const Result<std::string>& xml)
{
    Result<std::vector<Category>> read = xml ? parseCatalog(*xml) : failure(xml.error());
    if (!read)
        return log::warn("The catalog of {} cannot be read: {}", gradeName, read.error());
    // Nothing is replaced until the file has been parsed, so a failure leaves the former grade
    // whole. The index goes back to 0 along with the new list, which keeps it in range for
    // `selectedCategory`.
    grade = std::move(gradeName);
    categories = std::move(*read);
    selectedCategoryNum = 0;
    temp_Point = temp_Point2 = {};
    boolcheckFirstIn = false;
    host.gotoScene(Scene::LoadButtons);
}

const Category& CatalogScreen::selectedCategory() const
{
    static const Category none;
    return categories.empty() ? none : categories[selectedCategoryNum];
}

// The tabs stand before the icons have loaded. A tap in that time shows the pointer, but
// `loadCategoryBtn` ignores it.
void CatalogScreen::startAct()
{
    host.services->loadInterstitialAd();
    host.sounds.background_Music();
    column.setAllBtn(categories, temp_Point, [this](std::string_view key) {
        showPointer();
        loadCategoryBtn(key);
    });
    column.select(selectedCategory().key);
    if (Cat_clip)
        beforeAddContent();
    else
        loadIcons();
}

// The home button comes first, so that the user can leave during the load. If the load fails,
// `built` stays false and the tabs do nothing, but that button still works.
void CatalogScreen::loadIcons()
{
    host.furniture.addHomeButton([this] { backToHomeScreen(); });
    host.furniture.addLoadingCover();
    scope.loadMovie(inApp(fmt::format("icons{}", movieExtension)), [this](Result<Clip> icons) {
        host.furniture.removeLoadingCover();
        if (!icons)
            return log::warn("No item can be shown: {}", icons.error());
        Cat_clip = *icons;
        beforeAddContent();
    });
}

void CatalogScreen::beforeAddContent()
{
    panel.open(Cat_clip);
    built = true; // Before the panel is filled: an icon that is missing from one category must not lock the others.
    addContent();
    host.services->categoryOpened(selectedCategory().key);
    if (host.launcher.takeRateUsPopUp())
        host.services->openRatePage();
}

void CatalogScreen::addContent()
{
    host.furniture.addHomeButton([this] { backToHomeScreen(); });
    // The first panel of a grade is silent. Later ones sound the tap, also on the return from an
    // item.
    if (std::exchange(boolcheckFirstIn, true))
        host.sounds.tap();
    panel.showCategoryResult(selectedCategory(), temp_Point2);
    host.furniture.addDownloadAllButton([this] { host.downloads.downloadAllFunction(); });
    host.furniture.showDownloadAllButton(host.downloads.checkDownAllBtn());
}

void CatalogScreen::loadCategoryBtn(std::string_view key)
{
    const auto category = std::ranges::find(categories, key, &Category::key);
    if (!built || category == categories.end())
        return;
    selectedCategoryNum = std::size_t(category - categories.begin());
    column.select(key);
    // The old position belongs to another category's items, so the new panel starts from the top.
    temp_Point2 = {};
    addContent();
}

// The pointer is added to the root directly and watched by `lasting`, so it plays to its last
// frame and goes even if the screen is torn down meanwhile. It takes no input.
void CatalogScreen::showPointer()
{
    const Clip pointer = host.scalingwidth(host.symbol("pointer"), 0.06).setName("pointer").setInput(Input::None);
    host.stage.root().add(pointer.moveTo(host.centre()));
    lasting.when([pointer] { return pointer.atLastFrame(); }, [pointer] { pointer.remove(); });
}

void CatalogScreen::openIcon(const std::string& name)
{
    if (host.downloads.isPresent(name))
        fnLoadSwfFrame(name);
    else
        host.downloads.downloadFiles(name);
}

void CatalogScreen::fnLoadSwfFrame(const std::string& name)
{
    const auto position = selectedCategory().findInArray(name);
    if (!built || !position)
        return;
    host.stage.stopAllSounds();
    // Both positions must be read before the dispatch, since closing the column resets its
    // scroller.
    temp_Point = column.scrollPosition();
    temp_Point2 = panel.scrollPosition();
    host.launcher.dispatch(*position);
}

void CatalogScreen::checkButtons()
{
    if (!built)
        return;
    host.furniture.showDownloadAllButton(host.downloads.checkDownAllBtn());
    panel.checkDownload();
}

// The scene changes first; dismissing the title overlay afterwards brings the user to the grade
// buttons.
void CatalogScreen::backToHomeScreen()
{
    host.sounds.navigate();
    host.gotoScene(Scene::HomeScreen);
    host.home.OnClickHomescreen();
}

void CatalogScreen::removeScrollClips()
{
    // Cleared first, so that `checkButtons` and the tab handler do nothing from here on.
    built = false;
    host.furniture.removeHomeButton();
    host.furniture.removeSettingButton();
    host.furniture.removeDownloadAllButton();
    host.furniture.removeLoadingCover();
    panel.close();
    column.close();
    scope.clear();
}

} // namespace zunto
