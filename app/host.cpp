/*
 * Starts the application, moves it from scene to scene and answers the device's events. A change
 * of scene goes through gotoScene, which closes the present screen, turns the host's movie to the
 * new frame and starts the new screen. The current scene is set nowhere else, and the handlers for
 * activation and the back key choose by it. For openItem, several of these steps are chained, with
 * a wait for the catalog in between.
 */
#include "app/host.h"

#include "app/outside_services.h"
#include "games/drivers.h"
#include "runtime/base/log.h"
#include "runtime/base/url.h"
#include "runtime/files/files.h"
#include "runtime/movie/movie_file.h"
#include "runtime/movie_error.h"
#include "runtime/ports/device.h"
#include "runtime/ports/system.h"

namespace zunto {
namespace {

/// Of this thread: tests run many hosts side by side.
thread_local stories_MainDoc* instance = nullptr;

DriverRegistry allDrivers()
{
    DriverRegistry registry;
    addAllDrivers(registry);
    return registry;
}

Size deviceSetting(const Stage& stage)
{
    return displaySettings(stage.info(), stage.size(), ScreenForm::DisplayRoot);
}

/// Read at once, because the very first frame shows it.
Clip hostMovie(const Stage& stage)
{
    auto bytes = stage.files().read(inApp(fmt::format("host{}", movieExtension)), maxMovieBytes);
    // A failed read is passed on as a failed movie, so the one check below covers both.
    const Result<MoviePtr> movie = bytes ? readMovie(std::move(*bytes)) : failure(bytes.error());
    if (!movie)
        throw MovieError{"the host's movie cannot be read: " + movie.error()};
    return stage.instantiate(*movie).setName("host");
}

} // namespace

stories_MainDoc::stories_MainDoc(Stage& stage, Settings settings, ServicePorts ports)
    : stories_MainDoc(stage, std::move(settings), allDrivers(), makeOutsideServices(ports))
{
}

// Members are built in the order of their declaration in the class. The screens receive the host
// while later members do not exist yet, so their constructors may store the reference but not use
// those members. Likewise, the callback given to language reaches downloads, which is built later,
// so it must not run while language is being constructed.
stories_MainDoc::stories_MainDoc(Stage& stage, Settings settings, DriverRegistry drivers,
                                 std::unique_ptr<Services> outside)
    : stage(stage), settings(std::move(settings)), screen(deviceSetting(stage)), scope(stage, "host"),
      movie(scope.addToRoot(hostMovie(stage))), fontLoader(stage),
      language(stage, fontLoader, [this] { textsArrived(); }), sounds(stage), furniture(*this), splash(*this),
      home(*this), catalog(*this), downloads(*this), launcher(*this, std::move(drivers)), stories(*this), gate(*this),
      settingsScreen(*this), exitPopUp(*this), services(std::move(outside))
{
    // Set before the services start, so that GetInstance already finds this host while they do.
    instance = this;
    services->start(*this);
    stage.device().system.keepAwake(true);
    scope.on(events::activate, [this] { handleActivate(); });
    scope.on(events::deactivate, [this] { handleDeactivate(); });
    scope.on(events::backKey, [this] { handleKeys(); });
    services->loadInterstitialAd();
    // Opening is also the initial value of current, so this first call closes the splash before it
    // has ever been shown and takes the detour for a repeated scene. The splash's close has to
    // cope with that.
    gotoScene(Scene::Opening);
}

stories_MainDoc::~stories_MainDoc()
{
    // If another host has been constructed since, the pointer is that one's and stays.
    if (instance == this)
        instance = nullptr;
}

stories_MainDoc* stories_MainDoc::GetInstance()
{
    return instance;
}

void stories_MainDoc::gotoScene(Scene scene)
{
    // This must run before current changes, because it picks the screen to close by the old scene.
    leaveScene();
    if (scene == current)
        movie.gotoAndStop(labelOf(Scene::LoadSwf)); // By way of a blank frame, its children come back fresh.
    current = scene;
    log::trace("the screen is {}", labelOf(scene));
    movie.gotoAndStop(labelOf(scene));
    switch (scene) {
    case Scene::Opening: return splash.show();
    case Scene::HomeScreen: return home.show();
    case Scene::LoadButtons: return catalog.startAct();
    case Scene::SettingPanel: return settingsScreen.initsettingPanel();
    case Scene::webView:
        fitCentred(movie["webbg"], 1.01); // It shows while the browser engine starts.
        return services->showWebView();
    case Scene::LoadSwf:
    case Scene::Stories: return; // The launcher fills these with an item.
    }
}

void stories_MainDoc::leaveScene()
{
    switch (current) {
    case Scene::Opening: return splash.close();
    case Scene::HomeScreen: return home.close();
    case Scene::LoadButtons: return catalog.removeScrollClips();
    case Scene::LoadSwf: return launcher.close();
    case Scene::SettingPanel: return settingsScreen.close();
    // The launcher keeps the record of a running story too, so both are closed, the stories screen
    // first.
    case Scene::Stories: stories.close(); return launcher.close();
    case Scene::webView: return;
    }
}

void stories_MainDoc::openItem(std::string grade, std::string category, std::string name)
{
    if (current == Scene::Opening)
        splash.loadSWF();
    else
        gotoScene(Scene::HomeScreen);
    home.OnClickHomescreen();
    catalog.loadXML(grade);
    // The catalog may not be ready yet, so the rest waits, and the names move into the closure
    // because it outlives this call. The category is selected before the icon is opened, since the
    // downloads and the launcher look names up in the selected category.
    opening = scope.when([this] { return catalog.ready(); },
                         [this, category = std::move(category), name = std::move(name)] {
                             catalog.loadCategoryBtn(category);
                             catalog.openIcon(name);
                         });
}

void stories_MainDoc::openLink(std::string_view setting, std::string_view path) const
{
    // Tested before the two are joined, because afterwards a missing setting could no longer be
    // told from an address.
    if (setting.empty())
        return log::warn("No address is set for {}", path);
    const std::string address = below(setting, path);
    if (!stage.device().system.openLink(address))
        log::warn("{} could not be opened", address);
}

void stories_MainDoc::textsArrived()
{
    // The downloader takes its language and texts when it is built, so new texts need a new one.
    // Before the first arrival there is none, and no item counts as present.
    downloads.renewDownloader();
    if (current == Scene::SettingPanel && btn_parent == "settingbutton")
        settingsScreen.rewrite();
}

void stories_MainDoc::handleActivate()
{
    stage.device().system.keepAwake(false);
    if (isMenu(current))
        sounds.background_Music();
    else if (current == Scene::LoadSwf)
        launcher.onBackClick();
}

void stories_MainDoc::handleDeactivate()
{
    stage.stopAllSounds();
}

void stories_MainDoc::handleKeys()
{
    // The order matters: the home screen offers its exit popup even under a loading cover, while
    // elsewhere that cover swallows the key. In the opening, settings, stories and web scenes the
    // key does nothing here.
    if (current == Scene::HomeScreen) {
        exitPopUp.AddExitPopUp();
    } else if (furniture.loadingCoverShown()) {
        return;
    } else if (current == Scene::LoadSwf) {
        launcher.onBackClick();
        gate.backunlockIn();
    } else if (current == Scene::LoadButtons) {
        // The download is stopped before the catalog is left, so that an arriving pack does not
        // start its item over the home screen.
        downloads.cancel();
        gate.backunlockIn();
        catalog.backToHomeScreen();
    }
}

} // namespace zunto
