#include "games/puzzles/word_card_game.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"

#include <algorithm>

namespace zunto {
namespace {

using namespace puzzles;

const Location pickUp = commonSound("Sfx/Sfx pick");
const Location uhOh = commonSound("emotions/UhohLady1");
const Location chime = commonSound("Sfx/SfxWindChime4");

} // namespace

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
                            pickedUp(card);
                        },
                    .onRelease =
                        [this](const Clip& card) {
                            stopBeckoning();
                            released(card);
                        },
                    .onRight =
                        [this](const Clip& card, const CardTarget& target, const std::string& word) {
                            if (this->rules.speaks)
                                sounds.play(packVoice(word));
                            filled(card, target, word);
                        },
                    .onMiss = [this](const Clip&, const CardTarget* target) { missed(target); }})
{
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
    lay(movie, rules.placed, {W, H});
    ending.hide(at(rules.confetti));
    const Clip victory = at(rules.victory);
    if (rules.victoryRewound)
        victory.gotoAndStop(1);
    victory.hide();
    if (!rules.character.empty())
        at(rules.character).gotoAndStop(1);
    if (const Clip finale = roundFinale())
        finale.hide();
    setUp();
    sounds.play(packSound(rules.instruction));
    music.loop(packSound(cardGames::music));
    startGame();
}

void WordCardGame::startGame()
{
    dealRound();
    round.offer(cards);
}

void WordCardGame::dealRound()
{
    if (!rules.closing.holder.empty())
        at(rules.closing.holder).gotoAndStop(1);
    if (!rules.sign.path.empty() && !rules.sign.words.empty()) {
        signWord = rules.sign.words[std::size_t(random.randomRange(0, int(rules.sign.words.size()) - 1))];
        at(rules.sign.path).field(cardGames::text).setText(signWord);
    }
    if (!rules.scenery.empty())
        at(rules.scenery).gotoAndStop(random.randomRange(1, rules.scenes));
    const Clip tray = at(rules.cards);
    if (rules.trayHeight > 0)
        placing(scalingheight(tray, rules.trayHeight), W / 2, 1.5 * H);
    cards = tray.childrenContaining(cardGames::card);
    for (const Clip& card : cards)
        card.gotoAndStop(rules.randomLooks ? random.randomRange(1, card.frameCount()) : 1).show();
    if (!rules.cardsReshown.empty()) {
        for (const Clip& each : tray.childrenContaining(rules.cardsReshown))
            each.show();
    }
    round.targets = targetsOfRound();
    placed = 0;
    deal(cards);
    if (!rules.copy.empty())
        bringCards();
    if (rules.trayHeight > 0)
        traySlide = scope.tween(tray, 1000ms, {.to = {.y = H - 0.01 * tray.height()}});
}

