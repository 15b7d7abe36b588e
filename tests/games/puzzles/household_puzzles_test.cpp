/*
 * Plays the household puzzles through a visit: waiting pieces are dragged into the places of a
 * picture until it is whole, shines, is named and makes way for the next. The helpers find the
 * picture on show from the frame of the total clip, so they follow the game from one picture to
 * another, and placeAll completes the current one. The tests cover single drops, the ending of one
 * picture, whole visits under two seeds, and leaving at two awkward moments.
 */
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles::things;

// The frame of total tells which picture is on show, and pictureOf turns it into the child to look
// in. Call this again once the picture has changed.
Clip shownPicture(const Visit& visit)
{
    const Clip all = visit.movie()[overview][total];
    return all[pictureOf(all.frame())];
}

Clip waitingPiece(const Visit& visit, int n)
{
    return visit.movie()[overview].child(piece, n);
}

void placeAll(Visit& visit)
{
    // Waiting pieces and places share both the name piece and the numbers from 1; the parent tells
    // them apart.
    for (int n = 1; n <= pieces; ++n)
        visit.child.dragOnto(waitingPiece(visit, n), shownPicture(visit).child(piece, n));
}

TEST(HouseholdPuzzles, APieceGoesOnlyIntoItsOwnPlace)
{
    Visit visit{key};
    const Clip first = waitingPiece(visit, 1);
    const Clip farPlace = shownPicture(visit).child(piece, 4);
    visit.takeHeard();
    visit.child.dragOnto(first, farPlace);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "SfxComputerError28"));
    EXPECT_TRUE(first.visible());
    // A place is on frame 2 while it is empty and on frame 1 once it is filled.
    EXPECT_EQ(farPlace.frame(), 2) << "the place stays empty";

    visit.child.dragOnto(first, shownPicture(visit).child(piece, 1));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "SfxComputerError14"));
    EXPECT_FALSE(first.visible());
    EXPECT_EQ(shownPicture(visit).child(piece, 1).frame(), 1);
}

TEST(HouseholdPuzzles, AFinishedPictureShinesIsNamedAndLeavesWithItsOwnSound)
{
    Visit visit{key};
    const Clip picture = shownPicture(visit);
    // Frames count from 1 and objects from 0, so frame 4 reads objects[3].
    const Thing& shown = objects[std::size_t(visit.movie()[overview][total].frame() - 1)];
    const std::string name{shown.name};
    int shineReached = 0;
    // The shine is back on frame 1 by the time the name is heard, so its progress has to be noted
    // turn by turn before that.
    visit.onTurn = [&] {
        if (picture.frame() == 2 && visit.timesHeard(name) == 0)
            shineReached = std::max(shineReached, picture[effect].frame());
    };
    placeAll(visit);
    ASSERT_EQ(picture.frame(), 2);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.timesHeard(name) == 1; }));
    // One frame short of the end is enough, since the hook no longer records on the turn when the
    // name is heard.
    EXPECT_GE(shineReached, picture[effect].frameCount() - 1) << "the name waits for the end of the shine";
    EXPECT_EQ(picture[effect].frame(), 1);
    // The hook refers to locals declared after the visit, which are destroyed before it, so it is
    // emptied once the shine is measured.
    visit.onTurn = {};
    // 900 ms and then 150 ms bracket the one second: still frame 2 at 0.9 s, frame 3 at 1.05 s.
    visit.child.wait(900ms);
    EXPECT_EQ(picture.frame(), 2) << "it leaves a second after it is named";
    visit.child.wait(150ms);
    EXPECT_EQ(picture.frame(), 3);

    // Keeps what follows the first slash, so "a/b" gives "b". Without a slash, npos + 1 wraps to 0
    // and the whole string is kept.
    const std::string sound{shown.sound.substr(shown.sound.find('/') + 1)};
    // A thing whose own sound is Sfx4 would end this wait too early, so for it a second Sfx4 is
    // required.
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.timesHeard("Sfx4") > (sound == "Sfx4" ? 1 : 0); }));
    EXPECT_GE(visit.timesHeard(sound), 1);
    const int before = visit.movie()[overview][total].frame();
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie()[overview][total].frame() != before; }));
    EXPECT_TRUE(waitingPiece(visit, 3).visible()) << "the next picture's pieces wait beside it";
}

TEST(HouseholdPuzzles, AVisitIsFiveDifferentPicturesAndEndsOnceWithThemAllBack)
{
    std::vector<std::vector<int>> visits;
    for (const std::uint64_t seed : {3, 4}) {
        Visit visit{key, {.seed = seed}};
        // The reference holds until the next emplace_back, which comes after this pass and its
        // visit are over.
        std::vector<int>& shown = visits.emplace_back();
        visit.onTurn = [&] {
            const int frame = visit.movie()[overview][total].frame();
            // Notes a frame when it differs from the one before, so turns on 2, 2, 5 give the list
            // 2, 5.
            if (shown.empty() || shown.back() != frame)
                shown.push_back(frame);
        };
        ASSERT_TRUE(visit.playUntil([&] { return visit.finished(); }));
        EXPECT_THAT(visit.problems(), IsEmpty());
        EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
        const Clip shownAgain = visit.movie()[overview][gallery];
        EXPECT_TRUE(shownAgain.visible()) << "the confetti does not fall on an empty board";
        // Stops at the shorter of the two counts, so a visit with too few pictures fails at the
        // size check below instead of reading past the end.
        for (int k = 1; k <= perVisit && std::cmp_less_equal(k, shown.size()); ++k)
            EXPECT_EQ(shownAgain.child(galleryThing, k).frame(), shown[std::size_t(k - 1)]) << k;
    }
    for (const std::vector<int>& shown : visits) {
        EXPECT_EQ(shown.size(), std::size_t(perVisit));
        // A set drops repeats, so equal sizes mean that no picture came twice.
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size());
    }
    EXPECT_NE(visits[0], visits[1]);
}

TEST(HouseholdPuzzles, LeavingWithAPieceInHandOrAsAThingGoesOffLeavesNothingBehind)
{
    for (const bool holding : {true, false}) {
        Visit visit{key};
        if (holding) {
            const Point grip = waitingPiece(visit, 2).rootBounds().centre();
            visit.device.press(grip);
            visit.device.move({grip.x + 40, grip.y - 60});
        } else {
            placeAll(visit);
            // Frame 3 is the finished thing going off, the second moment to leave at.
            ASSERT_TRUE(visit.child.waitUntil([&] { return shownPicture(visit).frame() == 3; }));
        }
        visit.leave();
        visit.device.run(3s);
        EXPECT_THAT(visit.problems(), IsEmpty()) << holding;
        EXPECT_FALSE(visit.wentOn());
    }
}

} // namespace
} // namespace zunto
