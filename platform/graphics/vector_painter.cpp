#include "platform/graphics/vector_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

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

QPainterPath toQt(const Path& path)
{
    QPainterPath result;
    result.reserve(static_cast<int>(path.points.size() + 1));
    result.setFillRule(path.evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    const Path::Vertex* next = path.points.data();
    for (const Path::Verb verb : path.verbs) {
        switch (verb) {
        case Path::Verb::Move: result.moveTo(next->x, next->y); break;
        case Path::Verb::Line: result.lineTo(next->x, next->y); break;
        case Path::Verb::Cubic: result.cubicTo(next[0].x, next[0].y, next[1].x, next[1].y, next[2].x, next[2].y); break;
        case Path::Verb::Close: result.closeSubpath(); break;
        }
        next += verb == Path::Verb::Cubic ? 3 : verb == Path::Verb::Close ? 0 : 1;
    }
    return result;
}

QBrush toQt(const Paint& paint)
{
    if (paint.kind == Paint::Kind::Solid)
        return toQt(paint.colour);
    if (paint.stops.empty())
        return {};
    if (!paint.matrix.inverse())
        return toQt(paint.stops.back().colour);
    QGradient gradient = QLinearGradient{0, 0, 1, 0};
    if (paint.kind == Paint::Kind::Radial)
        gradient = QRadialGradient{{0, 0}, 1, {paint.focus.x, paint.focus.y}};
    // Two stops at one offset make a hard edge, but Qt would keep only one of them.
    constexpr double gap = 1e-6;
    double reached = -gap;
    for (const Paint::Stop& stop : paint.stops) {
        reached = std::min(1.0, std::max(reached + gap, std::min<double>(stop.offset, 1 - 100 * gap)));
        gradient.setColorAt(reached, toQt(stop.colour));
    }
    QBrush brush{gradient};
    brush.setTransform(toQt(paint.matrix));
    return brush;
}

/// The area that a stroke covers. Filling it treats thin lines like all others, which Qt's own pens do not.
QPainterPath outlineOf(const QPainterPath& path, const Stroke& stroke, double scale)
{
    constexpr Qt::PenCapStyle caps[] = {Qt::RoundCap, Qt::FlatCap, Qt::SquareCap};
    constexpr Qt::PenJoinStyle joins[] = {Qt::RoundJoin, Qt::SvgMiterJoin, Qt::BevelJoin};
    QPainterPathStroker stroker;
    stroker.setWidth(stroke.width);
    stroker.setCapStyle(caps[static_cast<int>(stroke.cap)]);
    stroker.setJoinStyle(joins[static_cast<int>(stroke.join)]);
    stroker.setMiterLimit(stroke.mitreLimit / 2);
    // The threshold is a share of the width, so wide lines need a finer one.
    stroker.setCurveThreshold(std::clamp(0.5 / (scale * stroke.width), 0.005, 0.25));
    return stroker.createStroke(path);
}

/// How far a figure's paint can lie from its path.
double reachOf(const Stroke& stroke)
{
    if (!stroke.paint)
        return 0;
    const double corner = stroke.join == Stroke::Join::Mitre ? stroke.mitreLimit : 1;
    return stroke.width / 2 * std::max(corner, stroke.cap == Stroke::Cap::Square ? std::numbers::sqrt2 : 1);
}

/// A painter on a surface, in the space that a matrix maps to the screen.
class Canvas {
public:
    explicit Canvas(const Surface& target, const Matrix& matrix = {}) : image(toQt(target)), painter(&image)
    {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(toQt(Matrix::translation(Point{} - target.box.rect().origin()) * matrix));
    }

    QPainter* operator->() { return &painter; }

private:
    QImage image;
    QPainter painter;
};

bool drawable(const Surface& target, const Matrix& matrix)
{
    return !target.box.empty() && matrix.inverse() && std::isfinite(matrix.tx + matrix.ty);
}

void paintFigures(const Surface& target, const Shape& shape, const Matrix& matrix, QBrush (*brushFor)(const Paint&))
{
    if (!drawable(target, matrix))
        return;
    const double scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    const bool wholeInView = target.box.contains(PixelBox::around(matrix.map(shape.bounds())));
    Canvas canvas{target, matrix};
    const std::vector<Path> unclipped;
    const std::vector<Path>* clips = &unclipped;
    for (const Figure& figure : shape.figures()) {
        if (!wholeInView && !matrix.map(figure.path.bounds().grown(reachOf(figure.stroke))).touches(target.box.rect()))
            continue;
        if (figure.clips != *clips) {
            clips = &figure.clips;
            canvas->setClipPath({}, Qt::NoClip);
            for (const Path& clip : *clips)
                canvas->setClipPath(toQt(clip), &clip == clips->data() ? Qt::ReplaceClip : Qt::IntersectClip);
        }
        const QPainterPath path = toQt(figure.path);
        if (figure.fill)
            canvas->fillPath(path, brushFor(figure.fill));
        if (figure.stroke.paint && figure.stroke.width > 0)
            canvas->fillPath(outlineOf(path, figure.stroke, scale), brushFor(figure.stroke.paint));
    }
}

bool shows(const Paint& paint)
{
    return paint && (paint.kind != Paint::Kind::Solid || paint.colour.alpha > 0);
}

Rect reachedBy(const Figure& figure)
{
    const Rect box = figure.bounds();
    return box.empty() || !figure.stroke.paint ? box : box.grown(reachOf(figure.stroke) - figure.stroke.width / 2);
}

} // namespace

Rect inkBounds(const Shape& shape)
{
    Rect box;
    for (const Figure& figure : shape.figures())
        if (shows(figure.fill) || shows(figure.stroke.paint))
            box = box.united(reachedBy(figure));
    return box;
}

Rect silhouetteBounds(const Shape& shape)
{
    Rect box;
    for (const Figure& figure : shape.figures())
        box = box.united(reachedBy(figure));
    return box;
}

void paintShape(const Surface& target, const Shape& shape, const Matrix& matrix)
{
    paintFigures(target, shape, matrix, toQt);
}

void paintSilhouette(const Surface& target, const Shape& shape, const Matrix& matrix)
{
    paintFigures(target, shape, matrix, [](const Paint&) { return QBrush{Qt::white}; });
}

void paintSilhouette(const Surface& target, const Path& path, const Matrix& matrix)
{
    if (drawable(target, matrix))
        Canvas
        {
            target, matrix
        } -> fillPath(toQt(path), Qt::white);
}

void paintImage(const Surface& target, const Image& image, const Matrix& matrix)
{
    const auto* pixels = reinterpret_cast<const uchar*>(image.pixels.data());
    const QImage source{pixels, image.width, image.height, QImage::Format_ARGB32_Premultiplied};
    if (drawable(target, matrix))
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
    canvas->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    canvas->drawImage(stencil.box.left, stencil.box.top, toQt(stencil));
}

void paintTint(const Surface& target, Tint tint)
{
    const PixelBox& box = target.box;
    Canvas canvas{target};
    canvas->setCompositionMode(QPainter::CompositionMode_SourceAtop);
    canvas->fillRect(box.left, box.top, box.width(), box.height(),
                     toQt(tint.colour.withAlpha(std::clamp(tint.strength, 0.0, 1.0))));
}

} // namespace zunto
