/*
 * Turns the feed's XML into a `Feed` that owns its strings. Downloads and thumbnails are collected
 * first, then each page is read as groups of thumbnail numbers, which `indexOf` checks against the
 * thumbnails already gathered. Bad numbers and empty groups are dropped, while broken XML or too
 * many downloads fail the whole feed.
 */
#include "services/more_apps/feed.h"

#include "runtime/base/pieces.h"

#include <pugixml.hpp>

#include <cmath>

namespace zunto {
namespace {

/// The child elements of every child of that name, in document order.
std::vector<pugi::xml_node> entriesOf(pugi::xml_node root, const char* name)
{
    std::vector<pugi::xml_node> entries;
    for (const auto list : root.children(name))
        for (const auto entry : list.children())
            if (entry.type() == pugi::node_element)
                entries.push_back(entry);
    return entries;
}

// A missing attribute gives an empty string, and an unreadable scale gives 0, which `indexOf`
// turns down. The entry itself stays in the list, because pages count thumbnails by position.
Feed::Thumbnail thumbnailOf(pugi::xml_node element)
{
    return {.image = element.attribute("Image").value(),
            .link = element.attribute("ImageClicklink").value(),
            .scale = numberIn(element.attribute("scale").value()).value_or(0),
            .type = element.attribute("type").value(),
            .popupData = element.attribute("popupData").value()};
}

/// The index of the thumbnail with that number, if there is one that can be shown.
std::optional<std::size_t> indexOf(std::string_view numeral, const Feed& feed)
{
    // Numbers in the feed start at 1: of five thumbnails, "3" gives index 2, while "0", "2.5" and
    // "6" give nothing. The range is checked before the cast.
    const double number = numberIn(numeral).value_or(0);
    if (number < 1 || number > static_cast<double>(feed.thumbnails.size()) || number != std::floor(number))
        return std::nullopt;
    const auto index = static_cast<std::size_t>(number) - 1;
    const double scale = feed.thumbnails[index].scale;
    return scale > 0 && scale <= 1 ? std::optional{index} : std::nullopt;
}

void addPage(Feed& feed, pugi::xml_node page)
{
    std::size_t count = 0;
    for (const auto element : page.children()) {
        Feed::Group group{.column = element.attribute("column").as_uint(),
                          .align = element.attribute("align").value(),
                          .bgcolor = Colour::rgb(element.attribute("bgcolor").as_uint())};
        // The count runs over the whole page, not one group, and a number that names no usable
        // thumbnail does not use it up.
        for (const auto numeral : piecesOf(element.child_value(), ','))
            if (const auto index = indexOf(numeral, feed); index && count++ < Feed::maxThumbnailsOnPage)
                group.thumbnails.push_back(*index);
        if (!group.thumbnails.empty())
            feed.groups.push_back(std::move(group));
    }
    // A page that added no group marks the end of the page before it once more, so it leaves no
    // empty page.
    if (!feed.groups.empty())
        feed.groups.back().endsPage = true;
}

} // namespace

Result<Feed> parseFeed(std::string_view xml)
{
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
        !parsed)
        return failure(std::string{"the feed is not XML: "} + parsed.description());
    const auto root = document.document_element();

    Feed feed;
    for (const auto entry : entriesOf(root, "download"))
        if (std::string_view{entry.name()} == "list")
            feed.downloads.emplace_back(trimmed(entry.child_value()));
    if (feed.downloads.size() > Feed::maxDownloads)
        return failure("the feed lists too many files");
    for (const auto entry : entriesOf(root, "functions"))
        feed.thumbnails.push_back(thumbnailOf(entry));
    // Must follow the thumbnails, since a number is only accepted if its thumbnail is already in
    // the feed.
    for (const auto page : entriesOf(root, "section"))
        addPage(feed, page);
    return feed;
}

} // namespace zunto
