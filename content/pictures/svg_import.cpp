/*
 * Turns an SVG document into figures in the document's own coordinates. importSvgParts parses the
 * text, enters the root once, and draws each of its children through the Importer into a part of
 * its own, which cutTo then trims to the view box. On the way down, each element adds its
 * transform, opacity and clips to a copy of its parent's Context, and figureOf resolves paints and
 * strokes from that at each shape. The parsed document must outlive the Importer, whose elements
 * and ids point into it.
 */
#include "content/pictures/svg_import.h"

#include "content/movie/content_error.h"
#include "content/movie/paths.h"
#include "content/pictures/svg_values.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace zunto::content {
namespace {

using Element = pugi::xml_node;

// Bounds both the depth of elements and the length of a chain of gradient links, so that circular
// references come to an end.
constexpr int deepestNesting = 40;

/// An element's own value for a property, or nothing.
std::string_view property(Element element, const char* name)
{
    // A declaration in `style` beats the attribute of the same name, as in CSS.
    const auto styled = svg::declaration(element.attribute("style").value(), name);
    return styled.empty() ? element.attribute(name).value() : styled;
}

std::string_view linkOf(Element element)
{
    return element.attribute("href").as_string(element.attribute("xlink:href").value());
}

/// What an element is handed by those around it.
struct Context {
    // From the element's own coordinates to the document's.
    Matrix matrix;
    double opacity = 1;
    // In document coordinates, one for each clip path met on the way down. They add up, since a
    // nested clip narrows the outer one.
    std::vector<Path> clips;
    std::vector<Element> ancestry; ///< Outermost first, ending with the element itself.

    std::string_view inherited(const char* name, std::string_view fallback = {}) const
    {
        // The nearest element wins. A `use` stands in the ancestry of what it draws, so a used
        // shape inherits from the place of use and not from the place where it is defined.
        for (auto element = ancestry.rbegin(); element != ancestry.rend(); ++element)
            if (const auto value = property(*element, name); !value.empty())
                return value;
        return fallback;
    }
};

Path geometryOf(Element element)
{
    const std::string_view kind = element.name();
    // A missing attribute counts as 0 unless a fallback is given, so a circle without "cx" sits at
    // x = 0.
    const auto length = [&](const char* name, double fallback = 0) {
        return svg::number(element.attribute(name).value(), fallback);
    };
    if (kind == "path")
        return svgPath(element.attribute("d").value());
    if (kind == "circle")
        return ellipse({length("cx"), length("cy")}, length("r"), length("r"));
    if (kind == "ellipse")
        return ellipse({length("cx"), length("cy")}, length("rx"), length("ry"));
    // One radius serves both directions: "rx" if present, else "ry", else square corners.
    if (kind == "rect")
        return rectangle({length("x"), length("y"), length("width"), length("height")}, length("rx", length("ry")));
    if (kind == "line")
        return Path{}.moveTo({length("x1"), length("y1")}).lineTo({length("x2"), length("y2")});
    // Pairs after the first in an M command are lines, so the points "0,0 9,0 9,9" of a polygon
    // can be read as the path "M0,0 9,0 9,9z".
    if (kind == "polyline" || kind == "polygon")
        return svgPath(fmt::format("M{}{}", element.attribute("points").value(), kind == "polygon" ? "z" : ""));
    throw ContentError{"<{}> cannot be imported", kind};
}

Colour faded(Colour colour, double opacity)
{
    return colour.withAlpha(colour.alpha / 255.0 * std::clamp(opacity, 0.0, 1.0));
}

/// SVG blends colour and opacity apart, where a movie weights each colour by its opacity. Stops in between hide that.
void addStop(std::vector<Paint::Stop>& stops, Paint::Stop next)
{
    constexpr int steps = 6;
    // A copy, since the pushes below may move the vector's contents. For the first stop it equals
    // `next`, so nothing is put in between.
    const Paint::Stop last = stops.empty() ? next : stops.back();
    // If only the colour or only the opacity changes, both ways of blending agree and no stops are
    // needed. Otherwise five go in between: from offset 0 to 0.6 they lie at 0.1, 0.2, 0.3, 0.4
    // and 0.5.
    if (last.colour.alpha != next.colour.alpha && last.colour.toRgb() != next.colour.toRgb())
        for (int step = 1; step < steps; ++step)
            stops.push_back({float(mix(last.offset, next.offset, double(step) / steps)),
                             mix(last.colour, next.colour, double(step) / steps)});
    stops.push_back(next);
}

class Importer {
public:
    explicit Importer(Element root)
    {
        // Indexed before any drawing, so a link may point forward in the document. The predicate
        // returns false to keep the search going through every element below the root. Of two
        // equal ids, the first is kept.
        root.find_node([this](Element element) {
            if (const auto id = element.attribute("id"))
                byId.emplace(id.value(), element);
            return false;
        });
    }

