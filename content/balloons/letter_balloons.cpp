#include "content/kit/balloon.h"
#include "content/kit/celebration.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "games/balloons/contract.h"
#include "games/kit/words/letters.h"

namespace zunto::content {
namespace {

using kit::Scenery;

/// The letter on the balloon's face, which bobs a little once the balloon has risen: it is only moved, never drawn
/// again.
Art letterSway()
{
    namespace parts = balloons::correctLetter;
    ClipBuilder holder;
    holder.place(parts::hitArea, Drawing{}.frame(Rect::centred({0, -8}, 150, 176))).passThrough();
    holder.place(parts::letter, textField(Rect::centred(kit::balloonFace.centre(), 96, 84), 70, palette::ink))
        .passThrough();

    ClipBuilder sway;
    sway.place(parts::holder, holder).key(1).key(18).at(0, -5).key(36).at(0, 0);
    return sway.lasts(36);
}

/// A balloon of each colour, one on a frame, with the same letter on all of them.
Art colouredBalloon()
{
    namespace parts = balloons::correctLetter;
    ClipBuilder balloon;
    for (int colour = 1; colour <= parts::colours; ++colour)
        balloon.place(kit::letterBalloon(palette::bright(colour - 1))).onFrame(colour);
    balloon.place(parts::sway, letterSway());
    return balloon.lasts(parts::colours);
}

/// The mark of a wrong press: it springs up, stays a moment and fades.
Art wrongPress()
{
    ClipBuilder mark;
    mark.place(kit::wrongMark()).scaled(0.3).key(6, Ease::BackOut).scaled(1).key(16).key(22).alpha(0);
    return mark.lasts(22);
}

Art question()
{
    ClipBuilder banner;
    banner.place(kit::banner({560, 92}, palette::yellow));
    banner.place(balloons::correctLetter::question, textField(Rect::centred({0, -4}, 500, 64), 48, palette::ink));
    return banner;
}

} // namespace

Pack popTheCorrectLetter()
{
    namespace parts = balloons::correctLetter;
    Pack pack{parts::key};
    auto& scene = pack.movie();
    scene.lasts(parts::playFrame);
    scene.place(balloons::background, kit::livelyScenery(Scenery::Sky));
    for (int k = 1; k <= parts::balloons; ++k)
        scene.place(contract::numbered(parts::balloon, k), colouredBalloon()).stopped().hidden();
    scene.place(parts::banner, question()).passThrough();
    scene.place(parts::burst, kit::balloonBurst(palette::yellow)).hidden().passThrough();
    scene.place(parts::wrongMark, wrongPress()).hidden().stopped().passThrough();
    scene.place(parts::dimmer, kit::dimmer()).hidden();
    scene.place(balloons::confetti, kit::confetti(kit::once(kit::wellDone()))).hidden();
    pack.promise(parts::promises());

    pack.music(parts::music, "playful");
    pack.sound(parts::instruction, Sound::instruction("Pop the balloons with"));
    pack.sound(parts::instructionEnd, Sound::instruction("on them!"));
    for (int number = 1; const std::string_view letter : alphabetLetters) {
        pack.sound(fmt::format("{}_Voxa", letter), Sound::letterName(letter[0]));
        // A row of balloons, two with the letter and one with another, as the child finds them: so the game is told
        // from the one that pops a single balloon of the letter.
        const std::string_view other = alphabetLetters[std::size_t(number) % alphabetLetters.size()];
        Drawing motif;
        for (int k = 0; const std::string_view shown : {letter, other, letter}) {
            const Point at{(k - 1) * 105.0, k == 1 ? -30.0 : 10.0};
            motif.add(kit::letterBalloon(palette::bright(number + k)).scaled(0.55).moved(at));
            motif.add(lettering(shown, 46, palette::ink).moved(kit::balloonFace.centre() * 0.55 + at));
            ++k;
        }
        pack.item(number++, kit::icon(motif, Scenery::Sky));
    }
    pack.sound("ZED_voxa", Sound::word("zed"));
    return pack;
}

} // namespace zunto::content
