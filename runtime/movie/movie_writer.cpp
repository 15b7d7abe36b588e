/*
 * Writes a Movie as a FlatBuffer in which equal content is stored once. Writer goes through the
 * root and then the exports; indexOf stores a symbol after those it contains and returns its place
 * in the file's list, by which placements, exports and the root refer to it. To find an equal
 * symbol, it first packs each one into a builder of its own and uses the bytes as a key.
 * FigurePacker shares paths and plain colours within one builder. FlatBuffers cannot start a table
 * or vector inside another, so whatever a table refers to is made before the table itself.
 */
#include "runtime/movie/movie_file.h"

#include "runtime/movie/packed_points.h"

#include <movie_generated.h>

#include <map>
#include <unordered_map>

namespace zunto {
namespace {

using Builder = flatbuffers::FlatBufferBuilder;
template <typename T>
using Offset = flatbuffers::Offset<T>;

std::uint32_t pack(Colour colour)
{
    // Widened before the shift, because in a signed int an alpha of 128 or more would reach the
    // sign bit.
    return std::uint32_t{colour.alpha} << 24 | colour.toRgb();
}

std::uint8_t number(auto enumerator)
{
    // The enumerators' numbers go into the file, so reordering an enum changes what existing files
    // mean.
    return static_cast<std::uint8_t>(enumerator);
}

format::Box convert(const Rect& box)
{
    return format::Box(box.x, box.y, box.width, box.height);
}

/// An absent string or list takes no room, and reads as an empty one.
Offset<flatbuffers::String> pack(Builder& out, const std::string& text)
{
    return text.empty() ? Offset<flatbuffers::String>{} : out.CreateSharedString(text);
}

template <typename Item>
auto packTables(Builder& out, const std::vector<Item>& items, auto packOne)
{
    // decltype does not evaluate front(), so an empty list is fine here.
    std::vector<decltype(packOne(items.front()))> packed;
    // Every table is finished before the vector is begun, as the builder cannot nest them.
    for (const Item& item : items)
        packed.push_back(packOne(item));
    return out.CreateVector(packed);
}

template <typename Item>
auto packStructs(Builder& out, const std::vector<Item>& items, auto convert)
{
    // Structs lie in the vector itself and need no offsets, so they can be converted without the
    // builder.
    std::vector<decltype(convert(items.front()))> packed;
    packed.reserve(items.size());
    for (const Item& item : items)
        packed.push_back(convert(item));
    return out.CreateVectorOfStructs(packed);
}

Offset<format::Paint> pack(Builder& out, const Paint& paint)
{
    // A null offset leaves the field out of the table that would hold it.
    if (!paint)
        return {};
    if (paint.kind == Paint::Kind::Solid)
        return format::CreatePaint(out, number(paint.kind), pack(paint.colour));
    // The list of stops has to be complete before CreatePaint begins its table.
    const auto stops =
        packStructs(out, paint.stops, [](Paint::Stop s) { return format::Stop{s.offset, pack(s.colour)}; });
    const Matrix& m = paint.matrix;
    const format::Matrix matrix(m.a, m.b, m.c, m.d, m.tx, m.ty);
    const format::Vertex focus(paint.focus.x, paint.focus.y);
    return format::CreatePaint(out, number(paint.kind), 0, stops, &matrix, &focus);
}

/// Packs the paths and figures of one file. Equal paths, and equal plain colours, are stored once.
class FigurePacker {
public:
    explicit FigurePacker(Builder& out) : out(out) {}

    Offset<format::Path> path(const Path& path, int precision)
    {
        // The key holds the points as packed, so paths that differ by less than the rounding are
        // one. At precision 5, coordinates of 1.0 and 1.01 both come to 32 steps. Precision is
        // part of the key because the same bytes mean other points at another precision.
        const auto [entry, isNew] =
            paths.try_emplace({path.verbs, packPoints(path.points, precision), path.evenOdd, precision});
        if (isNew) {
            // The points are written from the key itself, which saves packing them again.
            const auto verbs = out.CreateVectorScalarCast<std::uint8_t>(path.verbs.data(), path.verbs.size());
            entry->second =
                format::CreatePath(out, verbs, out.CreateVector(std::get<1>(entry->first)), path.evenOdd, precision);
        }
        return entry->second;
    }

    Offset<format::Figure> figure(const Figure& figure, int precision)
    {
        const auto outline = path(figure.path, precision);
        const auto fill = paint(figure.fill);
        const Stroke& line = figure.stroke;
        const auto stroke = paint(line.paint);
        Offset<flatbuffers::Vector<Offset<format::Path>>> clips;
        if (!figure.clips.empty())
            clips = packTables(out, figure.clips, [&](const Path& clip) { return path(clip, precision); });
        return format::CreateFigure(out, outline, fill, stroke, line.width, number(line.cap), number(line.join),
                                    line.mitreLimit, clips, figure.text);
    }

    Builder& out;

private:
    Offset<format::Paint> paint(const Paint& paint)
    {
        // Other paints are not looked up, and are packed anew each time.
        if (paint.kind != Paint::Kind::Solid)
            return pack(out, paint);
        // A colour not met before gets a null offset here, which marks it as still to be packed.
        Offset<format::Paint>& known = colours[pack(paint.colour)];
        return known.IsNull() ? known = pack(out, paint) : known;
    }

