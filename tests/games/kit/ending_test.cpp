/*
 * Builds a small movie in code, lets a game celebrate in it, and checks what is seen, heard and
 * reported. Each test puts a fresh movie on the host, gives it to a Finale through setHome, and
 * runs the device; start then celebrates at once or readies the confetti and dimmer for
 * celebrateAgain. An ending that goes on runs its own callback, while the others raise the event
 * that the fixture counts in ends. Tests that play several games clear away both game and movie in
 * between.
 */
#include "content/movie/movie_builder.h"
#include "games/kit/game.h"
#include "platform/headless/headless_device.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace content;
using testing::ElementsAre;

constexpr int burstFrames = 12;

Drawing box(double side)
{
    return Drawing{}.fill(rectangle({0, 0, side, side}), Colour::rgb(0x202020));
}

/// A root with a dimmer and confetti of six layouts, each of which bursts over `burstFrames` frames and carries the
/// label "pop" on its third.
Movie finaleMovie()
{
    ClipBuilder victory;
    victory.frame({0, 0, 100, 100});
    victory.label(3, "pop").lasts(burstFrames);
    ClipBuilder confity;
    // The burst has the same name in each layout, so confity["victory"] finds it whichever frame
    // confity stands on.
    for (int layout = 1; layout <= 6; ++layout)
        confity.state("", victory, "victory");
    MovieBuilder movie;
    movie.place("blackScreen", box(800)).hidden();
    movie.place("confity", confity).hidden();
    return movie.movie();
}

/// Celebrates as soon as it starts, as it is told to.
class Finale : public Game {
public:
    Finale(Stage& stage, Confetti how, bool readiesFirst = false)
        : Game(stage, "Finale"), how(std::move(how)), readiesFirst(readiesFirst)
    {
    }

    void celebrateAgain() { ending.confetitycode(movie["confity"], how); }
    void praiseToTheEnd() { sounds.play(commonVoice("Bravo!_Voxa")).playOut(); }

private:
    void start() override
    {
        music.loop(packSound("tune"));
        ending.hide(movie["confity"]);
        if (readiesFirst) {
            ending.readyDimmer(movie["confity"], how);
            return ending.ready(movie["confity"], how);
        }
        // Parks the burst at frame 6 of 12, which gives a start from where it stands something to
        // go on from.
        if (!how.fromStart)
            movie["confity"]["victory"].gotoAndStop(burstFrames / 2);
        ending.confetitycode(movie["confity"], how);
    }

    Confetti how;
    bool readiesFirst;
};

class Endings : public testing::Test {
protected:
    Endings()
    {
        // Sounds last longer than the two-second runs, so one that is missing from playing() was
        // stopped and did not just run out.
        device.audio.standInLength = 10s;
        host.on(events::goBackToMainSongPage, [this] { ++ends; });
    }

    /// Starts it, and runs it for a while.
    Finale& play(Confetti how, Duration time = 2s)
    {
        game = std::make_unique<Finale>(device.stage, std::move(how));
        game->setHome(host.addToRoot(device.stage.instantiate(movie)), 0);
        device.run(time);
        return *game;
    }

    // Looks at the first child of the root, so an earlier movie must be removed before the next is
    // added.
    Clip dimmer() const { return device.stage.root().childAt(0)["blackScreen"]; }
    Clip confetti() const { return device.stage.root().childAt(0)["confity"]; }

    HeadlessDevice device;
    Scope host{device.stage, "host"};
    std::shared_ptr<const Movie> movie = std::make_shared<Movie>(finaleMovie());
    // Declared after the device and the host, so the game is destroyed before the stage that it
    // refers to.
    std::unique_ptr<Finale> game;
    int ends = 0;
};

TEST_F(Endings, EachKindLooksAndSoundsAsItSaysAndEndsOnce)
{
    using namespace ending;
    // Each row changes one setting from the plain ending and lists what follows from it. Going on
    // reports no end because its callback takes the event's place.
    const struct {
        const char* kind;
        Confetti how;
        bool dimmed;
        int ends;
        std::vector<std::string> heard;
        bool musicPlays;
    } cases[] = {
        {"plain", {}, false, 1, {"tune", "BalloonBurst2", "Cheerkids1"}, true},
        {"dimmed", {.ground = Dimmed{}}, true, 1, {"tune", "BalloonBurst2", "Cheerkids1"}, true},
        {"quiet", {.noise = Quiet{}}, false, 1, {"tune"}, true},
        {"cued", {.noise = Cues{{{"pop", commonVoice("Bravo!_Voxa")}}}}, false, 1, {"tune", "Bravo!_Voxa"}, true},
        {"silenced", {.after = SilenceAndEnd{}}, false, 1, {"tune", "BalloonBurst2", "Cheerkids1"}, false},
        {"going on", {.after = GoOn{[] {}}}, false, 0, {"tune", "BalloonBurst2", "Cheerkids1"}, true},
        {"left rewound", {.leaves = Leaves::Rewound}, false, 1, {"tune", "BalloonBurst2", "Cheerkids1"}, true},
        {"left standing", {.leaves = Leaves::AsItStands}, false, 1, {"tune", "BalloonBurst2", "Cheerkids1"}, true},
    };
    for (const auto& [kind, how, dimmed, endCount, heard, musicPlays] : cases) {
        ends = 0;
        play(how);
        EXPECT_EQ(ends, endCount) << kind;
        EXPECT_EQ(dimmer().visible(), dimmed) << kind;
        EXPECT_EQ(confetti().visible(), how.leaves != Leaves::Hidden) << kind;
        // A burst left standing stays on its last frame, 12; the others are back on 1, also those
        // that are hidden.
        EXPECT_EQ(confetti()["victory"].frame(), how.leaves == Leaves::AsItStands ? burstFrames : 1) << kind;
        EXPECT_EQ(device.audio.takeNames(), heard) << kind;
        EXPECT_EQ(!device.audio.playing().empty(), musicPlays) << kind;
        game->removeAllStuff();
        device.stage.root().childAt(0).remove();
    }
}

