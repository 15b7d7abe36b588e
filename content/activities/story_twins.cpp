#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace story = activities::story;
namespace progress = activities::progress;
using enum kit::Scenery;

/// Where the animal stands in `mainAct`, whose origin is the middle of the screen.
constexpr double ground = kit::standingLine - 40;

/// A story of three stretches: each tap plays one, and the last ends on the story's last frame.
ClipBuilder storyOf(int firstStop, int secondStop, int last)
{
    ClipBuilder clip;
    clip.frame({-330, -260, 660, 480});
    clip.label(1, progress::stop).label(firstStop, progress::stop).label(secondStop, progress::stop);
    clip.stop(last);
    return clip;
}

/// The bear sleeps, wakes and stretches, and goes to the honey.
ClipBuilder bear()
{
    ClipBuilder clip = storyOf(14, 30, 46);
    clip.place(picture("honey", 120))
        .at(170, ground - 40)
        .key(30)
        .key(36)
        .scaled(1.1)
        .key(40)
        .scaled(0.95)
        .key(46)
        .scaled(1);
    clip.place(picture("bear", 240))
        .at(-150, ground - 60)
        .rotated(-80)
        .key(14, Ease::BackOut)
        .at(-150, ground - 110)
        .rotated(0)
        .key(30, Ease::QuadInOut)
        .at(40, ground - 110)
        .key(38)
        .rotated(8)
        .key(46)
        .rotated(0);
    clip.place(lettering("z z z", 50, palette::night)).at(-60, ground - 190).frames(1, 8).key(8).at(-20, -250).alpha(0);
    clip.place(kit::twinkles({-60, -300, 300, 200}, 6, palette::pink)).from(34);
    return clip;
}

/// The frog leaps to a fly, catches it and is glad.
ClipBuilder frog()
{
    ClipBuilder clip = storyOf(12, 22, 34);
    clip.place(kit::shaded(ellipse({}, 170, 40), palette::green)).at(-40, ground + 10);
    clip.place(picture("fly", 60))
        .at(180, ground - 180)
        .key(6)
        .at(150, ground - 210)
        .key(12)
        .at(170, ground - 170)
        .frames(1, 18);
    clip.place(Drawing{}.stroke(line({{0, 0}, {150, -40}}), palette::pink, 12)).at(20, ground - 130).frames(16, 19);
    clip.place(picture("frog face", 190))
        .at(-60, ground - 70)
        .key(6, Ease::QuadOut)
        .at(-10, ground - 170)
        .key(12, Ease::QuadIn)
        .at(-20, ground - 80)
        .key(26)
        .scaled(1.12, 0.9)
        .key(30, Ease::BackOut)
        .scaled(1);
    clip.place(kit::twinkles({-160, -230, 280, 180}, 6, palette::yellow)).from(24);
    return clip;
}

/// The seal flips its ball up, balances it, and claps.
ClipBuilder seal()
{
    ClipBuilder clip = storyOf(12, 24, 36);
    clip.place(picture("seal", 230)).at(-40, ground - 80).key(24).key(28).scaled(1.06, 0.95).key(32).scaled(1);
    clip.place(picture("ball", 80))
        .at(110, ground - 20)
        .key(6, Ease::QuadOut)
        .at(60, ground - 300)
        .key(12, Ease::BounceOut)
        .at(-20, ground - 210)
        .key(24)
        .rotated(360)
        .key(30, Ease::QuadOut)
        .at(-20, ground - 280)
        .key(36, Ease::BounceOut)
        .at(-20, ground - 210);
    clip.place(kit::twinkles({-160, -260, 300, 200}, 6)).from(30);
    return clip;
}

/// The dolphin jumps through the ring, and again for joy.
ClipBuilder dolphin()
{
    ClipBuilder clip = storyOf(16, 28, 40);
    clip.place(Drawing{}.stroke(circle({}, 70), palette::red, 14)).at(0, ground - 220);
    clip.place(picture("dolphin", 200, Facing::Right))
        .at(-230, ground - 20)
        .rotated(-20)
        .key(8, Ease::QuadOut)
        .at(0, ground - 220)
        .rotated(0)
        .key(16, Ease::QuadIn)
        .at(220, ground - 20)
        .rotated(30)
        .key(28)
        .at(180, ground - 30)
        .rotated(0)
        .key(34, Ease::QuadOut)
        .at(180, ground - 180)
        .rotated(-20)
        .key(40, Ease::QuadIn)
        .at(180, ground - 30)
        .rotated(0);
    clip.place(kit::wave(kit::wideScene, 60, palette::sky)).at(0, ground - 10);
    return clip;
}

