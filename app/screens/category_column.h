#pragma once

#include "app/catalog.h"
#include "runtime/scope.h"

namespace zunto {

class stories_MainDoc;

/// The catalog's background, and the scrolling column of tabs down its left side.
class CategoryColumn {
public:
    using TabHandler = std::function<void(std::string_view key)>;

    explicit CategoryColumn(stories_MainDoc& host);

    /// A category whose key is not a symbol of the host's movie gets no tab.
    void setAllBtn(const std::vector<Category>& categories, Point scrolledTo, const TabHandler& onTab);
    void select(std::string_view key) const;
    Point scrollPosition() const { return Cat_scroll.position(); }
    void close();

private:
    Clip makeTab(const std::string& key) const;

    stories_MainDoc& host;
    Scope scope;
    std::vector<Clip> catg_arr;
    Scroller Cat_scroll;
};

} // namespace zunto
