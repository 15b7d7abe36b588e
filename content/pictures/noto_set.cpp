/*
 * Indexes a JSON text of icons once, by the offset at which each picture's body starts, and copies
 * a body out only when document() asks for it, wrapped as a whole SVG.
 */
#include "content/pictures/noto_set.h"

namespace zunto::content {

NotoSet::NotoSet(std::string iconsJson) : json(std::move(iconsJson))
{
    // Each picture takes two lines: `"name": {` and `"body": "<path ...>"`.
    constexpr std::string_view bodyKey = R"("body": ")";
    const std::string_view text = json;
    std::string_view previous;
    for (std::size_t start = 0; (start = text.find('"', start)) != text.npos;) {
        const std::string_view line = text.substr(start, text.find('\n', start) - start);
        // A body belongs to the last line with a quote before it. From `"cat": {` the last quote
        // is at 4, so the name is the 3 characters from 1.
        if (line.starts_with(bodyKey) && !previous.empty())
            bodyStarts.emplace(previous.substr(1, previous.rfind('"') - 1), start + bodyKey.size());
        previous = line;
        start += line.size();
    }
}

std::optional<std::string> NotoSet::document(std::string_view name) const
{
    const auto found = bodyStarts.find(name);
    if (found == bodyStarts.end())
        return std::nullopt;
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 128 128">)";
    // A backslash is skipped and the character after it copied, so an escaped quote does not end
    // the body.
    for (std::size_t at = found->second; json.at(at) != '"'; ++at)
        svg += json.at(json[at] == '\\' ? ++at : at); // Only quotes are escaped.
    return svg + "</svg>";
}

} // namespace zunto::content
