#include "games/tracing/dot_to_dot.h"

#include "games/kit/words/praise.h"

namespace zunto {
namespace {

using namespace tracing;
using dots::Voices;

constexpr double lineWidth = 5;
constexpr Colour lineColour = Colour::rgb(0xFFFFFF);

} // namespace

void DotToDot::start()
{
    std::optional<std::string_view> picture = rules.pictures.front();
    if (rules.pictures.size() > 1) {
        picture = content.row(rules.pictures);
        if (!picture)
            return;
        movie.gotoAndStop(content.number());
    }
    word = packVoice(*picture);
    praise = drawPraise(praiseVoices7);
    setGame();
}

void DotToDot::setGame()
{
    music.loop(packSound(rules.music));
    ccontent = fitCentred(movie[dots::board], 1.01);
    ccontent[dots::alive].gotoAndStop(1).hide();
    _shape = ccontent.add(stage.makeClip());
    ending.hide(ccontent[confetti]);
    sounds.play(packSound(dots::instruction));

    numOfDots = static_cast<int>(ccontent.childrenContaining(tracing::dot).size());
    for (int k = 1; k <= numOfDots; ++k)
        dot(k).gotoAndStop(1).setInput(Input::Whole);
    raiseDots();
    scope.onPress(dot(1).play(), [this] { onDown(); });
}

void DotToDot::raiseDots() const
{
    for (int k = 1; k <= numOfDots; ++k)
        dot(k).raise();
}

void DotToDot::onDown()
{
    sounds.play(commonSound("Sfx/Sfx pick"));
    dot(currDot).gotoAndStop(1);
    if (currDot < numOfDots)
        dot(currDot + 1).play();
    if (currDot == 1)
        sounds.sayNumber(1);
    scope.onMove(movie, [this](const PointerEvent& event) { onMove(event); });
    scope.onRelease(movie, [this] { onUp(); });
}

void DotToDot::onMove(const PointerEvent& event)
{
    _shape.clearDrawing().drawLine(dot(currDot).position(), ccontent.fromRoot(event.position), lineWidth, lineColour);
    if (!gameOver && event.target == ccontent.find(tracing::dot, currDot + 1))
        joinNextDot();
}

void DotToDot::onUp()
{
    scope.off(movie, Pointer::Move);
    scope.off(movie, Pointer::Release);
    _shape.clearDrawing();
}

void DotToDot::joinNextDot()
{
    const Clip from = dot(currDot);
    const Clip reached = dot(++currDot).gotoAndStop(1);
    sounds.sayNumber(currDot);
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    scope.offPress(from);
    allLines.push_back(
        ccontent.add(stage.makeClip()).drawLine(from.position(), reached.position(), lineWidth, lineColour));
    raiseDots();
    _shape.clearDrawing();

    if (currDot < numOfDots) {
        scope.onPress(reached, [this] { onDown(); });
        dot(currDot + 1).play();
        return;
    }
    gameOver = true;
    if (rules.voices == Voices::Early)
        sounds.play(word);
    scope.after(rules.endDelay, [this] { onGameOver(); });
}

void DotToDot::onGameOver()
{
    sounds.play(rules.voices == Voices::Early ? praise : word);
    onUp();
    for (int k = 1; k <= numOfDots; ++k)
        dot(k).hide();
    for (const Clip& line : allLines)
        line.hide();
    allLines.clear();
    timelines.playOnce(ccontent[dots::alive], [this] { OnComplete(); });
}

void DotToDot::OnComplete()
{
    if (rules.voices == Voices::Late)
        sounds.play(praise);
    ending.confetitycode(ccontent[confetti], {.ground = ending::Dimmed{}});
}

} // namespace zunto
