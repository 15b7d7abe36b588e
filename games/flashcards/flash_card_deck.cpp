#include "games/flashcards/flash_card_deck.h"

#include "runtime/movie_error.h"
#include "runtime/sound/sound_cues.h"

#include <algorithm>
#include <array>

namespace zunto {
namespace {

constexpr std::string_view cardPrefix = flashcards::card;
constexpr Duration cardTime = 6000ms;
constexpr Duration tweenTime = 500ms;
constexpr Look gone{.scale = 0, .alpha = 0};

/// The neighbour of a position in a list that goes round.
std::size_t stepped(std::size_t position, int step, const std::vector<Clip>& list)
{
    return (position + list.size() + step) % list.size();
}

/// The piece of a label between its `count`-th "_" and the next.
std::string_view pieceOf(std::string_view label, int count)
{
    for (; count > 0; --count) {
        const std::size_t mark = label.find('_');
        if (mark == label.npos)
            return {};
        label.remove_prefix(mark + 1);
    }
    return label.substr(0, label.find('_'));
}

} // namespace

std::string FlashCardDeck::keyOf(const Clip& card)
{
    return card.name().substr(cardPrefix.size());
}

std::optional<std::string> tractorCue(std::string_view label)
{
    if (pieceOf(label, 2) == "Tractor1")
        return "Tractor1";
    return std::nullopt;
}

std::optional<std::string> birdCue(std::string_view label)
{
    constexpr std::array<std::string_view, 3> own{"PS_Bells2edited", "PS_SfxObjectDrop12edited", "PS_Sparrow1edited"};
    if (std::ranges::find(own, label) != own.end())
        return std::string{pieceOf(label, 1)};
    return std::nullopt;
}

void FlashCardDeck::start()
{
    music.loop(packSound(flashcards::music));
    movie.gotoAndStop(rules.rootFrame);
    setGame();
}

void FlashCardDeck::setGame()
{
    for (const Clip& child : movie.children()) {
        if (child.name().starts_with(cardPrefix)) {
            fruitsArray.push_back(prepareCard(child));
        } else if (child.name().starts_with(flashcards::background)) {
            scalingheight(rules.sizedAtRest ? child.gotoAndStop(restLabel) : child.gotoAndStop(1), 1.01);
            placing(child.gotoAndStop(restLabel), W / 2, H / 2).hide();
        }
    }
    startTimer();
    layOutControls();

    for (const Clip& card : random.ShuffleArray(fruitsArray)) {
        if (const Clip background = movie.find(flashcards::background + keyOf(card)))
            bgArray.push_back(background);
    }
    if (bgArray.empty())
        throw MovieError{"the deck has no card with a background"};
    scope.onTap(currBgMc().show(), [this] { fn_bgClicked(); });
    if (rules.arrows == Arrows::AfterBoth)
        backgroundWatch = scope.eachFrame([this] { onEnter(); });
    if (rules.arrows != Arrows::AfterCard)
        onEnter();
    fruitTween();
}

Clip FlashCardDeck::prepareCard(const Clip& card)
{
    return fitCard(card.gotoAndStop(1));
}

Clip FlashCardDeck::fitCard(const Clip& card) const
{
    const bool large = !rules.largeCard.empty() && card.name() == rules.largeCard;
    return placing(scalingheight(card, large ? rules.largeCardHeight : rules.cardHeight), W / 2, rules.cardY * H);
}

void FlashCardDeck::layOutControls()
{
    const double margin = 0.02 * W;
    const Clip left = scalingheight(movie[flashcards::back], 0.15);
    const Clip right = scalingheight(movie[flashcards::forward], 0.15);
    placing(left, left.width() / 2 + margin, H - left.height() / 2 - margin);
    placing(right, W - right.width() / 2 - margin, H - right.height() / 2 - margin);

    nameText = scalingheight(movie[flashcards::word], rules.labelHeight);
    labelScale = nameText.scaleX();
    placing(nameText, W / 2, H - nameText.height() / 2 - 0.03 * W);
    scope.onTap(nameText, [this](const PointerEvent& event) { wordTapped(event); });
}

void FlashCardDeck::startTimer()
{
    tmrClick = scope.every(cardTime, [this] { tmrClicked(); });
}

void FlashCardDeck::tmrClicked()
{
    fn_arrowClicked(Direction::Forward);
}

void FlashCardDeck::armArrows()
{
    const auto arm = [this](std::string_view arrow, Direction direction) {
        scope.onTap(movie[arrow], [this, direction] {
            if (!exiting)
                arrowTapped(direction);
        });
    };
    arm(flashcards::back, Direction::Back);
    arm(flashcards::forward, Direction::Forward);
}

void FlashCardDeck::arrowTapped(Direction direction)
{
    startTimer();
    fn_arrowClicked(direction);
}

void FlashCardDeck::fn_arrowClicked(Direction direction)
{
    // A card on its way out finishes going, so that cards and backgrounds keep in step.
    if (exiting)
        return;
    exiting = true;
    tappingSoundChannel.stop();
    scope.offTap(movie[flashcards::back]);
    scope.offTap(movie[flashcards::forward]);
    changeBg(direction);
    leaving();
    shrinkOut(tempMc(), [this, direction] {
        fitCard(tempMc().gotoAndStop(1));
        turn(direction);
    });
}

void FlashCardDeck::leaving()
{
    shrinkOut(nameText, [this] { nameText.setScale(labelScale); });
}

void FlashCardDeck::turn(Direction direction)
{
    exiting = false;
    cueWatch.cancel();
    if (direction == Direction::Forward && fruitCounter + 1 == fruitsArray.size() && !rules.endless) {
        tempMc().hide();
        finish();
        return;
    }
    fruitCounter = stepped(fruitCounter, int(direction), fruitsArray);
    fruitTween();
}

void FlashCardDeck::fruitTween()
{
    for (const Clip& card : fruitsArray)
        scope.offTap(card.hide().gotoAndStop(1));

    fruitSound.reset(); // A tap on the new word must not speak the old one.
    growIn(nameText.gotoAndStop(keyOf(tempMc())), [this] {
        fruitSound = wordSound(nameText.label());
        nameTextClicked();
    });
    growIn(tempMc().show().gotoAndStop(restLabel), [this] {
        scope.onTap(tempMc(), [this] { onClick(); });
        if (rules.arrows == Arrows::AfterCard)
            armArrows();
        tweenBool = true;
    });
}

Location FlashCardDeck::wordSound(std::string_view word) const
{
    switch (rules.words) {
    case Words::Vocals: return commonSound("vocals/" + std::string{word});
    case Words::Pack: return packSound(word);
    case Words::Games: break;
    }
    return commonVoice(word);
}

void FlashCardDeck::growIn(const Clip& clip, Action then)
{
    scope.tween(clip, tweenTime, {.from = gone, .onEnd = std::move(then)});
}

/// A card cut short on its way in still comes back at its rest size, since `then` gives it back.
void FlashCardDeck::shrinkOut(const Clip& clip, Action then)
{
    scope.tween(clip, tweenTime, {.to = gone, .onEnd = [clip, then = std::move(then)] {
                                      clip.setAlpha(1);
                                      then();
                                  }});
}

void FlashCardDeck::changeBg(Direction direction)
{
    // The outgoing background may still be on its way in. It is completed, and nothing older stays in sight.
    const Clip outgoing = currBgMc();
    if (backgroundWatch.active()) {
        outgoing.gotoAndStop(restLabel);
        backgroundArrived();
    }
    scope.offTap(movie.addAt(outgoing, 0));

    bgCounter = stepped(bgCounter, int(direction), bgArray);
    if (currBgMc() != outgoing)
        movie.addAt(currBgMc(), 1);
    currBgMc().show().gotoAndPlay(1);
    if (rules.arrows == Arrows::AfterBoth)
        backgroundWatch = scope.eachFrame([this] { onEnter(); });
    else
        backgroundWatch = timelines.atLabel(currBgMc(), std::string{restLabel}, [this] { onEnter(); });
}

/// The watch on the incoming background.
void FlashCardDeck::onEnter()
{
    if (rules.arrows != Arrows::AfterBoth) {
        backgroundArrived();
        if (rules.arrows == Arrows::AfterBackground)
            armArrows();
        return;
    }
    // This deck waits for the card too, and looks again at every frame until both are ready.
    if (currBgMc().label() != restLabel)
        return;
    backgroundArrived();
    if (!tweenBool)
        return;
    tweenBool = false;
    armArrows();
    backgroundWatch.cancel();
}

void FlashCardDeck::backgroundArrived()
{
    for (const Clip& background : bgArray)
        background.setVisible(background == currBgMc());
    scope.onTap(currBgMc().stop(), [this] { fn_bgClicked(); });
}

void FlashCardDeck::onClick()
{
    if (rules.clicks)
        sounds.play(commonSound("Sfx/SfxComputerError14"));
    if (cueWatch.active())
        return;
    const Clip card = tempMc().play();
    lastFrameScript = scope.atFrame(card, card.frameCount(), [this] { fn_lastFrame(); });
    cueWatch = scope.eachFrame([this] { playSound(); });
}

std::optional<Location> FlashCardDeck::cueSound(std::string_view label) const
{
    if (rules.packCue) {
        if (const auto file = rules.packCue(label))
            return packSound(*file);
    }
    if (const auto file = soundOfCue(label, commonSoundFolders.size()))
        return inApp(*file);
    return std::nullopt;
}

void FlashCardDeck::playSound()
{
    const std::string_view label = tempMc().label();
    if (!label.contains("PS_"))
        return;
    if (const auto sound = cueSound(label))
        tappingSoundChannel = sounds.play(*sound);
}

void FlashCardDeck::fn_lastFrame()
{
    tempMc().gotoAndStop(restLabel);
    cueWatch.cancel();
}

void FlashCardDeck::nameTextClicked()
{
    if (fruitSound)
        fruitSoundChannel.play(*fruitSound);
}

void FlashCardDeck::wordTapped(const PointerEvent&)
{
    nameTextClicked();
}

void FlashCardDeck::repeatWord()
{
    nameTextClicked();
}

void FlashCardDeck::fn_bgClicked()
{
    repeatWord();
    const Clip background = currBgMc();
    if (background.frame() == background.frameCount() - 1)
        background.gotoAndStop(restLabel);
    else
        background.gotoAndStop(background.frame() + 1);
}

} // namespace zunto
