/*
 * Runs a drag-and-drop word game that a rules object and a few virtual hooks shape. start() lays
 * out the movie once, then startGame() deals a round and offers its cards. The card round calls
 * back into the constructor's lambdas, which lead to filled() for a card that is taken and to
 * missed() for one that is not. A full round passes through roundComplete(), a closing clip if the
 * rules have one, roundWon() and EndVictoryAnim(), which calls nextRound() or ends the game.
 * Within a deal the scenery comes first, then the targets, then the cards' words, since labelled
 * targets read the scenery's frame and the cards read the targets' words.
 */
#include "games/puzzles/word_card_game.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"

#include <algorithm>
#include <numeric>

namespace zunto {
namespace {

using namespace puzzles;

const Location pickUp = commonSound("Sfx/Sfx pick");
const Location uhOh = commonSound("emotions/UhohLady1");
const Location chime = commonSound("Sfx/SfxWindChime4");

} // namespace

// The parameter hides the member of the same name, so the lambdas, which run long after the
// constructor, say this->rules to reach the member. That member is a reference, and nothing of the
// rules is copied here except the views in wrongWords.
WordCardGame::WordCardGame(Stage& stage, const WordCardRules& rules)
    : Game(stage, rules.key), rules(rules),
      round(scope, {.text = rules.text,
                    .pickUp = rules.clicks ? std::optional{pickUp} : std::nullopt,
                    .raise = rules.raiseParent ? [](const Clip& card) { return card.raise().parent(); }
                                               : std::function<Clip(const Clip&)>{},
                    .onPickUp =
                        [this](const Clip& card) {
                            for (const std::string_view each : this->rules.onTop)
                                at(each).raise();
                            beckon(card);
                            // The exchange sets lessonOver at the first grab of the visit, lesson
                            // or not, so this branch runs at most once. The first card is already
                            // on offer, hence begin() + 1, which the check for an empty vector
                            // protects.
                            if (!std::exchange(lessonOver, true) && !this->rules.lesson.hand.empty()) {
                                hint.dismiss();
                                if (!cards.empty())
                                    round.offer({cards.begin() + 1, cards.end()});
                            }
                            showMood(this->rules.moods.rest);
                            pickedUp(card);
                        },
                    .onRelease =
                        [this](const Clip& card) {
                            // The beckoning target has to be back on frame 1 before the card is
                            // judged. Were it reset after filled(), a target just written on frame
                            // 2 and still in the list would lose its word.
                            stopBeckoning();
                            released(card);
                        },
                    .onRight =
                        [this](const Clip& card, const CardTarget& target, const std::string& word) {
                            if (this->rules.rightSound)
                                sounds.play(*this->rules.rightSound);
                            // With completeWhenSaid, wordSaid() counts a word as its sound ends,
                            // and filled() leaves the round open. That count starts only in this
                            // branch, so completeWhenSaid relies on speaks being set too.
                            if (this->rules.speaks && this->rules.completeWhenSaid)
                                sounds.play(packVoice(word), [this] { wordSaid(); });
                            else if (this->rules.speaks)
                                sounds.play(packVoice(word));
                            // The word has only started to sound here, so filled() runs while it
                            // is still being spoken.
                            filled(card, target, word);
                        },
                    .onMiss = [this](const Clip&, const CardTarget* target) { missed(target); }})
{
    // With distinct, a list of a, b, a becomes a, b; without it all three stay, in their order.
    for (const std::string_view word : rules.wrong) {
        if (!rules.distinct || std::ranges::find(wrongWords, word) == wrongWords.end())
            wrongWords.push_back(word);
    }
}

Clip WordCardGame::at(std::string_view path) const
{
    return below(stageClip(), path);
}

Clip WordCardGame::stageClip() const
{
    return below(movie, rules.stage);
}

void WordCardGame::start()
{
    if (rules.cornerBack)
        cornerBackButton();
    for (const std::string_view each : rules.fitted)
        fitCentred(below(movie, each), rules.fitHeight);
    for (const std::string_view each : rules.hidden)
        below(movie, each).hide();
    lay(movie, rules.placed, {W, H});
    ending.hide(at(rules.confetti));
    const Clip victory = at(rules.victory);
    // Otherwise the clip keeps the frame it stands on, because roundWon() then shows it and waits
    // for its end without rewinding.
    if (rules.victoryRewound)
        victory.gotoAndStop(1);
    victory.hide();
    if (!rules.character.empty())
        at(rules.character).gotoAndStop(1);
    if (const Clip finale = roundFinale())
        finale.hide();
    // Starts as the identity, so that targetsOfRound() can look clips up in the same way whether
    // or not they are shuffled. It is drawn here, once, and the pairing therefore holds for all
    // rounds.
    clipOfTarget.resize(rules.named.size());
    std::iota(clipOfTarget.begin(), clipOfTarget.end(), std::size_t{0});
    if (rules.namedShuffled)
        clipOfTarget = shuffled(random, clipOfTarget);
    // Each target is scaled, then put at 2 * H, a full screen height below the bottom edge. A
    // place of 0.25 gives x = W / 4. The loop ends with the shorter list, and a target without a
    // place stays where it was.
    if (rules.rising.height > 0) {
        const std::vector<double> places = shuffled(random, rules.rising.places);
        for (std::size_t k = 0; k < rules.named.size() && k < places.size(); ++k)
            placing(scalingheight(at(rules.named[k].path), rules.rising.height), places[k] * W, 2 * H);
    }
    // Segments and cards get the same step, so the cards seem to lie on the belt: 0.01 on a screen
    // 800 high moves both by 8 a frame. Only namedCards are carried, so a belt needs its cards to
    // be named there.
    if (rules.belt.step > 0) {
        std::vector<Clip> segments;
        for (const std::string_view each : rules.belt.segments)
            segments.push_back(at(each));
        conveyor.addRow(std::move(segments), rules.belt.step * H);
        for (const NamedCard& each : rules.namedCards)
            conveyor.carry(at(each.path), rules.belt.step * H);
    }
    // The hand glides over the card that the child has to grab, so it must not catch the press
    // itself.
    if (!rules.lesson.hand.empty())
        at(rules.lesson.hand).setInput(Input::None);
    setUp();
    sounds.play(packSound(rules.instruction));
    music.loop(packSound(cardGames::music));
    showMood(rules.moods.cheer);
    startGame();
}

// Also serves the later rounds, through nextRound(). GameOverNum is still 0 only in the first, so
// the targets rise once and then stay up.
void WordCardGame::startGame()
{
    dealRound();
    if (GameOverNum == 0)
        raiseTargets();
    offerRound();
}

void WordCardGame::offerRound()
{
    if (rules.belt.step <= 0)
        return cardsArrived();
    const std::vector<double> from = shuffled(random, rules.belt.from);
    for (std::size_t k = 0; k < cards.size() && k < from.size(); ++k)
        cards[k].setX(from[k] * W);
    // Positions are tested against a limit rather than for equality, as steps seldom land on it
    // exactly. With stopsAt 0.75 and W = 1000, the belt runs until the last card has reached x =
    // 750 or less.
    conveyor.start([this] {
        if (std::ranges::all_of(cards, [this](const Clip& card) { return card.x() <= rules.belt.stopsAt * W; }))
            cardsArrived();
    });
}

void WordCardGame::cardsArrived()
{
    conveyor.stop();
    showMood(rules.moods.rest);
    // Also the way for every round after the first grab, since lessonOver is never reset.
    if (lessonOver || rules.lesson.hand.empty() || cards.empty())
        return round.offer(cards);
    const Clip card = cards.front();
    round.offer({card});
    const std::string word = rules.text(card).text();
    const auto target = std::ranges::find_if(round.targets, [&](const CardTarget& each) { return each.takes(word); });
    // If no target takes the first card's word, no hand appears, but that card stays on offer and
    // grabbing it still releases the others.
    if (target == round.targets.end())
        return;
    const Clip hand = at(rules.lesson.hand).raise();
    const Clip goal = target->clip;
    // Gives a function instead of a point, so the centre is worked out when it is asked for and
    // allows for clips that have moved. It is measured in the hand's parent, the space in which
    // the hand itself is placed.
    const auto middle = [hand](const Clip& clip) {
        return [hand, clip] { return clip.boundsIn(hand.parent()).centre(); };
    };
    hint.pressAndGlide(hand, middle(card), middle(goal), rules.lesson.glide);
}

/// The named targets rise one after the other.
void WordCardGame::raiseTargets()
{
    if (rules.rising.height <= 0)
        return;
    // Counted from start to start: with 200 ms and 750 ms the targets set off at 0, 950 and 1900
    // ms.
    const Duration each = rules.rising.rise + rules.rising.between;
    for (std::size_t k = 0; k < rules.named.size(); ++k) {
        const Clip target = at(rules.named[k].path);
        scope.after(int(k) * each, [this, target] { scope.tween(target, rules.rising.rise, {.to = {.y = H}}); });
    }
}

void WordCardGame::showMood(std::string_view label)
{
    if (rules.moods.character.empty() || label.empty())
        return;
    // The end of an earlier cheer would otherwise still send the character to rest, over the mood
    // that is set now.
    mood.cancel();
    // The character must be on the labelled frame before its child of that name is looked up
    // below.
    const Clip character = at(rules.moods.character).gotoAndStop(label);
    if (label == rules.moods.cheer)
        mood = timelines.playOnce(character[label], [character, rest = rules.moods.rest] {
            if (!rest.empty())
                character.gotoAndStop(rest);
        });
    else if (label == rules.moods.won)
        mood = timelines.playOnce(character[label]);
}

void WordCardGame::dealRound()
{
    if (!rules.closing.holder.empty())
        at(rules.closing.holder).gotoAndStop(1);
    if (!rules.sign.path.empty() && !rules.sign.words.empty()) {
        signWord = rules.sign.words[std::size_t(random.randomRange(0, int(rules.sign.words.size()) - 1))];
        at(rules.sign.path).field(cardGames::text).setText(signWord);
    }
    // Must come before targetsOfRound(), because labelledWords() picks its words by the frame
    // drawn here.
    if (!rules.scenery.empty())
        at(rules.scenery).gotoAndStop(random.randomRange(1, rules.scenes));
    said = 0;
    if (!rules.namedCards.empty()) {
        cards.clear();
        // The same clips serve every round, so each is rewound and shown again in case the last
        // round left it hidden.
        for (const NamedCard& each : rules.namedCards)
            cards.push_back(at(each.path).gotoAndStop(1).show());
        round.targets = targetsOfRound();
        placed = 0;
        return deal(cards);
    }
    const Clip tray = at(rules.cards);
    // Starts each round centred and below the screen; the tween at the end of this method brings
    // it up.
    if (rules.trayHeight > 0)
        placing(scalingheight(tray, rules.trayHeight), W / 2, 1.5 * H);
    cards = tray.childrenContaining(cardGames::card);
    for (const Clip& card : cards)
        card.gotoAndStop(rules.randomLooks ? random.randomRange(1, card.frameCount()) : 1).show();
    if (!rules.cardsReshown.empty()) {
        for (const Clip& each : tray.childrenContaining(rules.cardsReshown))
            each.show();
    }
    // Must come before deal(), which hands out the labelWords that this call draws.
    round.targets = targetsOfRound();
    placed = 0;
    deal(cards);
    if (!rules.copy.empty())
        bringCards();
    // The tray stops 1% of its own height above the bottom edge: one 200 high rests at H - 2. The
    // tween is still running when this method returns.
    if (rules.trayHeight > 0)
        traySlide = scope.tween(tray, 1000ms, {.to = {.y = H - 0.01 * tray.height()}});
}

void WordCardGame::deal(const std::vector<Clip>& roundCards)
{
    if (!rules.namedCards.empty()) {
        for (std::size_t k = 0; k < roundCards.size() && k < rules.namedCards.size(); ++k)
            rules.text(roundCards[k]).setText(std::string{random.pick(rules.namedCards[k].words)});
        return;
    }
    if (!labelWords.empty() && !rules.labelled.paths.empty()) {
        // Card k of a shuffle shows word k / n of target k % n, so that the targets' words take turns.
        const std::vector<Clip> dealt = shuffled(random, roundCards);
        // With two targets taking a, b and c, d, the shuffled cards get a, c, b, d. The loop stops
        // at the first target that has run out: lists of one and three words would deal only one
        // of each. Lists of equal length are therefore needed for every word to appear, and cards
        // beyond the last word keep their old text.
        const std::size_t n = labelWords.size();
        for (std::size_t k = 0; k < dealt.size() && k / n < labelWords[k % n].size(); ++k)
            rules.text(dealt[k]).setText(std::string{labelWords[k % n][k / n]});
        return;
    }
    dealCards(random, roundCards, rules.right, rules.rightCount, wrongWords, rules.text);
}

void WordCardGame::bringCards()
{
    const Clip copy = at(rules.copy).show();
    for (const Clip& each : copy.childrenContaining(cardGames::card))
        each.gotoAndStop(1).show(); // Every card comes again, whichever was taken before.
    copy.gotoAndPlay(1);
    at(rules.cards).hide();
    // The copy and the real cards swap at this frame, so only one of the two is seen at a time.
    timelines.atFrame(copy, rules.copyArrives, [this, copy] {
        copy.stop().hide();
        at(rules.cards).show();
    });
}

void WordCardGame::takeCardsAway()
{
    const Clip copy = at(rules.copy).show();
    for (const Clip& each : copy.childrenContaining(cardGames::card)) {
        // A card still visible was not taken, so its twin leaves with the copy; the twin of a
        // hidden card is hidden. The lookup goes by name, so both sets must bear the same names.
        if (at(rules.cards)[each.name()].visible())
            each.gotoAndStop(rules.copyClosed);
        else
            each.hide();
    }
    // Plays the rest of the timeline whose first part bringCards() uses, then rewinds it for the
    // next round.
    copy.gotoAndPlay(rules.copyArrives);
    timelines.atEnd(copy, [copy] { copy.gotoAndStop(1).hide(); });
    at(rules.cards).hide();
}

std::vector<CardTarget> WordCardGame::targetsOfRound()
{
    std::vector<CardTarget> targets;
    if (!rules.labelled.paths.empty()) {
        // Kept in a member because deal() and labelOf() need the very order drawn here. An
        // override of this method that does not fill labelWords makes deal() use the plain right
        // and wrong words.
        labelWords = labelledWords();
        for (std::size_t k = 0; k < rules.labelled.paths.size() && k < labelWords.size(); ++k) {
            const Clip target = at(rules.labelled.paths[k]);
            for (const Clip& label : target.childrenContaining(rules.labelled.labelMark))
                label.gotoAndStop(1).hide();
            targets.push_back({target, oneOf(labelWords[k])});
        }
        return targets;
    }
    for (std::size_t k = 0; k < rules.named.size(); ++k) {
        // The role supplies the words and the label's text; own supplies the clip, its frame and
        // the label's path. If clipOfTarget is {1, 0}, target 0 takes the words of named[0] on the
        // clip of named[1], and is still tried first.
        const NamedTarget& role = rules.named[k];
        const NamedTarget& own = rules.named[clipOfTarget.at(k)];
        const Clip clip = at(own.path).gotoAndStop(own.frame);
        if (!own.labelPath.empty())
            below(clip, own.labelPath).field(cardGames::text).setText(std::string{role.label});
        targets.push_back({clip, oneOf(role.takes)});
    }
    for (const CardTarget& each : targets) {
        if (!rules.burst.empty())
            each.clip[rules.burst].gotoAndStop(1).hide();
    }
    if (!rules.named.empty())
        return targets;
    for (const Clip& each : at(rules.targets).childrenContaining(cardGames::targetMark)) {
        each.gotoAndStop(1).setVisible(!rules.targetsHidden);
        targets.push_back({each, oneOf(rules.right)});
    }
    return targets;
}

std::vector<std::vector<std::string_view>> WordCardGame::labelledWords()
{
    const auto& perScene = rules.labelled.perScene;
    const int frame = rules.scenery.empty() ? 1 : at(rules.scenery).frame();
    // Frames count from 1 and perScene from 0, so frame 2 reads perScene[1]. A frame without an
    // entry gives no words, and so no labelled targets.
    if (frame < 1 || std::size_t(frame) > perScene.size())
        return {};
    std::vector<std::vector<std::string_view>> words;
    for (const WordList each : perScene[std::size_t(frame - 1)])
        words.push_back(shuffled(random, std::vector<std::string_view>(each.begin(), each.end())));
    return words;
}

// An override that does not call this one must see to the count of placed cards, and so to the end
// of the round, itself.
void WordCardGame::filled(const Clip& card, const CardTarget& target, const std::string& word)
{
    const Clip slot = target.clip;
    lastWord = word;
    showMood(rules.moods.cheer);
    if (!rules.burst.empty())
        timelines.playAndHide(slot[rules.burst]);
    if (!rules.sparkle.empty())
        timelines.burst(at(rules.sparkle).raise(), {slot.x(), slot.y() - slot.height()});
    if (rules.filled == Filled::Written)
        slot.gotoAndStop(2).field(cardGames::text).setText(word);
    else if (rules.filled == Filled::InTheCardsLook)
        slot.gotoAndStop(card.frame()).show().field(cardGames::text).setText(word);
    else if (rules.filled == Filled::OnItsLabel)
        labelOf(slot, word).show().gotoAndStop(2).field(cardGames::text).setText(word);
    // A written target takes no second card. With the other two kinds of fill the target stays in
    // the list and can take more. The slot was copied above, so it outlasts the erasure.
    if (rules.filled == Filled::Written || rules.filled == Filled::InTheCardsLook)
        std::erase_if(round.targets, [&](const CardTarget& each) { return each.clip == slot; });

    // The increment stands first so that it happens even when completeWhenSaid makes the result
    // false. With rightCount 3 and perRound 0 the third card completes the round; the equality
    // keeps a further card from completing it again.
    const bool complete =
        ++placed == (rules.perRound > 0 ? rules.perRound : rules.rightCount) && !rules.completeWhenSaid;
    if (rules.character.empty()) {
        if (complete)
            roundComplete();
    } else if (rules.wonAfterCheer) {
        // The result is captured by value, since the cheer ends after this method has returned.
        reactions.react(at(rules.character), rules.cheer, [this, complete] {
            if (complete)
                roundComplete();
        });
    } else {
        reactions.react(at(rules.character), rules.cheer);
        if (complete)
            roundComplete();
    }
}

/// The label of the word's place among the words of a labelled target.
Clip WordCardGame::labelOf(const Clip& target, std::string_view word) const
{
    // Finds the target's index by turning each path into its clip, then uses the word's index as
    // that of the label: for a, b, c the word b gets the second label. The calls to at() throw if
    // the target is not a labelled one or no label has that place.
    const auto k = std::size_t(
        std::ranges::find(rules.labelled.paths, target, [this](std::string_view path) { return at(path); }) -
        rules.labelled.paths.begin());
    const auto& words = labelWords.at(k);
    const auto place = std::size_t(std::ranges::find(words, word) - words.begin());
    return target.childrenContaining(rules.labelled.labelMark).at(place);
}

/// The target that would take the card plays until the card is let go.
void WordCardGame::beckon(const Clip& card)
{
    if (!rules.beckons)
        return;
    const std::string word = rules.text(card).text();
    const auto target = std::ranges::find_if(round.targets, [&](const CardTarget& each) { return each.takes(word); });
    if (target == round.targets.end())
        return;
    const Clip box = target->clip.gotoAndPlay(2);
    // Jumps from the last frame to the second, leaving out frame 1, which is the resting look.
    beckoning = scope.eachFrame([box] {
        if (box.atLastFrame())
            box.gotoAndPlay(2);
    });
}

void WordCardGame::stopBeckoning()
{
    if (!rules.beckons)
        return;
    // The loop is cancelled first, or it could set the box playing again. Filled targets that have
    // left the list keep their frame; all others go to frame 1, whatever frame their rules name.
    beckoning.cancel();
    for (const CardTarget& each : round.targets)
        each.clip.gotoAndStop(1);
}

/// Once every word of the round has been said, the round is complete.
void WordCardGame::wordSaid()
{
    // Counts finished sounds, where placed counts cards, so the last card's word is heard to its
    // end before the round closes.
    if (++said == (rules.perRound > 0 ? rules.perRound : rules.rightCount))
        roundComplete();
}

Clip WordCardGame::roundFinale() const
{
    return rules.roundFinale.empty() ? Clip{} : stageClip().find(rules.roundFinale);
}

void WordCardGame::roundComplete()
{
    if (rules.withdrawnWhenComplete)
        round.withdrawAll();
    // Nothing waits for the finale: the closing clip or the victory starts beside it.
    if (const Clip finale = roundFinale())
        timelines.playAndHide(finale);
    if (rules.closing.holder.empty())
        roundWon();
    else
        playClosing();
}

void WordCardGame::playClosing()
{
    const ClosingClip& closing = rules.closing;
    // The holder has to reach the labelled frame before its child is fetched and its texts are
    // set.
    const Clip holder = at(closing.holder).gotoAndStop(closing.clip);
    const Clip playing = holder[closing.clip];
    if (!closing.placedWord.empty())
        playing[closing.placedWord].field(cardGames::text).setText(lastWord);
    if (!closing.signWord.empty())
        playing[closing.signWord].field(cardGames::text).setText(signWord);
    playing.gotoAndPlay(1);
    for (const auto& [frame, sound] : closing.cues)
        timelines.atFrame(playing, frame, [this, sound] { sounds.play(packSound(sound)); });
    // For a clip of 40 frames this fires at frame 39, holds it on 40 and wins the round. The clip
    // therefore needs at least two frames.
    timelines.atFrame(playing, playing.frameCount() - 1, [this, playing] {
        playing.gotoAndStop(playing.frameCount());
        roundWon();
    });
}

void WordCardGame::missed(const CardTarget* target)
{
    // A null target means that the card fell beside them all. silentAway covers only that case,
    // silentMisses that and a refusal.
    if (rules.silentMisses || (!target && rules.silentAway))
        return; // It only goes back.
    sounds.play(uhOh);
    if (!rules.character.empty())
        reactions.react(at(rules.character), rules.frown);
}

void WordCardGame::roundWon()
{
    // Counted before anything else, as EndVictoryAnim() compares it with the number of rounds and
    // may run within this very call.
    ++GameOverNum;
    if (rules.chime)
        sounds.play(chime);
    const Clip victory = at(rules.victory);
    if (!rules.copy.empty())
        takeCardsAway();
    if (!rules.praise.empty())
        sounds.play(drawPraise(rules.praise));
    if (rules.goesOnUnderVictory) {
        timelines.playAndHide(victory);
        return EndVictoryAnim();
    }
    if (rules.victoryRewound) {
        timelines.playAndHide(victory, [this] { EndVictoryAnim(); });
        return;
    }
    timelines.atEnd(victory.show(), [this, victory] {
        victory.hide();
        EndVictoryAnim();
    });
}

void WordCardGame::EndVictoryAnim()
{
    // With three rounds, counts 1 and 2 lead on and 3 falls through to the end.
    if (GameOverNum < rules.rounds) {
        nextRound();
        return;
    }
    // Cards may be left over, and none may be taken while the tray and the targets go down.
    round.withdrawAll();
    if (rules.trayHeight > 0)
        traySlide = scope.tween(at(rules.cards), 1000ms, {.to = {.y = 1.5 * H}});
    if (rules.rising.height > 0) {
        // They all fall together, unlike the rise, back to the height at which start() put them.
        for (const NamedTarget& each : rules.named)
            scope.tween(at(each.path), rules.rising.fall, {.to = {.y = 2 * H}});
    }
    showMood(rules.moods.won);
    lastRound();
    if (rules.showerOnce)
        return showerAndEnd();
    ending.confetitycode(at(rules.confetti), rules.celebration);
}

/// The shower plays once over the middle of the screen, and then the game is over.
void WordCardGame::showerAndEnd()
{
    const Clip shower = placing(at(rules.confetti), 0.5 * W, 0.5 * H).show().raise();
    ending.cheer();
    timelines.playOnce(shower, [this, shower] {
        // Parks the shower beyond the top left corner before the game is finished.
        placing(shower.stop(), -W, -H);
        finish();
    });
}

} // namespace zunto
