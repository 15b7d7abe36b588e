/*
 * Takes a picture of numbered dots from its choice to the celebration: `start` picks the picture,
 * `DotChain` follows the finger and calls back on each press and join, and the last join leads
 * through a delay to the animation and then the confetti. The dot that the child should go to next
 * is the one left playing. Each finished line is a clip of its own, because the chain clears its
 * band at every join.
 */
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
    // A single picture needs no content row, and the movie stays on its frame. With several, the
    // row gives both the picture and the frame, and without a row the game is not set up.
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
    ending.hide(ccontent[confetti]);
    sounds.play(packSound(dots::instruction));

    chain.lay(movie, ccontent, ccontent.add(stage.makeClip()), {.colour = lineColour, .width = lineWidth},
              {.pressed = [this] { onDown(); }, .joined = [this](int reached) { joinNextDot(reached); }});
    for (int k = 1; k <= chain.count(); ++k)
        dot(k).gotoAndStop(1);
    raiseDots();
    dot(1).play();
}

void DotToDot::raiseDots() const
{
    for (int k = 1; k <= chain.count(); ++k)
        dot(k).raise();
}

void DotToDot::onDown()
{
    sounds.play(commonSound("Sfx/Sfx pick"));
    const int currDot = chain.current();
    dot(currDot).gotoAndStop(1);
    if (currDot < chain.count())
        dot(currDot + 1).play();
    // Dot 1 is pressed but never joined, so its number is said here; it is said again if the child
    // lifts before dot 2.
    if (currDot == 1)
        sounds.sayNumber(1);
}

void DotToDot::joinNextDot(int reached)
{
    const Clip from = dot(reached - 1);
    const Clip to = dot(reached).gotoAndStop(1);
    sounds.sayNumber(reached);
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    allLines.push_back(ccontent.add(stage.makeClip()).drawLine(from.position(), to.position(), lineWidth, lineColour));
    // The new line went onto the dots' own parent, so the dots are raised again to lie above it.
    raiseDots();

    if (!chain.complete()) {
        dot(reached + 1).play();
        return;
    }
    if (rules.voices == Voices::Early)
        sounds.play(word);
    scope.after(rules.endDelay, [this] { onGameOver(); });
}

void DotToDot::onGameOver()
{
    // Early has said the word at the last join, so the praise follows here. Otherwise the word
    // comes now, and Late keeps the praise until the animation has ended.
    sounds.play(rules.voices == Voices::Early ? praise : word);
    // The finger may still be down from the last join, so the chain must stop following it.
    chain.lift();
    for (int k = 1; k <= chain.count(); ++k)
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
