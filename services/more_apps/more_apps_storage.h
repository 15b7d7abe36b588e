#pragma once

#include "runtime/files/location.h"

#include <optional>

namespace zunto::more_apps {

// On the maker's file server, below its base address.
inline constexpr std::string_view versionPath = "versionInfo/Lexicove-NewMoreapps_Android.txt";
inline constexpr std::string_view feedPath = "xmlForThumbs/Lexicove-NewMoreapps_Android.xml";
inline constexpr std::string_view iconRecordPath = "Lexicove_Android/MoreAppIconData.json";
inline constexpr std::string_view pagePath = "html/Wordolino_Android.html";

/// The store that holds the feed, under the key "Data", with its version.
inline constexpr std::string_view feedStore = "moreAppNew";

inline constexpr std::size_t maxTextBytes = 512 << 10;
inline constexpr std::size_t maxFileBytes = 8 << 20;

/// What follows the last "/".
std::string_view fileNameOf(std::string_view address);
/// The copy on the device of one of the server's own files above.
Location copyOf(std::string_view path);
/// Where a file that the feed names is kept. Nothing unless the name is plain, and is not that of one of the copies.
std::optional<Location> feedFile(std::string_view name);

} // namespace zunto::more_apps
