#include "content/kit/celebration.h"
#include "content/kit/egg.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/balloons/contract.h"
#include "games/kit/words/letters.h"

namespace zunto::content {
namespace {

using namespace palette;
namespace parts = balloons::eggs;
using kit::EggDesign;

/// In the units of an egg, which is 122 high about its middle; the crack runs across it a little above.
constexpr int crackFrames = 6; ///< Each of the two stages of the crack.
constexpr int splits = 2 * crackFrames + 1; ///< The frame on which the shell comes apart.

const EggDesign& designOf(int k)
{
    return kit::eggDesigns.at(std::size_t(k) % kit::eggDesigns.size());
}

/// A nest of straw for an egg to sit in.
Drawing nest()
{
    Drawing nest;
    nest.fill(ellipse({0, 52}, 74, 22), linear(lighter(wood, 0.1), darker(wood, 0.25)));
    for (int k = -3; k <= 3; ++k)
        nest.stroke(curve({{k * 20.0 - 30, 44 + 4.0 * (k % 2)}, {k * 20.0, 58}, {k * 20.0 + 34, 48 - 3.0 * (k % 2)}}),
                    darker(wood, 0.35), 3);
    return nest;
}

/// The egg whole, rocking about its bottom now and then, as an egg does when something stirs in it.
Art rattling(const EggDesign& design, int beat)
{
    ClipBuilder clip;
    Placing& egg = clip.place(kit::eggShell(design).moved(0, -61)).at(0, 61);
    const int at = 10 + beat * 7 % 20;
    egg.key(at).rotated(0).key(at + 3).rotated(-9).key(at + 6).rotated(8).key(at + 9).rotated(-5).key(at + 12).rotated(
        0);
    return clip.lasts(48);
}

/// The shell in two: the bottom stays, before whatever rises from it, and the top flies off. From `from` on.
void splitShell(ClipBuilder& clip, const EggDesign& design, int from)
{
    clip.place(kit::shellPart(design, false)).from(from);
    clip.place(kit::shellPart(design, true))
        .from(from)
        .key(from + 8, Ease::QuadOut)
        .at(46, -96)
        .rotated(38)
        .key(from + 12)
        .alpha(0);
}

/// The inner clip of an opened egg: it rattles and cracks in two stages, over `letter`. With `halves`, it comes
/// apart on the frame after; otherwise what comes out of it breaks it.
ClipBuilder cracking(const EggDesign& design, const Art& letter, bool halves, int frames)
{
    ClipBuilder clip;
    clip.place(parts::letter, letter);
    for (int stage = 0; stage < 2; ++stage) {
        Drawing cracked = kit::eggShell(design);
        cracked.add(kit::cracks(stage * 2, design.shell));
        const int first = 1 + stage * crackFrames;
        clip.place(cracked.moved(0, -61))
            .frames(first, first + crackFrames - 1)
            .at(0, 61)
            .rotated(stage ? 6 : -6)
            .key(first + crackFrames / 2)
            .rotated(stage ? -6 : 6);
    }
    if (halves)
        splitShell(clip, design, splits);
    clip.lasts(frames).stop(frames);
    return clip;
}

/// An egg: whole on its first frame, and on the frame "egg" its inner clip.
Art egg(const EggDesign& design, int beat, const ClipBuilder& inner)
{
    ClipBuilder egg;
    egg.place(nest()).passThrough();
    egg.state("", rattling(design, beat));
    egg.state(parts::egg, inner, parts::egg);
    return egg;
}

/// From its latest key, what came out of an egg springs up to stand at `top` and hops twice, in 30 frames.
void riseAndHop(Placing& it, double top)
{
    const int from = it.latestKey();
    it.key(from + 9, Ease::BackOut).at(0, top).scaled(1).key(from + 13);
    it.key(from + 17, Ease::QuadOut).at(0, top - 24).scaled(0.95, 1.06);
    it.key(from + 21, Ease::QuadIn).at(0, top).scaled(1.06, 0.94).key(from + 24).scaled(1);
    it.key(from + 27, Ease::QuadOut).at(0, top - 14).key(from + 30, Ease::QuadIn).at(0, top);
}

Drawing letterArt(std::string_view letter, Colour colour)
{
    Drawing art = lettering(letter, 96, white).moved(2, 4);
    art.add(lettering(letter, 96, linear(lighter(colour, 0.25), darker(colour, 0.15))));
    return art;
}

/// The letter, low in the egg until the shell comes apart, rises out, is spoken as it comes and hops for joy.
Art letterComesOut(const EggDesign& design, std::string_view letter, Colour colour)
{
    namespace letters = parts::letters;
    constexpr int frames = 46;
    ClipBuilder clip;
    riseAndHop(clip.place(letterArt(letter, colour)).at(0, 20).scaled(0.3).key(splits), -100);
    splitShell(clip, design, splits);
    for (int k = 0; k < 3; ++k)
        clip.place(kit::sparkle(16, k == 1 ? yellow : white))
            .frames(letters::voiceFrame, frames)
            .passThrough()
            .at(0, -90)
            .scaled(0.2)
            .after(8, Ease::QuadOut)
            .at(-60 + 60 * k, -160 + 30 * (k % 2))
            .scaled(1)
            .after(8)
            .alpha(0);
    clip.label(splits, letters::halt);
    return kit::once(clip.lasts(frames));
}

/// A clip that waits unseen, with a frame for each of its three moments.
Art unseenCharacter()
{
    namespace letters = parts::letters;
    ClipBuilder character;
    for (const char* moment : {letters::idle, letters::idleStop, letters::finale}) {
        ClipBuilder still;
        still.frame(Rect::centred({}, 40, 40));
        character.state(moment, still.lasts(12), moment);
    }
    return character;
}

Art tapHint(Point at)
{
    ClipBuilder hint;
    hint.place(kit::tappingHand()).at(at);
    return hint;
}

/// The animal peeks over the rim, springs out when the shell comes apart and hops.
Art animalComesOut(std::string_view animal)
{
    constexpr int frames = 44;
    ClipBuilder clip;
    riseAndHop(clip.place(picture(animal, 120)).at(0, 30).scaled(0.45).key(12).at(0, 4).scaled(0.5), -92);
    return kit::once(clip.lasts(frames));
}

void placeEnding(ClipBuilder& movie)
{
    movie.place(parts::dimmer, kit::dimmer()).hidden();
    movie.place(balloons::confetti, kit::confetti(kit::once(kit::wellDone()))).hidden();
}

} // namespace

Pack tapOnEgg()
{
    namespace letters = parts::letters;
    Pack pack{letters::key};
    constexpr double eggScale = 1.45;
    ClipBuilder field;
    field.place(kit::livelyScenery(kit::Scenery::Garden));
    for (int k = 1; k <= letters::eggs; ++k) {
        const EggDesign& design = designOf(k - 1);
        ClipBuilder inLetter;
        for (int n = 1; const std::string_view letter : alphabetLetters)
            inLetter.state("", letterComesOut(design, letter, bright(k + n++)), parts::reveal);
        const ClipBuilder inner = cracking(design, inLetter, false, 46);
        field.place(parts::eggOf(k), egg(design, k, inner)).at(-285 + 190 * (k - 1), 96).scaled(eggScale);
    }
    field.place(parts::arrow, tapHint({-285, 150})).passThrough();
    field.place(letters::character, unseenCharacter()).hidden();
    pack.movie().place(parts::field, field);
    placeEnding(pack.movie());
    pack.promise(letters::promises());

    pack.music(letters::music, "skipping");
    pack.sound(parts::instruction, Sound::instruction("Tap the eggs!"));
    for (int number = 1; const std::string_view letter : alphabetLetters) {
        pack.sound(fmt::format("{}_Voxa", letter), Sound::letterName(letter[0]));
        Drawing motif = kit::shellPart(designOf(number), false).scaled(1.1).moved(0, 30);
        motif.add(letterArt(letter, bright(number)).scaled(0.8).moved(0, -30));
        pack.item(number++, kit::icon(motif, kit::Scenery::Garden));
    }
    return pack;
}

Pack surpriseEggAnimals()
{
    namespace animals = parts::animals;
    Pack pack{animals::key};
    constexpr double eggScale = 2.0;
    for (int number = 1; const std::string_view animal : animals::animals) {
        ClipBuilder field;
        field.place(kit::livelyScenery(kit::Scenery::Meadow));
        for (int k = 1; k <= animals::eggs; ++k) {
            const EggDesign& design = designOf(number + k);
            const ClipBuilder inner = cracking(design, holding(animalComesOut(animal), parts::reveal), true, 40)
                                          .label(splits, animals::comesOut);
            field.place(parts::eggOf(k), egg(design, k, inner)).at(k == 1 ? -200 : 200, 70).scaled(eggScale);
        }
        field.place(parts::arrow, tapHint({-200, 130})).passThrough();
        pack.movie().state(std::string{animal}, field, parts::field);
        pack.sound(std::string{animal}, Sound::effect(animal));
        Drawing motif = kit::shellPart(designOf(number), false).scaled(1.1).moved(0, 34);
        motif.add(picture(animal, 96).moved(0, -24));
        pack.item(number++, kit::icon(motif, kit::Scenery::Meadow));
    }
    placeEnding(pack.movie());
    pack.promise(parts::promisesOf(animals::eggs));

    pack.music(animals::music, "farm");
    pack.sound(parts::instruction, Sound::instruction("Tap the eggs!"));
    return pack;
}

} // namespace zunto::content
