/*
 * Wraps art in a clip with a resting frame and a reaction that follows it under the cue's label.
 */
#include "content/kit/tappable.h"

#include "content/movie/clip_builder.h"

namespace zunto::content::kit {

Art tappable(const Art& art, Reaction reaction, std::string cue)
{
    ClipBuilder clip;
    clip.label(1, "stop").label(2, std::move(cue));
    // A thing that moves could slip from under the finger between press and release.
    const Rect box = art.bounds();
    // This unseen ellipse covers the art's bounds at rest and stays put, while the movements below
    // apply to `body` alone.
    clip.place(Drawing{}.fill(ellipse(box.centre(), box.width / 2, box.height / 2), transparent));
    Placing& body = clip.place(art);
    // Each reaction ends in the pose it began with, a full turn counting as none, so the thing
    // comes back to rest. Keep that for new ones. A hop is squash, rise and fall, done twice with
    // the second lower.
    switch (reaction) {
    case Reaction::Hop:
        for (const double height : {46.0, 20.0}) {
            body.after(2).scaled(1.1, 0.88);
            body.after(5, Ease::QuadOut).at(0, -height).scaled(0.96, 1.05);
            body.after(4, Ease::QuadIn).at(0, 0).scaled(1);
        }
        break;
    case Reaction::Wiggle:
        for (const double degrees : {-9, 8, -6, 4, 0})
            body.after(4).rotated(degrees);
        break;
    case Reaction::Swell: body.after(5, Ease::BackOut).scaled(1.22).after(16, Ease::ElasticOut).scaled(1); break;
    case Reaction::Spin: body.after(22, Ease::CubicInOut).rotated(360); break;
    }
    return clip;
}

} // namespace zunto::content::kit
