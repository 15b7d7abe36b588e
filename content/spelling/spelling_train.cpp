/*
 * Builds the pack of the spelling train, in which letter tiles mend a bridge for the engine to
 * cross. The main scene starts from the railway with a gap and adds the picture, the bridge of
 * planks, the star and the tiles. A whole stretch of railway lies behind it, and the engine, the
 * carried tile and the confetti lie in front. One pair of word lists feeds both pictures and
 * voices, so the two stay in step.
 */
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/spelling/railway.h"
#include "games/kit/words/praise.h"
#include "games/kit/words/train_words.h"
#include "games/spelling/contract.h"

namespace zunto::content {
namespace {

using namespace palette;

// A word added to either list needs a picture as well as a voice, since both are made from here.
constexpr std::array<WordList, 2> wordLists{word3Arr1, word4Arr1};
constexpr Point starPlace{366, railLevel - 66};
/// A crossing, and the pan that follows it.
constexpr int rideFrames = 3 * framesPerSecond + 173;

// Frame 1 is the whole plank with `plankLetter`, frame 2 the broken one with `wantedLetter`. The
// states have empty names, so the frame number is what tells them apart.
Art slot()
{
    // The rim lets the letter be read both in ink and, once it has been spelled out, in white.
    TextBox letter = textField(Rect::centred({0, -3}, 84, 80), 60, ink);
    letter.outline = ink;
    letter.outlineWidth = 2.75;
    ClipBuilder slot;
    slot.state("", plank(wood));
    slot.state("", brokenPlank());
    slot.place(spelling::train::plankLetter, holding(letter, spelling::train::letterField)).onFrame(1);
    slot.place(spelling::train::wantedLetter, textField(Rect::centred({}, plankSize.width, plankSize.height), 60, ink))
        .onFrame(2);
    return slot;
}

// Planks sit 89.5 apart, half a unit less than their width, which closes the seams. Plank 4 is the
// middle of seven, so the centres run from -268.5 to 268.5; another count of planks needs another
// middle.
Art bridge()
{
    ClipBuilder container;
    for (int i = 1; i <= planks; ++i)
        container.place(spelling::train::plankOf(i), slot()).at((i - 4) * (plankSize.width - 0.5), 0);
    return container;
}

/// A letter tile, with the margin that keeps it from its neighbours.
Art tile(Colour colour, const std::string& textName)
{
    ClipBuilder tile;
    tile.place(kit::tile({108, 112}, colour).frame(Rect::centred({}, 122, 112)));
    // The field lies two clips deep: `letterField` inside `tileLetter`, inside the clip called
    // `textName`. The parameter lets the row and the carried tile share this function under
    // different names.
    tile.place(textName,
               holding(holding(textField(Rect::centred({0, -8}, 96, 104), 82, ink), spelling::train::letterField),
                       spelling::train::tileLetter));
    return tile;
}

// Odd tiles lean by -4 and even ones by 4. No positions are given here, so all four start at the
// row's origin.
Art tileRow()
{
    ClipBuilder row;
    int number = 0;
    for (const Colour colour : {orange, green, pink, purple}) {
        ++number;
        row.place(contract::numbered(spelling::train::tile, number), tile(colour, spelling::train::tileFace))
            .rotated(number % 2 == 0 ? 4 : -4);
    }
    return row;
}

// The inner clip has a state for each word, named by the word itself, in front of one card. The
// outer clip brings it in from nothing and a tilt of -20, overshoots a little, and stops on frame
// 14 at full size and upright.
Art pictureHolder()
{
    ClipBuilder objects;
    objects.place(kit::card({252, 244}, red));
    for (const WordList words : wordLists)
        for (const std::string_view word : words)
            objects.state(std::string{word}, picture(word, 186).moved(0, -3));
    ClipBuilder holder;
    holder.place(spelling::train::picture, objects).scaled(0).rotated(-20).key(14, Ease::BackOut).scaled(1).rotated(0);
    return holder.stop(14);
}

// Takes the landscape with the gap and places the rest in front of it. The bridge stands at y 37,
// so a plank's top, 43 higher, meets the rail level of -6.
Art mainScene()
{
    ClipBuilder scene = stretchOfRailway(Viaduct::WithGap);
    scene.place(spelling::train::pictureHolder, pictureHolder()).at(0, -166);
    // The game lays the planks out from half the bridge's width left of here, by their middles.
    scene.place(spelling::train::bridge, bridge()).at(plankSize.width / 2, railLevel + plankSize.height / 2);

    ClipBuilder star;
    star.place(kit::glow(80, cream));
    star.place(kit::wobbling(kit::shapeWithFace(kit::Form::Star, yellow), 8)).height(92);
    scene.place(spelling::train::star, kit::floating(star)).at(starPlace);
    // The stars show on frames 2 to 17 of 36, so the clip is empty on its first frame and on its
    // last 19.
    ClipBuilder burst;
    burst.place(kit::starBurst()).frames(2, 17);
    scene.place(spelling::train::starBurst, burst.lasts(36)).at(starPlace).passThrough();

    scene.place(spelling::train::tiles, tileRow()).at(0, 173);
    scene.place(spelling::train::hint, holding(kit::hand().scaled(0.8))).passThrough();
    return scene;
}

/// The header and the panel of praise are written to, but stay hidden.
void placeHiddenTexts(ClipBuilder& movie)
{
    ClipBuilder header;
    header.place(spelling::train::levels,
                 holding(textField({-300, -20, 300, 40}, 28, ink), spelling::train::levelField));
    header.place(spelling::train::words, holding(textField({0, -20, 300, 40}, 28, ink), spelling::train::wordsField));
    movie.place(spelling::train::header, header).hidden();
    movie
        .place(spelling::train::popup,
               holding(textField(kit::sceneBox(kit::narrowScene), 90, ink), spelling::train::popupField))
        .hidden();
}

// The instruction, the words and the praise are named by their own text, and the letters by their
// capitals.
void addSounds(Pack& pack)
{
    pack.music(spelling::train::music, "playful");
    pack.sound(trainInstruction, Sound::instruction(trainInstruction));
    for (const WordList words : wordLists)
        for (const std::string_view word : words)
            pack.voice(word, word);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        pack.sound(std::string{letter}, Sound::letterName(letter));
    for (const std::string_view praise : spellingPraiseWords)
        pack.sound(praise, Sound::praise(praise));
    pack.sound(spelling::train::tap, Sound::effect("knock"));
    pack.sound(spelling::train::wrong, Sound::effect("oops"));
    pack.sound(spelling::train::moving, Sound::effect("train"));
    pack.sound(spelling::train::chime, Sound::effect("sparkle"));
    pack.sound(spelling::train::cheer, Sound::effect("cheer"));
}

/// The engine on a bridge that spells the word.
Drawing motif(std::string_view word)
{
    // The engine's origin is on its rail, so lifting it by half a plank's height, to y -43, stands
    // it on the top of the planks below.
    Drawing motif = steamTrain(1).still().clipped(rectangle({-232, -210, 310, 210})).moved(82, -plankSize.height / 2);
    // Centres the word about 0: "cat" puts its planks at -90, 0 and 90, and "frog" starts at -135.
    double x = -plankSize.width * double(word.size() - 1) / 2;
    for (const char letter : word) {
        motif.add(plank(yellow).add(lettering(std::string{letter}, 66, ink).moved(0, -3)).moved(x, 0));
        x += plankSize.width;
    }
    return motif;
}

} // namespace

Pack spellingTrain()
{
    Pack pack{spelling::train::pack, spelling::train::key};
    pack.title = "Spelling Train";
    MovieBuilder& movie = pack.movie();
    // Back to front: the engine passes before the scene, and the carried tile and the confetti lie
    // above the engine.
    movie.place(spelling::train::background, stretchOfRailway(Viaduct::Whole));
    movie.place(spelling::train::scene, mainScene());
    movie.place(spelling::train::engine, steamTrain(rideFrames)).passThrough();
    movie.place(spelling::train::carried, tile(yellow, spelling::train::carriedFace)).hidden().passThrough();
    movie.place(spelling::train::confetti[0], kit::confettiShower(2)).hidden().passThrough();
    movie.place(spelling::train::confetti[1], kit::confettiShower(1)).hidden().passThrough();
    pack.promise(spelling::train::promises());
    placeHiddenTexts(movie);
    addSounds(pack);
    // The icons show a word of three letters and one of four, in the order of `wordLists`.
    pack.item(1, kit::icon(motif("cat"), sky));
    pack.item(2, kit::icon(motif("frog"), lime));
    return pack;
}

} // namespace zunto::content
