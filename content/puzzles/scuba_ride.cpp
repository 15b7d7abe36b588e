#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/mascot.h"
#include "content/kit/palette.h"
#include "content/kit/places/wildlife.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/pack/pack.h"
#include "content/pack/recipe_book.h"
#include "content/pictures/cutter.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "content/puzzles/jigsaw.h"
#include "content/puzzles/scuba_pictures.h"
#include "games/puzzles/contract.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zunto::content {
namespace {

using namespace puzzles::scuba;
using namespace palette;

// Everything is drawn 640 high, and registered at its top left corner.
constexpr double height = 640;
/// A 4:3 screen shows a panel's first `shown` units; a panel is wide enough that on any screen the next one stays out
/// of sight while the child plays.
constexpr double shown = height * 4 / 3;
constexpr double panelWidth = 1180;
constexpr double homeWidth = 1280;
constexpr double layerWidth = 768;
/// Below this the far hills hide the water, and below `sandBelow` the sand hides the hills.
constexpr double hillsBelow = 520;
constexpr double sandBelow = 570;
/// The diver keeps the lower left; the picture and its pieces lie to the right of it.
constexpr Point boardCentre{385, 330};
constexpr double pictureSide = 232; ///< The card that is cut up.
constexpr double boardSide = 300;
constexpr std::array<Point, 4> fourHomes{{{628, 160}, {748, 270}, {628, 390}, {736, 486}}};
constexpr std::array<Point, 5> fiveHomes{{{624, 124}, {752, 214}, {624, 310}, {752, 404}, {630, 512}}};

const Colour deep = Colour::rgb(0x2F8FCF);
const Colour shallow = Colour::rgb(0x8FE3F0);
const Colour sandy = Colour::rgb(0xF3D9A0);
const Colour midWater = Colour::rgb(0x58C1EA); ///< The water at 0.45 of its depth; below that it darkens to `deep`.

/// The picture fitted to its square, with its two parts kept apart.
ScubaPicture fittedPicture(int panel)
{
    ScubaPicture made = scubaPicture(panel);
    const Rect box = made.whole().bounds();
    const double scale = (pictureSide - 22) / std::max(box.width, box.height);
    const Matrix into = Matrix::scaling(scale, scale) * Matrix::translation(Point{} - box.centre());
    return {made.body.transformed(into), made.prop.transformed(into)};
}

Drawing board()
{
    const Rect card = Rect::centred({}, boardSide, boardSide);
    Drawing drawn;
    const Rect shadow = card.grown(12);
    drawn.fill(rectangle({shadow.x, shadow.y + 8, shadow.width, shadow.height}, 40), deep.withAlpha(0.35));
    drawn.fill(rectangle(card.grown(12), 40), kit::painted(lighter(sandy, 0.3)), darker(sandy, 0.25), 5);
    drawn.fill(rectangle(card, 30), linear(lighter(shallow, 0.6), lighter(sky, 0.35)));
    for (const auto& [x, y, r] : {std::tuple{-110.0, 104.0, 9.0}, {-92.0, 82.0, 5.0}, {118.0, -108.0, 7.0}})
        drawn.fill(circle({x, y}, r), white.withAlpha(0.6));
    return drawn;
}

Drawing goldFrame()
{
    const Rect card = Rect::centred({}, boardSide, boardSide).grown(16);
    Drawing frame;
    frame.stroke(rectangle(card, 44), lighter(yellow, 0.2), 12).stroke(rectangle(card, 44), white.withAlpha(0.6), 3);
    return frame;
}

/// The picture on its own square of sea, which is what the pieces are cut from.
Drawing pictureCard(const Drawing& whole)
{
    const Rect card = Rect::centred({}, pictureSide, pictureSide);
    Drawing drawn;
    drawn.fill(rectangle(card, 26), linear(lighter(shallow, 0.45), Colour::rgb(0x6CCDEB)));
    drawn.fill(ellipse({0, pictureSide * 0.42}, pictureSide * 0.62, 30), lighter(sandy, 0.1));
    return drawn.clipped(rectangle(card, 26)).add(whole);
}

/// The creature leans five degrees to one side, back, five to the other and back, and bobs up and down twice, over
/// `frames` frames. A picture that turns is painted anew on each frame, so it leans by steps: each step is the creature
/// drawn at its angle once, which the screen then only moves up and down.
void sway(ClipBuilder& clip, const Drawing& body, int frames)
{
    constexpr std::array<double, 5> leans{0, -5, 0, 5, 0};
    constexpr double step = 1.25;
    constexpr double bob = 8;
    struct Pose {
        double lean;
        double y;
    };
    const auto poseAt = [&](int frame) {
        const double quarter = (frame - 1) * 4.0 / (frames - 1);
        const std::size_t k = std::min(std::size_t(quarter), leans.size() - 2);
        const double t = (1 - std::cos(std::numbers::pi * (quarter - double(k)))) / 2; // Easing in and out.
        const double lean = leans[k] + (leans[k + 1] - leans[k]) * t;
        return Pose{std::round(lean / step) * step, -bob * (k % 2 == 0 ? t : 1 - t)};
    };
    for (int first = 1; first <= frames;) {
        const double lean = poseAt(first).lean;
        int last = first;
        while (last < frames && poseAt(last + 1).lean == lean)
            ++last;
        Placing& pose = clip.place(body.rotated(lean)).frames(first, last).at(0, poseAt(first).y);
        for (int frame = first + 1; frame <= last; ++frame)
            pose.key(frame, Ease::Linear).at(0, poseAt(frame).y);
        first = last + 1;
    }
}

/// The finished picture as it comes alive: the creature sways and bobs, what it has bounces, and bubbles and
/// glints go up. It ends as it began, so that a picture held on its last frame looks finished.
Art finaleArt(const ScubaPicture& made)
{
    constexpr int frames = 48;
    ClipBuilder clip;
    clip.place(board());
    clip.place(pictureCard({}));
    sway(clip, made.body, frames);
    if (!made.prop.empty()) {
        Placing& prop = clip.place(made.prop);
        prop.key(8, Ease::QuadOut).moved(0, -22).key(16, Ease::BounceOut).moved(0, 22);
        prop.key(28, Ease::QuadOut).moved(0, -22).key(36, Ease::BounceOut).moved(0, 22).key(frames);
    }
    clip.place(kit::twinkles(Rect::centred({}, boardSide, boardSide), 6, lighter(yellow, 0.4))).passThrough();
    return clip.lasts(frames);
}

/// About as wide as a piece, so that a placed one shines without a burst over half the board.
Art sparkleArt()
{
    ClipBuilder clip;
    clip.place(kit::starBurst()).from(2).scaled(0.8);
    clip.lasts(17);
    return clip;
}

Art puzzlePanel(int number, const ScubaPicture& made)
{
    ClipBuilder panel;
    panel.frame({0, 0, panelWidth, height}).passThrough();
    // A weed and a coral of its own, beyond what a 4:3 screen shows.
    panel.place(kit::seaweed(lighter(teal, 0.15))).at(shown + 130, height - 34).passThrough();
    panel.place(kit::coral(lighter(orange, 0.25))).at(shown + 250, height - 30).scaled(0.8).passThrough();

    ClipBuilder incomplete;
    incomplete.place(board());
    incomplete.place(pictureCard(made.whole()).tinted(white, 0.75).faded(0.45));
    panel.place(puzzles::scuba::incomplete, incomplete).at(boardCentre);
    panel.place(border, goldFrame()).at(boardCentre).passThrough();
    panel.place(finale, finaleArt(made)).at(boardCentre).hidden();

    const int count = piecesOf(number);
    const std::vector<Cutting> cuttings = cutUp(pictureCard(made.whole()), pictureSide, count, deep.withAlpha(0.3));
    for (int k = 1; const Cutting& cutting : cuttings)
        panel.place(pieceOf(k++) + outlineMark, cutting.outline).at(boardCentre + cutting.place);
    for (int k = 0; const Cutting& cutting : cuttings) {
        const Point home = (count == 4 ? fourHomes[std::size_t(k)] : fiveHomes[std::size_t(k)]);
        const Rect box = cutting.piece.bounds();
        panel.place(pieceOf(++k), cutting.piece).at(home - Point{box.width / 2, box.height / 2});
    }
    // Stopped until a piece is placed: played, it would burst at the panel's corner as the panel rides in.
    panel.place(stars, sparkleArt()).passThrough().stopped();
    return panel;
}

/// Where the ride starts: a buoy with the diving flag, and a sign that points the way.
Art homePanel()
{
    Drawing still;
    const double foot = height - 40;
    // On the widest screens the ride stops while the panel's last 256 units (0.4 of its height) are still in sight,
    // so the sign, the flag and its buoy all stand left of them, and are gone when the puzzle begins.
    constexpr double signAt = 500;
    constexpr double flagAt = 770;
    still.fill(rectangle({signAt, foot - 250, 16, 250}, 6), kit::painted(darker(wood, 0.2)));
    still.fill(polygon({{signAt + 16, foot - 240},
                        {signAt + 160, foot - 240},
                        {signAt + 190, foot - 205},
                        {signAt + 160, foot - 170},
                        {signAt + 16, foot - 170}},
                       8),
               kit::painted(wood), darker(wood, 0.35), 5);
    still.fill(polygon({{signAt + 50, foot - 222},
                        {signAt + 120, foot - 222},
                        {signAt + 120, foot - 236},
                        {signAt + 150, foot - 205},
                        {signAt + 120, foot - 174},
                        {signAt + 120, foot - 188},
                        {signAt + 50, foot - 188}},
                       3),
               white);
    // The flag that says a diver is below: red, with a white stripe from corner to corner.
    const Rect flag{flagAt + 10, 150, 140, 100};
    still.fill(rectangle({flagAt, 140, 10, 300}, 4), kit::painted(grey));
    still.fill(rectangle(flag, 6), red);
    still.add(Drawing{}
                  .fill(polygon({{flag.x, flag.y},
                                 {flag.x + 28, flag.y},
                                 {flag.right(), flag.bottom()},
                                 {flag.right() - 28, flag.bottom()}}),
                        white)
                  .clipped(rectangle(flag, 6)));
    still.add(kit::shaded(circle({flagAt + 5, 450}, 46), red));
    still.fill(rectangle({flagAt - 41, 438, 92, 22}), white.withAlpha(0.9));
    still.stroke(line({{flagAt + 5, 496}, {flagAt + 5, foot}}), darker(grey, 0.2), 4);
    still.add(kit::rock(Colour::rgb(0x8F9BC9)).scaled(1.2).moved(flagAt + 5, foot));
    ClipBuilder panel;
    panel.frame({0, 0, homeWidth, height}).passThrough();
    panel.place(still).passThrough();
    panel.place(kit::places::risingBubbles()).at(flagAt + 90, 420).passThrough();
    panel.place(border, Art{});
    return panel;
}

// The three layers of the sea bed. Each piece is `layerWidth` wide, and joins the next one seamlessly: its ground is
// a wave whose period is a piece, and what stands on it keeps inside the piece, so that nothing is cut at its sides.

/// The drawing moved sideways as little as keeps it within a piece.
Drawing insidePiece(const Drawing& drawing)
{
    const Rect box = drawing.bounds();
    return drawing.moved(std::max(0.0, 1 - box.x) + std::min(0.0, layerWidth - 1 - box.right()), 0);
}

/// How far the ground of a piece reaches to the left, under the piece before it: two pieces that the screen puts
/// side by side at fractions of a pixel then leave no sliver between them through which what lies behind shows.
constexpr double overlap = 2;

/// The ground of a piece: what lies below a wave, from a little before the piece's left side to its right side.
std::vector<Point> groundBelow(double (*wave)(double x), double bottom, double step)
{
    std::vector<Point> ground{{-overlap, bottom}, {-overlap, wave(-overlap)}};
    for (double x = 0; x <= layerWidth; x += step)
        ground.push_back({x, wave(x)});
    ground.push_back({layerWidth, bottom});
    return ground;
}

constexpr double turns = 2 * std::numbers::pi / layerWidth; ///< Of a wave whose period is a piece.

double hillTop(double x)
{
    return 470 - 30 * std::sin(x * turns * 2) - 14 * std::cos(x * turns * 6);
}

double sandTop(double x)
{
    return 552 - 10 * std::sin(x * turns * 3);
}

/// The water at a depth: it darkens from 0.45 of its depth down.
Colour waterAt(double y)
{
    return mix(midWater, deep, (y / height - 0.45) / 0.55);
}

/// Three parts of the far colour to one of the water behind, mixed here so that the hills are opaque: the screen then
/// lays them on as they are instead of blending them with the water on every frame.
Colour hillsAt(double y)
{
    return mix(waterAt(y), Colour::rgb(0x3E9CCB), 0.75);
}

/// The sand from the top of its highest wave, at `highest`, down.
Colour sandAt(double y, double highest)
{
    return mix(lighter(sandy, 0.2), darker(sandy, 0.08), (y - highest) / (height - highest));
}

double highestOf(const std::vector<Point>& ground)
{
    return std::ranges::min(ground, {}, &Point::y).y;
}

/// The depth below which a layer whose top is the wave is whole.
double wholeBelow(double (*wave)(double x))
{
    double lowest = 0;
    for (double x = 0; x <= layerWidth; ++x)
        lowest = std::max(lowest, wave(x));
    return std::ceil(lowest);
}

/// Far off, slowest: dim kelp and hills.
Drawing weedPiece(int k)
{
    Drawing piece;
    const Colour far = Colour::rgb(0x3E9CCB);
    const std::vector<Point> hills = groundBelow(hillTop, sandBelow, 32);
    piece.fill(polygon(hills), linear(hillsAt(highestOf(hills)), hillsAt(sandBelow)));
    for (int i = 0; i < 6; ++i) {
        const double x = 50 + i * 124 + (k * 37 + i * 19) % 40;
        piece.add(
            insidePiece(kit::seaweed(far).tinted(darker(far, 0.12)).scaled(1.2 + 0.3 * ((i + k) % 3)).moved(x, 500)));
    }
    return piece;
}

/// The sand, at the middle speed.
Drawing floorPiece(int k)
{
    Drawing piece;
    const std::vector<Point> top = groundBelow(sandTop, height, 24);
    piece.fill(polygon(top), linear(sandAt(highestOf(top), highestOf(top)), sandAt(height, highestOf(top))));
    for (int i = 0; i < 9; ++i) {
        const double x = 40 + i * 84 + (k * 29 + i * 13) % 30;
        const double y = 585 + (i * 23 + k * 11) % 40;
        piece.stroke(curve({{x - 20, y}, {x - 10, y - 5}, {x, y}, {x + 10, y - 5}, {x + 20, y}}), darker(sandy, 0.15),
                     3);
    }
    piece.add(picture("shell", 40).moved(150 + k * 170, 600));
    piece.add(kit::shape(kit::Form::Star, pink).scaled(0.16).moved(520 - k * 90, 610));
    return piece;
}

/// Rocks, coral and weed in front, fastest.
Drawing stonePiece(int k)
{
    Drawing piece;
    const std::array<Colour, 3> corals{pink, lighter(purple, 0.2), lighter(orange, 0.15)};
    piece.add(insidePiece(kit::rock(Colour::rgb(0x9AA0D8)).scaled(1.8).moved(120 + 40 * k, height + 6)));
    piece.add(insidePiece(kit::coral(corals[std::size_t(k)]).moved(300 + 20 * k, height + 4)));
    piece.add(insidePiece(kit::seaweed(Colour::rgb(0x4CCB9A)).scaled(0.9).moved(460, height + 6)));
    piece.add(insidePiece(kit::rock(Colour::rgb(0xB3A9DC)).scaled(1.2).moved(640 - 30 * k, height + 8)));
    return piece;
}

Art seaBackground()
{
    ClipBuilder bg;
    Drawing water;
    // The water goes no deeper than the far hills, which hide all below them. Below them lie, still, the colours of
    // the hills and of the sand, wherever each layer is whole, so that a sliver between two pieces of a layer that the
    // screen has put to the nearest pixel shows the same colour.
    const double width = layerWidth * layerPieces;
    water.fill(rectangle({0, 0, width, hillsBelow}),
               linear({{0, shallow}, {float(0.45 * height / hillsBelow), midWater}, {1, waterAt(hillsBelow)}}));
    const double hillsWhole = wholeBelow(hillTop);
    water.fill(rectangle({0, hillsWhole, width, sandBelow - hillsWhole}),
               linear(hillsAt(hillsWhole), hillsAt(sandBelow)));
    const std::vector<Point> sand = groundBelow(sandTop, height, 24);
    const double sandWhole = wholeBelow(sandTop);
    water.fill(rectangle({0, sandWhole, width, height - sandWhole}),
               linear(sandAt(sandWhole, highestOf(sand)), sandAt(height, highestOf(sand))));
    for (int i = 0; i < 9; ++i) {
        const double x = 60 + i * 250;
        water.fill(polygon({{x, 0}, {x + 70, 0}, {x + 260, 520}, {x + 100, 520}}),
                   linear(white.withAlpha(0.22), white.withAlpha(0)));
    }
    bg.place(water);
    // Each piece is its box and the ground's overlap to the left of it; the next one stands where its box ends.
    const Rect box{0, 0, layerWidth, height};
    const Rect window{-overlap, 0, layerWidth + overlap, height};
    const auto layer = [&](std::string_view name, Drawing (*draw)(int)) {
        for (int k = 0; k < layerPieces; ++k)
            bg.place(contract::numbered(name, k + 1), draw(k).clipped(rectangle(window)).frame(box))
                .at(k * layerWidth, 0);
    };
    layer("weed", weedPiece);
    layer("floor", floorPiece);
    layer("stone", stonePiece);
    bg.place(kit::places::risingBubbles()).at(900, 420).passThrough();
    bg.place(kit::places::risingBubbles()).at(300, 380).passThrough();
    return bg;
}

/// Zunto with his mask and his tank, low in a tall box, so that the game's size for him leaves the picture free.
Art diver(kit::MascotPose pose)
{
    ClipBuilder him;
    him.place(kit::shaded(rectangle({-112, 120, 54, 124}, 26), yellow)).passThrough();
    him.place(kit::mascot(pose)).at(0, 300);
    him.place(picture("diving mask", 170)).at(4, 62).passThrough();
    him.place(kit::places::risingBubbles()).at(-150, 110).passThrough();
    return him;
}

Art diverClip()
{
    ClipBuilder clip;
    clip.frame(Rect::centred({}, 420, height)).passThrough();
    clip.place(diver(kit::MascotPose::Rest)).onFrame(1).key(1).at(0, 0);
    clip.place(diver(kit::MascotPose::Wave)).onFrame(2);
    Placing& cheer = clip.place(diver(kit::MascotPose::Cheer)).frames(cheerFrom, cheerFrom + 29);
    cheer.key(cheerFrom + 7, Ease::QuadOut).moved(0, -50).key(cheerFrom + 14, Ease::QuadIn).moved(0, 50);
    cheer.key(cheerFrom + 21, Ease::QuadOut).moved(0, -50).key(cheerFrom + 28, Ease::QuadIn).moved(0, 50);
    return clip;
}

Pack scubaRide()
{
    Pack pack{puzzles::scuba::pack, key};
    MovieBuilder& movie = pack.movie();
    movie.place(background, seaBackground());
    movie.place(dimmer, kit::dimmer()).hidden();
    movie.place(home, homePanel());
    for (int number = 1; number <= panels; ++number) {
        const ScubaPicture made = fittedPicture(number);
        movie.place(contract::numbered(panel, number), puzzlePanel(number, made));
        pack.item(number, kit::icon(made.whole().scaled(0.5), kit::Scenery::SeaBed));
    }
    movie.place(character, diverClip()).stopped();
    movie.place(homeScreen, Art{});
    movie.place(moveButton, kit::shaded(circle({}, 60), green)).hidden();
    movie.place(confetti, kit::confetti()).hidden();
    pack.promise(promises());
    pack.sound(instruction, Sound::instruction("Complete the puzzle."));
    return pack;
}

} // namespace

void addScubaRide(RecipeBook& book)
{
    book.add(key, scubaRide);
}

} // namespace zunto::content
