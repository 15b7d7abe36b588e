#pragma once

#include "player/stories/story_reader.h"

namespace zunto {

class stories_MainDoc;

/// A story from its options screen to its end menu. One whose movies or data cannot be used leads to the catalog.
class StoriesScreen {
public:
    explicit StoriesScreen(stories_MainDoc& host);

    /// `onShown` hears of each movie that comes onto the screen: the options, and then the story.
    void show(std::string story, std::function<void(const Clip&)> onShown);
    void close();

private:
    void showStoryOptions();
    void processStXML(const Result<std::string>& file);
    void _stOptLoaded(const Clip& options);
    void setOptions(bool readForMe);
    void _stSwfLoaded(const Clip& movie);
    void storyEnded();
    void removeAllmenuAndReplay();
    /// The home button of the options and of the story.
    void backFromStory();
    void backStoryOG();

    Location inStory(std::string_view path) const;
    void loadMovie(std::string_view name, std::function<void(const Clip&)> loaded);
    void giveUp(std::string_view reason);

    stories_MainDoc& host;
    Scope visit; ///< From the catalog back to the catalog.
    Scope screen; ///< The options, or one reading of the story.
    std::function<void(const Clip&)> shown;
    std::string rhyme_name;
    StoryDictionary _stDict;
    bool story_Replay = false;
    bool allowSound = false;
    std::shared_ptr<StoriesDocClass> StoriesGenAS;
    std::shared_ptr<StoriesLyricsClass> stLy;
    Clip menuAndReply;
};

} // namespace zunto
