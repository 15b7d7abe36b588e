/*
 * Checks the vegetables: the drops and their turning, the voice and juice of a splat, the wiper,
 * the freeze at the fifth splat and leaving early. Targets come from inSight, and the tests
 * compare clips with numberOf and veggieTint, so the expected juice follows the item that was
 * really pressed. The state after a splat is read before time moves on, because the end of a
 * splash can finish the game.
 */
#include "games/kit/names.h"
#include "games/kit/words/splat_kinds.h"
#include "tests/games/splat/in_play.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <map>

namespace zunto {
namespace {

using namespace testing;

/// The vegetables well in sight, the lowest first.
std::vector<Clip> inSight(Visit& visit)
{
    const double H = visit.stage().root().height();
    std::vector<Clip> items = inPlay(visit);
    // Keeps the band from a quarter to 0.85 of the height, away from both edges, so that a press
    // does not meet a vegetable that is just coming or going.
    std::erase_if(items, [&](const Clip& item) { return item.y() < 0.25 * H || item.y() > 0.85 * H; });
    std::ranges::sort(items, std::greater{}, &Clip::y);
    return items;
}

TEST(SplatTheVeggies, DropsAtOnceThenEvery1500MsAndEachNumberTurnsOneWayAsItFalls)
{
    // Several seeds are tried, since the rule must hold whichever way a number happens to turn.
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        Visit visit{"SplatTheVeggies_1", {.seed = seed}};
        const double H = visit.stage().root().height();
        ASSERT_THAT(inPlay(visit), SizeIs(1));
        const Clip first = inPlay(visit).front();
        const double y = first.y();
        visit.device.runFrames(1);
        EXPECT_DOUBLE_EQ(first.y(), y + H / 50);
        EXPECT_DOUBLE_EQ(std::abs(first.rotation()), 5);
        // Together with the frame above this stays below 1500 ms, and the next 100 ms go past it.
        visit.child.wait(1450ms);
        EXPECT_THAT(inPlay(visit), SizeIs(1));
        visit.child.wait(100ms);
        EXPECT_THAT(inPlay(visit), SizeIs(2));

        std::map<int, double> turns; // By item number, the way it has turned.
        std::map<std::string, double> before;
        bool same = true;
        visit.onTurn = [&] {
            for (const Clip& item : inPlay(visit)) {
                const auto last = before.find(item.name());
                // A first sighting has nothing to compare with, and an unchanged angle says
                // nothing about the way.
                if (last != before.end() && item.rotation() != last->second) {
                    // From 178 to -177 degrees the plain difference is -355, which looks like a
                    // turn back. The remainder makes it 5, the real step.
                    const double turned = std::remainder(item.rotation() - last->second, 360); // Across ±180 too.
                    const double way = turned > 0 ? 1 : -1;
                    // emplace keeps an entry that is already there, so seen holds the first way
                    // noted for this number, and every later turn is measured against it.
                    const auto [seen, added] = turns.emplace(numberOf(item), way);
                    same = same && seen->second == way;
                }
                before[item.name()] = item.rotation();
            }
        };
        visit.child.wait(8s);
        EXPECT_TRUE(same) << "seed " << seed;
        EXPECT_GE(turns.size(), 3U) << "every number of the set came";
    }
}

TEST(SplatTheVeggies, EverySplatNamesTheSetsVegetableAndLeavesTheJuiceOfItsNumber)
{
    for (const auto& [number, voice] : {std::pair{1, "Celery Wenno"}, {12, "Tomato Wenno"}, {17, "Artichoke Wenno"}}) {
        Visit visit{"SplatTheVeggies_" + std::to_string(number)};
        for (int splat = 1; splat <= 2; ++splat) {
            ASSERT_TRUE(visit.child.waitUntil([&] { return !inSight(visit).empty(); }));
            const Clip item = inSight(visit).front();
            visit.takeHeard();
            visit.child.press(item);
            visit.child.release();
            EXPECT_THAT(visit.takeHeard(), ElementsAre(voice, "Splat1")) << number;
            // The letter follows the set's number and the digit the splat: set 12 gives 'A' + 11,
            // so its first blot is Lanima1.
            const Clip blot = visit[fmt::format("{}anima{}", char('A' + number - 1), splat)];
            EXPECT_EQ(blot.colour(), veggieTint(numberOf(item)).value()) << item.name();
        }
    }
}

TEST(SplatTheVeggies, TheWipeSoundsOnlyAfterASplatAndClearsTheBlotsEachTime)
{
    Visit visit{"SplatTheVeggies_10"};
    const Clip wiper = visit["back"];
    ASSERT_TRUE(wiper.visible());
    visit.child.tap(wiper);
    EXPECT_EQ(visit.timesHeard("SfxSurfaceWipe1"), 0) << "no splat yet";
    ASSERT_TRUE(visit.child.waitUntil([&] { return !inSight(visit).empty(); }));
    visit.child.press(inSight(visit).front());
    visit.child.release();
    // The first wipe sounds and clears the blot. The second finds no new splat since then and
    // stays silent, hence a count of one.
    visit.child.tap(wiper);
    visit.child.tap(wiper);
    EXPECT_EQ(visit.timesHeard("SfxSurfaceWipe1"), 1);
    EXPECT_EQ(visit["Janima1"].x(), 2 * visit.stage().root().width());
}

/// The fifth splat stops the fall and every later tap, and the first splash to finish after it ends the game once.
TEST(SplatTheVeggies, TheFifthSplatFreezesTheFallAndTheNextFinishedSplashEndsTheGame)
{
    Visit visit{"SplatTheVeggies_5"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Splat1") == 5; }));
    visit.child.release();
    EXPECT_TRUE(visit["confity"].visible());
    EXPECT_EQ(visit["confity"].index(), visit.movie().childCount() - 1);
    // Copied before the taps, so that the places can be compared clip by clip afterwards.
    const std::vector<Clip> frozen = inPlay(visit);
    std::vector<Point> places;
    for (const Clip& item : frozen)
        places.push_back(item.position());
    for (const Clip& item : frozen)
        visit.child.tap(item);
    EXPECT_EQ(visit.timesHeard("Splat1"), 5) << "nothing more counts";
    for (std::size_t k = 0; k < frozen.size(); ++k)
        EXPECT_EQ(frozen[k].position(), places[k]);
    // Nothing more is tapped with effect, so the end comes from a splash that was already playing.
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 2s));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

TEST(SplatTheVeggies, LeavingDuringTheInstructionLeavesSilence)
{
    Visit visit{"SplatTheVeggies_3"};
    // Stops inside the instruction, before Veggies_Voxa is due. The five seconds after leaving
    // would let it sound if it were still waiting.
    visit.child.wait(300ms);
    visit.leave();
    visit.device.run(5s);
    EXPECT_EQ(visit.timesHeard("Veggies_Voxa"), 0);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
