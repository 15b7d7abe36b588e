#include "runtime/movie/shape_store.h"

namespace zunto::reading {
namespace {

constexpr std::size_t mostKeptBytes = 600 << 10;

} // namespace

ShapePtr ShapeStore::shape(const format::Shape& stored, Unfolding& reader)
{
    const Figures checked = unfold(stored, reader);
    return std::make_shared<const Shape>(checked.bounds(),
                                         [store = shared_from_this(), &stored] { return store->figuresOf(stored); });
}

Figures ShapeStore::figuresOf(const format::Shape& stored)
{
    const std::lock_guard lock{mutex};
    const auto found = kept.find(&stored);
    Unfolding again;
    return found != kept.end() ? found->second : unfold(stored, again);
}

Figures ShapeStore::unfold(const format::Shape& stored, Unfolding& unfolding)
{
    const std::size_t before = unfolding.bytes();
    const Figures figures = unfolding.figures(stored);
    for (; keptBytes > mostKeptBytes; costs.pop_front()) {
        kept.erase(costs.front().first);
        keptBytes -= costs.front().second;
    }
    kept.emplace(&stored, figures);
    keptBytes += costs.emplace_back(&stored, unfolding.bytes() - before).second;
    return figures;
}

} // namespace zunto::reading
