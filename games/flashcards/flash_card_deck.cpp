/*
 * Shows cards one after another, each with a background and a word on a ribbon, and moves on by a
 * timer or the arrows. Both ways lead to `fn_arrowClicked`, which changes the background, sends
 * the old card out and lets `turn` choose the next or end the deck. `exiting` bars a second move
 * meanwhile. One-sided cards come in through `fruitTween` and do their trick at a tap, while
 * two-sided ones come in through `sidesTween`, paced by the timelines of their words.
 */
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
    // The size is added so that a step back from 0 does not fall below zero: in a list of 5, (0 +
    // 5 - 1) % 5 is 4. The list must not be empty.
    return (position + list.size() + step) % list.size();
}

/// The piece of a label between its `count`-th "_" and the next.
std::string_view pieceOf(std::string_view label, int count)
{
    // Each round drops everything up to the next mark: "a_b_c" gives "b" for 1 and "c" for 2. With
    // too few marks the piece is empty.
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
    // "fruitApple" gives "Apple". The name has to start with the prefix, which `setGame` checks
    // before it collects a card.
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
    // The whole label has to match, and the file is then its second piece: "PS_Sparrow1edited"
    // gives "Sparrow1edited".
    if (std::ranges::find(own, label) != own.end())
        return std::string{pieceOf(label, 1)};
    return std::nullopt;
}

void FlashCardDeck::start()
{
    music.loop(packSound(flashcards::music));
    movie.gotoAndStop(rules.rootFrame);
    setGame();
    // Two-sided pictures are watched for sounds from the start; a one-sided card is watched only
    // while it does its trick.
    if (rules.twoSided)
        scope.eachFrame([this] { playObject(); });
}