    std::map<std::tuple<std::vector<Path::Verb>, std::vector<std::uint8_t>, bool, int>, Offset<format::Path>> paths;
    std::unordered_map<std::uint32_t, Offset<format::Paint>> colours;
};

Offset<format::TextBox> pack(Builder& out, const TextBox& box)
{
    const format::Box frame = convert(box.frame);
    // Made in statements of their own: C++ leaves the order of arguments open, and with it the
    // order of the bytes would be open too.
    const auto text = pack(out, box.text);
    const auto font = pack(out, box.format.font);
    return format::CreateTextBox(out, &frame, text, font, box.format.size, pack(box.format.colour), box.format.bold,
                                 box.format.underline, number(box.across), number(box.down), number(box.fit), box.wrap,
                                 box.lineSpacing, pack(box.outline), box.outlineWidth);
}

format::Keyframe convert(const Keyframe& key)
{
    const Pose& p = key.pose;
    return format::Keyframe(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha, pack(p.tint.colour), p.tint.strength,
                            key.frame, number(key.ease));
}

class Writer {
public:
    std::string write(const Movie& movie)
    {
        // The root goes first. The exports then add only the symbols that it did not bring in.
        const std::uint32_t root = indexOf(*movie.root);
        const auto exports = packTables(file, movie.exports, [&](const Movie::Export& exported) {
            const std::uint32_t symbol = indexOf(*exported.symbol);
            return format::CreateExport(file, file.CreateSharedString(exported.name), symbol);
        });
        const auto fonts = packTables(file, movie.fonts, [&](const Font& font) {
            const auto className = file.CreateString(font.className);
            const auto name = file.CreateString(font.name);
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(font.bytes.data());
            return format::CreateFont(file, className, name, file.CreateVector(bytes, font.bytes.size()));
        });
        // The list of symbols is written after the exports, since indexOf may still add to it
        // while they are packed.
        format::FinishMovieBuffer(file, format::CreateMovie(file, file.CreateVector(symbols), root, exports, fonts));
        return bytesOf(file);
    }

private:
    static std::string bytesOf(const Builder& builder)
    {
        // Works only on a finished builder.
        return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
    }

    /// Stores the symbol after all that it contains, unless an equal one is there already.
    std::uint32_t indexOf(const Symbol& symbol)
    {
        // A symbol shared by many placements is packed once, and its children are not walked
        // again. The addresses serve as keys because the movie keeps its symbols alive during the
        // write.
        if (const auto known = byAddress.find(&symbol); known != byAddress.end())
            return known->second;
        // Children go first because packTimeline looks up their indices, and because a reader
        // accepts only references to earlier symbols.
        if (const auto* timeline = std::get_if<Timeline>(&symbol.body))
            for (const Placement& placement : timeline->placements)
                indexOf(*placement.symbol);

        // With a fresh builder and packer the bytes depend on the symbol alone, and not on what
        // the file already shares. Children appear in them as indices, so timelines with equal
        // children compare equal.
        Builder alone;
        FigurePacker intoAlone{alone};
        alone.Finish(packSymbol(intoAlone, symbol));
        // The size before the push is the index that a new symbol gets. An equal one keeps the
        // index stored earlier.
        const auto [entry, isNew] = byContent.try_emplace(bytesOf(alone), symbols.size());
        if (isNew)
            symbols.push_back(packSymbol(intoFile, symbol));
        return byAddress[&symbol] = entry->second;
    }

    Offset<format::Symbol> packSymbol(FigurePacker& packer, const Symbol& symbol)
    {
        Builder& out = packer.out;
        if (const auto* timeline = std::get_if<Timeline>(&symbol.body))
            return format::CreateSymbol(out, {}, packTimeline(packer, *timeline));
        if (const auto* box = std::get_if<TextBox>(&symbol.body))
            return format::CreateSymbol(out, {}, {}, pack(out, *box));
        const Shape& shape = *std::get<ShapePtr>(symbol.body);
        const Figures figures = shape.figures();
        const format::Box bounds = convert(shape.bounds());
        // One precision serves all figures of the shape, so points that two figures share round to
        // the same place.
        const int precision = precisionFor({0, 0, bounds.width(), bounds.height()});
        const auto packed =
            packTables(out, figures.list(), [&](const Figure& figure) { return packer.figure(figure, precision); });
        return format::CreateSymbol(out, format::CreateShape(out, packed, &bounds));
    }

    Offset<format::Timeline> packTimeline(FigurePacker& packer, const Timeline& timeline)
    {
        Builder& out = packer.out;
        const auto placements = packTables(out, timeline.placements, [&](const Placement& p) {
            const auto name = pack(out, p.name);
            const auto keys = packStructs(out, p.keys, [](const Keyframe& key) { return convert(key); });
            // at() finds every child, because indexOf has been through them before it packs the
            // timeline.
            return format::CreatePlacement(out, name, byAddress.at(p.symbol.get()), p.first, p.last, keys, p.startFrame,
                                           p.hidden, p.stopped, p.passThrough);
        });
        const auto labels = packTables(out, timeline.labels, [&](const Label& label) {
            return format::CreateLabel(out, label.frame, out.CreateSharedString(label.name));
        });
        const auto actions = packStructs(out, timeline.actions, [](const FrameAction& action) {
            return format::Action(action.frame, action.target, number(action.kind));
        });
        const Path& window = timeline.clip;
        const auto clip = window.empty() ? Offset<format::Path>{} : packer.path(window, precisionFor(window.bounds()));
        return format::CreateTimeline(out, timeline.frames, placements, labels, actions, clip);
    }

    Builder file;
    // Holds a reference to file, so it must be declared after it, and a Writer must not be copied
    // or moved.
    FigurePacker intoFile{file};
    std::vector<Offset<format::Symbol>> symbols;
    std::unordered_map<const Symbol*, std::uint32_t> byAddress;
    std::unordered_map<std::string, std::uint32_t> byContent;
};

} // namespace

std::string writeMovie(const Movie& movie)
{
    return Writer{}.write(movie);
}

} // namespace zunto
