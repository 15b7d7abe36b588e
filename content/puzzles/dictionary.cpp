/*
 * Builds a picture dictionary pack with one movie frame to a scene, and a cover and a badge on
 * that same frame. A scene is first checked for tags that cannot be read and then drawn. Both
 * passes measure with artOf, centreOf, nameTag and tagOffset, so a change to one of these moves
 * the check and the drawing together. An entry is known by its index in the scene: its twinkles,
 * silhouette and loose picture are named by that number, whatever the order of drawing.
 */
#include "content/puzzles/dictionary.h"

#include "content/kit/celebration.h"
#include "content/kit/corners.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/movie/content_error.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/puzzles/contract.h"

#include <algorithm>

namespace zunto::content {
namespace {

using namespace palette;
using Footing = Spot::Footing;

constexpr double standRadius = 88;
// The longer side of a loose picture. A spot of size 200 gives a scale of 118 / 200 = 0.59.
constexpr double sizeOnStand = 118;
constexpr double tagLetters = 38; ///< Large enough for a child to read at the smallest screen.
constexpr double tagHeight = 52;
constexpr double tagMargin = 14; ///< Between a tag and the edge of the screen or a button.

/// A rosette that springs up, turns slowly while it waits, and shrinks away.
Art stand(Colour colour)
{
    constexpr int entryFrames = 10;
    Drawing petals;
    // Steps of 20 degrees make 18 petals, an even number, so the two shades still alternate where
    // the ring closes.
    for (int angle = 0; angle < 360; angle += 20)
        petals.fill(circle(polar({}, standRadius - 14, angle), 14), angle % 40 == 0 ? colour : lighter(colour));
    ClipBuilder rosette;
    rosette.place(kit::spinning(bordered(petals, 3), 480));
    rosette.place(Drawing{}.fill(circle({}, standRadius - 15), radial(white, pale(colour), {0.5, 0.5}, 0.8), white, 4));

    ClipBuilder clip;
    clip.place(rosette).scaled(0).key(entryFrames + 1, Ease::BackOut).scaled(1).after(8, Ease::BackIn).scaled(0);
    // BackOut overshoots the full size, so the region reaches 100 from the middle, past the 88 of
    // the petals.
    clip.clipTo(rectangle(Rect::centred({}, 2 * standRadius, 2 * standRadius).grown(12)));
    // The label gives the length of the entry as text, here "10", from the same constant that sets
    // the key.
    return clip.label(1, std::to_string(entryFrames));
}

Drawing nameTag(const std::string& word, Colour colour)
{
    const Drawing letters = lettering(word, tagLetters, ink);
    // Only the width follows the word. The height is fixed, and tagOffset counts on that.
    const Rect box = Rect::centred({}, letters.bounds().width + 32, tagHeight);
    return Drawing{}.fill(rectangle(box, tagHeight / 2), cream, colour, 3.5).add(letters.moved(0, -1));
}

/// From the middle of a picture to that of its tag. A tag keeps to the middle of its picture, but moves in from the
/// edges and from the host's buttons, so that a long word can stand near a corner.
Point tagOffset(const Spot& spot, const Art& art, const Drawing& tag)
{
    const double half = art.bounds().height / 2;
    // For a picture 100 high, a tag below lies at 50 + 26 + 2 = 78, and one above at -50 - 26 - 8
    // = -84.
    const Point offset{0, spot.tagAbove ? -half - tagHeight / 2 - 8 : half + tagHeight / 2 + 2};
    const Rect box = tag.moved(spot.foot - Point{0, half} + offset).bounds();
    double left = -kit::narrowScene / 2 + tagMargin;
    double right = kit::narrowScene / 2 - tagMargin;
    // A button narrows the limits only for a tag that shares some of its height.
    if (box.bottom() > kit::backCorner.y && box.y < kit::backCorner.bottom())
        left = kit::backCorner.right() + tagMargin;
    if (box.bottom() > kit::skipCorner.y && box.y < kit::skipCorner.bottom())
        right = kit::skipCorner.x - tagMargin;
    // A tag within the limits gets 0 from both terms, and one that starts 20 left of its limit
    // moves 20 to the right. A tag too wide for the limits cannot be helped by a shift; checkWords
    // judges where it ends up.
    return offset + Point{std::max(left - box.x, 0.0) + std::min(right - box.right(), 0.0), 0};
}

/// The picture in its place, alive, with its word.
Art finished(const DictionaryEntry& entry, const Art& art, Colour colour, int beat)
{
    const double foot = art.bounds().bottom();
    // Anchored at the middle of its lower edge, the picture moves about its foot. Placing it at
    // `foot` brings it back to where it lay.
    const Art standing = kit::anchored(art, {0.5, 1});
    ClipBuilder clip;
    if (entry.spot.footing == Footing::Ground)
        clip.place(kit::groundShadow(art.bounds().width)).at(0, foot - 3);
    // The beat is the entry's number, so entries of the same footing get different lengths: 54, 59
    // and 64 for the first three on the ground.
    const Art alive = entry.spot.footing == Footing::Ground ? kit::breathing(standing, 54 + 5 * beat)
                      : entry.spot.footing == Footing::Air  ? kit::floating(standing, 10, 60 + 7 * beat)
                                                            : kit::wobbling(standing, 3, 60 + 7 * beat);
    clip.place(kit::hop(alive, 26)).at(0, foot);
    const Drawing tag = nameTag(entry.word, colour);
    clip.place(kit::popIn(tag)).at(tagOffset(entry.spot, art, tag));
    return clip;
}

/// The picture at the size of its spot, facing the middle of the scene.
Art artOf(const DictionaryEntry& entry)
{
    const Spot& spot = entry.spot;
    // The border adds 2.5 on each side, so a picture drawn at 195 fills a spot of 200. Art that
    // the entry brings is only fitted: it gets no border here and is not turned.
    if (!entry.art)
        return bordered(picture(entry.word, spot.size - 5, spot.foot.x < 0 ? Facing::Right : Facing::Left), 2.5);
    ClipBuilder sized;
    sized.place(*entry.art).fit(Rect::centred({}, spot.size, spot.size));
    return sized;
}

// Uses the height of the art and not the size of the spot, as a wide picture is lower than that. A
// foot at y = 200 and a height of 120 give a centre at 140.
Point centreOf(const Spot& spot, const Art& art)
{
    return spot.foot - Point{0, art.bounds().height / 2};
}

// Collects all pictures before it judges a tag, so that a tag is also held against pictures later
// in the list. The first word that fails throws.
void checkWords(const DictionaryScene& scene)
{
    std::vector<Rect> taken{kit::backCorner, kit::skipCorner};
    std::vector<Rect> tags;
    for (const DictionaryEntry& entry : scene.entries) {
        const Art art = artOf(entry);
        const Point centre = centreOf(entry.spot, art);
        taken.push_back(Rect::centred(centre, art.bounds().width, art.bounds().height));
        const Drawing tag = nameTag(entry.word, {});
        tags.push_back(tag.moved(centre + tagOffset(entry.spot, art, tag)).bounds());
    }
    const Rect inView = kit::sceneBox(kit::narrowScene).grown(-tagMargin);
    for (std::size_t i = 0; const Rect& tag : tags) {
        const std::string& word = scene.entries[i++].word;
        // In the label that sceneClip writes, a hyphen stands directly before the word.
        if (word.contains('-'))
            throw ContentError{"a picture's label cannot carry the hyphen in \"{}\"", word};
        // The tag's own picture is among these, so the small gap that tagOffset leaves between
        // them is needed.
        const bool crowded = std::ranges::any_of(taken, [&](const Rect& other) { return tag.touches(other); });
        if (crowded || !inView.contains(tag.origin()) || !inView.contains({tag.right(), tag.bottom()}))
            throw ContentError{"there is no room for the tag \"{}\"", word};
        // Added only after its own test, or the tag would collide with itself.
        taken.push_back(tag);
    }
}

Art sceneClip(const DictionaryScene& scene, Colour colour)
{
    const bool dark = scene.place == kit::Scenery::Night || scene.place == kit::Scenery::Space;
    const Colour shadow = dark ? pale(purple) : mix(night, colour, 0.15);
    ClipBuilder clip;
    clip.place(kit::livelyScenery(scene.place));
    clip.place(scene.props);

    // What stands lower is nearer, so the places go in from the top down. Twinkles mark each until it is filled.
    std::vector<int> numbers(scene.entries.size());
    std::ranges::generate(numbers, [next = 0]() mutable { return next++; });
    // Sorts indices and not entries, so that the names keep their numbers. Feet at y = 300, 100
    // and 200 are drawn in the order 1, 2, 0, and equal heights keep the order of the list.
    std::ranges::stable_sort(numbers, {}, [&](int number) { return scene.entries[number].spot.foot.y; });
    std::vector<Art> pictures(numbers.size());
    for (const int number : numbers) {
        const DictionaryEntry& entry = scene.entries[number];
        const Art art = artOf(entry);
        const Point centre = centreOf(entry.spot, art);
        clip.place(contract::numbered(puzzles::dictionary::light, number), kit::twinkles(art.bounds().grown(-16), 6))
            .at(centre);
        // Frame 1 is the silhouette and frame 2 the living picture with its word, both about the
        // same centre.
        clip.place(puzzles::dictionary::silhouetteOf(number),
                   oneToAFrame({silhouette(art.still()), finished(entry, art, colour, number)}))
            .at(centre);

        ClipBuilder loose = holding(art);
        loose.frame(art.bounds());
        // Entry 2, "duck", with the colour 1A2B3C is labelled
        // tint_0x1A2B3C_visible_light2_PS_-duck.
        pictures[number] =
            loose.label(1, fmt::format("tint_0x{:06X}_visible_light{}_PS_-{}", shadow.toRgb(), number, entry.word));
    }

    const Art rosette = stand(colour);
    clip.place(puzzles::dictionary::leftStand, rosette).passThrough();
    clip.place(puzzles::dictionary::rightStand, rosette).passThrough();
    ClipBuilder stars;
    // Frames 1 and 18 stay empty, so nothing shows before the burst or after it.
    stars.place(kit::starBurst()).frames(2, 17);
    clip.place(puzzles::dictionary::stars, stars.lasts(18)).passThrough();
    for (const int number : numbers)
        clip.place(contract::numbered(puzzles::dictionary::picture, number), pictures[number])
            .scaled(sizeOnStand / scene.entries[number].spot.size);
    clip.place(puzzles::dictionary::hand, holding(kit::hand().scaled(0.75).centred())).passThrough();
    return clip;
}

/// A glow at the edges, so that the finished scene can still be admired, and confetti.
Art cover(int layout)
{
    ClipBuilder clip;
    clip.place(Drawing{}.fill(rectangle(kit::sceneBox()), radial(cream.withAlpha(0), pale(yellow).withAlpha(0.3))))
        .alpha(0)
        .key(10)
        .alpha(1);
    clip.place(kit::confettiShower(layout)).from(2);
    return clip.lasts(kit::confettiFrames);
}

/// The game makes it 54 units high by its first frame; from there the medal grows and rises.
Art badge()
{
    ClipBuilder clip;
    // The medal comes in on frame 2, so the clip's box is stated here and does not depend on what
    // frame 1 shows.
    clip.frame(Rect::centred({}, 54, 54));
    clip.place(kit::once(kit::wellDone())).from(2).height(54).key(12, Ease::BackOut).at(0, -196).scaled(3.9);
    return clip.lasts(kit::confettiFrames);
}

} // namespace

Pack dictionary(const std::string& name, const Drawing& motif, Colour colour,
                const std::vector<DictionaryScene>& scenes)
{
    Pack pack{puzzles::dictionary::key, name};
    pack.title = "Picture Dictionary";
    MovieBuilder& movie = pack.movie();
    // One early, because the loop counts up before it places: the first scene lands on firstScene
    // itself.
    int frame = puzzles::dictionary::firstScene - 1;
    for (const DictionaryScene& scene : scenes) {
        checkWords(scene);
        ++frame;
        movie.place(puzzles::dictionary::scene, sceneClip(scene, colour)).onFrame(frame);
        // Layouts count from 1 and repeat: if there were three, frames 3, 4, 5 and 6 would get 1,
        // 2, 3 and 1.
        movie.place(puzzles::dictionary::cover, cover(frame % kit::confettiLayouts + 1)).onFrame(frame);
        movie.place(puzzles::dictionary::badge, badge()).onFrame(frame);
        for (const DictionaryEntry& entry : scene.entries)
            pack.voice(entry.word, entry.word);
    }
    movie.stop();
    pack.promise(puzzles::dictionary::promises());
    pack.music(puzzles::dictionary::music, "skipping");
    pack.item(kit::bookIcon(bordered(motif, 4), colour));
    return pack;
}

} // namespace zunto::content
