/*
 * Sorts words between two monsters, one taking nouns and the other verbs, over two rounds. The
 * helper foods reads the deal from the screen and puts the nouns first, so dealt[0] and dealt[1]
 * are nouns and dealt[2] and dealt[3] verbs; monster and mouth choose their side by the same kind
 * of flag. A deal must be read anew in each round, as its words and pictures are copies. What a
 * drop does depends on the monster's state, so tests that feed by hand first wait until both
 * monsters are waiting.
 */
#include "games/feeding/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;
namespace nv = feeding::nounsAndVerbs;

// The word, picture and kind are fixed when the deal is read, while the clip goes on showing the
// live state, such as whether the food has been eaten.
struct Food {
    Clip clip;
    std::string word;
    int picture = 0;
    bool noun = false;
};

/// The foods as they stand, nouns first.
std::vector<Food> foods(Visit& visit)
{
    std::vector<Food> all;
    for (int k = 1; k <= nv::foods; ++k) {
        const Clip food = visit["bg/monsters/fruit" + std::to_string(k)];
        const Clip picture = food["c11"]["c1_1"];
        const std::string word = picture.field("txt").text();
        // The kind comes from looking the word up in the noun list, not from the food's number. A
        // word missing from that list counts as a verb here, so the first test also checks it
        // against the verb list.
        all.push_back(
            {food, word, picture.frame(), std::ranges::find(nv::NounWordsArray, word) != nv::NounWordsArray.end()});
    }
    std::ranges::stable_partition(all, &Food::noun);
    return all;
}

Clip monster(Visit& visit, bool noun)
{
    return visit[std::string{"bg/monsters/"} + (noun ? "Monster1" : "Monster2")];
}

// The drop area lies under frm1, and callers ask for it while the monster waits. The one drop made
// during the pop-up aims at the centre of the whole monster instead.
Clip mouth(Visit& visit, bool noun)
{
    return monster(visit, noun)["frm1"]["_hitArea"];
}

bool waiting(Visit& visit)
{
    return monster(visit, true).frame() == nv::Waiting && monster(visit, false).frame() == nv::Waiting;
}

TEST(FeedTheVerbGame, EachRoundDealsTwoNounsAndTwoVerbsWithPicturesOfTheirMonstersLook)
{
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Visit visit{"FeedTheVerbGame", {.seed = seed}};
        for (int round = 1; round <= nv::rounds; ++round) {
            const std::vector<Food> dealt = foods(visit);
            const int nounLook = monster(visit, true)["up"]["maa"].frame();
            const int verbLook = monster(visit, false)["up"]["m12_1"].frame();
            EXPECT_THAT(nounLook, AllOf(Ge(1), Le(5)));
            EXPECT_THAT(verbLook, AllOf(Ge(6), Le(10)));
            std::set<std::string> words;
            std::set<int> pictures;
            for (std::size_t k = 0; k < dealt.size(); ++k) {
                const Food& food = dealt[k];
                // With nouns sorted first, this holds for all foods only if exactly two of them
                // are nouns.
                EXPECT_EQ(food.noun, k < 2) << food.word;
                const int look = food.noun ? nounLook : verbLook;
                // Each look owns five pictures: look 3 allows 11 to 15, and look 6, the first of
                // the verb monster's, allows 26 to 30.
                EXPECT_THAT(food.picture, AllOf(Gt(5 * (look - 1)), Le(5 * look))) << food.word;
                if (!food.noun) {
                    EXPECT_THAT(nv::VerbWordArr, Contains(food.word));
                }
                words.insert(food.word);
                pictures.insert(food.picture);
            }
            EXPECT_THAT(words, SizeIs(4)) << seed;
            EXPECT_THAT(pictures, SizeIs(4)) << seed;
            // The last round is only looked at, not played, so the wait below is then met at once.
            // After an earlier round that wait lets the confetti go before the next deal is read.
            if (round < nv::rounds) {
                ASSERT_TRUE(visit.playUntil([&] { return visit["bg/confetti"].visible(); }));
            }
            ASSERT_TRUE(visit.child.waitUntil([&] { return !visit["bg/confetti"].visible() || visit.finished(); }));
        }
    }
    // These pin the word lists themselves: adding or removing a word means changing the count here
    // as well.
    EXPECT_THAT(nv::NounWordsArray,
                AllOf(SizeIs(67), Not(Contains("nest")), Not(Contains("stew")), Contains("name"), Contains("stove")));
    EXPECT_THAT(nv::VerbWordArr, AllOf(SizeIs(49), Not(Contains("cut")), Contains("eat"), Contains("dive")));
}

