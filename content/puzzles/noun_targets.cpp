/*
 * Builds two packs, a snowman and an astronaut game, from one recipe in which nouns on cards go
 * with three targets. A Look carries what differs, and its scenery also decides the bodies, their
 * places, the helmet and the music. The scene is layered in the order of the calls: scenery, arms,
 * targets, scarf and face, then cards, mascot and celebration. The icon at the end repeats the
 * same places and radii, so it follows any change to the targets.
 */
#include "content/kit/celebration.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pack/recipe_book.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"

namespace zunto::content {
namespace {

using namespace puzzles::nounTargets;
using namespace palette;

// The cards, the empty plates and the filled plates all take this size, so a word looks the same
// on either side of the move.
constexpr Size cardSize{150, 60};
constexpr int cards = 6;
/// The cards wait in two columns at the left, clear of the targets and of the back button.
constexpr std::array<Point, cards> cardPlaces{
    {{-254, -120}, {-96, -120}, {-254, 0}, {-96, 0}, {-254, 120}, {-96, 120}}};

// What sets one of the two games apart. The place does more than choose a backdrop: anything other
// than Snow gets planets and a helmeted mascot.
struct Look {
    const char* key;
    const char* instruction;
    std::string_view spoken;
    kit::Scenery place;
    // Puts the text field inside a child clip of the card instead of on the card itself, so the
    // path to the text is one level deeper.
    bool wordInChild;
};

// The pale blue rim keeps one white ball distinct from the next where they overlap.
Drawing snowball(double radius)
{
    Drawing ball = kit::shaded(circle({}, radius), white);
    return ball.stroke(circle({}, radius), lighter(sky, 0.4), 3);
}

Drawing planet(double radius, Colour colour)
{
    // The radius is divided by 50, so 95 enlarges the kit's planet 1.9 times.
    return kit::planet(colour).scaled(radius / 50); // Without rings, which would reach the cards.
}

/// A target: frame 1 waits with an empty plate, frame 2 has the word on it.
Art target(const Drawing& body)
{
    const Rect plate = Rect::centred({}, cardSize.width, cardSize.height);
    Drawing empty{body};
    empty.fill(rectangle(plate, 14), white.withAlpha(0.45)).stroke(rectangle(plate, 14), lighter(sky, 0.1), 3);
    ClipBuilder clip;
    clip.place(empty).onFrame(1);
    clip.place(Drawing{body}.add(kit::card(cardSize, green))).onFrame(2);
    // The field is inset by 26 and 18, which leaves 124 by 42 on the 150 by 60 plate. It exists on
    // frame 2 alone, so there is no text to set while the target is empty.
    clip.place(puzzles::cardGames::text,
               textField(Rect::centred({0, -1}, cardSize.width - 26, cardSize.height - 18), 32, ink))
        .onFrame(2);
    // A stop on each frame holds the target in its state until something moves it on.
    clip.stop(1).stop(2);
    return clip.lasts(2);
}

Art card(bool wordInChild)
{
    ClipBuilder card;
    card.place(kit::card(cardSize, orange));
    const TextBox field = textField(Rect::centred({0, -1}, cardSize.width - 24, cardSize.height - 18), 32, ink);
    if (wordInChild) {
        ClipBuilder holder;
        holder.place(puzzles::cardGames::text, field);
        // The field keeps its name and place in both forms; the holder adds a level but no offset.
        card.place(inner, holder);
    } else {
        card.place(puzzles::cardGames::text, field);
    }
    return card;
}

/// The mascot watching: at rest, cheering, and sorry. In space he wears a helmet.
Art characterClip(bool helmet)
{
    // Each pose is made still before the helmet is drawn over it, so breathing, hopping and
    // shaking move the two as one. The helmet's fill is translucent and leaves the face visible.
    const auto dressed = [helmet](kit::MascotPose pose) {
        Drawing him = kit::mascot(pose).still();
        if (helmet)
            him.fill(circle({0, -215}, 150), radial(white.withAlpha(0.1), lighter(sky, 0.5).withAlpha(0.35)), white, 5);
        return him;
    };
    ClipBuilder clip;
    // Rest comes first and has no label; the other two are reached by theirs.
    clip.state("", kit::breathing(dressed(kit::MascotPose::Rest)));
    clip.state(right, kit::hop(dressed(kit::MascotPose::Cheer), 60, 20), right);
    clip.state(wrong, kit::shake(dressed(kit::MascotPose::Sorry), 18), wrong);
    return clip;
}

// Lasts exactly as long as the medal's own animation, so a longer medal needs no change here.
Art victoryClip()
{
    ClipBuilder cheer;
    cheer.frame(kit::sceneBox()).passThrough();
    const Art medal = kit::wellDone();
    cheer.place(medal).height(300).at(0, -40);
    return cheer.lasts(medal.frames());
}

/// What the snowman has from the start: twig arms behind his middle, and a scarf between his head and his middle.
/// His face and hat come when he is finished.
Drawing snowmanArms()
{
    Drawing arms;
    const Colour twig = darker(brown, 0.1);
    for (const double side : {-1.0, 1.0}) {
        // Measures from the snowman's centre line at x 104 and mirrors by side: 60 becomes 164 on
        // the right and 44 on the left.
        const auto at = [side](double x, double y) { return Point{104 + side * x, y}; };
        // The inner end lies inside the middle ball, which has radius 80 about (104, 40), so the
        // ball drawn later hides where the arm starts.
        arms.stroke(line({at(60, 36), at(150, -36)}), twig, 9);
        arms.stroke(line({at(124, -15), at(150, -62)}), twig, 7);
        arms.stroke(line({at(136, -26), at(176, -40)}), twig, 6);
    }
    return arms;
}

Drawing snowmanScarf()
{
    Drawing scarf;
    // The band runs from y -46 to -24 and covers the join, where the head ends at -34 and the
    // middle ball starts at -40.
    scarf.fill(rectangle({104 - 62, -46, 124, 22}, 11), kit::painted(red), darker(red, 0.25), 3);
    scarf.fill(polygon({{104 + 18, -32}, {104 + 48, -30}, {104 + 60, 6}, {104 + 32, 8}}, 6), kit::painted(red),
               darker(red, 0.25), 3);
    for (const double y : {-6.0, 1.0})
        scarf.stroke(line({{104 + 31, y}, {104 + 57, y - 1}}), lighter(red, 0.5), 3);
    return scarf;
}

/// The snowman's face and hat, which come at each round's end.
Art snowmanFace()
{
    Drawing face;
    face.fill(circle({-18, -10}, 6), ink).fill(circle({18, -10}, 6), ink);
    face.fill(polygon({{0, 0}, {40, 8}, {0, 12}}), orange);
    face.fill(rectangle({-46, -86, 92, 60}, 6), ink).fill(rectangle({-66, -30, 132, 12}, 6), ink);
    ClipBuilder clip;
    // Grows from a fifth to full size by frame 8. The empty key at 30 holds that state, so the
    // fade runs from 30 to 36 and not from 8.
    clip.place(face).scaled(0.2).key(8, Ease::BackOut).scaled(1).key(30).key(36).alpha(0);
    return clip.lasts(36);
}

Pack nounTargets(const Look& look)
{
    Pack pack{look.key};
    ClipBuilder all;
    all.place(kit::scenery(look.place));
    const bool snow = look.place == kit::Scenery::Snow;
    // Three targets, stacked as a snowman's balls or spread as planets.
    const std::array<Point, nouns> places = snow ? std::array<Point, nouns>{{{104, 190}, {104, 40}, {104, -100}}}
                                                 : std::array<Point, nouns>{{{66, -150}, {110, 16}, {66, 176}}};
    // Largest first. As a snowman, 95 and 80 stand 150 apart and so overlap by 25, while 80 and 66
    // stand 140 apart and overlap by 6. Changing a radius means checking the places too.
    const std::array<double, nouns> radii{95, 80, 66};
    const std::array<Colour, nouns> colours{orange, purple, teal};
    // Before the targets, so that the balls cover the inner ends of the arms.
    if (snow)
        all.place(snowmanArms()).passThrough();
    // The bottom ball is placed first, so each higher ball lies over the one beneath it.
    for (int k = 0; k < nouns; ++k) {
        const Drawing body =
            snow ? snowball(radii[std::size_t(k)]) : planet(radii[std::size_t(k)], colours[std::size_t(k)]);
        all.place("t" + std::to_string(k + 1) + targetMark, target(body)).at(places[std::size_t(k)]).stopped();
    }
    // After the targets, since the scarf and the face have to lie on top of the balls.
    if (snow) {
        all.place(snowmanScarf()).passThrough();
        all.place(extra, snowmanFace()).at(104, -120).hidden().passThrough();
    }
    // Later than the targets, so a card dragged onto one is drawn above it.
    for (int k = 0; k < cards; ++k)
        all.place("o" + std::to_string(k + 1), card(look.wordInChild)).at(cardPlaces[std::size_t(k)]).stopped();
    all.place(character, characterClip(!snow)).height(200).at(296, 200).stopped();
    all.place(victory, victoryClip()).passThrough();
    all.place(puzzles::cardGames::dimmer, kit::dimmer()).hidden().passThrough();
    all.place(puzzles::cardGames::confetti, kit::confetti()).hidden();

    pack.movie().place(scene, all).stopped();
    pack.promise(promises());
    pack.music(puzzles::cardGames::music, snow ? "tiptoe" : "island");
    pack.sound(look.instruction, Sound::instruction(look.spoken));
    for (const std::string_view noun : nounWordList)
        pack.voice(std::string{noun} + "_Voxa", noun);
    // The targets as the game sets them out, two with their nouns on them and the last still empty: what the child
    // does, rather than a plate with nothing on it.
    Drawing icon = snow ? snowmanArms() : Drawing{};
    // The empty string marks the target left without a word. The index moves on in the last
    // statement of the loop, so the body, radius and place of one round belong together.
    for (int k = 0; const std::string_view noun : {"kite", "moon", ""}) {
        const Drawing body =
            snow ? snowball(radii[std::size_t(k)]) : planet(radii[std::size_t(k)], colours[std::size_t(k)]);
        const Rect plate = Rect::centred({}, cardSize.width, cardSize.height);
        Drawing target = noun.empty() ? Drawing{body}
                                            .fill(rectangle(plate, 14), white.withAlpha(0.6))
                                            .stroke(rectangle(plate, 14), lighter(sky, 0.1), 3)
                                      : Drawing{body}.add(kit::card(cardSize, green)).add(lettering(noun, 34, ink));
        icon.add(target.moved(places[std::size_t(k++)]));
    }
    if (snow)
        icon.add(snowmanScarf());
    pack.item(kit::icon(icon.fitted(130), look.place));
    return pack;
}

} // namespace

// Each recipe is wrapped in a lambda because the shared builder needs a Look; the pack is built
// when the lambda is called, not when it is added.
void addNounTargets(RecipeBook& book)
{
    book.add(snowman, [] {
        return nounTargets({snowman, snowmanInstruction, "Make a snowman with the nouns.", kit::Scenery::Snow, false});
    });
    book.add(astronaut, [] {
        return nounTargets({astronaut, astronautInstruction, "Drag the nouns.", kit::Scenery::Space, true});
    });
}

} // namespace zunto::content
