/*
 * Turns a cover and its pages into a finished pack. The constructor makes the pack, pages are then
 * added through the class's page() calls, and bound() adds the options screen, the music, a frame
 * and a narration for each page, and the data file. Every page refers to the book's own pack, so
 * bound() must be the last call.
 */
#include "content/stories/story_book.h"

#include "content/kit/button.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/stories/story_text.h"

namespace zunto::content {
namespace {

Drawing modeButton(kit::Glyph sign, std::string_view caption, Colour colour)
{
    return kit::pillButton({370, 96}, colour)
        .add(kit::glyph(sign).moved(-126, -3))
        .add(rimmed(letteringIn({-88, -33, 238, 60}, caption, 36, palette::white, Face::Interface),
                    palette::darker(colour, 0.6), 3));
}

} // namespace

// The pack's initialiser reads the cover, which works because the class declares cover before
// pack; members are initialised in that order, whatever the order written here.
StoryBook::StoryBook(Cover given)
    : cover(std::move(given)), pack(Pack::story(cover.name, kit::storyIcon(cover.heroes, cover.scenery)))
{
    pack.title = cover.title;
}

void StoryBook::addOptions()
{
    // It hangs from the top of the screen, and the widest screen shows no more than its first 430 units.
    const Rect screen{0, 0, 960, 640};
    const Point feet{255, 412};
    const Drawing heroes = standing(cover.heroes.fitted({0, 0, 340, 255}));
    ClipBuilder bg;
    bg.clipTo(rectangle(screen));
    bg.place(kit::scenery(cover.scenery, screen.width)).at(480, 210);
    bg.place(Drawing{}
                 .fill(svgPath("M0 500Q200 440 480 490T960 470V640H0z"),
                       linear(palette::lighter(cover.ground, 0.25), cover.ground))
                 .fill(svgPath("M0 570Q260 630 560 570T960 580V640H0z"),
                       linear(cover.ground, palette::darker(cover.ground, 0.15))));
    // The trinkets grow towards the bottom to look nearer: a foot at y = 550 gives a height of 55,
    // and 622 gives 91. Feet must stay below y = 440, where the height reaches zero.
    for (const Point foot : {Point{110, 560}, {250, 618}, {400, 555}, {560, 622}, {700, 550}, {850, 612}})
        bg.place(cover.trinket).height(foot.y / 2 - 220).at(foot);
    bg.place(kit::groundShadow(heroes.bounds().width)).at(feet);
    bg.place(kit::breathing(heroes)).at(feet);
    bg.place(kit::banner({660, 92}, cover.trim)
                 .add(letteringIn(Rect::centred({0, -4}, 470, 70), cover.title, 50, palette::ink)))
        .at(490, 76);
    bg.place("forme", kit::pulsing(modeButton(kit::Glyph::Speaker, "Read to me", palette::green), 0.03, 36))
        .at(680, 222);
    bg.place("myself", modeButton(kit::Glyph::Book, "Read by myself", palette::blue)).at(680, 346);

    pack.movieAt(fmt::format("OPTION_BG/{}_OPTIONBG", cover.name)).place("bg", bg);
    pack.soundAt("OPTION_BG/OptMusic", Sound::effect("magic").then(Sound::instruction(cover.title), 50ms));
}

Pack StoryBook::bound()
{
    addOptions();
    pack.soundAt("mainbg", Sound::tune(cover.tune));

    const Art band = textBand(cover.trim);
    std::vector<std::string> texts;
    for (const Page& page : pages) {
        texts.push_back(page.text);
        // Taken after the push, so pages count from 1, and frames, narration files and scene
        // elements share the number.
        const int number = static_cast<int>(texts.size());
        pack.movie().state("", page.layer, "picture_BC");
        // Subtracting the band's own top puts that edge exactly on the top of the scene, however
        // high the band is.
        pack.movie().place("paper_WIDE_TC", band).onFrame(number).at(0, -kit::sceneHeight / 2 - band.bounds().y);
        pack.soundAt(fmt::format("MUSIC/snd_{}_sc{}", cover.name, number), Sound::narration(page.text));
    }
    // The data file is written by a callback that needs a Studio for the word times. It captures
    // copies, because the book may be gone by the time it runs. It asks for the same narration
    // text as the sound above, so the times belong to that recording.
    pack.fileAt("DATA/storiesData.xml", [texts, name = cover.name, level = cover.level](const Studio& studio) {
        std::string scenes;
        for (int number = 0; const std::string& text : texts)
            scenes += fmt::format("    {}\n", sceneElement(++number, text, static_cast<int>(level),
                                                           studio.record(Sound::narration(text)).words));
        return fmt::format("<?xml version=\"1.0\"?>\n<STORIES>\n  <STORY title=\"{}\">\n{}  </STORY>\n</STORIES>\n",
                           name, scenes);
    });
    // A member is not moved on return by itself, so without std::move the whole pack would be
    // copied. Afterwards the book's pack is spent, so bound() can be called only once.
    return std::move(pack);
}

} // namespace zunto::content
