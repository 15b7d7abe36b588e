#include "content/kit/endings.h"

#include "content/kit/celebration.h"
#include "content/kit/palette.h"
#include "content/kit/shading.h"

namespace zunto::content::kit {
namespace {

/// It is stretched to the screen from its top left corner, so it holds nothing that must stay round.
Drawing cover()
{
    const Rect box{0, 0, 1138, 640};
    const Path sheet = rectangle(box);
    Drawing light = rays(700, palette::white.withAlpha(0.35), 16);
    light.add(glow(260, palette::cream));
    return Drawing{}
        .fill(sheet, radial(palette::sky, palette::purple, {0.5, 0.5}, 0.7))
        .add(light.moved(box.centre()).clipped(sheet));
}

} // namespace

void placeCelebration(ClipBuilder& clip, Point centre)
{
    clip.place("blackScreen", dimmer()).at(centre).hidden();
    clip.place("confity", confetti()).at(centre).hidden();
}

void placeEndScreen(ClipBuilder& movie)
{
    movie.place("cover", cover()).hidden();

    // The game makes the clip 0.3 of the screen high by its first frame; from there the medal grows.
    ClipBuilder medal;
    const Art cheering = wellDone();
    medal.frame(cheering.bounds());
    medal.place(cheering).from(2).key(12, Ease::BackOut).scaled(2.2);
    movie.place("bgameover", medal.lasts(cheering.frames())).hidden().stopped();
}

} // namespace zunto::content::kit
