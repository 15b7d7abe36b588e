/*
 * Traces letters with a simulated finger and checks how the creature follows it, how strokes end
 * and how a letter finishes. The clips cs1_1, cs1_2 and so on mark the way of stroke 1, and the
 * tests steer by them; the first and last of a stroke lie beyond the part that is traced. Progress
 * is read from the movie: which line shows, the frame of each anim reveal, and the creature's
 * mood. Lesson drives the device directly for exact positions and times, while other tests let
 * visit.child move as a child would. UnlistedLetter sets up a driver by hand for numbers outside
 * the catalogue.
 */
#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "games/kit/names.h"
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::Contains;
using testing::Not;

/// A visit to one letter, with a finger that goes exactly where it is told.
struct Lesson {
    explicit Lesson(std::string_view item) : visit(item) {}

    // Strokes and points both count from 1, and the result is in root coordinates, which is what
    // the device's presses and moves take.
    Point point(int stroke, int k) const { return letter.child("cs" + std::to_string(stroke) + "_", k).toRoot(); }
    void slideTo(Point place)
    {
        visit.device.move(place);
        // The creature gains one span a frame, so two frames are enough for it to reach a
        // neighbouring point.
        visit.device.runFrames(2);
    }
    /// Takes the creature at the start of stroke 1 and drags it to a control point.
    void traceTo(int last)
    {
        // Point 2 is where the stroke really begins. The finger stays down afterwards, so that a
        // test can go on from the point reached.
        visit.device.press(point(1, 2));
        for (int k = 3; k <= last; ++k)
            slideTo(point(1, k));
    }
    // Frame 1 is the resting face, 2 the puzzled one after a wrong press, and 3 the eating one.
    // Tests wait for a mood of at most 2 before they start a stroke.
    int mood() const { return creature["actual_iObject"].frame(); }
    bool eating() const { return mood() == 3; }

    // The order of these members matters: they are initialised from top to bottom, so letter needs
    // the visit to be open, and creature needs letter.
    Visit visit;
    const Clip letter = visit["letter"];
    const Clip creature = letter["iObject"];
};

TEST(LetterTracing, AFingerThatStraysLetsGoOfTheCreature)
{
    struct Case {
        const char* what;
        std::function<void(Lesson&)> stray;
        bool wrongSound;
    };
    // The cases start from point 7 with the finger down. Going back to point 2 sounds Wrong3,
    // while leaving the stroke sideways or lifting the finger is silent.
    const Case cases[] = {
        {"backwards", [](Lesson& l) { l.slideTo(l.point(1, 2)); }, true},
        {"off the stroke", [](Lesson& l) { l.slideTo(l.point(1, 7) + Point{200, 0}); }, false},
        {"lifted", [](Lesson& l) { l.visit.device.release(l.point(1, 7)); }, false},
    };
    for (const char* item : {"UppercaseLettersABC_12", "LowercaseLettersABC_12"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message{} << item << " " << c.what);
            Lesson lesson{item};
            lesson.traceTo(7);
            const Point reached = lesson.creature.position();
            const int filled = lesson.letter["anim1"].frame();
            EXPECT_GT(filled, 1);

            c.stray(lesson);
            // Point 11 lies further along the same stroke, so a creature that was still held would
            // move on and fill more of it.
            lesson.slideTo(lesson.point(1, 11));
            EXPECT_EQ(lesson.creature.position(), reached);
            EXPECT_EQ(lesson.letter["anim1"].frame(), filled);
            // The flag is compared with a count, so true means that the sound came exactly once,
            // not merely at least once.
            EXPECT_EQ(lesson.visit.timesHeard("Wrong3"), c.wrongSound);

            lesson.visit.device.press(lesson.creature.toRoot());
            lesson.slideTo(lesson.point(1, 8));
            EXPECT_GT(lesson.creature.y(), reached.y) << "a new press goes on from there";
        }
    }
}

/// The guide line that shows belongs to the stroke being traced; 0 when none does.
int strokeShown(const Clip& letter)
{
    for (const Clip& line : numberedChildren(letter, "line"))
        if (line.visible())
            return numberOf(line);
    return 0;
}

