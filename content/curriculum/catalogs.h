#pragma once

#include "content/curriculum/curriculum.h"
#include "content/pack/pack.h"

namespace zunto::content {

/// An item that a recipe has made.
struct Offer {
    std::string recipe;
    const Pack* pack = nullptr;
    const Item* item = nullptr;
};

struct Catalogs {
    std::array<std::string, gradeNames.size()> xml;
    int headers = 0; ///< The most that one category has.
};

enum class Offers { All, Some };

/// Throws `ContentError` for an item that no row takes or that one category takes twice and, if all offers are
/// there, for a row that takes no item.
Catalogs makeCatalogs(const Curriculum& curriculum, const std::vector<Offer>& offers, Offers completeness);

} // namespace zunto::content