void FlashCardDeck::setGame()
{
    for (const Clip& child : movie.children()) {
        if (child.name().starts_with(cardPrefix)) {
            fruitsArray.push_back(prepareCard(child));
        } else if (child.name().starts_with(flashcards::background)) {
            // The frame on which the background is measured matters, as its height may differ from
            // frame to frame. Either way it then waits hidden at its rest label.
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
    // Without a background `currBgMc` would have nothing to show, and `stepped` would divide by
    // zero.
    if (bgArray.empty())
        throw MovieError{"the deck has no card with a background"};
    scope.onTap(currBgMc().show(), [this] { fn_bgClicked(); });
    if (rules.arrows == Arrows::AfterBoth)
        backgroundWatch = scope.eachFrame([this] { onEnter(); });
    // The first background stands at its rest label already, so its arrival is handled at once.
    // With `AfterCard` the end of `fruitTween` arms the arrows instead.
    if (rules.arrows != Arrows::AfterCard)
        onEnter();
    fruitTween();
}

Clip FlashCardDeck::prepareCard(const Clip& card)
{
    if (!rules.twoSided)
        return fitCard(card.gotoAndStop(1));
    for (const char* picture : flashcards::sidePictures)
        card[picture].gotoAndStop(1);
    return fitCard(card);
}

Clip FlashCardDeck::fitCard(const Clip& card) const
{
    const bool large = !rules.largeCard.empty() && card.name() == rules.largeCard;
    // Also gives a card its size back after `shrinkOut` has left it at scale 0.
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
    // Kept because the ribbon shrinks to nothing with each one-sided card, and `leaving` has to
    // restore this size.
    labelScale = nameText.scaleX();
    placing(nameText, W / 2, H - nameText.height() / 2 - 0.03 * W);
    scope.onTap(nameText, [this](const PointerEvent& event) { wordTapped(event); });
}

/// A deck of two-sided cards waits for each card to have come in.
void FlashCardDeck::startTimer()
{
    if (rules.twoSided)
        tmrClick = scope.after(cardTime, [this] { tmrClicked(); });
    else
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
    // For one-sided cards a tap starts the six seconds afresh, so that the timer does not turn the
    // next card too soon.
    if (rules.twoSided)
        tmrClick.cancel(); // Or it could start a second move over this one; the next card starts it again.
    else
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
    // The arrows stay dead until `armArrows` is called for the next card.
    scope.offTap(movie[flashcards::back]);
    scope.offTap(movie[flashcards::forward]);
    changeBg(direction);
    leaving();
    // `fruitCounter` moves only in `turn`, so within this action `tempMc` is still the card that
    // went out.
    shrinkOut(tempMc(), [this, direction] {
        fitCard(tempMc().gotoAndStop(1));
        turn(direction);
    });
}

void FlashCardDeck::leaving()
{
    if (!rules.twoSided)
        return shrinkOut(nameText, [this] { nameText.setScale(labelScale); });
    // The words of the card that goes stop where they are, so that none of them is heard or seen afterwards.
    tmrClick.cancel();
    for (const char* word : flashcards::sideWords)
        nameText[word].stop().hide();
    firstWordScript.cancel();
    secondHalfScript.cancel();
    secondWordScript.cancel();
}

void FlashCardDeck::turn(Direction direction)
{
    if (rules.twoSided)
        startTimer();
    exiting = false;
    // A card left in the middle of its trick would keep the watch active, and `onClick` would then
    // refuse the next card.
    cueWatch.cancel();
    // Only a step forward from the last card ends the deck. A step back from the first goes round
    // to the last.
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
    if (rules.twoSided)
        return sidesTween();
    for (const Clip& card : fruitsArray)
        scope.offTap(card.hide().gotoAndStop(1));

    fruitSound.reset(); // A tap on the new word must not speak the old one.
    growIn(nameText.gotoAndStop(keyOf(tempMc())), [this] {
        // The sound is taken from the ribbon's own label once it has grown in, so a tap before
        // that says nothing.
        fruitSound = wordSound(nameText.label());
        nameTextClicked();
    });
    growIn(tempMc().show().gotoAndStop(restLabel), [this] {
        scope.onTap(tempMc(), [this] { onClick(); });
        if (rules.arrows == Arrows::AfterCard)
            armArrows();
        // Tells `onEnter` that the card is in, for decks whose arrows wait for both card and
        // background.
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
    // An active watch means that the last change is unfinished. The background is put at rest and
    // `backgroundArrived` hides the others, before this one becomes the lower layer.
    if (backgroundWatch.active()) {
        outgoing.gotoAndStop(restLabel);
        backgroundArrived();
    }
    scope.offTap(movie.addAt(outgoing, 0));

    bgCounter = stepped(bgCounter, int(direction), bgArray);
    // In a deck with a single background the incoming one is the outgoing one, which then stays at
    // the bottom.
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
    // Used up here, so that the next card has to come in before the arrows are armed again.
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
    // While the trick is running a tap gives at most the click sound and does not start the card
    // again.
    if (cueWatch.active())
        return;
    const Clip card = tempMc().play();
    lastFrameScript = scope.atFrame(card, card.frameCount(), [this] { fn_lastFrame(); });
    cueWatch = scope.eachFrame([this] { playSound(); });
}

std::optional<Location> FlashCardDeck::cueSound(std::string_view label) const
{
    if (rules.packCue) {
        // A label that the pack's own rule declines goes on to the common sounds below.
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
    // Back at rest with the watch ended, the card can be tapped for its trick again.
    tempMc().gotoAndStop(restLabel);
    cueWatch.cancel();
}

void FlashCardDeck::nameTextClicked()
{
    if (fruitSound)
        fruitSoundChannel.play(*fruitSound);
}

/// Of a two-sided card, anything within the first word says the first word.
void FlashCardDeck::wordTapped(const PointerEvent& event)
{
    if (!rules.twoSided)
        return nameTextClicked();
    // A tap on the ribbon outside both words counts for the second one.
    speak(sideWord(0).contains(event.target) || event.target == sideWord(0) ? 0 : 1);
}

void FlashCardDeck::repeatWord()
{
    if (rules.twoSided)
        speak(1);
    else
        nameTextClicked();
}

void FlashCardDeck::fn_bgClicked()
{
    repeatWord();
    const Clip background = currBgMc();
    // Each tap shows one more frame, and the last frame is left out: with 20 frames, a tap on
    // frame 19 goes back to the rest label.
    if (background.frame() == background.frameCount() - 1)
        background.gotoAndStop(restLabel);
    else
        background.gotoAndStop(background.frame() + 1);
}

/// The first side comes in with the card, and the second follows from the first word's timeline.
void FlashCardDeck::sidesTween()
{
    for (const Clip& card : fruitsArray) {
        // The taps of both pictures are taken off here, and `growAndAnswer` gives them back once
        // each picture has grown in.
        for (const char* picture : flashcards::sidePictures)
            scope.offTap(card.hide()[picture]);
    }
    sidePicture(0).gotoAndStop(restLabel);
    sidePicture(1).gotoAndStop(restLabel).hide();
    nameText.gotoAndStop(keyOf(tempMc()));
    sideWord(1).hide().gotoAndStop(1);
    sideWord(0).show().gotoAndPlay(1);
    // The first word's timeline sets the pace: at frame 6 it is spoken, and at frame 26 the second
    // side begins. Each script cancels itself, so that a timeline that comes round again does not
    // repeat it.
    firstWordScript = scope.atFrame(sideWord(0), 6, [this] {
        firstWordScript.cancel();
        speak(0);
    });
    secondHalfScript = scope.atFrame(sideWord(0), 26, [this] { fn_stopName1Label(); });
    growAndAnswer(sidePicture(0));
    growIn(nameText, {});
    tempMc().show();
}

void FlashCardDeck::fn_stopName1Label()
{
    secondHalfScript.cancel();
    sideWord(1).show().gotoAndPlay(1);
    secondWordScript = scope.atFrame(sideWord(1), 11, [this] {
        secondWordScript.cancel();
        speak(1);
    });
    growAndAnswer(sidePicture(1).show());
}

void FlashCardDeck::growAndAnswer(const Clip& picture)
{
    growIn(picture, [this, picture] {
        scope.onTap(picture, [picture] {
            // A tap during the movement is ignored, so the picture is not started twice.
            if (!picture.playing())
                picture.play();
        });
    });
}

void FlashCardDeck::playObject()
{
    for (const char* name : flashcards::sidePictures) {
        const Clip shown = tempMc()[name];
        // A picture that has played through is wound back, and can then be played by another tap.
        if (shown.atLastFrame())
            shown.gotoAndStop(1);
        if (!shown.label().contains("PS_"))
            continue;
        if (const auto sound = cueSound(shown.label()))
            tappingSoundChannel = sounds.play(*sound);
    }
}

void FlashCardDeck::speak(std::size_t side)
{
    fruitSoundChannel.stop();
    const std::string_view label = nameText.label();
    if (label.empty())
        return;
    const std::size_t plus = label.find('+');
    // With the label "big+small", side 0 says "big" and side 1 "small". A label without a plus is
    // said whole for either side.
    const std::string_view name = plus == label.npos ? label
                                  : side == 0        ? label.substr(0, plus)
                                                     : label.substr(plus + 1);
    fruitSoundChannel.play(packSound(name));
}

} // namespace zunto
