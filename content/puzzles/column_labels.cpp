/*
 * Builds a pack in which two animals stand side by side, each over a column of empty labels, with
 * a tray of word cards to fill them. pairOf picks the scenery and the animals, animalClip sets an
 * animal on its column, and sceneClip puts one pair on each frame. Both clips of labels and cards
 * take their number from perAnimal, so the tray holds as many cards as a scene has labels. The
 * scene and the tray are separate clips, so the tray stays while the scene changes.
 */
#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pack/recipe_book.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/puzzles/contract.h"

namespace zunto::content {
namespace {

using namespace puzzles::columns;
using namespace palette;

constexpr Size labelSize{170, 50};
constexpr Size cardSize{140, 58};
constexpr double animalSide = 210;

// What pairOf gives for one scene: the scenery, then the left animal and the right one.
struct Pair {
    kit::Scenery place;
    std::array<Drawing, 2> animals;
};

/// The two animals of each scene, drawn as their words say.
Pair pairOf(int scene)
{
    // One helper draws a picture in its own colours, the other recolours it. Both start from the
    // same side of 210, so the later scaling by 0.6, to 126, is what makes an animal look small
    // beside its neighbour.
    const auto at = [](std::string_view word) { return picture(word, animalSide); };
    const auto in = [](std::string_view word, Colour colour) { return recoloured(picture(word, animalSide), colour); };
    switch (scene) {
    case 1: return {kit::Scenery::Meadow, {at("giraffe"), at("rabbit").scaled(0.6)}};
    case 2: return {kit::Scenery::Garden, {at("poodle").scaled(0.6), in("hippo", purple)}};
    case 3: return {kit::Scenery::Beach, {in("fish", orange), at("zebra")}};
    case 4: return {kit::Scenery::Farm, {at("sheep"), at("tiger")}};
    case 5: return {kit::Scenery::Forest, {at("bear"), at("pig")}};
    // The last case also takes any number above 5, so a seventh scene would repeat this pair until
    // it had a case of its own.
    default: return {kit::Scenery::Jungle, {at("horse"), at("crocodile")}};
    }
}

/// An empty label waits as a dashed outline; a written one is a card with its word.
Art label()
{
    ClipBuilder clip;
    Drawing empty;
    empty.fill(rectangle(Rect::centred({}, labelSize.width, labelSize.height), 14), white.withAlpha(0.5));
    empty.stroke(rectangle(Rect::centred({}, labelSize.width, labelSize.height), 14), white, 3);
    clip.place(empty).onFrame(1);
    clip.place(kit::card(labelSize, green)).onFrame(2);
    // The word field is there on frame 2 only, so a label has no text to set while it is empty.
    clip.place(word, textField(Rect::centred({0, -1}, labelSize.width - 26, labelSize.height - 16), 30, ink))
        .onFrame(2);
    // A stop on both frames keeps a label as it is until it is sent to the other one.
    clip.stop(1).stop(2);
    return clip.lasts(2);
}

Art animalClip(const Drawing& look)
{
    ClipBuilder animal;
    // A pale card behind the animal and its labels, so that each animal and its column read as one, and the animal
    // stands on something rather than in the air of the scene.
    const Rect column{-130, -animalSide - 24, 260, animalSide + 24 + 12 + perAnimal * 54.0 + 24};
    // The column starts 234 above the animal's feet and ends 24 below the middle of the last
    // label. Its height grows by 54 for each label, the same step that places them below.
    Drawing back;
    back.fill(rectangle({column.x, column.y + 6, column.width, column.height}, 30), ink.withAlpha(0.12));
    back.fill(rectangle(column, 30), white.withAlpha(0.6), white, 4);
    back.fill(rectangle({column.x + 18, 4, column.width - 36, 4}, 2), white);
    animal.place(back).at(0, 0);
    Drawing stand;
    stand.fill(ellipse({0, 6}, animalSide * 0.42, 14), ink.withAlpha(0.15));
    animal.place(stand).at(0, 0);
    // Raises the drawing by its lowest edge, so that large and small animals stand on the same
    // line. One whose bounds end at 63 moves up by 63.
    animal.place(look.moved(0, -look.bounds().bottom())).at(0, 0);
    // The first label is centred at y 66 and the rest follow 54 apart. A label is 50 high, which
    // leaves a gap of 4.
    for (int k = 1; k <= perAnimal; ++k)
        animal.place("l" + std::to_string(k) + slotMark, label()).at(0, 12 + k * 54.0).stopped();
    return animal;
}

Art sceneClip()
{
    ClipBuilder all;
    // The same two names are used on every frame, so the left and the right animal are found in
    // the same way in any scene.
    for (int n = 1; n <= scenes; ++n) {
        const Pair pair = pairOf(n);
        all.place(kit::scenery(pair.place)).onFrame(n);
        all.place(animals[0], animalClip(pair.animals[0])).at(-215, -20).onFrame(n);
        all.place(animals[1], animalClip(pair.animals[1])).at(215, -20).onFrame(n);
        all.stop(n);
    }
    ClipBuilder cheer;
    cheer.frame(kit::sceneBox()).passThrough();
    // The medal's own length sets that of the cheer, so a change to the medal neither cuts it
    // short nor leaves a wait.
    const Art medal = kit::wellDone();
    cheer.place(medal).height(300).at(0, -60);
    all.place(victory, cheer.lasts(medal.frames())).passThrough(); // The pause between rounds.
    all.place(dimmer, kit::dimmer()).hidden().passThrough();
    all.place(confetti, kit::confetti()).hidden();
    return all;
}

/// The tray stands on its origin, with its cards in two rows, clear of the screen's corners.
Art trayClip()
{
    ClipBuilder tray;
    tray.place(Drawing{}.fill(rectangle({-245, -150, 490, 150}, 30), kit::painted(wood), darker(wood, 0.3), 5));
    // Three cards to a row: k % 3 gives the column and the whole-number division k / 3 the row.
    // For k = 4 that is column 1, row 1, at (0, -41). Two rows hold six cards, and a seventh would
    // land at y 29, below the tray, so perAnimal can be 3 at most without a new layout.
    for (int k = 0; k < 2 * perAnimal; ++k) {
        ClipBuilder card;
        card.place(kit::card(cardSize, orange));
        card.place(word, textField(Rect::centred({0, -1}, cardSize.width - 22, cardSize.height - 18), 28, ink));
        tray.place("o" + std::to_string(k + 1), card).at(-152 + (k % 3) * 152.0, -111 + (k / 3) * 70.0).stopped();
    }
    return tray;
}

Pack columnLabels()
{
    Pack pack{key};
    pack.title = "Label the Animals";
    MovieBuilder& movie = pack.movie();
    movie.place(scene, sceneClip()).stopped();
    movie.place(tray, trayClip());
    pack.promise(promises());
    pack.music(music, "skipping");
    pack.sound(instruction, Sound::instruction("Label the animals with the correct adjectives."));
    Drawing icon = picture("giraffe", 110).moved(-20, -6);
    // The small card and its lettering are placed over the giraffe to show a finished label.
    icon.add(kit::card({90, 36}, green).moved(40, 50))
        .add(letteringIn(Rect::centred({40, 49}, 76, 26), "Tall", 22, ink));
    pack.item(kit::icon(icon, kit::Scenery::Meadow));
    return pack;
}

} // namespace

void addColumnLabels(RecipeBook& book)
{
    book.add(key, columnLabels);
}

} // namespace zunto::content
