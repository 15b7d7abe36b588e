#pragma once

#include "runtime/scope.h"
#include "services/more_apps/feed.h"

namespace zunto {

class ServiceHost;

/// The thumbnail groups of one feed page, over a backdrop. Each showing takes the next page.
class ThumbnailPanel {
public:
    using TapHandler = std::function<void(Feed::Thumbnail)>;

    ThumbnailPanel(ServiceHost& host, TapHandler moreFn);

    /// Shows a page of the feed, group after group as their thumbnails load, in place of one that is up.
    void show(Feed feed);
    void remove();

private:
    void moreAppPanel();
    void loadedBtn(std::size_t place, const Clip& art);
    void addMoreAppPanel();
    Clip layOut(const Feed::Group& group);
    void AlignMC(const Clip& group, std::string_view align) const;

    ServiceHost& host;
    TapHandler moreFn;
    Feed feed;
    std::size_t MoreAppSectionIndex = 0; ///< The group to build next. It lasts across showings.
    std::vector<Clip> loaders; ///< Of that group; empty handles while they load.
    Clip backdrop;
    Scope scope;
};

} // namespace zunto
