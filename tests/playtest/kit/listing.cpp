/*
 * Flattens the grades' catalogs on the disk into one list, which is read on the first request and
 * shared by later ones. A search copies from it the listings that fit a pattern.
 */
#include "tests/playtest/kit/listing.h"

#include "app/items/driver_lookup.h"
#include "platform/io/local/disk_file_system.h"
#include "runtime/files/files.h"
#include "tests/playtest/kit/child.h"

#include <set>
#include <stdexcept>

namespace zunto {
namespace {

std::vector<Category> catalogOf(const std::string& grade)
{
    DiskFileSystem disk;
    const auto xml = Files{disk, builtApplicationFolder(), {}}.read(inApp(grade + "_Data.xml"));
    // A failed read is passed on as a failed parse, so the one check below catches both.
    const auto catalog = xml ? parseCatalog(*xml) : failure(xml.error());
    if (!catalog)
        throw std::runtime_error{"the catalog of " + grade +
                                 " cannot be read (is the content built?): " + catalog.error()};
    return *catalog;
}

std::vector<Listing> readListings()
{
    std::vector<Listing> listings;
    for (const std::string grade : {"preK", "kinderGarten", "grade1"}) {
        for (const Category& category : catalogOf(grade)) {
            for (const CatalogItem& item : category.items) {
                if (item.isPlayable())
                    listings.push_back(
                        {grade, category.key, item, driverNameOf(item), category.setDownloadZip(item.name)});
            }
        }
    }
    return listings;
}

} // namespace

std::string builtApplicationFolder()
{
    return ZUNTO_CONTENT_DIR "/app";
}

std::string builtServerFolder()
{
    return ZUNTO_CONTENT_DIR "/server";
}

const std::vector<Listing>& allListings()
{
    // If the reading throws, the list stays unmade and the next call tries again.
    static const std::vector<Listing> listings = readListings();
    return listings;
}

std::vector<Listing> distinctItems(std::string_view pattern)
{
    std::vector<Listing> items;
    std::set<std::tuple<std::string, std::string, std::string>> taken;
    for (const Listing& listing : allListings()) {
        // The pattern comes first, so only matching listings enter `taken`. Grade and category are
        // not in the key: an item that preK and grade1 share, with the same driver and archive,
        // comes once, with preK's grade.
        if (matches(pattern, listing.item.name) &&
            taken.emplace(listing.item.name, listing.driver, listing.archive).second)
            items.push_back(listing);
    }
    return items;
}

} // namespace zunto
