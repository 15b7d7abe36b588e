/*
 * Builds the movie of a flashcard deck: each card has a background, a paper with a picture that
 * does a trick, and a ribbon with its word. A table of pictures goes through pictureCards, which
 * gives each entry a scene, and then to placeDeck, which puts backgrounds, cards, words and arrows
 * on one frame of the movie, tied together by the card's key. The background helpers all count
 * from the same rest frame, so their timings must change together.
 */
#include "content/flashcards/deck.h"

#include "content/kit/button.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/flashcards/contract.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace zunto::content {
namespace {

using namespace palette;

/// The ribbon reaches a little into this on the widest screens, so the paper ends short of it.
constexpr Rect cardPaperBox = Rect::centred({}, 420, 384);
// Raised by 10, the 364-tall paper runs from -192 to 172, so its top meets the top of cardPaperBox
// and the spare 20 all lies below.
constexpr Point paperCentre{0, -10};
constexpr Size cardPaperSize{420, 364};
constexpr Size largePaperSize{560, 364};
constexpr int restFrame = 2;
// Must outlast the longest trick: rock takes 5 * 8 + 4 = 44 frames from frame 3 and ends on 47,
// just before perform's closing key on 48.
constexpr int trickFrames = 46;

// Each squash comes with a drop, so that the foot stays put: a picture 264 tall has its foot at
// -10 + 132 = 122, and squashed to 0.82 at 14 it has it at 14 + 108 = 122.
void bounce(Placing& picture)
{
    for (const double height : {80, 45}) {
        picture.after(4).at(0, 14).scaled(1.14, 0.82).after(7, Ease::QuadOut).at(0, -height).scaled(0.94, 1.06);
        picture.after(6, Ease::QuadIn).at(paperCentre).scaled(1);
    }
    picture.after(3).at(0, 4).scaled(1.1, 0.9);
}

// The angles are absolute: 180 at the top and 360 on landing make one whole turn. The closing key
// in perform resets place and scale but not rotation, so a trick has to end upright by itself.
void somersault(Placing& picture)
{
    picture.after(5).at(0, 14).scaled(1.14, 0.82);
    picture.after(11, Ease::QuadOut).at(0, -90).scaled(0.85).rotated(180);
    picture.after(10, Ease::QuadIn).at(paperCentre).scaled(1).rotated(360).after(3).at(0, 10).scaled(1.14, 0.85);
}

void dance(Placing& picture)
{
    for (const int side : {-1, 1, -1, 1, -1, 1})
        picture.after(6).at(26 * side, -18).rotated(14 * side).scaled(1.05);
    picture.after(4).rotated(0);
}

void fly(Placing& picture)
{
    picture.after(4).at(0, 12).scaled(1.1, 0.9);
    picture.after(8, Ease::QuadOut).at(-96, -60).rotated(-14).scaled(1);
    picture.after(8).at(0, -104).rotated(0).scaled(1.06);
    picture.after(8).at(96, -60).rotated(14).scaled(1);
    picture.after(8, Ease::QuadIn).at(0, 6).rotated(0);
    picture.after(4).at(paperCentre).scaled(1.08, 0.92);
}

void drive(Placing& picture)
{
    for (int rev = 0; rev < 3; ++rev)
        picture.after(2).at(-3, -12).after(2).at(3, -8);
    picture.after(7, Ease::QuadIn).at(-120, -10).scaled(1.06, 0.96);
    picture.after(10, Ease::QuadOut).at(40, -10).scaled(1);
    picture.after(8).at(paperCentre).rotated(-6).after(3).rotated(0);
}

void spin(Placing& picture)
{
    picture.after(5).scaled(0.88);
    picture.after(16, Ease::QuadOut).rotated(360).scaled(1.18);
    picture.after(8, Ease::QuadIn).rotated(360).scaled(0.94).after(4).scaled(1);
}

void rock(Placing& picture)
{
    for (const int side : {-1, 1, -1, 1, -1})
        picture.after(7).at(0, -10).rotated(10 * side).after(1).at(0, -6);
    picture.after(4).rotated(0).at(paperCentre);
}

void climb(Placing& picture)
{
    // Each step squashes 8 short of its height and then stretches up to it: -24 then -32, -56 then
    // -64, -88 then -96.
    for (int step = 1; step <= 3; ++step)
        picture.after(4)
            .at(0, -32.0 * step + 8)
            .scaled(1.05, 0.95)
            .after(5, Ease::QuadOut)
            .at(0, -32.0 * step)
            .scaled(1);
    picture.after(4).rotated(-8).after(12, Ease::BounceOut).at(paperCentre).rotated(0);
}

Art cardClip(Pack& pack, const FlashCard& card, double roomBelow)
{
    // A large card has room below it, where the word's ribbon may lie.
    const Size paperSize = card.large ? largePaperSize : cardPaperSize;
    // Both boxes keep their top at -192 and grow only downwards. The large one ends at 48 + 240 =
    // 288 and ignores roomBelow; for the other, a roomBelow of 60 moves the end from 192 to 252.
    const Rect cardBox = card.large
                             ? Rect::centred({0, 48}, largePaperSize.width, 480)
                             : Rect::centred({0, roomBelow / 2}, cardPaperBox.width, cardPaperBox.height + roomBelow);
    ClipBuilder clip;
    clip.place(cardPaper(paperSize, card.colour).frame(cardBox));
    perform(clip, pack, card);
    return clip;
}

Drawing ribbon(const FlashCard& card)
{
    return kit::banner({500, 96}, card.colour).add(letteringIn(Rect::centred({0, -10}, 308, 80), card.word, 62, ink));
}

/// A string of the picture that hangs across the sky in loops.
Drawing garland(const Drawing& charm)
{
    constexpr double loop = 384;
    // As y grows downwards, the string is highest, at -304, where the cosine is 0 (x = 192), and
    // hangs lowest, at -254, where it is 1 or -1 (x = 0 or 384).
    const auto sag = [](double x) { return Point{x, -304 + 50 * std::abs(std::cos(x / loop * std::numbers::pi))}; };
    std::vector<Point> string;
    for (double x = -764; x <= 764; x += 8)
        string.push_back(sag(x));
    Drawing garland;
    garland.stroke(line(string), white, 4);
    const Drawing bead = bordered(charm, 3);
    for (int k = -7; k <= 7; ++k)
        garland.add(bead.rotated(k % 2 == 0 ? 8 : -8).moved(sag(k * loop / 4) + Point{0, 18}));
    return garland;
}

constexpr int sceneryBeneath = 9; ///< From the next frame on, what arrives stands on the scenery.

} // namespace

