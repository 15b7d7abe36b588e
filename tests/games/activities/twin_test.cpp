/*
 * Builds a small movie in code, runs a bare Twin on it in a headless device and checks its
 * opening, its sounds and its ending. Tally opens the twin at its start and lets a test trigger a
 * hold, a right sound or a win directly. The fixture plays the host: it puts the movie on the
 * stage, hands it to the twin and counts the events that ask to go back. Two sets of rules, owls
 * and balloons, take the opposite branches for confetti, praise and sound labels.
 */
#include "content/movie/movie_builder.h"
#include "games/activities/twin.h"
#include "platform/headless/headless_device.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace content;
using testing::ElementsAre;
using testing::EndsWith;

constexpr int burstFrames = 12;

Drawing box(double side)
{
    return Drawing{}.fill(rectangle({-side / 2, -side / 2, side, side}), Colour::rgb(0x204080));
}

// Six states hold the same burst of 12 frames, so the confetti looks and lasts the same whichever
// of the six is shown.
ClipBuilder confetti()
{
    ClipBuilder victory;
    victory.frame({0, 0, 100, 100});
    victory.lasts(burstFrames);
    ClipBuilder confity;
    for (int layout = 1; layout <= 6; ++layout)
        confity.state("", victory, "victory");
    return confity;
}

/// A content clip with a thing whose second frame names a sound, and confetti where the rules want it.
Movie twinMovie(TwinConfetti form)
{
    ClipBuilder labelled;
    labelled.state("", box(40));
    // This state's name is the label that hold() reads. It carries its extension on purpose, since
    // the rules differ in what they do with one.
    labelled.state("PS_Sfx/SfxWindChime4.mp3", box(50));
    ClipBuilder content;
    content.place(box(320));
    content.place("labelled", labelled).at(60, 0);
    MovieBuilder movie;
    // In this form the confetti and the black screen lie inside the content and are not hidden
    // here, so it is the twin that has to hide them on opening. The root form places its confetti
    // beside the content, hidden from the start.
    if (form == TwinConfetti::Content) {
        content.place("blackScreen", box(800));
        content.place("confity", confetti());
    }
    movie.place("mainAct", content).at(100, 100);
    if (form == TwinConfetti::Root)
        movie.place("confity", confetti()).hidden();
    return movie.movie();
}

/// Wins when it is told to, with the frame's choices as it is given them.
class Tally : public Twin {
public:
    Tally(Stage& stage, TwinRules rules) : Twin(stage, rules) {}

    // Goes to the second frame first, because the label comes from the clip as gotoAndStop returns
    // it.
    void hold() { takeSoundLabel(mainAct["labelled"].gotoAndStop(2)); }
    void score() { sounds.play(rightSound); }
    void win(Duration delay) { celebrate(delay); }

private:
    void start() override { openTwin(); }
};

// Leaves the music, the praise and the place of the confetti at their defaults. The tests then
// find "Rhyme 4 BG" playing and the confetti at the root.
const TwinRules owls{.pack = "owls",
                     .instruction = "Collect_them_all",
                     .right = TwinSound::common("Sfx/SfxWindChime10"),
                     .voice = TwinSound::common("zz_Games/owl_Voxa")};
const TwinRules balloons{.pack = "balloons",
                         .music = TwinSound::ofPack("vehiclePuzzlesBG"),
                         .right = TwinSound::common("Sfx/SfxWindChime4"),
                         .praise = {},
                         .confetti = TwinConfetti::Content,
                         .cornerBack = true,
                         .labelsWithoutExtension = true};

class Twins : public testing::Test {
protected:
    Twins()
    {
        // At 3 s a sound, the 5 s runs below outlast the spoken instruction, while the music is
        // still playing after them.
        device.audio.standInLength = 3s;
        // The count runs on through later starts in the same test, so a second twin's ending
        // brings it to 2.
        host.on(events::goBackToMainSongPage, [this] { ++ends; });
    }

    /// Ends the one before, as the host does.
    Tally& start(const TwinRules& rules)
    {
        // The old root has to leave the stage before the new one is added, because root() takes
        // the stage's first child.
        if (twin) {
            twin->removeAllStuff();
            root().remove();
        }
        movie = std::make_shared<Movie>(twinMovie(rules.confetti));
        twin = std::make_unique<Tally>(device.stage, rules);
        twin->setHome(host.addToRoot(device.stage.instantiate(movie)), 1);
        device.runFrames(1);
        return *twin;
    }

    Clip root() const { return device.stage.root().childAt(0); }
    std::vector<std::string> playing() { return device.audio.playing(); }

    // Members are destroyed in reverse order, so the twin goes before the host and the device
    // whose stage it was built on.
    HeadlessDevice device;
    Scope host{device.stage, "host"};
    std::shared_ptr<const Movie> movie;
    std::unique_ptr<Tally> twin;
    int ends = 0;
};