TEST_F(Endings, TheBurstEndsAtItsLastFrameWhetherFromTheStartOrFromWhereItStands)
{
    const auto framesUntilTheEnd = [this](Confetti how) {
        play(how, 0ms);
        int frames = 0;
        // The limit makes a burst that fails to end give 100 and a failed check, not an endless
        // loop.
        while (ends == 0 && frames < 100) {
            device.runFrames(1);
            ++frames;
        }
        game->removeAllStuff();
        device.stage.root().childAt(0).remove();
        ends = 0;
        return frames;
    };
    using enum ending::Watch;
    // From frame 1 to frame 12 is 11 steps. From frame 6, below, it is 6, which equals burstFrames
    // / 2.
    EXPECT_EQ(framesUntilTheEnd({}), burstFrames - 1);
    EXPECT_EQ(framesUntilTheEnd({.watch = FrameScript}), burstFrames - 1);
    EXPECT_EQ(framesUntilTheEnd({.randomLayout = false, .fromStart = false}), burstFrames / 2);
    EXPECT_EQ(framesUntilTheEnd({.randomLayout = false, .fromStart = false, .watch = FrameScript}), burstFrames / 2);
}

TEST_F(Endings, ABurstStartedAgainEndsOnceAtTheLaterEnd)
{
    int then = 0;
    // The callback must run once for the two starts, and not yet 200ms after the second.
    Finale& finale = play({.after = ending::GoOn{[&then] { ++then; }}}, 200ms);
    finale.celebrateAgain();
    device.run(200ms);
    EXPECT_EQ(then, 0);
    device.run(2s);
    EXPECT_EQ(then, 1);
}

/// Confetti readied ahead waits in sight on the first frame of its burst, and bursts in the layout that it shows then,
/// with nothing drawn again.
TEST_F(Endings, ConfettiReadiedAheadWaitsOnItsFirstFrameAndBurstsInItsLayout)
{
    for (int layout = 1; layout <= 6; ++layout) {
        game = std::make_unique<Finale>(device.stage, Confetti{}, true);
        game->setHome(host.addToRoot(device.stage.instantiate(movie)), 0);
        device.run(500ms);
        EXPECT_TRUE(confetti().visible());
        EXPECT_EQ(confetti()["victory"].frame(), 1);
        EXPECT_EQ(ends, 0);
        // Picks the layout by hand, so that each of the six is tried and a fresh draw by the
        // celebration would be noticed.
        confetti().gotoAndStop(layout);
        game->celebrateAgain();
        device.runFrames(2);
        EXPECT_EQ(confetti().frame(), layout);
        EXPECT_GT(confetti()["victory"].frame(), 1);
        device.run(2s);
        EXPECT_EQ(ends, 1);
        ends = 0;
        game->removeAllStuff();
        device.stage.root().childAt(0).remove();
    }
}

/// A dimmer readied ahead waits at its size but unseen and untouchable, and the celebration shows it as it was.
TEST_F(Endings, ADimmerReadiedAheadWaitsUnseenAtItsSizeUntilTheCelebration)
{
    game = std::make_unique<Finale>(device.stage, Confetti{.ground = ending::Dimmed{{.sized = true}}}, true);
    const Clip root = host.addToRoot(device.stage.instantiate(movie));
    // Values unlike the ones it waits with, so the later checks can tell that the celebration puts
    // them back. They must be in place before the game readies the dimmer.
    root["blackScreen"].setAlpha(0.8).setInput(Input::Whole);
    game->setHome(root, 0);
    device.run(500ms);
    EXPECT_TRUE(dimmer().visible());
    EXPECT_EQ(dimmer().alpha(), 0);
    EXPECT_EQ(dimmer().input(), Input::None);
    EXPECT_GE(dimmer().height(), 768);
    game->celebrateAgain();
    device.runFrames(1);
    EXPECT_TRUE(dimmer().visible());
    EXPECT_EQ(dimmer().alpha(), 0.8);
    EXPECT_EQ(dimmer().input(), Input::Whole);
    device.run(2s);
    EXPECT_EQ(ends, 1);
}

TEST_F(Endings, TheTearDownSilencesAllButWhatIsLetOutToPlayOn)
{
    Finale& finale = play({.noise = ending::Quiet{}, .after = ending::GoOn{}}, 0ms);
    // Played by the host and not the game, yet the tear-down stops it too; only playOut spares a
    // sound.
    host.play(commonVoice("Tap it"));
    finale.praiseToTheEnd();
    EXPECT_THAT(device.audio.playing(), ElementsAre("tune", "Tap it", "Bravo!_Voxa"));
    finale.removeAllStuff();
    EXPECT_THAT(device.audio.playing(), ElementsAre("Bravo!_Voxa"));
}

} // namespace
} // namespace zunto
