/*
 * Runs the cycle of a story's pages: a turn moves the movie, lays out its scene and rebuilds the
 * text and buttons. When reading aloud, the narration's position lights the words one after
 * another, and its end starts a pause that leads to the next turn or, on the last page, to the
 * closing event. Without sound only the buttons turn pages, and reaching the last page raises an
 * event at once.
 */
#include "player/stories/story_reader.h"

#include "runtime/files/packs.h"

#include <fmt/core.h>

namespace zunto {
namespace {

constexpr auto pauseAfterPage = 2500ms;

/// Every single blank starts a word, so two in a row have an empty one between them.
std::vector<int> wordStartsOf(std::string_view text)
{
    std::vector<int> starts{0};
    int characters = 0;
    for (const char byte : text) {
        // Positions count characters and not bytes, so UTF-8 continuation bytes are passed over:
        // "so é bom" gives 0, 3, 5 and 8.
        const bool continuation = (byte & 0xc0) == 0x80;
        characters += continuation ? 0 : 1;
        if (byte == ' ')
            starts.push_back(characters);
    }
    starts.push_back(characters);
    return starts;
}

} // namespace

StoriesLyricsClass::StoriesLyricsClass(Stage& stage, Clip library)
    : Driver(stage, ScreenForm::Plain), library(std::move(library)), storyGenAs(stage), page(stage, "story page")
{
}

void StoriesLyricsClass::InitSettings(const StoryDictionary& stories, const Clip& clip, std::string storyName)
{
    _clip = storyGenAs._mClip = clip;
    _storyName = std::move(storyName);
    if (const auto story = stories.find(_storyName); story != stories.end())
        storyData = story->second;
    scope.onClose([this] {
        stage.stopAllSounds();
        page.close();
        storyGenAs.removeAllStuff();
    });
    addStoryLyrics();
}

void StoriesLyricsClass::addStoryLyrics()
{
    page.clear();
    scene = sceneOf(storyData, _clip.frame());
    wordStarts = wordStartsOf(scene.text);
    wordpos = 0;
    drawText();

    const double margin = 0.01 * H;
    btnPre = addPageButton("stprevbutton", -1).setVisible(_clip.frame() > 1);
    placing(btnPre, margin, H - margin - btnPre.height());
    const Clip btnNxt = addPageButton("stnextbutton", 1).setVisible(!_clip.atLastFrame());
    placing(btnNxt, W - margin - btnNxt.width(), H - margin - btnNxt.height());

    if (allowSound) {
        storySndChan = page.play(inPacks(fmt::format("{0}/MUSIC/snd_{0}_sc{1}.mp3", _storyName, _clip.frame())));
        storySndChan.onEnd([this] { storySceneEndedDelayed(); });
        page.eachFrame([this] { onLyricsEnter(); });
    } else if (_clip.atLastFrame()) {
        stage.raise(events::storyEndedByMyself);
    }
}

Clip StoriesLyricsClass::addPageButton(std::string_view symbol, int step)
{
    const Clip button = page.addToRoot(scalingheight(stage.makeSymbol(library, symbol), 0.12));
    page.onTap(button.setName(step > 0 ? "btnNxt" : "btnPre").setInput(Input::Whole), [this, step] { turnPage(step); });
    return button;
}

void StoriesLyricsClass::drawText()
{
    TextBox box{.text = scene.text,
                .format = {.font = scene.font, .size = scene.textsize / 500 * W, .colour = scene.fontcolor},
                .fit = TextFit::Frame};
    lyTxt = stage.makeText(box);
    // The text is measured unwrapped first, and wraps only if that is wider than the limit: a
    // width of 0.6 allows 600 on a screen 1000 wide.
    if (lyTxt.width() > scene.width * W) {
        box.wrap = true;
        box.frame.width = scene.width * W;
        lyTxt.setBox(box);
    }
    const Clip lyMc = page.addToRoot(stage.makeClip().setName("lyMc"));
    placing(lyMc, scene.marginLeft * W, scene.marginTop * H).add(lyTxt.setName("lyTxt"));
}

void StoriesLyricsClass::onLyricsEnter()
{
    // wordStarts has one entry more than there are words, and colourWord reads the entry after the
    // word as its end.
    const bool wordsLeft = wordpos < scene.wordTimes.size() && wordpos + 1 < wordStarts.size();
    // A time that is NaN fails the comparison, so its word and those after it stay unlit. At most
    // one word is lit per frame, so late ones catch up in turn.
    if (!storySndChan.playing() || !wordsLeft || !(scene.wordTimes[wordpos] <= toSeconds(storySndChan.position())))
        return;
    if (wordpos > 0)
        colourWord(wordpos - 1, scene.fontcolor);
    colourWord(wordpos++, scene.fonthighlight);
}

void StoriesLyricsClass::colourWord(std::size_t word, Colour colour) const
{
    TextFormat format = lyTxt.format();
    format.colour = colour;
    lyTxt.setFormat(format, wordStarts[word], wordStarts[word + 1]);
}

void StoriesLyricsClass::storySceneEndedDelayed()
{
    if (wordpos > 0)
        colourWord(wordpos - 1, scene.fontcolor);
    sceneDelay = page.after(pauseAfterPage, [this] { onStorySndComplete(); });
}

void StoriesLyricsClass::onStorySndComplete()
{
    if (!_clip.atLastFrame())
        return turnPage(1);
    // The movie's tap handling and the back button go before listeners hear that the story is
    // over.
    tapPass.cancel();
    btnPre.remove();
    stage.raise(events::storyOver);
}

void StoriesLyricsClass::turnPage(int step)
{
    // The frame moves first, because addStoryLyrics reads it to choose the scene, the narration
    // and the buttons.
    _clip.gotoAndStop(_clip.frame() + step);
    storyGenAs.checkScene();
    storyGenAs.manageScene();
    // The first page is looked after by another driver; from the first turn on, it is done here.
    tapPass = scope.eachFrame([this] { storyGenAs.manageEnterFrame(); });
    addStoryLyrics();
}

} // namespace zunto
