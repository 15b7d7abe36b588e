/*
 * Deals words onto shuffled cards, runs the dragging of those cards onto targets, and plays a
 * character's reaction through once. A round keeps the cards on offer in `offered`; a drop goes to
 * `judge`, which either sends the card home or hides it and strikes it from that list. The game's
 * own rules are called at each step, and they supply the text, the sounds and the follow-up.
 */
#include "games/kit/card_rounds.h"

#include "games/kit/draws.h"

#include <algorithm>
#include <utility>

namespace zunto {

TextField cardText(const Clip& card)
{
    return card.field("txt");
}

std::vector<Clip> dealCards(Random& random, std::vector<Clip> cards, WordList right, int rightCount, WordList wrong,
                            const CardText& text)
{
    const auto rights = shuffled(random, right);
    const auto wrongs = shuffled(random, wrong);
    random.ShuffleArray(cards);
    for (std::size_t place = 0; place < cards.size(); ++place) {
        // With five cards, a `rightCount` of 2 and two wrong words, places 0 and 1 get right words
        // and places 2, 3 and 4 get wrong words 0, 1 and 0. A negative count gives no right cards,
        // and too few right words leave their places to wrong ones.
        const bool isRight = std::cmp_less(place, rightCount) && place < rights.size();
        if (!isRight && wrongs.empty())
            continue;
        const std::string_view word = isRight ? rights[place] : wrongs[place % wrongs.size()];
        text(cards[place]).setText(std::string{word});
    }
    return cards;
}

std::function<bool(std::string_view)> oneOf(WordList words)
{
    return [words](std::string_view word) { return std::ranges::find(words, word) != words.end(); };
}

void CardRound::offer(const std::vector<Clip>& cards)
{
    for (const Clip& card : cards) {
        // A card offered twice is listed once, though its handlers are passed on again.
        if (std::ranges::find(offered, card) == offered.end())
            offered.push_back(card);
        dragging.offer(card, {.onPickUp =
                                  [this](const Clip& held) {
                                      if (rules.pickUp)
                                          scope.play(*rules.pickUp);
                                      if (rules.raise)
                                          rules.raise(held).raise();
                                      if (rules.onPickUp)
                                          rules.onPickUp(held);
                                  },
                              .judge = [this](const Clip& held) { return judge(held); },
                              .raised = !rules.raise});
    }
}

void CardRound::withdrawAll()
{
    dragging.putBack();
    // The list is emptied before the first card is withdrawn.
    for (const Clip& card : std::exchange(offered, {}))
        dragging.withdraw(card);
}

Drop CardRound::judge(const Clip& card)
{
    if (rules.onRelease)
        rules.onRelease(card);
    // The first overlapped target in list order decides, even if a later one would take the word.
    const auto judging =
        std::ranges::find_if(targets, [&](const CardTarget& target) { return card.overlaps(target.clip); });
    const std::string word = rules.text(card).text();
    if (judging == targets.end() || !judging->takes(word)) {
        card.moveTo(dragging.home());
        if (rules.onMiss)
            rules.onMiss(card, judging == targets.end() ? nullptr : &*judging);
        return Drop::Left;
    }
    // Hidden first, so the card isn't seen jumping home.
    card.hide().moveTo(dragging.home());
    std::erase(offered, card);
    // A copy, since the game may take the target out of the list while it hears of the card.
    const CardTarget target{.clip = judging->clip, .takes = judging->takes};
    if (rules.onRight)
        rules.onRight(card, target, word);
    return Drop::Taken;
}

void Reactions::react(const Clip& character, const Reaction& reaction, Action then)
{
    if (reaction.label.empty())
        character.gotoAndStop(reaction.frame);
    else
        character.gotoAndStop(reaction.label);
    const Clip playing = character[reaction.child];
    playing.gotoAndPlay(1);
    const int frame = character.frame();
    watch = scope.eachFrame([character, playing, frame, then = std::move(then), this] {
        if (character.frame() != frame || !playing.atLastFrame())
            return;
        character.gotoAndStop(1);
        // Copied out of the closure, so that it outlasts the cancelled watch and may itself start
        // another reaction.
        const Action after = then;
        watch.cancel();
        if (after)
            after();
    });
}

} // namespace zunto
