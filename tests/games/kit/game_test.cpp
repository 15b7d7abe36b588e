/*
 * Checks how a game starts, ends and is torn down, how the registry makes games by name, and how
 * content numbers and screen sizes are worked out. Two tiny games do the work of real ones:
 * setHome starts them, and the test then reads what they played or picked. A HeadlessDevice
 * supplies the stage, the audio and the clock, so sounds move on when a test runs the device.
 */
#include "games/kit/driver_registry.h"
#include "platform/headless/headless_device.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;

/// Says three words in turn and ends, twice over.
class Chatter : public Game {
public:
    explicit Chatter(Stage& stage) : Game(stage, "Chatter") {}

private:
    void start() override
    {
        // The callback runs after the last of the three sounds. Its second finish() must not raise
        // a second end event, which the fixture's counter shows.
        sounds.playInTurn({packSound("one"), packSound("two"), packSound("three")}, [this] {
            finish();
            finish();
        });
    }
};

/// Keeps the row of its table that its content number picks.
class Picker : public Game {
public:
    explicit Picker(Stage& stage) : Game(stage, "Picker") {}

    std::optional<std::string_view> picked;

private:
    // The array is a temporary, but the kept view points at a string literal, so it stays valid
    // after start() returns.
    void start() override { picked = content.row(std::array<std::string_view, 3>{"one", "two", "three"}); }
};

class Games : public testing::Test {
protected:
    Games()
    {
        host.on(events::goBackToMainSongPage, [this] { ++ends; });
    }

    // Declared first because the host scope and the game are built on its stage; it is therefore
    // also destroyed after them.
    HeadlessDevice device;
    Scope host{device.stage, "host"};
    Chatter game{device.stage};
    int ends = 0;
};

TEST_F(Games, GoOnPastSoundsThatAreMissingAndEndOnce)
{
    game.setHome(device.stage.makeClip(), 0);
    device.run(1s);
    EXPECT_EQ(device.stage.takeProblems().size(), 3);
    EXPECT_EQ(ends, 1);
}

TEST_F(Games, AreSilentAndRaiseNothingOnceTornDown)
{
    // With sounds of 1 s each, the teardown at 1.5 s falls in the middle of "two". "three" must
    // then stay unplayed and the end event unraised, however long the device runs on.
    device.audio.standInLength = 1s;
    game.setHome(device.stage.makeClip(), 0);
    device.run(1500ms);
    game.removeAllStuff();
    device.run(5s);
    EXPECT_THAT(device.audio.takeNames(), ElementsAre("one", "two"));
    EXPECT_EQ(ends, 0);
}

TEST_F(Games, AreFoundOnlyByTheirOwnNameAndKind)
{
    DriverRegistry registry;
    registry.add<Chatter>("Talk.Chatter");
    EXPECT_TRUE(registry.makeGame("Talk.Chatter", device.stage));
    EXPECT_FALSE(registry.makeGame("Chatter", device.stage));
    EXPECT_FALSE(registry.makeActivity("Talk.Chatter", device.stage, "cat"));
}

TEST_F(Games, AreRegisteredUnderTheNameThatTheHostAsksForAndOnlyOnce)
{
    DriverRegistry registry;
    registry.add<Chatter>("MonsterTeeth");
    registry.add<Chatter>("FlashCardBirds");
    registry.add<Chatter>("vehiclePD");
    EXPECT_THAT(registry.names(),
                ElementsAre("ABCGamesASFILES.MonsterTeeth", "FlashCardsASFILES.FlashCardBirds", "pictureDictionary"));
    EXPECT_THROW(registry.add<Chatter>("MonsterTeeth"), std::logic_error);
    // "animalPD" was not added before, yet it must be refused like a repeated name: "vehiclePD" is
    // already listed as "pictureDictionary", and a host name can be taken once.
    EXPECT_THROW(registry.add<Chatter>("animalPD"), std::logic_error);
}

TEST(ContentKeys, ReadTheNumberAsAnIndexALetterOrARowAndGiveNothingOutside)
{
    constexpr std::array<std::string_view, 3> table{"one", "two", "three"};
    // Index is number - 1, so 3 gives 2. Letters run out later than the index suggests: 26 and 27
    // both give 'Z', and 28 gives none. A row exists for 1 to 3 here, the size of the table. The
    // lowest number, -2147483647, is one that can still have 1 taken from it without overflowing
    // an int.
    const struct {
        int number;
        std::optional<std::size_t> index;
        std::optional<char> letter;
        std::optional<std::string_view> row;
    } cases[] = {
        {1, 0, 'A', "one"}, {3, 2, 'C', "three"}, {4, 3, 'D', {}},  {26, 25, 'Z', {}},         {27, 26, 'Z', {}},
        {28, 27, {}, {}},   {0, {}, {}, {}},      {-1, {}, {}, {}}, {-2147483647, {}, {}, {}},
    };
    for (const auto& [number, index, letter, row] : cases) {
        const ContentKey key{number};
        EXPECT_EQ(key.number(), number);
        EXPECT_EQ(key.index(), index) << number;
        EXPECT_EQ(key.letter(), letter) << number;
        EXPECT_EQ(key.row(table), row) << number;
        EXPECT_EQ(key.within(table.size()), row.has_value()) << number;
    }
    EXPECT_FALSE(ContentKey{1}.row(std::vector<int>{}));
}

TEST(ContentNumbers, PickARowCountingFromOneAndNoneOutsideTheTable)
{
    HeadlessDevice device;
    for (const auto& [number, row] : {std::pair{1, "one"}, {3, "three"}, {0, "none"}, {4, "none"}, {-1, "none"}}) {
        Picker game{device.stage};
        game.setHome(device.stage.makeClip(), number);
        EXPECT_EQ(game.picked.value_or("none"), row) << number;
    }
}

TEST(ScreenMetrics, AreLandscapeAndFollowThePlatform)
{
    using enum DeviceInfo::Platform;
    const Size root{800, 600};
    const Size resolution{1000, 2000};
    const Size immersive{2100, 1000};
    // The resolution is given upright, 1000 x 2000, and must come out as 2000 x 1000. The
    // immersive size counts just for Android in full screen; without one, the turned resolution is
    // used. Desktop in full screen and Android with the display root keep the root size.
    const struct {
        DeviceInfo::Platform platform;
        ScreenForm form;
        std::optional<Size> offered;
        Size expected;
    } cases[] = {
        {Desktop, ScreenForm::FullScreen, immersive, root},    {Ios, ScreenForm::DisplayRoot, {}, {2000, 1000}},
        {Android, ScreenForm::Plain, immersive, {2000, 1000}}, {Android, ScreenForm::FullScreen, immersive, immersive},
        {Android, ScreenForm::FullScreen, {}, {2000, 1000}},   {Android, ScreenForm::DisplayRoot, immersive, root},
    };
    for (const auto& [platform, form, offered, expected] : cases) {
        const DeviceInfo device{.platform = platform, .screenResolution = resolution, .immersiveSize = offered};
        EXPECT_EQ(displaySettings(device, root, form), expected);
    }
}

} // namespace
} // namespace zunto
