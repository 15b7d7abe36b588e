#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/hints.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/spelled.h"
#include "content/movie/content_error.h"
#include "content/pack/pack.h"
#include "content/tracing/colouring/art_supplies.h"
#include "content/tracing/colouring/textures.h"
#include "games/tracing/contract.h"

#include <algorithm>

// A page of a colouring book lies on a table between two rows of paints. When it is done the table gives way to a
// scenery, and the picture comes alive there in the child's own colours.
namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;
using Region = LineDrawing::Region;

enum class Form {
    Free, ///< Any paint, anywhere.
    Guided, ///< The same, with a hand that suggests a paint for each region in turn.
    ByDots, ///< Each region takes only the paint that its dot shows.
    Magic, ///< The paint vanishes, and leaves a pattern.
    Choosy, ///< Two small pictures of other letters say their names and take no paint.
    Crayons
};

enum class Motion { Hop, Float };

struct Page {
    std::string_view word;
    Form form;
    kit::Scenery place;
    Motion motion = Motion::Hop;
    std::array<std::string_view, 2> strangers{};
};

using enum Form;
using enum Motion;

constexpr Page pages[] = {
    {"apple", Choosy, Farm, Hop, {"fish", "house"}},
    {"butterfly", Free, Garden, Float},
    {"caterpillar", Crayons, Garden},
    {"duck", Guided, Meadow, Float},
    {"egg", Magic, Farm},
    {"fish", ByDots, SeaBed, Float},
    {"grapes", Crayons, Kitchen},
    {"house", ByDots, Meadow},
    {"igloo", Free, Snow},
    {"jellyfish", Guided, SeaBed, Float},
    {"kite", Crayons, Sky},
    {"lion", Free, Jungle},
    {"mushroom", Free, Forest},
    {"nest", Free, Forest},
    {"octopus", Guided, SeaBed, Float},
    {"pig", Free, Farm},
    {"quilt", Magic, Bedroom},
    {"rocket", ByDots, Space, Float},
    {"sun", Free, Garden, Float},
    {"turtle", Choosy, Beach, Hop, {"sun", "pig"}},
    {"umbrella", ByDots, TownRoad, Float},
    {"vase", Magic, Kitchen},
    {"whale", Free, Beach, Float},
    {"fox", Free, Forest},
    {"yo-yo", Guided, Playroom},
    {"zebra", Free, Jungle},
};
static_assert(std::size(pages) == 26);

/// The board's origin is its top left corner.
constexpr Point middle{kit::wideScene / 2, kit::sceneHeight / 2};
constexpr Rect paper = Rect::centred(middle + Point{0, 3}, 570, 602);
constexpr Point pictureCentre = middle + Point{0, -32};
constexpr double pictureHeight = 510;
constexpr Point captionCentre = middle + Point{0, 260};
/// The scenery waits unseen for a few frames, so that it is painted ahead, a little in each, and then fades in. The
/// picture starts to move once it is in, since both at once would make the dearest frames of the page.
constexpr int sceneryShows = 6;
constexpr int sceneryIn = 12;
constexpr int movingFrames = 61;
constexpr int aliveFrames = sceneryIn + movingFrames;
constexpr std::string_view fillSound = "paint";

/// Five places down each side, clear of the back button at the top left and the skip button at the bottom right.
Point placeOfPaint(int index)
{
    return index < 5 ? middle + Point{-353, -164 + 104.0 * index} : middle + Point{353, -254 + 104.0 * (index - 5)};
}

Point placeOfPaint(Colour colour)
{
    const auto found = std::ranges::find(paints, colour, &NamedColour::colour);
    if (found == paints.end())
        throw ContentError{"no paint has the colour {}", swatchName(colour)};
    return placeOfPaint(int(found - paints.begin()));
}

const Region& largestRegion(const LineDrawing& picture)
{
    return *std::ranges::max_element(picture.regions, {}, [](const Region& region) {
        const Rect box = region.area.figures().front().bounds();
        return box.width * box.height;
    });
}

/// A hand that taps a pot, and then the place for its paint.
Art showingHow(Point pot, Point region)
{
    ClipBuilder clip;
    clip.place(kit::tappingHand()).scaled(0.75).at(pot).key(24).key(36).at(region).key(60).key(72).at(pot);
    return clip;
}

/// The game takes a region's position for the top left corner of its box.
void placeRegion(ClipBuilder& board, std::string name, const Drawing& area, const std::string& onlySwatch = "")
{
    const Point corner = area.bounds().origin();
    ClipBuilder region = holding(area.moved(Point{} - corner));
    if (!onlySwatch.empty())
        region.place(onlySwatch, Art{});
    board.place(std::move(name), region).at(corner);
}

