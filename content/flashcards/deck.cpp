#include "content/flashcards/deck.h"

#include "content/kit/button.h"
#include "content/kit/effects.h"
#include "content/kit/motions.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"

namespace zunto::content {
namespace {

using namespace palette;

/// The ribbon reaches a little into this on the widest screens, so the paper ends short of it.
constexpr Rect cardBox = Rect::centred({}, 420, 384);
constexpr Point paperCentre{0, -10};
constexpr Size paperSize{420, 364};
constexpr int restFrame = 2;
constexpr int trickFrames = 46;

void bounce(Placing& picture)
{
    for (const double height : {80, 45}) {
        picture.after(4).at(0, 14).scaled(1.14, 0.82).after(7, Ease::QuadOut).at(0, -height).scaled(0.94, 1.06);
        picture.after(6, Ease::QuadIn).at(paperCentre).scaled(1);
    }
    picture.after(3).at(0, 4).scaled(1.1, 0.9);
}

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

Art cardClip(Pack& pack, const FlashCard& card)
{
    const Path window = rectangle(Rect::centred(paperCentre, paperSize.width - 40, paperSize.height - 44), 24);
    Drawing paper = kit::card(paperSize, card.colour).moved(paperCentre);
    paper.add(kit::rays(300, card.colour.withAlpha(0.3), 14).moved(paperCentre).clipped(window));
    paper.add(kit::glow(170, white).moved(paperCentre)).add(kit::groundShadow(220).moved(0, 128));

    ClipBuilder clip;
    clip.place(paper.frame(cardBox));
    clip.place(kit::starBurst()).frames(restFrame + 28, restFrame + 43).at(paperCentre).scaled(1.7);
    clip.place(kit::breathing(card.resting)).at(paperCentre).frames(1, restFrame);
    Placing& picture = clip.place(card.tickled).frames(restFrame + 1, restFrame + trickFrames).at(paperCentre);
    const auto sound = [&](int frame, std::string_view effect) { clip.label(restFrame + frame, pack.cue(effect)); };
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
    }
    picture.key(restFrame + trickFrames, Ease::BackOut).at(paperCentre).scaled(1);
    return clip.label(restFrame, "stop");
}

Drawing ribbon(const FlashCard& card)
{
    return kit::banner({500, 96}, card.colour).add(letteringIn(Rect::centred({0, -10}, 308, 80), card.word, 62, ink));
}

} // namespace

ClipBuilder cardBackground(const Art& scenery)
{
    ClipBuilder background;
    background.place(scenery).at(kit::wideScene, 0).key(backgroundRestFrame - 1).at(0, 0);
    // Taps never show the last frame.
    return background.label(backgroundRestFrame, "stop").lasts(backgroundRestFrame + backgroundSteps + 1);
}

void placeDeck(Pack& pack, int rootFrame, const std::vector<FlashCard>& cards)
{
    MovieBuilder& movie = pack.movie();
    for (const FlashCard& card : cards)
        movie.place("bg" + card.word, card.background).onFrame(rootFrame);

    ClipBuilder nameText;
    for (const FlashCard& card : cards) {
        movie.place("fruit" + card.word, cardClip(pack, card)).onFrame(rootFrame);
        nameText.state(card.word, ribbon(card));
        pack.commonSound("zz_Games/" + card.word, Sound::word(card.word));
    }
    movie.place("nameText", nameText).onFrame(rootFrame);
    movie.place("leftArrow", holding(kit::button(kit::Glyph::Back, blue))).onFrame(rootFrame);
    movie.place("rightArrow", holding(kit::button(kit::Glyph::Next, green))).onFrame(rootFrame);
    movie.stop();
    pack.music("FLASHCARDS", "island");
}

} // namespace zunto::content
