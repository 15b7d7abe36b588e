/*
 * Turns the XML of a grade's catalog into categories and answers questions about their items by
 * name. Parsing runs from parseCatalog through readCategory to readItem, and the finished
 * categories hold plain copies, so nothing depends on the XML afterwards. The lookups go through
 * findInArray, so where a name is listed twice its first item decides. The path lookups first ask
 * isStory, because a story is known by its own name and other items by their text.
 */
#include "app/catalog.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace zunto {
namespace {

CatalogItem readItem(pugi::xml_node swf, pugi::xml_node lyrics)
{
    // An absent attribute or LYRICS element needs no check here: pugixml then yields an empty text
    // or 0.
    return {.name = swf.attribute("NAME").value(),
            .type = swf.attribute("TYPE").value(),
            .text = swf.text().get(),
            .numTimes = swf.attribute("NUMTIMES").as_int(),
            .songPos = swf.attribute("SONGPOS").as_double(),
            .endPos = swf.attribute("ENDPOS").as_double(),
            .lyricsName = lyrics.attribute("NAME").value(),
            .lyricsData = lyrics.text().get(),
            .activityType = swf.attribute("ACTIVITYTYPE").value(),
            .activityNum = swf.attribute("ACTIVITYNUM").as_int(),
            .soundArray = splitAtCommas(swf.attribute("SOUNDARRAY").value()),
            .startSound = swf.attribute("STARTSOUND").value()};
}

Category readCategory(pugi::xml_node element)
{
    Category category{.key = element.name()};
    pugi::xml_node lyrics = element.child("LYRICS");
    // Movies and lyrics are paired by position: the third SWF takes the third LYRICS, however the
    // two are interleaved. Once the lyrics run out the node is null, and the remaining items get
    // empty lyrics.
    for (const pugi::xml_node swf : element.children("SWF")) {
        category.items.push_back(readItem(swf, lyrics));
        lyrics = lyrics.next_sibling("LYRICS");
    }
    return category;
}

} // namespace

std::optional<std::size_t> Category::findInArray(std::string_view name) const
{
    const auto found = std::ranges::find(items, name, &CatalogItem::name);
    return found == items.end() ? std::nullopt : std::optional<std::size_t>{found - items.begin()};
}

std::string Category::setName(std::string_view name) const
{
    const auto position = findInArray(name);
    return position ? items[*position].text : "";
}

bool Category::isStory(std::string_view name) const
{
    const auto position = findInArray(name);
    // In the stories category even a name that is not listed counts as a story.
    return holdsStories() || (position && items[*position].isStory());
}

std::string Category::checkSwitch(std::string_view name) const
{
    return isStory(name) ? std::string{name} : setName(name);
}

std::string Category::setDownloadZip(std::string_view name) const
{
    if (isStory(name))
        return std::string{name};
    constexpr std::string_view folder = "/SWF/";
    const std::string path = setName(name);
    const auto packEnd = path.find(folder);
    if (packEnd == std::string::npos)
        return "";
    const std::string file = path.substr(packEnd + folder.size());
    // The pack's folder and the file's stem are joined by "^": "Pack1/SWF/Cat_2.swf" gives
    // "Pack1^Cat_2". The stem ends at the first dot, or is the whole rest if there is none.
    return path.substr(0, packEnd) + "^" + file.substr(0, file.find('.'));
}

Result<std::vector<Category>> parseCatalog(std::string_view xml)
{
    pugi::xml_document document;
    // Trimming drops the line breaks and indents around an element's text, which would otherwise
    // become part of a movie's path.
    const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed)
        return failure(parsed.description());
    const pugi::xml_node root = document.child("LOADSWF");
    if (!root)
        return failure("its root is not LOADSWF");

    std::vector<Category> categories;
    for (const pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element)
            categories.push_back(readCategory(child));
    }
    return categories;
}

int contentNumber(std::string_view name)
{
    const auto mark = name.find('_');
    if (mark == std::string_view::npos)
        return 0;
    std::string_view digits = name.substr(mark + 1);
    digits = digits.substr(0, digits.find('_'));
    int number = 0;
    const char* end = digits.data() + digits.size();
    // The digits must fill the whole part: "Cat_12_b" gives 12, but "Cat_1x" gives 0. An empty or
    // overflowing part leaves number at its initial 0.
    return std::from_chars(digits.data(), end, number).ptr == end ? number : 0;
}

std::vector<std::string> splitAtCommas(std::string_view list)
{
    std::vector<std::string> entries;
    // The test admits begin == size, so a trailing comma still yields its blank entry: "a,,b,"
    // gives "a", "", "b" and "".
    for (std::size_t begin = 0; !list.empty() && begin <= list.size();) {
        const std::size_t end = std::min(list.find(',', begin), list.size());
        entries.emplace_back(list.substr(begin, end - begin));
        begin = end + 1;
    }
    return entries;
}

std::string listEntry(std::string_view list, int index)
{
    const auto entries = splitAtCommas(list);
    return index >= 0 && index < std::ssize(entries) ? entries[std::size_t(index)] : "";
}

} // namespace zunto
