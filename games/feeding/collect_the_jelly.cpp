#include "games/feeding/collect_the_jelly.h"

#include "games/feeding/contract.h"

namespace zunto {

namespace jelly = feeding::jelly;

CollectTheJelly::CollectTheJelly(Stage& stage) : Game(stage, jelly::pack) {}

double CollectTheJelly::sceneY(double screenY) const
{
    return scene.fromRoot({0, screenY}).y;
}

void CollectTheJelly::start()
{
    cornerBackButton();
    sounds.play(packSound(jelly::instruction));
    music.loop(packSound(jelly::music));
    ending.hide(fitCentred(movie[jelly::confetti], 1.01).gotoAndStop(1));
    scene = fitCentred(movie[jelly::scene], 1.01);
    jellyArr = scene.childrenContaining(jelly::jellyMark);
    for (const Clip& one : jellyArr)
        one.gotoAndStop(1);
    for (int k = 1; k <= jelly::dinosaurs; ++k)
        dinos.push_back(scene.child(jelly::dinosaur, k).gotoAndStop(1).hide());
    tapHand = scene[jelly::tapHand].hide();

    // A colour without a voice has no jellies either: the scene stays, and the host's buttons lead out.
    const auto chosen = content.row(jelly::colours);
    if (!chosen)
        return;
    colour = *chosen;
    for (const Clip& one : jellyArr)
        one.gotoAndStop(content.number());

    tapHand.moveTo(jellyArr.front().position()).show().gotoAndPlay(1);
    blinking = scope.after(1s, [this] { toggleTapHand(); });
    for (const Clip& one : jellyArr)
        scope.onTap(one, [this, one] { onJellyClick(one); });
}

/// The hand shows for a second, hides for a second, and so on until the first tap.
void CollectTheJelly::toggleTapHand()
{
    if (tapHand.visible())
        tapHand.hide().stop();
    else
        tapHand.show().gotoAndPlay(1);
    blinking = scope.after(1s, [this] { toggleTapHand(); });
}

void CollectTheJelly::endHint()
{
    blinking.cancel();
    tapHand.gotoAndStop(tapHand.frameCount()).hide();
}

void CollectTheJelly::onJellyClick(const Clip& tapped)
{
    if (dino || !tapped.visible())
        return;
    endHint();
    scope.offTap(tapped);
    tapped.raise();
    sounds.play(commonSound("other sounds/tonugueclickup"), [this] { sounds.play(packVoice(colour)); });

    dino = dinos[std::size_t((count + 1) % jelly::dinosaurs)];
    ++count;
    dino.moveTo({tapped.position().x, sceneY(1.65 * H)}).gotoAndPlay(1).show();
    scope.tween(dino, 500ms, {.to = {.y = sceneY(0.85 * H)}, .onEnd = [this, tapped] { onDinoTweenComplete(tapped); }});
}

/// The dinosaur is up, and the jelly goes into its mouth.
void CollectTheJelly::onDinoTweenComplete(const Clip& eaten)
{
    dino.gotoAndPlay(jelly::risen);
    scope.tween(eaten, 1s, {.to = {.y = dino.position().y}, .onEnd = [this, eaten] { scaleJelly(eaten); }});
}

void CollectTheJelly::scaleJelly(const Clip& eaten)
{
    scope.tween(eaten, 200ms, {.to = {.scale = 0}, .onEnd = [this, eaten] { onJellyTweenComplete(eaten); }});
}

void CollectTheJelly::onJellyTweenComplete(const Clip& eaten)
{
    eaten.hide();
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    dino.gotoAndPlay(jelly::swallowed);
    laughing.push_back(sounds.play(packSound(jelly::laughs[std::size_t(dino == dinos[0] ? 0 : 1)])));
    timelines.atEnd(dino, [this] { at_last_frame(); });
}

/// The swallow is over: the laughs stop, and the dinosaur sinks out of sight.
void CollectTheJelly::at_last_frame()
{
    dino.stop();
    for (const Channel& laugh : laughing)
        laugh.stop();
    laughing.clear();
    scope.tween(dino, 1s, {.to = {.y = sceneY(1.65 * H)}, .onEnd = [this] { dinoDownTweenComplete(); }});
}

void CollectTheJelly::dinoDownTweenComplete()
{
    dino.hide();
    dino = Clip{};
    if (count > std::ssize(jellyArr))
        ending.confetitycode(
            movie[jelly::confetti],
            {.fromStart = false, .leaves = ending::Leaves::AsItStands, .watch = ending::Watch::FrameScript});
}

} // namespace zunto
