/*
 * Plays the demolition game, in which the card with a noun must be dropped on a building to bring
 * it down. The helpers look up cards and building in the movie afresh on each call, since the
 * scene changes as rounds pass. Tests read the building's state from its frame and label, with
 * frame 1 for standing, and use onTurn to watch what happens while the device runs.
 */
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles;
using namespace puzzles::demolition;

std::string wordOn(const Clip& card)
{
    return card.field(cardGames::text).text();
}

bool isNoun(std::string_view word)
{
    // The game's own word list decides, so the tests follow it when words are added.
    return std::ranges::find(nounWordList, word) != nounWordList.end();
}

std::vector<Clip> cardsOf(const Visit& visit)
{
    return visit.movie()[scene][palette].childrenContaining(cardGames::card);
}

Clip nounCard(const Visit& visit)
{
    const std::vector<Clip> all = cardsOf(visit);
    // Relies on at least one card showing a noun; the search result is used unchecked.
    return *std::ranges::find_if(all, [](const Clip& card) { return isNoun(wordOn(card)); });
}

Clip standing(const Visit& visit)
{
    return visit.movie()[scene][building];
}

TEST(Demolition, OnlyTheNounOnTheBuildingCountsAndThenNoCardMoves)
{
    Visit visit{key};
    const Clip noun = nounCard(visit);
    const std::vector<Clip> all = cardsOf(visit);
    const Clip other = *std::ranges::find_if(all, [&](const Clip& card) { return card != noun; });
    const Point home = other.position();
    // Empties the list of sounds, so that each later takeHeard() reports just what came after the
    // one before.
    visit.takeHeard();

    visit.child.dragOnto(other, standing(visit)[target]);
    // The right card in the wrong place is a miss too.
    visit.child.dragOnto(noun, other); // Away from the building.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "UhohLady1", "Sfx pick", "UhohLady1"));
    EXPECT_EQ(other.position(), home);
    EXPECT_EQ(standing(visit).frame(), 1);

    const std::string word = wordOn(noun);
    visit.child.dragOnto(noun, standing(visit)[target]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", word + "_Voxa"));
    EXPECT_EQ(standing(visit).label(), demolished);
    EXPECT_EQ(wordOn(standing(visit)[demolished][dropped]), word);
    EXPECT_FALSE(noun.visible());
    // Dropped straight after the hit; not even the pick-up sound may be heard.
    visit.child.dragOnto(other, standing(visit));
    EXPECT_THAT(visit.takeHeard(), IsEmpty()) << "no card can be picked up while the building falls";
}

/// Whichever card is taken up passes over the other cards and over the building, wherever it stood among them.
TEST(Demolition, ACardTakenUpPassesOverTheOtherCardsAndTheBuilding)
{
    Visit visit{key};
    for (const Clip& card : cardsOf(visit)) {
        visit.child.press(card);
        visit.child.moveTo(standing(visit)[target].rootBounds().centre());
        // A higher index is drawn in front. Cards are compared with their siblings, but the
        // building is not one of them, so the palette that holds the cards is compared with it
        // instead.
        for (const Clip& other : cardsOf(visit))
            if (other != card) {
                EXPECT_GT(card.index(), other.index()) << wordOn(card) << " under " << wordOn(other);
            }
        EXPECT_GT(visit.movie()[scene][palette].index(), standing(visit).index());
        // Released away from the building, so the noun does not bring it down and the remaining
        // cards can still be tried.
        visit.child.moveTo({10, 10});
        visit.child.release();
    }
}

TEST(Demolition, TheBlastComesAtFrame44AndTheVictoryAtTheNextToLast)
{
    Visit visit{key};
    // 0 means not yet heard, which no frame can be mistaken for as frames count from 1.
    int blastAt = 0;
    bool victoryWhileFalling = false;
    // Set before the drop, so that no turn of the fall goes unwatched.
    visit.onTurn = [&] {
        if (standing(visit).label() != demolished)
            return;
        const Clip falling = standing(visit)[demolished];
        if (blastAt == 0 && visit.timesHeard(blast) > 0)
            blastAt = falling.frame();
        // Victory showing on any frame before the last fails: with 60 frames, 59 is already too
        // early.
        if (visit.movie()[scene][victory].visible() && falling.frame() < falling.frameCount())
            victoryWhileFalling = true;
    };
    visit.child.dragOnto(nounCard(visit), standing(visit)[target]);
    // Fetched after the drop, when the building has gone to the frame that holds this clip.
    const Clip falling = standing(visit)[demolished];
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie()[scene][victory].visible(); }));
    EXPECT_EQ(blastAt, blastFrame);
    EXPECT_EQ(visit.timesHeard(blast), 1);
    EXPECT_FALSE(victoryWhileFalling) << "the demolition is held on its last frame";
    EXPECT_EQ(falling.frame(), falling.frameCount());
    EXPECT_FALSE(falling.playing());
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 1);
}

TEST(Demolition, AVisitIsThreeRoundsWhoseCardsNeverShowTheBuildingsNoun)
{
    Visit visit{key};
    std::vector<std::string> signs;
    visit.onTurn = [&] {
        // A building that is not on its first frame is being brought down, and its sign is not
        // read.
        if (standing(visit).frame() != 1)
            return;
        // Qualified because the new variable hides the constant of the same name within its own
        // initialiser.
        const std::string sign = wordOn(standing(visit)[demolition::sign]);
        // A changed sign marks a new round, so the cards are compared once a round and not on
        // every turn.
        if (signs.empty() || signs.back() != sign) {
            signs.push_back(sign);
            for (const Clip& card : cardsOf(visit))
                EXPECT_NE(wordOn(card), sign);
        }
    };
    ASSERT_TRUE(visit.playUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("Drag the Nouns_Voxa"), 1);
    EXPECT_EQ(visit.timesHeard(blast), cardGames::rounds);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_TRUE(visit.movie()[scene][cardGames::dimmer].visible());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(Demolition, LeavingDuringTheVictoryLeavesNothingBehind)
{
    Visit visit{key};
    visit.child.dragOnto(nounCard(visit), standing(visit)[target]);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie()[scene][victory].visible(); }));
    visit.leave();
    EXPECT_THAT(visit.problems(), IsEmpty());
    EXPECT_FALSE(visit.wentOn());
}

} // namespace
} // namespace zunto