TEST(LetterTracing, AFingerThatKeepsToOneSideOfTheLineStillTracesEveryLetter)
{
    constexpr double offLine = 0.04; // Of the screen's height.
    for (const char* name : {"UppercaseLetters", "LowercaseLetters"}) {
        for (int number = 1; number <= 26; ++number) {
            const std::string item = name + ("ABC_" + std::to_string(number));
            SCOPED_TRACE(item);
            Lesson lesson{item};
            Child& child = lesson.visit.child;
            child.speed = 0.6;
            const int strokes = int(numberedChildren(lesson.letter, "line").size());
            for (int stroke = 1; stroke <= strokes; ++stroke) {
                // The next stroke can be traced only when its guide line shows and the creature
                // has finished eating. A finger that came sooner would fail for its timing and not
                // for its path.
                ASSERT_TRUE(child.waitUntil([&] { return strokeShown(lesson.letter) == stroke && lesson.mood() <= 2; }))
                    << "stroke " << stroke;
                const std::vector<Clip> points = numberedChildren(lesson.letter, "cs" + std::to_string(stroke) + "_");
                // The side changes from stroke to stroke and from letter to letter: letter 1 gets
                // +1 for stroke 1 and -1 for stroke 2, and letter 2 begins with -1.
                const double side = (number + stroke) % 2 == 0 ? 1 : -1;
                // Over a dot the creature is unseen, and the finger goes down on the food instead.
                if (lesson.creature.alpha() == 0)
                    child.pressAt(lesson.letter.child("destinationObject", stroke).toRoot());
                else
                    ASSERT_TRUE(child.press(lesson.creature)) << "stroke " << stroke;
                // The direction at a point is taken from its two neighbours, so the first and last
                // points cannot be visited; they are not part of the traced way in any case.
                for (std::size_t k = 1; k + 1 < points.size(); ++k) {
                    const Point along = points[k + 1].toRoot() - points[k - 1].toRoot();
                    // This is the direction turned by a right angle and brought to length 1: along
                    // (0, 100) gives (-1, 0). The floor of 1e-9 avoids a division by zero when
                    // both neighbours are at the same place, and the offset is then zero.
                    const Point across = Point{-along.y, along.x} / std::max(distance(along, {}), 1e-9);
                    child.moveTo(points[k].toRoot() + across * (side * offLine * child.screen().height));
                }
                // The pause lets the game deal with the last move before the finger lifts; the
                // creature may still be catching up.
                child.wait(200ms);
                child.release();
                // A stroke may end in two ways: the creature eats, or, where the food is hidden,
                // the next guide line shows without a meal.
                EXPECT_TRUE(lesson.eating() || strokeShown(lesson.letter) != stroke)
                    << "stroke " << stroke << " is unfinished";
            }
            EXPECT_TRUE(child.waitUntil([&] { return lesson.letter["successAnim"].visible(); }, 5s));
            EXPECT_EQ(lesson.visit.timesHeard("Wrong3"), 0);
        }
    }
}

