#include "games/flashcards/flash_card_deck.h"

#include "runtime/movie_error.h"
#include "runtime/sound/sound_cues.h"

namespace zunto {
namespace {

constexpr std::string_view cardPrefix = "fruit";
constexpr std::string_view restLabel = "stop";
constexpr Duration cardTime = 6000ms;
constexpr Duration tweenTime = 500ms;
constexpr Look gone{.scale = 0, .alpha = 0};

std::string keyOf(const Clip& card)
{
    return card.name().substr(cardPrefix.size());
}

/// The neighbour of a position in a list that goes round.
std::size_t stepped(std::size_t position, int step, const std::vector<Clip>& list)
{
    return (position + list.size() + step) % list.size();
}

} // namespace

void FlashCardDeck::start()
{
    silenceAllAtTearDown();
    music.loop(packSound("FLASHCARDS"));
    movie.gotoAndStop(rules.rootFrame);
    setGame();
}

void FlashCardDeck::setGame()
{
    for (const Clip& child : movie.children()) {
        if (child.name().starts_with(cardPrefix))
            fruitsArray.push_back(fitCentred(child.gotoAndStop(1), rules.cardHeight));
        else if (child.name().starts_with("bg"))
            fitCentred(child.gotoAndStop(restLabel), 1.01).hide();
    }
    startTimer();
    layOutControls();

    for (const Clip& card : random.ShuffleArray(fruitsArray)) {
        if (const Clip background = movie.find("bg" + keyOf(card)))
            bgArray.push_back(background);
    }
    if (bgArray.empty())
        throw MovieError{"the deck has no card with a background"};
    scope.onTap(currBgMc().show(), [this] { fn_bgClicked(); });
    fruitTween();
}

void FlashCardDeck::layOutControls()
{
    const double margin = 0.02 * W;
    const Clip left = scalingheight(movie["leftArrow"], 0.15);
    const Clip right = scalingheight(movie["rightArrow"], 0.15);
    placing(left, left.width() / 2 + margin, H - left.height() / 2 - margin);
    placing(right, W - right.width() / 2 - margin, H - right.height() / 2 - margin);

    nameText = scalingheight(movie["nameText"], rules.labelHeight);
    placing(nameText, W / 2, H - nameText.height() / 2 - 0.03 * W);
    scope.onTap(nameText, [this] { nameTextClicked(); });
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
            startTimer();
            fn_arrowClicked(direction);
        });
    };
    arm("leftArrow", Direction::Back);
    arm("rightArrow", Direction::Forward);
}

void FlashCardDeck::fn_arrowClicked(Direction direction)
{
    tappingSoundChannel.stop();
    scope.offTap(movie["leftArrow"]);
    scope.offTap(movie["rightArrow"]);
    changeBg(direction);
    shrinkOut(nameText, [] {});
    shrinkOut(tempMc(), [this, direction] { turn(direction); });
}

void FlashCardDeck::turn(Direction direction)
{
    cueWatch.cancel();
    if (direction == Direction::Forward && fruitCounter + 1 == fruitsArray.size()) {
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
        fruitSound = commonVoice(nameText.label());
        nameTextClicked();
    });
    growIn(tempMc().show().gotoAndStop(restLabel), [this] {
        scope.onTap(tempMc(), [this] { onClick(); });
        armArrows();
    });
}

void FlashCardDeck::growIn(const Clip& clip, Action then)
{
    scope.tween(clip, tweenTime, {.from = gone, .onEnd = std::move(then)});
}

void FlashCardDeck::shrinkOut(const Clip& clip, Action then)
{
    const auto restore = [clip, scale = clip.scaleX(), then = std::move(then)] {
        clip.setScale(scale).setAlpha(1);
        then();
    };
    scope.tween(clip, tweenTime, {.to = gone, .onEnd = restore});
}

void FlashCardDeck::changeBg(Direction direction)
{
    // The outgoing background may still be on its way in. It is completed, and nothing older stays in sight.
    const Clip outgoing = currBgMc();
    if (backgroundWatch.active()) {
        outgoing.gotoAndStop(restLabel);
        onEnter();
    }
    scope.offTap(movie.addAt(outgoing, 0));

    bgCounter = stepped(bgCounter, int(direction), bgArray);
    if (currBgMc() != outgoing)
        movie.addAt(currBgMc(), 1);
    backgroundWatch =
        timelines.atLabel(currBgMc().show().gotoAndPlay(1), std::string{restLabel}, [this] { onEnter(); });
}

/// The incoming background has arrived.
void FlashCardDeck::onEnter()
{
    for (const Clip& background : bgArray)
        background.setVisible(background == currBgMc());
    scope.onTap(currBgMc().stop(), [this] { fn_bgClicked(); });
}

void FlashCardDeck::onClick()
{
    const Clip card = tempMc().play();
    lastFrameScript = scope.atFrame(card, card.frameCount(), [this] { fn_lastFrame(); });
    cueWatch = scope.eachFrame([this] { playSound(); });
}

void FlashCardDeck::playSound()
{
    const std::string_view label = tempMc().label();
    if (!label.contains("PS_"))
        return;
    if (const auto file = soundOfCue(label, commonSoundFolders.size()))
        tappingSoundChannel = sounds.play(inApp(*file));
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

void FlashCardDeck::fn_bgClicked()
{
    nameTextClicked();
    const Clip background = currBgMc();
    if (background.frame() == background.frameCount() - 1)
        background.gotoAndStop(restLabel);
    else
        background.gotoAndStop(background.frame() + 1);
}

} // namespace zunto
