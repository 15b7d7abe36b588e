/*
 * Takes the child through a game word by word, each step started by the end of the one before. The
 * last box to rise readies the cannons, a right tap fires, the landed letter opens the next blank
 * or starts the spelling, and the spelling leads to the next word or the finale. `taking` is the
 * gate for taps, and `filled` tells which blank, and so which vowel, is due. `vowels` and `blanks`
 * run in parallel and are emptied between words.
 */
#include "games/shooting/vowel_cannons.h"

#include "games/kit/bearing.h"
#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/shooting/contract.h"

namespace zunto {
namespace {

using namespace shooting::vowels;

// Small letters only; a capital or a y counts as a consonant and is shown in its box from the
// start.
bool isVowel(char letter)
{
    return std::string_view{"aeiou"}.find(letter) != std::string_view::npos;
}

/// Into (-180, 180].
double normalised(double degrees)
{
    // 270 becomes -90, and -180 becomes 180.
    while (degrees > 180)
        degrees -= 360;
    while (degrees <= -180)
        degrees += 360;
    return degrees;
}

} // namespace

void VowelCannons::start()
{
    const VowelLevel& level = content.number() == 1 ? rules.first : rules.otherwise;
    music.loop(packSound(shooting::vowels::music));
    hintDone = false;
    words = randomSubsetOfArray(random, level.words, 0, int(level.words.size()) - 1, level.wordsPerGame);
    // `showWord` must come first, since it brings the movie to the frame that holds the cannons.
    // The boxes take 1500 ms to rise, so `readyCannons` finds `cannonClips` filled.
    showWord();
    layCannons();
}

void VowelCannons::layCannons()
{
    for (const char* name : cannons) {
        const Clip cannon = movie[container][name].gotoAndStop(1).hide();
        cannonClips.push_back(cannon);
        // Kept at the same index as its clip, because the pop-up starts from scale 0 and needs the
        // full scale to grow back to.
        cannonScales.push_back(cannon.scaleX());
        scope.onTap(cannon, [this, cannon] { tapped(cannon); });
    }
}

void VowelCannons::showWord()
{
    movie.gotoAndStop(screen);
    buttons().back().show();
    spelt = words[wordIndex];
    filled = 0;
    raiseBoxes();
    showPicture();
}

/// The boxes of the word rise from below the screen into a row, with the vowels blank.
void VowelCannons::raiseBoxes()
{
    boxes = movie.childrenContaining(box);
    // The left edge of a centred row with gaps of 0.2 of a width. Three boxes of 100 take 340, so
    // with W = 1000 the row starts at 330 and the boxes stand at 380, 500 and 620.
    const auto rowStart = [this](double width, std::size_t count) {
        return (W - (double(count) * 1.2 * width - 0.2 * width)) / 2;
    };
    // Every box goes below the screen first; those beyond the length of the word stay there.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Clip it = boxes[i].gotoAndStop(1).show();
        it.moveTo({rowStart(it.width(), boxes.size()) + (1.2 * double(i) + 0.5) * it.width(), H + it.height()});
    }
    placing(fitCentred(movie[background].gotoAndStop(1), 1.01), W / 2, H / 2);
    placing(scalingheight(movie[foreground].gotoAndStop(1), 1.01), W / 2, H / 1.45);
    fitCentred(movie[base], 1.025);
    const Clip holder = scalingheight(movie[container], 0.15);
    placing(holder, W / 2, H - holder.height());

    const std::size_t len = spelt.size();
    risen = 0;
    for (std::size_t i = 0; i < len; ++i) {
        const Clip it = scalingheight(boxes[i], rules.boxHeight);
        const double x = rowStart(it.width(), len) + (1.2 * double(i) + 0.5) * it.width();
        it.moveTo({x, it.y()});
        scope.tween(it, 1500ms, {.to = {.y = 0.69 * H}, .ease = Ease::BounceOut, .onEnd = [this, len] {
                                     if (++risen == int(len))
                                         readyCannons();
                                 }});
        const TextField letter = it.field(boxText);
        // A vowel is written too and then hidden, so `letterLanded` has only to show it. A vowel
        // that comes twice gets two blanks, filled in turn by the same cannon.
        letter.setText(std::string(1, spelt[i])).show();
        if (!isVowel(spelt[i]))
            continue;
        letter.hide();
        blanks.push_back(it);
        vowels.push_back(spelt[i]);
    }
    // Frame 2 marks the blank that is due. The word must have a vowel, as front() on an empty
    // vector is undefined.
    blanks.front().gotoAndStop(2);
}

