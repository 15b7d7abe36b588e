#pragma once

#include "runtime/base/result.h"

#include <cstdint>
#include <memory>

namespace zunto {

/// An open zip archive, read one entry at a time.
class Archive {
public:
    struct Entry {
        std::string name; ///< Exactly as stored, and not to be trusted.
        std::uint64_t size = 0; ///< As declared.
        bool regularFile = true; ///< False for folders, links and devices.
    };

    virtual ~Archive() = default;

    virtual std::size_t count() const = 0;
    virtual Result<Entry> entry(std::size_t index) = 0;
    /// Fails if the content is not of the declared size or has the wrong CRC. It never inflates past that size.
    virtual Result<std::string> read(std::size_t index) = 0;
};

class Archives {
public:
    virtual ~Archives() = default;

    virtual Result<std::unique_ptr<Archive>> open(const std::string& file) = 0;
};

} // namespace zunto
