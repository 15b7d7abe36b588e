/*
 * Compares the project's own drawing of SVG pictures with that of rsvg-convert. fromReference()
 * paints a drawing and its source document at the same size and measures how far the pixels
 * differ, and expectAlike() sets the limits. The picture tests use this on the whole vocabulary,
 * the import tests on short documents that each try a few features. The remaining tests cover
 * bounds, facing and the errors for input that cannot be drawn.
 */
#include "content/pictures/pictures.h"

#include "content/base/disk.h"
#include "content/base/parallel.h"
#include "content/base/tool.h"
#include "content/movie/content_error.h"
#include "content/pictures/svg_import.h"
#include "platform/graphics/images.h"
#include "platform/graphics/plain_renderer.h"

#include <QThread>
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

namespace zunto::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int side = 256;

/// Between two paintings of one picture, by each pixel's worst channel, of 255.
struct Difference {
    double mean = 0;
    double percentFarOff = 0; ///< Of the pixels, those that differ by more than a quarter.
};

/// Some Noto pictures reach a clip's shape through two `use` elements in a row. rsvg-convert follows only one, and
/// would lose their shading.
std::string withDirectLinks(std::string document)
{
    const std::regex relay{R"re(<use href="(#\w+)" id="(\w+)"/>)re"};
    // Each pass removes one relay and points its users at the relay's own target: with <use
    // href="#a" id="b"/>, each "#b" becomes "#a". The search starts again every time because the
    // text has changed, which also resolves chains of relays.
    for (std::smatch found; std::regex_search(document, found, relay);)
        document = std::regex_replace(found.prefix().str() + found.suffix().str(), std::regex{'#' + found.str(2)},
                                      found.str(1));
    return document;
}

Difference fromReference(const Drawing& drawing, const std::string& document)
{
    const ScratchFolder scratch;
    writeFile(scratch / "picture.svg", withDirectLinks(document));
    runTool({"rsvg-convert", "-w", std::to_string(side), "-o", scratch / "picture.png", scratch / "picture.svg"},
            "librsvg2-bin");
    const Image reference = loadImage(scratch / "picture.png").value();
    Image ours = blankImage(side, side);
    // The drawing's square is stretched to the full image, so that equal indices mean the same
    // place in both.
    drawShape(ours, Shape{drawing.figures()}, Matrix::scaling(side / pictureSize, side / pictureSize));

    Difference difference;
    for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
        int worst = 0;
        // Alpha is compared as well, so a shape missing on a transparent ground counts even if it
        // is black.
        for (const int shift : {0, 8, 16, 24})
            worst = std::max(worst,
                             std::abs(int(ours.pixels[i] >> shift & 255) - int(reference.pixels.at(i) >> shift & 255)));
        // Each pixel adds its share at once: with 65536 pixels, one that is 64 off adds about
        // 0.001 to the mean.
        difference.mean += worst / double(side * side);
        difference.percentFarOff += worst > 64 ? 100.0 / (side * side) : 0;
    }
    return difference;
}

// The mean catches a slight error across the picture, the share a gross one in a small spot. Half
// a percent of 65536 pixels allows 327 of them to be far off.
void expectAlike(const Difference& difference, const std::string& what)
{
    EXPECT_LT(difference.mean, 1.5) << what;
    EXPECT_LT(difference.percentFarOff, 0.5) << what;
}

std::string documentOf(const std::string& body)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">)" + body + "</svg>";
}

TEST(Pictures, EveryWordLooksAsRsvgDrawsIt)
{
    const auto words = picturedWords();
    // Without this, an empty list of words would pass without a single comparison.
    ASSERT_GT(words.size(), 600U);
    // Qt takes the first thread that uses it for the main one. Were that a helper, the record that Qt keeps of this
    // thread would be lost when the helper ends, and the leak check would fail now and then.
    QThread::currentThread();
    parallelFor(words.size(), [&](std::size_t i) {
        // The picture is centred on the origin while its source starts at a corner, so it is moved
        // by half its size to match.
        const Drawing inItsSquare = picture(words[i]).moved(pictureSize / 2, pictureSize / 2);
        expectAlike(fromReference(inItsSquare, pictureSource(words[i])), words[i]);
    });
}

TEST(Pictures, SketchesBesideTheSquareAreLeftOut)
{
    for (const char* word : {"gorilla", "box"})
        EXPECT_LE(picture(word).bounds().width, pictureSize) << word;
}

TEST(Pictures, APictureTurnsToFaceTheWayAsked)
{
    // The car faces left as drawn, so asking for left changes nothing and asking for right mirrors
    // it. The clock is not mirrored even when right is asked for.
    EXPECT_EQ(picture("car", 90, Facing::Left).figures(), picture("car", 90).figures());
    EXPECT_EQ(picture("car", 90, Facing::Right).figures(), picture("car", 90).mirrored().figures());
    EXPECT_EQ(picture("clock", 90, Facing::Right).figures(), picture("clock", 90).figures());
}

TEST(Pictures, AWordWithoutAPictureIsNamed)
{
    EXPECT_THAT([] { picture("snark"); }, ThrowsMessage<ContentError>(HasSubstr("\"snark\"")));
}

TEST(SvgImport, ReadsWhatHandWrittenDrawingsMayUse)
{
    // The delimiter svg is needed because a body may contain )" itself, as in url(#b)", which
    // would end a plain raw string. The last body also checks that a gradient takes its stops from
    // the one it links to.
    for (
        const char* body : {
            R"svg(<g style="fill: #f80; stroke:blue;stroke-width:6"><polygon points="9,9 99,20 40,99" fill="red"/></g>)svg",
            R"svg(<g transform="translate(30) rotate(20 9 9) skewX(15)"><rect width="60" height="70" rx="9"/></g>)svg",
            R"svg(<defs><circle id="c" r="20"/></defs><use href="#c" x="40" y="70" transform="scale(2 1)"/>)svg",
            R"svg(<path fill-rule="evenodd" d="M9 9h99v99H9zM30 30h40v40H30z"/>)svg",
            R"svg(<linearGradient id="a"><stop offset="20%" stop-color="red"/><stop offset="1" stop-opacity=".2"/>
                </linearGradient><radialGradient id="b" href="#a" fx=".3"/>
                <rect x="9" y="30" width="110" height="60" fill="url(#b)"/>)svg",
        })
        expectAlike(fromReference(importSvg(documentOf(body)), documentOf(body)), body);
}

TEST(SvgImport, RefusesWhatItWouldDrawWrongly)
{
    // Each complaint has to appear in the error, so that the author of a drawing learns what to
    // change. The group that uses itself must be noticed rather than followed without end, and the
    // unclosed <g> meets the closing </svg>.
    for (const auto& [body, complaint] : std::vector<std::pair<std::string, std::string>>{
             {"<text>A</text>", "<text>"},
             {R"svg(<circle r="9" filter="url(#blur)"/>)svg", "filter"},
             {R"svg(<circle r="9" fill="url(#lost)"/>)svg", "#lost"},
             {R"(<circle r="9" fill="#12"/>)", "#12"},
             {R"(<g id="loop"><use href="#loop"/></g>)", "itself"},
             {"<g>", "mismatch"},
         })
        EXPECT_THAT([&] { importSvg(documentOf(body)); }, ThrowsMessage<ContentError>(HasSubstr(complaint)));
}

} // namespace
} // namespace zunto::content
