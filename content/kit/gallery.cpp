/*
 * Collects the kit's pictures into one list of captioned exhibits. `kitGallery` passes the list
 * through the helpers in turn, and each appends to it, so the order of calls and of entries is the
 * order of the result. Groups with written-out members go through `addGroup`; runs that differ by
 * a number go through `addSeries`, which makes the art from a name's position.
 */
#include "content/kit/gallery.h"

#include "content/kit/balloon.h"
#include "content/kit/buildings.h"
#include "content/kit/button.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/mascot.h"
#include "content/kit/monsters.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shapes.h"
#include "content/movie/clip_builder.h"

#include <fmt/core.h>

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;
using Exhibits = std::vector<Exhibit>;

/// The clip caught at a telling moment, from which it plays on.
Art caughtAt(int frame, const Art& clip)
{
    // The holder leaves the clip itself unchanged and sets just the frame at which this placing of
    // it begins.
    ClipBuilder holder;
    holder.place(clip).startFrame(frame);
    return holder;
}

// The caption joins both parts with a blank, so "plant" and "tree" give "plant tree". The members
// are const, so their art is copied into the list.
void addGroup(Exhibits& all, std::string_view group, const Exhibits& members)
{
    for (const auto& [name, art] : members)
        all.push_back({fmt::format("{} {}", group, name), art});
}

/// One exhibit for each name; `make` is given the name's place in the list.
void addSeries(Exhibits& all, std::string_view group, std::initializer_list<std::string_view> names, const auto& make)
{
    // The index counts from 0 and moves on once per name, whatever the name says. Callers that
    // cast it to an enumeration must therefore list the names in the order of its values; a name
    // moved or left out puts wrong captions on all that follow, and nothing checks this.
    for (int index = 0; const std::string_view name : names)
        all.push_back({fmt::format("{} {}", group, name), make(index++)});
}

void addCharacters(Exhibits& all)
{
    addSeries(all, "mascot", {"rest", "wave", "cheer", "think", "sing", "read", "sorry"},
              [](int i) { return mascot(MascotPose(i)); });
    addSeries(all, "monster", {"0", "1", "2", "3", "4", "5"},
              [](int i) { return acting(monster(i), MonsterMood::Rest); });
    // Monster and mood change together: the first entry is monster 0 in mood 1. The moods start at
    // 1 because the series above shows them at rest.
    addSeries(all, "monster", {"hungry", "eating", "pleased", "sorry"},
              [](int i) { return acting(monster(i), MonsterMood(i + 1)); });
    // Seven names for the seven moods, from `Happy` at 0 to `Thinking` at 6.
    addSeries(all, "face", {"happy", "laughing", "surprised", "sorry", "sleepy", "singing", "thinking"},
              [](int i) { return shapeWithFace(Form::Circle, bright(i), Mood(i)); });
    // `Last` is itself a form, so the loop includes it. Captions come from `nameOf`, so a form
    // added before it needs no change here.
    for (int i = 0; i <= int(Form::Last); ++i)
        all.push_back({"shape " + nameOf(Form(i)), shapeWithFace(Form(i), bright(i))});
}

void addPieces(Exhibits& all)
{
    addGroup(all, "plant",
             {{"tree", tree()},
              {"fruit tree", fruitTree()},
              {"pine", pine()},
              {"palm", palm()},
              {"bush", bush(leafGreen, red)},
              {"flower", flower(pink)},
              {"tulip", tulip(red)},
              {"mushroom", mushroom()},
              {"fern", fern()},
              {"seaweed", seaweed()},
              {"coral", coral()}});
    addGroup(all, "land",
             {{"cloud", cloud()},
              {"sun", sun()},
              {"moon", moon()},
              {"planet", planet(orange, true)},
              {"rainbow", rainbow()},
              {"mountain", mountain(300, 160, lighter(blue))},
              {"rock", rock()},
              {"wave", wave(288, 120)}});
    addGroup(all, "built",
             {{"house", house()},
              {"shop", townHouse(pale(pink))},
              {"barn", barn()},
              {"windmill", windmill()},
              {"crane", crane()},
              {"fence", fence(160)},
              {"table", table(420)},
              {"window", window(pink)},
              {"bunting", bunting(260)}});
}

void addProps(Exhibits& all)
{
    Drawing buttons;
    // All the glyphs share one exhibit, in rows of five at steps of 106: glyph 7 stands in column
    // 2 of row 1, at (212, 106).
    for (int i = 0; i <= int(Glyph::Last); ++i)
        buttons.add(button(Glyph(i), bright(i)).moved(i % 5 * 106, i / 5 * 106));
    addGroup(all, "prop",
             {{"balloon", balloon(red)},
              {"star balloon", balloon(outlineOf(Form::Star), yellow)},
              {"bubble", bubble()},
              {"card", card({200, 150})},
              {"tile", tile({120, 120})},
              {"banner", banner({320, 80})},
              {"sign", signboard({220, 110})},
              {"slot", slot({130, 130})},
              {"speech", speechBubble({220, 120}, {-60, 100})},
              {"basket", basket()},
              {"buttons", buttons},
              {"pill", pillButton({220, 80})},
              {"hand", caughtAt(12, tappingHand())},
              {"arrow", arrow()},
              {"right", rightMark()},
              {"wrong", wrongMark()},
              {"icon", icon(mascotHead(), teal)},
              {"scenic icon", icon(balloon(red), Scenery::Meadow)}});
    // The frames follow the keys of each effect: the splash is at full size on 7, the spray at its
    // peak on 6 and the puff at its fullest on 5. They need another look when that timing changes,
    // since a burst shows nothing on its last frame.
    addGroup(all, "effect",
             {{"stars", caughtAt(8, starBurst())},
              {"splash", caughtAt(7, splash(purple))},
              {"spray", caughtAt(6, spray(orange))},
              {"puff", caughtAt(5, puff())},
              {"burst", caughtAt(4, balloonBurst(red))},
              {"well done", caughtAt(40, wellDone())}});
    // Layouts are numbered from 1, hence the added one. The names are written out and do not
    // follow `confettiLayouts`.
    addSeries(all, "confetti", {"1", "2", "3", "4", "5", "6"},
              [](int i) { return caughtAt(26, confettiShower(i + 1)); });
    // The layer is translucent, so it is laid over a scene that shows its effect.
    all.push_back({"dimmer", Drawing{scenery(Scenery::Meadow)}.add(dimmer())});
}

} // namespace

std::vector<Exhibit> kitGallery()
{
    Exhibits all;
    addSeries(all, "scenery",
              {"meadow", "sky", "sea bed", "farm", "town road", "kitchen", "space", "snow", "forest", "jungle", "beach",
               "garden", "playroom", "bedroom", "night", "building site"},
              [](int i) { return livelyScenery(Scenery(i)); });
    addCharacters(all);
    addPieces(all);
    addProps(all);
    return all;
}

} // namespace zunto::content
