/*
 * Builds the pack in which balloons burst and let out letters. The clips nest: the scene holds the
 * balloons, a balloon has a state for each colour, each colour holds its own burst, and the burst
 * holds a state for each letter. Colour and letter are therefore chosen separately, each by the
 * state of its own clip, while the burst runs along its own timeline.
 */
#include "content/kit/balloon.h"
#include "content/kit/celebration.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/monsters.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "games/balloons/contract.h"
#include "games/kit/words/letters.h"

namespace zunto::content {
namespace {

using namespace palette;
namespace parts = balloons::revealLetter;

// The letter's last key is on frame 25, so it rests in place for the 15 frames that remain.
constexpr int burstFrames = 40;
constexpr double balloonScale = 0.72;

/// The letter on a round cream badge, as it comes out of a balloon.
Drawing badge(std::string_view letter, Colour colour)
{
    Drawing art;
    art.fill(circle({}, 64), radial(white, cream), colour, 7);
    return art.add(lettering(letter, 88, darker(colour, 0.15)).moved(0, 4));
}

/// The balloon whole on the first frame; then it bursts, and the letter springs out and bobs.
Art burst(Colour colour)
{
    // The states follow the order of alphabetLetters, so the first state is the first letter. The
    // badge wears the balloon's colour, which is why the alphabet is drawn anew for each colour.
    ClipBuilder letters;
    for (const std::string_view letter : alphabetLetters)
        letters.state("", badge(letter, colour));

    ClipBuilder clip;
    clip.place(kit::balloon(colour)).onFrame(1);
    clip.place(kit::balloonBurst(colour)).from(2).passThrough();
    // Unseen on frame 1, the letter appears on frame 2 at 0.3 of its size, is full size by frame
    // 9, 8 units up by frame 17 and back by frame 25.
    clip.place(parts::letters, letters)
        .passThrough()
        .alpha(0)
        .key(2)
        .alpha(1)
        .scaled(0.3)
        .key(9, Ease::BackOut)
        .scaled(1)
        .key(17)
        .at(0, -8)
        .key(25)
        .at(0, 0);
    return clip.lasts(burstFrames);
}

/// A colour on each frame, with the burst in it.
Art letterBalloon()
{
    // Every state gives its burst the same name, so the burst is found the same way whichever
    // colour is showing. The first state has bright(0).
    ClipBuilder balloon;
    for (int colour = 0; colour < parts::colours; ++colour)
        balloon.state("", burst(bright(colour)), "burst");
    return balloon;
}

Art monsterCheer()
{
    ClipBuilder monster;
    ClipBuilder victory;
    victory.place(kit::acting(kit::monster(4), kit::MonsterMood::Pleased));
    // The stop on frame 60, the last, makes the cheer play once and hold there instead of starting
    // over.
    monster.place(parts::victory, victory.lasts(60).stop(60)).stopped();
    return monster;
}

Art stub()
{
    ClipBuilder still;
    still.frame(Rect::centred({}, 40, 40));
    return still;
}

} // namespace

Pack popBalloonsRevealLetter()
{
    Pack pack{parts::key};
    ClipBuilder scene;
    scene.place(kit::livelyScenery(kit::Scenery::Sky));
    for (int k = 1; k <= parts::balloons; ++k)
        scene.place(contract::numbered(parts::balloon, k), letterBalloon()).scaled(balloonScale).stopped();
    scene.place(parts::arrow, kit::tappingHand()).hidden().passThrough();
    scene.place(parts::monster, monsterCheer()).scaled(0.6).hidden();
    scene.place(parts::dimmer, kit::dimmer()).hidden();
    scene.place(parts::gameover, stub()).hidden();
    scene.place(balloons::confetti, kit::confetti()).hidden();
    // The background here is the entire scene: balloons, arrow, monster and dimmer are its
    // children, not the movie's.
    pack.movie().place(balloons::background, scene);
    pack.promise(parts::promises());

    pack.music(parts::music, "playful");
    pack.sound(parts::instruction, Sound::instruction("Pop the balloons!"));
    for (int number = 1; const std::string_view letter : alphabetLetters) {
        pack.sound(fmt::format("{}_Voxa", letter), Sound::letterName(letter[0]));
        Drawing motif = kit::balloon(bright(number)).scaled(0.5).moved(-34, -20);
        // The badge is three colours on from the balloon, so the first letter has a bright(1)
        // balloon and a bright(4) badge.
        motif.add(badge(letter, bright(number + 3)).scaled(0.7).moved(26, 18));
        pack.item(number++, kit::icon(motif, kit::Scenery::Sky));
    }
    return pack;
}

} // namespace zunto::content
