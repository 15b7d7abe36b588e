#include "platform/graphics/cached/display_list.h"

#include "platform/graphics/placing.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

/// The items that one node can give.
enum class Role : std::uint64_t { Shape, Image, Outline, Clipped, Masked, Finished, Whole, Count };

std::uint64_t keyOf(const Node& node, Role role)
{
    return (node.id + 1) * static_cast<std::uint64_t>(Role::Count) + static_cast<std::uint64_t>(role);
}

/// The nearest whole pixels, if the path is an upright rectangle on the screen.
std::optional<PixelBox> asScissors(const Path& path, const Matrix& toScreen)
{
    const bool upright = toScreen.b == 0 && toScreen.c == 0;
    if (!upright || path.points.size() != 4 || path.verbs != Path::rectangle({}).verbs)
        return std::nullopt;
    const auto& p = path.points;
    const bool acrossFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    if (!acrossFirst)
        return std::nullopt;
    const Rect box = toScreen.map(path.bounds());
    const Point corner{std::rint(box.x), std::rint(box.y)};
    return PixelBox::around(
        {corner.x, corner.y, std::rint(box.right()) - corner.x, std::rint(box.bottom()) - corner.y});
}

/// So many frames in which nothing inside a node has changed before it may be shown whole: a third of a second at the
/// movies' rate, since each time that it is shown whole anew it is painted anew.
constexpr int framesStill = 8;

/// Whether all that a node holds may be painted as one picture: it has more than one part, and nothing in it is cut to
/// a mask, which may stand anywhere else in the tree.
bool fitsWhole(const Node& node)
{
    std::size_t parts = 0;
    const auto look = [&](const auto& self, const Node& at) -> bool {
        parts += (at.shape ? 1 : 0) + (at.image ? 1 : 0);
        return std::ranges::all_of(at.children, [&](const NodePtr& child) {
            return !isDrawn(*child, Pass::Picture) || (!child->mask && self(self, *child));
        });
    };
    return look(look, node) && parts > 1;
}

/// Rasters hold their place in whole numbers of pixels, which must not overflow.
bool isWithinReach(const Rect& box)
{
    constexpr double reach = 1 << 23;
    return std::abs(box.x) < reach && std::abs(box.y) < reach && box.width < reach && box.height < reach;
}

class Flattening {
public:
    Flattening(std::vector<DisplayItem>& items, RasterCache& cache, const DisplayList& before, const PixelBox& screen)
        : items(items), cache(cache), before(before), screen(screen)
    {
    }

    struct Place {
        Matrix toScreen;
        PixelBox window;
        Pass pass;
    };

    void add(const Node& node, const Place& place)
    {
        const bool picture = place.pass == Pass::Picture;
        const Finish finish = picture ? Finish::of(node.pose.alpha, node.pose.tint) : Finish{};
        if (finish.opacity == 0)
            return;
        const std::size_t first = items.size();
        if (!picture || !addWhole(node, place))
            addClipped(node, place);
        if (picture && node.mask && items.size() > first) {
            const std::size_t stencil = items.size();
            add(*node.mask, {maskToScreen(node, place.toScreen), boxOf(first, stencil), Pass::Silhouette});
            cutToStencil(keyOf(node, Role::Masked), first, stencil);
        }
        if (finish != Finish{} && items.size() > first)
            applyFinish(keyOf(node, Role::Finished), first, finish);
    }

private:
    void addClipped(const Node& node, const Place& place)
    {
        if (!node.clip)
            return addContent(node, place);
        if (const auto scissors = asScissors(*node.clip, place.toScreen))
            return addContent(node, {place.toScreen, place.window & *scissors, place.pass});
        Portfolio& outline = cache.portfolioOf(Artwork::Kind::Outline, node.clip);
        const PixelBox window = place.window & PixelBox::around(place.toScreen.map(outline.artwork.bounds())).grown(1);
        const std::size_t first = items.size();
        addContent(node, {place.toScreen, window, place.pass});
        const std::size_t stencil = items.size();
        addSprite(keyOf(node, Role::Outline), outline, {place.toScreen, boxOf(first, stencil), place.pass});
        cutToStencil(keyOf(node, Role::Clipped), first, stencil);
    }

