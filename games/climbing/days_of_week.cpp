#include "games/climbing/days_of_week.h"

#include "games/climbing/contract.h"
#include "games/kit/names.h"
#include "games/kit/words/weekdays.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

namespace parts = climbing::weekdays;

enum PlayerFrame { standing = 1, jumping = 3 };
constexpr int orderings = 3;
constexpr int firstDays = 5; ///< Monday to Friday, so that an ordering never runs past Sunday.
constexpr double overlapped = 0.99; ///< Of a strip's width: where the next strip of scenery begins.

} // namespace

void DaysOfWeekGame::start()
{
    music.loop(packSound(parts::music));
    begin();
}

void DaysOfWeekGame::begin()
{
    allowMove = false;
    speed2 = int(W / 100);
    player = movie[parts::player].gotoAndStop(standing);
    scalingheight(player, 0.35).moveTo({0.2 * W, H - 0.3 * player.height()});
    level1 = movie.child(parts::platform, 1);
    level2 = movie.child(parts::platform, 2);
    const auto platformY = [this](const Clip& level) { return H - (player.height() + level.height()); };
    placing(scalingheight(level1, 0.12), W / 2, platformY(level1));
    placing(scalingheight(level2, 0.12), 2 * W, platformY(level2));

    for (const Clip& level : movie.childrenContaining(parts::platform))
        tilesOf(level.gotoAndStop(1)) = numberedChildren(level, parts::tile);
    for (const Clip& bg : movie.childrenContaining(parts::scenery))
        BgArr.push_back(scalingheight(bg.gotoAndStop(1), 1.01));
    for (double x = 0; const Clip& bg : BgArr) {
        bg.moveTo({std::round(x), 0});
        x += overlapped * bg.width();
    }
    scope.eachFrame([this] { scrollScenery(); });
    deal(level1);
}

void DaysOfWeekGame::deal(const Clip& level)
{
    generateNum = random.randomRange(0, firstDays - 1);
    Count = 0;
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

void DaysOfWeekGame::hop(const Clip& level)
{
    ordered = false;
    std::vector<Clip> tiles = tilesOf(level);
    std::ranges::sort(tiles, {}, [](const Clip& tile) { return tile.toRoot().x; });
    std::vector<double> CheckArr;
    for (const Clip& tile : tiles)
        CheckArr.push_back(tile.toRoot().x);

    player.gotoAndStop(jumping).raise();
    scope.tween(player, 2s, {.to = {.position = tiles.front().toRoot()}, .onEnd = [this, level, CheckArr] {
                                 sounds.play(packSound(weekDaysSndArr[std::size_t(generateNum)]));
                                 hopOn(level, {CheckArr.begin() + 1, CheckArr.end()});
                             }});
}

/// From tile to tile, saying each day on landing.
void DaysOfWeekGame::hopOn(const Clip& level, std::vector<double> CheckArr)
{
    if (Count == std::ssize(CheckArr))
        return leave(level);
    player.gotoAndStop(jumping);
    sounds.play(commonSound("boing/Boing1"));
    const double x = CheckArr[std::size_t(Count)];
    scope.tween(player, 1600ms,
                {.to = {.x = x}, .onEnd = [this, level, CheckArr = std::move(CheckArr)] {
                     ++Count;
                     sounds.play(packSound(weekDaysSndArr[std::size_t(generateNum) + std::size_t(Count)]));
                     hopOn(level, CheckArr);
                 }});
}

/// The character rides the platform off to the left while the scenery goes by.
void DaysOfWeekGame::leave(const Clip& level)
{
    allowMove = true;
    scope.killTweens(player.gotoAndStop(standing));
    scope.tween(level, 2s, {.to = {.x = -0.2 * level.width()}});
    scope.tween(player, 2s, {.to = {.x = 0.5 * player.width()}, .onEnd = [this, level] { NextlevelCall(level); }});
}

void DaysOfWeekGame::NextlevelCall(const Clip& level)
{
    scope.killTweens(level);
    for (const Clip& tile : tilesOf(level))
        dayOn(tile).setText("");
    const Clip next = level == level1 ? level2 : level1;
    next.setX(1.2 * W);
    if (++GameOverCount == orderings) {
        allowMove = false;
        return ending.confetitycode(movie[parts::confetti],
                                    {.ground = ending::Dimmed{{.sized = true}}, .confetti = {.sized = true}});
    }
    deal(next);
    arrived = false;
    scope.tween(next, 3s, {.to = {.x = 0.6 * W}, .onEnd = [this, next] {
                               allowMove = false;
                               arrived = true;
                               if (ordered)
                                   hop(next);
                           }});
}

void DaysOfWeekGame::scrollScenery()
{
    if (!allowMove)
        return;
    for (const Clip& bg : BgArr)
        bg.moveBy({-double(speed2), 0});
    if (const Clip first = BgArr.front(); first.x() <= -first.width()) {
        // Laid a little over the last and above it, as at the start, with its edge on a whole pixel: there the
        // sky's edge and the meadow's would otherwise both be part-covered, and let a line of sky show through.
        first.setX(std::round(BgArr.back().x() + overlapped * first.width()));
        movie.addAt(first, BgArr.back().index());
        std::ranges::rotate(BgArr, BgArr.begin() + 1);
    }
}

} // namespace zunto