TEST_F(Twins, OpenWithTheirMusicAndInstructionOverTheMiddleOfTheScreen)
{
    start(owls);
    EXPECT_THAT(playing(), ElementsAre("Rhyme 4 BG", "Collect_them_all"));
    const Rect content = root()["mainAct"].rootBounds();
    // The content is scaled to 1.01 times the screen's height, 1.01 * 768 = 775.68, and centred at
    // (512, 384).
    EXPECT_NEAR(content.height, 1.01 * 768, 1);
    EXPECT_NEAR(content.centre().x, 512, 1);
    EXPECT_NEAR(content.centre().y, 384, 1);
    device.run(5s);
    EXPECT_THAT(playing(), ElementsAre("Rhyme 4 BG"));

    start(balloons);
    EXPECT_THAT(playing(), ElementsAre("vehiclePuzzlesBG"));
    EXPECT_FALSE(root()["mainAct"]["confity"].visible());
    EXPECT_FALSE(root()["mainAct"]["blackScreen"].visible());
}

TEST_F(Twins, LetALabelOnAHeldThingReplaceTheRightSoundForGood)
{
    const auto rightSoundFile = [this] {
        twin->score();
        return device.audio.played().back().playback.file;
    };
    // The label "PS_Sfx/SfxWindChime4.mp3" leads to CommonSounds/Sfx/SfxWindChime4.mp3 under the
    // owls' rules. The balloons' rules take labels to have no extension and add one, which gives
    // ".mp3.mp3".
    for (const auto& [rules, file] : {std::pair{owls, "SfxWindChime4.mp3"}, {balloons, "SfxWindChime4.mp3.mp3"}}) {
        start(rules);
        EXPECT_THAT(rightSoundFile(),
                    EndsWith(rules.right.name == "Sfx/SfxWindChime10" ? "SfxWindChime10.mp3" : "SfxWindChime4.mp3"));
        twin->hold();
        EXPECT_THAT(rightSoundFile(), EndsWith(std::string{"CommonSounds/Sfx/"} + file));
        root()["mainAct"]["labelled"].gotoAndStop(1);
        twin->hold();
        EXPECT_THAT(rightSoundFile(), EndsWith(file));
    }
}

TEST_F(Twins, PraiseAndCelebrateOnceAfterTheirDelay)
{
    start(owls).win(1000ms);
    // The second win has no delay, yet it neither hurries the first nor adds a second ending.
    twin->win(0ms);
    // 990 ms and then 20 ms more enclose the delay of 1000 ms. The names are taken in between, so
    // that what is heard next belongs to the celebration.
    device.run(990ms);
    EXPECT_FALSE(root()["confity"].visible());
    device.audio.takeNames();
    device.run(20ms);
    const std::vector<std::string> heard = device.audio.takeNames();
    ASSERT_EQ(heard.size(), 3);
    EXPECT_THAT(heard[0], EndsWith("_Voxa"));
    EXPECT_THAT(std::vector(heard.begin() + 1, heard.end()), ElementsAre("BalloonBurst2", "Cheerkids1"));
    EXPECT_TRUE(root()["confity"].visible());
    EXPECT_NEAR(root()["confity"].height(), 1.01 * 768, 1);
    // The confetti has to be the topmost child, or the content would cover it.
    EXPECT_EQ(root()["confity"].index(), root().childCount() - 1);
    device.run(5s);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(root()["confity"].visible());

    start(balloons).win(0ms);
    device.runFrames(2);
    EXPECT_TRUE(root()["mainAct"]["blackScreen"].visible());
    // The music is still in the list because nothing has taken the names since this start. No
    // voice stands before the burst, as these rules have an empty praise.
    EXPECT_THAT(device.audio.takeNames(), ElementsAre("vehiclePuzzlesBG", "BalloonBurst2", "Cheerkids1"));
    device.run(5s);
    EXPECT_EQ(ends, 2);
}

TEST_F(Twins, LeftDuringTheDelayOrTheConfettiEndNothing)
{
    // 500 ms falls within the delay of 1000 ms, and 1200 ms falls 200 ms into the confetti. The
    // second start calls removeAllStuff again on a twin already left, so that call has to bear
    // repeating.
    for (const Duration left : {500ms, 1200ms}) {
        start(owls).win(1000ms);
        device.run(left);
        twin->removeAllStuff();
        device.audio.takeNames();
        device.run(5s);
        EXPECT_THAT(device.audio.takeNames(), ElementsAre()) << left.count();
        EXPECT_THAT(playing(), ElementsAre());
        EXPECT_EQ(ends, 0);
    }
}

} // namespace
} // namespace zunto
