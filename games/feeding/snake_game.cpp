#include "games/feeding/snake_game.h"

#include "games/feeding/contract.h"
#include "games/kit/draws.h"

#include <cmath>
#include <numbers>

namespace zunto {

using namespace feeding::snake;

namespace {

constexpr int placementDraws = 200;

/// Within -180 to 180 degrees.
double wrapped(double degrees)
{
    if (degrees <= -180)
        return degrees + 360;
    if (degrees > 180)
        return degrees - 360;
    return degrees;
}

} // namespace

void SnakeGame::start()
{
    movie.gotoAndStop(1);
    music.loop(packSound(rules.music));
    speed = rules.speed * H;
    sounds.play(packSound(rules.instruction));
    rightWords.assign(rules.right.begin(), rules.right.end());
    wrongWords.assign(rules.wrong.begin(), rules.wrong.end());
    fn_level_select();
}

void SnakeGame::fn_level_select()
{
    const Clip disp = scalingheight(movie[board], 0.15);
    placing(disp, 0.5 * W, 0.01 * disp.height());
    placing(scalingheight(movie[tutorial], 0.12), 0.5 * W, 0.5 * H).show().gotoAndPlay(1);

    head = placing(scalingheight(movie[feeding::snake::head], 0.1), 0.5 * W, 0.5 * H).gotoAndStop(Resting);
    head.setRotation(0);
    movie[lives].gotoAndStop(1);
    for (int k = 1; k <= segments; ++k) {
        const Clip part = scalingheight(movie.child(segment, k), 0.05).moveTo({-W, -W});
        allParts.push_back(part);
        partScales.push_back(part.scaleX());
        part.gotoAndStop(k % part.frameCount() + 1);
        if (k <= startLength) {
            part.setX(head.x());
            parts.push_back(part);
        }
    }
    for (int k = 1; k <= feeding::snake::fruits; ++k) {
        const Clip one = scalingheight(movie.child(fruit, k), 0.15).moveTo({-W, -W});
        one.gotoAndStop(k % one.frameCount() + 1);
        fruits.push_back({one, one.scaleX()});
    }
    placing(scalingheight(movie[background], 1), 0.5 * W, 0.5 * H);
    movie[score].field(scoreText).setText("Score : 0/100");
    for (std::size_t k = 0; k < parts.size(); ++k)
        moveAtDistance(parts[k], k == 0 ? head : parts[k - 1]);

    setQuestion();
    for (const char* unused : unusedBoards)
        movie[unused].hide();
    doTween(0);
}

/// The segments pop one after another, and then the child may steer.
void SnakeGame::doTween(std::size_t at)
{
    if (at >= parts.size())
        return enablePresses(true);
    sounds.play(packSound(pop));
    const double scale = partScales[at];
    scope.tween(
        parts[at], 200ms,
        {.from = {.scale = 1.5 * scale}, .to = {.scale = scale}, .ease = Ease::BounceInOut, .onEnd = [this, at] {
             doTween(at + 1);
         }});
}

void SnakeGame::setQuestion()
{
    const int a = random.randomRange(0, rules.firstRightAmong - 1);
    const int last = int(wrongWords.size()) - 1;
    const int p1 = random.randomRange(0, last);
    const int p2 = drawOtherThan(random, 0, last, p1);
    random.ShuffleArray(rightWords);
    random.ShuffleArray(wrongWords);
    // The second right word is drawn from the first one's place on, so the two may be the same word.
    const std::array<std::string_view, 4> words{
        rightWords[std::size_t(a)], wrongWords[std::size_t(p1)], wrongWords[std::size_t(p2)],
        rightWords[std::size_t(random.randomRange(a, int(rightWords.size()) - 1))]};
    random.ShuffleArray(fruits);
    for (std::size_t k = 0; k < fruits.size(); ++k)
        fruits[k].clip.field(fruitText).setText(std::string{words[k]});
    sounds.play(commonSound("Sfx/SfxBeep3"));
    for (const Fruit& one : fruits)
        placeFruit(one);
}

/// Draws places until one is free. Where none is found in a fair number of draws, the fruit takes the one drawn that
/// lies farthest from the head and the other fruits.
void SnakeGame::placeFruit(const Fruit& one)
{
    scope.killTweens(one.clip);
    one.clip.setScale(one.scale);
    const double w = one.clip.width();
    const double h = one.clip.height();
    Point best{W / 2, H / 2};
    double bestRoom = -1;
    for (int draw = 0; draw < placementDraws; ++draw) {
        const Point at{w + random.uniform() * (W - 2 * w), h + random.uniform() * (H - 2 * h)};
        if (isFree(one, at)) {
            best = at;
            break;
        }
        double room = distance(at, head.position());
        for (const Fruit& other : fruits)
            if (other.clip != one.clip)
                room = std::min(room, distance(at, other.clip.position()));
        if (room > bestRoom) {
            bestRoom = room;
            best = at;
        }
    }
    one.clip.moveTo(best);
    scope.tween(one.clip, 500ms, {.from = {.scale = 0}, .to = {.scale = one.scale}});
}

bool SnakeGame::isFree(const Fruit& one, Point at) const
{
    if (distance(at, head.position()) < 0.5 * H)
        return false;
    Rect box = one.clip.rootBounds();
    box.x += at.x - one.clip.x();
    box.y += at.y - one.clip.y();
    const auto covers = [&](const Clip& it) { return box.touches(it.rootBounds()); };
    if (covers(movie[board]) || std::ranges::any_of(parts, covers) ||
        std::ranges::any_of(buttonAreas(), [&](const Rect& area) { return box.touches(area); }))
        return false;
    return std::ranges::none_of(fruits, [&](const Fruit& other) {
        return other.clip != one.clip && distance(at, other.clip.position()) < 0.25 * H;
    });
}

/// Where the host's buttons stand: the back button as it is, and the skip button, which the host puts 0.12 H high at
/// the bottom right, as it will be.
std::array<Rect, 2> SnakeGame::buttonAreas() const
{
    const double side = 0.12 * H;
    const Clip back = buttons().back();
    return {back.onDisplay() ? back.rootBounds() : Rect{}, Rect{W - 20 - side, H - 17 - side, side, side}};
}

bool SnakeGame::overButtons(Point headAt) const
{
    Rect box = head.rootBounds();
    box.x += headAt.x - head.x();
    box.y += headAt.y - head.y();
    return std::ranges::any_of(buttonAreas(), [&](const Rect& area) { return !area.empty() && box.touches(area); });
}

void SnakeGame::enablePresses(bool enabled)
{
    if (enabled)
        scope.onPress(movie, [this](const PointerEvent& press) { onMouseDownHandler(press.position); });
    else
        scope.offPress(movie);
}

void SnakeGame::onMouseDownHandler(Point at)
{
    movie[tutorial].gotoAndStop(1).hide();
    onPointerDirection(at);
    isMouseDown = true;
    scope.onMove(movie, [this](const PointerEvent& move) { onPointerDirection(move.position); });
    scope.onRelease(movie, [this] { onMouseUpHandler(); });
    steering = scope.eachFrame([this] { onEnterFrameHandler(); });
}

void SnakeGame::onPointerDirection(Point at)
{
    target = at;
    isTargetAngleReached = false;
    isTargetMovePointReached = false;
}

/// The snake stands still until the next press.
void SnakeGame::onMouseUpHandler()
{
    isMouseDown = false;
    scope.off(movie, Pointer::Move);
    scope.off(movie, Pointer::Release);
    steering.cancel();
}

void SnakeGame::onEnterFrameHandler()
{
    if (!isTargetAngleReached)
        rotateSmoothly();
    if (!isTargetMovePointReached) {
        const Point at = head.position();
        Point next = at + calculateSpeeds(at, target, speed);
        // The head never crawls over the host's buttons: it slides along their edge, or waits there.
        if (overButtons(next)) {
            const Point across{next.x, at.y};
            const Point down{at.x, next.y};
            next = !overButtons(across) ? across : !overButtons(down) ? down : at;
        }
        if (distance(at, target) > speed && next != at)
            head.moveTo(next);
        else
            isTargetMovePointReached = true;
    }
    for (std::size_t k = 0; k < parts.size(); ++k)
        moveAtDistance(parts[k], k == 0 ? head : parts[k - 1]);
    const double reach = 0.065 * H;
    for (std::size_t k = 0; k < fruits.size(); ++k) {
        const Clip one = fruits[k].clip;
        if (distance(one.position(), head.position()) >= reach)
            continue;
        scope.killTweens(one);
        one.moveTo({-W, -W});
        if (k == 0 || k == fruits.size() - 1)
            rightEaten(one);
        else
            wrongEaten();
    }
}

/// Turns the head at most 15 degrees a frame, the shorter way, and snaps to the angle once within 15 degrees. At 0
/// degrees it faces down the screen.
void SnakeGame::rotateSmoothly()
{
    const Point at = head.position();
    const double wanted = wrapped(std::atan2(target.y - at.y, target.x - at.x) * 180 / std::numbers::pi - 90);
    const double now = head.rotation();
    if (now == wanted)
        return;
    const double d = wanted - now;
    if (std::abs(d) < rules.turnStep) {
        head.setRotation(wanted);
        isTargetAngleReached = true;
        return;
    }
    const bool clockwise = (d > 0 && d < 180) || d <= -180;
    head.setRotation(wrapped(now + (clockwise ? rules.turnStep : -rules.turnStep)));
}

Point SnakeGame::calculateSpeeds(Point from, Point to, double s)
{
    const double length = distance(from, to);
    if (length > 0)
        step = (to - from) * (s / length);
    return step;
}

/// The segment goes to one gap from its leader, on the line towards where it stood.
void SnakeGame::moveAtDistance(const Clip& segment, const Clip& leader)
{
    segment.moveTo(leader.position() + calculateSpeeds(leader.position(), segment.position(), 0.05 * H));
}

void SnakeGame::rightEaten(const Clip& fruit)
{
    ++CounterP;
    endRipple();
    const Clip next = allParts[parts.size()];
    next.gotoAndStop(int(parts.size() + 1) % allParts.front().frameCount() + 1).hide();
    moveAtDistance(next, parts.back());
    parts.push_back(next);
    sounds.play(packVoice(fruit.field(fruitText).text()));
    rippling = true;
    index = 0;
    eatTween();
    if (parts.size() > 9) {
        steering.cancel();
        enablePresses(false);
        onMouseUpHandler();
    }
}

/// A ripple that still runs when the next right word is eaten ends at once: every segment takes its size again, and
/// those that it had still to bring out show.
void SnakeGame::endRipple()
{
    if (!rippling)
        return;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        scope.killTweens(parts[k]);
        parts[k].setScale(partScales[k]).show();
    }
    rippling = false;
}