TEST(LetterTracing, AFingerDownTheMiddleOfEachStrokeTracesEveryLetterAtEveryShape)
{
    // A child lifts the finger after each stroke that looks done, and starts the next where it begins on the page,
    // whether or not the creature's face is right under the fingertip.
    for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{1600, 720}}) {
        // Two alphabets of 26 letters at three screen shapes make 156 visits, so whatever is added
        // inside these loops runs that often.
        for (const char* name : {"UppercaseLetters", "LowercaseLetters"}) {
            for (int number = 1; number <= 26; ++number) {
                const std::string item = name + ("ABC_" + std::to_string(number));
                SCOPED_TRACE(testing::Message{} << item << " at " << size.width << "x" << size.height);
                Visit visit{item, {.size = size}};
                const Clip letter = visit["letter"];
                const Clip mood = letter["iObject"]["actual_iObject"];
                Child& child = visit.child;
                child.speed = 1;
                const int strokes = int(numberedChildren(letter, "line").size());
                for (int stroke = 1; stroke <= strokes; ++stroke) {
                    ASSERT_TRUE(child.waitUntil([&] { return strokeShown(letter) == stroke && mood.frame() <= 2; }))
                        << "stroke " << stroke;
                    const std::vector<Clip> points = numberedChildren(letter, "cs" + std::to_string(stroke) + "_");
                    // The press goes to the start of the stroke on the page, wherever the
                    // creature's face is, unlike the test above, which takes hold of the creature.
                    child.pressAt(points[1].toRoot());
                    // A stroke can finish before the finger has reached its last point. Moving on
                    // after that would drag the finger along a stroke that is no longer being
                    // traced.
                    for (std::size_t k = 2; k + 1 < points.size() && strokeShown(letter) == stroke; ++k)
                        child.moveTo(points[k].toRoot());
                    child.wait(200ms);
                    child.release();
                    // This stops the test at once, because the strokes that follow would only wait
                    // in vain for their guide line.
                    ASSERT_TRUE(mood.frame() > 2 || strokeShown(letter) != stroke)
                        << "stroke " << stroke << " is stuck";
                }
                EXPECT_TRUE(child.waitUntil([&] { return letter["successAnim"].visible(); }, 5s));
                EXPECT_EQ(visit.timesHeard("Wrong3"), 0);
            }
        }
    }
}

TEST(LetterTracing, AfterTheBowlTheStemIsDrawnDownFromItsTop)
{
    for (const char* item :
         {"LowercaseLettersABC_1", "LowercaseLettersABC_4", "LowercaseLettersABC_7", "LowercaseLettersABC_17"}) {
        SCOPED_TRACE(item);
        Visit visit{item, {.size = {1280, 800}}};
        const Clip letter = visit["letter"];
        const Clip mood = letter["iObject"]["actual_iObject"];
        Child& child = visit.child;
        child.speed = 0.6;
        const std::vector<Clip> stem = numberedChildren(letter, "cs2_");
        // The x of the stem's first traced point tells where the bowl meets it.
        const double stemX = stem[1].toRoot().x;

        // Round the bowl until it meets the stem, and lift the finger there.
        ASSERT_TRUE(child.waitUntil([&] { return mood.frame() <= 2; }));
        const std::vector<Clip> bowl = numberedChildren(letter, "cs1_");
        child.pressAt(bowl[1].toRoot());
        // The distance is checked for the point already reached, k - 1, so the finger does go to
        // the point on the stem, within one unit, and stops there. The rest of the bowl's points
        // stay untouched.
        for (std::size_t k = 2; k + 1 < bowl.size() && std::abs(bowl[k - 1].toRoot().x - stemX) > 1; ++k)
            child.moveTo(bowl[k].toRoot());
        child.wait(200ms);
        child.release();

        // Stroke 2 must be offered although the finger left stroke 1 at the stem, before the last
        // of its points.
        ASSERT_TRUE(child.waitUntil([&] { return strokeShown(letter) == 2 && mood.frame() <= 2; }, 5s));
        // The stem is then drawn from its own first point, not from where the bowl was left.
        child.pressAt(stem[1].toRoot());
        for (std::size_t k = 2; k + 1 < stem.size(); ++k)
            child.moveTo(stem[k].toRoot());
        child.release();
        EXPECT_TRUE(child.waitUntil([&] { return letter["successAnim"].visible(); }, 5s));
        EXPECT_EQ(visit.timesHeard("Wrong3"), 0);
    }
}

