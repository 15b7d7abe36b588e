#include "content/kit/balloon.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/balloons/contract.h"
#include "games/kit/words/praise.h"
#include "games/kit/words/spelling.h"

namespace zunto::content {
namespace {

using namespace palette;
namespace parts = balloons::spellingBalloon;

/// The words that the two levels draw from.
std::vector<std::string_view> wordsInPlay()
{
    std::vector<std::string_view> words(spellingWordList3.begin() + 24, spellingWordList3.end());
    words.insert(words.end(), spellingWordList4.begin(), spellingWordList4.begin() + 24);
    return words;
}

/// A fluffy cloud with the word's picture on it, on the frame that bears the word's name.
Art pictureCloud()
{
    Drawing puff = kit::cloud(2).scaled(2.4);
    puff.fill(ellipse({0, 10}, 150, 96), white);
    ClipBuilder cloud;
    for (const std::string_view word : wordsInPlay()) {
        Drawing shown = puff;
        shown.add(picture(word, 150).moved(0, 6));
        cloud.state(std::string{word}, shown);
    }
    return cloud;
}

/// A letter box: plain, or lit while its letter is due, with its border apart so that it can fade.
Art letterBox()
{
    const Size size{120, 120};
    ClipBuilder box;
    box.place(kit::card(size, cream)).onFrame(1);
    box.place(Drawing{}.add(kit::glow(96, yellow)).add(kit::card(size, yellow))).onFrame(2);
    // The border shows only on the box whose letter is due.
    box.place(parts::border, Drawing{}.stroke(rectangle(Rect::centred({}, 128, 128), 18), orange, 6))
        .alpha(0)
        .passThrough();
    box.place(parts::boxText, textField(Rect::centred({0, 4}, 110, 100), 84, ink)).passThrough();
    box.stop(1).stop(2);
    return box.lasts(2);
}

/// A balloon that bobs, with its skin and its letter in `Inside2`.
Art letterBalloon(int k)
{
    ClipBuilder skin;
    skin.place(kit::letterBalloon(bright(k)));
    ClipBuilder inner;
    inner.place(parts::skin, skin);
    inner.place(parts::letter, textField(Rect::centred(kit::balloonFace.centre(), 96, 84), 70, ink)).passThrough();
    ClipBuilder balloon;
    const int bob = 40 + 4 * k;
    balloon.place(parts::holder, inner).key(bob / 2).at(0, -8).key(bob).at(0, 0);
    return balloon.lasts(bob);
}

/// A burst of stars over the scene, once; its bounds are the scene's on every frame.
Art wordDone()
{
    ClipBuilder done;
    done.frame(kit::sceneBox(kit::narrowScene)).passThrough();
    done.place(kit::starBurst()).from(2).scaled(1.6).passThrough();
    done.place(kit::shape(kit::Form::Star, yellow).scaled(0.8))
        .from(2)
        .passThrough()
        .scaled(0.2)
        .key(9, Ease::BackOut)
        .scaled(1)
        .key(24)
        .key(30)
        .alpha(0);
    return done.lasts(30).stop(30);
}

/// Two layouts of confetti, each a `confity` that plays once from its frame 2.
Art levelDone()
{
    ClipBuilder level;
    for (const int layout : {1, 5}) {
        ClipBuilder confity;
        confity.frame(kit::sceneBox(kit::narrowScene)).passThrough();
        confity.place(kit::confettiShower(layout)).from(2).passThrough();
        confity.lasts(kit::confettiFrames).stop(1).stop(kit::confettiFrames);
        level.state("", confity, balloons::confetti);
    }
    return level;
}

Art endScreen()
{
    ClipBuilder screen;
    screen.frame(kit::sceneBox(kit::narrowScene)).passThrough();
    screen.place(kit::card({520, 360}, sky));
    double x = -160;
    for (const char* button : parts::endButtons) {
        screen.place(button, Drawing{}.fill(circle({}, 50), orange)).at(x, 100);
        x += 160;
    }
    screen.place(parts::endText, textField(Rect::centred({0, -60}, 460, 90), 64, ink));
    return screen;
}

} // namespace

Pack spellingBalloon()
{
    Pack pack{parts::pack, parts::key};
    pack.title = "Spelling Balloons";
    MovieBuilder& movie = pack.movie();
    movie.lasts(parts::playFrame);
    movie.place(balloons::background, kit::livelyScenery(kit::Scenery::Sky));
    movie.place(parts::cloud, pictureCloud());
    for (int k = 1; k <= parts::boxes; ++k)
        movie.place(contract::numbered(parts::box, k), letterBox()).hidden();
    for (int k = 1; k <= parts::balloons; ++k)
        movie.place(contract::numbered(parts::balloon, k), letterBalloon(k)).hidden();
    movie.place(parts::burst, kit::balloonBurst(yellow)).hidden().stopped().passThrough();
    movie.place(parts::hand, kit::hand()).hidden().passThrough();
    movie.place(parts::wordComplete, wordDone()).hidden().stopped();
    movie.place(parts::levelComplete, levelDone()).hidden().stopped();
    movie.place(parts::endScreen, endScreen()).hidden();
    pack.promise(parts::promises());

    pack.music(parts::music, "skipping");
    pack.sound(parts::instruction, Sound::instruction(parts::instruction));
    for (const std::string_view word : wordsInPlay())
        pack.voice(word, word);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        pack.sound(std::string{letter}, Sound::letterName(letter));
    for (const std::string_view praise : spellingPraiseWords)
        pack.sound(praise, Sound::praise(praise));
    pack.sound(parts::pop, Sound::effect("pop"));
    pack.sound(parts::wrong, Sound::effect("oops"));
    pack.sound(parts::star, Sound::effect("sparkle"));
    pack.sound(parts::cheer, Sound::effect("cheer"));
    for (const auto& [number, word] : {std::pair{1, "cat"}, std::pair{2, "frog"}}) {
        // A letter balloon, with the first letter of the word that it spells beside it.
        Drawing balloon = kit::letterBalloon(bright(number));
        balloon.add(lettering(std::string_view{word, 1}, 80, ink).centred(kit::balloonFace.centre()));
        Drawing motif = balloon.scaled(0.45).moved(-40, -10);
        motif.add(picture(word, 84).moved(34, 20));
        pack.item(number, kit::icon(motif, kit::Scenery::Sky));
    }
    return pack;
}

} // namespace zunto::content
