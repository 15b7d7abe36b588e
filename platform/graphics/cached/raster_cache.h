#pragma once

#include "platform/graphics/cached/sprite.h"

#include <optional>
#include <unordered_map>

namespace zunto {

/// An artwork and the rasters that have been made of it.
struct Portfolio {
    Artwork artwork;
    std::vector<std::shared_ptr<Raster>> rasters;
    /// An exact raster of an object not yet seen, painted a row of tiles at a time while it waits.
    std::shared_ptr<Raster> ahead;
    /// Of a smooth artwork shown coarsely: the larger one of which its rasters are made, held for them.
    std::shared_ptr<const Shape> widened;
};

/// How one object is being shown. It is handed on from frame to frame.
struct Showing {
    Sprite sprite;
    Matrix wanted; ///< From the artwork's space to the screen.
    int framesAtRest = 0;
};

/// Decides which raster stands for an object. One that only moves is copied to the nearest whole pixel; one that
/// turns or changes size is resampled from a raster of about its size; one that has come to rest gets an exact raster,
/// which for a large one on a busy screen is painted a row of tiles at a time. Rasters that can wait are spread over
/// the frames.
class RasterCache {
public:
    TileStore& tiles() { return store; }

    template <typename Subject>
    Portfolio& portfolioOf(Artwork::Kind kind, const std::shared_ptr<const Subject>& subject)
    {
        // No two subjects lie within a few bytes of each other.
        const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(subject.get()) + static_cast<std::uintptr_t>(kind);
        const auto found = portfolios.find(key);
        return (found != portfolios.end() ? found : portfolios.emplace(key, Portfolio{{kind, subject}}).first)->second;
    }

    /// Forgets the artworks that are gone and the rasters that have lost their pixels.
    void beginFrame();
    /// `before` is how the same object showed in the last frame, if it did. `seen` is where it is on the screen.
    Showing show(Portfolio& portfolio, const Matrix& wanted, const PixelBox& seen, const Showing* before);
    /// Shows a smooth artwork that covers the whole of its window, upright, from a coarse raster that is stretched
    /// a little beyond the window's edges, so that they show no seam.
    Showing showCoarsely(Portfolio& portfolio, const Matrix& wanted, const PixelBox& window, const Showing* before);
    /// Paints the coarse raster of such an artwork before it shows.
    void warmCoarsely(Portfolio& portfolio, const Matrix& wanted, const PixelBox& window);
    /// Paints ahead part of a large object that is there but not yet seen, as one is before it fades in, if this frame
    /// has time for it and the object held still since the last. `seen` is where it would show.
    void warm(Portfolio& portfolio, const Matrix& wanted, const PixelBox& seen);
    /// Whether an object of this frame is still waiting for its exact raster.
    bool unsettled() const { return waiting; }

    /// What is known of a node whose insides may be shown as one raster, kept while it is on the screen.
    struct Watch {
        std::uint64_t revision = 0;
        int still = 0; ///< Frames since its insides last changed.
        Matrix toScreen;
        bool whole = false; ///< Shown whole since they did.
        std::optional<bool> fit; ///< Whether its insides can be shown whole at all, once that is asked.
        std::uint64_t frame = 0;
    };
    Watch& watch(std::uint64_t node);
    /// Shows the insides of a node that moves as one raster; nothing once it has come to rest. `pixels` of it are on
    /// the screen.
    std::optional<Showing> showWhole(Portfolio& portfolio, const Matrix& wanted, std::size_t pixels,
                                     const Showing* before);

private:
    Sprite moving(Portfolio& portfolio, const Matrix& wanted, std::size_t pixels, const Showing* before);
    Sprite coarse(Portfolio& portfolio, const Matrix& wanted, const PixelBox& window);
    Sprite settled(Portfolio& portfolio, const Showing& showing, const PixelBox& seen);
    /// Paints part of the portfolio's raster ahead under the matrix, as much as this frame has time for, and tells
    /// whether it is done. It then stands among the portfolio's rasters.
    bool paintAhead(Portfolio& portfolio, const Matrix& wanted, const PixelBox& seen);
    Sprite make(Portfolio& portfolio, const Matrix& matrix, const Matrix& wanted, std::size_t pixels);
    bool affords(const Portfolio& portfolio, std::size_t pixels) const;

    TileStore store;
    std::unordered_map<std::uintptr_t, Portfolio> portfolios;
    std::unordered_map<std::uint64_t, Watch> watches;
    std::uint64_t frame = 0;
    double effort = 0; ///< Spent in this frame.
    std::size_t movingPixels = 0; ///< On the screen, of what moves in this frame,
    std::size_t movedPixels = 0; ///< and in the last.
    bool waiting = false;
};

} // namespace zunto
