#pragma once

#include "player/stories/story_data.h"
#include "player/stories/story_movie_driver.h"

namespace zunto {

namespace events {
/// The last page has been read aloud.
inline constexpr std::string_view storyOver = "storyOver";
/// A child who reads alone has come to the last page.
inline constexpr std::string_view storyEndedByMyself = "storyEndedByMyself";
} // namespace events

/// Shows each page's text with the buttons that turn the pages. Reading aloud, it also lights up the words as they are
/// spoken and turns the pages by itself. Its tear-down stops all sounds.
class StoriesLyricsClass final : public Driver {
public:
    /// `library` is the movie that has the page buttons.
    StoriesLyricsClass(Stage& stage, Clip library);
    ~StoriesLyricsClass() override { removeAllStuff(); } // While its members are still there.

    /// The movie stands on its first page, which another driver has laid out.
    void InitSettings(const StoryDictionary& stories, const Clip& clip, std::string storyName);
    /// Calls off a page turn that is waiting.
    void removeTimeout() { sceneDelay.cancel(); }

    bool allowSound = false; ///< Whether it reads aloud. Set it before `InitSettings`.

private:
    void addStoryLyrics();
    Clip addPageButton(std::string_view symbol, int step);
    void drawText();
    void onLyricsEnter();
    void colourWord(std::size_t word, Colour colour) const;
    void storySceneEndedDelayed();
    void onStorySndComplete();
    void turnPage(int step);

    Clip library;
    Clip _clip;
    std::string _storyName;
    std::string storyData;
    StoriesDocClass storyGenAs;
    Subscription tapPass;

    Scope page; ///< The text, the buttons, the narration and the wait after it.
    StoryScene scene;
    TextField lyTxt;
    Clip btnPre;
    std::vector<int> wordStarts; ///< In characters, and last of all the text's length.
    std::size_t wordpos = 0; ///< The next word to light up.
    Channel storySndChan;
    Subscription sceneDelay;
};

} // namespace zunto
