#pragma once

#include "content/kit/scenery.h"
#include "content/pack/pack.h"

namespace zunto::content {

/// A picture's place in a scene. The stands come up at the middle of both sides, so places keep clear of there.
struct Spot {
    enum class Footing { Ground, Air, Water };

    Point foot; ///< The middle of the picture's lower edge.
    double size; ///< Of its longer side.
    Footing footing = Footing::Ground;
    bool tagAbove = false; ///< Its word goes above it, and not below, where another picture may stand.
};

struct DictionaryEntry {
    std::string word;
    Spot spot;
    /// Unless given, the word's picture. It lies about the origin, at any size.
    std::optional<Art> art = {};
};

struct DictionaryScene {
    kit::Scenery place;
    Drawing props; ///< Laid over the scenery.
    std::vector<DictionaryEntry> entries; ///< In the order in which they come up.
};

/// The picture dictionary of that name. Its icon shows `motif` standing out of a book. Throws `ContentError` for a word
/// that its label cannot carry, and for one whose tag would not be read in full on every screen.
Pack dictionary(const std::string& name, const Drawing& motif, Colour colour,
                const std::vector<DictionaryScene>& scenes);

} // namespace zunto::content
