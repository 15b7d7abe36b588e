/*
 * Pairs the activity keys with the functions that play them. addActivityRobots only fills the
 * table it is given; the functions run later, when a robot is used. Some entries name
 * DriverKind::Activity beside the key and others give the key alone, so a new entry must choose
 * between the two forms.
 */
#include "tests/playtest/robots/all_robots.h"

#include "games/activities/contract.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playCollect(Child& child);
// These declarations must match the definitions in name, parameter and namespace, or the program
// does not link.
void playOddOneOut(Child& child);
void playOddOut(Child& child);
void playCollectAll(Child& child);
void playOneToOne(Child& child);
void playCollectTwin(Child& child);
void playJigsaw(Child& child);
void playEagleJigsaw(Child& child);
void playFeed(Child& child);
void playOtter(Child& child);
void playFeedingAnimals(Child& child);
void playBrushThrough(Child& child);
void playDragToPlay(Child& child);
void playCleanPig(Child& child);
void playWhackAMole(Child& child);
void playSequenceTap(Child& child);
void playTapToProgress(Child& child);
void playTapMovingObjects(Child& child);
void playTapToPlay(Child& child);

void addActivityRobots(Robots& robots)
{
    robots.add(DriverKind::Activity, activities::collect::sorting, playCollect);
    robots.add(DriverKind::Activity, activities::collect::throwing, playCollect);
    robots.add(DriverKind::Activity, activities::odd::key, playOddOneOut);
    robots.add(activities::odd::water::key, playOddOut);
    robots.add(DriverKind::Activity, activities::all_in_one::key, playCollectAll);
    robots.add(DriverKind::Activity, activities::one_to_one::key, playOneToOne);
    robots.add(activities::collect_twin::owls, playCollectTwin);
    robots.add(activities::collect_twin::balloons, playCollectTwin);
    robots.add(DriverKind::Activity, activities::jigsaw::key, playJigsaw);
    // The eagle's pieces lie directly in its content clip, whereas playJigsaw goes one level
    // further down, to a board.
    robots.add(activities::jigsaw::eagle, playEagleJigsaw);
    robots.add(DriverKind::Activity, activities::feed::key, playFeed);
    robots.add(activities::feed::otter, playOtter);
    robots.add(activities::feed::animals, playFeedingAnimals);
    robots.add(DriverKind::Activity, activities::rub::brushing, playBrushThrough);
    // Here a target is done at its last frame; for the brushing and pig robots it is done once its
    // alpha has fallen to zero.
    robots.add(DriverKind::Activity, activities::rub::stepping, playDragToPlay);
    robots.add(activities::rub::pig::key, playCleanPig);
    robots.add(DriverKind::Activity, activities::whack::key, playWhackAMole);
    robots.add(DriverKind::Activity, activities::sequence::key, playSequenceTap);
    robots.add(DriverKind::Activity, activities::progress::key, playTapToProgress);
    // The robot looks its pictures up by name in the whole movie, not under a named scene, so
    // these keys can share it.
    robots.add(activities::story::animals::key, playTapToProgress);
    robots.add(activities::story::waterKey, playTapToProgress);
    robots.add(activities::story::birdsKey, playTapToProgress);
    robots.add(DriverKind::Activity, activities::moving::key, playTapMovingObjects);
    // The robot itself tells the two layouts apart, by looking for the content clip first and
    // falling back to mainAct.
    robots.add(activities::moving::birds::key, playTapMovingObjects);
    robots.add(DriverKind::Activity, activities::play::key, playTapToPlay);
}

} // namespace zunto
