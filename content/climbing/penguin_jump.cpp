#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/climbing/contract.h"

namespace zunto::content {
namespace {

using kit::Scenery;
namespace parts = climbing::penguin;

/// The months, each with a picture of its season, in the order in which they come.
constexpr std::pair<std::string_view, std::string_view> months[] = {
    {"January", "snowman"},    {"February", "heart"},     {"March", "clover"},    {"April", "umbrella"},
    {"May", "tulip"},          {"June", "sun"},           {"July", "watermelon"}, {"August", "beach"},
    {"September", "backpack"}, {"October", "maple leaf"}, {"November", "turkey"}, {"December", "gift"}};

static_assert(std::size(months) == parts::pictures);

constexpr Size slab{136, 120};
/// Stones and banks stand in the water to this depth below the point where the penguin stands on them.
constexpr double standY = 40;
constexpr double stoneX[] = {-130, 20, 170};
constexpr double optionX[] = {-230, -40, 150};
constexpr double optionY = 178;
/// The penguin stands at the middle of a bank.
constexpr double bankHeight = 190;
/// The game makes him 0.4 of the screen high with this room above him, which leaves him a size to fit the stones.
constexpr double penguinRoom = 360;
constexpr double penguinHeight = 200;
constexpr Colour ice = Colour::rgb(0xDDF3FF);

const Colour sea = palette::lighter(palette::blue, 0.35);

/// The face of a stone: the month's picture above its name.
Drawing face(int month)
{
    const auto& [name, word] = months[std::size_t(month)];
    Drawing drawn;
    drawn.fill(rectangle(Rect::centred({0, 46}, slab.width - 14, slab.height - 26), 16), palette::cream);
    drawn.add(picture(word, 56).moved(0, 30));
    return drawn.add(lettering(name, name.size() > 7 ? 21 : 25, palette::ink).moved(0, 76));
}

/// A slab of ice with the month on its face, standing on its top middle.
Drawing stoneArt(int month)
{
    Drawing slabArt = kit::glossy(rectangle({-slab.width / 2, -14, slab.width, slab.height}, 24), ice);
    return slabArt.add(face(month));
}

Art picturesOf(const std::function<Drawing(int)>& art)
{
    std::vector<Art> frames;
    for (int month = 0; month < parts::pictures; ++month)
        frames.emplace_back(art(month));
    return oneToAFrame(frames);
}

/// Frame 1: standing, its picture in `idle`. Frame 2: sinking once, its picture in `rock`.
Art stone()
{
    const Art pictures = picturesOf(stoneArt);
    ClipBuilder falling;
    falling.place(parts::rock, pictures).key(6, Ease::QuadIn).rotated(-6).key(30).at(0, 110).rotated(8).alpha(0.2);
    for (int k = 0; k < 3; ++k)
        falling.place(Drawing{}.stroke(circle({}, 9 + 4 * k), palette::white, 3))
            .frames(8 + 5 * k, 30)
            .at(-40 + 40 * k, 110)
            .key(30)
            .at(-30 + 40 * k, 30)
            .alpha(0);
    falling.stop(30);
    ClipBuilder clip;
    clip.state("", pictures, parts::idle);
    clip.state("", falling, parts::sinking);
    return clip;
}

/// A snowy ice bank of that width, seen from in front.
Drawing bank(double width)
{
    Drawing drawn = kit::glossy(rectangle({0, 30, width, bankHeight - 30}, 30), palette::darker(ice, 0.06));
    // Drifts of snow on top, lumpy at the edges.
    drawn.add(kit::glossy(rectangle({-4, 10, width + 8, 0.58 * bankHeight - 10}, 44), palette::white));
    for (int k = 0; k < 4; ++k)
        drawn.add(
            kit::glossy(ellipse({width * (0.14 + 0.24 * k), 22.0 - k % 2 * 8}, width * 0.16, 24), palette::white));
    drawn.fill(ellipse({width * 0.62, 0.58 * bankHeight - 8}, width * 0.2, 7), palette::lighter(ice, 0.3));
    return drawn;
}

/// Sea to the bottom edge, its surface at y.
Drawing water(double y, double alpha = 1)
{
    return kit::wave(1640, 320 - y + 20, sea).moved(0, y).faded(alpha);
}

Drawing backdrop()
{
    return kit::scenery(Scenery::Snow).add(water(-40));
}

Drawing penguin(double size = penguinHeight)
{
    return picture("penguin", size, Facing::Right).moved(0, -size / 2);
}

/// Slips off into the water, splashes, bobs up and is gone: the game sets him back on the bank.
Art falldown()
{
    ClipBuilder sinking;
    sinking.clipTo(rectangle({-300, -600, 600, 600 + 90}));
    sinking.place(penguin())
        .key(6, Ease::QuadOut)
        .rotated(-14)
        .at(-6, -10)
        .key(14, Ease::QuadIn)
        .at(10, 240)
        .rotated(20)
        .key(26)
        .at(10, 250)
        .rotated(0)
        .key(36, Ease::BackOut)
        .at(0, 120)
        .key(42)
        .alpha(1)
        .key(48)
        .alpha(0);
    ClipBuilder clip;
    clip.place(sinking);
    clip.place(kit::spray(palette::lighter(palette::sky, 0.5))).frames(14, 27).at(10, 88).scaled(0.8);
    clip.place(Drawing{}.stroke(ellipse({}, 110, 22), palette::white, 6))
        .frames(14, 48)
        .at(10, 92)
        .scaled(0.3)
        .key(36)
        .scaled(1.3)
        .alpha(0);
    clip.label(14, parts::splash);
    return clip.stop(48);
}

Art character()
{
    ClipBuilder hop;
    hop.place(parts::hop, kit::wobbling(penguin(), 8, 8))
        .key(6, Ease::QuadOut)
        .at(0, -70)
        .key(12, Ease::QuadIn)
        .at(0, 0);
    hop.stop(12);
    ClipBuilder clip;
    clip.frame({-110, -penguinRoom, 220, penguinRoom});
    clip.state("", kit::breathing(penguin()));
    clip.state("", hop, parts::hop);
    clip.state("", kit::wobbling(penguin(), 6, 16));
    clip.state("", falldown(), parts::fall);
    clip.state("", kit::bouncing(penguin(), 40, 16));
    return clip;
}

Art scene(bool stones)
{
    ClipBuilder clip;
    clip.clipTo(rectangle(kit::sceneBox()));
    clip.place(backdrop());
    if (!stones) {
        // The same water as in front of the stones and the options, so that the two scenes join.
        clip.place(water(standY + 90, 0.92));
        clip.place(water(optionY + 94));
        return clip;
    }
    // Where the stones stand the water rings, so that a gap shows where a stone belongs.
    for (const double x : stoneX)
        clip.place(Drawing{}.stroke(ellipse({x, standY + 74}, 74, 14), palette::white, 5).faded(0.7));
    clip.place(parts::nearBank, bank(260)).at(-470, standY - bankHeight / 2);
    clip.place(parts::farBank, holding(bank(240).moved(-70, -bankHeight / 2))).at(310, standY);
    for (int k = 0; k < parts::stones; ++k)
        clip.place(contract::numbered(parts::stone, k + 1), stone()).at(stoneX[k], standY);
    clip.place(parts::stoneWater, water(standY + 90, 0.92));
    for (int k = 0; k < parts::stones; ++k)
        clip.place(contract::numbered(parts::option, k + 1), picturesOf(stoneArt)).at(optionX[k], optionY);
    clip.place(parts::frontWater, water(optionY + 94));
    return clip;
}

} // namespace

Pack penguineJump()
{
    Pack pack{parts::pack};
    auto& movie = pack.movie();
    movie.place(parts::scene, scene(true));
    movie.place(parts::between, scene(false));
    movie.place(parts::penguin, character()).passThrough();
    // He bounces in the middle of the rays, clear of the top edge on a squarish screen.
    movie.place(parts::confetti, kit::confetti(kit::bouncing(penguin(280).moved(0, 130), 30))).hidden();
    pack.music(parts::music, "ocean");
    pack.promise(parts::promises());
    Drawing motif = stoneArt(4).scaled(0.8).moved(44, 6).add(penguin(150).moved(-60, 70));
    pack.item(parts::key, kit::icon(motif, Scenery::Snow));
    return pack;
}

} // namespace zunto::content
