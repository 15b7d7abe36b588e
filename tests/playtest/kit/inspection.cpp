/*
 * Turns what a device or a stage holds at one moment into short texts, and keeps nothing between
 * calls.
 */
#include "tests/playtest/kit/inspection.h"

#include "platform/graphics/images.h"
#include "platform/graphics/plain_renderer.h"

#include <algorithm>

namespace zunto {

std::set<std::string> lastingThings(const HeadlessDevice& device)
{
    std::set<std::string> things;
    // The name ends at the first colon; a line without one is taken whole. Scopes of the same name
    // fall together into one entry.
    for (const std::string& line : device.stage.census())
        things.insert("the scope " + line.substr(0, line.find(':')));
    // Children whose names begin with "instance" share one entry, whatever follows in the name.
    for (const Clip& child : device.stage.root().children())
        things.insert("the display root's child " + (child.name().starts_with("instance") ? "" : child.name()));
    for (const PlayedSound& sound : device.audio.played()) {
        if (sound.playback.loop && !sound.stoppedAt)
            things.insert("the looping sound " + sound.name);
    }
    return things;
}

std::vector<std::string> bareEdges(const Stage& stage)
{
    // Where two shapes meet, each covers a part of the pixel, so a few thin pixels are no gap.
    constexpr std::uint32_t thinnestCover = 128;
    constexpr int longestSeam = 4;
    const auto [W, H] = stage.size();
    const std::pair<const char*, Rect> edges[]{
        {"top", {0, 0, W, 1}}, {"bottom", {0, H - 1, W, 1}}, {"left", {0, 0, 1, H}}, {"right", {W - 1, 0, 1, H}}};

    std::vector<std::string> bare;
    for (const auto& [name, edge] : edges) {
        Image strip = blankImage(int(edge.width), int(edge.height));
        // Shifts the stage so that the edge's corner lies at the strip's origin: on a stage 600
        // high, row 599 becomes row 0 of the bottom strip.
        drawTree(strip, stage.root().node(), Matrix::translation({-edge.x, -edge.y}));
        // The top byte is the alpha. Four pixels below 128 still pass; a fifth makes the edge
        // bare.
        if (std::ranges::count_if(strip.pixels, [](std::uint32_t argb) { return argb >> 24 < thinnestCover; }) >
            longestSeam)
            bare.push_back(name);
    }
    return bare;
}

std::string describe(const Problem& problem)
{
    return (problem.kind == Problem::Kind::MissingSound ? "missing sound: " : "broken movie: ") + problem.detail;
}

} // namespace zunto
