#pragma once

#include "platform/io/local/descriptor.h"

#include <cstddef>

namespace zunto {

/// Gives the pages of the heap that lie unused back to the system, once the memory that the program holds has grown
/// by a mebibyte since it last did. The allocator keeps what is freed for later blocks, so the holes left between
/// blocks still in use would otherwise be held, however little of them is used again.
class FreedPages {
public:
    /// For a moment in which nothing waits, such as the rest of a frame. Tells whether pages were given back.
    bool giveBack();
    /// What the program holds in memory, in bytes; 0 where the system does not tell.
    std::size_t resident() const;

private:
    /// The system's figures of this process, kept open, since they are read after every frame.
    Descriptor status{"/proc/self/statm", O_RDONLY};
    std::size_t afterLast = resident(); ///< Resident bytes after pages were last given back, or the least since.
};

} // namespace zunto
