#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "content/tracing/numbered_dot.h"
#include "content/tracing/vehicles.h"
#include "games/tracing/contract.h"
#include "runtime/base/random.h"

// The dots are joined at nightfall, like a constellation, which lets the white lines shine. When the last is joined
// the sun comes up, and the picture comes alive.
namespace zunto::content {
namespace {

using namespace palette;
using kit::Scenery;

constexpr int aliveFrames = 84;

struct Board {
    Scenery place;
    Drawing picture;
    std::vector<Point> dots;
    Art alive; ///< What the picture does in the daylight.
    Drawing asleep; ///< What is laid over its shadow in the night.
};

struct Animal {
    Scenery place;
    /// In the square of its picture, from the top left: on its outline, at the tips and corners that tell it, in one
    /// direction round, so that each line runs along an edge. The last is not joined back to the first.
    std::array<Point, 11> dots;
};

/// In the order of `dotAnimals`.
// clang-format off
constexpr Animal animals[] = {
    {Scenery::Farm, {{{4, 54}, {3, 33}, {25, 9}, {50, 14}, {78, 46}, {101, 50}, {126, 74}, {60, 119}, {40, 107}, {15, 103}, {28, 68}}}}, // horse
    {Scenery::Jungle, {{{28, 115}, {39, 88}, {23, 60}, {27, 30}, {48, 10}, {78, 9}, {101, 30}, {104, 60}, {89, 88}, {101, 115}, {64, 123}}}}, // lion
    {Scenery::Meadow, {{{7, 43}, {38, 27}, {70, 32}, {103, 34}, {121, 54}, {121, 112}, {97, 108}, {84, 88}, {78, 118}, {49, 113}, {11, 84}}}}, // rhino
    {Scenery::Forest, {{{30, 118}, {39, 85}, {17, 52}, {27, 6}, {59, 18}, {91, 6}, {101, 52}, {98, 76}, {117, 66}, {116, 101}, {86, 119}}}}, // fox
    {Scenery::Meadow, {{{7, 43}, {18, 11}, {39, 5}, {62, 30}, {92, 36}, {113, 48}, {121, 94}, {112, 113}, {66, 121}, {45, 117}, {43, 64}}}}, // zebra
    {Scenery::Beach, {{{2, 43}, {37, 13}, {43, 44}, {70, 31}, {91, 42}, {126, 84}, {94, 84}, {70, 112}, {73, 86}, {50, 82}, {28, 60}}}}, // kangaroo
};
// clang-format on
static_assert(std::size(animals) == dotAnimals.size());

Colour moonlit(Colour colour)
{
    const double light = (0.3 * colour.red + 0.6 * colour.green + 0.1 * colour.blue) / 255;
    const Colour shade = mix(darker(night, 0.4), mix(blue, purple, 0.45), 0.8 * light * light);
    return mix(shade, colour, 0.06).withAlpha(colour.alpha / 255.0);
}

Drawing nightfall(Scenery place)
{
    Drawing scene = recoloured(kit::scenery(place), moonlit);
    const Colour dusk = mix(night, purple, 0.25);
    // Opaque as far down as the daytime sun reaches.
    const Stops sky{{0, darker(night, 0.2)}, {0.27, night}, {0.55, dusk.withAlpha(0.45)}, {1, night.withAlpha(0.25)}};
    scene.fill(rectangle(kit::sceneBox()), linear(sky));
    Random random{3};
    for (int star = 0; star < 70; ++star) {
        const Point at{random.between(-750, 750), random.between(-305, -40)};
        if (std::abs(at.x) > 250)
            scene.add(kit::sparkle(random.between(3, 8), cream).faded(random.between(0.3, 0.8)).moved(at));
    }
    return scene.add(kit::moon().scaled(0.75).moved(345, -240).clipped(rectangle(kit::sceneBox())));
}

Art pulsingDot(int number)
{
    ClipBuilder dot;
    const Drawing ring = Drawing{}.stroke(circle({}, 32), yellow, 6);
    dot.place(ring).frames(2, 20).passThrough().key(20, Ease::QuadOut).scaled(2.1).alpha(0);
    dot.place(numberedDot(number)).key(9).scaled(1.3).key(20).scaled(1);
    return dot;
}

Art boardClip(const Board& board)
{
    ClipBuilder clip;
    clip.place(nightfall(board.place));
    clip.place(silhouette(board.picture, mix(night, sky, 0.42)).add(board.asleep));
    clip.place(lineArt(board.picture, night, 3.5)).alpha(0.24).passThrough();
    int number = 0;
    for (const Point at : board.dots) {
        ++number;
        clip.place(contract::numbered(tracing::dot, number), pulsingDot(number)).at(at);
    }

    ClipBuilder real;
    real.place(kit::scenery(board.place)).alpha(0).key(14, Ease::QuadOut).alpha(1);
    real.place(board.alive).alpha(0).key(8, Ease::QuadOut).alpha(1);
    real.place(kit::twinkles(board.picture.bounds(), 10)).from(2);
    clip.place(tracing::dots::alive, real.lasts(aliveFrames));
    kit::placeCelebration(clip);
    return clip;
}

/// Three leaps for joy, with squash and stretch, and then it stands and breathes.
Art leaping(const Drawing& animal)
{
    const Point feet{0, animal.bounds().bottom()};
    ClipBuilder clip;
    clip.place(kit::groundShadow(animal.bounds().width * 0.9)).at(feet - Point{0, 8});
    Placing& body = clip.place(kit::breathing(animal.moved(0, -feet.y))).at(feet).key(14);
    for (const double tilt : {5, -5, 3}) {
        body.after(4).scaled(1.07, 0.9);
        body.after(7, Ease::QuadOut).moved(0, -48).scaled(0.96, 1.02).rotated(tilt);
        body.after(6, Ease::QuadIn).at(feet).scaled(1).rotated(0);
    }
    body.after(3).scaled(1.05, 0.93).after(8, Ease::BackOut).scaled(1);
    return clip.stop(body.latestKey());
}

Board animalBoard(std::string_view word, const Animal& animal)
{
    const Matrix onBoard = Matrix::translation({0, 8}) * Matrix::scaling(4.1, 4.1);
    Board board{.place = animal.place, .picture = picture(word).transformed(onBoard)};
    for (const Point dot : animal.dots)
        board.dots.push_back(onBoard.map(dot - Point{pictureSize, pictureSize} / 2));
    board.alive = leaping(board.picture);
    return board;
}

/// It flashes its light, backs up, races off to the left and comes round again.
Art onCall(const Vehicle& engine, Point corner)
{
    ClipBuilder flashing;
    flashing.place(driving(engine));
    flashing.place(kit::spinning(kit::rays(90, sky, 6).add(kit::glow(44, white)), 24)).at(148, 108);
    ClipBuilder clip;
    Placing& drive = clip.place(flashing).at(corner).key(18).key(28).moved(40, 0);
    drive.key(48, Ease::QuadIn).moved(-1250, 0).key(49, Ease::Hold).moved(2420, 0).key(76, Ease::BackOut).at(corner);
    return clip.stop(76);
}

Drawing iconOf(const Drawing& picture, const std::vector<Point>& dots)
{
    return kit::icon(withJoinedDots(picture, dots), darker(purple, 0.35), kit::IconKind::Dots);
}

void addInstruction(Pack& pack)
{
    pack.sound(tracing::dots::instruction, Sound::instruction("Join the dots!"));
    pack.promise(tracing::dots::promises());
}

} // namespace

Pack dotToDotFireTruck()
{
    const Vehicle engine = fireTruck();
    const Point corner{-vehicleBox.width / 2, kit::standingLine - vehicleGround};
    Board board{.place = Scenery::TownRoad,
                .picture = Drawing{engine.body}.add(wheelsOf(engine)).moved(corner),
                .alive = onCall(engine, corner),
                .asleep = faceOf(engine, kit::Mood::Sleepy).moved(corner)};
    for (const Point dot : engine.dots)
        board.dots.push_back(dot + corner);

    Pack pack{tracing::dots::fireTruck.key};
    pack.movie().place(tracing::dots::board, boardClip(board));
    pack.item(iconOf(parked(engine), engine.dots));
    pack.music(tracing::dots::fireTruck.music, "playful");
    pack.voice("firetruck_Voxa", "fire truck");
    addInstruction(pack);
    return pack;
}

Pack dotToDotAnimals()
{
    Pack pack{tracing::dots::animals.key};
    for (std::size_t k = 0; k < dotAnimals.size(); ++k) {
        const Board board = animalBoard(dotAnimals[k], animals[k]);
        pack.movie().state("", boardClip(board), tracing::dots::board);
        pack.item(k + 1, iconOf(board.picture, board.dots));
        pack.voice(fmt::format("{}_Voxa", dotAnimals[k]), dotAnimals[k]);
    }
    pack.music(tracing::dots::animals.music, "farm");
    addInstruction(pack);
    return pack;
}

} // namespace zunto::content
