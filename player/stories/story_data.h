#pragma once

#include "runtime/base/colour.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zunto {

/// By a story's name, its data string: each scene's fields with "##" between them, and "$$" after each scene.
using StoryDictionary = std::map<std::string, std::string, std::less<>>;

/// Reads "DATA/storiesData.xml". A malformed file holds no story.
StoryDictionary readStoryData(std::string_view xml);

/// The text of one page, and how it is shown.
struct StoryScene {
    std::string text;
    std::string font;
    double textsize = 0; ///< In five-hundredths of the screen's width.
    double width = 0; ///< At which the text wraps. Like `marginLeft`, a fraction of the screen's width.
    double marginLeft = 0;
    double marginTop = 0; ///< A fraction of the screen's height.
    Colour fontcolor;
    Colour fonthighlight;
    std::vector<double> wordTimes; ///< Seconds into the narration. One that is not a number never comes.
};

/// The scene of a frame of the story's movie, from 1. A scene that the string lacks has no text.
StoryScene sceneOf(std::string_view storyData, int frame);

} // namespace zunto
