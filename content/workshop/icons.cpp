#include "content/workshop/icons.h"

#include "content/base/digest.h"
#include "content/movie/content_error.h"
#include "runtime/movie/movie_file.h"

#include <algorithm>
#include <map>
#include <span>

namespace zunto::content {
namespace {

/// None for an icon that is a clip. A shape that was drawn, not read, holds its figures for as long as it lives.
std::span<const Figure> figuresOf(const Art& icon)
{
    const auto* shape = std::get_if<ShapePtr>(&icon.symbol()->body);
    return shape ? (*shape)->figures().list() : std::span<const Figure>{};
}

/// Of all the runs of figures that the icon and others begin with, the length of the one whose sharing saves most.
std::size_t frameLength(const Offer& offer, const std::vector<Offer>& all)
{
    const auto own = figuresOf(offer.item->icon);
    std::vector<std::size_t> alike;
    for (const Offer& other : all)
        if (&other != &offer)
            alike.push_back(std::ranges::mismatch(own, figuresOf(other.item->icon)).in1 - own.begin());
    std::ranges::sort(alike, std::greater{});

    std::size_t best = 0;
    for (std::size_t sharers = 1, mostSaved = 0; sharers <= alike.size(); ++sharers) {
        if (const std::size_t saved = sharers * alike[sharers - 1]; saved > mostSaved) {
            mostSaved = saved;
            best = alike[sharers - 1];
        }
    }
    return best;
}

Art splitAt(const Art& icon, std::size_t frameLength)
{
    const auto figures = figuresOf(icon);
    if (frameLength == 0 || frameLength == figures.size())
        return icon;
    ClipBuilder halves;
    for (const auto half : {figures.first(frameLength), figures.subspan(frameLength)})
        halves.place(Drawing{{half.begin(), half.end()}});
    return halves;
}

} // namespace

std::vector<NamedIcon> iconsOf(const std::vector<Offer>& offers)
{
    std::vector<NamedIcon> icons;
    std::map<std::string, std::string> owners;
    for (const Offer& offer : offers) {
        const Item& item = *offer.item;
        const std::string looks = digest(writeMovie({.root = Art{holding(item.icon)}.symbol()}));
        if (const auto [owner, fresh] = owners.emplace(looks, item.name); !fresh)
            throw ContentError{"{}: the item \"{}\" has the icon of \"{}\"", offer.recipe, item.name, owner->second};
        icons.push_back({item.name, splitAt(item.icon, frameLength(offer, offers))});
    }
    return icons;
}

} // namespace zunto::content
