#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/motions.h"
#include "content/kit/scenery.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/tracing/colouring/art_supplies.h"
#include "content/tracing/colouring/line_drawing.h"
#include "games/kit/words/first_words.h"
#include "games/tracing/contract.h"

namespace zunto::content {
namespace {

using namespace palette;
using kit::Scenery;

/// The game keeps the airplane from the third, and gives the tractor only the third and the fourth.
constexpr Scenery backgrounds[] = {Scenery::Garden, Scenery::TownRoad, Scenery::Farm, Scenery::Meadow, Scenery::Beach};
/// The game begins with this green on the brush.
constexpr Colour firstPaint = Colour::rgb(0x23CB00);
constexpr double pictureHeight = 512;

/// A shelf of pots that hangs from its top right corner. Its foot is left free for the skip button.
Art paintShelf()
{
    constexpr double width = 216;
    constexpr double pitch = 104;
    Drawing shelf;
    shelf.fill(rectangle({-width, 0, width, kit::sceneHeight}), linear(cream, sand));
    shelf.fill(rectangle({-width, 0, 9, kit::sceneHeight}), linear(wood, darker(wood), {0, 0.5}, {1, 0.5}));
    for (std::size_t row = 0; row < paints.size() / 2; ++row)
        shelf.fill(rectangle({-width + 9, 94 + pitch * row, width - 9, 15}), linear(lighter(wood), darker(wood, 0.1)));

    ClipBuilder clip;
    clip.clipTo(rectangle(shelf.bounds()));
    clip.place(shelf);
    int index = 0;
    for (const auto& [name, paint] : paints) {
        const Colour colour = paint == green ? firstPaint : paint;
        clip.place(swatchName(colour), potSwatch(colour)).at(-153 + 98 * (index % 2), 62 + pitch * (index / 2));
        ++index;
    }
    return clip;
}

/// The game sizes it by its first frame, which is a speck.
Art sparkle()
{
    ClipBuilder clip;
    clip.frame(Rect::centred({}, 12.8, 12.8));
    clip.place(kit::starBurst()).frames(2, 17).scaled(0.6);
    return clip;
}

/// It backs up, races off to the right and comes round again from the left. The airplane climbs as it goes.
void driveRound(Placing& vehicle, bool flies)
{
    const double climb = flies ? 260 : 0;
    vehicle.key(8).scaled(1.03, 0.96).key(14).scaled(1).key(28).at(-50, 0).rotated(flies ? 4 : -3);
    vehicle.key(50, Ease::QuadIn).at(1150, -climb).rotated(flies ? -16 : 0);
    vehicle.key(51, Ease::Hold).at(-1150, -climb).rotated(flies ? 14 : 0);
    vehicle.key(76, Ease::QuadOut).at(20, 0).rotated(flies ? -2 : 2).key(86).at(0, 0).rotated(0);
}

Art blankPicture(const LineDrawing& picture, bool flies)
{
    ClipBuilder colorItem;
    colorItem.place(backing(picture, 6)).passThrough();
    placeLayers(colorItem, picture, [&](const LineDrawing::Region& region, int number) {
        colorItem.place(contract::numbered(tracing::firstWords::region, number), region.area);
    });

    ClipBuilder clip;
    clip.frame(picture.box).passThrough();
    driveRound(clip.place(tracing::firstWords::regions, colorItem), flies);
    // The eyes go round with the picture but beside it, so that nothing in the picture changes when they blink, and
    // it can be shown whole.
    driveRound(clip.place(blinkingEyes(picture)).passThrough(), flies);
    return clip.stop();
}

Art finishedPicture(const LineDrawing& picture, bool flies)
{
    const Drawing still = backing(picture, 6).add(coloured(picture));
    ClipBuilder clip;
    clip.frame(picture.box);
    clip.place(flies ? kit::floating(still) : kit::jiggling(still, 0.012));
    return clip;
}

Drawing label(std::string_view word)
{
    const Drawing text = lettering(word, 50, ink).moved(0, -2);
    return Drawing{}.fill(rectangle(Rect::centred({}, text.bounds().width + 64, 60), 30), cream, white, 4).add(text);
}

} // namespace

Pack firstWordsColoring()
{
    Pack pack{tracing::firstWords::key};
    MovieBuilder& scene = pack.movie();
    int number = 0;
    for (const Scenery place : backgrounds)
        scene.place(contract::numbered(tracing::firstWords::background, ++number),
                    kit::anchored(kit::livelyScenery(place), {0, 0}));

    number = 0;
    for (const std::string_view word : firstWords) {
        const std::string game = contract::numbered(tracing::firstWords::picture, ++number);
        const LineDrawing picture = lineDrawing(word, pictureHeight);
        const bool flies = word == "airplane";
        scene.place(game, blankPicture(picture, flies)).onFrame(number).hidden();
        scene.place(game + tracing::firstWords::finishedMark, finishedPicture(picture, flies))
            .onFrame(number)
            .hidden()
            .passThrough();
        scene.place(game + tracing::firstWords::wordMark, label(word)).onFrame(number).passThrough();
        scene.stop(number);

        pack.voice(fmt::format("{}_Voxa", word), word);
        pack.item(number, iconOfPage(word, brush(red).scaled(0.62), bright(number + 4)));
    }
    scene.place(tracing::firstWords::palette, paintShelf()).hidden();
    scene.place(tracing::firstWords::stars, sparkle()).hidden().passThrough();
    kit::placeCelebration(scene);
    pack.promise(tracing::firstWords::promises(int(firstWords.size())));
    pack.music(tracing::firstWords::music, "playful");
    return pack;
}

} // namespace zunto::content
