#include "tests/playtest/kit/contrast.h"
#include <cstdio>

#include "platform/graphics/images.h"
#include "platform/graphics/plain_renderer.h"
#include "runtime/display/node.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

double luminance(Colour colour)
{
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

/// Art that holds letters, and where each of its texts lies on the screen.
struct Lettered {
    Node* node;
    ShapePtr art;
    std::string path;
    struct Text {
        std::size_t figure;
        Rect box;
        Colour colour;
    };
    std::vector<Text> texts;
};

/// The art that shows below the node, each with the names that lead to it; art without a name takes its parent's.
void collect(Node& node, const std::string& path, std::vector<Lettered>& found)
{
    for (const NodePtr& child : node.children) {
        if (!child->visible || child->pose.alpha <= 0 || child->masked)
            continue;
        const std::string childPath = child->bare ? path : path + "/" + child->name;
        if (const ShapePtr art = child->shape) {
            Lettered lettered{child.get(), art, childPath, {}};
            const Matrix toRoot = child->toRoot();
            const Figures figures = art->figures();
            const std::vector<Figure>& list = figures.list();
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Letters under a copy of themselves are not read: the copy on top is.
                const auto repeats = [&](const Figure& above) { return above.text && above.path == list[i].path; };
                if (list[i].text && std::none_of(list.begin() + std::ptrdiff_t(i) + 1, list.end(), repeats))
                    lettered.texts.push_back({i, toRoot.map(list[i].bounds()), list[i].fill.colour});
            }
            if (!lettered.texts.empty())
                found.push_back(std::move(lettered));
        }
        collect(*child, childPath, found);
    }
}

ShapePtr without(const Shape& art, std::size_t left, bool rims)
{
    const std::vector<Figure>& all = art.figures().list();
    std::vector<Figure> kept;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Beneath the letters lie copies of them, and a rim strokes their outline.
        const bool same = i < left && all[i].path == all[left].path;
        const bool copy = same && all[i].text;
        const bool rim = rims && same && !all[i].text && !all[i].fill && all[i].stroke.paint;
        if (i != left && !copy && !rim)
            kept.push_back(all[i]);
    }
    return std::make_shared<Shape>(std::move(kept));
}

/// The part of the screen in and around the box, which lies at (`left`, `top`) of the picture.
struct Patch {
    Image image;
    int left = 0;
    int top = 0;
};

Patch drawn(const Stage& stage, const Rect& box)
{
    const Size size = stage.size();
    const int left = std::clamp(int(std::floor(box.x)) - 3, 0, int(size.width));
    const int top = std::clamp(int(std::floor(box.y)) - 3, 0, int(size.height));
    const int right = std::clamp(int(std::ceil(box.right())) + 3, left, int(size.width));
    const int bottom = std::clamp(int(std::ceil(box.bottom())) + 3, top, int(size.height));
    Patch patch{blankImage(right - left, bottom - top, Colour::rgb(0)), left, top};
    if (right > left && bottom > top)
        drawTree(patch.image, stage.root().node(), Matrix::translation({-double(left), -double(top)}));
    return patch;
}

/// Within the box, the letters are where they change the picture. They are read against what the eye finds right
/// next to them, rims and shadows included: the figure is the contrast of their solid middle with the least
/// contrasting fifth of that surround. A rim of the letters' own colour, which `unrimmed` lacks too, is part of
/// their form, and they are read against what lies around it.
std::optional<double> contrastWithin(const Image& with, const Image& without, const Image& unrimmed)
{
    constexpr int reach = 2;
    const int left = 0;
    const int top = 0;
    const int right = with.width;
    const int bottom = with.height;
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 2 * reach || height <= 2 * reach)
        return std::nullopt;
    std::vector<bool> letter(std::size_t(width * height));
    const auto at = [&](int x, int y) { return std::size_t(y - top) * std::size_t(width) + std::size_t(x - left); };
    std::vector<bool> form(letter.size());
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            letter[at(x, y)] = contrastOf(colourAt(with, x, y), colourAt(without, x, y)) > 1.05;
            form[at(x, y)] = letter[at(x, y)] || contrastOf(colourAt(with, x, y), colourAt(unrimmed, x, y)) > 1.05;
        }
    }

    std::vector<double> solid;
    int rimmed = 0;
    for (int y = top + 1; y < bottom - 1; ++y) {
        for (int x = left + 1; x < right - 1; ++x) {
            const bool inside =
                letter[at(x - 1, y)] && letter[at(x + 1, y)] && letter[at(x, y - 1)] && letter[at(x, y + 1)];
            if (letter[at(x, y)] && inside)
                solid.push_back(luminance(colourAt(with, x, y)));
            else if (form[at(x, y)] && !letter[at(x, y)])
                ++rimmed;
        }
    }
    if (solid.size() < 12) // Too little shows to be read.
        return std::nullopt;
    std::ranges::nth_element(solid, solid.begin() + std::ssize(solid) / 2);
    const double ink = solid[solid.size() / 2];
    const auto ratioTo = [&](double ground) { return (std::max(ink, ground) + 0.05) / (std::min(ink, ground) + 0.05); };
    const auto readAgainstWhatLiesAround = [&](const std::vector<bool>& shape) -> std::optional<double> {
        std::vector<double> ratios;
        for (int y = top + 1; y < bottom - 1; ++y) {
            for (int x = left + 1; x < right - 1; ++x) {
                if (shape[at(x, y)])
                    continue;
                bool near = false;
                for (int v = std::max(top, y - reach); v <= std::min(bottom - 1, y + reach) && !near; ++v)
                    for (int u = std::max(left, x - reach); u <= std::min(right - 1, x + reach) && !near; ++u)
                        near = shape[at(u, v)];
                if (near)
                    ratios.push_back(ratioTo(luminance(colourAt(with, x, y))));
            }
        }
        if (ratios.size() < 12)
            return std::nullopt;
        std::ranges::nth_element(ratios, ratios.begin() + std::ssize(ratios) / 5);
        return ratios[ratios.size() / 5];
    };
    const auto againstRim = readAgainstWhatLiesAround(letter);
    // Letters that do not stand out from their rim have it of their own colour, as a part of their form.
    if (rimmed >= 12 && againstRim && *againstRim < 1.5)
        return readAgainstWhatLiesAround(form);
    return againstRim;
}

} // namespace

double contrastOf(Colour a, Colour b)
{
    const double one = luminance(a);
    const double other = luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

std::vector<TextContrast> textContrasts(const Stage& stage)
{
    std::vector<Lettered> lettered;
    collect(stage.root().node(), "", lettered);
    // Each text is drawn with and without it, so that other letters beneath it, a shadow or a backing, count as its
    // ground.
    std::vector<TextContrast> found;
    for (const Lettered& each : lettered) {
        for (const Lettered::Text& text : each.texts) {
            const Patch with = drawn(stage, text.box);
            each.node->shape = without(*each.art, text.figure, false);
            const Patch bare = drawn(stage, text.box);
            each.node->shape = without(*each.art, text.figure, true);
            const Patch unrimmed = drawn(stage, text.box);
            each.node->shape = each.art;
            if (const auto ratio = contrastWithin(with.image, bare.image, unrimmed.image))
                found.push_back({each.path, text.colour, *ratio});
        }
    }
    return found;
}

} // namespace zunto
