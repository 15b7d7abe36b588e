#pragma once

#include "runtime/base/colour.h"
#include "runtime/base/result.h"

#include <string_view>
#include <vector>

namespace zunto {

/// The more-apps feed, as docs/hosting.md describes it, without its malformed parts.
struct Feed {
    static constexpr std::size_t maxDownloads = 200;
    static constexpr std::size_t maxThumbnailsOnPage = 32;

    struct Thumbnail {
        std::string image;
        std::string link;
        double scale = 0; ///< Its height, as a fraction of the screen's, in (0, 1].
        std::string type;
        std::string popupData;
    };

    /// Never empty.
    struct Group {
        std::vector<std::size_t> thumbnails; ///< Indices into the feed's.
        std::size_t column = 0; ///< Thumbnails to a row; 0 for a single row.
        std::string align;
        Colour bgcolor;
        bool endsPage = false;
    };

    std::vector<std::string> downloads; ///< Addresses, unchecked.
    std::vector<Thumbnail> thumbnails;
    std::vector<Group> groups; ///< Page after page.
};

Result<Feed> parseFeed(std::string_view xml);

} // namespace zunto
