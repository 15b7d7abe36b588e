/*
 * Runs one catalog item at a time. First dispatch records it in current and loads its movie, then
 * swfLoadComplete picks the start method for its kind, and adopt puts the driver into the record.
 * Stories go to their own screen instead. An item ends by a change of scene, through which the
 * host calls close; that empties both current and the scope, so code that may have ended the item
 * must not rely on the record afterwards. The end of an item usually leads to playNextObject,
 * which dispatches the next one.
 */
#include "app/items/launcher.h"

#include "app/host.h"
#include "app/items/driver_lookup.h"
#include "player/songs/song_driver.h"
#include "runtime/base/log.h"
#include "runtime/files/packs.h"
#include "runtime/files/store.h"

#include <algorithm>
#include <utility>

namespace zunto {
namespace {

constexpr int backPressesBeforeRatePage = 5;
constexpr Duration timeForMusicToStart = 5000ms;

/// Where a name is listed twice, its last element says what kind of item it is.
CatalogItem itemToLaunch(const Category& category, std::size_t position)
{
    // The path, the song times and the lyrics stay those of the chosen position; the fields below
    // come from the last element.
    CatalogItem item = category.items[position];
    // The search cannot fail, since the item itself is in the list.
    const auto last = std::ranges::find(category.items.rbegin(), category.items.rend(), item.name, &CatalogItem::name);
    item.type = last->type;
    item.activityType = last->activityType;
    item.activityNum = last->activityNum;
    item.soundArray = last->soundArray;
    item.startSound = last->startSound;
    return item;
}

} // namespace

Launcher::Launcher(stories_MainDoc& host, DriverRegistry drivers)
    : host(host), buttons(host.furniture), drivers(std::move(drivers)), scope(host.stage, "launcher")
{
}

void Launcher::dispatch(std::size_t position)
{
    const CatalogItem item = itemToLaunch(host.catalog.selectedCategory(), position);
    // Comes before the record and the handlers are set up, because leaving the old scene closes
    // the running item, which would wipe them. The item was copied beforehand for the same reason
    // that it must outlast the change.
    host.gotoScene(kindOf(item) == ItemKind::Story ? Scene::Stories : Scene::LoadSwf);
    host.services->loadInterstitialAd();
    curArrPos = position;
    buttons.backButton = {};
    buttons.skipHidden = false;
    current = {.item = item, .driverName = driverNameOf(item), .launch = ++launches};
    log::trace("{} starts, with {}", item.name, current->driverName);
    // The stories screen loads the movie itself and hands it back, so that close can remove it
    // like any other.
    if (kindOf(item) == ItemKind::Story)
        return host.stories.show(item.name, [this](const Clip& movie) { current->movie = movie; });

    scope.on(events::goBackToMainSongPage, [this] { goBackToMainSongPageFn(); });
    scope.on(events::movieBroken, [this] { giveUp("its movie is not what its driver needs"); });
    scope.loadMovie(inPacks(item.text), [this](Result<Clip> movie) {
        if (movie)
            return swfLoadComplete(*movie);
        // The discard must precede giveUp, which empties current. It also means that the catalog,
        // once shown again, finds the item missing and can offer it for download.
        host.downloads.discard(current->item.name);
        giveUp(movie.error());
    });
}

void Launcher::swfLoadComplete(const Clip& movie)
{
    // Recorded before any driver starts, so that close removes the movie even if the start fails.
    current->movie = host.movie.add(movie);
    // The driver may end its item before it has returned, so each start works on a copy of the record.
    switch (kindOf(current->item)) {
    case ItemKind::Game: return startGame(*current);
    case ItemKind::Activity: return startActivity(*current);
    case ItemKind::Tracing: return startTracing(*current);
    default: return startSong(*current);
    }
}

// Stores the driver in the record as a shared owner, so that close can hand it to the stage, and
// gives kinds derived from GameDriver access to the buttons. For a null driver it gives up, which
// closes the item; the caller then gets null and must not start anything.
template <typename Kind>
std::shared_ptr<Kind> Launcher::adopt(std::unique_ptr<Kind> driver)
{
    const std::shared_ptr<Kind> shared = std::move(driver);
    if (shared) {
        current->driver = shared;
        if constexpr (std::is_base_of_v<GameDriver, Kind>)
            shared->attach(buttons);
    } else
        giveUp("no such driver is registered");
    return shared;
}

void Launcher::startGame(RunningItem run)
{
    // The back button is up before the driver starts, so that the driver can already hide it.
    addBackButton();
    if (const auto game = adopt(drivers.makeGame(run.driverName, host.stage)))
        game->setHome(run.movie, contentNumber(run.item.name));
    // Added after the start, when it is known whether the item still runs and whether its driver
    // wants the button hidden.
    addSkipButton();
}

void Launcher::startActivity(RunningItem run)
{
    addBackButton();
    if (const auto activity = adopt(drivers.makeActivity(run.driverName, host.stage, stemOf(run.item.name)))) {
        // The voice plays in the host's scope, which close does not clear, unlike the launcher's
        // own.
        host.scope.play(commonVoice(run.item.startSound));
        activity->loadGame(run.movie, run.item.activityNum, run.item.soundArray);
    }
    addSkipButton();
}

void Launcher::startTracing(RunningItem run)
{
    if (const auto tracing = adopt(drivers.makeTracing(run.driverName, host.stage))) {
        addBackButton();
        addSkipButton();
        tracing->setHome(run.movie, contentNumber(run.item.name));
    }
}

void Launcher::startSong(RunningItem run)
{
    const auto song = adopt(std::make_unique<GeneralDocClass>(host.stage));
    // An underscore marks a section of a song, and the number after it is the frame to show:
    // "Rhyme_3" stops the movie at frame 3. A name without one plays the whole song.
    if (run.item.name.contains('_'))
        startSection(*song, run);
    else
        startWholeSong(*song, run);
    addBackButton();
    addSkipButton();
}

void Launcher::startSection(GeneralDocClass& song, const RunningItem& run)
{
    const auto line = std::make_shared<GeneralLyricsDocClassScene>(host.stage);
    // The closure shares ownership of the lyrics line and so keeps it alive until the item closes.
    scope.onClose([line, &stage = host.stage] {
        stage.retire(line);
        line->removeLyrics();
    });
    song.loadRhyme(run.movie.gotoAndStop(contentNumber(run.item.name)), true);
    line->addLyrics(run.item.lyricsName, run.item.lyricsData, run.item.songPos, run.item.endPos);
}

void Launcher::startWholeSong(GeneralDocClass& song, const RunningItem& run)
{
    song._lyricsClass.addLyrics(run.item.lyricsName, run.item.lyricsData, run.item.numTimes, run.item.type);
    song.loadRhyme(run.movie);
    // The end is hooked to the channel in use at that moment, so this runs again when a new
    // channel is announced. The reference to song holds because close clears the scope while it
    // still owns the driver.
    const auto addEvent = [this, &song] { song._lyricsClass._lyricsSoundChannel.onEnd([this] { playNextObject(); }); };
    scope.after(timeForMusicToStart, addEvent);
    scope.on(events::addSoundChannel, addEvent);
}

void Launcher::addBackButton()
{
    buttons.backButton = host.furniture.addBackButton([this] { onBackClick(); });
}

void Launcher::addSkipButton()
{
    // A start can end its own item or fail to find a driver, and the button must not appear over
    // the catalog then.
    const bool stillRunning = current && current->driver;
    if (stillRunning && !buttons.skipHidden && host.catalog.selectedCategory().allowsSkipping(current->item))
        host.furniture.addSkipButton([this] { playNextObject(); });
}

void Launcher::ItemButtons::hideBack()
{
    if (backButton)
        backButton.hide();
}

void Launcher::ItemButtons::hideSkip()
{
    // Remembered as well as done, because a driver may ask for this while it starts, before the
    // skip button exists.
    skipHidden = true;
    furniture.hideSkipButton();
}

Clip Launcher::ItemButtons::backLook() const
{
    return furniture.backButtonLook();
}

void Launcher::goBackToMainSongPageFn()
{
    // Without a driver, the item's movie is still loading and there is nothing to end.
    if (!current->driver)
        return;
    const auto* tracing = dynamic_cast<const Tracing*>(current->driver.get());
    // A tracing left unfinished returns to the catalog; a finished one, like any other kind, leads
    // on to the next item.
    if (tracing && !tracing->_gameOver)
        host.gotoScene(Scene::LoadButtons);
    else
        playNextObject();
}

void Launcher::onBackClick()
{
    const bool rated = Store{host.stage.files(), "rateit"}.flag("rated").value_or(false);
    // The increment stands first so that presses count whether or not the rating is done. Presses
    // one to four take the other branch; the fifth requests the popup and starts the count again,
    // unless the rating is done.
    if (++backButtonConter == backPressesBeforeRatePage && !rated) {
        showRateUsPopUp = true;
        backButtonConter = 0;
    } else {
        host.services->releaseWebView();
    }
    host.gotoScene(Scene::LoadButtons);
}

bool Launcher::takeRateUsPopUp()
{
    // Reading clears the request, so one request shows the popup once.
    return std::exchange(showRateUsPopUp, false);
}

void Launcher::playNextObject()
{
    const std::vector<CatalogItem>& items = host.catalog.selectedCategory().items;
    for (std::size_t step = 1; step <= items.size(); ++step) {
        // The search starts after the current item and wraps round, ending with the item itself:
        // from position 2 of 4 it tries 3, 0, 1, 2. A sole playable item therefore repeats. An
        // empty category skips the loop, and with it the division by zero.
        const std::size_t position = (curArrPos + step) % items.size();
        if (items[position].isPlayable() && host.downloads.isPresent(items[position].name))
            return dispatch(position);
    }
    host.gotoScene(Scene::LoadButtons);
}

void Launcher::giveUp(std::string_view reason)
{
    // Logged first, because the change of scene empties the record.
    log::warn("{} ({}) cannot be played: {}", current->item.name, current->driverName, reason);
    host.gotoScene(Scene::LoadButtons);
}

void Launcher::close()
{
    // The record is taken out first, so that anything called during the closing finds no running
    // item, and a second close has no driver or movie to take down.
    const std::optional<RunningItem> run = std::exchange(current, std::nullopt);
    // The handlers go before the driver is taken down, so that an event it sends meanwhile cannot
    // launch another item.
    scope.clear();
    if (run && run->driver) {
        host.stage.retire(run->driver);
        run->driver->removeAllStuff();
    }
    host.furniture.removeHomeButton();
    host.furniture.removeSkipButton();
    // The movie goes last, since the driver may still use it while it removes its own things.
    if (run && run->movie)
        run->movie.remove();
}

} // namespace zunto