    // The context comes by value, so what one child adds does not reach its siblings. Definitions
    // are skipped here and drawn or read when something links to them. A hidden element is left
    // before enter, so an effect that cannot be imported does no harm there.
    void draw(Element element, Context context, std::vector<Figure>& figures) const
    {
        const std::string_view kind = element.name();
        if (element.type() != pugi::node_element || kind == "defs" || kind == "clipPath" || kind == "title" ||
            kind.ends_with("Gradient") || property(element, "display") == "none")
            return;
        enter(element, context);
        if (kind == "svg" || kind == "g") {
            for (const Element child : element.children())
                draw(child, context, figures);
        } else if (kind == "use") {
            const Point offset{element.attribute("x").as_double(), element.attribute("y").as_double()};
            // The offset goes to the right of the element's own transform and so is applied before
            // it: x = 3 under scale(2) moves the shape by 6.
            context.matrix = context.matrix * Matrix::translation(offset);
            draw(find(linkOf(element)), context, figures);
        } else {
            figures.push_back(figureOf(geometryOf(element), context));
        }
    }

    // Adds one element to the context. The order matters: the clip comes last because it lies in
    // the coordinates that the element's own transform sets up.
    void enter(Element element, Context& context) const
    {
        if (context.ancestry.size() > deepestNesting)
            throw ContentError{"an element uses itself"};
        // Looks at the element's own values alone. That is enough, since its ancestors each came
        // through here as well.
        for (const char* effect : {"filter", "mask", "stroke-dasharray"})
            if (!property(element, effect).empty())
                throw ContentError{"\"{}\" cannot be imported", effect};
        context.ancestry.push_back(element);
        context.matrix = context.matrix * svg::transform(element.attribute("transform").value());
        // Opacities multiply down the tree: a shape of 0.5 in a group of 0.5 is drawn at 0.25.
        context.opacity *= svg::number(property(element, "opacity"), 1);
        if (const auto link = property(element, "clip-path"); !link.empty())
            context.clips.push_back(clipOf(find(link), context));
    }

private:
    Element find(std::string_view link) const
    {
        const auto found = byId.find(svg::reference(link));
        if (found == byId.end())
            throw ContentError{"nothing has the id in \"{}\"", link};
        return found->second;
    }

    // Draws the clip's children as if they were ordinary shapes and joins their paths into one.
    // Their figures come back in document coordinates, ready for Context::clips.
    Path clipOf(Element clip, const Context& user) const
    {
        // The ancestry keeps only its length: a clip inherits nothing, but must not lead back to itself.
        Context context{.matrix = user.matrix, .ancestry = std::vector<Element>(user.ancestry.size())};
        enter(clip, context);
        std::vector<Figure> parts;
        for (const Element child : clip.children())
            draw(child, context, parts);
        Path whole;
        for (const Figure& part : parts) {
            // Verbs and points are appended in the same order, so each verb still meets its own
            // points.
            whole.verbs.insert(whole.verbs.end(), part.path.verbs.begin(), part.path.verbs.end());
            whole.points.insert(whole.points.end(), part.path.points.begin(), part.path.points.end());
            whole.evenOdd = part.path.evenOdd;
        }
        return whole;
    }

