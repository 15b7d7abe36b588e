#pragma once

#include "app/catalog.h"

namespace zunto {

/// An item of the built content, and where a child finds it.
struct Listing {
    std::string grade;
    std::string category;
    CatalogItem item;
    std::string driver; ///< The qualified name.
    std::string archive;
};

/// The folders that the content build wrote.
std::string builtApplicationFolder();
std::string builtServerFolder();

/// Every playable item of every grade, in the catalogs' order. Throws if a catalog cannot be read.
const std::vector<Listing>& allListings();
/// The items whose names fit the pattern. One that stands in several places is given once.
std::vector<Listing> distinctItems(std::string_view pattern);

} // namespace zunto
