/*
 * Plays three rounds of dragging letters into gaps between teeth. `start` draws the words, and
 * each round then runs through `arrive`, `getReadyForSetGame`, the drags judged by `onUp`,
 * `playLetters`, the brushing, and `star_last_frame`. From there `leave` and `levelComplete` lead
 * back to `arrive`, or the confetti ends the game. The steps are chained by callbacks of sounds,
 * tweens and timelines, so a step that doesn't call the next one stalls the game. `wordSlots`,
 * `tiles` and `placed` belong to one round and are reset before the next.
 */
#include "games/spelling/spelled_teeth.h"
#include "games/spelling/contract.h"

#include "games/kit/draws.h"
#include "games/kit/words/spelling.h"

#include <algorithm>

namespace zunto {

namespace teeth = spelling::teeth;
namespace {

constexpr std::size_t wordsToPlay = 3;
constexpr int slotCount = 7;
// A slot's frame is also its state: `onUp` accepts a drop just on a slot that still stands at this
// frame.
constexpr int gapFrame = 1;
// Equals `dirtyFrame` in `newTeeth`, so the brush wears the teeth that the child put in. The two
// must change together.
constexpr int letterToothFrame = 2;
constexpr int cleanFrame = 3;

} // namespace

void SpelledTeeth::start()
{
    if (const Clip back = buttons().back())
        scalingheight(back, 0.12);
    music.loop(packSound(teeth::words::music));
    const auto bank = content.number() == 1 ? std::span<const std::string_view>{spellingWordList3}
                                            : std::span<const std::string_view>{spellingWordList4};
    // Six words are drawn and shuffled, and the first three are kept, so the draw must yield at
    // least three. `words` holds views, so the characters of the list must outlive the game.
    std::vector<std::string_view> six = randomSubsetOfArray(random, bank, 0, int(bank.size()) - 1, 6);
    random.ShuffleArray(six);
    words.assign(six.begin(), six.begin() + wordsToPlay);
    arrive();
}

void SpelledTeeth::getReadyForSetGame()
{
    // `at` throws past the third word. `star_last_frame` ends the game before `wordNumber` can get
    // there.
    word = words.at(wordNumber);
    readyTheTeeth();
    const Clip panel = placing(scalingheight(movie[teeth::words::panel], 0.175), W / 2, H);
    cloud = scalingheight(movie[teeth::words::cloud], 0.38).show();
    placing(cloud, W + cloud.width(), 0.3 * H);
    panel[teeth::words::letterHand].gotoAndStop(1).hide().setInput(Input::None);

    // The first word's tiles can't be dragged until the instruction has been heard. The callback
    // needs `tiles`, `firstTile` and `wordSlots`, which the rest of this method fills in. Later
    // words have no instruction and are armed at the end instead.
    if (firstWord())
        sounds.play(packSound(teeth::words::instruction), [this] { addTheListeners(); });
    // The panel starts its own height below its resting place at the bottom edge and rises to it.
    scope.tween(panel.setY(H + panel.height()), 1s, {.to = {.y = H}});
    showBackButton(true);
    cloud.gotoAndStop(word);
    cloudIn();
    PlaceTargetLetter();
    letterPlacing();
    if (!firstWord())
        addTheListeners();
}

void SpelledTeeth::cloudIn()
{
    // `cloudIn` and `cloudOut` start each other without end: 2 s in, 2.5 s in view, 2 s out and a
    // pause of 3 to 4.5 s. Each step is kept in `cloudSlide` or `cloudTimer`, so that `stopCloud`
    // can break the loop at whichever point it has reached.
    cloudSlide = scope.tween(cloud, 2s, {.to = {.x = W - cloud.width()}, .ease = Ease::BounceOut, .onEnd = [this] {
                                             cloudTimer = scope.after(2500ms, [this] { cloudOut(); });
                                         }});
}

void SpelledTeeth::cloudOut()
{
    cloudSlide =
        scope.tween(cloud, 2s, {.to = {.x = W + cloud.width()}, .onEnd = [this] {
                                    const Duration pause{std::chrono::milliseconds{random.randomRange(3000, 4500)}};
                                    cloudTimer = scope.after(pause, [this] { cloudIn(); });
                                }});
}

void SpelledTeeth::stopCloud()
{
    // Both are stopped because either may be the pending one: a timer left alone would slide the
    // cloud again, and a slide would set the next timer.
    cloudTimer.cancel();
    cloudSlide.kill();
    cloud.hide();
}

/// The gaps stand together, never in the first place, and the other teeth are whole.
void SpelledTeeth::PlaceTargetLetter()
{
    const Clip panelTarget = movie[teeth::dino][teeth::row];
    slots = panelTarget.children();
    // The star is a child of the row too. Left in, it would take up an index and shift the gaps.
    std::erase_if(slots, [](const Clip& slot) { return slot.name() == teeth::star; });
    // The order by name is taken as the order of the teeth in the row; the indices below rest on
    // it.
    std::ranges::sort(slots, {}, &Clip::name);
    const int length = int(word.size());
    // The upper limit is the last start at which the word still fits: with three letters 7 - 3 =
    // 4, which makes gaps of the slots 4, 5 and 6. A word of seven letters has to begin at 0, as
    // its range from 1 to 0 would be empty.
    const int first = length >= slotCount ? 0 : random.randomRange(1, slotCount - length);
    wordSlots.clear();
    for (int i = 0; i < int(slots.size()); ++i) {
        const bool inWord = i >= first && i < first + length;
        slots[i].gotoAndStop(inWord ? gapFrame : cleanFrame);
        if (inWord) {
            slots[i].field(teeth::words::wanted).setText({word[i - first]});
            // Filled in spelling order, so index k is the word's k-th letter. `playLetters` and
            // the pointing hand rely on this.
            wordSlots.push_back(slots[i]);
        }
    }
}

/// The row offers the word's letters and no others, in an order that never spells it.
void SpelledTeeth::letterPlacing()
{
    const Clip panel = movie[teeth::words::panel];
    std::vector<Clip> all = panel.children();
    // Tiles need a second frame, which `onDown` shows while they are held, so clips with a single
    // frame are no tiles.
    std::erase_if(all, [](const Clip& child) {
        return child.name() == teeth::words::line || child.name().find("tap") != std::string::npos ||
               child.frameCount() < 2;
    });
    std::ranges::sort(all, {}, &Clip::name);
    tiles.clear();
    for (const Clip& tile : all) {
        tile.gotoAndStop(1).hide();
        // A tile is used when its name occurs within the name of one of the gaps, so the choice of
        // gaps also decides which tiles appear.
        const bool belongs = std::ranges::any_of(
            wordSlots, [&](const Clip& slot) { return slot.name().find(tile.name()) != std::string::npos; });
        if (belongs && tiles.size() < word.size()) {
            // The number of tiles so far is the index of the next letter, so the text must be set
            // before the push. For "cat" the first tile finds size 0 and gets "c", the next finds
            // 1 and gets "a".
            tile.field(teeth::words::tileLetter).setText({word[tiles.size()]});
            tiles.push_back(tile.show());
        }
    }
    // Must be taken before the shuffle, while the tiles still stand in spelling order. At least
    // one tile has to match, since `front` of an empty vector is undefined.
    firstTile = tiles.front();

    const auto spells = [this] {
        // Compares letters and not clips, so a row in which two equal letters have changed places
        // still counts as spelling the word.
        return std::ranges::equal(tiles, word, {},
                                  [](const Clip& tile) { return tile.field(teeth::words::tileLetter).text().front(); });
    };
    random.ShuffleArray(tiles);
    // The limit keeps a run of unlucky shuffles, or a word whose letters are all alike, from
    // looping for ever.
    for (int again = 0; spells() && again < 100; ++again)
        random.ShuffleArray(tiles);
    // Moving the first letter to the end changes any word that has two different letters: "cat"
    // becomes "atc".
    if (spells())
        std::ranges::rotate(tiles, tiles.begin() + 1);

    const Clip ln = panel[teeth::words::line];
    const double t = tiles.front().width();
    // Centres the row on x = 0, taking all tiles to be as wide as the first. With a line of 400
    // and three tiles of 60 it starts at -200 + (400 - 180) / 2 + 30 = -60, and the next ones
    // stand at 0 and 60.
    double x = -ln.width() / 2 + (ln.width() - double(tiles.size()) * t) / 2 + t / 2;
    for (const Clip& tile : tiles) {
        tile.moveTo({x, -ln.height() / 2});
        x += tile.width();
    }
}

void SpelledTeeth::addTheListeners()
{
    for (const Clip& tile : tiles)
        dragging.offer(tile, {.onPickUp = [this](const Clip& held) { onDown(held); },
                              .judge = [this](const Clip& held) { return onUp(held); }});
    if (firstWord())
        letterHand();
}

/// Taps the first letter, and glides from there to its gap.
void SpelledTeeth::letterHand()
{
    const Clip panel = movie[teeth::words::panel];
    const Clip hand = panel[teeth::words::letterHand];
    // `firstTile` is used because `tiles.front()` is whichever tile the shuffle put first.
    hand.moveTo(firstTile.position()).show().gotoAndPlay(1);
    handCue = timelines.atEnd(hand, [this, panel, hand] {
        hand.gotoAndStop(1);
        // The hand lives in the panel and the gap in the dinosaur's row, so the gap's position
        // goes through root coordinates. At its end the glide starts the whole gesture again,
        // until `stopLetterHand`.
        handGlide = scope.tween(
            hand, 1s,
            {.to = {.position = panel.fromRoot(wordSlots.front().toRoot())}, .onEnd = [this] { letterHand(); }});
    });
}

void SpelledTeeth::stopLetterHand()
{
    handCue.cancel();
    handGlide.kill();
    movie[teeth::words::panel][teeth::words::letterHand].gotoAndStop(1).hide();
}

void SpelledTeeth::onDown(const Clip& tile)
{
    sounds.play(packSound(teeth::words::pick));
    tile.gotoAndStop(2);
    // Touching any tile ends the demonstration. `onUp` brings it back after a wrong drop if no
    // letter has been placed yet.
    stopLetterHand();
}

Drop SpelledTeeth::onUp(const Clip& tile)
{
    const std::string letter = tile.field(teeth::words::tileLetter).text();
    // Gaps are matched by letter and not by tile, so equal letters are interchangeable. In "book",
    // once one "o" is in, its slot has left `gapFrame` and the second "o" can go only to the other
    // gap.
    const auto slot = std::ranges::find_if(wordSlots, [&](const Clip& gap) {
        return gap.frame() == gapFrame && gap[teeth::words::reach].overlaps(tile[teeth::words::tileHit]) &&
               gap.field(teeth::words::wanted).text() == letter;
    });
    if (slot == wordSlots.end()) {
        tile.gotoAndStop(1);
        movie[teeth::words::panel][teeth::words::letterHand].raise();
        sounds.play(packSound(teeth::words::wrong));
        if (firstWord() && placed == 0)
            letterHand();
        return Drop::Returned;
    }
    // Leaving `gapFrame` closes the slot to later drops. The layer that gets the letter here is
    // the one that swells in `playLetters` and fades under the brush.
    slot->gotoAndStop(letterToothFrame)[teeth::words::letterTooth].field(teeth::words::toothLetter).setText(letter);
    tile.hide();
    // `complete` is captured by value below, so the callback of an earlier letter that ends late
    // still holds false, and just the last letter's callback starts the reading back.
    const bool complete = ++placed == word.size();
    if (complete) {
        stopCloud();
        const Clip panel = movie[teeth::words::panel];
        scope.tween(panel, 1s, {.to = {.y = H + panel.height()}});
    }
    sounds.play(packSound(letterName(letter.front())), [this, complete] {
        if (complete)
            playLetters();
    });
    return Drop::Taken;
}

/// Each new tooth swells as its letter is said, and all of them as the word is.
void SpelledTeeth::playLetters()
{
    const auto swell = [this](std::size_t k) {
        const Clip layer = wordSlots[k][teeth::words::letterTooth];
        scope.tween(layer, 200ms, {.to = {.scale = 1.5}, .onEnd = [this, layer] {
                                       scope.tween(layer, 200ms, {.to = {.scale = 1}});
                                   }});
    };
    const auto swellAll = [this] {
        for (const Clip& slot : wordSlots) {
            // The shrinking of the whole row hangs on the last tooth's tween alone; otherwise
            // every tooth would start it again for all the others.
            const bool last = slot == wordSlots.back();
            scope.tween(slot[teeth::words::letterTooth], last ? 200ms : 500ms,
                        {.to = {.scale = 1.5}, .onEnd = [this, last] {
                             if (!last)
                                 return;
                             for (const Clip& grown : wordSlots)
                                 scope.tween(grown[teeth::words::letterTooth], 200ms, {.to = {.scale = 1}});
                         }});
        }
    };
    spellingBack.say(
        word, [this](std::string_view name) { return packSound(name); }, swell, swellAll,
        [this] { onObjectSndComplete(); });
}

void SpelledTeeth::onObjectSndComplete()
{
    // All seven teeth are handed over but just the word's letters are counted: the others stand at
    // `cleanFrame`, which the brush passes over.
    brushing.onObjectSndComplete(
        movie, movie[teeth::dino], slots, word.size(),
        {packSound(teeth::call), packSound(teeth::brushing), packSound(teeth::words::chime)}, firstWord(),
        [](const Clip&) {}, [this] { star_last_frame(); });
}

/// After the star the dinosaur goes, and the next one comes; after the last word the confetti bursts.
void SpelledTeeth::star_last_frame()
{
    // `wordNumber` is still the index of the word just finished: 0 and 1 lead to another round,
    // and 2 + 1 = 3 ends the play.
    if (wordNumber + 1 >= wordsToPlay)
        return at_Confety_LastFrame();
    leave();
}

void SpelledTeeth::levelComplete()
{
    slots.clear();
    wordSlots.clear();
    tiles.clear();
    // Without the reset the next word's first drop would count as the fourth, and `placed` would
    // never equal the length of a word of three.
    placed = 0;
    // Has to come before `arrive`, which leads to `getReadyForSetGame`, where the next word is
    // looked up by this number.
    ++wordNumber;
    arrive();
}

void SpelledTeeth::at_Confety_LastFrame()
{
    // The frame is chosen first, and the confetti is then taken from the clip at that frame.
    // `finish` waits until it has played out.
    const Clip victory = movie[teeth::victory].gotoAndStop(random.randomRange(1, 2)).show();
    const Clip confity = victory[teeth::confetti];
    sounds.play(packSound(teeth::words::cheer));
    timelines.playOnce(confity, [this, confity] {
        confity.hide().gotoAndStop(1);
        finish();
    });
}

void SpelledTeeth::showBackButton(bool shown) const
{
    if (const Clip back = buttons().back())
        back.setVisible(shown);
}

} // namespace zunto
