/*
 * Lays out the title overlay and the grade buttons beneath it, and leads from there to a catalog
 * or the settings. `show` places everything at once with the overlay up; `OnClickHomescreen` hides
 * the overlay and adds the buttons of the grade layer. The catalog also calls the latter, after
 * its change of scene, to skip the title.
 */
#include "app/screens/home_screen.h"

#include "app/host.h"

namespace zunto {
namespace {

/// As fractions of the screen.
struct GradeButton {
    std::string_view name;
    double centreX;
    double top;
    double topWhenWide;
};

constexpr GradeButton gradeButtons[]{
    {"preK", 0.175, 0.21, 0.18},
    {"kinderGarten", 0.5, 0.28, 0.23},
    {"grade1", 0.825, 0.21, 0.18},
};

} // namespace

HomeScreen::HomeScreen(stories_MainDoc& host) : host(host), scope(host.stage, "home screen") {}

void HomeScreen::show()
{
    overlayDismissed = false;
    scope.onTap(host.fitCentred(host.movie["homescreen"], 1.01), [this] { OnClickHomescreen(); });
    const Clip rateus = host.scalingheight(host.movie["rateus"], 0.21).moveTo({0, host.screen.height});
    scope.onTap(rateus, [this] { host.services->openRatePage(); });
    placeGradeButtons();
    placeBackground();
    host.movie["MoreApp1"].hide();
    host.movie["MoreApp2"].hide();

    host.furniture.removeHomeButton();
    host.furniture.removeSettingButton();
    host.furniture.removeLoadingCover();
    host.sounds.background_Music();
    host.services->moreAppCheckConn();
}

void HomeScreen::placeGradeButtons()
{
    const auto [W, H] = host.screen;
    // At 1920 by 1080 the ratio is about 1.78, so preK is centred on x 336 with its top at 226.8.
    // At 2400 by 1080 it is about 2.22, and the top is 194.4.
    const bool wide = W / H > 1.8;
    for (const GradeButton& grade : gradeButtons) {
        const Clip button = host.scalingwidth(host.movie[grade.name], wide ? 0.29 : 0.31);
        button.moveTo({grade.centreX * W - button.width() / 2, (wide ? grade.topWhenWide : grade.top) * H});
        // The reference stays valid, since the table lasts as long as the program.
        scope.onTap(button, [this, &grade] { gotoLoadSWF(grade.name); });
    }
}

void HomeScreen::placeBackground()
{
    const Clip homebg = host.fitCentred(host.movie["homebg"], 1.01);
    const Clip setLanguage = homebg["setLanguage"].gotoAndStop(host.language.languagectr());
    // The point is taken from the screen's right edge and converted to the background's
    // coordinates, so the button keeps to that edge however the background is scaled.
    setLanguage.moveTo(homebg.fromRoot({host.screen.width + 10, 20}) - Point{20, 0});
    scope.onTap(setLanguage, [this] { host.gate.setParentalLock("setLanguage", [] {}); });
    host.language.write(homebg.field("langTxt"), Text::HomeLine, 96, 0x001A69);
}

void HomeScreen::OnClickHomescreen()
{
    host.movie["homescreen"].hide();
    host.movie["rateus"].hide();
    overlayDismissed = true;
    host.services->removeMoreAppBtn();
    host.services->unloadMoreAppsVideo();
    host.furniture.addSettingButton([this] {
        host.services->removeMoreAppBtn();
        host.gate.setParentalLock("settingbutton", [this] { host.settingsScreen.gotoSettingPanel(); });
    });
    host.furniture.addHomeButtonNew([this] { backToHomeScreenNew(); });
}

// Only starts the read. This screen stays until the catalog has been parsed, and remains if that
// fails.
void HomeScreen::gotoLoadSWF(std::string_view grade)
{
    host.catalog.loadXML(grade);
    host.sounds.tap();
}

// Unlike the catalog's way home, this does not dismiss the overlay after the change of scene.
void HomeScreen::backToHomeScreenNew()
{
    host.sounds.navigate();
    host.gotoScene(Scene::HomeScreen);
}

} // namespace zunto
