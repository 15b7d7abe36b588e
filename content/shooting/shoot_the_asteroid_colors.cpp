#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/shooting/asteroid_field.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

constexpr std::array<Colour, shooting::colours::words.size()> tints{brown, red, green, blue};
/// Little enough that the colour reads at a glance on the whole rock.
constexpr double shine = 0.3;

/// One rock in each colour, a frame for each, in the order of the content numbers.
Art rockOfEachColour()
{
    std::vector<Art> rocks;
    for (std::size_t k = 0; k < tints.size(); ++k)
        rocks.emplace_back(asteroid(tints[k], int(k) * 2 + 1, shine).fitted(Rect::centred({}, 224, 128)));
    return oneToAFrame(rocks);
}

Art colourAsteroid(const Art& rocks)
{
    ClipBuilder looks;
    looks.place(shooting::colours::tint, rocks);
    ClipBuilder star;
    star.place(shooting::looksOf, looks).at(asteroidCentre);
    return star;
}

/// The banner springs afresh each time it asks. It stands whole on its first frame, by which the game sizes it.
Art springingBanner()
{
    ClipBuilder que;
    que.place(banner({640, 96}, pink));
    que.place(shooting::questionText, textField(Rect::centred({0, -6}, 520, 70), 44, ink));
    ClipBuilder question;
    question.place(shooting::questionCard, que)
        .at(0, 48)
        .key(3, Ease::QuadIn)
        .scaled(0.86)
        .key(7, Ease::BackOut)
        .scaled(1.06)
        .key(10)
        .scaled(1);
    return question;
}

Drawing colourIcon(int number)
{
    const Colour tint = tints.at(std::size_t(number - 1));
    return spaceIcon(asteroid(tint, number * 2 - 1, shine));
}

} // namespace

Pack shootTheAsteroidColors()
{
    using namespace shooting;
    Pack pack{colours::key};
    pack.title = "Shoot the Colours";
    MovieBuilder& scene = pack.movie();
    const Art rocks = rockOfEachColour();
    const Art star = colourAsteroid(rocks);

    placeSpace(scene, star);
    ClipBuilder blast;
    blast.place(colours::burst, asteroidBlast(rocks, wordCard(colours::burstText), colours::burstTint)).stopped();
    scene.place(shooting::blast, blast).hidden().passThrough();
    scene.place(shooting::question, springingBanner()).stopped().passThrough();
    scene.place(shooting::wrong, dimmer()).hidden();
    scene.place(shooting::victory, spaceFinale()).hidden().stopped().passThrough();
    pack.promise(colours::promises());

    pack.music(colours::music, "space");
    pack.sound(colours::instruction, Sound::instruction("Shoot the asteroids!"));
    for (int number = 1; number <= int(colours::words.size()); ++number) {
        const std::string_view word = colours::words.at(std::size_t(number - 1));
        pack.voice(fmt::format("{}_Voxa", word), word);
        pack.item(number, colourIcon(number));
    }
    return pack;
}

} // namespace zunto::content
