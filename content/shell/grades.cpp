/*
 * Draws the buttons for the three grades and the home screen's background. A table describes the
 * grades, and gradeButton turns one row into a card with a portrait window, a name and a row of
 * stars. homeBackground sets animals into a garden scene and adds the language line and a badge
 * for each language.
 */
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "content/shell/host_parts.h"

namespace zunto::content::shell {
namespace {

using namespace palette;

/// A child who cannot read tells the grades apart by their colour, their animal and their number of stars.
struct Grade {
    std::string_view name;
    Colour colour;
    std::string_view animal;
    // Also decides where the animal stands, as its centre is put half this size above a common
    // foot line.
    double animalSize;
    std::string_view toy;
};

// The position is the grade's index, which the host passes to gradeButton and which sets the
// number of stars, so the rows must stay in order.
constexpr Grade grades[]{
    {"Pre-K", orange, "hatching chick", 140, "teddy bear"},
    {"Kindergarten", green, "puppy", 148, "crayon"},
    {"Grade 1", purple, "owl", 160, "books"},
};

Drawing portrait(const Grade& grade, const Rect& window)
{
    Drawing view;
    view.fill(rectangle(window), linear(lighter(grade.colour, 0.62), lighter(grade.colour, 0.85)));
    view.add(kit::rays(190, white, 14).moved(window.centre()));
    view.fill(ellipse({150, window.bottom() + 22}, 200, 62), lighter(grade.colour, 0.42));
    // The backdrop is clipped to the round-cornered window before the animal and the toy are
    // added, so the clip cannot cut into them.
    view = view.clipped(rectangle(window, 30));
    // The foot line is 8 above the window's bottom. In the window used here that is y = 230, and
    // the puppy of size 148 is centred at 156.
    view.add(
        bordered(picture(grade.animal, grade.animalSize), 5).moved(140, window.bottom() - 8 - grade.animalSize / 2));
    view.add(bordered(picture(grade.toy, 62), 4).moved(230, window.bottom() - 40));
    return view;
}

} // namespace

Art gradeButton(int index)
{
    // index must be 0, 1 or 2, as it picks the row directly.
    const Grade& grade = grades[index];
    const Colour deep = darker(grade.colour, 0.3);
    constexpr Rect card{12, 26, 276, 284};
    constexpr Rect window{28, 42, 244, 196};

    Drawing button;
    button.frame({0, 0, 300, 328});
    button.fill(rectangle({card.x - 2, card.y + 16, card.width + 4, card.height + 2}, 48), night.withAlpha(0.16));
    button.fill(rectangle(card.grown(6), 50), white);
    button.fill(rectangle(card, 44), linear(grade.colour, deep));
    button.add(portrait(grade, window));
    button.add(rimmed(letteringIn({34, 242, 232, 60}, grade.name, 44, white, Face::Interface), darker(deep, 0.6), 3.5));
    // One star more than the index, centred on x = 150. Index 2 gives 92, 150 and 208; index 1
    // gives 121 and 179. The division has to be by 2.0, as whole numbers would turn 1 / 2 into 0
    // and push that pair to the right.
    for (int k = 0; k <= index; ++k) {
        const Path outline = star({150 + (k - index / 2.0) * 58, 32}, 28, 15, 5, 4);
        button.stroke(outline, white, 9).add(kit::glossy(outline, yellow));
    }
    return holding(button);
}

Art homeBackground()
{
    Drawing scene = kit::scenery(kit::Scenery::Garden);
    scene.add(picture("duck", 74, Facing::Right).moved(-128, 268));
    for (const double x : {-196, -244})
        scene.add(picture("chick", 40, Facing::Right).moved(x, 286));
    scene.add(picture("snail", 52, Facing::Left).moved(215, 282));
    scene.fill(rectangle(Rect::centred({0, -256}, 570, 84), 42), white);

    // It lies under the settings button, and only peeps out.
    std::vector<Art> badges;
    // Languages count from 1, and the badges are collected in that order.
    for (int language = 1; language <= languages; ++language) {
        // The white disc is 140 across under a badge of 100, which leaves a white rim of 20 before
        // both are shrunk together.
        const Drawing badge = Drawing{}.fill(circle({}, 70), white).add(languageBadge(language));
        badges.emplace_back(badge.fitted(Rect{-77, 38, 34, 34}));
    }

    ClipBuilder background;
    background.place(scene);
    // Scaled by 0.58 the field measures about 522 by 75, which fits the white plate of 570 by 84
    // drawn at the same height.
    background.place("langTxt", textField(Rect::centred({}, 900, 130), 96, night, "", Face::Interface))
        .at(0, -256)
        .scaled(0.58);
    background.place("setLanguage", oneToAFrame(badges));
    return background;
}

} // namespace zunto::content::shell
