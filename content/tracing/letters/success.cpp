#include "content/kit/balloon.h"
#include "content/kit/celebration.h"
#include "content/kit/mascot.h"
#include "content/kit/monsters.h"
#include "content/kit/motions.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/movie/clip_builder.h"
#include "content/pictures/pictures.h"
#include "content/tracing/letters/letter_art.h"
#include "games/tracing/contract.h"

namespace zunto::content {
namespace {

/// A word for each letter, with that letter's plain sound.
constexpr std::string_view words[] = {"apple",   "ball",  "cat",   "dog",    "egg",  "fish",  "goat",
                                      "hat",     "igloo", "jam",   "kite",   "lion", "moon",  "nest",
                                      "octopus", "pig",   "queen", "rabbit", "sun",  "tiger", "umbrella",
                                      "van",     "whale", "box",   "yak",    "zebra"};

/// Balloons that rise across the page in the last 28 frames. Until then it rests, and shows nothing.
Art balloonsLetGo()
{
    ClipBuilder clip;
    for (int i = 0; i < 9; ++i) {
        const double x = (i - 4) * 150;
        clip.place(kit::balloon(palette::bright(i)))
            .frames(2, 30)
            .height(170)
            .at(x, 420 + i * 53 % 140)
            .key(30, Ease::QuadIn)
            .at(x + 40, -480 + i * 31 % 60);
    }
    return clip.lasts(31).stop();
}

/// The letter, large, beside a card with a picture of its word.
Art trophy(char letter, std::string_view word)
{
    Drawing card = kit::card({200, 250}, palette::bright(letter + 1));
    card.add(picture(word, 140).moved(0, -32));
    card.add(letteringIn(Rect::centred({0, 76}, 164, 60), word, 46, palette::ink));

    ClipBuilder clip;
    clip.place(candyLetter(handwritingOf(letter), palette::bright(letter))).fit(Rect::centred({}, 350, 380));
    clip.place(card).at(295, 60).rotated(6);
    return clip;
}

} // namespace

Art pageBackgrounds(int count)
{
    using enum kit::Scenery;
    constexpr kit::Scenery places[] = {Playroom, Sky, SeaBed, Meadow, Garden, Beach, Farm, Snow, Space, Forest, Jungle};
    const Art balloons = balloonsLetGo();
    ClipBuilder pages;
    for (int i = 0; i < count; ++i) {
        ClipBuilder page;
        page.place(kit::scenery(places[i]));
        page.place(tracing::letters::pageAnimation, balloons);
        pages.state("", page, tracing::letters::chosenPage);
    }
    return pages;
}

Art successAnimation(char firstLetter, const Art& pages)
{
    // The first frame serves the movie's last letter, which is z under its other name.
    std::vector<Art> trophies{trophy(char(firstLetter + 25), words[25])};
    for (int i = 0; i < 26; ++i)
        trophies.push_back(trophy(char(firstLetter + i), words[i]));
    std::vector<Art> characters{kit::mascot(kit::MascotPose::Cheer), kit::mascot(kit::MascotPose::Wave)};
    for (int kind = 0; kind < 3; ++kind)
        characters.push_back(holding(kit::acting(kit::monster(kind), kit::MonsterMood::Pleased)));

    // The page, as large as the screen, waits unseen for a few frames, so that it is painted ahead, a little in each,
    // rather than all in the frame in which it starts to show. All else starts as it fades in.
    constexpr int shows = 6;
    ClipBuilder clip;
    clip.place(tracing::letters::successPage, pages).alpha(0).key(shows).key(shows + 5).alpha(1);
    clip.place(kit::glow(310, palette::white)).from(shows + 5);
    clip.place(tracing::letters::character, oneToAFrame(characters))
        .height(205)
        .at(-285, 255)
        .scaled(0)
        .key(shows + 11)
        .key(shows + 23, Ease::BackOut)
        .scaled(1);
    clip.place(tracing::letters::trophy, oneToAFrame(trophies))
        .at(0, -10)
        .scaled(0)
        .key(shows + 3)
        .key(shows + 25, Ease::ElasticOut)
        .scaled(1);
    clip.place(kit::confettiShower(1)).frames(shows + 7, shows + 6 + kit::confettiFrames);
    clip.label(shows + 3, "CommonSounds/emotions/Cheerkids1.mp3")
        .label(shows + 69, "CommonSounds/zz_Games/Amazing!_Voxa.mp3");
    return clip.lasts(160);
}

} // namespace zunto::content
