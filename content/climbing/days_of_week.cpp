#include "content/kit/endings.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "games/climbing/contract.h"
#include "games/kit/words/weekdays.h"

namespace zunto::content {
namespace {

using kit::Scenery;
namespace parts = climbing::weekdays;

constexpr Size tileSize{290, 104};
constexpr double tileGap = 24;
/// "Wednesday" fits the tile's face with room to spare.
constexpr double daySize = 50;

/// A tile that shows a day in `txt`/`txt1`. Its origin is the middle of its top, where the character lands.
Art tile(Colour colour)
{
    ClipBuilder face;
    face.place(parts::day, textField(Rect::centred({}, tileSize.width - 30, 70), daySize, palette::ink));
    ClipBuilder clip;
    clip.place(kit::tile(tileSize, colour)).at(0, tileSize.height / 2);
    clip.place(parts::dayBox, face).at(0, tileSize.height / 2 + 2);
    return clip;
}

/// Three tiles side by side, about the middle of their bottom edge.
Art platform(int colours)
{
    // A wooden board that carries them.
    const double length = 3 * tileSize.width + 3 * tileGap;
    Drawing board = Drawing{}.fill(rectangle({-length / 2, -6, length, 22}, 10),
                                   linear(palette::wood, palette::darker(palette::wood, 0.25)));
    board.stroke(line({{-length / 2 + 14, 2}, {length / 2 - 14, 2}}), palette::lighter(palette::wood, 0.35), 3);
    ClipBuilder clip;
    clip.place(board);
    for (int k = 0; k < parts::tiles; ++k)
        clip.place(contract::numbered(parts::tile, k + 1), tile(palette::bright(colours + k)))
            .at((k - 1) * (tileSize.width + tileGap), -tileSize.height);
    return clip;
}

/// A stretch of countryside, about its top left corner. The game lays the stretches side by side, each a little over
/// the one before, and moves them on as they scroll: so nothing stands across their edges, and sky, hills and grass
/// run level there.
Drawing countryside(int variant)
{
    const double width = kit::wideScene;
    Drawing view;
    view.fill(rectangle({0, 0, width, 640}), linear(palette::lighter(palette::sky, 0.15),
                                                    palette::lighter(palette::sky, 0.75), {0.5, 0}, {0.5, 0.62}));
    for (int k = 0; k < 4; ++k)
        view.add(kit::cloud(k % 3)
                     .scaled(0.7 + (k + variant) % 3 * 0.2)
                     .moved(220 + k * 360 + variant * 40, 90 + (k * 70 + variant * 50) % 170));
    for (const double x : {380.0, 1100.0})
        view.add(
            kit::hill(720, 170 + variant * 20, palette::lighter(palette::green, 0.55)).moved(x + variant * 30, 430));
    // The meadow's edge rolls gently between the ends, where it runs level to meet the next stretch.
    const auto crest = [&](double y, double rise) {
        std::string outline = fmt::format("M0 {} h{}", y, width / 8);
        for (int k = 1; k < 7; ++k)
            outline += fmt::format(" q{} {} {} 0", width / 16, k % 2 ? rise : -rise, width / 8);
        outline += fmt::format(" h{}", width / 8);
        return svgPath(outline + fmt::format(" V640 H0Z"));
    };
    view.fill(crest(414, 14), palette::lighter(palette::lime, 0.5));
    view.fill(crest(426, 10), linear(palette::lighter(palette::lime, 0.35), palette::lighter(palette::green, 0.2)));
    const double treeAt = 300 + variant * 420;
    view.add(kit::groundShadow(240).moved(treeAt, 450))
        .add((variant == 1 ? kit::tree() : kit::fruitTree()).scaled(0.9).moved(treeAt, 450));
    const double bushAt = treeAt + 520 < width - 120 ? treeAt + 520 : treeAt - 520;
    view.add(kit::bush(kit::leafGreen, variant == 2 ? palette::pink : transparent).moved(bushAt, 470));
    for (int k = 0; k < 12; ++k)
        view.add(kit::grassTuft().scaled(1.3).moved(90 + k * 125, 520 + k * 37 % 90));
    for (int k = 0; k < 5; ++k)
        view.add(kit::flower(palette::bright(k + variant))
                     .scaled(0.6)
                     .moved(160 + k * 300 + variant * 35, 600 - k % 2 * 40));
    // The game lays the stretches by their width, so nothing may reach past their edges.
    return view.clipped(rectangle({0, 0, width, 640}));
}

/// The character: standing, waving, and on frame 3 hopping for joy.
Art character()
{
    ClipBuilder clip;
    clip.state("", kit::mascot(kit::MascotPose::Rest));
    clip.state("", kit::mascot(kit::MascotPose::Wave));
    clip.state("", kit::mascot(kit::MascotPose::Cheer));
    return clip;
}

Art icon()
{
    Drawing motif;
    for (int k = 0; k < 3; ++k) {
        const std::string day{weekDays[std::size_t(k)].substr(0, 3)};
        motif.add(kit::tile({120, 64}, palette::bright(k + 1))
                      .add(lettering(day, 36, palette::ink).moved(0, -2))
                      .moved(-74 + k * 74, 80 - k * 62));
    }
    return kit::icon(motif.add(kit::mascotHead().scaled(0.45).moved(-70, -70)), Scenery::Meadow);
}

} // namespace

Pack daysOfWeekGame()
{
    Pack pack{parts::key};
    auto& scene = pack.movie();
    for (int k = 1; k <= parts::strips; ++k)
        scene.place(contract::numbered(parts::scenery, k), countryside(k - 1));
    scene.place(contract::numbered(parts::platform, 1), platform(0));
    scene.place(contract::numbered(parts::platform, 2), platform(3));
    scene.place(parts::player, character()).passThrough();
    kit::placeCelebration(scene);

    pack.music(parts::music, "sunny");
    pack.promise(parts::promises());
    for (std::size_t k = 0; k < weekDays.size(); ++k)
        pack.voice(weekDaysSndArr[k], weekDays[k]);
    pack.item(icon());
    return pack;
}

} // namespace zunto::content