/// The hen stands up from her egg, which hatches.
ClipBuilder chicken()
{
    ClipBuilder clip = storyOf(12, 22, 36);
    clip.place(picture("egg", 80))
        .at(40, ground - 30)
        .frames(1, 22)
        .key(16)
        .rotated(-12)
        .key(19)
        .rotated(12)
        .key(22)
        .rotated(0);
    clip.place(picture("chick", 90)).at(40, ground - 40).from(23).scaled(0.4).key(28, Ease::BackOut).scaled(1);
    clip.place(picture("chicken", 220))
        .at(40, ground - 70)
        .key(12, Ease::BackOut)
        .at(-120, ground - 110)
        .key(30)
        .rotated(-6)
        .key(36)
        .rotated(0);
    clip.place(kit::twinkles({-40, -200, 180, 160}, 5, palette::yellow)).from(26);
    return clip;
}

/// The parrot flies from its branch to a mango, and eats it.
ClipBuilder parrot()
{
    ClipBuilder clip = storyOf(14, 26, 38);
    clip.place(picture("mango", 100)).at(200, ground - 120).key(26).key(38).scaled(0.2).alpha(0);
    clip.place(Drawing{}.stroke(curve({{-320, -20}, {-140, 0}, {-40, -10}}), palette::brown, 22)).at(0, ground - 80);
    clip.place(picture("parrot", 190, Facing::Right))
        .at(-140, ground - 170)
        .key(7, Ease::QuadOut)
        .at(20, ground - 300)
        .key(14, Ease::QuadIn)
        .at(110, ground - 170)
        .key(20)
        .rotated(10)
        .key(26)
        .rotated(0)
        .key(32)
        .rotated(12)
        .key(38)
        .rotated(0);
    return clip;
}

struct Told {
    std::string name; ///< Of the item.
    kit::Scenery place;
    ClipBuilder (*story)();
    std::string_view animal; ///< In the icon.
};

/// The scene in `mainAct`, about its origin, with the story in it.
ClipBuilder scene(const Told& told, bool withHand)
{
    ClipBuilder act;
    act.place(kit::scenery(told.place));
    act.place(contract::numbered(progress::picture, 1), told.story());
    if (withHand)
        // Within the scene, which is what the game measures.
        act.place(story::animals::hint, kit::tappingHand()).at(-70, ground - 100).hidden().passThrough();
    return act;
}

Drawing storyIcon(std::string_view animal, Colour colour)
{
    return kit::icon(picture(animal, 240), colour);
}

} // namespace

/// One movie with the bear's story on its first frame and the frog's on its second.
Pack tapToProgressAnimals()
{
    Pack pack{story::animals::key};
    pack.title = "Tap a Story";
    const Told told[] = {{"", Forest, bear, "bear"}, {"", Garden, frog, "frog face"}};
    for (int frame = 1; frame <= 2; ++frame) {
        ClipBuilder act = scene(told[frame - 1], true);
        kit::placeCelebration(act);
        pack.movie().place("mainAct", act).onFrame(frame);
        pack.movie().stop(frame);
        pack.voice(story::animals::voices[static_cast<std::size_t>(frame - 1)], frame == 1 ? "bear" : "frog");
        pack.item(frame, storyIcon(told[frame - 1].animal, frame == 1 ? palette::lighter(palette::wood, 0.3)
                                                                      : palette::lighter(palette::lime, 0.3)));
    }
    pack.promise(story::promises(true));
    pack.music(story::animals::music, "playful");
    return pack;
}

/// Each sound set has a movie of its own, whose animal goes with its sounds.
Pack tapOnStory(int number, bool birds)
{
    const Told told = birds ? (number == 1 ? Told{"TapOnBirds_1", Farm, chicken, "chicken"}
                                           : Told{"TapOnBirds_2", Jungle, parrot, "parrot"})
                            : (number == 1 ? Told{"TapOnAnimal_1", Beach, seal, "seal"}
                                           : Told{"TapOnAnimal_2", Beach, dolphin, "dolphin"});
    const std::string key = birds ? story::birdsKey : story::waterKey;
    Pack pack{birds ? story::birdsPack : story::waterPack, fmt::format("{}{}", key, number)};
    pack.title = "Tapping Time";
    pack.movie().place("mainAct", scene(told, false));
    kit::placeCelebration(pack.movie());
    pack.promise(story::promises(false));
    pack.sound(story::instruction, Sound::instruction("Tapping time!"));
    pack.item(told.name, storyIcon(told.animal, palette::lighter(palette::bright(number + (birds ? 2 : 5)), 0.3)));
    return pack;
}

} // namespace zunto::content