void SnakeGame::wrongEaten()
{
    sounds.play(commonSound(rules.flinch));
    head.gotoAndStop(Hurt);
    tintAll({Colour::rgb(0xFF0000), 0.5});
    steering.cancel();
    // A second wrong word within the freeze starts it again.
    tmr_colour = scope.after(rules.freeze, [this] { reset_colour(); });
}

void SnakeGame::reset_colour()
{
    tintAll({});
    head.gotoAndStop(Resting);
    if (isMouseDown)
        steering = scope.eachFrame([this] { onEnterFrameHandler(); });
}

void SnakeGame::tintAll(Tint tint) const
{
    head.setTint(tint);
    for (const Clip& part : parts)
        part.setTint(tint);
}

/// The swallow runs down the body one segment at a time, and a sparkle brings out the new tail.
void SnakeGame::eatTween()
{
    if (index >= parts.size())
        return rippleDone();
    const Clip part = parts[index];
    if (index == parts.size() - 1) {
        part.show();
        const Clip sparkle = movie[feeding::snake::sparkle].moveTo(part.position());
        timelines.playAndHide(sparkle);
    }
    sounds.play(packSound(pop));
    head.gotoAndStop(Swallowing);
    const double scale = partScales[index];
    ++index;
    scope.tween(part, 100ms,
                {.from = {.scale = 1.5 * scale}, .to = {.scale = scale}, .ease = Ease::BounceInOut, .onEnd = [this] {
                     eatTween();
                 }});
}

void SnakeGame::rippleDone()
{
    rippling = false;
    head.gotoAndStop(Resting);
    if (int(parts.size()) < startLength + rules.toWin) {
        if (CounterP == 2) {
            CounterP = 0;
            for (const Fruit& one : fruits)
                one.clip.moveTo({-W, -W});
            setQuestion();
        }
        return enablePresses(true);
    }
    sounds.play(packSound(random.pick(rules.praise)));
    const Staging staged{.sized = true};
    ending.confetitycode(movie[confetti], {.ground = ending::Dimmed{staged}, .confetti = staged});
}

} // namespace zunto
