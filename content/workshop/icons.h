#pragma once

#include "content/curriculum/catalogs.h"
#include "content/pack/named_icon.h"

namespace zunto::content {

/// The items' icons, with the frames that several have in common split off, so that the icons movie holds each once.
/// Throws `ContentError` if two are the same: a child who cannot read has nothing else to tell items apart by.
std::vector<NamedIcon> iconsOf(const std::vector<Offer>& offers);

} // namespace zunto::content
