/*
 * Describes each form twice, as an outline in `outlineOf` and as a row of `facts` with its name
 * and the place for a face. `shape` gives the outline its gloss, and `shapeWithFace` puts a face
 * on that at the row's position. A new form needs both entries.
 */
#include "content/kit/shapes.h"

#include "content/kit/shading.h"

namespace zunto::content::kit {
namespace {

struct Facts {
    const char* name;
    Point face;
    double faceWidth;
};

// Rows are found by the value of `Form`, so they must keep its order. Faces sit where the body is
// broad: low in the triangle, and left of the origin in the crescent.
constexpr std::array<Facts, std::size_t(Form::Last) + 1> facts{{
    {"circle", {0, 8}, 150},
    {"square", {0, 8}, 150},
    {"rectangle", {0, 4}, 136},
    {"triangle", {0, 40}, 112},
    {"diamond", {0, 4}, 112},
    {"oval", {0, 4}, 140},
    {"heart", {0, -2}, 138},
    {"star", {0, 14}, 104},
    {"pentagon", {0, 16}, 140},
    {"hexagon", {0, 6}, 144},
    {"octagon", {0, 8}, 148},
    {"crescent", {-46, 10}, 68},
    {"semicircle", {0, 10}, 118},
}};

} // namespace

std::string nameOf(Form form)
{
    return facts[std::size_t(form)].name;
}

Path outlineOf(Form form)
{
    // Corners are only a little rounded: they are what tells one shape from another.
    switch (form) {
    case Form::Circle: return circle({}, 95);
    case Form::Square: return rectangle(Rect::centred({}, 176, 176), 12);
    case Form::Rectangle: return rectangle(Rect::centred({}, 210, 124), 11);
    case Form::Triangle: return polygon({{0, -98}, {110, 92}, {-110, 92}}, 16);
    case Form::Diamond: return polygon({{0, -108}, {82, 0}, {0, 108}, {-82, 0}}, 12);
    case Form::Oval: return ellipse({}, 105, 70);
    case Form::Heart:
        return svgPath(
            "M0-54C22-108 100-98 100-30C100 22 42 62 7 89Q0 94-7 89C-42 62-100 22-100-30C-100-98-22-108 0-54Z");
    // Centred 10 lower because five corners reach less far opposite a point. With a corner on top,
    // the pentagon of radius 106 spans about -96 to 96.
    case Form::Star: return star({0, 10}, 114, 58, 5, 13);
    case Form::Pentagon: return regularPolygon({0, 10}, 106, 5, 11);
    // The turn is half the angle between corners, 30 of 60 here and 22.5 of 45 for the octagon,
    // which puts sides where corners were.
    case Form::Hexagon: return regularPolygon({}, 103, 6, 9).transformed(Matrix::rotation(30));
    case Form::Octagon: return regularPolygon({}, 103, 8, 7).transformed(Matrix::rotation(22.5));
    case Form::Crescent: return svgPath("M34-96A97 97 0 1 0 86 62A86 86 0 0 1 34-96Z");
    case Form::Semicircle: return svgPath("M-105 52A105 105 0 0 1 105 52Z");
    }
    // Reached only by a value outside the enumeration, as `Last` is the same as `Semicircle`.
    return {};
}

Drawing shape(Form form, Colour colour)
{
    return glossy(outlineOf(form), colour);
}

Art shapeWithFace(Form form, Colour colour, Mood mood, int beat)
{
    const Facts& its = facts[std::size_t(form)];
    // The face's position is in the outline's own units, so scale the finished art and not the
    // shape beforehand.
    return withFace(shape(form, colour), its.face, its.faceWidth, mood, beat);
}

} // namespace zunto::content::kit