void arriveIn(ClipBuilder& background, const Art& art, Point at)
{
    // The second key at scale 0 keeps the art hidden up to that frame. Without it the art would
    // start to grow at once, while the scenery is still sliding in.
    background.place(art).at(at).scaled(0).key(sceneryBeneath).key(backgroundRestFrame, Ease::BackOut).scaled(1);
}

ClipBuilder cardScene(const Art& scenery, const Drawing& charm, std::optional<kit::MascotPose> pose)
{
    // The string slides in with the scenery, so that it too is painted a little at a time.
    ClipBuilder decorated;
    decorated.place(scenery);
    decorated.place(garland(charm));
    ClipBuilder background = cardBackground(decorated);
    if (!pose)
        return background;
    // Built once and shared by all scenes. Indexing by pose works only while the poses count up
    // from 0 and Last is the highest.
    static const auto mascots = [] {
        std::array<Art, std::size_t(kit::MascotPose::Last) + 1> all;
        for (std::size_t pose = 0; pose < all.size(); ++pose)
            all[pose] = kit::mascot(kit::MascotPose(pose));
        return all;
    }();
    // The mascot's 0.6 sits in a clip of its own, because arriveIn ends at scale 1 and would undo
    // it on the placing itself.
    ClipBuilder helper;
    helper.place(mascots[std::size_t(*pose)]).scaled(0.6);
    arriveIn(background, helper, {318, 196});
    return background;
}

void dropOnTaps(ClipBuilder& background, const Drawing& piece, Point at, const std::vector<Point>& spots)
{
    ClipBuilder falling;
    falling.place(piece).at(0, -130).key(14, Ease::BounceOut).at(0, 0);
    // Three spots take frames 17, 18 and 19, one for each of the backgroundSteps. A fourth would
    // first appear on 20, the last frame, which taps do not reach.
    int frame = backgroundRestFrame;
    for (const Point spot : spots)
        background.place(kit::once(falling)).from(++frame).at(at + spot);
}

