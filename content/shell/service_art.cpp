/*
 * Draws a page that asks for a rating, a dialog that asks for feedback and a tower of cloud, and
 * hands them to the movie as exported symbols. The rating page speaks each language: one pass over
 * the table of texts adds a question to the page and a caption to either button, so the three stay
 * in the same order. The feedback dialog and the cloud have a single form. exportServices calls
 * the three builders, which share no state, so they can be exported in any order.
 */
#include "content/kit/button.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/shell/host_parts.h"

#include <cmath>

namespace zunto::content::shell {
namespace {

using namespace palette;
using kit::Glyph;

// One language's wording. A question carries its own line break, and a row that names no face is
// set in Face::Interface.
struct RateTexts {
    std::string_view question;
    std::string_view yes;
    std::string_view no;
    Face face = Face::Interface;
};

// The rows follow the order of the signs on the settings page, English first and Portuguese last.
// ratePage turns the order of rows into the order of frames, so a row out of place would show the
// texts of another language.
constexpr RateTexts rateTexts[languages]{
    {"Do you like\nZunto English?", "Yes!", "No"},
    {"Zunto English가\n마음에 드시나요?", "네!", "아니요", Face::Korean},
    {"¿Te gusta\nZunto English?", "¡Sí!", "No"},
    {"你喜欢\nZunto English 吗？", "喜欢！", "不喜欢", Face::Chinese},
    {"Você gosta do\nZunto English?", "Sim!", "Não"},
};

// The caption's box is 60 narrower than the button, which leaves 30 free at either end: 190 for
// the default width of 250, 280 for the 340 of the feedback button.
Drawing captionedButton(std::string_view caption, Colour colour, Face face = Face::Interface, double width = 250)
{
    const Drawing words = letteringIn(Rect::centred({0, -3}, width - 60, 68), caption, 46, white, face);
    return kit::pillButton({width, 104}, colour).add(rimmed(words, darker(colour, 0.7), 3.5));
}

Drawing goldStar(double radius)
{
    return kit::glossy(star({}, radius, 0.55 * radius, 5, 0.18 * radius), yellow);
}

Art ratePage()
{
    ClipBuilder page;
    page.frame(Rect::centred({}, 780, 560)).passThrough();
    page.place(dialogCard({720, 450}, pink).add(kit::glow(160, pale(yellow)).moved(-190, -45)).moved(0, 35));
    page.place(kit::groundShadow(180).moved(-185, 112));
    page.place(kit::mascot(kit::MascotPose::Wave)).scaled(-0.78, 0.78).at(-188, 112);
    // The stars form an arch. At place 0 the radius is 64 and the spot (0, -205); at place 2 they
    // are 48 and (200, -185). The term with std::abs pulls the smaller outer stars closer
    // together.
    for (int place = -2; place <= 2; ++place)
        page.place(kit::wobbling(goldStar(64 - 8 * std::abs(place)).rotated(12 * place), 5, 50 + 4 * place))
            .at(108 * place - 4 * place * std::abs(place), -205 + 5 * place * place);

    std::vector<Art> yes;
    std::vector<Art> no;
    for (const RateTexts& texts : rateTexts) {
        page.state("", letteringIn(Rect::centred({135, -12}, 370, 190), texts.question, 56, ink, texts.face));
        yes.emplace_back(captionedButton(texts.yes, green, texts.face));
        no.emplace_back(captionedButton(texts.no, blue, texts.face));
    }
    page.place("btnNo", oneToAFrame(no)).at(-145, 180);
    page.place("btnYes", oneToAFrame(yes)).at(145, 180);
    page.place("cancelBtn", kit::button(Glyph::Close, red)).at(335, -180);
    return page;
}

Drawing envelope()
{
    const Rect paper = Rect::centred({}, 120, 82);
    Drawing letter;
    letter.fill(rectangle(paper, 12), linear(white, pale(sky)), blue, 5);
    // The lines of the flap meet at (0, 8), the very spot where the heart sits as a seal.
    letter.stroke(line({{-54, -35}, {0, 8}, {54, -35}}), blue, 5);
    return letter.add(kit::glyph(Glyph::Heart, red).scaled(0.7).moved(0, 8));
}

/// Shown in English only. It is sized by the screen's width, so it is low enough for the widest screen.
Art feedbackQuestion()
{
    Drawing card = dialogCard({700, 400}, sky);
    card.add(kit::glow(150, pale(sky)).moved(-200, 10));
    card.add(lettering("How can we do better?", 38, ink, Face::Interface).moved(105, -105));
    card.add(lettering("Grown-ups, we would love\nto hear from you.", 29, mix(ink, blue, 0.3), Face::Interface)
                 .moved(105, -25));
    card.add(kit::groundShadow(180).moved(-185, 150));

    ClipBuilder dialog;
    dialog.frame(Rect::centred({}, 760, 470)).passThrough();
    dialog.place(card);
    dialog.place(kit::mascot(kit::MascotPose::Think)).scaled(-0.8, 0.8).at(-185, 150);
    dialog.place(kit::floating(envelope().rotated(-12), 6)).at(-290, -178);
    dialog.place("okbtn", captionedButton("Write to us", green, Face::Interface, 340)).at(105, 108);
    dialog.place("cancelBtn", kit::button(Glyph::Close, red)).at(328, -183);
    return dialog;
}

/// A tower of cloud for a column of thumbnails at either edge, which ends above the rate button. With no such column
/// its middle lies on the screen's top left corner, and the quarter that shows is one more cloud in the sky.
Art moreAppsBackdrop()
{
    // Called twice for the same tower: the blue one has each circle 3 larger, so it shows as a rim
    // around the white one laid over it.
    const auto puffs = [](const Fill& paint, double swelling) {
        Drawing tower;
        // Rows lie 57 apart and the circles are at least 38 in radius, so neighbours overlap. The
        // remainder is compared with 0 because that of a negative odd row is -1, not 1.
        for (int row = -3; row <= 3; ++row)
            for (const double side : {-1, 1})
                tower.fill(circle({side * (row % 2 == 0 ? 22 : 28), row * 57.0 + 6 * side}, 38 + swelling), paint);
        return tower.fill(circle({0, -200}, 40 + swelling), paint).fill(circle({0, 185}, 36 + swelling), paint);
    };

    ClipBuilder backdrop;
    // Half of 138 is just what the widest rows need: 28 of offset, 38 of radius and 3 of swelling
    // make 69.
    backdrop.frame(Rect::centred({}, 138, 640)).passThrough();
    backdrop.place(puffs(lighter(sky, 0.45), 3).add(puffs(white, 0)));
    backdrop.place(kit::wobbling(goldStar(26))).at(0, -222);
    return backdrop;
}

} // namespace

void exportServices(MovieBuilder& movie)
{
    movie.exportSymbol("rateUsZunto", ratePage());
    movie.exportSymbol("dialograteUSNow", feedbackQuestion());
    movie.exportSymbol("moreAppPanelMC", moreAppsBackdrop());
}

} // namespace zunto::content::shell
