#include "games/feeding/collect_the_jelly.h"

#include "games/feeding/contract.h"

namespace zunto {

namespace jelly = feeding::jelly;

namespace {

const FeastRules feast{
    .pack = jelly::pack,
    .scene = jelly::scene,
    .music = jelly::music,
    .instruction = jelly::instruction,
    .confetti = jelly::confetti,
    .celebration = {.fromStart = false, .leaves = ending::Leaves::AsItStands, .watch = ending::Watch::FrameScript}};
/// Up from the dinosaur's rising mouth in a second, and down its throat in a fifth.
constexpr Gulp intoTheDinosaur{.glide = 1000ms, .shrink = 200ms, .shrinksThere = true};

} // namespace

CollectTheJelly::CollectTheJelly(Stage& stage) : Feast(stage, feast) {}

/// A colour without a voice has no jellies either: the scene stays, and the host's buttons lead out.
bool CollectTheJelly::setUp()
{
    fitCentred(confetti(), 1.01);
    jellyArr = scene.childrenContaining(jelly::jellyMark);
    for (int k = 1; k <= jelly::dinosaurs; ++k)
        dinos.push_back(scene.child(jelly::dinosaur, k).gotoAndStop(1).hide());
    scene[jelly::tapHand].hide();
    const auto chosen = content.row(jelly::colours);
    colour = chosen.value_or("");
    for (const Clip& one : jellyArr)
        one.gotoAndStop(chosen ? content.number() : 1);
    return chosen.has_value();
}

void CollectTheJelly::deal()
{
    scene[jelly::tapHand].moveTo(jellyArr.front().position()).show().gotoAndPlay(1);
    blinking = scope.after(1s, [this] { toggleTapHand(); });
    for (const Clip& one : jellyArr)
        offerTap(one);
}

/// The hand shows for a second, hides for a second, and so on until the first tap.
void CollectTheJelly::toggleTapHand()
{
    const Clip hand = scene[jelly::tapHand];
    if (hand.visible())
        hand.hide().stop();
    else
        hand.show().gotoAndPlay(1);
    blinking = scope.after(1s, [this] { toggleTapHand(); });
}

/// The dinosaurs take turns to rise under the tapped jelly, which goes up into the mouth.
void CollectTheJelly::tapped(const Clip& one)
{
    if (dino || !one.visible())
        return;
    blinking.cancel();
    scene[jelly::tapHand].gotoAndStop(scene[jelly::tapHand].frameCount()).hide();
    scope.offTap(one);
    sounds.play(commonSound("other sounds/tonugueclickup"), [this] { sounds.play(packVoice(colour)); });
    dino = dinos[std::size_t(count++ % jelly::dinosaurs)];
    dino.moveTo({one.raise().position().x, sceneY(1.65 * H)}).gotoAndPlay(1).show();
    scope.tween(dino, 500ms, {.to = {.y = sceneY(0.85 * H)}, .onEnd = [this, one] {
                                  dino.gotoAndPlay(jelly::risen);
                                  swallowing.gulp(one, dino.position(), intoTheDinosaur,
                                                  [this, one] { swallowed(one); });
                              }});
}

/// The dinosaur laughs to the end of its timeline, and sinks out of sight.
void CollectTheJelly::swallowed(const Clip& one)
{
    one.hide();
    sounds.play(commonSound("Sfx/SfxWindChime4"));
    dino.gotoAndPlay(jelly::swallowed);
    laugh = sounds.play(packSound(jelly::laughs[std::size_t(dino == dinos[0] ? 0 : 1)]));
    timelines.atEnd(dino, [this] {
        laugh.stop();
        scope.tween(dino.stop(), 1s, {.to = {.y = sceneY(1.65 * H)}, .onEnd = [this] {
                                          dino.hide();
                                          dino = Clip{};
                                          if (count == std::ssize(jellyArr))
                                              roundWon();
                                      }});
    });
}

} // namespace zunto
