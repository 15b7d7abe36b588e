#include "games/spelling/fishing.h"
#include "games/spelling/contract.h"

#include <cmath>

namespace zunto {

namespace fishing = spelling::fishing;
namespace {

constexpr double dartShare = 0.1; ///< Of the screen's height, in a frame.
constexpr double backShare = 0.05; ///< Of the way home, in a frame.
constexpr double homeShare = 0.02; ///< Of the way home, within which the hook is home.
constexpr double shortRelease = 0.1; ///< Of the screen's height: nearer than this the hook is home at once.
constexpr int pullFrom = 7;
constexpr int cheerFrame = 4;

double length(Point vector)
{
    return std::hypot(vector.x, vector.y);
}

} // namespace

void FishingGame::layOut()
{
    const Clip bg = fitCentred(movie[fishing::background], 1.0);
    boat = movie[fishing::boat];
    hook = boat[fishing::hook].gotoAndStop(1);
    boat.clearDrawing(); // The line would count in its size.
    for (const Clip& boats : {boat, movie[fishing::moments]})
        placing(scalingheight(boats, 0.4), 0.05 * W, 0.6 * H);
    for (const char* cover : {fishing::lose, fishing::finale, fishing::wrongFlash})
        fitCentred(movie[cover], 1.01);
    movie[fishing::wrongFlash].gotoAndStop(1).hide();
    placing(movie[fishing::farBackground], bg.x() + 0.99 * bg.width(), H / 2);
}

void FishingGame::readyTheBoat()
{
    hook[fishing::glint].gotoAndPlay(1);
    movie[fishing::moments].gotoAndStop(1).gotoAndStop(2);
    aniMonster().gotoAndStop(pullFrom);
    for (const char* part : {fishing::moments, fishing::lose, fishing::finale})
        movie[part].hide();
    movie[fishing::finale].gotoAndStop(1);
}

void FishingGame::enterPlay(const std::vector<std::string_view>& words,
                            const std::function<double(std::size_t)>& placeX,
                            const std::function<double(std::size_t)>& placeY)
{
    std::vector<Clip> fish = movie.childrenContaining(fishing::fish);
    for (const Clip& each : fish) {
        scalingheight(each.moveTo({-W, -W}).gotoAndStop(1), fishRules.height);
        each.setInput(Input::Normal);
    }
    fish.resize(std::min(fish.size(), words.size()));
    inPlay.clear();
    labels.assign(words.begin(), words.end());
    for (std::size_t k = 0; k < fish.size(); ++k) {
        // The look first: a body of another look is another picture, which would lose the turn.
        fish[k].gotoAndStop(random.randomRange(1, fish[k].frameCount()));
        Fish swimmer{fish[k]};
        face(swimmer, facing(swimmer) * (k % 2 == 0 ? 1 : -1));
        fish[k].field(fishing::label).setText(labels[k]);
        swimmer.speed = randomRange(0.005 * H, 0.006 * H);
        inPlay.push_back(swimmer);
        const std::size_t number = k;
        scope.onTap(fish[k], [this, number] { fn_hook(number); });
    }
    for (const Clip& background : movie.childrenContaining(fishing::background))
        scalingheight(background, 1.01);
    for (std::size_t k = 0; k < inPlay.size(); ++k)
        placing(inPlay[k].clip, placeX(k), placeY(k));
}

void FishingGame::armHook()
{
    scope.onPress(hook, [this] { onDragDown(); });
}

void FishingGame::disarmHook()
{
    scope.offPress(hook);
}

void FishingGame::watch(Point from)
{
    lineStart = from;
    hook.gotoAndStop(1);
    rest = hook.position();
    returning = false;
    drawLine();
    enter = scope.eachFrame([this] { onEnter(); });
}

void FishingGame::stopWatching()
{
    enter.cancel();
}

void FishingGame::onDragDown()
{
    hook[fishing::glint].gotoAndStop(1);
    returning = false;
    onHookTaken();
    drag = scope.drag(hook, {.onDrop = [this] { release(); }});
}

void FishingGame::release()
{
    drag.cancel();
    hook[fishing::glint].gotoAndStop(1);
    drawLine();
    offset = rest - hook.position();
    const bool atOnce = length(offset) < shortRelease * H;
    if (atOnce)
        hook.moveTo(rest);
    else
        returning = true;

    std::vector<std::size_t> overlapping;
    for (std::size_t k = 0; k < inPlay.size(); ++k)
        if (inPlay[k].swim != Swim::Leaving && inPlay[k].clip.visible() && inPlay[k].clip.overlaps(hook))
            overlapping.push_back(k);
    if (!overlapping.empty())
        onUp(overlapping);
    if (atOnce)
        arrive();
}

/// The hook comes home once after each release, however short the way.
void FishingGame::arrive()
{
    returning = false;
    hook.moveTo(rest);
    drawLine();
    onRest();
}

void FishingGame::onEnter()
{
    for (Fish& fish : inPlay)
        swim(fish);
    if (returning) {
        hook.moveBy(offset * backShare);
        if (length(rest - hook.position()) < homeShare * length(offset))
            arrive();
    }
    drawLine();
}

void FishingGame::swim(Fish& fish) const
{
    const Clip& clip = fish.clip;
    const double direction = facing(fish);
    const double half = clip.width() / 2;
    switch (fish.swim) {
    case Swim::Swimming:
        clip.setX(clip.x() + direction * fish.speed);
        if (clip.x() > W - half)
            face(fish, -1);
        else if (clip.x() < half - 0.5)
            face(fish, 1);
        return;
    case Swim::Tapped:
        clip.setX(clip.x() + direction * dartShare * H);
        if ((direction > 0 && clip.x() > W - half) || (direction < 0 && clip.x() < half - 0.5)) {
            fish.swim = Swim::Swimming;
            face(fish, -direction);
        }
        return;
    case Swim::Fleeing: {
        clip.setX(clip.x() + direction * dartShare * H);
        const double beyond = half * fish.speed;
        if (clip.x() > W + beyond || clip.x() < -beyond) {
            fish.swim = Swim::Swimming;
            face(fish, clip.x() > W ? -1 : 1);
        }
        return;
    }
    case Swim::Leaving: clip.setX(clip.x() + direction * dartShare * H); return;
    }
}

void FishingGame::fn_hook(std::size_t number)
{
    if (hook.frame() == 1)
        hook[fishing::glint].gotoAndPlay(1);
    Fish& fish = inPlay.at(number);
    if (fish.swim == Swim::Swimming)
        fish.swim = Swim::Tapped;
}

void FishingGame::face(const Fish& fish, double direction) const
{
    for (const char* part : {fishing::body, fishing::tail}) {
        if (std::string_view{part} == fishing::tail && !fishRules.tails)
            continue;
        const Clip flipped = fish.clip[part];
        flipped.setScale(std::abs(flipped.scaleX()) * (direction < 0 ? -1 : 1), flipped.scaleY());
    }
}

double FishingGame::facing(const Fish& fish)
{
    return fish.clip[fishing::body].scaleX() < 0 ? -1 : 1;
}

void FishingGame::drawLine() const
{
    const double pixel = 1 / std::abs(boat.scaleX());
    boat.clearDrawing().drawLine(lineStart, hook.position(), pixel, Colour::rgb(0x000000));
}

void FishingGame::caught(std::size_t number)
{
    const Clip fish = inPlay.at(number).clip;
    look = fish.frame();
    fish.setY(-H);
    inPlay[number].swim = Swim::Leaving;
    disarmHook();
    hook.gotoAndStop(look + 1);
    ++caughtCount;
    pullPending = true;
}

void FishingGame::flee(std::size_t number, bool comesBack)
{
    inPlay.at(number).swim = comesBack ? Swim::Fleeing : Swim::Leaving;
}

void FishingGame::celebrate()
{
    aniMonster().gotoAndStop(pullFrom); // Before the boat leaves the frame that holds it.
    movie[fishing::moments].gotoAndStop(cheerFrame).show();
    boat.hide();
    const Clip ani = movie[fishing::finale].show();
    timelines.playOnce(ani, [this, ani] {
        ani.hide().gotoAndStop(1);
        stopWatching();
        finish();
    });
}

void FishingGame::pull(Location whistle)
{
    sounds.play(whistle);
    boat.hide();
    const Clip aniBoat = movie[fishing::moments].gotoAndStop(2).show();
    const Clip puller = aniMonster();
    puller[fishing::pulledFish].gotoAndStop(look);
    pullPending = false;
    timelines.atEnd(puller.gotoAndPlay(pullFrom), [this] { goToNext(); });
}

} // namespace zunto
