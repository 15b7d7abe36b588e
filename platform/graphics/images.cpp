/*
 * Converts PNG and JPEG bytes to premultiplied ARGB images and such images back to PNG, through
 * Qt. Rows of these 32-bit pixels have no padding, in Qt or in the image's own vector, so decoding
 * copies the whole picture in one go and encoding reads the pixels in place. Loading a file ends
 * in the decoder and saving one starts with the encoder, so files and bytes in memory follow the
 * same path.
 */
#include "platform/graphics/images.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cstring>

namespace zunto {
namespace {

/// The format is chosen here, so that outside bytes never reach any other of the machine's decoders.
const char* formatOf(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG") ? "png" : bytes.starts_with("\xFF\xD8\xFF") ? "jpeg" : nullptr;
}

} // namespace

Result<Image> PictureDecoder::decode(std::string_view bytes, int maxSide)
{
    const char* format = formatOf(bytes);
    if (!format)
        return failure("neither a PNG nor a JPEG picture");
    // Wraps the bytes without copying them, so they must outlive the reader.
    QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    QBuffer buffer{&data};
    QImageReader reader{&buffer, format};
    reader.setAutoDetectImageFormat(false);
    // The size is read from the header, so a picture that is too large is refused before its
    // pixels take any memory. An unreadable size is negative, passes this test and ends as damaged
    // below.
    const QSize size = reader.size();
    if (size.width() > maxSide || size.height() > maxSide)
        return failure("the picture is too large");
    const QImage decoded = size.isEmpty() ? QImage{} : reader.read().convertedTo(QImage::Format_ARGB32_Premultiplied);
    if (decoded.isNull())
        return failure("the picture is damaged");
    Image image = blankImage(decoded.width(), decoded.height());
    std::memcpy(image.pixels.data(), decoded.constBits(), image.pixels.size() * sizeof image.pixels[0]);
    return image;
}

Image blankImage(int width, int height, Colour colour)
{
    // Red 255 at alpha 128 is stored as red 128.
    const QRgb pixel = qPremultiply(qRgba(colour.red, colour.green, colour.blue, colour.alpha));
    return {width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), pixel)};
}

Colour colourAt(const Image& image, int x, int y)
{
    // In an image 10 wide, x 3 and y 2 give index 23. At a low alpha the colour is only near the
    // one put in, as premultiplying rounds.
    const QRgb pixel = qUnpremultiply(image.pixels.at(std::size_t(y) * std::size_t(image.width) + std::size_t(x)));
    return Colour::rgb(pixel).withAlpha(qAlpha(pixel) / 255.0);
}

std::string encodePng(const Image& image)
{
    constexpr int quickCompression = 80;
    const auto* pixels = reinterpret_cast<const uchar*>(image.pixels.data());
    QBuffer buffer;
    QImage{pixels, image.width, image.height, QImage::Format_ARGB32_Premultiplied}.save(&buffer, "png",
                                                                                        quickCompression);
    return buffer.data().toStdString();
}

Result<> savePng(const Image& image, const std::string& file)
{
    const std::string bytes = encodePng(image);
    QFile output{QString::fromStdString(file)};
    QDir{}.mkpath(QFileInfo{output}.absolutePath());
    // Stops at the first failure, so an encoding without bytes leaves an existing file as it was.
    // The flush brings out errors that buffering would hide.
    const bool written = !bytes.empty() && output.open(QFile::WriteOnly) &&
                         output.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && output.flush();
    if (!written)
        return failure("cannot write " + file);
    return {};
}

Result<Image> loadImage(const std::string& file)
{
    constexpr int maxSide = 16384;
    QFile input{QString::fromStdString(file)};
    if (!input.open(QFile::ReadOnly))
        return failure("cannot read " + file);
    return PictureDecoder{}.decode(input.readAll().toStdString(), maxSide);
}

} // namespace zunto
