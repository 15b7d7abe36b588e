/*
 * Drives the catapult game as a child would, dragging cards onto the sling, and checks what is
 * shown, heard and counted. `cardWhere` finds the answer by comparing the banner with the card
 * texts, so a test need not know which cards the game deals. `throwCard` first lets `awaitCards`
 * see the stage at rest, then drags one card. Tests make their own `Visit`, so neither score nor
 * sounds pass from one to the next.
 */
#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "games/kit/names.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/shooting/catapult.h"
#include "games/shooting/contract.h"
#include "runtime/movie/movie.h"
#include "tests/games/shooting/art_over.h"
#include "tests/games/shooting/starts_only_within.h"
#include "tests/playtest/kit/visit.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;
using namespace shooting::catapult;

std::vector<Clip> cardsOf(const Visit& visit)
{
    return numberedChildren(visit.movie(), card);
}

std::string textOf(const Clip& it)
{
    return it.field(cardText).text();
}

bool isAdjective(const std::string& word)
{
    return std::ranges::count(adjectiveWordList, word) > 0;
}

/// The card that answers the banner, or one that does not.
Clip cardWhere(const Visit& visit, bool right)
{
    const std::string asked = visit[question].field(questionText).text();
    // The letter is what follows the last space: "Feed The Letter Z" gives "Z". Without a space,
    // `npos + 1` wraps to 0 and the whole text is taken.
    const std::string letter = asked.substr(asked.rfind(' ') + 1);
    // The first card that fits is returned, so with `right` false the same wrong card is picked
    // for as long as the cards stay the same.
    for (const Clip& it : cardsOf(visit))
        if ((textOf(it) == letter || isAdjective(textOf(it))) == right)
            return it;
    return {};
}

/// Until the cards take presses again.
void awaitCards(Visit& visit)
{
    // An ASSERT returns only from the function it stands in, which must return void; after a
    // timeout here the calling test still goes on.
    ASSERT_TRUE(visit.child.waitUntil(
        [&] {
            // A thrown card is hidden, so all cards being visible again means that the throw is
            // over.
            return visit[monster].frame() == 1 && visit[sling].frame() == 1 && !visit[flyingFruit].visible() &&
                   std::ranges::all_of(cardsOf(visit), [](const Clip& it) { return it.visible(); });
        },
        15s));
    visit.child.wait(1100ms); // They have grown in.
}

void throwCard(Visit& visit, bool right)
{
    awaitCards(visit);
    ASSERT_TRUE(visit.child.dragOnto(cardWhere(visit, right), visit[sling]));
}

TEST(Catapult, ACardLetGoOffTheCatapultJumpsHomeAndOneOnItIsThrown)
{
    Visit visit{fmt::format("{}_4", letters::key)};
    awaitCards(visit);
    const Clip held = cardWhere(visit, false);
    const Point home = held.position();
    // The point (512, 384) lies off the catapult, so the card must return without the pick sound.
    visit.child.dragTo(held, {0.5 * 1024, 0.5 * 768});
    EXPECT_EQ(held.position(), home);
    EXPECT_EQ(visit.timesHeard("Sfx pick"), 0);
    // Just touching the catapult's box is enough.
    const Rect sling = visit[shooting::catapult::sling].rootBounds();
    const Rect box = held.rootBounds();
    // A card held by its middle overlaps the sling by 2 pixels here: with the sling's right edge
    // at 300 and a card 100 wide, the middle goes to 348 and the card's left edge to 298.
    visit.child.dragTo(held, {sling.right() + box.width / 2 - 2, sling.y + sling.height / 2});
    EXPECT_EQ(visit.timesHeard("Sfx pick"), 1);
    EXPECT_FALSE(held.visible());
}

/// "A" is never a distractor, and the second "Z" is spoken "zed".
TEST(Catapult, TheOtherLettersAreTwoDifferentOnesFromBToZ)
{
    // Item 1 asks for "A", the one case in which an "A" may appear; item 5 asks for "E", so there
    // an "A" would be a wrong distractor.
    for (const int number : {1, 5}) {
        Visit visit{fmt::format("{}_{}", letters::key, number)};
        const std::string target(1, char('A' + number - 1));
        // Two right throws win a letters game, so this covers both of its questions.
        for (int question = 0; question < 2; ++question) {
            awaitCards(visit);
            std::set<std::string> shown;
            for (const Clip& it : cardsOf(visit))
                shown.insert(textOf(it));
            // The set drops repeats, so a size of 3 also shows that no two cards share a letter.
            EXPECT_EQ(shown.size(), 3U) << number;
            EXPECT_TRUE(shown.contains(target)) << number;
            EXPECT_EQ(shown.contains("A"), number == 1) << number;
            throwCard(visit, true);
            if (question == 0) {
                visit.child.wait(100ms);
                EXPECT_THAT(visit.heard(), Contains(target + "_Voxa")) << number;
            }
        }
    }
}

