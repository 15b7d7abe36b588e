#include "services/more_apps/thumbnail_panel.h"

#include "services/more_apps/feed_art.h"
#include "services/service_host.h"

#include <algorithm>

namespace zunto {

ThumbnailPanel::ThumbnailPanel(ServiceHost& host, TapHandler moreFn)
    : host(host), moreFn(std::move(moreFn)), scope(host.stage, "more-apps panel")
{
}

void ThumbnailPanel::show(Feed stored)
{
    remove();
    feed = std::move(stored);
    if (MoreAppSectionIndex >= feed.groups.size())
        MoreAppSectionIndex = 0;
    if (!feed.groups.empty())
        moreAppPanel();
}

void ThumbnailPanel::remove()
{
    scope.clear();
    feed = {};
    loaders.clear();
    backdrop = {};
}

void ThumbnailPanel::moreAppPanel()
{
    const auto& listed = feed.groups[MoreAppSectionIndex].thumbnails;
    loaders.assign(listed.size(), {});
    for (std::size_t place = 0; place < listed.size(); ++place)
        loadFeedArt(scope, feed.thumbnails[listed[place]].image,
                    [this, place](const Clip& art) { loadedBtn(place, art); });
}

void ThumbnailPanel::loadedBtn(std::size_t place, const Clip& art)
{
    addMoreAppPanel();
    loaders[place] = art;
    if (std::ranges::count(loaders, Clip{}) > 0)
        return;

    const auto& group = feed.groups[MoreAppSectionIndex];
    AlignMC(layOut(group), group.align);
    MoreAppSectionIndex = (MoreAppSectionIndex + 1) % feed.groups.size();
    if (!group.endsPage)
        moreAppPanel();
}

void ThumbnailPanel::addMoreAppPanel()
{
    if (!backdrop)
        backdrop = scope.addToRoot(host.stage.makeSymbol(host.movie, "moreAppPanelMC"))
                       .scaleToHeight(1.01 * host.screen.height);
}

Clip ThumbnailPanel::layOut(const Feed::Group& group)
{
    const Clip clip = scope.addToRoot(host.stage.makeClip().setName("moreAppGroup"));
    const Clip backing = clip.add(host.stage.makeClip());
    for (std::size_t k = 0; k < loaders.size(); ++k) {
        const auto& thumbnail = feed.thumbnails[group.thumbnails[k]];
        const Clip& art = loaders[k].scaleToHeight(thumbnail.scale * host.screen.height);
        if (k > 0 && group.column > 0 && k % group.column == 0)
            art.moveTo({0, loaders[k - 1].y() + 1.5 * art.height()});
        else if (k > 0)
            art.moveTo(loaders[k - 1].position() + Point{1.05 * loaders[k - 1].width(), 0});

        // As a whole, so that no name inside an outside movie is ever the target of a tap.
        const Clip holder = clip.add(host.stage.makeClip().setName("holder").setInput(Input::Whole));
        holder.add(art);
        scope.onTap(holder, [this, thumbnail] { moreFn(thumbnail); });
    }

    // Unseen, it catches the taps between the thumbnails, which would else dismiss the title overlay.
    constexpr double outline = 5;
    backing.drawRect(Rect{0, 0, clip.width(), clip.height()}.grown(outline / 2), group.bgcolor).setAlpha(0);
    return clip;
}

void ThumbnailPanel::AlignMC(const Clip& group, std::string_view align) const
{
    const auto [W, H] = host.screen;
    const auto [w, h] = group.bounds().size();
    const std::pair<std::string_view, Point> places[]{
        {"bottomleft", {0, H - h}},
        {"bottomright", {W - w, H - h}},
        {"topright", {W - w, 0}},
        {"centerBottom", {W / 2 - w / 2, H - h}},
        {"rightCenter", {W - 1.15 * w, H / 2 - h / 2.2}},
        {"leftCenter", {w / 5, H / 2 - h / 2.2}},
    };
    for (const auto& [word, place] : places) // Any other word leaves it at the top left.
        if (word == align)
            group.moveTo(place);

    if (align == "rightCenter")
        backdrop.moveTo({W - backdrop.width() / 2, H / 2});
    else if (align == "leftCenter")
        backdrop.moveTo({backdrop.width() / 2, H / 2});
}

} // namespace zunto
