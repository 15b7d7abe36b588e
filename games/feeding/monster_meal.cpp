/*
 * Runs each round of a meal as a state machine driven by a table of moods. deal draws the looks
 * and passes the eaters and shares to serve, which lays out the foods, notes who owns which and
 * starts drive on every frame. A monster's mood is stored nowhere but in the current frame of its
 * moods clip, so drops, pick-ups and drive read it there and change it through setMood. When the
 * last monster has gone, drive stops itself and reports the round won.
 */
#include "games/feeding/monster_meal.h"

#include "games/kit/draws.h"
#include "games/kit/words/praise.h"

#include <algorithm>

namespace zunto {

// The eater numbers in the shares are indices into `seated`, so the two must be built together.
void MonsterMeal::serve(std::vector<Eater> seated, const std::vector<Share>& shares)
{
    foodsHolder = scene[meal.holder];
    // drive locks the foods as a round ends, so they are unlocked before they are offered again.
    Swallowing::lock(foodsHolder, false);
    scene[meal.cover].hide();
    const Clip confetti = scene[meal.confetti];
    if (meal.confettiMeasuredOn != 0)
        scalingheight(confetti.gotoAndStop(meal.confettiMeasuredOn), 1.01);
    // Rewound after the measuring, which leaves the clip on another frame.
    confetti.gotoAndStop(1).hide();
    eaters = std::move(seated);

    const std::vector<Clip> foods = foodsHolder.childrenContaining(meal.food);
    // Recorded once, before this code has moved any food; by a later round the foods may lie
    // anywhere.
    if (homes.empty())
        std::ranges::transform(foods, std::back_inserter(homes), &Clip::position);
    // One entry per food to deal, holding its share's index. Counts of 2 and 2 give 0, 0, 1, 1;
    // shuffled to 1, 0, 0, 1, the first food goes to share 1.
    std::vector<std::size_t> places;
    std::vector<std::vector<int>> frames;
    for (std::size_t s = 0; s < shares.size(); ++s) {
        places.insert(places.end(), std::size_t(shares[s].count), s);
        std::vector<int> drawn;
        for (const int look : shares[s].looks) {
            // With 2 frames to a look, look 3 adds frames 2 * 2 + 1 = 5 and 6.
            for (int k = 1; k <= meal.perLook; ++k)
                drawn.push_back(meal.perLook * (look - 1) + k);
        }
        frames.push_back(shuffled(random, drawn));
    }
    places = shuffled(random, places);
    // How many frames each share has used up. Walking its shuffled list in order is what prevents
    // a repeat.
    std::vector<std::size_t> taken(shares.size(), 0);
    owners.clear();
    for (std::size_t i = 0; i < foods.size(); ++i) {
        const Clip& food = foods[i];
        food.show().setScale(meal.foodScale);
        if (i < homes.size())
            food.moveTo(homes[i]);
        for (Clip along = food.gotoAndStop(1); const char* name : meal.picture)
            along = along[name].gotoAndStop(1);
        if (i < places.size()) {
            const Share& share = shares[places[i]];
            owners.emplace_back(food, share.eater);
            const Clip picture = pictureOf(food).gotoAndStop(frames[places[i]].at(taken[places[i]]++));
            // The word is picked by the food's place among all the foods, not within its share:
            // the food at place 3 takes word 3 even if it is only the share's second. Past the end
            // of the list the text is left alone.
            if (meal.word && i < share.words.size())
                picture.field(meal.word).setText(std::string{share.words[i]});
        }
        offer(food);
    }
    if (!driving.active())
        driving = scope.eachFrame([this] { drive(); });
}

bool MonsterMeal::setUp()
{
    if (!Feast::setUp())
        return false;
    if (meal.contentLooks == 0 || content.within(std::size_t(meal.contentLooks)))
        return true;
    // No deal follows a false return, so what serve would have arranged is hidden here.
    const Clip holder = scene[meal.holder];
    for (const Clip& food : holder.childrenContaining(meal.food))
        food.hide();
    for (const Seat& seat : meal.seats)
        holder[seat.monster].hide();
    scene[meal.cover].hide();
    scene[meal.confetti].hide();
    return false;
}

/// Each monster takes its look, and as many foods of that look as it wants; the decoys take the looks left.
void MonsterMeal::deal()
{
    std::vector<Eater> seated;
    std::vector<Share> shares;
    std::vector<std::vector<std::string_view>> words;
    for (const Seat& seat : meal.seats)
        words.push_back(shuffled(random, seat.words));
    for (std::size_t s = 0; s < meal.seats.size(); ++s) {
        const Seat& seat = meal.seats[s];
        const int look = seat.firstLook == 0 ? content.number() : random.randomRange(seat.firstLook, seat.lastLook);
        Clip monster = scene[meal.holder][seat.monster];
        // The look's frame is set first, so that the moods clip is taken from that frame.
        if (seat.moods)
            monster = monster.gotoAndStop(look)[seat.moods];
        seated.push_back({.moods = monster, .wants = seat.wants, .look = look});
        // A single look has `perLook` frames, so a seat that wants more would make serve's `at`
        // throw.
        shares.push_back({int(s), {look}, seat.wants, words[s]});
    }
    // With decoy looks 1 to 5 and monsters of looks 2 and 4, this leaves 1, 3 and 5.
    std::vector<int> decoys;
    for (int look = meal.firstDecoyLook; look <= meal.lastDecoyLook && meal.decoys > 0; ++look) {
        if (std::ranges::find(seated, look, &Eater::look) == seated.end())
            decoys.push_back(look);
    }
    // Owner -1 makes ownerOf return null, so no monster takes these foods.
    if (meal.decoys > 0)
        shares.push_back({-1, decoys, meal.decoys});
    serve(std::move(seated), shares);
    // The moods are set after serve, because `eaters` holds this round's monsters only from then
    // on.
    for (Eater& eater : eaters) {
        setMood(eater, meal.entering);
        moodClip(eater, meal.entering).gotoAndPlay(1);
    }
}

// Rows are found by their frame, not their position. Every mood in use needs a row, since the
// result is dereferenced unchecked.
const Mood& MonsterMeal::row(int mood) const
{
    return *std::ranges::find(meal.moods, mood, &Mood::frame);
}

void MonsterMeal::setMood(Eater& eater, int mood)
{
    // The frame changes before the hook runs, so that the hook finds the new mood's clip.
    eater.moods.gotoAndStop(mood);
    inMood(eater, mood);
}

Clip MonsterMeal::moodClip(const Eater& eater, int mood) const
{
    return eater.moods[row(mood).clip];
}

/// The mouth of a monster whose waiting mood has a clip of its own is there only while it waits.
Clip MonsterMeal::mouthOf(const Eater& eater) const
{
    return *row(meal.waiting).clip == '\0' ? eater.moods[meal.mouth] : moodClip(eater, meal.waiting)[meal.mouth];
}

// Null for decoys and for foods that were dealt to nobody. The pointer leads into `eaters` and
// lasts until the next serve.
MonsterMeal::Eater* MonsterMeal::ownerOf(const Clip& food)
{
    const auto found = std::ranges::find(owners, food, &std::pair<Clip, int>::first);
    return found == owners.end() || found->second < 0 ? nullptr : &eaters.at(std::size_t(found->second));
}

// Under the wider rule a monster that has eaten 1 of 2 refuses in any mood, even while it chews.
bool MonsterMeal::refuses(const Eater& eater) const
{
    return moodOf(eater) == meal.waiting || (!meal.refusesOnlyWaiting && eater.eaten < eater.wants);
}

void MonsterMeal::pickedUp(const Clip& food)
{
    // The owner must be waiting by the time of the drop, or dropped will not let it take the food.
    if (Eater* owner = ownerOf(food))
        setMood(*owner, meal.waiting);
    const std::string name{pictureOf(food).label()};
    if (!meal.namesFood || name.empty() || std::ranges::find(speaking, name) != speaking.end())
        return;
    // The name stays listed until its voice ends, so picking the food up again meanwhile does not
    // repeat it.
    speaking.push_back(name);
    sounds.play(packVoice(name), [this, name] { std::erase(speaking, name); });
}

Drop MonsterMeal::dropped(const Clip& food)
{
    Eater* owner = ownerOf(food);
    if (owner && moodOf(*owner) == meal.waiting && food.overlaps(mouthOf(*owner))) {
        ++owner->eaten;
        // The mouth is looked up before setMood leaves the waiting mood, whose clip may hold it.
        swallowing.swallow(foodsHolder, food, mouthOf(*owner));
        if (meal.word)
            sounds.play(packVoice(pictureOf(food).field(meal.word).text()));
        setMood(*owner, meal.eating);
        return Drop::Taken;
    }
    // The owner is not left out: if it is hungry but not waiting, it may refuse its own food under
    // the wider rule.
    for (Eater& eater : eaters) {
        if (refuses(eater) && food.overlaps(mouthOf(eater))) {
            sounds.play(commonSound("emotions/UhohLady1"));
            setMood(eater, meal.refusing);
        }
    }
    return Drop::Returned;
}

/// Each mood gives way to the next at the end of its clip.
void MonsterMeal::drive()
{
    const bool fedUp = std::ranges::all_of(eaters, [](const Eater& eater) { return eater.eaten >= eater.wants; });
    for (Eater& eater : eaters) {
        const int mood = moodOf(eater);
        const Mood& now = row(mood);
        inMood(eater, mood);
        if ((now.next == 0 && !now.leaves) || eater.gone)
            continue;
        const Clip clip = moodClip(eater, mood);
        if (mood == meal.eating) {
            for (const MealCue& cue : meal.cues) {
                if (clip.label() == cue.label)
                    sounds.play(commonSound(cue.sound));
            }
        }
        // One monster may leave while another is still hungry, so the foods stay free until all
        // have had their fill.
        if (now.leaves && fedUp)
            Swallowing::lock(foodsHolder, true);
        // With 30 frames and `fromLast` 2, the mood ends on frame 28.
        if (clip.frame() < clip.frameCount() - now.fromLast)
            continue;
        if (!now.leaves) {
            if (mood == meal.eating)
                swallowing.free(foodsHolder);
            // A monster that wants 2 foods goes on to `next` after the first and to `full` after
            // the second.
            setMood(eater, mood == meal.eating && eater.eaten >= eater.wants ? meal.full : now.next);
            continue;
        }
        clip.gotoAndStop(clip.frameCount());
        eater.gone = true;
        if (std::ranges::all_of(eaters, &Eater::gone)) {
            // Cancelled before roundWon, because serve starts the loop only if it is not active.
            // The return matters too: a new round replaces `eaters`, which this loop is walking.
            driving.cancel();
            roundWon();
            return;
        }
    }
}

void MonsterMeal::confettiThen(Action then)
{
    const Clip confetti = scene[meal.confetti].show().gotoAndPlay(1);
    sounds.play(commonSound("other sounds/BalloonBurst2"));
    sounds.play(drawPraise(rewArr));
    const Location cheer = commonSound("emotions/Cheerkids1");
    if (meal.cheerFrame == 0)
        sounds.play(cheer);
    else
        timelines.atFrame(confetti, meal.cheerFrame, [this, cheer] { sounds.play(cheer); });
    // With 60 frames and `endsFromLast` 5, the round ends on frame 55. The confetti is put away
    // before the action, which may begin the next round.
    timelines.atFrame(confetti, confetti.frameCount() - meal.endsFromLast, [confetti, then = std::move(then)] {
        confetti.gotoAndStop(1).hide();
        then();
    });
}

} // namespace zunto