    Figure figureOf(const Path& path, const Context& context) const
    {
        const auto paint = [&](std::string_view value, const char* opacity) {
            // The paint gets the path before its transform, because a gradient may be laid out on
            // the shape's box in the shape's own coordinates.
            return paintOf(value, context.opacity * svg::number(context.inherited(opacity), 1), path, context.matrix);
        };
        Figure figure{.path = path.transformed(context.matrix),
                      .fill = paint(context.inherited("fill", "#000"), "fill-opacity"),
                      .clips = context.clips};
        // Shapes inside a clip path state their rule as "clip-rule", which counts where no
        // "fill-rule" is found.
        figure.path.evenOdd = context.inherited("fill-rule", context.inherited("clip-rule")) == "evenodd";
        if (Paint line = paint(context.inherited("stroke", "none"), "stroke-opacity")) {
            using enum Stroke::Cap;
            using Join = Stroke::Join;
            const Matrix& m = context.matrix;
            // The path is already transformed, so the width must be scaled to match. The root of
            // the determinant is the mean scale: scale(2) turns width 3 into 6, and scale(1 4)
            // also counts as 2.
            const double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
            const auto cap = context.inherited("stroke-linecap");
            const auto join = context.inherited("stroke-linejoin");
            // Missing values take SVG's defaults: width 1, butt caps, mitred joins and a mitre
            // limit of 4.
            figure.stroke = {.paint = std::move(line),
                             .width = float(scale * svg::number(context.inherited("stroke-width"), 1)),
                             .cap = cap == "round"    ? Round
                                    : cap == "square" ? Square
                                                      : Butt,
                             .join = join == "round"   ? Join::Round
                                     : join == "bevel" ? Join::Bevel
                                                       : Join::Mitre,
                             .mitreLimit = float(svg::number(context.inherited("stroke-miterlimit"), 4))};
        }
        return figure;
    }

    Paint paintOf(std::string_view value, double opacity, const Path& path, const Matrix& matrix) const
    {
        if (value == "none")
            return {};
        if (!value.starts_with("url("))
            return Paint::solid(faded(svg::colour(value), opacity));
        Paint paint = gradientOf(find(value), opacity, path.bounds());
        // gradientOf places the gradient in the shape's coordinates; this carries it on to the
        // document's.
        paint.matrix = matrix * paint.matrix;
        return paint;
    }

    /// The gradient itself, or the first that it links to, for which `has` holds.
    Element supplier(Element gradient, const auto& has) const
    {
        // The count ends a ring of links. If no gradient in the chain fits, the last one is
        // returned, and its missing attribute reads as empty text, which gives the default.
        for (int links = 0; links < deepestNesting && !has(gradient) && !linkOf(gradient).empty(); ++links)
            gradient = find(linkOf(gradient));
        return gradient;
    }

