/*
 * Draws the pieces that the splat games share: the splash, the covers of the letter games, the
 * wipe button and the icon. Splashes are placed by number, hidden and stopped on their first
 * frame, and placeLetterCovers() adds them after the dimmer and the empty covers.
 */
#include "content/splat/splat_art.h"

#include "content/kit/button.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/palette.h"
#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"
#include "games/splat/contract.h"

namespace zunto::content {

using namespace kit;
using namespace palette;

Art flowerSplash(int form)
{
    constexpr int petals = 8;
    Drawing flower;
    for (int i = 0; i < petals; ++i) {
        // Petals stand 45 degrees apart and a form turns them by 9, so forms 0 to 4 all differ,
        // while form 5 would bring the ring back to where form 0 has it.
        const double angle = i * 360.0 / petals + form * 9;
        const Path petal = ellipse(polar({}, 74, angle), 28, 19, angle);
        flower.fill(petal, white.withAlpha(0.3), white.withAlpha(0.8), 4);
        flower.fill(circle(polar({}, 106, angle + 22.5), 6), white.withAlpha(0.7));
    }
    Drawing face;
    face.fill(circle({}, 40), white.withAlpha(0.15), white.withAlpha(0.8), 4)
        .stroke(arc({0, 2}, 19, 25, 155), white, 5);
    // The face turns less far than it might: forms 0 to 4 tilt it from -18 to 18 degrees, so it
    // stays nearly upright.
    flower.add(face.add(bothSides(Drawing{}.fill(ellipse({14, -10}, 5, 7), white))).rotated(form * 9 - 18));

    ClipBuilder clip;
    clip.frame(Rect::centred({}, 240, 240));
    // The solid blot bursts out by frame 3 and fades by frame 8, while the flower opens beneath
    // that fade and settles on frame 12.
    clip.place(blot(white, form)).frames(1, 8).scaled(0.4).key(3, Ease::QuadOut).scaled(0.95).key(8).alpha(0);
    clip.place(flower).from(3).scaled(0.5).rotated(-30).key(12, Ease::BackOut).scaled(1).rotated(0);
    return clip;
}

void placeSplashes(ClipBuilder& scene, int count)
{
    for (int k = 1; k <= count; ++k)
        scene.place(contract::numbered(zunto::splat::splash, k), flowerSplash(k % 5)).hidden().stopped().passThrough();
}

void placeLetterCovers(ClipBuilder& scene)
{
    using namespace zunto::splat;
    scene.place(letters::dimmer, dimmer()).hidden();
    scene.place(letters::startPicture, Art{}).hidden();
    scene.place(letters::loading, Art{}).hidden();
    placeSplashes(scene, letters::splashes);
}

/// A round button with a soapy sponge. Its origin is its top right corner.
Drawing wipeButton()
{
    Drawing button = blankButton(teal);
    // Measured before the sponge is added, so the button alone decides the centre and the corner.
    // A rim from -50 to 50 each way would move by (-50, 50), which brings its top right corner to
    // the origin.
    const Rect rim = button.bounds();
    Drawing sponge;
    sponge.fill(rectangle(Rect::centred({0, 4}, 54, 36), 10), painted(yellow), darker(yellow, 0.3), 3);
    for (const Point hole : {Point{-14, 0}, {6, 10}, {14, -4}, {-4, 14}})
        sponge.fill(circle(hole, 3.5), darker(yellow, 0.25));
    for (const Point bubble : {Point{-20, -22}, {-6, -28}, {10, -22}})
        sponge.fill(circle(bubble, 7), white.withAlpha(0.85), white, 2);
    button.add(sponge.moved(rim.centre()));
    return button.moved(-rim.right(), -rim.y);
}

Drawing splatIcon(Drawing motif, Colour blotColour, int form)
{
    // The blot is enlarged before the motif joins it, so it ends at 1.45 * 0.54 = 0.78 of its size
    // and the motif at 0.54.
    Drawing icon = blot(blotColour, form).scaled(1.45);
    icon.add(motif);
    return iconFrame(sky).add(icon.scaled(0.54).moved(iconFace.centre()));
}

} // namespace zunto::content