Drawing cardPaper(Size size, Colour colour)
{
    const Path window = rectangle(Rect::centred(paperCentre, size.width - 40, size.height - 44), 24);
    Drawing paper = kit::card(size, colour).moved(paperCentre);
    paper.add(kit::rays(300, colour.withAlpha(0.3), 14).moved(paperCentre).clipped(window));
    // A wide paper has a glow behind each half.
    const double apart = std::max(0.0, size.width - cardPaperSize.width) / 2;
    // Half of the extra width sets the glows apart: a width of 560 puts them at -70 and 70, while
    // 420 or less gives 0 and a single glow.
    for (const double x : apart > 0 ? std::vector{-apart, apart} : std::vector{0.0})
        paper.add(kit::glow(170, white).moved(paperCentre + Point{x, 0}));
    return paper.add(kit::groundShadow(220).moved(0, 128));
}

// Frames 1 and 2 show the picture at rest, and 3 to 48 its trick. With a tickled look, a second
// placing takes over on frame 3; without one, a single placing spans both and the trick adds its
// keys to that.
void perform(ClipBuilder& clip, Pack& pack, const FlashCard& card, double burst)
{
    clip.place(kit::starBurst()).frames(restFrame + 28, restFrame + 43).at(paperCentre).scaled(burst);
    // A picture that keeps its look does its trick itself, and so is not painted anew when the trick begins.
    Placing& resting = clip.place(kit::floating(card.resting, 6, 72)).at(paperCentre);
    if (card.tickled)
        resting.frames(1, restFrame);
    // The key on frame 3 holds an unchanged picture still until then, since the tricks count their
    // frames on from the last key.
    Placing& picture = card.tickled
                           ? clip.place(*card.tickled).frames(restFrame + 1, restFrame + trickFrames).at(paperCentre)
                           : resting.frames(1, restFrame + trickFrames).key(restFrame + 1);
    // The thing's own sound, where it has one, comes first.
    const auto sound = [&](int frame, std::string_view effect) {
        // Frames below 5 are the opening sounds, so a cue replaces just those: a somersault with a
        // cue loses "whee" but keeps "plop". The count starts one frame before the motion's, so a
        // landing after 5 + 11 + 10 = 26 frames sounds at 27.
        clip.label(restFrame + frame, frame < 5 && !card.cue.empty() ? card.cue : pack.cue(effect));
    };
    switch (card.trick) {
    case Trick::Bounce:
        bounce(picture);
        sound(4, "boing");
        sound(21, "bounce");
        break;
    case Trick::Somersault:
        somersault(picture);
        sound(4, "whee");
        sound(27, "plop");
        break;
    case Trick::Dance:
        dance(picture);
        sound(2, "giggle");
        break;
    case Trick::Fly:
        fly(picture);
        sound(3, "flutter");
        sound(36, "plop");
        break;
    case Trick::Drive:
        drive(picture);
        sound(2, "car");
        sound(13, "whoosh");
        break;
    case Trick::Spin:
        spin(picture);
        sound(4, "swish");
        sound(30, "ding");
        break;
    case Trick::Rock:
        rock(picture);
        sound(3, "waves");
        break;
    case Trick::Climb:
        climb(picture);
        sound(3, "jump");
        sound(30, "bounce");
        break;
    }
    picture.key(restFrame + trickFrames, Ease::BackOut).at(paperCentre).scaled(1);
    clip.label(restFrame, flashcards::trick);
}

Drawing fanOfCards(const std::vector<std::pair<Drawing, Colour>>& cards)
{
    Drawing fan;
    // The third card is drawn last and so lies in front; the list must hold at least three. They
    // turn about a point 65 below their lower edge, which fans out the tops.
    for (const double angle : {-24, 24, 0}) {
        const auto& [picture, border] = cards[angle < 0 ? 0 : angle > 0 ? 1 : 2];
        fan.add(kit::card({170, 210}, border).add(picture).rotated(angle, {0, 170}));
    }
    return fan;
}

