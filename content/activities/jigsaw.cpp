/*
 * Builds jigsaw packs: one for each letter from n to z, and one of an eagle. Both kinds use the
 * same board, which cuts a picture card into four pieces, lays the outlines on a tray and sets the
 * pieces waiting at its sides. Outlines, pieces and homes are matched by number from 1 to 4, and a
 * game in order also shows those numbers. The finished picture and the star burst are put on the
 * board hidden. The letter packs wrap the board in a clip of its own and the eagle does not, so
 * their promised paths differ.
 */
#include "content/activities/collecting.h"
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/cutter.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/activities/contract.h"

#include <cmath>

namespace zunto::content {
namespace {

namespace jig = activities::jigsaw;
using enum kit::Scenery;

// Has to equal the 2 by 2 of the cut and the number of homes.
constexpr int pieces = 4;
constexpr double side = 320; ///< Of the picture.
using Homes = std::array<Point, pieces>;
/// Where the pieces wait, about the middle of the board: on a wide scenery, and on one that may show only 850 units.
constexpr Homes wideHomes{{{-410, 120}, {410, -110}, {-410, -110}, {410, 120}}};
// With 850 units to see there are 425 on each side. A quarter of the picture is 160 wide, so a
// piece centred on 335 reaches to 415, not counting what juts out of its edge.
constexpr Homes nearHomes{{{-335, 105}, {335, -110}, {-335, -110}, {330, 100}}};

/// The picture on a card of a light colour, so that every piece is whole.
Drawing card(std::string_view word, Colour colour)
{
    return Drawing{}
        .fill(rectangle(Rect::centred({}, side, side), 22), radial(palette::white, palette::lighter(colour, 0.6)))
        .add(picture(word, side * 0.86));
}

/// A wooden tray with the picture's shadow, on which the outlines lie.
Drawing tray(const Drawing& whole)
{
    Drawing board;
    board.fill(rectangle(Rect::centred({0, 10}, side + 70, side + 70), 34),
               palette::darker(palette::wood, 0.35).withAlpha(0.35));
    board.fill(rectangle(Rect::centred({}, side + 60, side + 60), 32),
               linear(palette::lighter(palette::wood, 0.15), palette::darker(palette::wood, 0.1)),
               palette::darker(palette::brown, 0.15), 5);
    board.fill(rectangle(Rect::centred({}, side + 16, side + 16), 24), palette::cream);
    // The shadow is scaled by 0.86, the share of the side that the picture takes on the card, so
    // that the two lie exactly over each other.
    return board.add(silhouette(whole, palette::darker(palette::cream, 0.12)).scaled(0.86));
}

Drawing numberOn(int number, Point at, double size)
{
    return Drawing{}
        .fill(circle(at, size * 0.6), palette::orange)
        .add(letteringIn(Rect::centred(at, size, size), std::to_string(number), size * 0.8, palette::white));
}

/// The board: the outlines "o1Target" and so on, the pieces, the stars and the finished picture, with the origin in
/// its middle. Outlines and pieces have their top left corners as origins, so that a piece placed where its outline
/// is sits in the picture.
void placeBoard(ClipBuilder& clip, Point at, const Homes& homes, std::string_view word, bool numbered, Colour colour)
{
    const Drawing whole = picture(word, side);
    const Drawing shown = card(word, colour);
    const std::vector<Piece> cut = zunto::content::cut(shown, shown.bounds(), 2, 2);
    clip.place(tray(whole)).at(at);
    for (int number = 1; number <= pieces; ++number) {
        const Piece& piece = cut[std::size_t(number - 1)];
        const Drawing shape = Drawing{}.fill(piece.edge, palette::white.withAlpha(0.55), colour, 4);
        // The drawing is moved back by its corner and its place is moved on by it, so the outline
        // stays where it was cut and only its origin changes. With a corner of (-90, -85) the
        // drawing moves by (90, 85) and its place by (-90, -85).
        const Point corner = shape.bounds().origin();
        Drawing outline = shape;
        if (numbered)
            outline.add(numberOn(number, {}, 46).faded(0.6));
        clip.place(jig::outlineOf(number), outline.moved(-corner.x, -corner.y)).at(at + piece.place + corner);
    }
    // A second loop, so that all pieces come after all outlines and none slides under an outline.
    for (int number = 1; number <= pieces; ++number) {
        const Piece& piece = cut[std::size_t(number - 1)];
        const Point corner = Drawing{}.fill(piece.edge, colour).bounds().origin();
        Drawing look = bordered(piece.art, 4);
        // The number is drawn on the piece only in a game with an order, but the name of the piece
        // has it in both.
        if (numbered)
            look.add(numberOn(number, piece.art.bounds().centre(), 40));
        ClipBuilder held;
        held.state("", look.moved(-corner.x, -corner.y));
        // Held, the piece has a glow behind it: the glow is the first drawing and the look is
        // added over it. Both states are moved by the same corner, so the piece does not jump when
        // it is taken up.
        held.state("", kit::glow(side * 0.4, palette::yellow.withAlpha(0.4))
                           .moved(piece.art.bounds().centre())
                           .add(look)
                           .moved(-corner.x, -corner.y));
        // Adding the corner and taking off the centre of the art brings that centre exactly onto
        // the home, whatever the shape of the edge.
        clip.place(jig::pieceName(number), held)
            .at(at + homes[std::size_t(number - 1)] + corner - piece.art.bounds().centre());
    }
    clip.place(activities::burst, kit::starBurst()).at(at).hidden().passThrough();
    Drawing done = kit::rays(side * 0.8, palette::yellow.withAlpha(0.3)).add(shown);
    // Six sparkles, 1.05 radians or about 60 degrees apart, close a circle. Its radius is 0.62 of
    // 320, about 198, just past the tray's half width of 195. Their sizes go 16, 22, 28 and round
    // again.
    for (int k = 0; k < 6; ++k)
        done.add(
            kit::sparkle(16 + k % 3 * 6).moved(std::cos(k * 1.05) * side * 0.62, std::sin(k * 1.05) * side * 0.62));
    ClipBuilder real;
    // Swells to 1.12 by frame 6, is back at full size on 14 and stops on 16, so it does not pulse
    // again.
    real.place(done).scaled(1).key(6, Ease::QuadOut).scaled(1.12).key(14, Ease::BounceOut).scaled(1);
    clip.place(jig::finished, real.stop(16).lasts(16)).at(at).hidden();
}

struct Lesson {
    kit::Scenery place;
    std::string_view word;
};

// Row 1 is n and row 13 is z. The letter comes from the row and not from the word: fox, in row 11,
// stands for x.
const Lesson lessons[] = {
    {Forest, "nest"}, {SeaBed, "octopus"}, {Farm, "pig"},        {Bedroom, "queen"},   {Meadow, "rabbit"},
    {Beach, "sun"},   {Jungle, "tiger"},   {Garden, "umbrella"}, {Playroom, "violin"}, {SeaBed, "whale"},
    {Forest, "fox"},  {Snow, "yak"},       {Meadow, "zebra"},
};

/// A scenery as high as it is wide, for the board is made wider than any screen and rests on the bottom edge.
constexpr Size tall{kit::wideScene, 1000};
// The tray reaches 205 units below the board's middle, to 895 of the 1000.
constexpr Point boardAt{tall.width / 2, 690};

} // namespace

Pack jigsawActivity(int lessonNumber)
{
    const Lesson& lesson = lessons[lessonNumber - 1];
    const int letterNumber = lessonNumber + 13;
    const char letter = char('a' + letterNumber - 1);
    const char capital = char(std::toupper(letter));
    // Odd lessons, such as the nest, are played in order, with numbers, a banner that shows them
    // and a longer instruction. Even ones are free.
    const bool ordered = lessonNumber % 2 == 1;
    const Drawing whole = picture(lesson.word, side);
    const Colour colour = palette::bright(letter);

    Pack pack{"Phonics", fmt::format("jigsaw{}", capital)};
    pack.title = fmt::format("{} Jigsaw", capital);
    ClipBuilder scene;
    scene.clipTo(rectangle({0, 0, tall.width, tall.height}));
    // The scenery is asked for at the width divided by the zoom and then scaled by the zoom, so it
    // fills the height and still comes out at the full width.
    const double zoom = tall.height / kit::sceneHeight;
    scene.place(kit::scenery(lesson.place, tall.width / zoom)).at(tall.width / 2, tall.height / 2).scaled(zoom);
    ClipBuilder onBoard;
    placeBoard(onBoard, {}, wideHomes, lesson.word, ordered, colour);
    // Braces make a text of the two letters, such as "Nn"; with round brackets the first would be
    // taken as a count.
    const Drawing tile = kit::tile({130, 104}, colour)
                             .add(letteringIn({-55, -46, 110, 80}, std::string{capital, letter}, 56, palette::ink));
    onBoard.place(jig::other, kit::floating(tile, 6)).at(-300, -215);
    // The hand goes from near the first home to (-80, -80), the middle of the picture's top left
    // quarter.
    onBoard.place(activities::collect::hint, kit::draggingHand(wideHomes[0] + Point{-80, -80}, {-80, -80}))
        .passThrough();
    scene.place(jig::board, onBoard).at(boardAt);
    if (ordered)
        scene
            .place(jig::logo, kit::banner({300, 70}, palette::orange)
                                  .add(letteringIn({-110, -28, 220, 56}, "1  2  3  4", 44, palette::ink)))
            .at(boardAt + Point{300, -222});
    pack.movie().place(jig::content, scene);
    pack.promise(jig::promises(contract::below(jig::content, jig::board), pieces));
    kit::placeEndScreen(pack.movie());

    pack.voice(lesson.word, lesson.word);
    // The sound is added under this name and the activity is given the same name, so both use the
    // one variable.
    const std::string held = fmt::format("piece of {}", lesson.word);
    pack.sound(held, Sound::letterSound(letter).lasting(1200ms));
    const std::string instruction = fmt::format("jigsaw of {}", lesson.word);
    pack.commonSound(
        "zz_Games/" + instruction,
        Sound::instruction(ordered ? fmt::format("Put the {} together: piece one, two, three, then four!", lesson.word)
                                   : fmt::format("Put the {} together!", lesson.word)));
    Drawing motif = tray(whole).scaled(0.55);
    motif.add(bordered(whole, 4).scaled(0.5).moved(30, 20));
    pack.item(fmt::format("{}_jigsaw", lesson.word), kit::icon(motif, palette::lighter(colour, 0.45)))
        .letter(letterNumber)
        .activity(jig::key, pieces, {held}, instruction);
    return pack;
}

Pack eagleJigsaw()
{
    Pack pack{"activityBird", "eagleJigsaw"};
    const Drawing whole = picture("eagle", side);
    ClipBuilder scene;
    scene.clipTo(rectangle(kit::sceneBox()));
    scene.place(kit::scenery(Sky));
    // The board's parts go straight into the scene, with no clip between, so the promise below
    // names the content alone.
    placeBoard(scene, {0, 20}, nearHomes, "eagle", true, palette::sky);
    scene.place(jig::other, kit::floating(picture("cloud", 150), 8)).at(290, -245);
    scene
        .place(
            jig::logo,
            kit::banner({300, 70}, palette::sky).add(letteringIn({-110, -28, 220, 56}, "1  2  3  4", 44, palette::ink)))
        .at(0, -250);
    pack.movie().place(activities::collect_twin::content, scene);
    // This burst belongs to the movie's root, besides the one that placeBoard put inside the
    // scene.
    pack.movie().place(activities::burst, collecting::rootBurst()).hidden().passThrough();
    kit::placeCelebration(pack.movie());
    pack.promise(jig::promises(activities::collect_twin::content, pieces));
    pack.sound("complete the puzzle_Voxa",
               Sound::instruction("Complete the puzzle! Piece one, two, three, then four."));
    pack.item(std::string{jig::eagle}, kit::icon(bordered(whole, 6).scaled(0.7), palette::lighter(palette::sky, 0.3)));
    return pack;
}

} // namespace zunto::content
