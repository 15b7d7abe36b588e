#pragma once

#include "app/catalog.h"
#include "games/kit/driver_registry.h"
#include "games/kit/host_buttons.h"

namespace zunto {

class Furniture;
class GeneralDocClass;
class stories_MainDoc;

/// An item from its dispatch to its tear-down.
struct RunningItem {
    CatalogItem item;
    std::string driverName; ///< Qualified.
    int launch = 0; ///< Counts the dispatches of this run from 1, and so tells a replay from the play before it.
    Clip movie; ///< The movie's root; nothing while it loads.
    std::shared_ptr<Driver> driver; ///< Likewise. A story has none: the stories screen holds its drivers.
};

/// Takes an item of the selected category from its icon to a running driver, and from there to the next item or back
/// to the catalog. An item that cannot be loaded, has no driver or breaks its movie's contract leads to the catalog.
class Launcher {
public:
    Launcher(stories_MainDoc& host, DriverRegistry drivers);

    /// Starts the item at that position of the selected category.
    void dispatch(std::size_t position);
    void onBackClick();
    /// Tears the item down, or abandons its load.
    void close();

    /// Null between items.
    const RunningItem* running() const { return current ? &*current : nullptr; }
    /// Whether the catalog is to open the rate page. Asking clears it.
    bool takeRateUsPopUp();

private:
    void swfLoadComplete(const Clip& movie);
    /// Each constructs the driver, hands it to `adopt` and starts it.
    void startGame(RunningItem run);
    void startActivity(RunningItem run);
    void startTracing(RunningItem run);
    void startSong(RunningItem run);
    void startSection(GeneralDocClass& song, const RunningItem& run);
    void startWholeSong(GeneralDocClass& song, const RunningItem& run);
    template <typename Kind>
    std::shared_ptr<Kind> adopt(std::unique_ptr<Kind> driver);

    void addBackButton();
    void addSkipButton();
    void goBackToMainSongPageFn();
    void playNextObject();
    void giveUp(std::string_view reason);

    /// The host's buttons as the running game may use them.
    class ItemButtons final : public HostButtons {
    public:
        explicit ItemButtons(Furniture& furniture) : furniture(furniture) {}

        Clip back() const override { return backButton; }
        void hideBack() override;
        void hideSkip() override;
        Clip backLook() const override;

        Furniture& furniture;
        Clip backButton;
        bool skipHidden = false;
    };

    stories_MainDoc& host;
    ItemButtons buttons;
    DriverRegistry drivers;
    Scope scope; ///< The host's side of the running item.
    std::optional<RunningItem> current;
    std::size_t curArrPos = 0;
    int launches = 0;
    int backButtonConter = 0;
    bool showRateUsPopUp = false;
};

} // namespace zunto
