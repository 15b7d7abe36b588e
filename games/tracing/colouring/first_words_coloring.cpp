/*
 * Shows a finished picture, then slides in a blank one and a palette to colour it from. Timers
 * lead from start to slideIn, which calls setGame to put the taps on; then select sets
 * selectedColor, colour paints with it, and the tap that leaves no region white goes on to
 * onComplete and celebrate. Until then regions can be painted over. layOut must run first, since
 * the later steps use the clips it stores.
 */
#include "games/tracing/colouring/first_words_coloring.h"

#include "games/kit/names.h"
#include "games/kit/words/first_words.h"
#include "games/tracing/contract.h"

#include <algorithm>

namespace zunto {
namespace {

/// For each picture, the digits of the backgrounds that do not suit it.
constexpr std::array<std::string_view, firstWords.size()> bgNegation{"*", "3", "152"};
constexpr std::string_view firstSwatch = "x23CB00";
constexpr double backgroundX = -0.05;
constexpr auto slideTime = 1500ms;
/// Of the width that a picture may take, what it leaves free at its sides.
constexpr double sideMargin = 0.06;

/// As high as asked, unless that makes it wider than the width.
const Clip& fittedTo(const Clip& picture, double height, double width)
{
    // The width is read after the first scaling: a picture 400 by 200 asked to be 300 high becomes
    // 600 wide, and with 500 allowed it is scaled again, to 500 by 250.
    picture.scaleToHeight(height);
    return picture.width() > width ? picture.scaleToWidth(width) : picture;
}

} // namespace

FirstWordsColoring::FirstWordsColoring(Stage& stage) : Game(stage, tracing::firstWords::key, ScreenForm::Plain) {}

void FirstWordsColoring::start()
{
    const auto word = content.row(firstWords);
    const auto unsuited = content.row(bgNegation);
    if (!word || !unsuited)
        return;
    music.loop(packSound(tracing::firstWords::music));
    cornerBackButton();
    movie.gotoAndStop(content.number());
    layOut(*unsuited);
    // Both delays run from here, so the slide begins 1.5 seconds after the word. The word is
    // captured by value, as the local is gone by then.
    scope.after(1500ms, [this, word = *word] { sounds.play(packVoice(word)); });
    scope.after(3000ms, [this] { slideIn(); });
}

void FirstWordsColoring::layOut(std::string_view unsuitedBackgrounds)
{
    // All the backgrounds wait one screen height down, and only the chosen one is moved to 0.
    bgHolder = numberedChildren(movie, tracing::firstWords::background);
    for (const Clip& background : bgHolder)
        placing(scalingheight(background, 1.01), backgroundX, H);
    if (const Clip background = select_bg(unsuitedBackgrounds))
        background.setY(0);

    // The palette comes before the picture because its width sets the room left: with W 1000 and a
    // palette 200 wide, the picture may take 0.94 * 800 = 752 and is placed at x 400.
    pallet = placing(scalingheight(movie[tracing::firstWords::palette], 1.01), W, 0).hide();
    stars = placing(scalingheight(movie[tracing::firstWords::stars].gotoAndStop(1), 0.02), 1.5 * W, 1.5 * H).hide();

    const std::string game = contract::numbered(tracing::firstWords::picture, content.number());
    txt = scalingheight(movie[game + tracing::firstWords::wordMark], 0.09);
    placing(txt, W / 2, H - 0.8 * txt.height());
    // On a narrow screen the shelf leaves less width than a picture of that height would take.
    _curGame = fittedTo(movie[game], 0.8 * H, (1 - sideMargin) * (W - pallet.width()));
    placing(_curGame, besidePalette(), 0.45 * H).hide();
    preview =
        placing(fittedTo(movie[game + tracing::firstWords::finishedMark].gotoAndStop(1), 0.7 * H, (1 - sideMargin) * W),
                W / 2, H / 2)
            .show();
}

Clip FirstWordsColoring::select_bg(std::string_view entry)
{
    // Shuffling makes the first match a random pick. Numbers are sought as text: "152" rules out
    // 1, 2 and 5, while "*" rules out none, though 1 is refused in any case.
    random.ShuffleArray(bgHolder);
    const auto found = std::ranges::find_if(bgHolder, [entry](const Clip& background) {
        const int number = numberOf(background);
        return number != 1 && !entry.contains(std::to_string(number));
    });
    return found == bgHolder.end() ? Clip{} : *found;
}

void FirstWordsColoring::slideIn()
{
    sounds.play(commonSound("other sounds/SlowSwipe2"));
    slide(preview, W + preview.width(), 3s);
    // Moved off the left side before it is shown, or it would appear at its resting place first.
    slide(_curGame.setX(-_curGame.width()).show(), besidePalette(), slideTime);
    slide(pallet.setX(W + pallet.width()).show(), W, slideTime);
    slide(txt, besidePalette(), slideTime);
    setGame();
}

void FirstWordsColoring::setGame()
{
    for (const Clip& swatch : swatchesOf(pallet)) {
        scope.onTap(swatch.gotoAndStop(1), [this, swatch] {
            select(swatch);
            sounds.play(commonSound("other sounds/ToungueClickUp"));
        });
    }
    // If the palette lacks this swatch, selectedColor stays noColour and a tap on a white region
    // changes nothing until one is chosen.
    if (const Clip swatch = pallet.find(firstSwatch))
        select(swatch);

    buttons().back().show();
    regions = numberedChildren(_curGame.gotoAndStop(1)[tracing::firstWords::regions], tracing::firstWords::region);
    for (const Clip& region : regions) {
        scope.onTap(region.setColour(noColour),
                    [this](const PointerEvent& event) { colour(event.listener, event.position); });
    }
}

void FirstWordsColoring::select(const Clip& swatch)
{
    selectedColor = colourOfSwatch(swatch.name());
    markChosenSwatch(pallet, swatch.name());
}

void FirstWordsColoring::colour(const Clip& region, Point touch)
{
    if (region.colour() != selectedColor) {
        region.setColour(selectedColor);
        sounds.play(commonSound("other sounds/ToungueClickDown"));
        sparkle.cancel();
        sparkle = timelines.burst(stars, movie.fromRoot(touch));
    }
    if (std::ranges::all_of(regions, isColoured))
        onComplete();
}

void FirstWordsColoring::onComplete()
{
    // The taps go first: another one during the slides would find every region coloured and run
    // onComplete again.
    for (const Clip& swatch : swatchesOf(pallet))
        scope.offTap(swatch);
    for (const Clip& region : regions)
        scope.offTap(region);

    slide(pallet, W + pallet.width(), 750ms);
    scope.tween(_curGame, slideTime, {.to = {.x = W / 2, .y = 0.45 * H, .scale = 1.05 * _curGame.scaleX()}});
    slide(txt, W / 2, slideTime);
    timelines.playOnce(_curGame, [this] { celebrate(); });
    chime = sounds.play(commonSound("Sfx/SfxWindChime1"));
}

void FirstWordsColoring::celebrate()
{
    // The swipe follows the chime only if that is still sounding; if it is already over, no swipe
    // is played.
    if (chime.playing())
        chime.onEnd([this] { sounds.play(commonSound("other sounds/SlowSwipe1")); });
    _curGame.gotoAndStop(1);
    ending.confetitycode(movie[tracing::confetti],
                         {.ground = ending::DimmerAsItIs{{.sized = true}}, .confetti = {.sized = true}});
}

} // namespace zunto