void pileOnTaps(ClipBuilder& background, const Drawing& piece)
{
    constexpr Point pile{-300, 150};
    arriveIn(background, kit::groundShadow(200).moved(0, 44).add(piece), pile);
    dropOnTaps(background, piece, pile, {{-62, 6}, {62, 6}, {0, -72}});
}

ClipBuilder cardBackground(const Art& scenery)
{
    ClipBuilder background;
    background.place(scenery).at(kit::wideScene, 0).key(backgroundRestFrame - 1).at(0, 0);
    // Taps never show the last frame.
    return background.label(backgroundRestFrame, "stop").lasts(backgroundRestFrame + backgroundSteps + 1);
}

std::vector<FlashCard> pictureCards(Pack& pack, std::span<const PictureCard> cards, kit::MascotPose pose)
{
    std::map<kit::Scenery, Art> sceneries;
    std::vector<FlashCard> made;
    for (const PictureCard& card : cards) {
        if (!sceneries.contains(card.place))
            sceneries[card.place] = kit::livelyScenery(card.place);
        ClipBuilder background = cardScene(sceneries[card.place], picture(card.word, 42), pose);
        pileOnTaps(background, picture(card.word, 84));
        const Drawing whole = picture(card.word, flashCardPicture);
        // An empty effect stays an empty cue, which lets perform use the trick's own opening
        // sound.
        made.push_back({.word = std::string{card.word},
                        .colour = card.colour,
                        .resting = whole,
                        .trick = card.trick,
                        .background = background,
                        .cue = card.effect.empty() ? std::string{} : pack.cue(card.effect)});
    }
    return made;
}

void placePictureDeck(Pack& pack, std::span<const PictureCard> table, const DeckLook& look)
{
    placePictureDeck(pack, pictureCards(pack, table, look.pose), table, look);
}

void placePictureDeck(Pack& pack, const std::vector<FlashCard>& cards, std::span<const PictureCard> table,
                      const DeckLook& look)
{
    placeDeck(pack, look.rootFrame, cards, look.voices, look.roomBelow);
    std::vector<std::pair<Drawing, Colour>> fan;
    // The border colour comes from the table, not from the cards, and the entry found is read
    // straight away, so each icon word must be in the table.
    for (const std::string_view word : look.icon)
        fan.emplace_back(picture(word, 124), std::ranges::find(table, word, &PictureCard::word)->colour);
    pack.item(kit::icon(fanOfCards(fan), look.iconColour, kit::IconKind::FlashCards));
}

void placeDeck(Pack& pack, int rootFrame, const std::vector<FlashCard>& cards, Voices voices, double roomBelow)
{
    MovieBuilder& movie = pack.movie();
    // The key names the background, the card, the word's state and the recording alike, so two
    // cards with the same word need different keys.
    const auto keyOf = [](const FlashCard& card) { return card.key.empty() ? card.word : card.key; };
    for (const FlashCard& card : cards)
        movie.place(flashcards::background + keyOf(card), card.background).onFrame(rootFrame);

    ClipBuilder nameText;
    for (const FlashCard& card : cards) {
        const std::string key = keyOf(card);
        movie.place(flashcards::card + key, cardClip(pack, card, roomBelow)).onFrame(rootFrame);
        nameText.state(key, ribbon(card));
        switch (voices) {
        case Voices::Games: pack.commonSound("zz_Games/" + key, Sound::word(card.word)); break;
        case Voices::Vocals: pack.commonSound("vocals/" + key, Sound::word(card.word)); break;
        case Voices::Pack: pack.voice(key, card.word); break;
        }
    }
    movie.place(flashcards::word, nameText).onFrame(rootFrame);
    placeArrows(pack, rootFrame);
    // Reading the first card needs one to exist, so an empty deck gets its arrows and music but
    // makes no promise.
    if (!cards.empty())
        pack.promise(flashcards::promises(keyOf(cards.front())));
}

void placeArrows(Pack& pack, int rootFrame)
{
    MovieBuilder& movie = pack.movie();
    movie.place(flashcards::back, holding(kit::button(kit::Glyph::Back, blue))).onFrame(rootFrame);
    movie.place(flashcards::forward, holding(kit::button(kit::Glyph::Next, green))).onFrame(rootFrame);
    movie.stop();
    pack.music(flashcards::music, "island");
}

} // namespace zunto::content
