#include "content/feeding/chomp_scene.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/monsters.h"
#include "content/pictures/treatments.h"
#include "games/feeding/contract.h"

namespace zunto::content {
namespace {

using namespace kit;

/// The game hides two pupils at the start, so these are the monsters with two eyes.
constexpr std::array kinds{0, 1, 4, 5};
static_assert(kinds.size() == feeding::monsterCount);
constexpr Point stand{184, 160};
constexpr double hidingDepth = 420;
constexpr Point gullet{0, 48}; ///< From the upper lip.
constexpr int swallowed = 9; ///< The frame of the eating at which the food is in.

/// A cue at that frame, if the clip has one.
ClipBuilder& labelled(ClipBuilder& clip, int frame, const std::string& cue)
{
    return cue.empty() ? clip : clip.label(frame, cue);
}

Art popping(const Monster& who, const MonsterManner& manner)
{
    ClipBuilder clip;
    labelled(clip, 2, manner.cues.pop);
    Placing& rising = clip.place(acting(who, MonsterMood::Hungry).still()).at(0, hidingDepth).scaled(0.85, 1.1);
    rising.key(9, Ease::QuadOut).at(0, -30).key(14).at(0, 0).scaled(1.06, 0.94).key(18).scaled(1);
    return clip;
}

/// The game holds the first frame while the food is held, and lays the following eyes over it. So that one is still.
Art hungry(const Monster& who, MonsterManner manner)
{
    const Art begging = acting(who, MonsterMood::Hungry);
    ClipBuilder clip;
    clip.place(begging.still()).onFrame(1);
    clip.place(begging).onFrame(2);
    if (manner.beckons) // From the plate to the mouth.
        clip.place(nudgingArrow()).onFrame(2).at(-190, who.mouth.y + gullet.y).scaled(0.8);
    return clip.stop(2);
}

Art splashing(Colour juice)
{
    ClipBuilder splashes;
    for (int bite = 0; bite < 3; ++bite)
        splashes.place(spray(juice)).frames(swallowed + 14 * bite, swallowed + 14 * bite + 13).at(0, 44).scaled(0.7);
    return splashes.stop(splashes.frames());
}

/// With a single juice the splash is the one that most games show; otherwise there is one for each food. A monster
/// that splashes by itself starts its one splash with the eating.
Art eating(const Monster& who, const Art& foods, const std::vector<Colour>& juices, const MonsterManner& manner)
{
    constexpr int chewed = swallowed + 4 * chewFrames;
    constexpr int last = chewed + 24;

    ClipBuilder clip;
    clip.place(acting(who, MonsterMood::Hungry)).frames(1, swallowed);
    clip.place(acting(who, MonsterMood::Eating)).frames(swallowed + 1, chewed);
    clip.place(acting(who, MonsterMood::Pleased)).frames(chewed + 1, last);
    clip.place(feeding::eatenFood, foods)
        .at(who.mouth + gullet)
        .scaled(0.62)
        .key(swallowed, Ease::QuadIn)
        .scaled(0)
        .rotated(50);
    if (manner.splashesItself)
        clip.place(splashing(juices[0])).from(2).at(who.mouth + gullet);
    else if (juices.size() == 1)
        clip.place(feeding::juice, splashing(juices[0])).at(who.mouth + gullet).stopped();
    else
        for (int k = 1; const Colour juice : juices)
            clip.place(contract::numbered(feeding::splash, k++), splashing(juice))
                .at(who.mouth + gullet)
                .hidden()
                .stopped();
    Placing& burp =
        clip.place(puff(palette::pale(juices[0]))).frames(chewed + 5, chewed + 16).at(who.mouth + gullet).scaled(0.3);
    burp.after(11, Ease::QuadOut).moved(-170, -60).scaled(0.8);
    return labelled(labelled(labelled(clip, swallowed, manner.cues.chew), swallowed + 2 * chewFrames, manner.cues.chew),
                    chewed + 5, manner.cues.burp);
}

/// Unless it is brief, it outlasts the confetti, so that it never cuts that short.
Art retreating(const Monster& who, const MonsterManner& manner)
{
    const int leaving = manner.brief ? 22 : 46;
    constexpr int sinking = 16;
    ClipBuilder clip;
    clip.place(acting(who, MonsterMood::Pleased)).key(leaving).after(sinking, Ease::BackIn).at(0, hidingDepth + 40);
    labelled(labelled(clip, manner.brief ? 6 : 20, manner.cues.farewell), leaving + 4, manner.cues.leave);
    return clip.lasts(manner.brief ? leaving + sinking + 2 : confettiFrames + 2);
}

Art slurpingMouth(const MonsterManner& manner)
{
    ClipBuilder clip;
    clip.place(gapingMouth()).key(10).scaled(1.08, 1.12).key(20).scaled(1).key(30).scaled(1.05).key(40).scaled(1);
    return labelled(clip, 4, manner.cues.slurp).lasts(56);
}

/// The eye whites that the pupils turn in; over the still monster where nothing else shows it meanwhile.
Art staring(const Monster& who, const MonsterManner& manner)
{
    ClipBuilder clip;
    if (manner.staresWhole)
        clip.place(acting(who, MonsterMood::Hungry).still());
    clip.place(eyeWhites(who));
    return clip;
}

/// With the monster's parts placed about `at`, as a monster's clip or another clip holds them.
void placeRig(ClipBuilder& clip, const Monster& who, const Art& foods, const std::vector<Colour>& juices,
              const MonsterManner& manner, Point at)
{
    clip.place(manner.mouthArea, Drawing{}.frame(Rect::centred({}, 170, 150))).at(at + who.mouth + gullet);
    clip.place(feeding::popping, popping(who, manner)).at(at).hidden().stopped();
    clip.place(feeding::hungry, hungry(who, manner)).at(at).hidden().stopped();
    clip.place(feeding::eating, eating(who, foods, juices, manner)).at(at).hidden().stopped();
    clip.place(feeding::retreat, retreating(who, manner)).at(at).hidden().stopped();
    clip.place(feeding::staticEyes, staring(who, manner)).at(at).hidden();
    clip.place(feeding::mouth, slurpingMouth(manner)).at(at + who.mouth).hidden().stopped();
    for (int k = 1; const Monster::Eye& eye : who.eyes)
        clip.place(contract::numbered(feeding::eye, k++), pupil(eye)).at(at + eye.centre).hidden();
}

} // namespace

Art chompMonsters(const std::vector<std::vector<Drawing>>& foods, const std::vector<Colour>& juices,
                  MonsterManner manner)
{
    ClipBuilder clip;
    for (int number = 0; const int kind : kinds) {
        const std::vector<Drawing>& mine = foods[std::size_t(number)];
        ClipBuilder rig;
        placeRig(rig, monster(kind), oneToAFrame({mine.begin(), mine.end()}), juices, manner, {});
        const Point at = manner.box ? Point{0, -manner.mouthHeight - monster(kind).mouth.y} : stand;
        clip.place(contract::numbered(feeding::monster, number++), rig).at(at).hidden();
    }
    if (manner.box) {
        clip.frame(*manner.box);
        return clip;
    }
    return clip.clipTo(rectangle(sceneBox()));
}

void placeChompMonster(ClipBuilder& clip, int monsterNumber, const Drawing& food, Colour juice, MonsterManner manner,
                       Point centre)
{
    placeRig(clip, monster(kinds[monsterNumber]), oneToAFrame({food}), {juice}, manner, centre + stand);
}

Drawing chompIcon(int monsterNumber, const Drawing& food, Colour backdrop)
{
    const Drawing eater = acting(monster(kinds[monsterNumber]), MonsterMood::Hungry).still();
    Drawing tile = iconFrame(backdrop).add(eater.fitted({-42, -84, 128, 124}));
    return tile.add(bordered(food, 9).fitted({-80, -36, 108, 114}));
}

} // namespace zunto::content
