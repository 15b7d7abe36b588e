/*
 * Plays the TastyAlphabets and JuicyShapes items up to the hungry monster, feeds it the finished
 * picture and checks what follows. feed does the shared part and returns the monster, whose eating
 * and retreat animations the tests then watch. Both games go through meal, retreat, celebration
 * and end in that order, but differ in their sounds and in the clip that celebrates.
 */
#include "games/kit/words/praise.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

std::string numbered(std::string_view stem, int number)
{
    return std::string{stem} + std::to_string(number);
}

/// Plays the item up to the waiting monster, and feeds it the picture.
Clip feed(Visit& visit, std::string_view container, int picture, int monster)
{
    const Clip eater = visit[numbered("Monsters/Monster", monster)];
    // The monster has to be hungry before the picture is dragged to it, and a wrong monster number
    // shows up here as a failed wait.
    EXPECT_TRUE(visit.playUntil([&] { return eater["hungryAnimation"].showing(); }));
    visit.child.release();
    // After this takeHeard returns just the sounds from the feeding on, while heard still tells
    // what came before.
    visit.takeHeard();
    EXPECT_TRUE(visit.child.dragOnto(visit[numbered(std::string{container} + "/real", picture)], eater["hitArea"]));
    return eater;
}

TEST(ChompGames, EachItemHasItsPictureItsMonsterItsMouthfulAndItsSplash)
{
    struct Case {
        const char* item;
        const char* container;
        const char* voice;
        // The slot is both the frame of the mouthful and the number of the one splash that shows.
        // Slot 4 of 7 splashes means that Juice4 is visible and the other six are hidden.
        int picture, monster, slot, splashes;
    };
    // The number of a letter's picture does not follow the alphabet: item 1 uses real7 and item 26
    // real3. The shapes listed here use their own item number, which starts at 0.
    for (const Case& one : {Case{"TastyAlphabets_1", "Alphabets", "A_Voxa", 7, 1, 1, 7},
                            Case{"TastyAlphabets_26", "Alphabets", "Z_Voxa", 3, 0, 4, 7},
                            Case{"TastyAlphabets_13", "Alphabets", "M_Voxa", 0, 0, 1, 7},
                            Case{"TastyAlphabets_22", "Alphabets", "V_Voxa", 25, 3, 5, 7},
                            Case{"JuicyShapes_0", "Shapes", "square_Voxa", 0, 0, 1, 3},
                            Case{"JuicyShapes_2", "Shapes", "pentagon_Voxa", 2, 0, 3, 3}}) {
        Visit visit{one.item};
        // Stops as soon as the picture is whole, so the voice has to have been heard by then and
        // not first at the meal.
        ASSERT_TRUE(visit.playUntil([&] {
            return visit[numbered(std::string{one.container} + "/real", one.picture)].visible();
        })) << one.item;
        EXPECT_THAT(visit.heard(), Contains(one.voice)) << one.item;
        const Clip eater = feed(visit, one.container, one.picture, one.monster);
        const Clip eating = eater["eatingAnimation"];
        EXPECT_EQ(eating["eatingfruit"].frame(), one.slot) << one.item;
        for (int k = 1; k <= one.splashes; ++k)
            EXPECT_EQ(eating[numbered("Juice", k)].visible(), k == one.slot) << one.item << k;
    }
}

TEST(TastyAlphabets, TheChewComesAtOnceAndTheConfettiOnlyAfterTheQuietRetreat)
{
    Visit visit{"TastyAlphabets_8"};
    const Clip eater = feed(visit, "Alphabets", 17, 2);
    // No time is let pass between the drop and this check, so both sounds have to start with the
    // drop itself.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Slurp16", "Chew1")) << "the chew before any cue";
    EXPECT_THAT(visit.heard(), Not(Contains("WhistleShort11"))) << "the monster pops up without a sound";
    const Clip confity = visit["confity"];
    ASSERT_TRUE(visit.child.waitUntil([&] { return eater["retreatAnimation"].showing(); }));
    // The confetti must wait for the retreat, and the retreat must be gone once the confetti
    // shows. Checking both sides catches an overlap in either direction.
    EXPECT_FALSE(confity.visible());
    ASSERT_TRUE(visit.child.waitUntil([&] { return confity.visible(); }));
    EXPECT_FALSE(eater["retreatAnimation"].visible());
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.heard(), AllOf(Contains("Burpnew"), Not(Contains("Whistle2")), Not(Contains("WhistleDouble2"))));
    const Clip dimmer = visit["blackScreen"];
    EXPECT_TRUE(dimmer.showing());
    EXPECT_GT(dimmer.index(), visit["Monsters"].index()) << "the dimmer is raised over the scene";
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
}

TEST(JuicyShapes, ThePraiseAndTheOwnClipComeAfterTheRetreatWithoutTheBackButton)
{
    Visit visit{"JuicyShapes_1"};
    const Clip eater = feed(visit, "Shapes", 1, 0);
    const Clip conf = visit["conf"];
    ASSERT_TRUE(visit.child.waitUntil([&] { return eater["retreatAnimation"].showing(); }));
    EXPECT_FALSE(conf.visible());
    // The button is still there during the retreat and has to be gone once the clip plays, so the
    // hiding belongs to the celebration.
    EXPECT_TRUE(visit.stage().root().find("actHome").visible());
    ASSERT_TRUE(visit.child.waitUntil([&] { return conf.visible(); }));
    EXPECT_FALSE(eater["retreatAnimation"].visible());
    EXPECT_FALSE(visit.finished());
    EXPECT_FALSE(visit.stage().root().find("actHome").visible());
    const Size screen = visit.stage().size();
    // On a screen of 1024 by 768 the clip has to be about 775.7 high, with its origin near (512,
    // 384).
    EXPECT_NEAR(conf.height(), 1.01 * screen.height, 1) << "the clip fills the screen's height";
    EXPECT_THAT(conf.toRoot(), FieldsAre(DoubleNear(screen.width / 2, 1), DoubleNear(screen.height / 2, 1)))
        << "and stands in its middle";
    const std::vector<std::string> heard = visit.heard();
    EXPECT_THAT(heard,
                AllOf(Contains("Whistle2"), Contains("Boing7"), Contains("Cheerkids1"), Not(Contains("Burpnew"))));
    // Which praise is spoken is left open; one sound out of rewardSndArray is enough.
    EXPECT_THAT(heard, Contains(AnyOfArray(std::vector<std::string>(rewardSndArray.begin(), rewardSndArray.end()))));
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    EXPECT_FALSE(conf.visible());
}

} // namespace
} // namespace zunto
