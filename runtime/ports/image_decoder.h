#pragma once

#include "runtime/base/result.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zunto {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; ///< Row by row, as premultiplied 0xAARRGGBB.
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    /// Decodes PNG or JPEG. Refuses, before decoding it, a picture with a side longer than `maxSide`.
    virtual Result<Image> decode(std::string_view bytes, int maxSide) = 0;
};

} // namespace zunto
