/*
 * Draws the sweets that several feeding games share, and builds the game in which a monster is fed
 * by colour. The order of the colours ties everything together: it numbers the monster's outer
 * states, the blocks of food frames and the icons. Inside each outer state sits a clip of the
 * monster's moods, and the monster and its foods are grouped in one clip so that the dimmer can
 * cover them together.
 */
#include "content/feeding/sweets.h"

#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/monsters.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shapes.h"
#include "content/pack/pack.h"
#include "games/feeding/contract.h"

namespace zunto::content {

// Whatever the variant, the result is fitted into a box of 140 or 150 about the origin, so a
// caller can fit it again to its own size. A variant other than 0 to 3 gives the wrapped sweet.
Drawing sweet(Colour colour, int variant)
{
    using namespace kit;
    switch (variant) {
    case 0: return jelly(colour).moved(0, 90).fitted(Rect::centred({}, 150, 150));
    case 1: return shape(Form::Heart, colour).fitted(Rect::centred({}, 140, 140));
    case 2: return shape(Form::Star, colour).fitted(Rect::centred({}, 150, 150));
    case 3: {
        Drawing lollipop;
        // The stick goes first so that the head hides its top: it starts at y = 10, and the head's
        // box reaches down to -30 + 55 = 25.
        lollipop.fill(rectangle({-6, 10, 12, 90}, 6), palette::cream, palette::grey, 3);
        return lollipop.add(shape(Form::Circle, colour).fitted(Rect::centred({0, -30}, 110, 110)))
            .fitted(Rect::centred({}, 150, 150));
    }
    default: {
        Drawing wrapped;
        // The two twisted ends mirror each other, and their points at 40 lie under the oval, whose
        // box reaches 55.
        for (const double side : {-1.0, 1.0})
            wrapped.fill(polygon({{side * 40, 0}, {side * 95, -38}, {side * 95, 38}}), palette::lighter(colour, 0.25),
                         palette::darker(colour, 0.3), 4);
        return wrapped.add(shape(Form::Oval, colour).fitted(Rect::centred({}, 110, 80)))
            .fitted(Rect::centred({}, 150, 150));
    }
    }
}

namespace {

using namespace feeding::byColour;
using namespace kit;

/// The colours in the game's order, as they are drawn.
constexpr std::array<Colour, colours.size()> paints{palette::green, palette::orange, palette::purple, palette::red,
                                                    palette::blue,  palette::yellow, palette::pink};

/// Every sweet, a frame each, in blocks of five by colour, each frame labelled with its colour.
Art food()
{
    std::vector<Art> sweets;
    for (const Colour colour : paints) {
        for (int variant = 0; variant < perColour; ++variant)
            sweets.push_back(sweet(colour, variant));
    }
    ClipBuilder clip = oneToAFrame(sweets);
    // Frames count from 1 and the division drops the remainder: with five sweets to a colour,
    // frames 1 to 5 give index 0 and frame 6 gives index 1.
    for (int frame = 1; frame <= int(sweets.size()); ++frame)
        clip.label(frame, std::string{colours[std::size_t((frame - 1) / perColour)]});
    return clip;
}

constexpr Point gullet{0, 48}; ///< From the upper lip to the middle of the open mouth.

/// A state that plays once and stays on its last frame.
ClipBuilder once(const Art& art, int frames)
{
    ClipBuilder clip;
    clip.place(art);
    return std::move(clip.lasts(frames).stop(frames));
}

/// The monster's states, a frame each in the game's order, with its mouth zone on all of them.
Art states(const Monster& who)
{
    ClipBuilder up;
    up.place(acting(who, MonsterMood::Hungry)).scaled(0.2).alpha(0).key(12, Ease::BackOut).scaled(1).alpha(1);
    ClipBuilder eating = once(acting(who, MonsterMood::Eating), 3 * chewFrames + 4);
    // The burp comes chewFrames before the last frame, 3 * chewFrames + 4, on which the state then
    // rests.
    eating.label(4, swallowCue).label(2 * chewFrames + 4, burpCue);
    ClipBuilder down;
    down.place(acting(who, MonsterMood::Pleased)).key(14, Ease::BackIn).scaled(0.1).alpha(0);

    ClipBuilder clip;
    // It is placed on the clip itself and not in a state, so it stays while the states change.
    clip.place(mouthArea, Drawing{}.frame(Rect::centred({}, 170, 150))).at(who.mouth + gullet);
    clip.state("", up.lasts(14).stop(14), stateClips[0]);
    // Waiting is neither named nor stopped here, unlike the states that play once.
    clip.state("", acting(who, MonsterMood::Hungry));
    clip.state("", eating, stateClips[2]);
    clip.state("", once(shake(acting(who, MonsterMood::Sorry), 16), 18), stateClips[3]);
    clip.state("", once(hop(acting(who, MonsterMood::Pleased), 60, 16), 32), stateClips[4]);
    clip.state("", down.lasts(16).stop(16), stateClips[5]);
    return clip;
}

} // namespace

Pack feedByColor()
{
    Pack pack{feeding::byColour::pack, key};
    ClipBuilder eater;
    // One state for each colour, named after it, and each holds the moods under the same name, so
    // they are reached in the same way whatever the colour.
    for (std::size_t k = 0; k < paints.size(); ++k)
        eater.state(std::string{colours[k]}, states(monster(0, paints[k])), feeding::byColour::states);

    ClipBuilder held;
    held.place(feeding::byColour::monster, eater).at(215, 250).scaled(0.85);
    const Art sweets = food();
    // Three to a row: k = 4 is in column 1 of row 1, at -175, 160. All places share one clip,
    // which has every sweet as a frame.
    for (int k = 0; k < foods; ++k)
        held.place(contract::numbered(feeding::byColour::food, k + 1), sweets)
            .at(-300 + 125 * (k % 3), -10 + 170 * (k / 3));

    ClipBuilder scene;
    scene.place(scenery(Scenery::Kitchen));
    scene.place(monsters, held);
    // The dimmer comes after the monster and its foods, to lie over them, and before the confetti,
    // which stays bright.
    scene.place(cover, dimmer()).hidden();
    scene.place(feeding::byColour::confetti, confettiShower(1)).hidden().stopped();
    pack.movie().place(feeding::byColour::scene, scene.lasts(2).stop(1));
    pack.promise(promises());

    for (std::size_t k = 0; k < paints.size(); ++k) {
        Drawing motif = acting(monster(0, paints[k]), MonsterMood::Hungry).still();
        // The remainder keeps the variant in range: with five variants, the sixth colour starts
        // again with the jelly.
        motif.add(sweet(paints[k], int(k) % perColour).fitted(Rect::centred({-150, -60}, 170, 170)));
        pack.item(int(k + 1), icon(motif, palette::lighter(paints[k], 0.45)));
        pack.voice(std::string{colours[k]} + "_Voxa", colours[k]);
    }
    pack.sound(instruction, Sound::instruction("Feed the monster!"));
    pack.music(music, "playful");
    return pack;
}

} // namespace zunto::content
