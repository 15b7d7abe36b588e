#include "content/tracing/letters/handwriting.h"

#include "content/movie/paths.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zunto::content {
namespace {

/// Strokes are SVG path data. The top line is y = 0, the middle line 200 and the base line 400. A stroke that ends
/// in ">" flows on into the next, and one that is only a point is a dot. A bowl ends where it meets its stem, since a
/// child who has drawn it then draws the stem from its top, not back up from the middle.
using Strokes = std::vector<std::string_view>;

const Strokes capitals[] = {
    /* A */ {"M0 0L-160 400", "M0 0L160 400", "M-106 265H106"},
    /* B */ {"M0 0V400", "M0 0H120A95 95 0 0 1 120 190H0", "M0 190H135A105 105 0 0 1 135 400H0"},
    /* C */ {"M140 62A185 200 0 1 0 140 338"},
    /* D */ {"M0 0V400", "M0 0H95A190 200 0 0 1 95 400H0"},
    /* E */ {"M0 0V400", "M0 0H240", "M0 200H200", "M0 400H240"},
    /* F */ {"M0 0V400", "M0 0H240", "M0 200H200"},
    /* G */ {"M135 62A185 200 0 1 0 185 220", "M185 220H30"},
    /* H */ {"M0 0V400", "M270 0V400", "M0 200H270"},
    /* I */ {"M0 0V400", "M-110 0H110", "M-110 400H110"},
    /* J */ {"M0 0V295A105 105 0 0 1-210 295", "M-110 0H110"},
    /* K */ {"M0 0V400", "M245 0L10 205", "M10 205L255 400"},
    /* L */ {"M0 0V400", "M0 400H240"},
    /* M */ {"M0 0V400", "M0 0L190 400", "M190 400L380 0", "M380 0V400"},
    /* N */ {"M0 0V400", "M0 0L280 400", "M280 400V0"},
    /* O */ {"M0 0A185 200 0 0 0 0 400A185 200 0 0 0 0 0"},
    /* P */ {"M0 0V400", "M0 0H125A110 110 0 0 1 125 220H0"},
    /* Q */ {"M0 0A185 200 0 0 0 0 400A185 200 0 0 0 0 0", "M45 265L195 415"},
    /* R */ {"M0 0V400", "M0 0H125A105 105 0 0 1 125 210H0", "M85 210L250 400"},
    /* S */ {"M118 52C75-20-118-22-118 100C-118 215 125 180 125 298C125 425-85 420-128 342"},
    /* T */ {"M0 0V400", "M-155 0H155"},
    /* U */ {"M0 0V260A140 140 0 0 0 280 260V0"},
    /* V */ {"M0 0L160 400", "M160 400L320 0"},
    /* W */ {"M0 0L120 400", "M120 400L240 0", "M240 0L360 400", "M360 400L480 0"},
    /* X */ {"M0 0L290 400", "M290 0L0 400"},
    /* Y */ {"M-150 0L0 205", "M150 0L0 205", "M0 205V400"},
    /* Z */ {"M0 0H280", "M280 0L0 400", "M0 400H280"},
};

const Strokes smallLetters[] = {
    /* a */ {"M78 238A100 100 0 1 0 100 300", "M100 200V400"},
    /* b */ {"M-100 0V400>", "M-100 400V300A100 100 0 1 1-86 351"},
    /* c */ {"M74 233A100 100 0 1 0 74 367"},
    /* d */ {"M78 238A100 100 0 1 0 100 300", "M100 0V400"},
    /* e */ {"M-100 298H100>", "M100 298A100 100 0 1 0 72 368"},
    /* f */ {"M140 35C105-20 0-15 0 90V400", "M-85 200H95"},
    /* g */ {"M78 238A100 100 0 1 0 100 300", "M100 200V490C100 610-50 610-85 540"},
    /* h */ {"M0 0V400>", "M0 400V295A95 95 0 0 1 190 295V400"},
    /* i */ {"M0 200V400", "M0 70"},
    /* j */ {"M0 200V495C0 600-110 605-140 545", "M0 50"},
    /* k */ {"M0 0V400", "M160 200L8 305>", "M8 305L170 400"},
    /* l */ {"M0 0V400"},
    /* m */ {"M0 200V400>", "M0 400V282A82 82 0 0 1 164 282V400", "M164 400V282A82 82 0 0 1 328 282V400"},
    /* n */ {"M0 200V400>", "M0 400V292A92 92 0 0 1 184 292V400"},
    /* o */ {"M0 200A100 100 0 0 0 0 400A100 100 0 0 0 0 200"},
    /* p */ {"M-100 200V580>", "M-100 580V300A100 100 0 1 1-86 351"},
    /* q */ {"M78 238A100 100 0 1 0 100 300", "M100 200V520C100 595 180 595 200 545"},
    /* r */ {"M0 200V400>", "M0 400V300C0 195 110 180 150 228"},
    /* s */ {"M70 224C40 188-72 188-72 250C-72 308 74 290 74 350C74 412-45 412-76 372"},
    /* t */ {"M0 40V400", "M-95 200H95"},
    /* u */ {"M0 200V308A92 92 0 0 0 184 308V200>", "M184 200V400"},
    /* v */ {"M0 200L100 400>", "M100 400L200 200"},
    /* w */ {"M0 200L82 400>", "M82 400L164 200", "M164 200L246 400>", "M246 400L328 200"},
    /* x */ {"M0 200L180 400", "M180 200L0 400"},
    /* y */ {"M-105 200L0 400", "M105 200L-95 580"},
    /* z */ {"M0 200H180", "M180 200L0 400>", "M0 400H180"},
};

constexpr double pageHeight = 420;
constexpr double largestScale = 1.4;
constexpr double pointSpacing = 10;

} // namespace

