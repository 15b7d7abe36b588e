#include "content/kit/balloon.h"
#include "content/kit/celebration.h"
#include "content/kit/face.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "games/balloons/contract.h"
#include "games/kit/words/letters.h"

#include <array>
#include <cmath>

namespace zunto::content {
namespace {

using namespace palette;
namespace parts = balloons::fishBubbles;

constexpr double bubbleScale = 0.74;
/// Where the nine bubbles stand, in a loose cluster before the fish's mouth.
constexpr std::array<Point, parts::groups> bubbleSpots{
    {{-30, -128}, {125, -150}, {280, -124}, {35, 12}, {190, -2}, {335, 18}, {-40, 150}, {115, 140}, {265, 158}}};
constexpr Point fishSpot{-262, 40};
constexpr double fishScale = 0.78;

/// A round orange fish that faces right, about 300 wide and 230 high about its origin, without its face.
Drawing fishBody()
{
    Drawing body;
    body.add(kit::shaded(svgPath("M-118 0L-188 -70Q-170 0 -188 70Z"), darker(orange, 0.1)));
    body.add(kit::shaded(svgPath("M-60 -86Q-10 -150 60 -94Z"), darker(orange, 0.12)));
    body.add(kit::shaded(svgPath("M-40 88Q0 130 40 92Z"), darker(orange, 0.12)));
    body.add(kit::glossy(ellipse({0, 0}, 132, 104), orange));
    body.fill(ellipse({-6, 38}, 96, 50), cream.withAlpha(0.9));
    // Two white bands, each as tall as the body where it lies, with a dark edge.
    for (const double x : {-62.0, 0.0}) {
        const auto half = [](double at) { return 104 * std::sqrt(1 - at * at / (132.0 * 132.0)) - 3; };
        const double left = x - 13;
        const double right = x + 13;
        body.fill(svgPath(fmt::format("M{0} {1}Q{2} 0 {0} {3}L{4} {5}Q{6} 0 {4} {7}Z", left, -half(left), left - 14,
                                      half(left), right, half(right), right - 14, -half(right))),
                  white, ink.withAlpha(0.35), 3);
    }
    body.add(kit::shaded(svgPath("M-10 30Q30 12 44 40Q16 56 -10 30Z"), darker(orange, 0.2)));
    return body;
}

/// The fish with its face in a mood.
Art fishWith(kit::Mood mood, int beat = 0)
{
    return kit::withFace(fishBody(), {62, -18}, 96, mood, beat);
}

/// Little bubbles that rise from the fish's mouth and fade.
Art breath(int count, int everyFrames)
{
    ClipBuilder rising;
    for (int k = 0; k < count; ++k) {
        const Drawing bead = Drawing{}.fill(circle({}, 7 + 4 * (k % 3)), white.withAlpha(0.3), white.withAlpha(0.8), 2);
        rising.place(bead)
            .from(1 + k * everyFrames)
            .passThrough()
            .at(128, 8)
            .alpha(0)
            .after(3)
            .alpha(1)
            .after(24, Ease::Linear)
            .at(150 + 12 * (k % 2), -150)
            .alpha(0);
    }
    return rising.lasts(1 + count * everyFrames + 30);
}

/// The fish swims in from the left, wiggling, and blows a few bubbles. It stops on its last frame.
Art swimIn()
{
    ClipBuilder clip;
    clip.place(kit::wobbling(fishWith(kit::Mood::Happy), 6, 12)).at(-420, 40).key(30, Ease::QuadOut).at(0, 0);
    clip.place(breath(3, 5)).from(26);
    return kit::once(clip.lasts(44));
}

/// The fish is pleased: it jumps for joy with a laugh, and sparkles come out.
Art pleased()
{
    ClipBuilder clip;
    clip.place(kit::hop(fishWith(kit::Mood::Laughing), 46, 18));
    for (int k = 0; k < 3; ++k)
        clip.place(kit::sparkle(22, yellow))
            .from(3 + 3 * k)
            .passThrough()
            .at(40 + 50 * k, -90)
            .scaled(0.2)
            .after(6, Ease::BackOut)
            .at(60 + 60 * k, -150 + 20 * k)
            .scaled(1)
            .after(8)
            .alpha(0);
    return kit::once(clip.lasts(22));
}

/// The fish sulks: it shakes its head with a sorry face and grumbles on the frame "Sound".
Art sulking()
{
    ClipBuilder clip;
    clip.place(kit::shake(fishWith(kit::Mood::Sorry), 18));
    clip.place(breath(2, 4)).from(4);
    clip.label(4, parts::grumble);
    return kit::once(clip.lasts(22));
}

/// At rest the fish floats gently and blinks.
ClipBuilder theFish()
{
    ClipBuilder fish;
    fish.state("", kit::floating(fishWith(kit::Mood::Happy), 8, 60));
    fish.state(parts::intro, swimIn(), parts::intro);
    fish.state(parts::pleased, pleased(), parts::pleased);
    fish.state(parts::sulking, sulking(), parts::sulking);
    return fish;
}

/// A soap bubble with a letter in it. The pale water inside is what flashes red.
Art letterBubble(int k)
{
    ClipBuilder face;
    face.place(parts::tinted,
               Drawing{}.fill(circle({}, 74), radial(white.withAlpha(0.85), lighter(sky, 0.55).withAlpha(0.8))))
        .passThrough();
    face.place(parts::letter, textField(Rect::centred({0, 4}, 120, 100), 88, ink)).passThrough();
    face.place(kit::bubble(k % 2 ? pink : sky));

    ClipBuilder bubble;
    const int rise = 36 + 6 * (k % 3);
    bubble.place(parts::face, face).key(1).key(rise / 2).at(0, -7).key(rise).at(0, 0);
    return bubble.lasts(rise);
}

/// One group: the bubble, or its pop on the frame "rightClick".
Art bubbleGroup(int k)
{
    ClipBuilder group;
    group.state("", letterBubble(k), parts::bubble);
    ClipBuilder pop;
    pop.place(kit::bubbleBurst(k % 2 ? pink : sky)).scaled(1.2);
    pop.place(kit::sparkle(30, white)).passThrough().scaled(0.4).key(4, Ease::BackOut).scaled(1.1).key(9).alpha(0);
    group.state(parts::popped, kit::once(pop.lasts(10)), parts::popped);
    return group;
}

Art cover()
{
    ClipBuilder cover;
    cover.frame(kit::sceneBox());
    return cover;
}

} // namespace

Pack fishBubbles()
{
    Pack pack{parts::key};
    ClipBuilder scene;
    scene.place(kit::livelyScenery(kit::Scenery::SeaBed));
    scene.place(parts::fish, theFish()).at(fishSpot).scaled(fishScale);
    for (int k = 1; k <= parts::groups; ++k)
        scene.place(parts::groupOf(k), bubbleGroup(k))
            .at(bubbleSpots.at(std::size_t(k - 1)))
            .scaled(bubbleScale)
            .hidden();
    scene.place(kit::banner({600, 92}, teal)).at(40, -262).passThrough();
    scene.place(parts::question, textField(Rect::centred({40, -266}, 470, 64), 46, ink)).passThrough();
    scene.place(parts::cover, cover()).hidden();
    scene.place(parts::dimmer, kit::dimmer()).hidden();
    scene.place(balloons::confetti, kit::confetti(kit::once(pleased()))).hidden();
    pack.movie().place(parts::scene, scene);
    pack.promise(parts::promises());

    pack.music(parts::music, "ocean");
    // The file keeps its name, but says what the child sees.
    pack.sound(parts::instruction, Sound::instruction("Pop the bubbles with"));
    pack.sound(parts::instructionEnd, Sound::instruction("on them!"));
    for (int number = 1; const std::string_view letter : alphabetLetters) {
        pack.sound(fmt::format("{}_Voxa", letter), Sound::letterName(letter[0]));
        // The fish before its bubbles, the letter's and another's, so that the game is told from the archery that
        // also shows a letter in a bubble.
        const std::string_view other = alphabetLetters[std::size_t(number) % alphabetLetters.size()];
        Drawing motif = fishWith(kit::Mood::Happy).still().scaled(0.5).moved(-100, 50);
        motif.add(kit::bubble(sky).add(lettering(letter, 92, ink).moved(0, 4)).scaled(0.85).moved(55, -50));
        motif.add(kit::bubble(sky).add(lettering(other, 92, ink).moved(0, 4)).scaled(0.55).moved(110, 80));
        pack.item(number++, kit::icon(motif, kit::Scenery::SeaBed));
    }
    return pack;
}

} // namespace zunto::content
