/*
 * Draws the logo, the splash that builds it up piece by piece, the title screen and the rate
 * button. The logo's letters and ribbon are made once as separate drawings with their places:
 * logo() joins them into one still picture, and splash() moves each on its own. The title screen
 * is a still scene that includes the logo, with a waving mascot and a pulsing play button placed
 * over it. Those two are clips of their own, so each runs for its own length.
 */
#include "content/kit/balloon.h"
#include "content/kit/buildings.h"
#include "content/kit/button.h"
#include "content/kit/face.h"
#include "content/kit/landscape.h"
#include "content/kit/mascot.h"
#include "content/kit/places/panorama.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pictures/pictures.h"
#include "content/shell/host_parts.h"

namespace zunto::content::shell {
namespace {

using namespace palette;

// Measured from the logo's origin. logo() and splash() both use it, so the animation ends with the
// ribbon where the still logo has it.
constexpr Point ribbonPlace{0, 92};

// The place is kept apart from the drawing so that the splash can scale a letter about its own
// middle. Moved beforehand, the letter would fly in from the logo's origin instead.
struct LogoLetter {
    Drawing drawing; ///< About its origin.
    Point place;
};

// Four copies of the letter are stacked from the bottom up: a blue shadow 7 lower, a broad white
// rim, a dark edge 3 lower and the coloured face. The rims shrink from 17 to 6 to 4, so that each
// copy still shows around the one above it.
Drawing sweetLetter(std::string_view letter, Colour colour)
{
    const auto written = [&](const Fill& fill) { return lettering(letter, 215, fill, Face::Interface); };
    Drawing sweet = rimmed(written(white), darker(sky, 0.55), 17).moved(0, 7);
    sweet.add(rimmed(written(white), white, 17));
    sweet.add(rimmed(written(darker(colour, 0.5)), darker(colour, 0.5), 6).moved(0, 3));
    return sweet.add(rimmed(written(colour), linear(lighter(colour, 0.3), colour), 4));
}

/// The letters of the name, dancing along an arch.
std::vector<LogoLetter> logoLetters()
{
    struct Step {
        std::string_view letter;
        Colour colour;
        Point place;
        double tilt;
    };
    // The arch is highest at the third letter, with y at -52, and the tilt grows from -9 to 9
    // along it. The letters get different gaps because their widths differ.
    constexpr Step steps[]{{"Z", red, {-226, -28}, -9},
                           {"u", orange, {-104, -46}, -4},
                           {"n", green, {24, -52}, 2},
                           {"t", blue, {138, -46}, 5},
                           {"o", purple, {248, -32}, 9}};
    std::vector<LogoLetter> letters;
    for (const auto& [letter, colour, place, tilt] : steps)
        letters.push_back({sweetLetter(letter, colour).rotated(tilt), place});
    return letters;
}

Drawing logoRibbon()
{
    return kit::banner({430, 92}, red).add(lettering("English", 68, night, Face::Interface).moved(0, -4));
}

Drawing letterBlock(std::string_view letter, Colour colour)
{
    return kit::tile({92, 92}, colour)
        .add(lettering(letter, 68, darker(colour, 0.6), Face::Interface).centred({0, -3}));
}

/// A meadow that leaves the middle of its sky to the logo.
Drawing titleMeadow()
{
    // The scene is put together from back to front: sky, clouds, the far ridge with house and
    // pine, then the near ridge and what grows on it. Moving a line changes what covers what.
    kit::Panorama scene{kit::wideScene};
    scene.wash(linear({{0, lighter(sky, 0.1)}, {0.65, lighter(sky, 0.8)}}));
    scene.put(kit::sun().add(kit::stillFace().scaled(0.72)), 497, -220, 0.76);
    scene.put(kit::rainbow().tinted(white, 0.35), 0, 150, 1.75);
    scene.put(kit::cloud(0), -440, -235, 0.8);
    scene.put(kit::cloud(2), 660, -130, 0.7);
    scene.put(kit::cloud(1), -690, -150, 0.6);
    scene.put(kit::cloud(1), -385, 75, 1.05);
    scene.put(kit::cloud(0), 385, 75, 1.05);
    scene.ridge({120, 104, 60, 84, 56, 100}, lighter(teal, 0.62), lighter(green, 0.55));
    scene.put(kit::house(), 520, 112, 0.42);
    scene.put(kit::pine(), -470, 112, 0.32);
    scene.ridge({132, 150, 126, 142, 122, 148}, lighter(lime, 0.5), mix(lighter(lime), kit::leafGreen, 0.7), 190);
    scene.put(kit::fruitTree(), -610, 190, 1);
    scene.put(kit::tree(), 670, 185, 0.9);
    scene.put(kit::bush(kit::leafGreen, pink), 570, 215, 0.8);
    scene.scatter({kit::grassTuft()}, 24, 175, 312, 0.7);
    // The counter gives each flower the next bright colour. The wide gaps in the row are left for
    // the mascot, who stands at -235, and for the letter blocks between 206 and 304.
    for (int k = 0; const double x : {-520, -480, -80, 120, 410, 450, 620})
        scene.put(kit::flower(bright(k++)), x, 306, 0.6);
    scene.put(kit::balloon(pink).rotated(-8), -470, -110, 0.42);
    scene.put(kit::balloon(yellow).rotated(8), 480, -60, 0.36);
    return scene.still();
}

Drawing titleScenery()
{
    Drawing scene = titleMeadow();
    // The blocks are 92 high, so the lower two, centred at 226, stand on 272, where the shadow
    // lies. The third, at 134, rests on their tops at 180.
    scene.add(kit::groundShadow(250).moved(255, 272));
    scene.add(letterBlock("B", blue).moved(206, 226)).add(letterBlock("C", green).rotated(3).moved(304, 226));
    scene.add(letterBlock("A", red).rotated(-5).moved(252, 134));
    scene.add(picture("bird", 70, Facing::Left).moved(252, 58));
    return scene.add(logo().scaled(0.95).moved(0, -150));
}

/// He waves, and then stands still for a long while: a screen at rest costs nothing to show.
Art greetingMascot()
{
    const Art waving = kit::mascot(kit::MascotPose::Wave);
    // Whole rounds of the wave, so that it is not cut off halfway. With a wave of 30 frames he
    // would wave up to frame 120 and stand still from 121 on.
    const int greeting = 4 * waving.frames();
    ClipBuilder mascot;
    mascot.place(waving).frames(1, greeting);
    mascot.place(waving.still()).frames(greeting + 1, greeting + 12 * framesPerSecond);
    return mascot;
}

Art playButton()
{
    ClipBuilder button;
    Placing& disc = button.place(kit::button(kit::Glyph::Play, orange)).height(150);
    // A beat takes 20 frames, 9 to swell and 11 to settle. The clip stops on the last key, at
    // normal size, so the button beats three times and then rests.
    for (int beat = 0; beat < 3; ++beat)
        disc.after(9).scaled(1.12).after(11).scaled(1);
    return button.stop(disc.latestKey());
}

} // namespace

Drawing logo()
{
    Drawing whole = logoRibbon().moved(ribbonPlace);
    for (const auto& [drawing, place] : logoLetters())
        whole.add(drawing.moved(place));
    return whole;
}

Art splash()
{
    // Added to the place of the ribbon and of each letter, so the logo moves as a whole.
    constexpr Point logoPlace{0, 70};
    Drawing backdrop;
    backdrop.fill(rectangle(kit::sceneBox()), linear(lighter(sky, 0.25), lighter(sky, 0.75)));
    backdrop.add(kit::glow(315, white));
    backdrop.add(kit::cloud(0).moved(-560, -170)).add(kit::cloud(1).moved(540, -120));
    backdrop.add(kit::cloud(2).scaled(0.7).moved(-380, 250)).add(kit::cloud(0).scaled(0.8).moved(420, 240));

    ClipBuilder splash;
    splash.place(backdrop);
    splash.place(kit::mascotHead()).at(0, -60).scaled(0.2).key(16, Ease::BackOut).at(0, -150).scaled(1.05);
    // The ribbon starts later than the letters but is placed before them, so that it lies beneath
    // them as in logo().
    splash.place(logoRibbon()).from(26).at(logoPlace + ribbonPlace).scaled(0.1, 0.8).key(42, Ease::BackOut).scaled(1);
    // Letters start at frames 4, 8, 12, 16 and 20 and take 14 frames each, so the last one lands
    // at 34, while the ribbon is still opening.
    int start = 4;
    for (const auto& [drawing, place] : logoLetters()) {
        splash.place(drawing).from(start).at(logoPlace + place).scaled(0.1).after(14, Ease::BackOut).scaled(1);
        start += 4;
    }
    // The start goes on from 24, where the letters left it, and is raised before use: the sparkles
    // begin at 27, 30, 33 and 36. The last is full-grown at 48, which leaves the finished logo in
    // view until frame 70.
    for (const Point place : {Point{-330, -90}, {300, -130}, {345, 130}, {-300, 190}}) {
        splash.place(kit::sparkle(26, yellow))
            .from(start += 3)
            .at(place)
            .scaled(0.1)
            .after(12, Ease::BackOut)
            .scaled(1);
    }
    return splash.lasts(70).stop(70);
}

Art titleOverlay()
{
    ClipBuilder title;
    title.place(titleScenery());
    title.place(greetingMascot()).at(-235, 285).scaled(0.84);
    title.place(playButton()).at(0, 150);
    return title;
}

Art rateButton()
{
    Drawing button = kit::blankButton(pink).scaled(1.04);
    button.add(kit::glossy(star({0, 1}, 39, 21, 5, 6), yellow)).add(kit::stillFace().scaled(0.32).moved(0, 4));
    // The frame runs from 0 to 140 across and from -160 to 0 down, so the clip's origin is its
    // bottom left corner and the button stands up and to the right of it.
    return holding(button.moved(72, -72).frame({0, -160, 140, 160}));
}

} // namespace zunto::content::shell
