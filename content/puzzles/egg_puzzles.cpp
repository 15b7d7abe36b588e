#include "content/kit/celebration.h"
#include "content/kit/egg.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pack/recipe_book.h"
#include "content/pictures/cutter.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/puzzles/contract.h"

#include <cmath>

namespace zunto::content {
namespace {

using namespace puzzles;
using namespace palette;
using kit::cracks;
using kit::EggDesign;
using kit::eggDesigns;
using kit::eggShell;
using kit::rays;
using kit::shaded;
using kit::shellPart;
using kit::sparkle;

// The movie is drawn in the units of a screen 640 high, which is how the game sizes its parts.
constexpr double eggHeight = 123.08; ///< So that an egg at rest has the size that the game gives it when it is taken.
constexpr double eggWidth = 96;
constexpr double cardSide = 300; ///< The picture on the board.
constexpr double boardHeight = 976.3;
constexpr Point cardPlace{0, 236}; ///< On the board, below its top.
/// An egg that is taken grows to this share of the board's size, so a piece in an egg is drawn that much smaller.
constexpr double inEgg = 1 / 2.148;

/// `PuzzlePiece`: frame n holds "PuzzlePiece<n>", with piece n of every picture.
Art pieceSet(const std::vector<std::vector<Drawing>>& pieces)
{
    ClipBuilder set;
    for (int n = 1; n <= eggs::count; ++n) {
        std::vector<Art> ofPictures;
        for (const std::vector<Drawing>& picture : pieces)
            ofPictures.emplace_back(picture[std::size_t(n - 1)].scaled(inEgg));
        set.place(contract::numbered(eggs::piece, n), oneToAFrame(ofPictures)).onFrame(n);
        set.stop(n);
    }
    return set;
}

ClipBuilder stopsAtEnd(ClipBuilder clip, int frames)
{
    clip.lasts(frames).stop(frames);
    return clip;
}

/// The states of one design of egg, each with its animation `frames`.
Art eggStates(const EggDesign& design, const Art& pieces)
{
    const Drawing shell = eggShell(design);
    ClipBuilder states;
    states.frame(Rect::centred({}, eggWidth, eggHeight));

    // The egg drops into its place within its own box, so that its size is the same in every state.
    ClipBuilder entry;
    entry.clipTo(rectangle(Rect::centred({}, eggWidth + 20, eggHeight)));
    entry.place(shell).scaled(0.35).at(0, -40).key(12, Ease::BounceOut).scaled(1).at(0, 0);
    states.state("", stopsAtEnd(entry, 14), eggs::animation);

    for (int stage = 0; stage < 3; ++stage) {
        ClipBuilder shaking;
        Drawing cracked = shell;
        if (stage > 0)
            cracked.add(cracks(stage, design.shell));
        // The egg turns about its bottom, as an egg rocks in a nest.
        Placing& egg = shaking.place(cracked.moved(0, -40)).at(0, 40);
        for (const int rattle : eggs::rattles) {
            egg.key(rattle, Ease::SineInOut).rotated(0).key(rattle + 2).rotated(-9).key(rattle + 4).rotated(8);
            egg.key(rattle + 6).rotated(-5).key(rattle + 8).rotated(0);
        }
        states.state("", shaking.lasts(78), eggs::animation);
    }

    ClipBuilder cracking;
    cracking.place(shellPart(design, false));
    cracking.place(eggs::piece, pieces).scaled(0.4).key(10, Ease::BackOut).scaled(1).at(0, -12);
    cracking.place(shellPart(design, true)).key(8, Ease::QuadOut).at(34, -70).rotated(40).alpha(0);
    cracking.label(12, eggs::crackEnds);
    states.state(eggs::crackStarts, stopsAtEnd(cracking, 16), eggs::animation);

    ClipBuilder open;
    open.place(shellPart(design, false));
    open.place(eggs::piece, pieces).at(0, -12).key(12).at(0, -18).key(24).at(0, -12);
    states.state("", open, eggs::animation);

    ClipBuilder coming;
    coming.place(shellPart(design, false)).key(10, Ease::QuadIn).at(0, 40).alpha(0);
    coming.place(eggs::piece, pieces).at(0, -12).key(10, Ease::QuadOut).at(0, 0);
    states.state("", stopsAtEnd(coming, 12), eggs::animation);

    ClipBuilder ready;
    ready.place(eggs::piece, pieces).key(14).rotated(-4).key(28).rotated(4).key(42).rotated(0);
    states.state("", ready, eggs::animation);
    return states;
}

Art egg(const Art& pieces, int designCount)
{
    ClipBuilder egg;
    for (int d = 0; d < designCount; ++d) {
        egg.place(eggs::states, eggStates(eggDesigns[std::size_t(d)], pieces)).onFrame(d + 1).stopped();
        egg.stop(d + 1);
    }
    return egg;
}

Drawing nestBack(double height)
{
    Drawing nest;
    nest.fill(ellipse({0, 4}, 262, 30), darker(brown, 0.25));
    for (int k = 0; k < 14; ++k)
        nest.stroke(curve({{-230.0 + k * 33, -10}, {-214.0 + k * 33, -24}, {-196.0 + k * 33, -8}}), lighter(wood, 0.1),
                    5);
    return nest.frame(Rect::centred({}, 530, height));
}

Drawing nestFront(double height)
{
    Drawing nest;
    const Path bowl = svgPath("M-280 -40C-190 -10 190 -10 280 -40C276 20 180 50 0 50C-180 50 -276 20 -280 -40Z");
    nest.add(shaded(bowl, brown));
    for (int k = 0; k < 24; ++k) {
        const double x = -266.0 + k * 23;
        nest.stroke(curve({{x, -30 + std::abs(x) / 12}, {x + 18, -8}, {x + 6, 30 - std::abs(x) / 14}}), wood, 4);
        nest.stroke(curve({{x + 10, -24}, {x - 8, 4}, {x + 14, 34 - std::abs(x) / 10}}), darker(brown, 0.2), 3);
    }
    return nest.frame(Rect::centred({}, 560, height));
}

Drawing branchArt()
{
    Drawing branch;
    const double width = 3000;
    branch.fill(rectangle(Rect::centred({0, 20}, width, 70), 35),
                linear(lighter(kit::bark, 0.1), darker(kit::bark, 0.3)));
    for (int k = 0; k < 40; ++k)
        branch.stroke(line({{-width / 2 + k * 76.0, 6}, {-width / 2 + k * 76.0 + 40, 8}}), darker(kit::bark, 0.35), 3);
    for (int k = 0; k < 24; ++k) {
        const double x = -width / 2 + 40 + k * 125.0;
        branch.add(kit::leaf().scaled(0.55).rotated(k % 2 == 0 ? -60.0 : 55.0).moved(x, -26));
    }
    return branch.frame(Rect::centred({0, 0}, width, 141.4));
}

Drawing pictureCard(const std::string& word, Colour backdrop)
{
    Drawing card;
    card.fill(rectangle(Rect::centred({}, cardSide, cardSide), 18),
              radial(lighter(backdrop, 0.75), lighter(backdrop, 0.35)));
    for (int k = 0; k < 9; ++k)
        card.fill(circle({std::sin(k * 2.3) * 120, std::cos(k * 1.9) * 120}, 10), white.withAlpha(0.35));
    return card.add(picture(word, 236));
}

Art successAnimation(const Drawing& card, const eggs::Picture& picture)
{
    ClipBuilder shine;
    // Two fans of rays, the second set between the first's, shine in turn: the light seems to turn, and neither fan
    // has to be painted anew at another angle on each frame under the confetti.
    const Drawing fan = rays(240, yellow.withAlpha(0.55), 16);
    shine.place(fan).alpha(0).key(10).alpha(1).key(22).alpha(0.15).key(34).alpha(1).key(46).alpha(0.15).key(56).alpha(
        1);
    shine.place(fan)
        .rotated(360.0 / 32)
        .alpha(0)
        .key(16)
        .alpha(1)
        .key(28)
        .alpha(0.15)
        .key(40)
        .alpha(1)
        .key(52)
        .alpha(0.15);
    shine.place(card)
        .scaled(1)
        .key(8, Ease::BackOut)
        .scaled(1.1)
        .key(18)
        .scaled(1)
        .key(28)
        .scaled(1.06)
        .key(38)
        .scaled(1);
    for (int k = 0; k < 6; ++k)
        shine.place(sparkle(14))
            .at(std::sin(k * 1.05) * 170, std::cos(k * 1.05) * 170)
            .alpha(0)
            .key(6 + k * 5)
            .alpha(1)
            .key(12 + k * 5)
            .alpha(0);
    const Drawing ribbon = Drawing{}
                               .fill(rectangle(Rect::centred({}, 280, 64), 32), red, darker(red, 0.25), 4)
                               .add(lettering(std::string{picture.word}, 40, white).centred());
    shine.place(ribbon).at(0, 190).scaled(0).key(14, Ease::BackOut).scaled(1);
    shine.label(6, eggs::callStarts).label(44, eggs::callStops);
    return stopsAtEnd(shine, 60);
}

Art woodboard(const std::vector<Drawing>& cards, const std::vector<std::vector<Piece>>& cuts,
              std::span<const eggs::Picture> pictures)
{
    ClipBuilder picture;
    for (int n = 1; n <= eggs::count; ++n) {
        std::vector<Art> ofPictures;
        for (const std::vector<Piece>& pieces : cuts)
            ofPictures.emplace_back(pieces[std::size_t(n - 1)].art);
        picture.place(contract::numbered(eggs::slot, n), oneToAFrame(ofPictures)).at(cuts[0][std::size_t(n - 1)].place);
    }
    Drawing border;
    for (const Piece& piece : cuts[0])
        border.stroke(piece.edge.transformed(Matrix::translation(piece.place)), white, 3);
    border.stroke(rectangle(Rect::centred({}, cardSide, cardSide), 18), white, 6);
    picture.place(eggs::border, border);

    ClipBuilder successes;
    for (int k = 1; k <= int(cards.size()); ++k) {
        const auto at = std::size_t(k - 1);
        successes.place(eggs::success, successAnimation(cards[at], pictures[at])).onFrame(k);
        successes.stop(k);
    }

    Drawing plank;
    for (const double x : {-150.0, 150.0})
        plank.stroke(line({{x, 0}, {x, 60}}), darker(brown, 0.2), 6);
    plank.fill(rectangle(Rect::centred({0, 236}, 420, 396), 26), linear(lighter(wood, 0.1), darker(wood, 0.15)),
               darker(brown, 0.1), 6);
    for (const double y : {100.0, 236.0, 372.0})
        plank.stroke(line({{-196, y}, {196, y}}), darker(wood, 0.25).withAlpha(0.5), 3);
    for (const Point nail : {Point{-150, 60}, {150, 60}})
        plank.fill(circle(nail, 9), grey, darker(grey, 0.4), 2);

    ClipBuilder board;
    // The board comes down from above the screen's top, which is the top of its window.
    board.clipTo(rectangle(Rect{-300, 0, 600, boardHeight}));
    constexpr int arrival = 20;
    board.place(plank).at(0, -560).key(arrival, Ease::BackOut).at(0, 0);
    board.place(eggs::picture, picture).at(cardPlace + Point{0, -560}).key(arrival, Ease::BackOut).at(cardPlace);
    board.place(eggs::successes, successes)
        .at(cardPlace + Point{0, -560})
        .key(arrival, Ease::BackOut)
        .at(cardPlace)
        .hidden();
    board.stop(arrival);
    return board;
}

/// Each picture's thing out of its card, standing on the grass: it hops now and then, and its shadow with it.
Art outOfTheCards(const std::vector<std::string>& drawings)
{
    std::vector<Art> things;
    for (const std::string& drawing : drawings) {
        ClipBuilder thing;
        constexpr double feet = 112;
        thing.place(Drawing{}.fill(ellipse({}, 84, 14), darker(green, 0.5).withAlpha(0.35)))
            .at(0, feet)
            .key(30)
            .key(38, Ease::QuadOut)
            .scaled(0.8)
            .key(46, Ease::QuadIn)
            .scaled(1)
            .key(54, Ease::QuadOut)
            .scaled(0.85)
            .key(62, Ease::QuadIn)
            .scaled(1);
        thing.place(picture(drawing, 236))
            .key(30)
            .key(38, Ease::QuadOut)
            .at(0, -30)
            .key(46, Ease::QuadIn)
            .at(0, 0)
            .key(54, Ease::QuadOut)
            .at(0, -20)
            .key(62, Ease::QuadIn)
            .at(0, 0);
        things.emplace_back(thing.lasts(90));
    }
    return oneToAFrame(things);
}

/// What the game asks of a child: three pieces of the picture lie in their places, and the last one rises out of a
/// cracked egg beside the board, towards the gap that it leaves. So the puzzle of a bird does not look like the other
/// games that show that bird.
Drawing puzzleIcon(const Drawing& card, const std::vector<Piece>& cut, Colour backdrop, int number)
{
    const Rect whole = card.bounds();
    Drawing motif;
    motif.fill(rectangle(whole, 18), white.withAlpha(0.6)); // The board, which shows through the gap.
    for (std::size_t k = 0; k + 1 < cut.size(); ++k)
        motif.add(bordered(cut[k].art, 3).moved(cut[k].place));
    const Point egg = Point{whole.right(), whole.bottom()} + Point{12, 8};
    const EggDesign& design = eggDesigns[std::size_t(number) % eggDesigns.size()];
    motif.add(bordered(cut.back().art, 3).centred().scaled(0.62).rotated(-10).moved(egg + Point{14, -86}));
    motif.add(shellPart(design, false).scaled(1.3).moved(egg));
    return kit::icon(motif, lighter(backdrop, 0.5));
}

Pack eggPuzzle(const eggs::Rules& rules, std::vector<std::string> drawings, std::string_view tune)
{
    Pack pack{std::string{rules.pack}, std::string{rules.key}};
    std::vector<Drawing> cards;
    std::vector<std::vector<Piece>> cuts;
    std::vector<std::vector<Drawing>> pieces;
    for (int number = 1; const std::string& drawing : drawings) {
        const Colour backdrop = bright(number);
        const Drawing& card = cards.emplace_back(pictureCard(drawing, backdrop));
        const std::vector<Piece>& cut = cuts.emplace_back(zunto::content::cut(card, card.bounds(), 2, 2));
        std::vector<Drawing>& own = pieces.emplace_back();
        for (const Piece& piece : cut)
            own.push_back(bordered(piece.art, 3));
        pack.item(number, puzzleIcon(card, cut, backdrop, number));
        ++number;
    }
    const Art set = pieceSet(pieces);

    ClipBuilder backNest;
    // The nests are drawn at the height that the game gives them on a screen 640 high, and the eggs sit a little
    // above the front nest's rim.
    backNest.place(nestBack(rules.back.height * 640));
    const double sitting = 517 - rules.back.y * 640;
    for (int n = 1; n <= eggs::count; ++n)
        backNest.place(contract::numbered(eggs::place, n), Art{}).at(-195 + (n - 1) * 130.0, sitting);

    MovieBuilder& scene = pack.movie();
    scene.place(eggs::background, kit::scenery(kit::Scenery::Garden));
    scene.place(eggs::branch, branchArt());
    scene.place(eggs::backNest, backNest);
    const Art eggArt = egg(set, rules.designs);
    for (int n = 1; n <= eggs::count; ++n)
        scene.place(contract::numbered(eggs::egg, n), eggArt).stopped();
    scene.place(eggs::frontNest, nestFront(rules.front.height * 640)).passThrough();
    scene.place(eggs::board, woodboard(cards, cuts, rules.pictures)).stopped().passThrough();
    contract::Promises promised = eggs::promises();
    if (rules.comesOut) {
        scene.place(eggs::cameOut, outOfTheCards(drawings)).hidden().passThrough();
        promised.add(eggs::cameOut);
    }
    scene.place(eggs::confetti, kit::confetti()).hidden();
    pack.promise(promised);

    pack.music(rules.music, tune);
    pack.sound(eggs::instruction, Sound::instruction("Tap the eggs!"));
    if (!rules.boardInstruction.empty())
        pack.sound(rules.boardInstruction, Sound::instruction("Complete the puzzle."));
    return pack;
}

Pack fruityPuzzles()
{
    std::vector<std::string> drawings;
    for (const eggs::Picture& fruit : eggs::fruity::fruits)
        drawings.emplace_back(fruit.word);
    return eggPuzzle(eggs::fruity::rules, drawings, "playful");
}

Pack puzzlingBirds()
{
    std::vector<std::string> drawings;
    for (const eggs::Picture& bird : eggs::birds::birds)
        drawings.emplace_back(bird.word == "crane" ? "crane bird" : bird.word); // Not the machine.
    return eggPuzzle(eggs::birds::rules, drawings, "tiptoe");
}

} // namespace

void addEggPuzzles(RecipeBook& book)
{
    book.add(eggs::fruity::key, fruityPuzzles);
    book.add(eggs::birds::key, puzzlingBirds);
}

} // namespace zunto::content
