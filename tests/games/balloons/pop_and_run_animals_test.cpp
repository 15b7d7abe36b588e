/*
 * Watches animals rise under balloons in three lanes, bursts them and checks the lanes, the
 * sounds, the ending and what happens after leaving. An animal at frame 1 is still hanging and can
 * be pressed, and the press moves it to another frame. hanging picks those within the child's
 * reach, and the tests wait until it finds one before they press. The number of the item also
 * chooses the set of animals, as in char3_0 to char3_7 for the third.
 */
#include "tests/playtest/kit/visit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zunto {
namespace {

// A set has eight animals, numbered from 0, so an index in this list is also the number in the
// clip's name.
std::vector<Clip> animalsOf(const Visit& visit, int set)
{
    std::vector<Clip> animals;
    for (int k = 0; k < 8; ++k)
        animals.push_back(visit["char" + std::to_string(set) + "_" + std::to_string(k)]);
    return animals;
}

/// The rising animals that the child can reach.
std::vector<Clip> hanging(Visit& visit, int set)
{
    std::vector<Clip> found;
    for (const Clip& animal : animalsOf(visit, set))
        if (animal.frame() == 1 && visit.child.reach(animal))
            found.push_back(animal);
    return found;
}

TEST(PopAndRunAnimals, LanesAndBurstSoundsNeverComeTwiceInARowAndTheFirstLaneIsNotTheLeft)
{
    Visit visit{"PopAndRunAnimals_1"};
    const double third = visit.child.screen().width / 3;
    std::vector<int> lanes;
    const std::vector<Clip> animals = animalsOf(visit, 1);
    // The very low start makes an animal that is visible on the first turn count as sent. Later
    // turns compare with the height of the turn before.
    std::vector<double> lastY(animals.size(), -1e9);
    // A send puts an animal back below the bottom edge: its height jumps.
    visit.onTurn = [&] {
        for (std::size_t k = 0; k < animals.size(); ++k) {
            const Clip& animal = animals[k];
            // Rising makes y smaller, so a growth of more than 100 within one turn can only be a
            // new send and not the ordinary movement.
            if (animal.visible() && animal.y() > lastY[k] + 100) {
                const Rect box = animal.rootBounds();
                // Lanes are counted from 0 at the left: an x of one and a half thirds gives
                // floor(1.5) = 1, the middle lane.
                const int lane = int(std::floor(animal.x() / third));
                EXPECT_GE(box.x, lane * third - 1);
                EXPECT_LE(box.x + box.width, (lane + 1) * third + 1) << "the animal lies whole in its lane";
                lanes.push_back(lane);
            }
            lastY[k] = animal.y();
        }
    };
    visit.device.run(10500ms);
    // The callback refers to locals and has seen enough sends, so it is taken off before the
    // bursts begin.
    visit.onTurn = nullptr;
    ASSERT_GE(lanes.size(), 8U);
    EXPECT_NE(lanes.front(), 0);
    for (std::size_t k = 1; k < lanes.size(); ++k)
        EXPECT_NE(lanes[k], lanes[k - 1]);

    for (int press = 0; press < 5; ++press) {
        ASSERT_TRUE(visit.child.waitUntil([&] { return !hanging(visit, 1).empty(); }, 5s));
        // No time passes between the wait and this second search, so the list still has the animal
        // that ended the wait.
        visit.child.tap(hanging(visit, 1).front());
    }
    std::vector<std::string> bursts = visit.heard();
    // Voices and music are dropped, so that neighbours in the list are bursts that followed one
    // another.
    std::erase_if(bursts, [](const std::string& sound) { return !sound.starts_with("BalloonBurst"); });
    ASSERT_EQ(bursts.size(), 5U);
    EXPECT_NE(bursts.front(), "BalloonBurst4");
    for (std::size_t k = 1; k < bursts.size(); ++k)
        EXPECT_NE(bursts[k], bursts[k - 1]);
    EXPECT_EQ(visit.timesHeard("dog_Voxa"), 5);
}

TEST(PopAndRunAnimals, TheSixthBurstEndsTheGameOnlyWhenARunIsOver)
{
    Visit visit{"PopAndRunAnimals_3"};
    Clip last;
    for (int press = 0; press < 6; ++press) {
        ASSERT_TRUE(visit.child.waitUntil([&] { return !hanging(visit, 3).empty(); }, 5s));
        last = hanging(visit, 3).front();
        // Pressing without letting go shows that the burst comes with the press itself. The
        // confetti is still absent then, even after the sixth.
        ASSERT_TRUE(visit.child.press(last));
        EXPECT_NE(last.frame(), 1) << "it falls";
        EXPECT_FALSE(visit["confity"].visible()) << "a burst alone does not end the game";
        visit.child.release();
    }
    // A falling or running animal takes no press.
    visit.child.tapAt(last.rootBounds().centre());
    // Six presses gave six names, so the tap on the last animal, already falling or running, added
    // nothing.
    EXPECT_EQ(visit.timesHeard("elephant_Voxa"), 6);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["confity"].visible(); }, 10s));
    EXPECT_TRUE(visit["blackScreen"].visible());
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 10s));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

TEST(PopAndRunAnimals, GoingAwayAndBackAfterLeavingSendsNoAnimalAndPlaysNothing)
{
    Visit visit{"PopAndRunAnimals_2", {.armProcessor = true}};
    const std::vector<Clip> animals = animalsOf(visit, 2);
    visit.device.run(2500ms);
    // The game is left while the stage is inactive, so whatever it had put off until the return
    // must be dropped by the leaving.
    visit.stage().setActive(false);
    visit.device.run(500ms);
    visit.leave();
    // The places are noted after the leaving and compared exactly at the end, so even a small
    // movement would show.
    std::vector<Point> left;
    for (const Clip& animal : animals)
        left.push_back(animal.position());
    visit.takeHeard();
    visit.stage().setActive(true);
    visit.device.run(3s);
    // A second round of going away and back shows that the first return has not set anything going
    // again.
    visit.stage().setActive(false);
    visit.stage().setActive(true);
    visit.device.run(3s);
    EXPECT_TRUE(visit.problems().empty());
    for (const std::string& heard : visit.takeHeard())
        EXPECT_EQ(heard, "instrumental") << "only the catalog's music comes after the game";
    for (std::size_t k = 0; k < animals.size(); ++k)
        EXPECT_EQ(animals[k].position(), left[k]) << "animal " << k;
}

} // namespace
} // namespace zunto
