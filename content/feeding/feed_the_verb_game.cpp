/*
 * Builds a game with a noun monster and a verb monster, each under a sign, and foods that carry
 * words. A look, counted from 1, picks both the colour and the kind of monster, and the foods
 * follow the same order, so a food can match the monster that wants it. Each monster is a clip of
 * states, and in each state lies a clip with all the looks; whoever changes the look has to do so
 * in the state that is showing.
 */
#include "content/feeding/sweets.h"
#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/monsters.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "games/feeding/contract.h"

#include <set>

namespace zunto::content {
namespace {

using namespace feeding::nounsAndVerbs;
using namespace kit;

/// The noun monster is round and eared, in cool colours; the verb monster has three eyes, in warm ones.
constexpr int nounKind = 4;
constexpr int verbKind = 2;
// The first looksEach colours belong to the noun monster and the rest to the verb monster. The
// foods use this order too, so moving a colour recolours both.
constexpr std::array<Colour, looks> lookColours{palette::blue,   palette::teal,   palette::purple, palette::sky,
                                                palette::green,  palette::orange, palette::red,    palette::pink,
                                                palette::yellow, palette::lime};
constexpr std::array<Colour, 2> signColours{palette::blue, palette::orange};

Monster lookOf(int look)
{
    return monster(look <= looksEach ? nounKind : verbKind, lookColours[std::size_t(look - 1)]);
}

constexpr Point gullet{0, 48}; ///< From the upper lip to the middle of the open mouth.
constexpr Size signSize{210, 78};
constexpr Point signPlace{0, -444}; ///< Above the head and its eyes, from the feet.

/// Every look in one mood, a frame each, with the sign that says whose the monster is.
Art looksIn(MonsterMood mood, int whose)
{
    ClipBuilder clip;
    // All the looks are here, also those of the other kind, so that a look's number is its frame
    // in either monster.
    for (int look = 1; look <= looks; ++look)
        clip.state("", acting(lookOf(look), mood));
    // The sign and its text are placed on the clip and not in a state, so they stay the same for
    // every look.
    clip.place(tile(signSize, palette::lighter(signColours[std::size_t(whose)], 0.55)).moved(signPlace.x, signPlace.y));
    clip.place(label, textField(Rect::centred(signPlace, signSize.width - 24, signSize.height - 14), 54, palette::ink,
                                labels[std::size_t(whose)]));
    return clip;
}

/// A state that plays once and stays on its last frame.
ClipBuilder once(ClipBuilder clip, int frames)
{
    return std::move(clip.lasts(frames).stop(frames));
}

/// The monster's states, a frame each in the game's order.
Art monsterClip(int whose)
{
    const char* look = whose == 0 ? nounLook : verbLook;
    const Point mouth = monster(whose == 0 ? nounKind : verbKind).mouth;

    ClipBuilder waiting;
    waiting.place(look, looksIn(MonsterMood::Hungry, whose));
    // Only the waiting state has a mouth area; it is not there while the monster eats, refuses,
    // hops or leaves.
    waiting.place(mouthArea, Drawing{}.frame(Rect::centred({}, 170, 150))).at(mouth + gullet);

    ClipBuilder eating;
    eating.place(look, looksIn(MonsterMood::Eating, whose));
    eating = once(std::move(eating), 3 * chewFrames + 4);
    eating.label(4, swallowCue);

    ClipBuilder refusing;
    Placing& shaking = refusing.place(look, looksIn(MonsterMood::Sorry, whose));
    // The tilt goes -6, 6, -6, 6 at frames 3, 6, 9 and 12. Frame 15 is odd and would tilt again,
    // so it is set to 0, and the monster stands straight up to frame 18.
    for (int frame = 3; frame <= 15; frame += 3)
        shaking.key(frame).rotated(frame == 15 ? 0 : (frame % 2 ? -6 : 6));

    ClipBuilder full;
    Placing& hopping = full.place(look, looksIn(MonsterMood::Pleased, whose));
    // Two hops: up at 8 and down at 16, then up at 24 and down at 32, which is the frame where the
    // state stops, so it ends on the ground.
    for (const int start : {0, 16})
        hopping.key(start + 8, Ease::QuadOut).at(0, -55).key(start + 16, Ease::QuadIn).at(0, 0);

    ClipBuilder down;
    // It has shrunk and faded by frame 14, and the state rests on frame 16 with nothing to be
    // seen.
    down.place(look, looksIn(MonsterMood::Pleased, whose)).key(14, Ease::BackIn).scaled(0.1).alpha(0);

    ClipBuilder up;
    // While it pops up, the noun monster's look has a name of its own; the verb monster's keeps
    // the usual one.
    up.place(whose == 0 ? nounLookPopping : verbLook, looksIn(MonsterMood::Hungry, whose))
        .scaled(0.2)
        .alpha(0)
        .key(12, Ease::BackOut)
        .scaled(1)
        .alpha(1);

    ClipBuilder clip;
    // The order of these calls decides the frames, while the constants, which count from 1, only
    // pick the names. Both have to agree.
    clip.state("", waiting, stateClips[Waiting - 1]);
    clip.state("", eating, stateClips[Eating - 1]);
    clip.state("", once(std::move(refusing), 18), stateClips[Refusing - 1]);
    clip.state("", once(std::move(full), 32), stateClips[Full - 1]);
    clip.state("", once(std::move(down), 16), stateClips[Leaving - 1]);
    clip.state("", once(std::move(up), 14), stateClips[PoppingUp - 1]);
    return clip;
}

constexpr Size tagSize{104, 38};

/// A food: every sweet, a frame each, five to a look in the look's colour, over a tag for its word.
Art foodClip()
{
    std::vector<Art> sweets;
    for (int look = 1; look <= looks; ++look) {
        // The frame is (look - 1) * picturesPerLook + kind + 1: with five to a look, kind 2 of
        // look 3 is on frame 13. The sweet's box ends at y = 10, just above the tag, which starts
        // at 13.
        for (int kind = 0; kind < picturesPerLook; ++kind)
            sweets.push_back(sweet(lookColours[std::size_t(look - 1)], kind).fitted(Rect::centred({0, -24}, 68, 68)));
    }
    ClipBuilder pictures = oneToAFrame(sweets);
    pictures.place(card(tagSize, palette::grey).moved(0, 32));
    pictures.place(word, textField(Rect::centred({0, 31}, tagSize.width - 12, tagSize.height - 8), 26, palette::ink));
    // From the outside in, the path is the holder, the picture, and in it the word, which stays
    // while the sweets change.
    return holding(holding(pictures, picture), holder);
}

} // namespace

Pack feedTheVerbGame()
{
    Pack pack{feeding::nounsAndVerbs::pack, key};
    ClipBuilder held;
    held.place(nounMonster, monsterClip(0)).at(-262, 205).scaled(0.55);
    held.place(verbMonster, monsterClip(1)).at(262, 205).scaled(0.55);
    const Art food = foodClip();
    // Two columns and two rows: k = 3 is at 80, 150, between the monsters.
    for (int k = 0; k < foods; ++k)
        held.place(contract::numbered(feeding::nounsAndVerbs::food, k + 1), food)
            .at(k % 2 ? 80 : -80, k < 2 ? -18 : 150)
            .scaled(1.5);

    ClipBuilder scene;
    scene.place(scenery(Scenery::Playroom));
    scene.place(monsters, held);
    scene.place(cover, dimmer()).hidden();
    scene.place(feeding::nounsAndVerbs::confetti, confettiShower(3)).hidden().stopped();
    pack.movie().place(feeding::nounsAndVerbs::scene, scene.lasts(2).stop(1));
    pack.promise(promises());

    // One set serves both lists, so a word that is both a noun and a verb gets a single voice.
    std::set<std::string_view> voiced;
    for (const WordList words : {WordList{NounWordsArray}, WordList{VerbWordArr}}) {
        for (const std::string_view said : words) {
            if (voiced.insert(said).second)
                pack.voice(std::string{said} + "_Voxa", said);
        }
    }
    pack.sound(instruction, Sound::instruction("Feed the monsters!"));
    pack.music(music, "playful");

    Drawing motif = acting(lookOf(1), MonsterMood::Hungry).still().scaled(0.5).moved(-62, 70);
    motif.add(acting(lookOf(6), MonsterMood::Hungry).still().scaled(0.5).moved(62, 70));
    pack.item(icon(motif, palette::lighter(palette::yellow, 0.4)));
    return pack;
}

} // namespace zunto::content
