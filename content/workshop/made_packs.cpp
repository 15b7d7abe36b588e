/*
 * Runs the chosen recipes and turns their packs into a flat list of offers, one for each item.
 * makePacks works in parallel yet keeps the order of the book. offersOf then checks the items and
 * refuses a name that is used twice, even in different packs.
 */
#include "content/workshop/made_packs.h"

#include "content/base/glob.h"
#include "content/base/parallel.h"

#include <algorithm>
#include <map>
#include <optional>

namespace zunto::content {
namespace {

void checkItem(const Pack& pack, const Item& item)
{
    if (item.name.empty() || item.name.contains("logo") || item.name.contains("navigate"))
        throw ContentError{"an item cannot be called \"{}\": \"logo\" and \"navigate\" mark other things", item.name};
    if (item.icon.bounds().empty())
        throw ContentError{"the item \"{}\" has no icon", item.name};
    // The music must be among the pack's own sounds, as commonSounds are not searched. Folder "A"
    // and music "b" need the path "A/Music/b.mp3".
    const std::string music = fmt::format("{}/Music/{}.mp3", pack.folder, item.music);
    if (!item.music.empty() && std::ranges::count(pack.sounds, music, &Pack::SoundFile::path) == 0)
        throw ContentError{"the item \"{}\" plays {}, which is not in its pack", item.name, music};
}

} // namespace

std::vector<MadePack> makePacks(const RecipeBook& book, const std::string& pattern)
{
    // With a slot for each recipe, the threads write apart and the order survives. A slot stays
    // empty if the name does not fit.
    std::vector<std::optional<Pack>> slots(book.recipes.size());
    parallelFor(slots.size(), [&](std::size_t i) {
        if (const Recipe& recipe = book.recipes[i]; matches(pattern, recipe.name))
            slots[i] = onBehalfOf(recipe.name, recipe.make);
    });
    std::vector<MadePack> packs;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i])
            packs.push_back({book.recipes[i].name, std::move(*slots[i])});
    // An empty book passes with "*", but any other pattern has to find something.
    if (packs.empty() && pattern != "*")
        throw ContentError{"no recipe is called \"{}\"", pattern};
    return packs;
}

std::vector<Offer> offersOf(const std::vector<MadePack>& packs)
{
    std::vector<Offer> offers;
    std::map<std::string, std::string> makers;
    for (const auto& [recipe, pack] : packs) {
        if (pack.items.empty())
            throw ContentError{"{}: the pack has no item", recipe};
        for (const Item& item : pack.items) {
            onBehalfOf(recipe, [&, &pack = pack] { checkItem(pack, item); });
            if (const auto [maker, fresh] = makers.emplace(item.name, recipe); !fresh)
                throw ContentError{"{}: the name \"{}\" is taken by an item of {}", recipe, item.name, maker->second};
            // The offer points to the pack and the item where they lie, so packs must outlive the
            // offers unchanged.
            offers.push_back({recipe, &pack, &item});
        }
    }
    return offers;
}

} // namespace zunto::content
