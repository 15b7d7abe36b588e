/*
 * Wraps surfaces and images as QImages that share their pixels, and lets QPainter write straight
 * into the target. Each function makes a short-lived canvas whose transform turns screen
 * coordinates into the surface's own, so callers place everything in screen pixels. The
 * composition mode then decides whether a picture is laid on top, cuts the target or colours it.
 */
#include "platform/graphics/layer_painter.h"

#include <QPainter>

#include <cmath>

namespace zunto {
namespace {

QTransform toQt(const Matrix& m)
{
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

QColor toQt(Colour colour)
{
    return {colour.red, colour.green, colour.blue, colour.alpha};
}

QImage toQt(const Surface& surface)
{
    return {reinterpret_cast<uchar*>(surface.pixels), surface.box.width(), surface.box.height(),
            surface.stride * qsizetype{sizeof(Pixel)}, QImage::Format_ARGB32_Premultiplied};
}

/// A painter on a surface, in the space that a matrix maps to the screen.
class Canvas {
public:
    explicit Canvas(const Surface& target, const Matrix& matrix = {}) : image(toQt(target)), painter(&image)
    {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The matrix applies first, then the shift: on a surface whose box starts at x 100, screen
        // x 130 lands in column 30.
        painter.setTransform(toQt(Matrix::translation(Point{} - target.box.rect().origin()) * matrix));
    }

    QPainter* operator->() { return &painter; }

private:
    // Declared before the painter, which draws on it and so must be made after it and destroyed
    // before it.
    QImage image;
    QPainter painter;
};

} // namespace

void paintImage(const Surface& target, const Image& image, const Matrix& matrix)
{
    const auto* pixels = reinterpret_cast<const uchar*>(image.pixels.data());
    const QImage source{pixels, image.width, image.height, QImage::Format_ARGB32_Premultiplied};
    // A matrix that flattens the image to a line or point has no inverse, and nothing is drawn.
    if (!target.box.empty() && matrix.inverse() && std::isfinite(matrix.tx + matrix.ty))
        Canvas
        {
            target, matrix
        } -> drawImage(0, 0, source);
}

void paintLayer(const Surface& target, const Surface& source, double opacity)
{
    Canvas canvas{target};
    canvas->setOpacity(opacity);
    canvas->drawImage(source.box.left, source.box.top, toQt(source));
}

void cutToStencil(const Surface& target, const Surface& stencil)
{
    Canvas canvas{target};
    // Multiplies the target by the stencil's alpha: alpha 200 under a stencil of 128 becomes about
    // 100. Pixels outside the stencil's picture would stay uncut, hence the need for equal boxes.
    canvas->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    canvas->drawImage(stencil.box.left, stencil.box.top, toQt(stencil));
}

void paintTint(const Surface& target, Tint tint)
{
    const PixelBox& box = target.box;
    Canvas canvas{target};
    // Colours only what is already there: the target keeps its alpha, and transparent pixels stay
    // so.
    canvas->setCompositionMode(QPainter::CompositionMode_SourceAtop);
    canvas->fillRect(box.left, box.top, box.width(), box.height(),
                     toQt(tint.colour.withAlpha(std::clamp(tint.strength, 0.0, 1.0))));
}

} // namespace zunto
