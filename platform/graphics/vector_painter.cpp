#include "platform/graphics/vector_painter.h"

#include "platform/graphics/vector/brush.h"
#include "platform/graphics/vector/stroker.h"

#include <cmath>

namespace zunto {
namespace {

/// How far, in pixels, the lines that stand for a curve may stray from it.
constexpr double tolerance = 0.07;

bool shows(const Paint& paint)
{
    return paint && (paint.kind != Paint::Kind::Solid || paint.colour.alpha > 0);
}

/// The box of a figure, with its mitres and square caps.
Rect reachedBy(const Figure& figure, const Figures& among)
{
    const Rect& box = among.boxes()[std::size_t(&figure - among.list().data())];
    return box.empty() || !figure.stroke.paint ? box : box.grown(reachOf(figure.stroke) - figure.stroke.width / 2);
}

/// Paints figures under one matrix, and keeps its working memory from one to the next.
class FigurePainter {
public:
    /// If there is a `stencilPaint`, it stands in for the figures' own paints.
    FigurePainter(const Surface& target, const Matrix& matrix, std::optional<Paint> stencilPaint = {})
        : target(target), matrix(matrix), toShape(matrix.inverse()), stencilPaint(std::move(stencilPaint)),
          scale(std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)))
    {
    }

    void paint(const Figures& figures)
    {
        for (const Figure& figure : figures)
            if (toShape && matrix.map(reachedBy(figure, figures)).touches(target.box.rect()))
                paint(figure);
    }

private:
    struct Clip {
        const Path* path;
        Coverage coverage; ///< Of it and all the clips before it.
        PixelBox box;
    };

    bool wanted(const Paint& paint) const { return stencilPaint ? bool{paint} : shows(paint); }
    PixelBox window() const { return clips.empty() ? target.box : clips.back().box; }

    void paint(const Figure& figure)
    {
        setClips(figure.clips);
        if (window().empty())
            return;
        if (wanted(figure.fill)) {
            coverInside(figure.path);
            brush(target, coverage, stencilPaint ? *stencilPaint : figure.fill, matrix);
        }
        if (const Stroke& stroke = figure.stroke; wanted(stroke.paint) && stroke.width > 0) {
            // A stroke is outlined in the shape's own space, so that it stretches with the shape.
            lines.flatten(figure.path, {}, tolerance / scale, toShape->map(window().rect()).grown(reachOf(stroke)));
            outlineStroke(lines, stroke, tolerance / scale, polygon);
            polygon.transform(matrix);
            coverPolygon(false);
            brush(target, coverage, stencilPaint ? *stencilPaint : stroke.paint, matrix);
        }
    }

    /// Figures that follow each other mostly share their first clips.
    void setClips(const std::vector<Path>& paths)
    {
        std::size_t shared = 0;
        while (shared < clips.size() && shared < paths.size() && *clips[shared].path == paths[shared])
            ++shared;
        clips.resize(shared);
        for (const Path& path : std::span{paths}.subspan(shared)) {
            coverInside(path);
            clips.push_back({&path, coverage, PixelBox::around(polygon.bounds()) & window()});
        }
    }

    void coverInside(const Path& path)
    {
        polygon.flatten(path, matrix, tolerance, window().rect());
        coverPolygon(path.evenOdd);
    }

    void coverPolygon(bool evenOdd)
    {
        scanner.scan(polygon, evenOdd, window(), clips.empty() ? coverage : unclipped);
        if (!clips.empty())
            intersect(unclipped, clips.back().coverage, coverage);
    }

    Surface target;
    Matrix matrix;
    std::optional<Matrix> toShape;
    std::optional<Paint> stencilPaint;
    double scale;

    std::vector<Clip> clips;
    Polylines lines;
    Polylines polygon;
    Scanner scanner;
    Coverage unclipped;
    Coverage coverage;
};

} // namespace

Rect inkBounds(const Shape& shape)
{
    Rect box;
    const Figures figures = shape.figures();
    for (const Figure& figure : figures)
        if (shows(figure.fill) || shows(figure.stroke.paint))
            box = box.united(reachedBy(figure, figures));
    return box;
}

Rect silhouetteBounds(const Shape& shape)
{
    Rect box;
    const Figures figures = shape.figures();
    for (const Figure& figure : figures)
        box = box.united(reachedBy(figure, figures));
    return box;
}

void paintShape(const Surface& target, const Shape& shape, const Matrix& matrix)
{
    FigurePainter{target, matrix}.paint(shape.figures());
}

void paintSilhouette(const Surface& target, const Shape& shape, const Matrix& matrix)
{
    FigurePainter{target, matrix, Paint::solid({})}.paint(shape.figures());
}

void paintSilhouette(const Surface& target, const Path& path, const Matrix& matrix)
{
    FigurePainter{target, matrix}.paint(Figures{{{.path = path, .fill = Paint::solid({})}}});
}

} // namespace zunto