TEST(FeedTheVerbGame, TheOtherMonsterRefusesAFoodOnlyWhileItWaits)
{
    Visit visit{"FeedTheVerbGame"};
    Child& child = visit.child;
    const std::vector<Food> dealt = foods(visit);
    const Food& noun = dealt[0];
    const Point home = noun.clip.position();

    // While the verb monster pops up, a noun dropped on it just goes back.
    child.press(noun.clip);
    child.moveTo(monster(visit, false).rootBounds().centre());
    // The case only means something while the monster is still coming up, so the test stops if it
    // has already arrived.
    ASSERT_EQ(monster(visit, false).frame(), nv::PoppingUp);
    // Clears whatever sounded up to now, so the empty list below speaks for the release alone.
    visit.takeHeard();
    child.release();
    EXPECT_EQ(noun.clip.position(), home);
    EXPECT_THAT(visit.takeHeard(), IsEmpty());

    ASSERT_TRUE(child.waitUntil([&] { return waiting(visit); }));
    child.dragOnto(noun.clip, mouth(visit, false));
    EXPECT_EQ(noun.clip.position(), home);
    EXPECT_EQ(monster(visit, false).frame(), nv::Refusing);
    EXPECT_EQ(monster(visit, true).frame(), nv::Waiting);
    // The exact list also shows that picking the food up is silent; its word is spoken when the
    // right monster eats it.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("UhohLady1"));

    child.dragTo(noun.clip, {10, 10});
    EXPECT_EQ(noun.clip.position(), home) << "dropped on no monster";
    child.dragOnto(noun.clip, mouth(visit, true));
    EXPECT_EQ(monster(visit, true).frame(), nv::Eating);
    EXPECT_THAT(visit.takeHeard(), AllOf(Contains(noun.word + "_Voxa"), Not(Contains("UhohLady1"))));
}

TEST(FeedTheVerbGame, NoFoodCanBeTakenWhileOneShrinksEvenWhenTheOtherMonsterStopsEating)
{
    Visit visit{"FeedTheVerbGame"};
    Child& child = visit.child;
    const std::vector<Food> dealt = foods(visit);
    ASSERT_TRUE(child.waitUntil([&] { return waiting(visit); }));
    const Clip eating = [&] {
        // The drop comes first, so that frm2 is looked up only once the monster has begun to eat.
        child.dragOnto(dealt[0].clip, mouth(visit, true));
        return monster(visit, true)["frm2"];
    }();

    ASSERT_TRUE(child.waitUntil([&] { return !dealt[0].clip.visible(); }));
    // The verb is let go as the noun monster's eating comes to its end, which falls within the verb's shrink.
    ASSERT_TRUE(child.press(dealt[2].clip));
    child.moveTo(mouth(visit, false).rootBounds().centre());
    // Letting go four frames before the end makes the noun monster return to waiting while the
    // verb still shrinks. The assertions below make sure that the two really overlap.
    ASSERT_TRUE(child.waitUntil([&] { return eating.frame() >= eating.frameCount() - 4; }));
    child.release();
    ASSERT_EQ(monster(visit, false).frame(), nv::Eating);
    ASSERT_TRUE(child.waitUntil([&] { return monster(visit, true).frame() == nv::Waiting; }));
    ASSERT_TRUE(dealt[2].clip.visible()) << "still shrinking";

    // The noun monster is free again, yet its second noun must not move: the lock hangs on the
    // shrinking food, not on the monster that would receive the next one.
    const Point home = dealt[1].clip.position();
    child.press(dealt[1].clip);
    child.moveTo({30, 30});
    EXPECT_EQ(dealt[1].clip.position(), home);
    child.release();

    ASSERT_TRUE(child.waitUntil([&] { return !dealt[2].clip.visible(); }));
    child.dragOnto(dealt[1].clip, mouth(visit, true));
    EXPECT_EQ(monster(visit, true).frame(), nv::Eating);
    // Gives the noun just eaten time to shrink as well, so that the presses below fail because the
    // foods are gone and not because of the lock.
    child.wait(600ms);
    for (const Food& eaten : {dealt[0], dealt[2]}) {
        EXPECT_FALSE(eaten.clip.visible());
        EXPECT_FALSE(child.press(eaten.clip)) << "an eaten food is gone for the round";
        child.release();
    }
}

TEST(FeedTheVerbGame, TwoRoundsEachEndWhenBothMonstersHaveLeftAndTheSecondConfettiEndsTheVisit)
{
    Visit visit{"FeedTheVerbGame"};
    // The Leaving frame alone is not enough: the clip inside must have reached its last frame.
    // That clip is tested for presence before it is asked.
    const auto left = [&](bool noun) {
        const Clip down = monster(visit, noun).find("down");
        return monster(visit, noun).frame() == nv::Leaving && down && down.atLastFrame();
    };
    // Stops at the first monster to leave, the moment at which confetti that did not wait for both
    // would show.
    ASSERT_TRUE(visit.playUntil([&] { return left(true) || left(false); }));
    EXPECT_FALSE(visit["bg/confetti"].visible()) << "one monster has left";
    ASSERT_TRUE(visit.playUntil([&] { return visit["bg/confetti"].visible(); }));
    EXPECT_TRUE(left(true) && left(false));
    ASSERT_TRUE(visit.playUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("feed the monsters_Voxa"), 1);
    EXPECT_EQ(visit.timesHeard("BalloonBurst2"), 2);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 2);
    // The pattern takes in all voices at once. Eight is four foods in each of two rounds, so a
    // word spoken twice or left out would break the total of eleven.
    EXPECT_EQ(visit.timesHeard("*_Voxa"), 1 + 8 + 2) << "the instruction, eight words and two praises";
}

} // namespace
} // namespace zunto