/// Small pictures on either side of the caption. Each is a square to the finger.
void placeStrangers(ClipBuilder& board, const Page& page)
{
    Drawing lines;
    double side = -1;
    for (const std::string_view word : page.strangers) {
        const LineDrawing stranger = lineDrawing(word, 112, captionCentre + Point{side * 216, -14});
        placeRegion(board, std::string{tracing::colouring::strangerRegion} + "_" + std::string{word},
                    Drawing{}.frame(stranger.box));
        const Drawing blank = coloured(stranger, [](const Region& region, int) { return region.area; });
        for (Figure figure : blank.figures()) {
            figure.stroke.width *= 1.6F;
            lines.add(std::move(figure));
        }
        side = -side;
    }
    board.place(tracing::colouring::lines, lines).passThrough();
}

void placePaints(ClipBuilder& board, const Page& page, const LineDrawing& picture)
{
    for (const auto& [name, colour] : paints) {
        // No picture of dots has grey in it, which leaves a place for the water.
        if (page.form == ByDots && colour == grey)
            board.place("xwrong", waterJar()).at(placeOfPaint(colour));
        else
            board.place(swatchName(colour), potSwatch(colour, page.form == Magic)).at(placeOfPaint(colour));
    }
    board.place(tracing::colouring::burst, kit::starBurst()).at(middle).scaled(0.7).passThrough();

    const auto placeHint = [&](std::string name, const Region& region) {
        board.place(std::move(name), showingHow(placeOfPaint(region.colour), region.heart)).passThrough();
    };
    if (page.form != Guided && page.form != ByDots) {
        placeHint(tracing::colouring::hint, largestRegion(picture));
        return;
    }
    board.place(tracing::colouring::manyHints, Art{});
    int number = 0;
    for (const Region& region : picture.regions)
        placeHint(contract::numbered(tracing::colouring::hint, ++number), region);
}

/// Lasts `movingFrames`.
void animate(Placing& picture, Motion motion)
{
    picture.key(sceneryIn);
    for (const double tilt : {4, -4, 3}) {
        if (motion == Float) {
            picture.after(8).moved(tilt * 6, -14).rotated(tilt).after(9).moved(-tilt * 6, 14).rotated(0);
            continue;
        }
        picture.after(4).scaled(1.04, 0.9);
        picture.after(7, Ease::QuadOut).moved(0, -40).scaled(0.92, 0.95).rotated(tilt);
        picture.after(6, Ease::QuadIn).moved(0, 40).scaled(0.96).rotated(0);
    }
    picture.after(10, Ease::BackOut).scaled(1);
}

Art comingAlive(const Page& page, const LineDrawing& picture, const Drawing& word)
{
    const Point foot{pictureCentre.x, picture.box.bottom()};
    const Point toFoot = Point{} - foot;
    const LineDrawing standing = lineDrawing(page.word, pictureHeight, pictureCentre + toFoot);
    ClipBuilder inner;
    inner.place(backing(standing, 7));
    placeLayers(inner, standing, [&](const Region& region, int number) {
        if (page.form == Magic)
            inner.place(patterned(region, number));
        else
            inner.place(contract::numbered(tracing::colouring::region, number), region.area);
    });

    ClipBuilder real;
    real.place(kit::scenery(page.place)).at(middle).alpha(0).key(sceneryShows).key(sceneryIn, Ease::QuadOut).alpha(1);
    animate(real.place(page.form == Magic ? "" : tracing::colouring::aliveInner, inner).at(foot), page.motion);
    // The eyes move with the picture but beside it, so that nothing in the picture changes when they blink, and it
    // can be shown whole.
    animate(real.place(blinkingEyes(standing)).at(foot), page.motion);
    real.place(kit::twinkles(picture.box, 10)).from(2);
    real.place(kit::banner({word.bounds().width + 190, 88}, sky).add(word.scaled(0.85).moved(0, -9))).at(captionCentre);
    return real.stop(aliveFrames);
}

void placePaintingPage(ClipBuilder& board, const Page& page, const LineDrawing& picture, const Drawing& word)
{
    placeLayers(board, picture, [&](const Region& region, int number) {
        if (page.form == Magic)
            board.place(patterned(region, number));
        placeRegion(board, contract::numbered(tracing::colouring::region, number), region.area,
                    page.form == ByDots ? swatchName(region.colour) : "");
        if (page.form == ByDots) // The dot is lost in the paint once that is on.
            board.place(Drawing{}.fill(circle(region.heart, 17), region.colour)).passThrough();
    });
    board.place(tracing::colouring::border, picture.eyes).passThrough();
    if (page.form == ByDots)
        board.place(tracing::colouring::onlyTheRight, Art{});
    if (page.form == Magic)
        board.place(tracing::colouring::clearsWrong, Art{});
    if (page.form == Choosy)
        placeStrangers(board, page);
    placePaints(board, page, picture);
    board.place(tracing::colouring::alive, comingAlive(page, picture, word)).hidden();
}