    /// What is inside a node that turns or changes size as a whole, while nothing in it changes, is shown as one
    /// raster rather than as each of its parts resampled on its own. Tells whether it was.
    bool addWhole(const Node& node, const Place& place)
    {
        if (!node.parent || node.clip || node.mask || node.children.empty())
            return false;
        RasterCache::Watch& watch = cache.watch(node.id);
        const Matrix& m = place.toScreen;
        const Matrix& was = watch.toScreen;
        const bool turned = m.a != was.a || m.b != was.b || m.c != was.c || m.d != was.d;
        watch.toScreen = m;
        if (watch.revision != node.revision) {
            watch = {.revision = node.revision, .toScreen = m, .frame = watch.frame};
            return false;
        }
        watch.still = std::min(watch.still + 1, framesStill);
        // It starts to be shown whole as it turns or grows, and goes on so until it has come to rest.
        watch.whole = watch.still == framesStill && (turned || watch.whole);
        if (!watch.whole)
            return false;
        if (!watch.fit)
            watch.fit = fitsWhole(node);
        if (!*watch.fit)
            return watch.whole = false;
        Portfolio& portfolio = cache.portfolioOf(Artwork::Kind::Inside, node.shared_from_this());
        const Rect bounds = m.map(portfolio.artwork.bounds());
        const PixelBox seen = PixelBox::around(bounds) & place.window;
        // One as large as the screen would take a long frame to paint.
        if (seen.area() > screen.area() / 2 || !isWithinReach(bounds) || !m.inverse())
            return watch.whole = false;
        if (seen.empty())
            return true;
        const std::uint64_t key = keyOf(node, Role::Whole);
        const DisplayItem* last = before.find(key);
        auto showing = cache.showWhole(portfolio, m, seen.area(), last ? &last->showing : nullptr);
        if (!showing)
            return watch.whole = false;
        items.push_back({.key = key, .box = showing->sprite.box() & place.window, .showing = std::move(*showing)});
        return true;
    }

    void addContent(const Node& node, const Place& place)
    {
        if (place.window.empty())
            return;
        const auto kind = place.pass == Pass::Picture ? Artwork::Kind::Shape : Artwork::Kind::Silhouette;
        if (node.shape)
            addSprite(keyOf(node, Role::Shape), cache.portfolioOf(kind, node.shape), place);
        if (node.image)
            addSprite(keyOf(node, Role::Image), cache.portfolioOf(Artwork::Kind::Image, node.image), place);
        for (const NodePtr& child : node.children) {
            const Place at{place.toScreen * child->matrix, place.window, place.pass};
            if (isDrawn(*child, place.pass))
                add(*child, at);
            else if (place.pass == Pass::Picture && child->visible && !child->masked)
                warm(*child, at);
        }
    }

    /// A smooth artwork that covers the whole window, upright, is shown from a coarse raster.
    static bool coarsely(const Portfolio& portfolio, const Place& place, const Rect& bounds)
    {
        const Matrix& m = place.toScreen;
        const Rect window = place.window.rect();
        return portfolio.artwork.smooth() && m.b == 0 && m.c == 0 && bounds.x <= window.x && bounds.y <= window.y &&
               bounds.right() >= window.right() && bounds.bottom() >= window.bottom();
    }

    void addSprite(std::uint64_t key, Portfolio& portfolio, const Place& place)
    {
        const Rect bounds = place.toScreen.map(portfolio.artwork.bounds());
        const PixelBox seen = PixelBox::around(bounds) & place.window;
        if (seen.empty() || !isWithinReach(bounds) || !place.toScreen.inverse())
            return;
        const DisplayItem* last = before.find(key);
        const Showing* was = last ? &last->showing : nullptr;
        Showing showing = coarsely(portfolio, place, bounds)
                              ? cache.showCoarsely(portfolio, place.toScreen, place.window, was)
                              : cache.show(portfolio, place.toScreen, seen, was);
        items.push_back({.key = key, .box = showing.sprite.box() & place.window, .showing = std::move(showing)});
    }

