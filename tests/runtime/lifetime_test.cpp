/*
 * Checks who may still be called, and what is still alive, when scopes, clips and subscriptions go
 * away at awkward moments. One table holds a way to arm each kind of callback, and two tests run
 * through it: one destroys the scope from inside the callback, the other closes the scope first
 * and expects silence. The rest cover dispatch order, deferred freeing, missing children and
 * timers. Callbacks write into the fixture's diary, and noted() is what the tests compare.
 */
#include "runtime/movie/movie_file.h"
#include "runtime/ports/network.h"
#include "tests/runtime/stage_test.h"

namespace zunto {
namespace {

class Lifetime : public StageTest {
protected:
    /// One way of getting a callback out of a scope, on a movie that covers the point (50, 50).
    using Arm = std::function<void(Scope&, Clip movie, Action)>;

    std::vector<std::pair<const char*, Arm>> everyKindOfCallback()
    {
        // The movie load and the network entries need something to find, so the file and the
        // answer are put in place before the table is handed out.
        stage.files().write(inStorage("a.movie"), writeMovie({symbolOf(Timeline{})})).value();
        device.network.answer("https://a.example/", "body");
        return {
            {"timer", [](Scope& s, Clip, Action a) { s.after(10ms, a); }},
            {"repeating timer", [](Scope& s, Clip, Action a) { s.every(10ms, a); }},
            {"frame handler", [](Scope& s, Clip, Action a) { s.eachFrame(a); }},
            {"condition", [](Scope& s, Clip, Action a) { s.when([] { return true; }, a); }},
            {"frame script", [](Scope& s, Clip m, Action a) { s.atFrame(m, 2, a); }},
            {"named event", [](Scope& s, Clip, Action a) { s.on("event", a); }},
            {"press", [](Scope& s, Clip m, Action a) { s.onPress(m, a); }},
            {"tap", [](Scope& s, Clip m, Action a) { s.onTap(m, a); }},
            {"drop", [](Scope& s, Clip m, Action a) { s.onPress(m, [&s, m, a] { s.drag(m, {.onDrop = a}); }); }},
            {"tween", [](Scope& s, Clip m, Action a) { s.tween(m, 10ms, {.to = {.alpha = 0}, .onEnd = a}); }},
            {"sound", [](Scope& s, Clip, Action a) { s.play(inApp("a.mp3")).onEnd(a); }},
            {"sound load", [](Scope& s, Clip, Action a) { s.loadSound(inApp("a.mp3"), [a](auto) { a(); }); }},
            {"movie load", [](Scope& s, Clip, Action a) { s.loadMovie(inStorage("a.movie"), [a](auto) { a(); }); }},
            {"request", [](Scope& s, Clip, Action a) { s.fetch({"https://a.example/"}, [a](auto) { a(); }); }},
            {"monitor", [](Scope& s, Clip, Action a) { s.monitor("https://a.example/", [a](bool) { a(); }); }},
        };
    }

    // Three frames are enough for the script on frame 2 to be reached.
    Clip movieIn(Scope& owner) { return owner.addToRoot(show({.frames = 3, .placements = {{"", boxSymbol(), 1, 3}}})); }

