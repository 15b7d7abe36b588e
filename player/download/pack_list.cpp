/*
 * Reads the archive list through pugixml into plain records, and words an archive's size for
 * display.
 */
#include "player/download/pack_list.h"

#include "runtime/base/log.h"

#include <pugixml.hpp>

namespace zunto {

std::string PackInfo::sizeText() const
{
    // The shift divides by 1,048,576: 3,500,000 bytes give 3, while 900,000 give 0 and so "< 1
    // MB".
    const auto megabytes = size >> 20;
    return megabytes == 0 ? "< 1 MB" : fmt::format("{} MB", megabytes);
}

std::vector<PackInfo> parsePackList(std::string_view xml)
{
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        log::warn("the pack list is not XML: {}", parsed.description());
        return {};
    }
    std::vector<PackInfo> packs;
    // Child elements are taken whatever their tag; a missing attribute leaves "" or 0.
    for (const auto entry : document.document_element().children())
        packs.push_back({.fileName = entry.attribute("fileName").value(),
                         .downloadName = entry.attribute("downloadName").value(),
                         .size = entry.attribute("size").as_ullong()});
    return packs;
}

} // namespace zunto
