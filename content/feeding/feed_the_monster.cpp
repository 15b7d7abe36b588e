/*
 * Dresses the shared catapult game as a game of sight words: the catapult's own builder places the
 * main scene, and this adds the title, a board and a closing scene. The sweets are handed over as
 * a function, so that the builder chooses their size. Sounds are matched to the game's names by
 * position.
 */
#include "content/feeding/sweets.h"
#include "content/shooting/catapult_art.h"

#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "games/feeding/contract.h"
#include "games/kit/words/sight_words.h"

namespace zunto::content {
namespace {

using namespace feeding::sightWords;
using namespace kit;
using namespace palette;

/// The sweets by number, from 1, in the colours of the splashes that they make: red ones splash the second colour,
/// yellow ones the third, and purple ones the first.
struct Carrier {
    Colour colour;
    int variant;
};
// The place in this list is the sweet's number less one, so a new order changes which splash goes
// with which sweet. No pair of colour and variant comes twice, so all can be told apart.
constexpr std::array<Carrier, lastFruit> carriers{Carrier{red, 0}, {red, 1},    {purple, 0}, {yellow, 0}, {purple, 1},
                                                  {red, 2},        {yellow, 1}, {purple, 2}, {red, 3},    {purple, 3}};

Art sweets(double size)
{
    std::vector<Art> all;
    for (const Carrier& it : carriers)
        all.emplace_back(sweet(it.colour, it.variant).fitted(Rect::centred({}, size, size)));
    // Stopped, so that it rests on one sweet until it is sent to another frame.
    return oneToAFrame(all).stop();
}

Art titleStrip()
{
    ClipBuilder clip;
    clip.place(banner({620, 90}, orange));
    clip.place(lettering("Feed the Monster", 54, darker(orange, 0.35))).centredAt({0, -4});
    return clip;
}

Drawing icon()
{
    Drawing tile = iconFrame(Scenery::Garden);
    tile.add(sweet(red, 0).fitted(Rect::centred({-44, -30}, 70, 70)));
    // The word has the card's centre and a box 14 narrower and 12 lower, which leaves a margin of
    // 7 at the sides and 6 above and below.
    tile.add(card({110, 60}, orange).moved(20, 40)).add(letteringIn(Rect::centred({20, 40}, 96, 48), "see", 36, ink));
    return tile;
}

} // namespace

Pack feedTheMonster()
{
    Pack pack{feeding::sightWords::pack, key};
    pack.title = "Feed the Monster";
    MovieBuilder& movie = pack.movie();
    // The game and the finale share this monster, so the one that was fed is the one that
    // celebrates.
    const Monster rig = monster(2);
    placeCatapultGame(movie, {.screen = 1,
                              .textSize = 76,
                              .rig = rig,
                              .fruits = sweets,
                              .cheers = int(cheers.size()),
                              .confettiScene = false,
                              .bannerHangs = true});
    movie.place(title, titleStrip()).passThrough();
    movie.place(board, signboard({600, 400})).hidden();
    movie.place(feeding::sightWords::finale, kit::finale(acting(rig, MonsterMood::Pleased), 2))
        .hidden()
        .stopped()
        .passThrough();
    pack.promise(promises());

    pack.music(shooting::catapult::music, "playful");
    pack.sound(instruction, Sound::instruction("Feed the word!"));
    // The voice has the bare word as its name, with no ending added.
    for (const std::string_view word : sightWordList1)
        pack.voice(word, word);
    // In the order of the game's effects, as the loop below pairs them by index.
    const std::array<Sound, effects.size()> made{
        Sound::effect("pick"),  Sound::effect("fall"),    Sound::effect("bubbles"), Sound::effect("uh-oh"),
        Sound::effect("splat"), Sound::effect("swallow"), Sound::effect("cheer")};
    for (std::size_t k = 0; k < effects.size(); ++k)
        pack.sound(effects[k], made[k]);
    // The cheers are set one by one, so another cheer in the game's list needs its own line here.
    pack.sound(cheers[0], Sound::effect("boing"));
    pack.sound(cheers[1], Sound::effect("whistle up").pitched(4));
    pack.sound(cheers[2], Sound::effect("magic"));
    pack.item(icon());
    return pack;
}

} // namespace zunto::content