TEST(LetterTracing, EveryLetterMovieHoldsWhatTheDriverTakesForGranted)
{
    for (const char* name : {"UppercaseLetters", "LowercaseLetters"}) {
        for (int number = 1; number <= 26; ++number) {
            const std::string item = name + ("ABC_" + std::to_string(number));
            SCOPED_TRACE(item);
            const Lesson lesson{item};
            const Clip& letter = lesson.letter;
            EXPECT_GE(letter["successAnim"].frameCount(), 132);
            // Each food clip must have a child called frame1; the name of the food is printed
            // where it has none.
            for (const Clip& food : numberedChildren(letter, "destinationObject"))
                EXPECT_TRUE(food.find("frame1")) << food.name();

            // Where the strokes share one fill, each reveal leaves the strokes before it uncovered from its start.
            if (!letter.find("bg"))
                continue;
            const std::vector<Clip> reveals = numberedChildren(letter, "anim");
            // The first reveal has no strokes before it, so the comparison starts with the second.
            for (std::size_t later = 1; later < reveals.size(); ++later) {
                // The list is const, so the handle is copied before the clip is sent to frame 1,
                // where its reveal starts.
                const Clip reveal = Clip{reveals[later]}.gotoAndStop(1);
                for (std::size_t earlier = 0; earlier < later; ++earlier) {
                    const std::vector<Clip> points = numberedChildren(letter, "cs" + std::to_string(earlier + 1) + "_");
                    // The reveal's shape must already cover the earlier stroke at this frame, or
                    // that stroke would disappear the moment the later one begins. Index k stands
                    // for point k + 1, hence the number in the message.
                    for (std::size_t k = 1; k + 1 < points.size(); ++k)
                        EXPECT_TRUE(reveal.hitsShape(points[k].toRoot()))
                            << reveal.name() << " hides stroke " << earlier + 1 << " at point " << k + 1;
                }
            }
        }
    }
}

TEST(LetterTracing, AFingerThatJumpsAheadGainsOneSpanAFrame)
{
    Lesson lesson{"UppercaseLettersABC_12"};
    lesson.visit.device.press(lesson.point(1, 2));
    // slideTo would run two frames of its own, so the stage is moved directly and the frames are
    // counted by the next line. Three frames at one span each take the creature from point 2 to
    // point 5, though the finger is already at 12.
    lesson.visit.stage().move(lesson.point(1, 12));
    lesson.visit.device.runFrames(3);
    EXPECT_NEAR(lesson.creature.toRoot().y, lesson.point(1, 5).y, 1);
}

TEST(LetterTracing, APressElsewherePuzzlesTheCreatureOnce)
{
    Lesson lesson{"LowercaseLettersABC_12"};
    // The arrow's first showing has to be over; otherwise the arrow seen after the taps could be
    // the one from the start.
    ASSERT_TRUE(lesson.visit.device.runUntil([&] { return !lesson.letter["arrowAnim1"].visible(); }));
    lesson.visit.device.tap({200, 400});
    lesson.visit.device.tap({200, 400});
    // Two taps on the same empty place give one sound, since the creature is already puzzled at
    // the second.
    EXPECT_EQ(lesson.visit.timesHeard("Wrong3"), 1);
    EXPECT_EQ(lesson.mood(), 2);
    EXPECT_TRUE(lesson.letter["arrowAnim1"].visible());
    // The puzzled face passes by itself within these two seconds, without another touch.
    lesson.visit.device.run(2s);
    EXPECT_EQ(lesson.mood(), 1);
}

TEST(LetterTracing, TheArrowComesBackFiveSecondsAfterItEnded)
{
    Lesson lesson{"LowercaseLettersABC_3"};
    const Clip arrow = lesson.letter["arrowAnim1"];
    // The second round shows that the arrow keeps coming back, and that the five seconds count
    // afresh from each time it goes.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(lesson.visit.device.runUntil([&] { return !arrow.visible(); }));
        const Duration ended = lesson.visit.elapsed();
        ASSERT_TRUE(lesson.visit.device.runUntil([&] { return arrow.visible(); }));
        EXPECT_NEAR(toSeconds(lesson.visit.elapsed() - ended), 5, 0.05);
    }
}

TEST(LetterTracing, OnlyAStrokeThatIsNotJoinedBeginsWithAZoomOut)
{
    // The number serves twice: as the count of "whackdown" sounds expected, and, when it is 0, as
    // the sign that the next line shows without delay.
    for (const auto& [item, zooms] : {std::pair{"UppercaseLettersABC_12", 0}, {"UppercaseLettersABC_20", 1}}) {
        Lesson lesson{item};
        ASSERT_TRUE(lesson.visit.playUntil([&] { return lesson.eating(); }));
        // The creature is still eating 1249 ms after it began. At 1250 ms the second line shows at
        // once if the strokes are joined; if a zoom out comes first, the line gets up to another
        // second.
        lesson.visit.device.run(1249ms);
        EXPECT_TRUE(lesson.eating());
        lesson.visit.device.run(1ms);
        EXPECT_EQ(lesson.letter["line2"].visible(), zooms == 0) << item;
        lesson.visit.device.run(1s);
        EXPECT_TRUE(lesson.letter["line2"].visible());
        EXPECT_EQ(lesson.visit.timesHeard("whackdown"), zooms) << item;
    }
}