void WordCardGame::deal(const std::vector<Clip>& roundCards)
{
    if (!labelWords.empty() && !rules.labelled.paths.empty()) {
        // Card k of a shuffle shows word k / n of target k % n, so that the targets' words take turns.
        const std::vector<Clip> dealt = shuffled(random, roundCards);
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
    timelines.atFrame(copy, rules.copyArrives, [this, copy] {
        copy.stop().hide();
        at(rules.cards).show();
    });
}

void WordCardGame::takeCardsAway()
{
    const Clip copy = at(rules.copy).show();
    for (const Clip& each : copy.childrenContaining(cardGames::card)) {
        if (at(rules.cards)[each.name()].visible())
            each.gotoAndStop(rules.copyClosed);
        else
            each.hide();
    }
    copy.gotoAndPlay(rules.copyArrives);
    timelines.atEnd(copy, [copy] { copy.gotoAndStop(1).hide(); });
    at(rules.cards).hide();
}

std::vector<CardTarget> WordCardGame::targetsOfRound()
{
    std::vector<CardTarget> targets;
    if (!rules.labelled.paths.empty()) {
        labelWords = labelledWords();
        for (std::size_t k = 0; k < rules.labelled.paths.size() && k < labelWords.size(); ++k) {
            const Clip target = at(rules.labelled.paths[k]);
            for (const Clip& label : target.childrenContaining(rules.labelled.labelMark))
                label.gotoAndStop(1).hide();
            targets.push_back({target, oneOf(labelWords[k])});
        }
        return targets;
    }
    for (const NamedTarget& each : rules.named)
        targets.push_back({at(each.path).gotoAndStop(each.frame), oneOf(each.takes)});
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
    if (frame < 1 || std::size_t(frame) > perScene.size())
        return {};
    std::vector<std::vector<std::string_view>> words;
    for (const WordList each : perScene[std::size_t(frame - 1)])
        words.push_back(shuffled(random, std::vector<std::string_view>(each.begin(), each.end())));
    return words;
}

void WordCardGame::filled(const Clip& card, const CardTarget& target, const std::string& word)
{
    const Clip slot = target.clip;
    lastWord = word;
    if (!rules.burst.empty())
        timelines.playAndHide(slot[rules.burst]);
    if (rules.filled == Filled::Written)
        slot.gotoAndStop(2).field(cardGames::text).setText(word);
    else if (rules.filled == Filled::InTheCardsLook)
        slot.gotoAndStop(card.frame()).show().field(cardGames::text).setText(word);
    else if (rules.filled == Filled::OnItsLabel)
        labelOf(slot, word).show().gotoAndStop(2).field(cardGames::text).setText(word);
    if (rules.filled == Filled::Written || rules.filled == Filled::InTheCardsLook)
        std::erase_if(round.targets, [&](const CardTarget& each) { return each.clip == slot; });

    const bool complete = ++placed == (rules.perRound > 0 ? rules.perRound : rules.rightCount);
    if (rules.character.empty()) {
        if (complete)
            roundComplete();
    } else if (rules.wonAfterCheer) {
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
    beckoning = scope.eachFrame([box] {
        if (box.atLastFrame())
            box.gotoAndPlay(2);
    });
}

void WordCardGame::stopBeckoning()
{
    if (!rules.beckons)
        return;
    beckoning.cancel();
    for (const CardTarget& each : round.targets)
        each.clip.gotoAndStop(1);
}

Clip WordCardGame::roundFinale() const
{
    return rules.roundFinale.empty() ? Clip{} : stageClip().find(rules.roundFinale);
}

void WordCardGame::roundComplete()
{
    if (rules.withdrawnWhenComplete)
        round.withdrawAll();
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
    const Clip holder = at(closing.holder).gotoAndStop(closing.clip);
    const Clip playing = holder[closing.clip];
    if (!closing.placedWord.empty())
        playing[closing.placedWord].field(cardGames::text).setText(lastWord);
    if (!closing.signWord.empty())
        playing[closing.signWord].field(cardGames::text).setText(signWord);
    playing.gotoAndPlay(1);
    for (const auto& [frame, sound] : closing.cues)
        timelines.atFrame(playing, frame, [this, sound] { sounds.play(packSound(sound)); });
    timelines.atFrame(playing, playing.frameCount() - 1, [this, playing] {
        playing.gotoAndStop(playing.frameCount());
        roundWon();
    });
}

void WordCardGame::missed(const CardTarget* target)
{
    if (rules.silentMisses || (!target && rules.silentAway))
        return; // It only goes back.
    sounds.play(uhOh);
    if (!rules.character.empty())
        reactions.react(at(rules.character), rules.frown);
}

void WordCardGame::roundWon()
{
    ++GameOverNum;
    if (rules.chime)
        sounds.play(chime);
    const Clip victory = at(rules.victory);
    if (!rules.copy.empty())
        takeCardsAway();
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
    if (GameOverNum < cardGames::rounds) {
        nextRound();
        return;
    }
    round.withdrawAll();
    if (rules.trayHeight > 0)
        traySlide = scope.tween(at(rules.cards), 1000ms, {.to = {.y = 1.5 * H}});
    lastRound();
    ending.confetitycode(at(rules.confetti), rules.celebration);
}

} // namespace zunto
