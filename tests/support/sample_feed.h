#pragma once

#include <map>
#include <string>

namespace zunto {

/// The files of a more-apps storage at that base address, by their paths, with version 3 of a feed of two pages.
///
/// The first page has a page thumbnail (orange), a store thumbnail and a popup thumbnail in a strip at the right.
/// The second has five thumbnails in three columns at the top left, and one at the bottom right.
/// The web page is green all over, and all of it is its back link.
std::map<std::string, std::string> sampleFeed(const std::string& base);

} // namespace zunto