TEST(LetterTracing, AStrokeWithAHiddenEndFlowsOnInSilence)
{
    Lesson lesson{"LowercaseLettersABC_22"};
    EXPECT_FALSE(lesson.letter["destinationObject1"].visible());
    EXPECT_TRUE(lesson.letter["destinationObject2"].visible());
    // The second reveal being past frame 5 means that the second stroke is under way, so the end
    // of the first has been passed by then.
    ASSERT_TRUE(lesson.visit.playUntil([&] { return lesson.letter["anim2"].frame() > 5; }));
    EXPECT_THAT(lesson.visit.heard(), Not(Contains("SfxWindChime8")));
}

TEST(LetterTracing, TheDotIsTracedUnseenAndEndsWithAZoomOut)
{
    Lesson lesson{"LowercaseLettersABC_9"};
    ASSERT_TRUE(lesson.visit.playUntil([&] { return lesson.letter["line2"].visible(); }));
    // The creature is transparent but still there while the dot is traced, which is why the tests
    // that trace with a child press on the food instead. It can be seen again as soon as it eats.
    EXPECT_EQ(lesson.creature.alpha(), 0);
    ASSERT_TRUE(lesson.visit.playUntil([&] { return lesson.eating(); }));
    EXPECT_EQ(lesson.creature.alpha(), 1);
    ASSERT_TRUE(lesson.visit.device.runUntil([&] { return !lesson.creature.visible(); }));
    // The success animation starts exactly 500 ms after the creature goes: not yet at 499, but
    // with the one millisecond more.
    lesson.visit.device.run(499ms);
    EXPECT_FALSE(lesson.letter["successAnim"].visible());
    lesson.visit.device.run(1ms);
    EXPECT_TRUE(lesson.letter["successAnim"].visible());
}

TEST(LetterTracing, ACreatureThatFindsNoFoodStaysAtTheEndOfItsStroke)
{
    Lesson lesson{"UppercaseLettersABC_12"};
    // The food has to be moved before the tracing starts, so that the creature finds nothing where
    // the stroke ends.
    lesson.letter["destinationObject1"].moveBy({300, 0});
    // The very last point lies beyond the stroke, so a stroke of 14 points is traced to point 13.
    // The creature must come to rest there, with no problem reported.
    const int last = int(numberedChildren(lesson.letter, "cs1_").size()) - 1;
    lesson.traceTo(last);
    lesson.visit.device.run(1s);
    EXPECT_LT(distance(lesson.creature.toRoot(), lesson.point(1, last)), 1);
    EXPECT_THAT(lesson.visit.problems(), testing::IsEmpty());
}

TEST(LetterTracing, NoCapitalStrokeEndsBeforeItHasBeenTraced)
{
    for (int number = 1; number <= 26; ++number) {
        Lesson lesson{"UppercaseLettersABC_" + std::to_string(number)};
        for (const Clip& reveal : numberedChildren(lesson.letter, "anim")) {
            int filled = 0;
            ASSERT_TRUE(lesson.visit.playUntil([&] {
                // A finished reveal jumps to its last frame, so the last frame seen before that is
                // kept; it tells how far the stroke had really been traced.
                filled = reveal.atLastFrame() ? filled : reveal.frame();
                return reveal.atLastFrame();
            }));
            // The jump may skip at most eight frames: a reveal of 60 frames must have reached
            // frame 52 by tracing.
            EXPECT_GE(filled, reveal.frameCount() - 8) << "letter " << number << ", " << reveal.name();
        }
    }
}

