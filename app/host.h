#pragma once

#include "app/furniture.h"
#include "app/items/item_downloads.h"
#include "app/items/launcher.h"
#include "app/language.h"
#include "app/menu_sounds.h"
#include "app/scene.h"
#include "app/screens/catalog_screen.h"
#include "app/screens/exit_popup.h"
#include "app/screens/home_screen.h"
#include "app/screens/parental_gate.h"
#include "app/screens/settings_screen.h"
#include "app/screens/splash.h"
#include "app/screens/stories_screen.h"
#include "app/services.h"
#include "app/settings.h"
#include "services/ports/service_ports.h"

namespace zunto {

/// The host: it owns the screens, moves between them, and answers the device. Constructing it starts the application.
///
/// It throws MovieError if "host.movie" in the application folder cannot be read. The stage outlives it.
class stories_MainDoc {
public:
    /// With every driver and service of the application.
    stories_MainDoc(Stage& stage, Settings settings, ServicePorts ports = {});
    stories_MainDoc(Stage& stage, Settings settings, DriverRegistry drivers, std::unique_ptr<Services> services);
    ~stories_MainDoc();

    /// The host that was constructed last, for as long as it lives.
    static stories_MainDoc* GetInstance();

    Scene scene() const { return current; }
    /// Shows the scene's frame and builds its screen, afresh even if it is the present one.
    void gotoScene(Scene scene);

    /// Opens an item as a child would, but without the taps: from any screen but a story it goes home, reads the
    /// grade's catalog, selects the category and acts as the item's icon does, downloading the pack if need be.
    void openItem(std::string grade, std::string category, std::string name);

    /// Hands an address to the system. An address whose setting is unset opens nothing, and is logged.
    void openLink(std::string_view setting, std::string_view path) const;

    /// A fresh instance of a symbol of the host's movie.
    Clip symbol(std::string_view name) const { return stage.makeSymbol(movie, name); }
    /// These scale to a fraction of the screen's height or width, keeping the aspect, and return the clip.
    Clip scalingheight(const Clip& clip, double fraction) const { return clip.scaleToHeight(fraction * screen.height); }
    Clip scalingwidth(const Clip& clip, double fraction) const { return clip.scaleToWidth(fraction * screen.width); }
    /// Makes it that fraction of the screen high, with its origin in the middle of the screen.
    Clip fitCentred(const Clip& clip, double fraction) const { return scalingheight(clip, fraction).moveTo(centre()); }
    Point centre() const { return {screen.width / 2, screen.height / 2}; }

    Stage& stage;
    const Settings settings;
    const Size screen; ///< In landscape.
    Scope scope; ///< For the whole run.
    const Clip movie; ///< The host's own, beneath all else on the display root.
    /// The name of the button whose action is pending.
    std::string btn_parent;

    loadFont fontLoader;
    Language language;
    MenuSounds sounds;
    Furniture furniture;

    Splash splash;
    HomeScreen home;
    CatalogScreen catalog;
    ItemDownloads downloads;
    Launcher launcher;
    StoriesScreen stories;
    ParentalGate gate;
    SettingsScreen settingsScreen;
    ExitPopUp exitPopUp;

    const std::unique_ptr<Services> services;

private:
    void leaveScene();
    void textsArrived();
    void handleActivate();
    void handleDeactivate();
    void handleKeys();

    Scene current = Scene::Opening;
    Subscription opening;
};

} // namespace zunto
