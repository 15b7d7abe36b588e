/*
 * Plays letters of TastyAlphabets through the puzzle to the waiting monster, feeds it, and checks
 * what the meal looks like and in which order it ends. Both tests go through feedTheLetter(),
 * which clears the heard sounds just before the drag and returns the monster, so what follows is
 * judged from the moment of feeding.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

std::string numbered(std::string_view stem, int number)
{
    return std::string{stem} + std::to_string(number);
}

/// Plays the item up to the waiting monster, and feeds it the letter.
Clip feedTheLetter(Visit& visit, int picture, int monster)
{
    const Clip eater = visit[numbered("Monsters/Monster", monster)];
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value; after a failure the drag is still tried.
    EXPECT_TRUE(visit.playUntil([&] { return eater["hungryAnimation"].showing(); }));
    visit.child.release();
    visit.takeHeard();
    EXPECT_TRUE(visit.child.dragOnto(visit[numbered("Alphabets/real", picture)], eater["hitArea"]));
    return eater;
}

TEST(TastyAlphabets, EachLetterHasItsPictureItsMonsterItsMouthfulAndItsSplash)
{
    struct Case {
        const char* item;
        const char* voice;
        // Pictures and monsters count from 0 and slots from 1, and none of them follows from the
        // item's number: item 13 has picture 0, monster 0 and slot 1.
        int picture, monster, slot;
    };
    for (const Case& letter :
         {Case{"TastyAlphabets_1", "A_Voxa", 7, 1, 1}, Case{"TastyAlphabets_26", "Z_Voxa", 3, 0, 4},
          Case{"TastyAlphabets_13", "M_Voxa", 0, 0, 1}, Case{"TastyAlphabets_22", "V_Voxa", 25, 3, 5}}) {
        Visit visit{letter.item};
        ASSERT_TRUE(visit.playUntil([&] { return visit[numbered("Alphabets/real", letter.picture)].visible(); }))
            << letter.item;
        EXPECT_THAT(visit.heard(), Contains(letter.voice)) << letter.item;
        const Clip eater = feedTheLetter(visit, letter.picture, letter.monster);
        const Clip eating = eater["eatingAnimation"];
        EXPECT_EQ(eating["eatingfruit"].frame(), letter.slot) << letter.item;
        // Goes through all seven splashes, so that a wrong one left in sight fails as surely as a
        // missing right one.
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(eating[numbered("Juice", k)].visible(), k == letter.slot) << letter.item << k;
        EXPECT_THAT(visit.heard(), Not(Contains("WhistleShort11"))) << "the monster pops up without a sound";
    }
}

TEST(TastyAlphabets, TheChewComesAtOnceAndTheConfettiOnlyAfterTheQuietRetreat)
{
    Visit visit{"TastyAlphabets_8"};
    const Clip eater = feedTheLetter(visit, 17, 2);
    // No time is passed between the drop and this check, so the chew must come from the drop
    // itself.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Slurp16", "Chew1")) << "the chew before any cue";
    const Clip confity = visit["confity"];
    ASSERT_TRUE(visit.child.waitUntil([&] { return eater["retreatAnimation"].showing(); }));
    // The ending runs in steps: the retreat without confetti, then the confetti with the retreat
    // gone, and the end of the visit later still.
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

} // namespace
} // namespace zunto
