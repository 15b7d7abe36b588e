/*
 * Wraps HarfBuzz to read a font, shape text and draw outlines. `load` builds an unchanging font
 * object, and `shape` and `trace` only read it, each with its own buffer or pen. The font keeps
 * its default scale, so HarfBuzz answers in font units with y upwards; dividing by `unitsPerEm`
 * and negating y gives the ems with y downwards that callers see. Glyph ids from `shape` mean
 * something only to `trace` of the same typeface.
 */
#include "platform/graphics/typeface.h"

#include <hb-ot.h>
#include <hb.h>

#include <array>

namespace zunto {
namespace {

/// Where an outline goes while HarfBuzz walks it.
struct Pen {
    // Borrowed from the caller of `trace`, so a pen must not outlive that call.
    Path& path;
    Matrix place;
};

Pen& penOf(void* data)
{
    return *static_cast<Pen*>(data);
}

void moveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*)
{
    auto& [path, place] = penOf(data);
    path.moveTo(place.map(Point{x, y}));
}

void lineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*)
{
    auto& [path, place] = penOf(data);
    path.lineTo(place.map(Point{x, y}));
}

void cubicTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x, float y,
             void*)
{
    auto& [path, place] = penOf(data);
    path.cubicTo(place.map(Point{x1, y1}), place.map(Point{x2, y2}), place.map(Point{x, y}));
}

void closePath(hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*)
{
    penOf(data).path.close();
}

/// HarfBuzz turns quadratic curves into cubic ones by itself.
hb_draw_funcs_t* penFunctions()
{
    // Built by the first caller, while other threads wait for the static to be ready, and made
    // immutable before it is shared.
    static const auto functions = [] {
        std::shared_ptr<hb_draw_funcs_t> made{hb_draw_funcs_create(), hb_draw_funcs_destroy};
        hb_draw_funcs_set_move_to_func(made.get(), moveTo, nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(made.get(), lineTo, nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(made.get(), cubicTo, nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(made.get(), closePath, nullptr, nullptr);
        hb_draw_funcs_make_immutable(made.get());
        return made;
    }();
    return functions.get();
}

constexpr hb_feature_t without(hb_tag_t feature)
{
    // The value 0 switches the feature off, here from the first character to the last.
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

} // namespace

Result<std::shared_ptr<const Typeface>> Typeface::load(std::string_view bytes)
{
    // Duplicated, so the caller may release `bytes` after loading. The font holds on to the face
    // and the face to the blob, so the local pointers can go.
    const std::shared_ptr<hb_blob_t> blob{
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr),
        hb_blob_destroy};
    const std::shared_ptr<hb_face_t> face{hb_face_create(blob.get(), 0), hb_face_destroy};
    // HarfBuzz does not return null for bytes it cannot read but an empty face, which shows by
    // having no glyphs.
    if (hb_face_get_glyph_count(face.get()) == 0)
        return failure("not a TrueType or OpenType font");
    std::shared_ptr<hb_font_t> font{hb_font_create(face.get()), hb_font_destroy};
    hb_font_make_immutable(font.get());
    return std::make_shared<const Typeface>(std::move(font));
}

Typeface::Typeface(std::shared_ptr<hb_font_t> loaded)
    : font(std::move(loaded)), unitsPerEm(hb_face_get_upem(hb_font_get_face(font.get())))
{
}

bool Typeface::has(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font.get(), character, &glyph);
}

bool Typeface::isBold() const
{
    return hb_style_get_value(font.get(), HB_STYLE_TAG_WEIGHT) >= 600;
}

double Typeface::capitalHeight() const
{
    hb_position_t height = 0;
    const bool stated = hb_ot_metrics_get_position(font.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height) && height > 0;
    // A height of 700 in a font with 1000 units per em gives 0.7, the same as is assumed for a
    // font that states none.
    return stated ? height / unitsPerEm : 0.7;
}

std::vector<Typeface::Glyph> Typeface::shape(std::u32string_view text) const
{
    const std::shared_ptr<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};
    // Adding characters one by one leaves the content type unset, and guessing the script needs
    // it.
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned index = 0; const char32_t character : text)
        hb_buffer_add(buffer.get(), character, index++);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would be the locale's, and the same text would differ from machine to machine.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script, so direction and language have to be set
    // before.
    hb_buffer_guess_segment_properties(buffer.get());
    constexpr std::array features{without(HB_TAG('l', 'i', 'g', 'a')), without(HB_TAG('c', 'l', 'i', 'g'))};
    hb_shape(font.get(), buffer.get(), features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .offset = {places[i].x_offset / unitsPerEm, -places[i].y_offset / unitsPerEm},
                          .advance = places[i].x_advance / unitsPerEm});
    return glyphs;
}

void Typeface::trace(unsigned glyph, Point origin, double size, Path& path) const
{
    // Scales first, then moves. With 1000 units per em and a size of 20, the point (500, 700)
    // lands 10 to the right of the origin and 14 above it.
    Pen pen{path, Matrix::translation(origin) * Matrix::scaling(size / unitsPerEm, -size / unitsPerEm)};
    hb_font_get_glyph_shape(font.get(), glyph, penFunctions(), &pen);
}

} // namespace zunto
