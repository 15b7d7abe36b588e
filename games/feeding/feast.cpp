/*
 * Runs a feeding game from a table of rules: start lays out the scene, and nextRound deals each
 * round until roundWon has counted the last. A round may begin with word cards, where cardOn fills
 * the targets and then hands over to the foods. A dragged food goes through judgeFood and a gulp
 * to swallowed, a tapped one through tapped and sinkAfter, and by default both paths end in
 * roundWon. Much of this runs in callbacks, which pick up the thread from shared members such as
 * cardWord, heldAt and riser.
 */
#include "games/feeding/feast.h"

#include "games/kit/draws.h"

namespace zunto {

Clip clipAt(Clip clip, std::span<const char* const> path)
{
    for (const char* name : path)
        clip = clip[name];
    return clip;
}

TextField fieldAt(const Clip& clip, std::span<const char* const> path)
{
    // The last name is a field and those before it are clips: the path a, b, c gives field c of
    // clip b in clip a. The path needs at least one name, as size() - 1 wraps round on an empty
    // one.
    return clipAt(clip, path.first(path.size() - 1)).field(path.back());
}

// The rules are kept by reference and the card callbacks point into them, so they must outlive the
// game. Without cards, cardRound stays empty and the methods that dereference it must not run.
Feast::Feast(Stage& stage, const FeastRules& rules) : Game(stage, rules.pack), rules(rules)
{
    const FeastCards* deck = rules.cards;
    if (!deck)
        return;
    // Copies, since dealing erases words from them, while the targets go on accepting the rules'
    // full list.
    rightLeft.assign(deck->rightWords.begin(), deck->rightWords.end());
    wrongLeft.assign(deck->wrongWords.begin(), deck->wrongWords.end());
    cardRound.emplace(
        scope,
        CardRules{.text = [deck](const Clip& card) { return fieldAt(card, deck->text); },
                  .pickUp = commonSound(deck->pickUp),
                  .onRight = [this](const Clip&, const CardTarget& target,
                                    const std::string& word) { cardOn(target.clip, word); },
                  .onMiss = [this, deck](const Clip&, const CardTarget*) { sounds.play(commonSound(deck->miss)); }});
}

/// The target is full; once the round's right cards are all on theirs, the others are done with.
void Feast::cardOn(Clip target, const std::string& word)
{
    const FeastCards& deck = *rules.cards;
    // A full target leaves the list, so it takes no second card and the list's size counts the
    // free ones. The parameter is a copy, valid even if the erased entry held the caller's clip.
    std::erase_if(cardRound->targets, [&](const CardTarget& free) { return free.clip == target; });
    // Set before cardTaken runs, so that an override asking for lastWord gets this card's word.
    cardWord = word;
    if (deck.speaks)
        sounds.play(packVoice(word));
    for (int k = 1; k <= deck.targets; ++k) {
        if (scene.child(deck.target, k) != target)
            continue;
        if (rules.eaters) {
            fedWords[std::size_t(k - 1)] = word;
            showFed(k);
        }
        cardTaken(k, word);
    }
    // With three targets and two right cards, the first card leaves 2 free, more than 3 - 2 = 1,
    // and the round waits; the second leaves 1, and the cards are done.
    if (int(cardRound->targets.size()) > deck.targets - deck.right)
        return;
    cardRound->withdrawAll();
    cardsTaken();
}

void Feast::start()
{
    if (rules.cornerBack)
        cornerBackButton();
    if (rules.measuredOn == 0) {
        scene = fitCentred(movie[rules.scene], 1.01);
    } else {
        // The scale comes from one frame and the next is shown: with measuredOn 1, the scene is
        // measured on frame 1 and stands on frame 2. Stepping on first would measure the wrong
        // frame.
        scene = movie[rules.scene].gotoAndStop(rules.measuredOn);
        placing(scalingheight(scene, 1.1), W / 2, H / 2);
        scene.gotoAndStop(rules.measuredOn + 1);
    }
    if (rules.interlude)
        scene[rules.interlude].hide();
    if (rules.confetti)
        ending.hide(confetti());
    if (rules.hand)
        scene[rules.hand].hide();
    // Started before setUp, so the music plays on even when setUp returns false and no round
    // follows.
    music.loop(packSound(rules.music));
    if (!setUp())
        return;
    sounds.play(packSound(rules.instruction));
    nextRound();
}

/// The foods show the named frame; a number without a name leaves them as they are.
bool Feast::setUp()
{
    if (rules.fitsConfetti)
        fitCentred(confetti(), 1.01);
    if (rules.risers) {
        tapFoods = scene.childrenContaining(rules.risers->food);
        for (int k = 1; k <= int(rules.risers->laughs.size()); ++k)
            scene.child(rules.risers->eater, k).gotoAndStop(1).hide();
    }
    if (rules.names.empty())
        return true;
    const auto chosen = content.row(rules.names);
    name = chosen.value_or("");
    for (const Clip& food : tapFoods)
        food.gotoAndStop(chosen ? content.number() : 1);
    return chosen.has_value();
}

void Feast::deal()
{
    if (!rules.risers || tapFoods.empty())
        return;
    if (rules.hand)
        showHand(tapFoods.front().position());
    for (const Clip& food : tapFoods)
        offerTap(food);
}

void Feast::nextRound()
{
    if (rules.hand)
        hideHand();
    // Cards go first, as dealing takes their words off rightLeft and waitForCards picks its
    // example from what is left. An override of deal then finds cards and eaters ready.
    if (rules.cards)
        dealCards();
    if (rules.eaters)
        waitForCards();
    deal();
}

/// The eaters wait, and the example card shows a word that no card shows yet.
void Feast::waitForCards()
{
    const FeastEaters& eaters = *rules.eaters;
    fedWords.assign(std::size_t(rules.cards->targets), {});
    for (int k = 1; k <= rules.cards->targets; ++k)
        scene.child(eaters.eater, k).gotoAndStop(eaters.waiting);
    if (eaters.exampleFrame == 0)
        return;
    // The word is read but not removed, so a later round can still deal it.
    if (const auto spare = spareWord())
        fieldAt(scene.child(rules.cards->card, rules.cards->count + 1).gotoAndStop(eaters.exampleFrame), eaters.fedText)
            .setText(std::string{*spare});
}

void Feast::showFed(int eater) const
{
    const FeastEaters& eaters = *rules.eaters;
    fieldAt(scene.child(eaters.eater, eater).gotoAndStop(eaters.fed), eaters.fedText)
        .setText(fedWords[std::size_t(eater - 1)]);
}

/// The eater of the foods says the last card's word as it eats, and shows again the word that it took.
void Feast::eat(const Clip& food)
{
    const FeastEaters& eaters = *rules.eaters;
    const Clip eating = scene.child(eaters.eater, eaters.eats).gotoAndStop(eaters.eatingFrame)[eaters.eating];
    fieldAt(eating, eaters.eatingText).setText(cardWord);
    scope.atFrame(eating, eating.frameCount(), [this, &eaters] { showFed(eaters.eats); });
    swallowed(food);
}

/// The first of the shuffled cards show the right words. A word that is dealt is gone for the visit.
void Feast::dealCards()
{
    const FeastCards& deck = *rules.cards;
    // Targets left free last round go first; listed twice, they would upset the count in cardOn.
    cardRound->targets.clear();
    for (int k = 1; k <= deck.targets; ++k)
        cardRound->targets.push_back({scene.child(deck.target, k), oneOf(deck.rightWords)});
    random.ShuffleArray(rightLeft);
    random.ShuffleArray(wrongLeft);
    std::vector<int> order;
    for (int k = 1; k <= deck.count; ++k)
        order.push_back(k);
    std::vector<Clip> dealt;
    // The place in the shuffled order, not the card's number, decides the list: with right 2 and
    // the order 3, 1, 4, 2, cards 3 and 1 get right words, and 4 and 2 wrong ones.
    for (std::size_t i = 0; const int k : shuffled(random, order)) {
        const Clip card = scene.child(deck.card, k).gotoAndStop(1).show();
        std::vector<std::string_view>& words = int(i++) < deck.right ? rightLeft : wrongLeft;
        // Once its list has run out, a card gets no word and is not offered, though it still uses
        // up a place in the order.
        if (words.empty())
            continue;
        fieldAt(card, deck.text).setText(std::string{words.front()});
        words.erase(words.begin());
        dealt.push_back(card);
    }
    cardRound->offer(dealt);
}

std::optional<std::string_view> Feast::spareWord() const
{
    if (rightLeft.empty())
        return std::nullopt;
    return rightLeft.front();
}

void Feast::cardsTaken()
{
    if (rules.hand)
        showHand();
    offerFoods();
}

void Feast::offerFoods()
{
    const FeastFoods& foods = *rules.foods;
    for (int k = 1; k <= foods.count; ++k) {
        dragging.offer(scene.child(foods.food, k), {.onPickUp =
                                                        [this, &foods](const Clip& food) {
                                                            if (rules.hand)
                                                                hideHand();
                                                            sounds.play(commonSound(foods.pickUp));
                                                            // Read before raise changes it; judgeFood puts the
                                                            // food back at this place.
                                                            heldAt = food.index();
                                                            food.raise();
                                                            pickedUp(food);
                                                        },
                                                    .judge = [this](const Clip& food) { return judgeFood(food); },
                                                    .raised = false});
    }
}

Drop Feast::judgeFood(const Clip& food)
{
    const FeastFoods& foods = *rules.foods;
    const Clip mouth = scene[foods.mouth];
    if (!food.overlaps(mouth)) {
        scene.addAt(food, heldAt);
        sounds.play(commonSound(foods.miss));
        return Drop::Returned;
    }
    // All the foods are withdrawn, the eaten one too, before the gulp starts, so none can be
    // picked up while it runs.
    for (int k = 1; k <= foods.count; ++k)
        dragging.withdraw(scene.child(foods.food, k));
    // The callback holds its own copies of the food and its place, so it does not depend on heldAt
    // keeping its value.
    swallowing.gulp(food, mouth.position(), foods.gulp, [this, food, at = heldAt] {
        scene.addAt(food.hide(), at);
        if (rules.eaters)
            return eat(food);
        swallowed(food);
    });
    if (rules.cards && rules.cards->speaks)
        sounds.play(packVoice(cardWord));
    return Drop::Taken;
}

void Feast::showHand(std::optional<Point> at)
{
    const Clip hand = scene[rules.hand];
    if (at)
        hand.moveTo(*at);
    hand.show().gotoAndPlay(1);
    if (rules.handBlink > Duration{})
        blinking = scope.after(rules.handBlink, [this] { blink(); });
}

/// Off for a period, on for one, and so on.
void Feast::blink()
{
    // The hand's visibility is the only state: with a period of 1 s it goes off at 1 s, on at 2 s
    // and off at 3 s. Each call books the next, until hideHand cancels it.
    const Clip hand = scene[rules.hand];
    if (hand.visible())
        hand.hide().stop();
    else
        hand.show().gotoAndPlay(1);
    blinking = scope.after(rules.handBlink, [this] { blink(); });
}

/// The eaters take turns to rise under the tapped food, which goes up into the mouth.
void Feast::tapped(const Clip& food)
{
    // The riser member serves as the lock: it is filled below and emptied once the eater has sunk
    // in sinkAfter.
    if (!rules.risers || riser || !food.visible())
        return;
    const FeastRisers& risers = *rules.risers;
    scope.offTap(food);
    sounds.play(commonSound(risers.tap), [this] { sounds.play(packVoice(name)); });
    // With three laughs, the first four taps give places 0, 1, 2, 0, and so eaters 1, 2, 3, 1. The
    // list must not be empty, as its size is the divisor.
    riserAt = std::size_t(taps++) % risers.laughs.size();
    riser = scene.child(risers.eater, int(riserAt) + 1);
    // The rules give heights as shares of the screen's H; fromRoot turns them into the scene's own
    // coordinates, in which the eater moves.
    const double below = scene.fromRoot({0, risers.below * H}).y;
    riser.moveTo({food.raise().position().x, below}).gotoAndPlay(1).show();
    scope.tween(riser, risers.rise, {.to = {.y = scene.fromRoot({0, risers.up * H}).y}, .onEnd = [this, food] {
                                         riser.gotoAndPlay(rules.risers->risen);
                                         swallowing.gulp(food, riser.position(), rules.risers->gulp,
                                                         [this, food] { sinkAfter(food); });
                                     }});
}

/// The eater laughs to the end of its timeline, and sinks out of sight.
void Feast::sinkAfter(const Clip& food)
{
    const FeastRisers& risers = *rules.risers;
    food.hide();
    sounds.play(commonSound(risers.gone));
    riser.gotoAndPlay(risers.swallowed);
    laugh = sounds.play(packSound(risers.laughs[riserAt]));
    timelines.atEnd(riser, [this] {
        laugh.stop();
        const double below = scene.fromRoot({0, rules.risers->below * H}).y;
        scope.tween(riser.stop(), rules.risers->sink, {.to = {.y = below}, .onEnd = [this] {
                                                           riser.hide();
                                                           // Emptied before roundWon, so that a new round does
                                                           // not find the lock still set. The count rose at the
                                                           // tap, but with one eater out at a time it now
                                                           // equals the foods swallowed.
                                                           riser = Clip{};
                                                           if (taps == std::ssize(tapFoods))
                                                               roundWon();
                                                       }});
    });
}

/// The hand stops on its last frame, out of sight.
void Feast::hideHand()
{
    // Cancelled first, as a pending blink would bring the hand back. Callers check that the rules
    // have a hand.
    blinking.cancel();
    const Clip hand = scene[rules.hand];
    hand.gotoAndStop(hand.frameCount()).hide();
}

void Feast::offer(const Clip& food, DragRules drag)
{
    // Both callbacks are replaced, whatever the caller put in them; subclasses react through
    // pickedUp and dropped instead.
    drag.onPickUp = [this](const Clip& held) {
        if (rules.hand)
            hideHand();
        pickedUp(held);
    };
    drag.judge = [this](const Clip& held) { return dropped(held); };
    dragging.offer(food, std::move(drag));
}

void Feast::offerTap(const Clip& food)
{
    // The hand goes before tapped is called, so it goes even when the tap is then ignored.
    scope.onTap(food, [this, food] {
        if (rules.hand)
            hideHand();
        tapped(food);
    });
}

Clip Feast::confetti() const
{
    const Clip inScene = scene.find(rules.confetti);
    return inScene ? inScene : movie[rules.confetti];
}

void Feast::interlude(Action next)
{
    // An override must see to it that next gets called, or the game stays between the rounds.
    if (rules.interlude)
        timelines.playAndHide(scene[rules.interlude], std::move(next));
    else
        next();
}

void Feast::celebrate()
{
    if (rules.confetti)
        ending.confetitycode(confetti(), rules.celebration);
    else
        finish();
}

void Feast::roundWon()
{
    // With three rounds, the wins counted 1 and 2 lead to another round and the third to the
    // celebration; with one round, the first win does.
    if (++won < rules.rounds)
        interlude([this] { nextRound(); });
    else
        celebrate();
}

} // namespace zunto
