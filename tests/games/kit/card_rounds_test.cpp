/*
 * Deals words onto cards, drags the cards over targets and plays a character's reactions, on a
 * headless device with a fixed random seed. A round takes its targets in list order and its cards
 * through offer; a drop then ends in onRight, or in onMiss with the target that refused it or null
 * when it hit none. Reactions are separate from the round and work on the fixture's scope alone.
 */
#include "content/movie/movie_builder.h"
#include "games/kit/card_rounds.h"
#include "platform/headless/headless_device.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;

constexpr auto animals = std::to_array<std::string_view>({"cat", "dog", "hen", "cow", "pig"});
constexpr auto others = std::to_array<std::string_view>({"is", "am", "are", "are", "was", "be"});

class Cards : public testing::Test {
protected:
    Clip card(Point at, std::string word = "")
    {
        // Drawn around its own origin, so the point given is the middle of the card and a press
        // there picks it up.
        const Clip made = scope.addToRoot(device.stage.makeClip()).drawRect(Rect::centred({}, 80, 40), {}).moveTo(at);
        made.add(device.stage.makeText({.frame = Rect::centred({}, 80, 40), .text = std::move(word)}).setName("txt"));
        return made;
    }

    Clip target(Point at)
    {
        return scope.addToRoot(device.stage.makeClip()).drawRect(Rect::centred({}, 120, 120), {}).moveTo(at);
    }

    std::string wordOn(const Clip& each) const { return cardText(each).text(); }

    HeadlessDevice device;
    Scope scope{device.stage, "game"};
    Random random{7};
};

TEST_F(Cards, ADealGivesTheFirstCardsDifferentRightWordsAndTheOthersWrongOnes)
{
    std::vector<Clip> six;
    for (int n = 0; n < 6; ++n)
        six.push_back(card({100.0 * n, 100}));
    // The deal is random, so it is repeated; each round must return the same six cards, in any
    // order, with the right ones in places 0 to 2.
    for (int round = 0; round < 20; ++round) {
        const auto dealt = dealCards(random, six, animals, 3, others);
        ASSERT_THAT(dealt, UnorderedElementsAreArray(six));
        std::set<std::string> rights;
        for (int place = 0; place < 6; ++place) {
            const std::string word = wordOn(dealt[place]);
            const WordList from = place < 3 ? WordList{animals} : WordList{others};
            EXPECT_THAT(from, Contains(word)) << place;
            if (place < 3)
                rights.insert(word);
        }
        EXPECT_EQ(rights.size(), 3U);
    }
}

TEST_F(Cards, TheFirstTargetUnderACardJudgesItAndARightCardIsTakenForGood)
{
    const Clip verbs = target({400, 300});
    const Clip nouns = target({480, 300}); // Overlaps the first.
    const Clip dog = card({100, 500}, "dog");
    const Clip is = card({300, 500}, "is");
    std::vector<std::string> heard;
    CardRound round{scope,
                    {.onRight = [&](const Clip&, const CardTarget& on,
                                    const std::string& word) { heard.push_back("right " + on.clip.name() + word); },
                     .onMiss = [&](const Clip&, const CardTarget* on) { heard.push_back(on ? "wrong" : "away"); }}};
    verbs.setName("verbs");
    nouns.setName("nouns");
    // Order matters where targets overlap: verbs spans x 340 to 460 and nouns 420 to 540, so a
    // card dropped at 440 is over both and verbs judges it. Its refusal is final, though nouns
    // would take "dog".
    round.targets = {{verbs, oneOf(others)}, {nouns, oneOf(animals)}};
    round.offer({dog, is});

    device.drag(dog.position(), {440, 300}); // Over both: the first refuses it.
    device.drag({100, 500}, {700, 100}); // Over neither.
    EXPECT_EQ(dog.position(), Point(100, 500));
    device.drag({100, 500}, {520, 330});
    EXPECT_FALSE(dog.visible());
    EXPECT_EQ(dog.position(), Point(100, 500)) << "a taken card waits at home";
    device.drag({300, 500}, {420, 300});
    EXPECT_THAT(heard, ElementsAre("wrong", "away", "right nounsdog", "right verbsis"));

    // Being taken hides the card, so it is shown again to prove that the drag fails for another
    // reason than its being out of sight.
    dog.show();
    device.drag({100, 500}, {520, 330});
    EXPECT_EQ(heard.size(), 4U) << "a taken card cannot be picked up again";
}

TEST_F(Cards, CardsWithdrawnMidDragGoHomeUnjudged)
{
    const Clip dog = card({100, 500}, "dog");
    int judged = 0;
    CardRound round{scope, {.onMiss = [&](const Clip&, const CardTarget*) { ++judged; }}};
    round.offer({dog});
    device.press({100, 500});
    device.move({300, 300});
    round.withdrawAll();
    // Withdrawal alone sends the card home, before the finger lifts; neither that release nor a
    // new drag may reach onMiss.
    EXPECT_EQ(dog.position(), Point(100, 500));
    device.release({300, 300});
    device.drag({100, 500}, {300, 300});
    EXPECT_EQ(judged, 0);
    EXPECT_EQ(dog.position(), Point(100, 500));
}

TEST_F(Cards, AReactionPlaysOnceAndTheLatestOneActs)
{
    using namespace content;
    ClipBuilder cheer;
    cheer.frame({0, 0, 50, 50});
    cheer.lasts(10);
    ClipBuilder character;
    character.frame({0, 0, 50, 50});
    character.state("RightAnim", cheer, "RightAnim");
    character.state("WrongAnim", cheer, "WrongAnim");
    MovieBuilder built;
    built.place("monster", character);
    const Clip movie = scope.addToRoot(device.stage.instantiate(std::make_shared<Movie>(built.movie())));
    const Clip monster = movie["monster"];

    Reactions reactions{scope};
    std::vector<std::string> after;
    reactions.react(monster, {.label = "RightAnim", .child = "RightAnim"}, [&] { after.push_back("right"); });
    device.runFrames(4);
    reactions.react(monster, {.label = "WrongAnim", .child = "WrongAnim"}, [&] { after.push_back("wrong"); });
    EXPECT_EQ(monster.label(), "WrongAnim");
    // Four frames into a ten-frame reaction, the second one replaced it along with its callback;
    // twelve more frames are enough for the second to finish.
    device.runFrames(12);
    EXPECT_THAT(after, ElementsAre("wrong"));
    EXPECT_EQ(monster.frame(), 1);
}

} // namespace
} // namespace zunto
