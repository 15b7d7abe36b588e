/*
 * Sorts a catalog item into its kind by its type alone, then names the driver class from the field
 * which that kind uses: the item's name for games and tracing, the activity type for activities.
 */
#include "app/items/driver_lookup.h"

#include "games/kit/driver_table.h"

namespace zunto {

ItemKind kindOf(const CatalogItem& item)
{
    if (item.type == "GAME")
        return ItemKind::Game;
    if (item.type == "COMMONCLASS")
        return ItemKind::Activity;
    if (item.type == "TRACE")
        return ItemKind::Tracing;
    // Any unknown or empty type counts as a song.
    return item.type == "STORY" ? ItemKind::Story : ItemKind::Song;
}

std::string stemOf(std::string_view name)
{
    return std::string{name.substr(0, name.find('_'))};
}

std::string driverNameOf(const CatalogItem& item)
{
    switch (kindOf(item)) {
    case ItemKind::Game: return qualifiedDriverName(DriverKind::Game, stemOf(item.name));
    case ItemKind::Activity: return qualifiedDriverName(DriverKind::Activity, item.activityType);
    // "CatABC_3" gives "Cat"; a name without "ABC" is used whole.
    case ItemKind::Tracing: return qualifiedDriverName(DriverKind::Tracing, item.name.substr(0, item.name.find("ABC")));
    case ItemKind::Story: return "story";
    case ItemKind::Song: break;
    }
    return "GeneralDocClass";
}

} // namespace zunto
