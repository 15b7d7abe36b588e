#pragma once

#include "runtime/base/colour.h"
#include "runtime/ports/image_decoder.h"

/// Pictures in memory and in files. Any thread may use these.
namespace zunto {

class PictureDecoder final : public ImageDecoder {
public:
    Result<Image> decode(std::string_view bytes, int maxSide) override;
};

Image blankImage(int width, int height, Colour colour = {.alpha = 0});
/// The colour of a pixel, which must lie in the image.
Colour colourAt(const Image& image, int x, int y);

std::string encodePng(const Image& image);
/// Makes the folders that it needs.
Result<> savePng(const Image& image, const std::string& file);
Result<Image> loadImage(const std::string& file);

} // namespace zunto
