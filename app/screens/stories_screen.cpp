/*
 * Takes one story from its options movie through a reading to a menu that replays it or leaves.
 * show() starts the loads; a tap on the options leads to setOptions(), which swaps them for the
 * story movie, and the storyOver event brings the menu. `visit` holds what lasts until close(),
 * while `screen` is cleared between options, reading and replay. Failures meet in giveUp(), which
 * returns to the LoadButtons scene.
 */
#include "app/screens/stories_screen.h"

#include "app/host.h"
#include "runtime/base/log.h"
#include "runtime/files/packs.h"
#include "runtime/movie/movie.h"

#include <utility>

namespace zunto {

StoriesScreen::StoriesScreen(stories_MainDoc& host)
    : host(host), visit(host.stage, "stories"), screen(host.stage, "story screen")
{
}

void StoriesScreen::show(std::string story, std::function<void(const Clip&)> onShown)
{
    rhyme_name = std::move(story);
    shown = std::move(onShown);
    visit.on(events::storyOver, [this] { storyEnded(); });
    visit.on(events::movieBroken, [this] { giveUp("its movie is not what the reader needs"); });
    showStoryOptions();
}

Location StoriesScreen::inStory(std::string_view path) const
{
    return inPacks(rhyme_name) / path;
}

void StoriesScreen::loadMovie(std::string_view name, std::function<void(const Clip&)> loaded)
{
    screen.loadMovie(inStory(fmt::format("{}{}", name, movieExtension)),
                     [this, loaded = std::move(loaded)](const Result<Clip>& movie) {
                         if (movie)
                             return loaded(*movie);
                         // A movie that fails to load also costs the story its download; bad data
                         // or a movieBroken event does not.
                         host.downloads.discard(rhyme_name);
                         giveUp(movie.error());
                     });
}

void StoriesScreen::showStoryOptions()
{
    loadMovie(fmt::format("OPTION_BG/{}_OPTIONBG", rhyme_name), [this](const Clip& movie) { _stOptLoaded(movie); });
    // The old sounds stop before the new music starts, or it would be silenced too.
    host.stage.stopAllSounds();
    screen.play(inStory("mainbg.mp3"));
    // The data is loaded under `visit`, so picking an option early, which clears `screen`, does
    // not drop it.
    visit.loadText(inStory("DATA/storiesData.xml"), [this](const Result<std::string>& file) { processStXML(file); });
}

void StoriesScreen::processStXML(const Result<std::string>& file)
{
    if (file)
        _stDict = readStoryData(*file);
    // The dictionary is tested, not the file: on a replay the entries read earlier are still
    // there, so a failed read does not end the story.
    if (!_stDict.contains(rhyme_name))
        giveUp(file ? "its data file has no entry for it" : file.error());
}

void StoriesScreen::_stOptLoaded(const Clip& options)
{
    // A replay loads the options movie but does not show it, and passes true whatever was chosen
    // before.
    if (story_Replay)
        return setOptions(true);

    host.scalingheight(screen.addToRoot(options.gotoAndStop(1)), 1);
    // At 1920 by 1080 the ratio is 1.78 and the width is fitted; at 1024 by 768 it is 1.33 and the
    // height fit stays.
    if (host.screen.width / host.screen.height >= 1.5)
        host.scalingwidth(options, 1);
    options.moveTo({(host.screen.width - options.width()) / 2, 0});
    screen.onTap(options["bg"]["forme"], [this] { setOptions(true); });
    screen.onTap(options["bg"]["myself"], [this] { setOptions(false); });
    host.furniture.addQVHomeButton([this] { backFromStory(); });
    screen.play(inStory("OPTION_BG/OptMusic.mp3"));
    shown(options);
}

void StoriesScreen::setOptions(bool readForMe)
{
    allowSound = readForMe;
    screen.clear();
    host.furniture.removeHomeButton();
    host.stage.stopAllSounds();
    loadMovie(fmt::format("SWF/{}_SWF", rhyme_name), [this](const Clip& movie) { _stSwfLoaded(movie); });
    screen.play(inStory("mainbg.mp3"), {.loop = true});
}

void StoriesScreen::_stSwfLoaded(const Clip& movie)
{
    StoriesGenAS = std::make_shared<StoriesDocClass>(host.stage);
    StoriesGenAS->loadRhyme(screen.addToRoot(movie));
    stLy = std::make_shared<StoriesLyricsClass>(host.stage, host.movie);
    stLy->allowSound = allowSound;
    stLy->InitSettings(_stDict, movie, rhyme_name);
    host.furniture.addQVHomeButton([this] { backFromStory(); });
    shown(movie);
}

void StoriesScreen::storyEnded()
{
    host.furniture.removeHomeButton();
    // A repeated storyOver finds the menu up and adds no second one.
    if (!menuAndReply) {
        host.furniture.addCover();
        menuAndReply = host.fitCentred(screen.addToRoot(host.symbol("finishVw").setName("menuAndReply")), 0.25);
        screen.onTap(menuAndReply["btnreplay"], [this] { removeAllmenuAndReplay(); });
        screen.onTap(menuAndReply["btnhome"], [this] { host.gotoScene(Scene::LoadButtons); });
    }
    host.stage.stopAllSounds();
}

void StoriesScreen::removeAllmenuAndReplay()
{
    backStoryOG();
    // backStoryOG() resets this flag, so it is set afterwards.
    story_Replay = true;
    showStoryOptions();
}

void StoriesScreen::backFromStory()
{
    if (stLy)
        stLy->removeTimeout();
    // Leaving stops all sounds, so the beep comes after it.
    host.gotoScene(Scene::LoadButtons);
    host.sounds.play("CommonSounds/Sfx/SfxBeep3.mp3");
}

void StoriesScreen::giveUp(std::string_view reason)
{
    log::warn("The story {} cannot be read: {}", rhyme_name, reason);
    host.gotoScene(Scene::LoadButtons);
}

void StoriesScreen::backStoryOG()
{
    host.furniture.removeHomeButton();
    host.furniture.removeCover();
    using Retired = std::shared_ptr<Driver>;
    // The moves leave both members null, so a second call has no driver to retire.
    for (const Retired& driver : {Retired{std::move(stLy)}, Retired{std::move(StoriesGenAS)}}) {
        if (driver) {
            driver->removeAllStuff();
            host.stage.retire(driver);
        }
    }
    screen.clear();
    menuAndReply = {};
    host.stage.stopAllSounds();
    story_Replay = false;
}

void StoriesScreen::close()
{
    backStoryOG();
    visit.clear();
    _stDict.clear();
}

} // namespace zunto
