#pragma once

#include "content/movie/drawing.h"
#include "runtime/movie/movie.h"

namespace zunto::content {

class ClipBuilder;

/// Anything that can be placed: a drawing, a clip or a text field. It never changes, and copies share one symbol.
class Art {
public:
    /// An empty clip.
    Art();
    Art(const Drawing& drawing);
    Art(const ClipBuilder& clip);
    Art(const TextBox& field);
    explicit Art(SymbolPtr symbol);

    const SymbolPtr& symbol() const { return shared; }
    /// On its first frame, hidden parts included, as a game will measure it.
    const Rect& bounds() const { return box; }
    int frames() const;
    /// What shows on one frame, as a drawing, if the clips inside have played along. Text fields are left out.
    Drawing still(int frame = 1) const;

private:
    SymbolPtr shared;
    Rect box;
};

} // namespace zunto::content