TEST(Catapult, ZedAsksForZAndSpeaksZed)
{
    // No catalog lists zed: the driver plays it on a fresh copy of a listed item's movie.
    Visit visit{fmt::format("{}_1", letters::key)};
    DriverRegistry registry;
    addShootingDrivers(registry);
    Stage& stage = visit.stage();
    // The visit's own game keeps its movie; the game made below gets this second copy. From here
    // on the cards are looked up in `movie`, since `cardsOf` would read the first one.
    const Clip movie =
        visit.movie().parent().add(stage.instantiate(std::make_shared<Movie>(stage.movieOf(visit.movie()))));
    const std::unique_ptr<Game> zed = registry.makeGame("ABCGamesASFILES.Catapult", stage);
    ASSERT_TRUE(zed);
    zed->setHome(movie, 27);
    // `awaitCards` watches the visit's own game, so the cards of this copy get a fixed six seconds
    // to come in.
    visit.device.run(6s);
    EXPECT_EQ(movie[question].field(questionText).text(), "Feed The Letter Z");
    std::set<std::string> shown;
    for (const Clip& it : numberedChildren(movie, card))
        shown.insert(textOf(it));
    EXPECT_THAT(shown, AllOf(SizeIs(3), Contains("Z"), Not(Contains("A"))));
    const std::vector<Clip> onCards = numberedChildren(movie, card);
    const Clip z = *std::ranges::find_if(onCards, [](const Clip& it) { return textOf(it) == "Z"; });
    // Drops what was heard so far, so that the two checks below judge this throw alone.
    visit.takeHeard();
    ASSERT_TRUE(visit.child.dragOnto(z, movie[sling]));
    EXPECT_THAT(visit.heard(), Contains("ZED_voxa"));
    EXPECT_THAT(visit.heard(), Not(Contains("Z_Voxa")));
}

/// After the third miss of a game the voice asks for another try, the counts start again, and the same question
/// is asked again, so that the game can still be won.
TEST(Catapult, TheThirdMissAsksForAnotherTryAndTheGameGoesOn)
{
    Visit visit{fmt::format("{}_9", letters::key)};
    // Puts one point on the score first. Without it, the end of the test could not tell a score
    // that was reset from one that never rose.
    throwCard(visit, true);
    for (int miss = 1; miss <= 3; ++miss) {
        awaitCards(visit);
        std::vector<std::string> before;
        for (const Clip& it : cardsOf(visit))
            before.push_back(textOf(it));
        throwCard(visit, false);
        awaitCards(visit);
        std::vector<std::string> after;
        for (const Clip& it : cardsOf(visit))
            after.push_back(textOf(it));
        // The vectors keep the order of the cards, so the same texts must also be in the same
        // places.
        EXPECT_EQ(after, before) << miss;
        EXPECT_EQ(visit.timesHeard(loseVoice), miss == 3 ? 1 : 0) << miss;
    }
    // The score started again: one right throw no longer wins.
    throwCard(visit, true);
    awaitCards(visit);
    EXPECT_FALSE(visit[confetti].visible());
    throwCard(visit, true);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 20s));
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(Catapult, TheAdjectivesTakeThreeRightThrowsAmongNounsFromBikeToDime)
{
    Visit visit{adjectives::key};
    // The end is excluded, so this takes the sixteen nouns at indexes 3 to 18.
    const std::vector<std::string_view> nouns(shortNounWordList.begin() + 3, shortNounWordList.begin() + 19);
    for (int right = 1; right <= 3; ++right) {
        awaitCards(visit);
        std::vector<std::string> shown;
        for (const Clip& it : cardsOf(visit))
            shown.push_back(textOf(it));
        EXPECT_EQ(std::ranges::count_if(shown, isAdjective), 1);
        // Leaves the nouns alone in `shown`; the two indexes below rely on three cards of which
        // one was an adjective.
        std::erase_if(shown, isAdjective);
        EXPECT_NE(shown[0], shown[1]);
        EXPECT_THAT(shown, Each(AnyOfArray(nouns)));
        throwCard(visit, true);
        ASSERT_TRUE(visit.child.waitUntil([&] { return visit[monster].frame() != 2; }, 10s));
        // Confetti or the monster's frame 4 marks a won game, and neither may show before the
        // third right throw.
        EXPECT_EQ(visit[confetti].visible() || visit[monster].frame() == 4, right == 3) << right;
    }
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 20s));
    EXPECT_TRUE(visit[dimmer].visible());
}

/// The hand that shows the way starts on the right card, and a press on it takes the card under it.
TEST(Catapult, APressOnTheHintHandTakesTheCardUnderIt)
{
    // Whether the hand appears depends on the seed, so seeds 1 to 39 are tried in turn and the
    // first that shows it is played.
    for (std::uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 40U) << "no question showed the hand";
        Visit visit{fmt::format("{}_2", letters::key), {.seed = seed}};
        visit.child.pause = 0ms;
        awaitCards(visit);
        const Clip guide = visit[hand];
        if (!guide.visible())
            continue;
        const Clip right = cardWhere(visit, true);
        std::optional<Point> onBoth;
        // The condition stores the point as it tests for it, so the point that ended the wait is
        // the one pressed next.
        ASSERT_TRUE(visit.child.waitUntil([&] { return (onBoth = onTheArtOfBoth(guide, right)).has_value(); }, 3s));
        visit.child.pressAt(*onBoth);
        visit.child.carry(right, visit[sling].rootBounds().centre());
        visit.child.release();
        EXPECT_EQ(visit.timesHeard("Sfx pick"), 1);
        EXPECT_FALSE(right.visible());
        return;
    }
}

TEST(Catapult, ANumberOutsideTheLettersStartsNothing)
{
    // Numbers 1 to 26 are the letters and 27 is the "Z" spoken "zed", so 28 is the first number
    // above the range.
    startsOnlyWithin<Catapult>(27);
}

} // namespace
} // namespace zunto