    // Builds the paint in a unit space and lets its matrix place it: first the line or circle,
    // then gradientTransform, then the shape's box. Each attribute is looked up along the links by
    // itself, so a gradient can set its own "x1" and borrow its stops.
    Paint gradientOf(Element gradient, double opacity, const Rect& box) const
    {
        const auto text = [&](const char* name) -> std::string_view {
            return supplier(gradient, [name](Element e) { return e.attribute(name); }).attribute(name).value();
        };
        const auto value = [&](const char* name, double fallback) { return svg::number(text(name), fallback); };

        Paint paint;
        double offset = 0;
        for (const Element stop : supplier(gradient, [](Element e) { return e.child("stop"); }).children("stop")) {
            // Offsets may not run backwards: 0.5 followed by 0.3 counts as 0.5 twice.
            offset = std::clamp(svg::number(stop.attribute("offset").value()), offset, 1.0);
            const auto colour = property(stop, "stop-color");
            addStop(paint.stops, {float(offset), faded(colour.empty() ? Colour{} : svg::colour(colour),
                                                       opacity * svg::number(property(stop, "stop-opacity"), 1))});
        }
        if (paint.stops.empty())
            return {};

        if (std::string_view{gradient.name()} == "linearGradient") {
            const Point from{value("x1", 0), value("y1", 0)};
            const Point along = Point{value("x2", 1), value("y2", 0)} - from;
            paint.kind = Paint::Kind::Linear;
            // Takes (0, 0) to the start, (1, 0) to the end, and the y axis to the perpendicular.
            // From (10, 20) to (10, 60), the middle (0.5, 0) lands on (10, 40).
            paint.matrix = {along.x, along.y, -along.y, along.x, from.x, from.y};
        } else {
            const Point centre{value("cx", 0.5), value("cy", 0.5)};
            const double radius = value("r", 0.5);
            paint.kind = Paint::Kind::Radial;
            paint.matrix = {radius, 0, 0, radius, centre.x, centre.y};
            // Measured from the centre in radii: with centre 0.5 and radius 0.5, an "fx" of 0.25
            // becomes -0.5. Without "fx" and "fy" the focus is the centre.
            paint.focus = (Point{value("fx", centre.x), value("fy", centre.y)} - centre) / radius;
        }
        paint.matrix = svg::transform(text("gradientTransform")) * paint.matrix;
        // By default, gradient coordinates are fractions of the shape's box: 0.5 in a box from x =
        // 10 with width 20 means 20.
        if (text("gradientUnits") != "userSpaceOnUse")
            paint.matrix = Matrix{box.width, 0, 0, box.height, box.x, box.y} * paint.matrix;
        // Equal end points, a radius of 0 or a box without width or height leave no inverse. The
        // last stop's colour then fills the shape.
        return paint.matrix.inverse() ? paint : Paint::solid(paint.stops.back().colour);
    }

    std::map<std::string_view, Element> byId;
};

/// Some pictures keep sketches beside their view box, or run over its edge.
void cutTo(const Rect& view, std::vector<Figure>& figures)
{
    constexpr double harmlessOverhang = 1;
    // Figures without paint, without extent or wholly outside the view go first, so that no clip
    // is made for them.
    std::erase_if(figures, [&](const Figure& figure) {
        return !(figure.fill || figure.stroke.paint) || figure.bounds().empty() || !figure.bounds().touches(view);
    });
    const Rect allowed = view.grown(harmlessOverhang);
    for (Figure& figure : figures) {
        const Rect box = figure.bounds();
        // Two opposite corners settle it for a rectangle. In a view of 0..128, a figure reaching
        // 128.5 stays as it is, while one reaching 131 is clipped to the view itself.
        if (!allowed.contains(box.origin()) || !allowed.contains({box.right(), box.bottom()}))
            figure.clips.push_back(Path::rectangle(view));
    }
}

} // namespace

std::vector<SvgPart> importSvgParts(std::string_view document)
{
    pugi::xml_document xml;
    if (const auto parsed = xml.load_buffer(document.data(), document.size()); !parsed)
        throw ContentError{"{} at byte {}", parsed.description(), parsed.offset};
    const Element root = xml.child("svg");
    // Without an <svg> root the attribute reads as empty, so this one check covers that case too.
    const auto view = svg::numbers(root.attribute("viewBox").value());
    if (view.size() != 4)
        throw ContentError{"there is no <svg> with a viewBox"};

    const Importer importer{root};
    Context context;
    // The root is entered but not drawn, so its fill, opacity and transform reach the children
    // while each child remains a separate part.
    importer.enter(root, context);
    std::vector<SvgPart> parts;
    for (const Element element : root.children()) {
        std::vector<Figure> figures;
        importer.draw(element, context, figures);
        cutTo({view[0], view[1], view[2], view[3]}, figures);
        if (!figures.empty())
            parts.push_back({element.attribute("id").value(), Drawing{std::move(figures)}});
    }
    return parts;
}

Drawing importSvg(std::string_view document)
{
    Drawing whole;
    for (const SvgPart& part : importSvgParts(document))
        whole.add(part.drawing);
    return whole;
}

} // namespace zunto::content