TEST(LetterTracing, TheLetterIsSpokenTwiceAndOnlyAFinishedOneLeadsOn)
{
    Lesson finished{"UppercaseLettersABC_3"};
    // The condition never holds, so the child simply plays on for as long as playUntil lets it.
    finished.visit.playUntil([] { return false; });
    finished.visit.device.run(1s);
    EXPECT_EQ(finished.visit.timesHeard("C Kesti"), 2);
    EXPECT_TRUE(finished.visit.wentOn());

    Lesson left{"UppercaseLettersABC_3"};
    ASSERT_TRUE(left.visit.playUntil([&] { return left.letter["successAnim"].visible(); }));
    // This tap ends the visit during the success animation. The visit then counts as finished but
    // does not lead on to another item, unlike the one played to its end above.
    left.visit.device.tap({50, 50});
    left.visit.device.run(1s);
    EXPECT_TRUE(left.visit.finished());
    EXPECT_FALSE(left.visit.wentOn());
}

/// A driver on a fresh copy of a visit's movie, with a number that no catalog lists.
struct UnlistedLetter {
    // Letter 1 is opened only to get a running stage and a movie to copy; the number asked for
    // goes to the new driver alone.
    UnlistedLetter(const std::string& name, int number) : visit(name + "ABC_1")
    {
        DriverRegistry registry;
        addTracingDrivers(registry);
        Stage& stage = visit.stage();
        // The copy goes under the same parent as the visit's own movie, so both are on one stage
        // and share its clock and sounds.
        movie = visit.movie().parent().add(stage.instantiate(std::make_shared<Movie>(stage.movieOf(visit.movie()))));
        // This drops what letter 1 said when it opened, so that silence can be checked for the new
        // driver.
        visit.takeHeard();
        driver = registry.makeTracing(name, stage);
        driver->setHome(movie, number);
    }

    // Members are destroyed from the bottom up, so the driver and the copied movie go before the
    // visit that owns the stage they use. Keep the visit first.
    Visit visit;
    Clip movie;
    std::unique_ptr<Tracing> driver;
};

TEST(LetterTracing, TheLetterAfterZIsZAgainSpokenZed)
{
    for (const char* name : {"UppercaseLetters", "LowercaseLetters"}) {
        SCOPED_TRACE(name);
        UnlistedLetter zed{name, 27};
        const Clip letter = zed.movie["letter"];
        EXPECT_EQ(zed.movie.frame(), 33);
        for (int stroke = 1; stroke <= 3; ++stroke) {
            std::vector<Point> way;
            for (const Clip& point : numberedChildren(letter, "cs" + std::to_string(stroke) + "_"))
                way.push_back(point.toRoot());
            zed.visit.child.speed = 0.5;
            // The first and last points are left out, as they lie beyond the traced way. The wait
            // after it gives the next stroke time to begin.
            zed.visit.child.follow({way.begin() + 1, way.end() - 1});
            zed.visit.child.wait(2s);
        }
        EXPECT_TRUE(letter["successAnim"].visible());
        EXPECT_EQ(letter["successAnim"]["zoomingLetter"].frame(), 1);
        EXPECT_TRUE(zed.visit.device.runUntil([&] { return zed.driver->_gameOver; }));
        EXPECT_EQ(zed.visit.timesHeard("ZED_voxa"), 2);
        EXPECT_THAT(zed.visit.problems(), testing::IsEmpty());
    }
}

TEST(LetterTracing, ANumberThatIsNoLetterStartsNothing)
{
    // The numbers that work run from 1 to 27, so 0 and 28 are the nearest on either side, and -1
    // stands for the negative ones. None of them may bring up a letter, a sound or a problem.
    for (const int number : {0, -1, 28}) {
        UnlistedLetter none{"LowercaseLetters", number};
        none.visit.child.wait(1s);
        EXPECT_FALSE(none.movie.find("letter")) << number;
        EXPECT_THAT(none.visit.takeHeard(), testing::IsEmpty()) << number;
        EXPECT_THAT(none.visit.problems(), testing::IsEmpty()) << number;
    }
}

} // namespace
} // namespace zunto
