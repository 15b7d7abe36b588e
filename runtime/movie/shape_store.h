#pragma once

#include "runtime/movie/unfolding.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace zunto::reading {

/// The bytes of a movie file, and the figures of those of its shapes that were unfolded last. Figures take several
/// times the room of their bytes, and of a catalog's icons only a few are ever wanted at once.
class ShapeStore : public std::enable_shared_from_this<ShapeStore> {
public:
    explicit ShapeStore(std::string file) : file(std::move(file)) {}

    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(file.data()); }
    /// For a shape of the file that has been checked. It keeps the store alive.
    ShapePtr shape(const format::Shape& stored);

private:
    Figures figuresOf(const format::Shape& stored);

    const std::string file;
    std::mutex mutex;
    std::unordered_map<const format::Shape*, Figures> kept;
    std::deque<std::pair<const format::Shape*, std::size_t>> costs; ///< The oldest first.
    std::size_t keptBytes = 0;
};

} // namespace zunto::reading
