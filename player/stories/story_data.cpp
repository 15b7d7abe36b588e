/*
 * Packs the story file into one string per story, and later unpacks a single scene from it. Writer
 * and reader share the attributes table, whose order fixes the position of each field. Numbers are
 * read leniently: what cannot be read becomes 0 or, for word times, a value that is never reached,
 * and sizes are held to fixed ranges.
 */
#include "player/stories/story_data.h"

#include "runtime/base/pieces.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zunto {
namespace {

/// The fields of a scene, in order; its text follows them.
constexpr std::array<std::string_view, 13> attributes{
    "name",    "width",     "position",      "font",         "marginTop", "marginLeft", "lyrics",
    "scaling", "fontcolor", "fonthighlight", "boldFontsize", "textsize",  "height"};

// Gives one piece more than there are separators, so an empty text yields a single empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // The removal also runs after the last piece, when end is npos and the sum wraps round; min
    // keeps it within the text.
    for (std::size_t end = 0; end != text.npos; text.remove_prefix(std::min(text.size(), end + separator.size()))) {
        end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
    }
    return pieces;
}

/// Decimal, or hexadecimal after "0x". Nothing reads as 0, and anything else as not a number.
double valueOf(std::string_view field)
{
    const std::string_view text = trimmed(field);
    if (!text.starts_with("0x"))
        return text.empty() ? 0 : numberIn(text).value_or(std::nan(""));
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin() + 2, text.end(), value, 16);
    return error == std::errc{} && end == text.end() ? value : std::nan("");
}

double within(const std::string& text, double low, double high)
{
    const double value = valueOf(text);
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

Colour colourIn(const std::string& text)
{
    return Colour::rgb(static_cast<std::uint32_t>(within(text, 0, 0xffffffff)));
}

} // namespace

StoryDictionary readStoryData(std::string_view xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return {};
    StoryDictionary stories;
    for (const pugi::xml_node story : document.document_element().children("STORY")) {
        std::string data;
        for (const pugi::xml_node scene : story.children("SCENE")) {
            // A missing attribute still adds an empty field, which keeps the later ones in place.
            // data() serves as a C string because each name is a whole literal.
            for (const std::string_view name : attributes)
                data.append(scene.attribute(name.data()).value()).append("##");
            data.append(scene.child_value()).append("$$");
        }
        stories[story.attribute("title").value()] = std::move(data);
    }
    return stories;
}

StoryScene sceneOf(std::string_view storyData, int frame)
{
    const std::vector<std::string> scenes = split(storyData, "$$");
    if (frame < 1 || frame > std::ssize(scenes))
        return {};
    const std::vector<std::string> fields = split(scenes[frame - 1], "##");
    // The text is the 14th field. The empty piece after the last "$$" has just one field, so a
    // frame right after the last scene ends here.
    if (fields.size() <= attributes.size())
        return {};
    const auto field = [&](std::string_view name) {
        return fields[std::ranges::find(attributes, name) - attributes.begin()];
    };

    StoryScene scene{.text = fields.back(),
                     .font = field("font"),
                     .textsize = within(field("textsize"), 0, 500),
                     .width = within(field("width"), 0, 10),
                     .marginLeft = within(field("marginLeft"), -10, 10),
                     .marginTop = within(field("marginTop"), -10, 10),
                     .fontcolor = colourIn(field("fontcolor")),
                     .fonthighlight = colourIn(field("fonthighlight"))};
    std::erase(scene.text, '@');
    // An empty field gives the single time 0, so the first word lights up as the narration starts.
    for (const std::string& time : split(field("lyrics"), "#"))
        scene.wordTimes.push_back(valueOf(time));
    return scene;
}

} // namespace zunto