    void provokeEverything()
    {
        // The tap serves the press, tap and drop entries, the raised event serves the named one,
        // and two seconds leave ample time for the 10 ms timers, the loads and the requests.
        device.tap({50, 50});
        stage.turn([&] { stage.raise("event"); });
        device.run(2s);
    }
};

TEST_F(Lifetime, AScopeAndItsMovieCanBeDestroyedInsideAnyOfTheirCallbacks)
{
    for (const auto& [what, arm] : everyKindOfCallback()) {
        auto doomed = std::make_unique<Scope>(stage, "doomed");
        // The text is too long for a small string, so the sanitizer sees a closure that is freed too early.
        arm(*doomed, movieIn(*doomed), [&, text = std::string(40, 'x')] {
            // This destroys the scope that holds the running closure. The text is read afterwards,
            // so the closure has to be kept alive until it returns.
            doomed.reset();
            diary.push_back(text);
        });
        provokeEverything();
        // Exactly one call is expected even from the repeating timer and the frame handler,
        // because their scope went away during the first.
        EXPECT_EQ(noted().size(), 1U) << what;
        EXPECT_EQ(root.childCount(), 0) << what;
        EXPECT_THAT(stage.census(), ElementsAre("test: scope")) << what;
    }
}

TEST_F(Lifetime, AClosedScopeEndsEverythingAndStartsNothing)
{
    for (const auto& [what, arm] : everyKindOfCallback()) {
        Scope closed{stage, "closed"};
        // The movie belongs to the fixture's scope, not the closed one, so it is still there to be
        // tapped and silence cannot come from its absence.
        const Clip movie = movieIn(scope);
        arm(closed, movie, note(what));
        closed.close();
        // Arming on a scope that is already closed has to be harmless and without effect.
        arm(closed, movie, note(what));
        provokeEverything();
    }
    EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(Lifetime, AClosingActionThatMissesAChildDoesNotStopTheClosing)
{
    {
        Scope doomed{stage, "doomed"};
        // The lookup fails in the middle of the closing. The movie must still leave the root, and
        // the failure must turn up as one reported problem.
        doomed.onClose([movie = movieIn(doomed)] { movie["absent"]; });
    }
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_THAT(stage.takeProblems(), testing::SizeIs(1));
}

TEST_F(Lifetime, ADispatchSkipsTheRemovedAndDefersTheAdded)
{
    Subscription second;
    Subscription added;
    scope.on("event", [&] {
        // The second handler is cancelled before its turn in this same dispatch, and the one added
        // here has to wait for the next raise.
        second.cancel();
        added = scope.on("event", note("added"));
        diary.push_back("first");
    });
    second = scope.on("event", note("second"));
    stage.raise("event");
    EXPECT_THAT(noted(), ElementsAre("first"));
    stage.raise("event");
    EXPECT_THAT(noted(), ElementsAre("first", "added"));
}

TEST_F(Lifetime, AttachingTwiceIsAttachingOnce)
{
    const Clip button = box(root, "button");
    Subscription walk = scope.eachFrame(note("walk"));
    scope.eachFrame(note("later"));
    // Attaching again keeps the first place in the order, which is why "walk" is still heard
    // before "later".
    walk = scope.eachFrame(note("walk"));
    scope.onTap(button, note("tap"));
    scope.onTap(button, note("tap"));
    // Taking off the press handler must leave the tap handler on the same button alone.
    scope.offPress(button);
    device.runFrames();
    device.tap({5, 5});
    EXPECT_THAT(noted(), ElementsAre("walk", "later", "tap"));
}

TEST_F(Lifetime, WhatIsRetiredOutlivesNestedEvents)
{
    auto object = std::make_shared<int>();
    const std::weak_ptr<int> watch = object;
    // The only owner is handed over in a turn nested inside the timer's callback. Freeing the
    // object at the end of that inner turn would be too early, as the outer callback may still be
    // using it.
    scope.on("inner", [&] { stage.turn([&] { stage.retire(std::move(object)); }); });
    scope.after(0ms, [&] {
        stage.raise("inner");
        diary.push_back(watch.expired() ? "freed" : "alive");
    });
    device.runFrames();
    EXPECT_THAT(noted(), ElementsAre("alive"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(Lifetime, AMissingChildIsNamedAndReportedAfterTheUnwinding)
{
    const Clip letter = box(box(root, "movie"), "letter");
    scope.on(events::movieBroken, note("broken"));
    scope.after(0ms, [&] {
        // The lookup throws, so the next line is never reached, whereas find() at the end of the
        // test just comes back empty.
        letter.child("anim", 2);
        diary.push_back("went on");
    });
    device.runFrames();
    EXPECT_THAT(noted(), ElementsAre("broken"));
    EXPECT_THAT(stage.takeProblems(),
                ElementsAre(testing::Field(&Problem::detail, "missing child: movie/letter/anim2")));
    EXPECT_FALSE(letter.find("anim", 2));
}

TEST_F(Lifetime, ALongLivedScopeDoesNotCollectWhatHasGone)
{
    for (int round = 0; round < 50; ++round) {
        const Clip button = scope.addToRoot(stage.makeClip());
        scope.onTap(button, [] {});
        scope.play(inApp("a.mp3"));
        button.remove();
        device.run(1s);
    }
    // Fifty rounds each leave a removed button and a started sound behind; a scope that kept them
    // would make this list grow with every round.
    EXPECT_LE(stage.census().size(), 2U);
}

TEST_F(Lifetime, ATimerThatArmsItselfAtOnceDoesNotStopTheLoop)
{
    // The closure refers to itself by reference, so the scope is closed at the end to drop the
    // waiting timer before the variable goes out of reach.
    Action again = [&] { scope.after(0ms, again); };
    again();
    stage.advance();
    scope.close();
}

TEST_F(Lifetime, TheDeviceMutesInTheBackgroundAndAnUnheardBackKeyQuits)
{
    scope.on(events::deactivate, note("deactivate"));
    Subscription back = scope.on(events::backKey, note("back"));
    stage.setActive(false);
    // Going inactive a second time changes nothing, so "deactivate" is heard once.
    stage.setActive(false);
    stage.backKey();
    EXPECT_TRUE(device.audio.muted);
    EXPECT_THAT(noted(), ElementsAre("deactivate", "back"));
    EXPECT_FALSE(device.system.hasQuit);
    back.cancel();
    stage.backKey();
    EXPECT_TRUE(device.system.hasQuit);
}

} // namespace
} // namespace zunto
