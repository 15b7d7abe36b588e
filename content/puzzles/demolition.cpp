/*
 * Builds a pack in which noun cards are dragged to a building that then comes down. buildingClip
 * has two states: the standing tower with its sign and drop place, and the fall, which carries its
 * own copies of both. The palette of cards stands beside the building, while the victory, the
 * dimmer and the confetti wait hidden above them. Places on the building are measured from its
 * foot, so both states can share the same constants.
 */
#include "content/kit/buildings.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pack/recipe_book.h"
#include "content/puzzles/word_cards.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"

#include <set>

namespace zunto::content {
namespace {

using namespace puzzles;
using namespace puzzles::demolition;
using namespace palette;

constexpr Size cardSize{170, 78}; ///< At least 0.12 of the screen's height, as a thing to take hold of.
constexpr Size signSize{190, 62};
constexpr Point signPlace{0, -336}; ///< Above the roof, from the building's foot.
constexpr Point targetPlace{0, -150};
constexpr double ground = 210; ///< Where the building stands, in the scene.

Art textCard(Colour border)
{
    return wordCards::wordCard(cardSize, border);
}

// Used for the standing building and again in the fall. These are separate clips with a text field
// each, so setting the word on one leaves the other as it was.
Art roofSign()
{
    ClipBuilder sign;
    sign.place(kit::signboard(signSize));
    sign.place(cardGames::text, textField(Rect::centred({0, -2}, signSize.width - 30, signSize.height - 20), 36, ink));
    return sign;
}

/// The dashed place on the building's front where the noun goes; it shows the noun once it is there.
Art dropPlace()
{
    ClipBuilder place;
    // The states take frames in turn: the empty slot is frame 1 and the green card frame 2. The
    // text field is placed outside them and belongs to both.
    place.state("", kit::slot({cardSize.width + 16, cardSize.height + 14}));
    place.state("", kit::card(cardSize, green));
    place.place(cardGames::text, textField(Rect::centred({0, -2}, cardSize.width - 28, cardSize.height - 18), 38, ink));
    return place;
}

Drawing tower()
{
    // The house is scaled before the posts are added, so the posts are in final units. They rise
    // from -280 to -320, and the sign, whose lower edge is at -305, hides their tops.
    Drawing drawn = kit::townHouse(lighter(orange, 0.35), 3).scaled(1.4);
    for (const double x : {-60.0, 60.0})
        drawn.fill(rectangle(Rect::centred({x, -300}, 16, 40), 4), darker(brown, 0.2));
    return drawn;
}

/// The building trembles, bursts in a cloud of dust and sinks into the ground, leaving rubble.
Art demolition(const Drawing& standing)
{
    ClipBuilder falling;
    // The cut at 60 below the foot is what makes the building seem to sink into the ground. The
    // sign's top edge starts at -367 and ends at 153, so it too is gone from view after the drop
    // of 520.
    falling.clipTo(rectangle(Rect{-400, -700, 800, 760}));
    // The building and what it carries tremble together, then sink.
    const auto shake = [](Placing& part, Point at) {
        // Every part gets the same keys, which keeps the sign and the card on the building. It
        // swings left at frame 2, right at 4 and so on to 40, is straight again at 44 and has sunk
        // by 56.
        part.at(at);
        for (int frame = 2; frame <= 40; frame += 2) {
            const double side = frame % 4 == 0 ? 1 : -1;
            part.key(frame, Ease::Linear).rotated(1.5 * side).at(at + Point{4 * side, 0});
        }
        part.key(44, Ease::QuadIn).rotated(0).at(at).key(56, Ease::QuadIn).at(at + Point{0, 520}).rotated(3);
    };
    shake(falling.place(standing), {});
    shake(falling.place(dropped, textCard(green)), targetPlace);
    shake(falling.place(fallen, roofSign()), signPlace);
    // Nine blocks, 38 apart and 52 wide, overlap into one heap. Their heights step through -18,
    // -32 and -46.
    Drawing rubble;
    for (int k = 0; k < 9; ++k)
        rubble.fill(rectangle(Rect::centred({-150 + k * 38.0, -18 - (k % 3) * 14.0}, 52, 34), 8),
                    k % 2 ? darker(orange, 0.1) : lighter(grey, 0.1), darker(grey, 0.4), 3);
    // The rubble fades in during the last frames of the sinking, so the ground is not left bare.
    falling.place(rubble).from(50).alpha(0).key(56).alpha(1);
    // The puffs start two frames apart, the first at 42 and the last at 50, so the dust spreads
    // from left to right.
    for (int k = 0; k < 5; ++k) {
        falling.place(kit::once(kit::puff(lighter(sand, 0.3))))
            .frames(42 + k * 2, 42 + k * 2 + 12)
            .at(-170 + k * 85.0, -60 - (k % 2) * 120.0)
            .scaled(1.6);
    }
    falling.place(kit::once(kit::starBurst())).frames(44, 60).at(0, -200).scaled(1.8);
    // The length is read here, so this must come after everything has been placed. The clip then
    // rests on its last frame with the rubble showing.
    return falling.stop(falling.frames());
}

Art buildingClip()
{
    const Drawing standing = tower();
    ClipBuilder building;
    ClipBuilder upright;
    upright.place(standing);
    building.state("", kit::breathing(standing, 96));
    // The sign and the drop place are tied to frame 1, because the fall on the next frame brings
    // its own.
    building.place(sign, roofSign()).at(signPlace).onFrame(1);
    building.place(target, dropPlace()).at(targetPlace).onFrame(1).stopped();
    building.state(demolished, demolition(standing), demolished);
    return building;
}

Art paletteClip()
{
    ClipBuilder palette;
    Drawing board;
    board.fill(rectangle(Rect::centred({0, 0}, 400, 240), 26), white.withAlpha(0.55), white, 4);
    palette.place(board);
    for (int n = 1; n <= cards; ++n) {
        // Odd numbers go left and even ones right, the first two above. This gives four places: a
        // fifth card would land on the third, at (-95, 56).
        const double x = (n % 2 ? -1 : 1) * 95.0;
        const double y = n <= 2 ? -56 : 56;
        palette.place(contract::numbered(cardGames::card, n), textCard(sky)).at(x, y);
    }
    return palette;
}

Pack demolitionPack()
{
    Pack pack{key};
    pack.title = "Noun Demolition";
    ClipBuilder all;
    all.place(kit::scenery(kit::Scenery::BuildingSite));
    all.place(building, buildingClip()).at(200, ground).stopped();
    // Qualified because palette is also the name of the namespace of colours.
    all.place(demolition::palette, paletteClip()).at(-170, -10);
    all.place(victory, wordCards::roundVictory({200, -40}, 300)) // Where the building stood.
        .hidden()
        .stopped()
        .passThrough();
    all.place(cardGames::dimmer, kit::dimmer()).hidden();
    all.place(cardGames::confetti, kit::confetti()).hidden();
    pack.movie().place(scene, all);
    pack.promise(promises());

    pack.music(cardGames::music, "sunny");
    pack.sound(instruction, Sound::instruction("Drag the nouns!"));
    pack.sound(blast, Sound::effect("boom").with(Sound::effect("thud"), 180ms));
    std::set<std::string_view> voiced;
    for (std::size_t n = 0; n < nounWordList.size(); ++n) {
        // Nouns from firstOnBuilding on, onBuilding of them, get no voice from this loop.
        const bool onTheBuilding = n >= firstOnBuilding && n < firstOnBuilding + onBuilding;
        // The test for the building comes first, so a skipped noun is not marked as voiced, and
        // the same word elsewhere in the list still gets its voice. The insert succeeds only once
        // for a word, which keeps out doubles.
        if (!onTheBuilding && voiced.insert(nounWordList[n]).second)
            pack.voice(fmt::format("{}_Voxa", nounWordList[n]), nounWordList[n]);
    }
    pack.item(kit::icon(tower().scaled(0.3).centred(), kit::Scenery::BuildingSite));
    return pack;
}

} // namespace

void addDemolition(RecipeBook& book)
{
    book.add(key, demolitionPack);
}

} // namespace zunto::content
