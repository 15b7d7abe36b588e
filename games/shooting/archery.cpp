#include "games/shooting/archery.h"

#include "games/kit/names.h"

#include <cmath>
#include <numbers>

namespace zunto {
namespace {

using namespace shooting::archery;

constexpr double step = 0.8; ///< Of the flight, on each frame.
constexpr double gravity = 1; ///< In the archer's units, each step squared.

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

Clip textOf(const Clip& bubble)
{
    return bubble[bubbleCard][bubbleInner];
}

} // namespace

std::string wordOnBubble(const Clip& bubble)
{
    return textOf(bubble).field(shooting::archery::bubbleText).text();
}

void writeOnBubble(const Clip& bubble, std::string_view text)
{
    textOf(bubble).field(shooting::archery::bubbleText).setText(std::string{text});
}

void Archery::layOut(double questionHeight)
{
    fitCentred(movie[background], 1.0);
    player = scalingheight(movie[shooting::archery::player], 0.4);
    player.moveTo({0.7 * player.width(), 0.7 * H});
    placing(scalingheight(movie[question], questionHeight), 0.5 * W, 0.1 * H);
    cornerBackButton();
    for (const Clip& child : player.childrenContaining(dot))
        _dotArray.push_back(child.hide());
    _optArray = movie.childrenContaining(bubble);
    for (std::size_t i = 0; i < _optArray.size(); ++i) {
        const Clip& it = scalingheight(_optArray[i].gotoAndStop(1), 0.2);
        slots.push_back({W - it.width(), 0.25 * H * double(i + 1)});
        it.moveTo(slots.back());
    }
}

void Archery::toSlots() const
{
    for (std::size_t i = 0; i < _optArray.size(); ++i)
        _optArray[i].gotoAndStop(1).moveTo(slots[i]);
}

Point Archery::arrowAt(double c) const
{
    return bowPos + Point{_pull * c * std::cos(_rt), _pull * c * std::sin(_rt) + 0.5 * gravity * c * c};
}

double Archery::headingAt(double c) const
{
    return std::atan2(_pull * std::sin(_rt) + gravity * c, _pull * std::cos(_rt));
}

void Archery::fly()
{
    _counter = 0;
    bool hit = false;
    flight = scope.eachFrame([this, hit]() mutable {
        const double heading = headingAt(_counter);
        _counter += step;
        const Clip arrowClip = player[arrow].moveTo(arrowAt(_counter)).setRotation(degrees(heading));
        if (!hit) {
            // Only the first bubble counts, though the arrow flies on through it and may graze another.
            const auto met =
                std::ranges::find_if(_optArray, [&](const Clip& it) { return arrowClip[head].overlaps(it); });
            if (met != _optArray.end()) {
                hit = true;
                touched(*met);
                met->play();
            }
        }
        if (onFlightFrame())
            return;
        flight.cancel();
        _counter = 0;
        for (const Clip& each : _dotArray)
            each.hide();
        landed();
    });
}

/// Whether the arrow flies on: it has not gone past the right or the bottom, nor run out of steps.
bool Archery::onFlightFrame()
{
    const Point at = player[arrow].toRoot();
    return at.x < 1.2 * W && at.y < 1.2 * H && _counter < double(_dotArray.size());
}

Clip Archery::wouldTouch(double angle)
{
    const double aimed = std::exchange(_rt, angle);
    const Clip arrowClip = player[arrow];
    Clip met;
    for (double c = step; !met && c < double(_dotArray.size()); c += step) {
        arrowClip.moveTo(arrowAt(c)).setRotation(degrees(headingAt(c - step)));
        const Point at = arrowClip.toRoot();
        if (at.x >= 1.2 * W || at.y >= 1.2 * H)
            break;
        const auto found =
            std::ranges::find_if(_optArray, [&](const Clip& it) { return arrowClip[head].overlaps(it); });
        if (found != _optArray.end())
            met = *found;
    }
    arrowClip.moveTo(bowPos).setRotation(0).hide();
    _rt = aimed;
    return met;
}

void Archery::playRight(Action then)
{
    afterAnimation(right, rightAnswer, true, std::move(then));
}

void Archery::playWrong(Action then)
{
    afterAnimation(wrong, wrongAnswer, false, std::move(then));
}

void Archery::afterAnimation(const char* label, const char* animation, bool right, Action then)
{
    player.gotoAndStop(label);
    const Clip shown = player[animation].gotoAndPlay(1);
    check = scope.eachFrame([this, shown, right, then = std::move(then)] {
        for (const Clip& it : _optArray) {
            if (!it.atLastFrame())
                continue;
            if (right)
                it.gotoAndStop(1).moveTo({-W, -W});
            else
                it.gotoAndStop(it.frameCount() - 1);
        }
        if (!shown.atLastFrame())
            return;
        check.cancel();
        player.gotoAndStop(idle);
        then();
    });
}

} // namespace zunto
