/*
 * Hands out shapes that hold no figures themselves but ask this store for them whenever they are
 * wanted. Results are kept under one mutex, by the address of the stored shape.
 */
#include "runtime/movie/shape_store.h"

namespace zunto::reading {
namespace {

constexpr std::size_t mostKeptBytes = 600 << 10;

} // namespace

ShapePtr ShapeStore::shape(const format::Shape& stored)
{
    return std::make_shared<const Shape>(stored.bounds() ? box(*stored.bounds()) : Rect{},
                                         [store = shared_from_this(), &stored] { return store->figuresOf(stored); });
}

Figures ShapeStore::figuresOf(const format::Shape& stored)
{
    const std::lock_guard lock{mutex};
    if (const auto found = kept.find(&stored); found != kept.end())
        return found->second;
    // Making room comes before unfolding, so the newest entry always stays and the total may
    // exceed the limit by its cost.
    for (; keptBytes > mostKeptBytes; costs.pop_front()) {
        kept.erase(costs.front().first);
        keptBytes -= costs.front().second;
    }
    Unfolding unfolding;
    const Figures& figures = kept.emplace(&stored, unfolding.figures(stored)).first->second;
    keptBytes += costs.emplace_back(&stored, unfolding.bytes()).second;
    return figures;
}

} // namespace zunto::reading
