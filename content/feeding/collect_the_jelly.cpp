#include "content/kit/celebration.h"
#include "content/kit/face.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "games/feeding/contract.h"

namespace zunto::content {
namespace {

using namespace feeding::jelly;
using namespace kit;
using namespace palette;

/// The colours of the jellies, by frame.
const std::array<Colour, colours.size()> jellyColours{orange, Colour::rgb(0x3B3850)};

/// Where the jellies wait on the grass, about the scene's middle: clear of the corners, and spread so that a dinosaur
/// rising under one does not hide the others.
constexpr std::array<Point, 6> places{{{-330, 150}, {-200, 60}, {-70, 170}, {60, 70}, {190, 170}, {320, 80}}};

/// A little dinosaur that comes up from below, with plates along its head: its mouth is at its origin, so that a
/// jelly brought there sits on its chin, and its body reaches far below it.
Drawing dinosaurBody(Colour skin)
{
    const Colour shade = darker(skin, 0.25);
    Drawing body;
    for (const auto& [x, y, size] :
         {std::tuple{-84.0, -214.0, 40.0}, {-46, -262, 48}, {0, -280, 54}, {46, -262, 48}, {84, -214, 40}})
        body.fill(polygon({{x - size / 2, y + size / 2}, {x, y - size / 2}, {x + size / 2, y + size / 2}}),
                  painted(lighter(skin, 0.45)), shade, 4);
    const Path shape = svgPath("M-120 330C-126 150-124 0-110-150Q-90-270 0-270Q90-270 110-150C124 0 126 150 120 330Z");
    body.fill(shape, painted(skin), shade, 5);
    body.fill(ellipse({0, 190}, 80, 130), lighter(skin, 0.55));
    for (const double side : {-1.0, 1.0}) {
        body.fill(ellipse({side * 118, 130}, 26, 42, side * 25), painted(skin), shade, 4);
        body.fill(circle({side * 16, -118}, 6), shade); // Nostrils.
        body.add(cheek(20).moved(side * 70, -66));
    }
    return body;
}

/// Its eyes, high on its head, and its wide mouth over the origin.
Art dinosaurLooking(const Drawing& body, Mood mood, int beat)
{
    ClipBuilder clip;
    clip.place(body);
    clip.place(blinking(eyes(mood, 38).scaled(1.6), beat)).at(0, -180);
    clip.place(mouth(mood).scaled(2.6)).at(0, -52);
    return clip;
}

/// Its timeline: it rises with a hopeful look, opens wide for the jelly until it comes, then chews and laughs.
Art risingDinosaur(Colour skin, int beat)
{
    const Drawing body = dinosaurBody(skin);
    constexpr int chewing = swallowed + 18;
    constexpr int last = swallowed + 44;
    ClipBuilder clip;
    clip.place(breathing(dinosaurLooking(body, Mood::Surprised, beat), 30)).frames(1, risen - 1);
    clip.place(breathing(dinosaurLooking(body, Mood::Singing, beat), 24)).frames(risen, swallowed - 1);
    clip.place(jiggling(dinosaurLooking(body, Mood::Happy, beat), 0.06, 6)).frames(swallowed, chewing);
    clip.place(jiggling(dinosaurLooking(body, Mood::Laughing, beat), 0.04, 10)).frames(chewing + 1, last);
    clip.goToAndPlay(swallowed - 1, risen);
    return clip.stop(last);
}

Art wobblyJelly(Colour colour, int k)
{
    return wobbling(withFace(jelly(colour), {0, -70}, 92, k % 2 ? Mood::Laughing : Mood::Happy, k), 4, 40 + 6 * k);
}

} // namespace

Pack collectTheJelly()
{
    Pack pack{feeding::jelly::pack, key};
    ClipBuilder stage;
    stage.place(livelyScenery(Scenery::Meadow));
    stage.place(contract::numbered(dinosaur, 1), risingDinosaur(purple, 0)).hidden().stopped();
    stage.place(contract::numbered(dinosaur, 2), risingDinosaur(green, 1)).hidden().stopped();
    for (int k = 1; const Point place : places) {
        std::vector<Art> looks;
        for (const Colour colour : jellyColours)
            looks.push_back(wobblyJelly(colour, k));
        stage.place(jellyName(k++), oneToAFrame(looks)).at(place).scaled(0.8);
    }
    stage.place(tapHand, tappingHand()).hidden().passThrough();
    pack.movie().place(scene, stage.clipTo(rectangle(sceneBox())));
    pack.movie().place(feeding::jelly::confetti, kit::confetti()).hidden();

    // A dinosaur looks up at the jelly, which tells these from the jellies that are splatted.
    Drawing eater = dinosaurBody(purple).add(eyes(Mood::Happy, 38).scaled(1.6).moved(0, -180));
    eater = eater.add(mouth(Mood::Singing).scaled(2.6).moved(0, -52)).clipped(rectangle({-140, -300, 280, 330}));
    for (std::size_t k = 0; k < colours.size(); ++k) {
        Drawing motif = eater.moved(110, 0);
        motif.fill(ellipse({30, 40}, 220, 26), painted(lighter(green, 0.2)), darker(green, 0.15), 4); // The grass.
        motif.add(withFace(jelly(jellyColours[k]), {0, -70}, 92).still().scaled(1.5).moved(-60, 24));
        pack.item(int(k + 1), kit::icon(motif, lighter(jellyColours[k], 0.45)));
        pack.voice(std::string{colours[k]} + "_Voxa", colours[k]);
    }
    pack.sound(laughs[0], Sound::effect("giggle").pitched(-5));
    pack.sound(laughs[1], Sound::effect("giggle").pitched(3));
    pack.sound(instruction, Sound::instruction("Collect the jellies!"));
    pack.music(music, "playful");
    pack.promise(promises());
    return pack;
}

} // namespace zunto::content
