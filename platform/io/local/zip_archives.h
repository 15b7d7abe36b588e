#pragma once

#include "runtime/ports/archives.h"

namespace zunto {

/// Zip files on the disk.
class ZipArchives : public Archives {
public:
    Result<std::unique_ptr<Archive>> open(const std::string& file) override;
};

} // namespace zunto