double lengthOf(const std::vector<Point>& run)
{
    double length = 0;
    for (std::size_t i = 1; i < run.size(); ++i)
        length += distance(run[i - 1], run[i]);
    return length;
}

std::vector<Point> evenlyAlong(const std::vector<Point>& run, int count)
{
    std::vector<Point> points{run.front()};
    const double step = lengthOf(run) / count;
    double passed = 0;
    for (std::size_t i = 1; i < run.size(); ++i) {
        const double piece = distance(run[i - 1], run[i]);
        while (std::ssize(points) < count && step * double(points.size()) <= passed + piece)
            points.push_back(mix(run[i - 1], run[i], (step * double(points.size()) - passed) / piece));
        passed += piece;
    }
    points.push_back(run.back());
    return points;
}

Handwriting handwritingOf(char letter)
{
    Handwriting writing;
    Path whole;
    for (std::string_view data : letter < 'a' ? capitals[letter - 'A'] : smallLetters[letter - 'a']) {
        PenStroke& stroke = writing.strokes.emplace_back(PenStroke{.flowsOn = data.ends_with('>')});
        Path path = svgPath(data.substr(0, data.find('>')));
        stroke.dot = path.points.size() == 1;
        if (stroke.dot)
            path.lineTo(path.points.front() + Point{0, 2});
        stroke.points = path.flattened(24).front();
        whole = joined(whole, path);
    }

    const Rect box = whole.bounds();
    const double scale = std::min(largestScale, pageHeight / box.height);
    const Matrix onPage = Matrix::scaling(scale, scale) * Matrix::translation(box.centre() * -1);
    for (PenStroke& stroke : writing.strokes) {
        for (Point& point : stroke.points)
            point = onPage.map(point);
        stroke.points = evenlyAlong(stroke.points, int(std::ceil(lengthOf(stroke.points) / pointSpacing)));
    }
    // The pen is thick, so the lines that a letter touches lie at the edge of its strokes.
    const double edge = penWidth / 2 + 10;
    writing.topLine = onPage.map(Point{0, 0}).y - edge;
    writing.middleLine = onPage.map(Point{0, 200}).y - (letter < 'a' ? 0 : edge);
    writing.baseLine = onPage.map(Point{0, 400}).y + edge;
    return writing;
}

} // namespace zunto::content
