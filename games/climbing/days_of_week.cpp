#include "games/climbing/days_of_week.h"

#include "games/climbing/contract.h"
#include "games/kit/names.h"
#include "games/kit/words/weekdays.h"

#include <algorithm>

namespace zunto {
namespace {

namespace parts = climbing::weekdays;

enum PlayerFrame { standing = 1, jumping = 3 };
constexpr int orderings = 3;
constexpr int firstDays = 5; ///< Monday to Friday, so that an ordering never runs past Sunday.

const CrossingRules weekdayRules{
    .pack = parts::key,
    .music = parts::music,
    .character = parts::player,
    .hop = {.time = 1600ms, .pose = jumping, .sound = "boing/Boing1"},
    .confetti = parts::confetti,
    .celebration = {.ground = ending::Dimmed{{.sized = true}}, .confetti = {.sized = true}}};
constexpr Hop onto{.time = 2s, .pose = jumping}; ///< From the ground to the first tile.

} // namespace

DaysOfWeekGame::DaysOfWeekGame(Stage& stage) : Crossing(stage, weekdayRules) {}

void DaysOfWeekGame::setUp()
{
    scalingheight(character, 0.35).moveTo({0.2 * W, H - 0.3 * character.height()});
    level1 = movie.child(parts::platform, 1);
    level2 = movie.child(parts::platform, 2);
    const auto platformY = [this](const Clip& level) { return H - (character.height() + level.height()); };
    placing(scalingheight(level1, 0.12), W / 2, platformY(level1));
    placing(scalingheight(level2, 0.12), 2 * W, platformY(level2));
    for (const Clip& level : movie.childrenContaining(parts::platform))
        tilesOf(level.gotoAndStop(1)) = numberedChildren(level, parts::tile);
    std::vector<Clip> strips = movie.childrenContaining(parts::scenery);
    for (const Clip& strip : strips)
        scalingheight(strip.gotoAndStop(1), 1.01);
    layScenery(std::move(strips), int(W / 100));
    deal(level1);
}

void DaysOfWeekGame::deal(const Clip& level)
{
    generateNum = random.randomRange(0, firstDays - 1);
    std::vector<std::string_view> NumArr(weekDays.begin() + generateNum, weekDays.begin() + generateNum + 3);
    random.ShuffleArray(tilesOf(level));
    random.ShuffleArray(NumArr);
    for (std::size_t k = 0; k < NumArr.size(); ++k) {
        const Clip& tile = tilesOf(level)[k];
        dayOn(tile).setText(std::string{NumArr[k]});
        dragging.offer(tile, {.judge = [this, level](const Clip& currTarget) { return OnUp(level, currTarget); }});
    }
}

/// A tile dropped on another changes places with it; one dropped elsewhere goes back. Either way the order is read.
Drop DaysOfWeekGame::OnUp(const Clip& level, const Clip& currTarget)
{
    const std::vector<Clip>& tiles = tilesOf(level);
    const auto partner =
        std::ranges::find_if(tiles, [&](const Clip& tile) { return tile != currTarget && tile.overlaps(currTarget); });
    if (partner != tiles.end()) {
        currTarget.moveTo(partner->position());
        partner->moveTo(dragging.home());
    } else {
        currTarget.moveTo(dragging.home());
    }
    if (inOrder(level)) {
        for (const Clip& tile : tiles)
            dragging.withdraw(tile);
        // A platform that is still coming in is hopped onto once it has come to rest, where its tiles then are.
        if (arrived)
            hop(level);
        else
            ordered = true;
    }
    return Drop::Left;
}

bool DaysOfWeekGame::inOrder(const Clip& level) const
{
    std::array<double, 3> x{};
    for (const Clip& tile : numberedChildren(level, parts::tile)) {
        const auto day = std::ranges::find(weekDays, dayOn(tile).text()) - weekDays.begin();
        x[std::size_t(day - generateNum)] = tile.x();
    }
    return x[0] < x[1] && x[1] < x[2];
}

/// Onto the first tile, then along the others, saying each day on landing; then the character rides the platform
/// off to the left while the scenery goes by.
void DaysOfWeekGame::hop(const Clip& level)
{
    ordered = false;
    std::vector<Point> stops;
    for (const Clip& tile : tilesOf(level))
        stops.push_back(tile.toRoot());
    std::ranges::sort(stops, {}, &Point::x);
    const auto say = [this](std::size_t day) {
        sounds.play(packSound(weekDaysSndArr[std::size_t(generateNum) + day]));
        return true;
    };
    const auto leave = [this, level] {
        travelling = true;
        scope.killTweens(character.gotoAndStop(standing));
        scope.tween(level, 2s, {.to = {.x = -0.2 * level.width()}});
        scope.tween(character, 2s,
                    {.to = {.x = 0.5 * character.width()}, .onEnd = [this, level] { NextlevelCall(level); }});
    };
    character.raise();
    hopTo(stops.front(), onto, [this, stops, say, leave] {
        say(0);
        std::vector<Point> along(stops.begin() + 1, stops.end());
        for (Point& stop : along)
            stop.y = character.y(); // Along the platform, at the height of the first tile.
        hopAlong(along, [say](std::size_t at) { return say(at + 1); }, leave);
    });
}

void DaysOfWeekGame::NextlevelCall(const Clip& level)
{
    scope.killTweens(level);
    for (const Clip& tile : tilesOf(level))
        dayOn(tile).setText("");
    const Clip next = level == level1 ? level2 : level1;
    next.setX(1.2 * W);
    if (++GameOverCount == orderings) {
        travelling = false;
        return celebrate();
    }
    deal(next);
    arrived = false;
    scope.tween(next, 3s, {.to = {.x = 0.6 * W}, .onEnd = [this, next] {
                               travelling = false;
                               arrived = true;
                               if (ordered)
                                   hop(next);
                           }});
}

} // namespace zunto
