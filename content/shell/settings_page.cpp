/*
 * Draws the settings page and the list from which a language is chosen. Both take a language's
 * name, letter, face and colour from one table, through languageBadge and languageName. Languages
 * are counted from 1 throughout, and the table is read at one less. Headings and links are empty
 * named text fields, while the names of the languages are drawn as lettering, each in its own
 * face.
 */
#include "content/kit/button.h"
#include "content/kit/mascot.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/shell/host_parts.h"

#include <fmt/core.h>

namespace zunto::content::shell {
namespace {

using namespace palette;
using kit::Glyph;

/// Languages are shown by their own letters and names, not by flags.
struct LanguageSign {
    std::string_view name;
    std::string_view letter;
    Face face;
    // Darkened behind the badge's letter, lightened for the row in the list, and used as it is for
    // the rim of the selected row.
    Colour colour;
};

// Language n is entry n - 1, and the names lang1, lang2 and so on in the list follow from the same
// order.
constexpr LanguageSign signs[languages]{
    {"English", "A", Face::Interface, blue},    {"한국어", "한", Face::Korean, teal},
    {"Español", "Ñ", Face::Interface, orange},  {"简体中文", "中", Face::Chinese, red},
    {"Português", "Ç", Face::Interface, green},
};

constexpr Size pageCard{620, 470};
constexpr Point pageCentre{0, 50};
/// The links are written in white at first and in black after a change of language. Both have a contrast of 4.5 on it.
constexpr Colour linkGround = Colour::rgb(0x2A76D2);

// Korean and Chinese names are set at nine tenths of the size, so 38 becomes 34.2. The language
// must lie between 1 and `languages`, as nothing checks it before the table is read.
Drawing languageName(int language, double size)
{
    const LanguageSign& sign = signs[language - 1];
    return lettering(sign.name, sign.face == Face::Interface ? size : 0.9 * size, ink, sign.face);
}

Art languageButton()
{
    constexpr Rect box = Rect::centred({}, 500, 104);
    Drawing pill;
    pill.fill(rectangle({box.x, box.y + 6, box.width, box.height}, 52), darker(lime, 0.3));
    pill.fill(rectangle(box, 52), linear(lighter(lime, 0.85), lighter(lime, 0.62)), lime, 4);
    pill.fill(rectangle({-20, -38, 256, 76}, 38), white);

    ClipBuilder button;
    button.place(pill);
    // Scaled by 1.25 the field is 200 wide and runs from -232 to -32, which keeps it clear of the
    // white pill that begins at -20.
    button.place("setLangPrio", textField(Rect::centred({}, 160, 44), 28, ink, "", Face::Interface))
        .at(-132, 0)
        .scaled(1.25);
    for (int language = 1; language <= languages; ++language) {
        Drawing choice = languageBadge(language).scaled(0.62).moved(20, 0);
        button.state("", choice.add(languageName(language, 32).moved(138, 0)));
    }
    return button;
}

void placeLink(ClipBuilder& page, std::string name, Point centre)
{
    constexpr double enlarged = 1.45;
    const Rect box = Rect::centred(centre, 420, 76);
    Drawing pill;
    pill.fill(rectangle({box.x, box.y + 5, box.width, box.height}, 38), darker(linkGround, 0.5));
    page.place(pill.fill(rectangle(box, 38), linkGround));
    // The field is made smaller by the factor that later enlarges it, so it ends up as large as
    // the pill: 420 / 1.45 is about 290, and scaled back it is 420 again. Its text of 20 appears
    // at 29.
    const Rect frame = Rect::centred({}, box.width / enlarged, box.height / enlarged);
    page.place(std::move(name), textField(frame, 20, white, "", Face::Interface)).at(centre).scaled(enlarged);
}

Art languageEntry(int language)
{
    constexpr Rect box = Rect::centred({}, 400, 82);
    const Colour colour = signs[language - 1].colour;
    Drawing row;
    row.fill(rectangle(box, 41), lighter(colour, 0.84));
    row.add(languageBadge(language).scaled(0.68).moved(-158, 0));
    const Drawing name = languageName(language, 38);
    // Subtracting the left edge of the name's bounds makes each name begin at -105, however long
    // it is. A name whose bounds start at -60 is moved by -45.
    row.add(name.moved(-105 - name.bounds().x, 0));

    // The rim and the tick are kept out of the row and get a name of their own, so that they can
    // be shown or hidden without touching the rest of the entry.
    Drawing mark;
    mark.stroke(rectangle(box, 41), colour, 5).add(kit::button(Glyph::Tick, green).scaled(0.6).moved(158, 0));

    ClipBuilder entry;
    entry.place(row);
    entry.place("selected", mark);
    return entry;
}

} // namespace

// The disc has a radius of 50, which callers scale to their need: 0.62 gives 31 on the button,
// 0.68 gives 34 in the list.
Drawing languageBadge(int language)
{
    const LanguageSign& sign = signs[language - 1];
    Drawing badge;
    badge.fill(circle({}, 50), linear(darker(sign.colour, 0.45), darker(sign.colour, 0.58))); // Deep enough for white.
    return badge.add(lettering(sign.letter, sign.face == Face::Interface ? 66 : 56, white, sign.face).centred());
}

Art settingsPage()
{
    Drawing room = kit::scenery(kit::Scenery::Playroom);
    // The veil goes on before the head and the card, so it pales the room alone.
    room.fill(rectangle(kit::sceneBox()), white.withAlpha(0.3));
    room.add(kit::mascotHead().scaled(0.64).moved(0, -238));
    room.add(dialogCard(pageCard, blue).moved(pageCentre));

    ClipBuilder page;
    page.place(room);
    page.place("supTxt", textField(Rect::centred({}, 400, 44), 30, ink, "", Face::Interface)).at(0, -122).scaled(1.35);
    page.place("setLanguage", languageButton()).at(0, -18);
    placeLink(page, "privacyPolicy", {0, 104});
    placeLink(page, "termsOfService", {0, 198});
    page.place("txt5", textField(Rect::centred({0, 256}, 500, 26), 20, white, "", Face::Interface));
    return page;
}

Art languageList()
{
    ClipBuilder list;
    // The back button stays within reach, while the page's own buttons do not.
    list.place(dimmer()).passThrough();
    // The frame is the settings page's card and not the list's own, which is taller: 540 against
    // 470.
    list.frame(Rect::centred(pageCentre, pageCard.width, pageCard.height));
    list.place(dialogCard({490, 540}, lime).moved(0, 10));
    // Rows are 94 apart and 82 high, which leaves gaps of 12. The third stands at 10, the middle
    // of the card, and the first at 10 - 2 * 94 = -178.
    for (int language = 1; language <= languages; ++language)
        list.place(fmt::format("lang{}", language), languageEntry(language)).at(0, 10 + (language - 3) * 94);
    list.place("closeBtn", kit::button(Glyph::Close, red)).height(84).at(240, -250);
    return list;
}

} // namespace zunto::content::shell