void VowelCannons::showPicture()
{
    const Clip picture = movie[cloud].gotoAndStop(1);
    // Measured on frame 1, before the word's own frame is shown, so the pictures of all words get
    // their scale from the same frame.
    const double scale = scalingheight(picture, 0.28).scaleX();
    placing(picture, W / 2, 0.83 * picture.height()).show();
    scope.tween(picture, 300ms, {.from = {.scale = 0}, .to = {.scale = scale}});
    picture.gotoAndStop(spelt);
}

/// On the first word the cannons pop up one after another, from the last, while the instruction plays; they take
/// taps once it is over. Later they stand ready at once.
void VowelCannons::readyCannons()
{
    if (popped) {
        for (const Clip& cannon : cannonClips)
            cannon.show();
        taking = true;
        return;
    }
    popped = true;
    // The sound and the pop-ups run side by side; taps wait for the end of the sound, not for the
    // last cannon.
    sounds.play(packSound(instruction), [this] { taking = true; });
    popUp(int(cannonClips.size()) - 1);
}

void VowelCannons::popUp(int index)
{
    // With five cannons the calls run from 4 to 0, and the one with -1 sets the hint, unless a
    // right shot has already come.
    if (index < 0) {
        if (!hintDone)
            hint.after(rules.hint, [this] { showHint(); });
        return;
    }
    const Clip cannon = cannonClips[std::size_t(index)].show();
    sounds.play(packSound(pop));
    scope.tween(cannon, 300ms,
                {.from = {.scale = 0}, .to = {.scale = cannonScales[std::size_t(index)]}, .onEnd = [this, index] {
                     popUp(index - 1);
                 }});
}

void VowelCannons::showHint()
{
    // The first vowel is still the one due here, because `fire` dismisses the hint.
    const Clip cannon = movie[container][std::string(1, vowels.front())];
    hint.pointAt(scalingheight(movie[hand], 0.1), cannon.toRoot() + Point{0, movie[container].height() / 2.5});
    hintDone = true;
}

void VowelCannons::tapped(const Clip& cannon)
{
    if (!taking)
        return;
    // Closed until the shake ends, the letter lands with blanks left, or the next word is ready.
    // So `filled` is in range for each tap let through, and x below is the cannon's place at rest.
    taking = false;
    if (cannon.name() == std::string(1, vowels[filled])) {
        fire(cannon);
        return;
    }
    sounds.play(packSound(wrongCannon));
    const double x = cannon.x();
    scope.tween(cannon, 100ms, {.to = {.x = x + 20}, .onEnd = [this, cannon, x] {
                                    scope.tween(cannon, 100ms, {.to = {.x = x}, .onEnd = [this] { taking = true; }});
                                }});
}

/// The cannon turns its mouth to the blank, fires, and the letter flies into it.
void VowelCannons::fire(const Clip& cannon)
{
    // A right answer ends the hint, and one that is still to come never shows.
    hint.dismiss();
    hintDone = true;
    const Clip blank = blanks[filled];
    const Point target = blank.toRoot() - Point{0, 0.31 * blank.height()};
    // The cannon must stand at rotation 0 here, since the angle is measured in its own coordinates
    // and then set as its whole rotation. `letterLanded` turns it back for the next shot.
    const Point local = cannon.fromRoot(target);
    cannon.setRotation(normalised(bearing({}, local) + 90));
    cannon.gotoAndStop(2);
    const Clip blast = cannon[action];
    const Clip flash = blast[spark].show();
    timelines.playOnce(flash, [flash] { flash.gotoAndStop(1).hide(); });
    timelines.playOnce(blast, [blast] { blast.gotoAndStop(1); });
    sounds.play(packSound(letterName(vowels[filled])));
    const Clip letter = cannon[vowelText];
    const Point home = letter.position();
    // The turn has changed the cannon's coordinates, and the letter moves within them, so the
    // target is converted again.
    const Point aimed = cannon.fromRoot(target);
    firing = scope.eachFrame([this, blast, letter, cannon, home, aimed] {
        // The letter leaves a third of the way through the blast: at frame 10 of 30.
        if (blast.frame() < blast.frameCount() / 3)
            return;
        // Without this the later frames would send the letter again and raise `filled` each time.
        firing.cancel();
        sounds.play(packSound(shot));
        const Clip front = movie[foreground];
        timelines.playOnce(front, [front] { front.gotoAndStop(1); });
        // `filled` moves on at the shot, so the flight keeps the index of its own blank.
        const std::size_t blankIndex = filled++;
        scope.tween(letter, 800ms, {.to = {.position = aimed}, .onEnd = [this, blankIndex, cannon, home] {
                                        letterLanded(blankIndex, cannon, home);
                                    }});
    });
}