void placeCrayonPage(ClipBuilder& board, const LineDrawing& picture, Pack& pack)
{
    const auto soundOf = [](const NamedColour& paint) { return fmt::format("scribbling {}", paint.name); };
    // Every page has a counted region and a finished picture. Here the one is blank paper, and the other never shows.
    placeRegion(board, contract::numbered(tracing::colouring::region, 1), Drawing{}.frame(paper));
    board.place(tracing::colouring::alive, Art{});

    placeLayers(board, picture, [&](const Region& region, int number) {
        ClipBuilder target;
        target.state("", region.area);
        for (const NamedColour& paint : paints)
            target.state(soundOf(paint) + tracing::colouring::crayonMark, crayoned(region, paint.colour));
        board.place(contract::numbered(tracing::colouring::target, number), target);
    });
    board.place(blinkingEyes(picture)).passThrough();

    for (const NamedColour& paint : paints) {
        const Point place = placeOfPaint(paint.colour);
        const double angle = place.x < middle.x ? 205 : -25;
        ClipBuilder stick;
        stick.frame(Rect::centred({}, 120, 92));
        const Point tip = polar({}, -62, angle);
        stick.place(crayon(paint.colour).scaled(0.84).rotated(angle).moved(tip));
        stick.place(tracing::colouring::crayonTip, Drawing{}.frame(Rect::centred({}, 6, 6))).at(tip).passThrough();
        board.place(soundOf(paint) + tracing::colouring::crayonMark, stick).at(place);

        const Sound rub = Sound::effect("wipe");
        pack.sound(soundOf(paint), Sound::join({Sound::word(paint.name), rub, rub, rub, rub, rub, rub}, 60ms));
    }
    const Region& largest = largestRegion(picture);
    board.place(tracing::colouring::hint, kit::draggingHand(placeOfPaint(largest.colour), largest.heart)).passThrough();
}

std::string instructionOf(const Page& page, char letter)
{
    const std::string lesson = fmt::format("{} says /{}/, as in {}.", char(letter - 'a' + 'A'), letter, page.word);
    switch (page.form) {
    case ByDots: return fmt::format("{} Color the {} to match the dots!", lesson, page.word);
    case Magic: return fmt::format("{} Color the {} with magic paint!", lesson, page.word);
    case Choosy: return fmt::format("{} Color only the {}!", lesson, page.word);
    case Crayons: return fmt::format("{} Drag the crayons over the {}!", lesson, page.word);
    default: return fmt::format("{} Pick a paint, and color the {}!", lesson, page.word);
    }
}

} // namespace

Pack colouringPage(int letterNumber)
{
    const Page& page = pages[letterNumber - 1];
    const char letter = char('a' + letterNumber - 1);
    const char capital = char('A' + letterNumber - 1);
    const LineDrawing picture = lineDrawing(page.word, pictureHeight, pictureCentre);
    const Drawing word = kit::spelled(page.word, letter, Rect::centred({}, 330, 100), 62);

    Pack pack{"Phonics", fmt::format("colouring{}", capital)};
    pack.title = fmt::format("Coloring {}", capital);
    ClipBuilder board;
    board.clipTo(rectangle({0, 0, kit::wideScene, kit::sceneHeight}));
    board.place(paintersTable().moved(middle).add(sheetOfPaper(paper)).add(word.moved(captionCentre)));
    if (page.form == Crayons)
        placeCrayonPage(board, picture, pack);
    else
        placePaintingPage(board, page, picture, word);
    pack.movie().place(tracing::colouring::board, board);
    pack.promise(tracing::colouring::promises());
    kit::placeEndScreen(pack.movie());

    pack.voice(page.word, page.word);
    pack.sound(fillSound, Sound::effect("plop"));
    if (page.form == Choosy) {
        for (const std::string_view stranger : page.strangers)
            pack.voice(stranger, stranger);
    }
    const std::string instruction = fmt::format("color the {}", page.word);
    pack.commonSound("zz_Games/" + instruction, Sound::instruction(instructionOf(page, letter)));
    const Colour paint = largestRegion(picture).colour;
    const Drawing tool = page.form == Crayons ? crayon(paint).scaled(0.5) : brush(paint).scaled(0.62);
    pack.item(fmt::format("{}_colouring", page.word), iconOfPage(page.word, tool, bright(letterNumber)))
        .letter(letterNumber)
        .activity(tracing::colouring::key, page.form == Crayons ? 1 : int(picture.regions.size()),
                  {std::string{page.word}, std::string{fillSound}}, instruction);
    return pack;
}

} // namespace zunto::content
