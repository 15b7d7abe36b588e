#pragma once

#include "app/catalog.h"

namespace zunto {

enum class ItemKind { Game, Activity, Tracing, Story, Song };

ItemKind kindOf(const CatalogItem& item);

/// What comes before the first "_" of an item's name: a game's key, or the word of an activity.
std::string stemOf(std::string_view name);

/// The qualified name of the class that drives the item.
std::string driverNameOf(const CatalogItem& item);

} // namespace zunto