    /// What waits unseen, as a picture does before it fades in, is painted ahead while a frame has time for it.
    void warm(const Node& node, const Place& place)
    {
        if (node.shape)
            warmSprite(cache.portfolioOf(Artwork::Kind::Shape, node.shape), place);
        if (node.image)
            warmSprite(cache.portfolioOf(Artwork::Kind::Image, node.image), place);
        for (const NodePtr& child : node.children)
            if (child->visible && !child->masked)
                warm(*child, {place.toScreen * child->matrix, place.window, place.pass});
    }

    void warmSprite(Portfolio& portfolio, const Place& place)
    {
        const Rect bounds = place.toScreen.map(portfolio.artwork.bounds());
        const PixelBox seen = PixelBox::around(bounds) & place.window;
        if (seen.empty() || !isWithinReach(bounds) || !place.toScreen.inverse())
            return;
        if (coarsely(portfolio, place, bounds))
            cache.warmCoarsely(portfolio, place.toScreen, place.window);
        else
            cache.warm(portfolio, place.toScreen, seen);
    }

    PixelBox boxOf(std::size_t first, std::size_t end) const
    {
        PixelBox box;
        for (std::size_t i = first; i < end; i += items[i].length())
            box = box | items[i].box;
        return box;
    }

    /// Makes a group of the items from `first` on, of which those from `stencil` on are its stencil.
    void group(DisplayItem head, std::size_t first, std::size_t stencil)
    {
        head.contents = stencil - first;
        head.stencil = items.size() - stencil;
        for (std::size_t i = first; i < items.size(); i += items[i].length())
            items[i].within = 2 * head.key + (i >= stencil);
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(first), std::move(head));
    }

    void cutToStencil(std::uint64_t key, std::size_t first, std::size_t stencil)
    {
        // A group of which nothing shows stays in the list too, so that its items keep their rasters.
        if (stencil > first)
            group({.key = key, .box = boxOf(first, stencil) & boxOf(stencil, items.size())}, first, stencil);
    }

    void applyFinish(std::uint64_t key, std::size_t first, const Finish& finish)
    {
        DisplayItem& only = items[first];
        if (first + only.length() == items.size() && only.finish == Finish{})
            only.finish = finish;
        else
            group({.key = key, .box = boxOf(first, items.size()), .finish = finish}, first, items.size());
    }

    std::vector<DisplayItem>& items;
    RasterCache& cache;
    const DisplayList& before;
    PixelBox screen;
};

/// What lies under a cover of the whole screen is given no box, so that it costs neither time nor tiles.
void claimWhatShows(std::vector<DisplayItem>& items, const PixelBox& screen)
{
    bool covered = false;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (covered)
            item->box = {};
        else if (!item->isGroup() && item->showing.sprite.claim(item->box))
            covered = !item->within && item->finish.opacity == 255 && item->box == screen;
    }
}

} // namespace

void DisplayList::build(const Node& root, const Matrix& view, const PixelBox& screen, RasterCache& cache,
                        const DisplayList& before)
{
    list.clear();
    places.clear();
    cache.beginFrame();
    if (isDrawn(root, Pass::Picture))
        Flattening{list, cache, before, screen}.add(root, {view * root.matrix, screen, Pass::Picture});
    claimWhatShows(list, screen);
    for (const DisplayItem& item : list)
        places.emplace_back(item.key, places.size());
    std::ranges::sort(places);
}

const DisplayItem* DisplayList::find(std::uint64_t key) const
{
    const auto found = std::ranges::lower_bound(places, std::pair{key, std::size_t{0}});
    return found != places.end() && found->first == key ? &list[found->second] : nullptr;
}

} // namespace zunto
