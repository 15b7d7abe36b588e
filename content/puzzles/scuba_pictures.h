#pragma once

#include "content/movie/drawing.h"

namespace zunto::content {

/// A picture of the scuba ride, in two parts that come alive each in its own way: the creature, and what it has.
struct ScubaPicture {
    Drawing body;
    Drawing prop;

    Drawing whole() const { return Drawing{body}.add(prop); }
};

/// The picture of a panel of the ride, from 1 to 50, about 260 across and centred on the origin.
ScubaPicture scubaPicture(int panel);

} // namespace zunto::content