void VowelCannons::letterLanded(std::size_t blank, const Clip& cannon, Point home)
{
    blanks[blank].gotoAndStop(1).field(boxText).show();
    cannon.gotoAndStop(1).setRotation(0);
    cannon[vowelText].moveTo(home);
    if (filled < vowels.size()) {
        blanks[filled].gotoAndStop(2);
        taking = true;
        return;
    }
    spellBack();
}

/// A beat after the last blank is filled, each letter is spoken in turn as its box lights up, and then the word, as
/// the boxes and the picture swell.
void VowelCannons::spellBack()
{
    spellingWait = scope.after(rules.beforeSpelling, [this] {
        spelling.say(
            spelt, [this](std::string_view name) { return packSound(name); },
            [this](std::size_t k) { swell(boxes[k].gotoAndStop(2), 1.1); },
            [this] {
                // This takes in the boxes that the word does not use, which wait below the screen.
                for (const Clip& it : boxes)
                    swell(it, 1.1);
                swell(movie[cloud], 1.1);
            },
            [this] { nextWord(); });
    });
}

void VowelCannons::swell(const Clip& clip, double factor)
{
    // The clip should be at rest when this is called, for the scale read here is the one it
    // returns to.
    const double scale = clip.scaleX();
    scope.tween(clip, 200ms, {.to = {.scale = scale * factor}, .onEnd = [this, clip, scale] {
                                  scope.tween(clip, 200ms, {.to = {.scale = scale}});
                              }});
}

void VowelCannons::nextWord()
{
    // With three words, indexes 0 and 1 lead on, and 2 leads to the finale.
    if (wordIndex + 1 < words.size()) {
        ++wordIndex;
        const Clip effect = fitCentred(movie[stars].gotoAndStop(1), 1.01).show();
        sounds.play(packSound(starEffect));
        timelines.playOnce(effect, [this, effect] {
            effect.gotoAndStop(1).hide();
            // Must come before `showWord`, as `raiseBoxes` appends to `vowels` and `blanks`.
            clearWord();
            showWord();
        });
        return;
    }
    const Clip finale = fitCentred(movie[end].gotoAndStop(1), 1.01).show();
    finale.gotoAndStop(random.randomRange(1, 2));
    sounds.play(packSound(cheer));
    const Clip shower = finale[confetti];
    timelines.playOnce(shower, [this, finale, shower] {
        shower.gotoAndStop(1);
        finale.hide();
        finish();
    });
}

void VowelCannons::clearWord()
{
    // The cannons and their tap handlers are laid once for the game, so they are reset here and
    // not dropped.
    for (const Clip& cannon : cannonClips) {
        scope.killTweens(cannon[vowelText]);
        cannon.gotoAndStop(1).show();
    }
    for (const Clip& it : boxes)
        scope.killTweens(it.gotoAndStop(1));
    movie[cloud].gotoAndStop(1);
    spellingWait.cancel();
    hint.dismiss();
    filled = 0;
    risen = 0;
    boxes.clear();
    vowels.clear();
    blanks.clear();
}

// The fields not named here keep the defaults of `VowelRules`. The extern declaration in the
// header gives this constant external linkage.
const VowelRules shootTheVowels{.pack = pack,
                                .first = {.words = levelOneWords, .wordsPerGame = 3},
                                .otherwise = {.words = levelThreeWords, .wordsPerGame = 4}};

} // namespace zunto
