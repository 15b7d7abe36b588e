/*
 * Puts the two noun games through the same checks, as they share one set of rules. Board searches
 * the scene afresh at each call and tells nouns from other cards by looking up the word on them,
 * so the tests need not know what was dealt. The first test covers single drops, and the others
 * play a game to its end and leave one during the cheer.
 */
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles::nounTargets;

struct Board {
    Visit& visit;

    Clip all() const { return visit.movie()[scene]; }
    std::string wordOn(const Clip& card) const
    {
        // A card holds its text field either directly or within inner; trying the first lets one
        // reader serve both games.
        const Clip field = card.find(puzzles::cardGames::text) ? card[puzzles::cardGames::text]
                                                               : card[inner][puzzles::cardGames::text];
        return visit.child.read(field);
    }
    std::vector<Clip> cards(bool nouns) const
    {
        std::vector<Clip> found;
        for (const Clip& card : all().childrenContaining("o")) {
            const bool noun = std::ranges::find(nounWordList, wordOn(card)) != nounWordList.end();
            // Hidden cards are left out. A placed noun is hidden, so cards(true).at(0) then gives
            // the next one still to place.
            if (card.visible() && noun == nouns)
                found.push_back(card);
        }
        return found;
    }
    // Counts from 0, and at() throws if there is no such target.
    Clip target(int k) const { return all().childrenContaining(targetMark).at(std::size_t(k)); }
};

TEST(NounTargetGame, BothGamesTakeANounOnAnEmptyTargetAndSendEverythingElseBack)
{
    for (const char* key : {snowman, astronaut}) {
        SCOPED_TRACE(key);
        Visit visit{key};
        const Board board{visit};
        ASSERT_THAT(board.cards(true), SizeIs(nouns));
        const Clip distractor = board.cards(false).at(0);
        const Point home = distractor.position();
        visit.child.dragOnto(distractor, board.target(0));
        // Compared without a wait: a refused card is back at once.
        EXPECT_EQ(distractor.position(), home);
        EXPECT_EQ(visit.timesHeard("UhohLady1"), 1);
        EXPECT_EQ(board.all()[character].label(), wrong);

        const Clip noun = board.cards(true).at(0);
        const std::string word = board.wordOn(noun);
        visit.child.dragOnto(noun, board.target(0));
        EXPECT_FALSE(noun.visible());
        // Frame 2 is a filled target, which shows the word of the card it took.
        EXPECT_EQ(board.target(0).frame(), 2);
        EXPECT_EQ(visit.child.read(board.target(0)[puzzles::cardGames::text]), word);
        EXPECT_EQ(visit.timesHeard(word + "_Voxa"), 1);

        const Clip next = board.cards(true).at(0);
        visit.child.dragOnto(next, board.target(0));
        EXPECT_TRUE(next.visible()) << "a filled target takes no more";
        EXPECT_EQ(visit.timesHeard("UhohLady1"), 2);
        visit.child.tap(next);
        EXPECT_EQ(visit.timesHeard("UhohLady1"), 3) << "a tap is a miss";
    }
}

TEST(NounTargetGame, ThreeRoundsOfThreeNounsEndTheGameOnce)
{
    Visit visit{snowman};
    EXPECT_TRUE(visit.playUntil([&] { return visit.finished(); }));
    int voices = 0;
    // The dealt words are not known here, so the voices of the whole list are added up: one for
    // each noun placed, over three rounds.
    for (const std::string_view noun : nounWordList)
        voices += visit.timesHeard(std::string{noun} + "_Voxa");
    EXPECT_EQ(voices, 3 * nouns);
}

TEST(NounTargetGame, LeavingDuringTheCheerStartsNoRound)
{
    Visit visit{astronaut};
    // Stops while the victory is on show, before the game has reached its end.
    ASSERT_TRUE(visit.playUntil([&] { return visit.movie()[scene][victory].visible(); }));
    visit.leave();
    visit.device.run(5s);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
