#include "games/flashcards/flash_card_deck.h"
#include "runtime/movie/movie.h"
#include "runtime/movie_error.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;

std::string wordShown(const Visit& visit)
{
    return std::string{visit["nameText"].label()};
}

std::vector<std::string> backgroundsShown(const Visit& visit)
{
    std::vector<std::string> names;
    for (const Clip& background : visit.child.showing("bg*"))
        names.push_back(background.name());
    return names;
}

/// Taps, and lets no time pass afterwards.
void touch(Visit& visit, std::string_view path)
{
    visit.stage().press(visit[path].toRoot());
    visit.stage().release(visit[path].toRoot());
}

TEST(FlashCardDeck, LeftAloneItSpeaksEveryCardOnceOnItsOwnBackgroundAndEnds)
{
    Visit visit{"FlashCardFruits"};
    const std::size_t cards = visit["nameText"].labels().size();
    EXPECT_GE(cards, 12U);
    std::set<std::string> words;
    visit.takeHeard();
    for (std::size_t card = 0; card < cards; ++card) {
        visit.child.wait(3s);
        EXPECT_THAT(visit.takeHeard(), ElementsAre(wordShown(visit)));
        EXPECT_THAT(backgroundsShown(visit), ElementsAre("bg" + wordShown(visit)));
        words.insert(wordShown(visit));
        visit.child.wait(3s);
    }
    EXPECT_EQ(words.size(), cards);
    visit.child.wait(400ms);
    EXPECT_FALSE(visit.finished());
    visit.child.wait(200ms);
    EXPECT_TRUE(visit.finished());
}

TEST(FlashCardDeck, ArrowsAnswerOnlyAtRestAndRestartTheTimer)
{
    Visit visit{"FlashCardFruits"};
    const std::string first = wordShown(visit);
    touch(visit, "rightArrow");
    visit.child.wait(4s);
    EXPECT_EQ(wordShown(visit), first);

    touch(visit, "leftArrow"); // To the last card.
    visit.child.wait(800ms);
    const std::string last = wordShown(visit);
    touch(visit, "rightArrow");
    visit.child.wait(5s);
    EXPECT_NE(last, first);
    EXPECT_THAT(backgroundsShown(visit), ElementsAre("bg" + last));
    ASSERT_FALSE(visit.finished());
    visit.child.wait(1s);
    EXPECT_TRUE(visit.finished());
}

TEST(FlashCardDeck, ATapOnANewWordNeverSpeaksTheOldOne)
{
    Visit visit{"FlashCardFruits"};
    visit.child.wait(1s);
    touch(visit, "rightArrow");
    visit.child.wait(850ms);
    visit.takeHeard();
    touch(visit, "nameText");
    EXPECT_THAT(visit.takeHeard(), IsEmpty());

    visit.child.wait(500ms);
    touch(visit, "nameText");
    EXPECT_THAT(visit.takeHeard(), ElementsAre(wordShown(visit), wordShown(visit)));
}

TEST(FlashCardDeck, AnInterruptedBackgroundGivesWay)
{
    Visit visit{"FlashCardFruits"};
    visit.child.wait(1s);
    touch(visit, "rightArrow");
    visit.child.showing("bg*").back().stop(); // As one with a very long entry.
    visit.child.wait(1200ms);
    const std::string second = "bg" + wordShown(visit);

    touch(visit, "rightArrow");
    EXPECT_THAT(backgroundsShown(visit), ElementsAre(second, _));
    visit.child.wait(1200ms);
    EXPECT_THAT(backgroundsShown(visit), ElementsAre("bg" + wordShown(visit)));
}

TEST(FlashCardDeck, ATappedCardSoundsItsCuesOnceAndBackgroundTapsGoRound)
{
    Visit visit{"FlashCardFruits"};
    visit.child.wait(600ms);
    const Clip card = visit["fruit" + wordShown(visit)];
    visit.takeHeard();
    visit.child.tap(card);
    visit.child.tap(card);
    visit.child.wait(2s);
    EXPECT_EQ(visit.takeHeard().size(), card.labels().size() - 1);
    EXPECT_EQ(card.label(), "stop");

    const Clip background = visit["bg" + wordShown(visit)];
    const int rest = background.frame();
    std::vector<int> steps;
    for (int tap = 0; tap < 4; ++tap) {
        visit.child.tapAt({900, 200});
        steps.push_back(background.frame() - rest);
    }
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 0));
    EXPECT_THAT(visit.takeHeard(), AllOf(SizeIs(4), Each(wordShown(visit))));
}

TEST(FlashCardDeck, ASingleBackgroundStaysInSight)
{
    Visit visit{"FlashCardFruits"};
    visit.leave();
    for (const Clip& background : visit.movie().childrenContaining("bg"))
        background.setName(background.name() == "bgapple" ? "bgapple" : "lost");
    Scope host{visit.stage(), "host"};
    FlashCardDeck deck{visit.stage(), fruitDeck};
    deck.setHome(host.addToRoot(visit.movie()), {}, 0);
    visit.device.run(9s);
    EXPECT_TRUE(visit["bgapple"].visible());
    EXPECT_EQ(visit["bgapple"].label(), "stop");
}

TEST(FlashCardDeck, AMovieWithoutBackgroundsIsBrokenAndNoCrash)
{
    Visit visit{"FlashCardFruits"};
    visit.leave();
    for (const Clip& background : visit.movie().childrenContaining("bg"))
        background.setName("lost");
    FlashCardDeck deck{visit.stage(), fruitDeck};
    EXPECT_THROW(deck.setHome(visit.movie(), {}, 0), MovieError);
}

} // namespace
} // namespace zunto
