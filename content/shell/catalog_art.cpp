/*
 * Draws the catalog's background, the awning over its column and one tab for each category, and
 * exports them as symbols. The background layers a faded landscape under a paper column, and the
 * column's width also sets the measures of the awning. Small motif drawings are made first, then
 * listed in a table with their category names; a tab wraps a motif in a plain and a chosen state.
 * The place in that table decides both the symbol's number and the tab's colour.
 */
#include "content/kit/landscape.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pictures/pictures.h"
#include "content/shell/host_parts.h"

#include <fmt/core.h>

// The catalog is laid out by the screen's width, which is 1000 units here. Nothing in it moves.
namespace zunto::content::shell {
namespace {

using namespace palette;

// The column's paper, the awning and the place of innerBg are all worked out from this width.
constexpr double columnWidth = 200;
// The frame of a tab. EMPTYLOGO takes its width from here too, so that it stays as wide as the
// tabs.
constexpr Size tabSize{220, 102};

/// Every screen shows at least y = -210 to 210 of it.
Drawing landscape()
{
    Drawing view;
    view.fill(rectangle({0, -500, 1500, 1000}), linear({{0.15, lighter(sky, 0.5)}, {0.7, lighter(sky, 0.88)}}));
    // form counts up with the places, so the five clouds get the forms 0 to 4.
    for (int form = 0; const Point place : {Point{760, -185}, {340, -320}, {560, 10}, {900, -20}, {700, -325}})
        view.add(kit::cloud(form++).scaled(0.55).tinted(lighter(sky, 0.8), 0.45).moved(place));

    // The land is gathered in a drawing of its own so that one tint can fade the hills, trees and
    // flowers together. The tint is the same pale sky that ends the gradient above, which makes
    // the land look far off.
    Drawing land;
    land.fill(ellipse({860, 330}, 420, 190), lighter(teal, 0.45));
    land.add(kit::tree().scaled(0.4).moved(940, 160)).add(kit::pine().scaled(0.3).moved(880, 150));
    land.fill(ellipse({380, 370}, 440, 200), lighter(green, 0.3));
    land.add(kit::bush().scaled(0.45).moved(290, 188)).add(kit::fruitTree().scaled(0.36).moved(480, 186));
    land.fill(svgPath("M0 300C250 330 500 250 750 250S1200 300 1500 270V500H0Z"), linear(lighter(lime, 0.2), green));
    for (int k = 0; k < 7; ++k)
        land.add(kit::flower(bright(k)).scaled(0.5).moved(270 + 110 * k, 330 + 22 * (k % 2)));
    view.add(land.tinted(lighter(sky, 0.88), 0.55));
    // Trims what the hills push past the edges of the sky.
    return view.clipped(rectangle({0, -500, 1500, 1000}));
}

/// A strip of warm paper with a scalloped edge.
Drawing column()
{
    // The paper ends at right - 8 and the circles reach right + 2, which makes the scallops. Their
    // centres are 28 apart and they are 32 across, so they overlap and leave no gaps along the
    // edge.
    const auto strip = [](double right, const Fill& fill) {
        Drawing paper;
        paper.fill(rectangle({0, -500, right - 8, 1000}), fill);
        for (double y = -484; y < 490; y += 28)
            paper.fill(circle({right - 14, y}, 16), fill);
        return paper;
    };
    // The wooden strip reaches x = 210 and the sand one on top of it 206, so 4 units of wood show
    // as a rim.
    return strip(columnWidth + 8, wood).add(strip(columnWidth + 4, sand));
}

Art categoryBackground()
{
    ClipBuilder background;
    background.place("bg", landscape().add(column()));
    // An empty clip that only holds a name and a position, x = 98.
    background.place("innerBg", Art{}).at(columnWidth / 2 - 2, 0);
    return background;
}

/// A striped shade over the head of the column. It hangs down to its origin, and its scallops a little further.
Art awning()
{
    constexpr int stripes = 7;
    // 210 / 7 = 30 for a stripe. The 210 is also how far the column's scallops reach, so awning
    // and column end together.
    constexpr double stripe = (columnWidth + 10) / stripes;
    constexpr double radius = stripe / 2;
    Drawing cloth;
    // The shade goes in first and 5 lower than the cloth: its scallops reach y = 15 and the
    // cloth's y = 10, which leaves a thin shadow below.
    for (int k = 0; k < stripes; ++k)
        cloth.fill(circle({k * stripe + radius, 0}, radius), night.withAlpha(0.18));
    for (int k = 0; k < stripes; ++k) {
        const Colour colour = k % 2 == 0 ? lighter(teal, 0.2) : white;
        // Each stripe but the last reaches under the next, so that no seam shows between them.
        cloth.fill(rectangle({k * stripe, -200, k + 1 < stripes ? stripe + 1 : stripe, 195}), colour);
        cloth.fill(circle({k * stripe + radius, -5}, radius), colour);
    }
    return holding(cloth);
}

/// The main picture, with a smaller one on each side.
Drawing trio(std::string_view left, std::string_view middle, std::string_view right)
{
    // The middle picture is added last, so it stays on top should a neighbour touch it.
    Drawing group = picture(left, 40).moved(-53, 10);
    return group.add(picture(right, 40).moved(53, 10)).add(picture(middle, 62));
}

/// Letter blocks in a row, in the type that children read.
Drawing blocks(std::initializer_list<std::string_view> letters, int firstColour)
{
    Drawing row;
    int k = 0;
    for (const std::string_view letter : letters) {
        Drawing block = kit::tile({100, 100}, bright(firstColour + k));
        block.add(lettering(letter, 72, ink).centred({0, -3}));
        // A block is 48 wide after scaling and the step is 50, so neighbours almost touch. Even
        // and odd blocks tilt and shift in opposite ways.
        row.add(block.scaled(0.48).rotated(k % 2 == 0 ? -7 : 5).moved(50 * k, k % 2 == 0 ? 3 : -3));
        ++k;
    }
    // Centring the finished row lets callers pass one letter or several without working out an
    // offset.
    return row.centred();
}

Drawing wordCard(std::string_view word, Colour colour)
{
    return kit::card({150, 100}, colour).add(lettering(word, 58, ink)).scaled(0.5);
}

Drawing sightWords()
{
    return wordCard("the", pink).rotated(-8).moved(-37, -3).add(wordCard("you", blue).rotated(7).moved(37, 4));
}

Drawing phonics()
{
    Drawing sounds = picture("ear", 54).moved(48, 2);
    // The two arcs stand for sound on its way from the letter at x = -36 to the ear at 48.
    for (const double radius : {14.0, 24.0})
        sounds.stroke(arc({-8, 2}, radius, -40, 40), purple, 4.5);
    return sounds.add(blocks({"a"}, 0).scaled(1.1).moved(-36, 0));
}

Drawing flashCards()
{
    Drawing hand;
    // side is -1, 0 or 1 and fans the cards out. Its square lowers both outer cards alike: side -1
    // turns a card by -14 and puts it at (-42, 4).
    const auto deal = [&](std::string_view word, Colour colour, double side) {
        Drawing card = kit::card({100, 124}, colour).add(picture(word, 68));
        hand.add(card.scaled(0.47).rotated(14 * side).moved(42 * side, 4 * side * side));
    };
    deal("fish", blue, -1);
    deal("sun", orange, 1);
    // Dealt last, so that the upright middle card covers the inner edges of the other two.
    deal("apple", red, 0);
    return hand;
}

Drawing shapes()
{
    Drawing three = kit::glossy(circle({-48, 5}, 23), red);
    three.add(kit::glossy(rectangle(Rect::centred({48, 5}, 44, 44), 7), blue));
    return three.add(kit::glossy(regularPolygon({0, 8}, 38, 3, 8), yellow));
}

Art tab(const Drawing& motif, Colour colour)
{
    const Rect card = Rect::centred({}, 172, 91);
    Drawing normal;
    normal.fill(rectangle({card.x, card.y + 4, card.width, card.height}, 20), darker(sand, 0.35));
    normal.fill(rectangle(card, 20), linear(white, cream));

    // The chosen tab points at the panel.
    const Path pointing = joined(rectangle(card.grown(2), 22), polygon({{80, -24}, {110, 0}, {80, 24}}, 5));
    // The outline is 2 larger than the card, and its shadow lies 3 lower. It ends at 45.5 + 2 + 3
    // = 50.5, just inside the frame's half height of 51, and its arrow aims at the frame's right
    // edge, x = 110.
    Drawing chosen;
    chosen.add(Drawing{}.fill(pointing, darker(colour, 0.4)).moved(0, 3)).fill(pointing, colour);
    chosen.fill(rectangle(card.grown(-4), 17), linear(lighter(colour, 0.6), lighter(colour, 0.85)));

    ClipBuilder tab;
    tab.frame(Rect::centred({}, tabSize.width, tabSize.height));
    // The plain state comes first and the chosen one second. The motif and the name are placed
    // once, outside both drawings.
    tab.state("", normal);
    tab.state("", chosen);
    tab.place(motif.scaled(0.9).moved(0, -12));
    const TextBox name = textField(Rect::centred({0, 29}, 156, 28), 21, ink, "", Face::Interface);
    // The text lies one level down: the clip topicTxt holds the field chngtxt.
    tab.place("topicTxt", holding(name, "chngtxt"));
    return tab;
}

} // namespace

void exportCatalog(MovieBuilder& movie)
{
    movie.exportSymbol("Categorybg", categoryBackground());
    movie.exportSymbol("awning", awning());
    // Its upper half keeps the first tab clear of the awning.
    movie.exportSymbol("EMPTYLOGO", holding(Drawing{}.frame(Rect::centred({}, tabSize.width, 236))));

    // The order matters. A row's position, counted from 0, becomes part of its symbol's name, so a
    // row put in or moved renames the ones after it. SPELLING is the eighth row and is exported as
    // SPELLING_7.
    const std::pair<std::string, Drawing> motifs[]{
        {"WHATSNEW", trio("sparkles", "gift", "balloon")},
        {"LEARNABC", blocks({"A", "B", "C"}, 0)},
        {"PHONICS", phonics()},
        {"RHYMES", trio("music", "drum", "trumpet")},
        {"FLASHCARDS", flashCards()},
        {"LEARNTOREAD", trio("castle", "book", "dragon")},
        {"SIGHTWORDS", sightWords()},
        {"SPELLING", blocks({"c", "a", "t"}, 3)},
        {"NOUNS", trio("ball", "teddy bear", "hat")},
        {"VERBS", trio("swim", "run", "dance")},
        {"ADJECTIVES", trio("cold", "happy", "hot")},
        {"COLORS", trio("crayon", "paint", "rainbow")},
        {"SHAPES", shapes()},
        {"ANIMALS", trio("elephant", "lion face", "giraffe")},
        {"BIRDS", trio("duck", "parrot", "owl")},
        {"WATERANIMALS", trio("tropical fish", "whale", "crab")},
        {"VEHICLES", trio("airplane", "fire engine", "sailboat")},
        {"FRUITSVEGETABLES", trio("carrot", "apple", "banana")},
        {"MYWORLD", trio("house", "earth", "tree")},
        {"DICTIONARY", trio("magnifying glass", "books", "ladybug")},
    };
    int number = 0;
    for (const auto& [name, motif] : motifs) {
        movie.exportSymbol(fmt::format("{}_{}", name, number), tab(motif, bright(number)));
        ++number;
    }
}

} // namespace zunto::content::shell
