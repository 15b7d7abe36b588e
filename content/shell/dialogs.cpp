/*
 * Builds the shell's dialogs and loading cover and exports them as symbols. It also defines the
 * card, the dimmer and the waiting scene, which are shared with other parts of the shell, so a
 * change to one of these shows beyond the dialogs. Clips that need a name, such as text fields,
 * keys and answers, are placed over flat drawings that carry the decoration.
 */
#include "content/kit/button.h"
#include "content/kit/landscape.h"
#include "content/kit/mascot.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pictures/pictures.h"
#include "content/shell/host_parts.h"

#include <fmt/core.h>

namespace zunto::content::shell {
namespace {

using namespace palette;
using kit::Glyph;

/// Dark enough for orange letters to read on it.
constexpr Colour slate = Colour::rgb(0x1C1830);

TextBox interfaceField(const Rect& frame, double size)
{
    return textField(frame, size, ink, "", Face::Interface);
}

Drawing digitKey(int digit)
{
    // Even digits are teal and odd ones blue, so that neighbours in a row of keys differ.
    const Colour colour = digit % 2 == 0 ? teal : blue;
    return kit::tile({112, 108}, colour)
        .add(lettering(std::to_string(digit), 70, ink, Face::Interface).centred({0, -3}));
}

Art answerBox()
{
    const Rect box = Rect::centred({}, 62, 62);
    ClipBuilder answer;
    answer.place(Drawing{}.fill(rectangle(box, 16), cream, wood, 3.5));
    answer.place("txt", interfaceField(box, 45));
    return answer;
}

Art parentalLock()
{
    // In the order of the keys, with zero last. It must stay in step with the digit worked out in
    // the loop below.
    constexpr std::array keyNames{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "zero"};
    ClipBuilder panel;
    panel.frame(Rect::centred({}, 780, 580)).passThrough();
    // The host writes the two lines in an orange that no light ground sets off well enough, so they stand on a slate.
    const Drawing slateBoard =
        Drawing{}.fill(rectangle(Rect::centred({0, -189}, 650, 98), 30), slate, darker(orange, 0.3), 4);
    panel.place(dialogCard({720, 530}, orange)
                    .add(slateBoard)
                    .add(kit::button(Glyph::Lock, yellow).scaled(0.9).moved(-335, -240)));
    panel.place("grownTxt", interfaceField(Rect::centred({0, -212}, 560, 48), 35));
    panel.place("continuetxt", interfaceField(Rect::centred({0, -166}, 640, 48), 35));
    // The boxes are named ans1 to ans4 and centred on x = 0 at -147, -49, 49 and 147. Scaled by
    // 1.35 they are about 84 wide, which leaves 14 between them.
    for (int box = 1; box <= 4; ++box)
        panel.place(fmt::format("ans{}", box), answerBox()).scaled(1.35).at((box - 2.5) * 98, -82);
    // Two rows of five; the row comes from the whole-number division key / 5. Key 7 is named
    // "eight", shows (7 + 1) % 10 = 8 and stands at (0, 166). Key 9 is "zero", as 10 % 10 is 0.
    for (int key = 0; key < 10; ++key)
        panel.place(keyNames[std::size_t(key)], digitKey((key + 1) % 10)).at((key % 5 - 2) * 126, 42 + key / 5 * 124);
    panel.place("cancelBtn", kit::button(Glyph::Close, red)).at(335, -240);
    // The panel is wrapped once more, so its fields and keys lie inside a child named
    // parental_lock.
    return holding(panel, "parental_lock");
}

/// It has no interface text, so its signs must speak every language.
Art exitPopup()
{
    // The dimmer is the bottom layer of this popup itself, whereas the parental lock is drawn
    // without one.
    Drawing dialog = dimmer();
    dialog.add(dialogCard({600, 400}, sky));
    dialog.add(kit::mascot(kit::MascotPose::Wave).still().scaled(0.88).moved(-160, 140));
    Drawing bubble = kit::speechBubble({250, 110}, {-120, 85}).tinted(pale(sky));
    bubble.add(kit::glyph(Glyph::Next, green).fitted(46).moved(-76, 0)).add(picture("door", 90).moved(-2, 0));
    bubble.add(lettering("?", 92, ink, Face::Interface).centred({72, 0}));
    dialog.add(bubble.moved(130, -95));

    ClipBuilder popup;
    popup.place(dialog);
    popup.place("yes", kit::button(Glyph::Tick, green)).height(116).at(62, 92);
    popup.place("no", kit::button(Glyph::Close, red)).height(116).at(198, 92);
    return popup;
}

Art loadingCover()
{
    ClipBuilder cover;
    cover.place(waitingScene());
    cover.place("loadTxt", interfaceField(Rect::centred({0, 170}, 700, 80), 55));
    return cover;
}

} // namespace

Drawing dialogCard(Size size, Colour border)
{
    const Rect box = Rect::centred({}, size.width, size.height);
    Drawing card;
    // The shadow lies 10 lower than the card, so the drawing reaches that much further below the
    // given size.
    card.fill(rectangle({box.x, box.y + 10, box.width, box.height}, 52), night.withAlpha(0.22));
    card.fill(rectangle(box, 52), linear(lighter(border, 0.2), darker(border, 0.12)));
    // The paper is set in by 12, which leaves the border, and its corners are rounder by less to
    // follow it. nightCard in the download panel paints over exactly this shape, so the inset and
    // the radius 41 must change in both places.
    return card.fill(rectangle(box.grown(-12), 41), linear(white, cream));
}

Drawing dimmer()
{
    return Drawing{}.fill(rectangle(kit::sceneBox()), night.withAlpha(0.55));
}

Drawing waitingScene()
{
    Drawing scene;
    scene.fill(rectangle(kit::sceneBox()), linear(lighter(sky, 0.55), lighter(sky, 0.85)));
    scene.add(kit::cloud(0).moved(-400, -170)).add(kit::cloud(1).moved(380, -90));
    return scene.add(kit::mascot(kit::MascotPose::Read).still().moved(0, 100));
}

void exportDialogs(MovieBuilder& movie)
{
    movie.exportSymbol("cover", holding(dimmer()));
    movie.exportSymbol("loadingCover", loadingCover());
    movie.exportSymbol("parentalLock", parentalLock());
    movie.exportSymbol("exitPopup", exitPopup());
    movie.exportSymbol("selectLanguage", languageList());
}

} // namespace zunto::content::shell
