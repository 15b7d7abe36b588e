/*
 * Asks for three words one after another while fish carrying all three swim together. `onBegin`
 * resets the count and the lives and `onStart` deals, both for the first game and for a replay.
 * `onUp` judges a catch but leaves what follows to `onRest`, which runs the pull or the crying
 * once the hook is back. After a pull, `goToNext` asks for the next word without a new deal, or
 * ends the game. `caughtCount` doubles as the index of the word being asked for.
 */
#include "games/spelling/lets_go_fishing.h"
#include "games/spelling/contract.h"

#include "games/kit/draws.h"
#include "games/kit/words/sight_words.h"

#include <fmt/core.h>

namespace zunto {

namespace fishing = spelling::fishing;
namespace {

constexpr std::size_t wordsAGame = 3;
// `lives` starts at 1 and goes to 2, 3 and 4, so the third wrong catch loses the game.
constexpr int livesLost = 4;
constexpr int pullFrom = 7;
constexpr int cryingFrame = 6;

} // namespace

void LetsGoFishing::start()
{
    layOut();
    cornerBackButton();
    music.loop(packSound(fishing::music));
    onBegin();
}

void LetsGoFishing::onBegin()
{
    aryWord1 = shuffled(random, sightWordList1);
    readyTheBoat();
    caughtCount = 0;
    lives = 1;
    onStart();
}

void LetsGoFishing::onStart()
{
    armHook();
    // Needs at least three words in the list. The views are copied out, so the rotation below does
    // not disturb them.
    currWords.assign(aryWord1.begin(), aryWord1.begin() + wordsAGame);
    std::rotate(aryWord1.begin(), aryWord1.begin() + wordsAGame, aryWord1.end());
    askWord();
    // Shuffled apart from `currWords`, so that the order of the fish does not give away the order
    // of asking.
    const std::vector<std::string_view> labels = shuffled(random, currWords);
    // The heights are fixed by position: 0.93, 0.87 and 0.81 of H for the three fish.
    enterPlay(
        labels, [this](std::size_t) { return randomRange(0.1 * W, 0.9 * W); },
        [this](std::size_t k) { return 0.06 * H * (15.5 - double(k)); });
    watch(boat[fishing::rodTip].position());
}

/// The instruction, and then the word.
void LetsGoFishing::askWord()
{
    // `at` throws once `caughtCount` reaches three, so `goToNext` checks the count before it calls
    // this.
    const std::string_view word = currWords.at(caughtCount);
    movie[fishing::background][fishing::prompt]
        .field(fishing::promptField)
        .setText(fmt::format("Fish The Word : {}", word));
    instruction =
        sounds.play(packSound(fishing::sightWords::instruction), [this, word] { sounds.play(packSound(word)); });
}

void LetsGoFishing::onUp(const std::vector<std::size_t>& overlapping)
{
    // The list must not be empty. If a wrong fish comes first, the catch is wrong even with the
    // right one also under the hook.
    const std::size_t fish = overlapping.front();
    if (labelOf(fish) == currWords.at(caughtCount)) {
        instruction.stop();
        sounds.play(packSound(labelOf(fish)));
        caught(fish);
        movie.childrenContaining(fishing::fish).at(fish).hide();
        return;
    }
    const Clip overlay = movie[fishing::wrongFlash];
    timelines.playAndHide(overlay);
    sounds.play(packSound(fishing::sightWords::wrong));
    if (++lives == livesLost) {
        gameOverPending = true;
        disarmHook(); // Nor can it catch the right fish on its way back.
    }
    flee(fish);
}

void LetsGoFishing::onRest()
{
    // Tested before the pull, since a lost game goes to the crying whatever else is pending.
    if (gameOverPending)
        return callCrySound();
    if (pullPending)
        pull(packSound(fishing::sightWords::whistle));
}

void LetsGoFishing::callCrySound()
{
    boat.hide();
    const Clip cry = movie[fishing::moments].gotoAndStop(cryingFrame).show()[fishing::crying];
    sounds.play(packSound(fishing::sightWords::crying));
    // The replay button takes taps only after the crying has played through.
    timelines.playOnce(cry, [this, cry] {
        cry.gotoAndStop(cry.frameCount() - 1);
        sounds.play(packSound(fishing::sightWords::tryAgain));
        const Clip lose = movie[fishing::lose].show();
        scope.onTap(lose[fishing::replay], [this] { onReply(); });
    });
}

void LetsGoFishing::onReply()
{
    // Dropped here because every lost game adds the handler anew.
    scope.offTap(movie[fishing::lose][fishing::replay]);
    sounds.play(packSound(fishing::sightWords::pick));
    // Has to precede `onBegin`, which starts watching again through `onStart`.
    stopWatching();
    boat.show();
    movie[fishing::moments].hide();
    gameOverPending = false;
    for (int k = 1; k <= 6; ++k)
        movie.child(fishing::fish, k).show();
    onBegin();
}

void LetsGoFishing::goToNext()
{
    // A catch leaves the hook unable to be taken, so it is armed again for the next word.
    armHook();
    aniMonster().gotoAndStop(pullFrom);
    if (caughtCount < wordsAGame) {
        movie[fishing::moments].hide();
        boat.show();
        askWord();
    } else {
        sounds.play(packSound(fishing::sightWords::burst));
        sounds.play(packSound(fishing::sightWords::cheer));
        celebrate();
    }
    boat.gotoAndStop(1);
    hook.gotoAndStop(1);
}

} // namespace zunto
