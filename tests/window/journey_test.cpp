/*
 * Takes the real program through one journey in its window, from the title by way of grades and
 * catalog into a game, then back out until it exits. A Rehearsal first goes the same way on the
 * headless device and keeps a picture and the next tap for each stop. The fixture then grabs the X
 * screen, waits until it is most like the expected picture, and sends clicks and keys through
 * xdotool. Every stop must be reached before the next input, which would otherwise land on
 * whatever shows at that moment.
 */
#include "runtime/files/packs.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/stroll.h"
#include "tests/window/desk.h"

#include <QDeadlineTimer>
#include <gmock/gmock.h>

namespace zunto {
namespace {

// In units; at two pixels to a unit it makes 960 by 576 pixels, which fits the Desk's screen of
// 1000 by 600.
constexpr Size windowSize{480, 288};
constexpr int pixelsToAUnit = 2;

/// One step of the journey: what the screen shows, and where the thing to tap next is.
struct Sight {
    Image picture;
    Point next;
};

/// The same journey on the headless device tells what the window must show, so nothing here knows the layout.
struct Rehearsal {
    Rehearsal()
    {
        stroll.waitForTitle();
        title = lookAndTap("homescreen");
        grades = lookAndTap("preK");
        stroll.device.runUntil([this] { return stroll.host->catalog.ready(); });
        item = *std::ranges::find_if(stroll.host->catalog.selectedCategory().items,
                                     [](const CatalogItem& listed) { return listed.type == "GAME"; });
        catalog = lookAndTap(item.name);
        stroll.device.runUntil([this] { return stroll.canTouch("actSkip"); });
        game = lookAndTap("actHome");
        // lookAndTap has already tapped "actHome" once, in the game. This second tap and the back
        // key lead on to the sight where "yes" can be tapped.
        stroll.tap("actHome");
        stroll.device.stage.backKey();
        farewell = lookAndTap("yes");
    }

    // The second of running lets the screen settle. The picture is taken before the tap, so it
    // shows the stop itself and not what the tap brings.
    Sight lookAndTap(std::string_view name)
    {
        stroll.device.run(1s);
        Sight sight{stroll.device.snapshot(pixelsToAUnit), stroll.child.reach(stroll.showing(name)).value()};
        stroll.tap(name);
        return sight;
    }

    Stroll stroll{{.device = {.size = windowSize,
                              .applicationFolder = builtApplicationFolder(),
                              .serverFolder = builtServerFolder()}}};
    CatalogItem item;
    Sight title, grades, catalog, game, farewell;
};

/// The share of the picture's pixels that the screen has in nearly the same colour.
double likeness(const QImage& screen, const Image& picture)
{
    // Looks at every fourth pixel both ways and adds up the differences of the three colours,
    // ignoring alpha. Nine off in each colour makes 27 and counts as alike, ten in each makes 30
    // and does not.
    int alike = 0, compared = 0;
    for (int y = 0; y < picture.height; y += 4) {
        for (int x = 0; x < picture.width; x += 4, ++compared) {
            const QRgb a = screen.pixel(x, y),
                       b = picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)];
            alike += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 30;
        }
    }
    return double(alike) / compared;
}

class Journey : public testing::Test {
protected:
    /// The window's corner on the screen; nothing before it has opened.
    static std::optional<QPoint> corner()
    {
        QProcess xdotool;
        xdotool.start("xdotool",
                      {"search", "--onlyvisible", "--name", "Zunto English", "getwindowgeometry", "--shell"});
        xdotool.waitForFinished();
        QPoint point;
        const QByteArray geometry = xdotool.readAll();
        // The spaces in the format also match the line breaks of the output, and the skipped
        // window number is not counted, so 2 means that both X and Y were read. Without a window
        // there is nothing to read and the result is not 2.
        const bool found = std::sscanf(geometry, "WINDOW=%*d X=%d Y=%d", &point.rx(), &point.ry()) == 2;
        return found ? std::optional{point} : std::nullopt;
    }

    /// Things move, so a screen counts as the sight that it is most like, if it is much like it.
    bool shows(const Sight& sight) const
    {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow().toImage();
        // Moves the window's corner to 0, 0 but keeps the screen's size, so that every pixel
        // likeness asks for lies inside the image.
        const QImage window = screen.copy({origin, screen.size()});
        const double score = likeness(window, sight.picture);
        // The sight is itself among those compared, hence "<=". With 0.7 for the grades and 0.8
        // for the catalog, only the catalog shows.
        return score > 0.6 && std::ranges::all_of(sights, [&](const Sight* other) {
                   return likeness(window, other->picture) <= score;
               });
    }

    /// Patient enough for a machine that is busy with other things.
    static bool comes(const std::function<bool()>& condition)
    {
        for (const QDeadlineTimer deadline{2min}; !deadline.hasExpired(); Desk::wait(50ms))
            if (condition())
                return true;
        return false;
    }

    bool comesUp(const Sight& sight) const
    {
        return comes([&] { return shows(sight); });
    }

    bool soundComes() const
    {
        // Noted before waiting, so that sound recorded earlier cannot satisfy the check.
        const qint64 from = desk.recordedBytes();
        return comes([&] { return desk.loudestSample(from) > 1000; });
    }

    void tapOn(const Sight& sight) const
    {
        // The point is rounded to whole units before it is scaled: 100.4, 50 becomes 200, 100 from
        // the window's corner.
        const QPoint point = origin + QPointF{sight.next.x, sight.next.y}.toPoint() * pixelsToAUnit;
        Desk::act(QString{"mousemove %1 %2 click 1"}.arg(point.x()).arg(point.y()));
    }

    // The order of these members matters: the rehearsal is over before the Desk changes the
    // environment, and the sights point into it. The program comes last, so that after a failed
    // assertion it is ended while its display still exists.
    const Rehearsal expected;
    const std::array<const Sight*, 5> sights{&expected.title, &expected.grades, &expected.catalog, &expected.game,
                                             &expected.farewell};
    Desk desk;
    QPoint origin;
    QProcess program;
};

TEST_F(Journey, LeadsFromTheSplashIntoAGameAndBackWithSound)
{
    const QString size = QString{"%1x%2"}.arg(windowSize.width).arg(windowSize.height);
    program.start(ZUNTO_PROGRAM, {"--size", size, "--storage", desk.folder.filePath("storage")});
    // The error output is read here only on failure, so the check for warnings at the end still
    // sees all of it.
    ASSERT_TRUE(comes([] { return corner().has_value(); })) << program.readAllStandardError().toStdString();
    origin = corner().value();

    ASSERT_TRUE(comesUp(expected.title));
    EXPECT_TRUE(soundComes()) << "the menu music";
    tapOn(expected.title);
    ASSERT_TRUE(comesUp(expected.grades));
    tapOn(expected.grades);
    ASSERT_TRUE(comesUp(expected.catalog));

    tapOn(expected.catalog);
    ASSERT_TRUE(comesUp(expected.game));
    EXPECT_TRUE(QFile::exists(desk.folder.filePath("storage/") + inPacks(expected.item.text).path.c_str()));
    EXPECT_TRUE(soundComes()) << "the game's sound";

    tapOn(expected.game);
    ASSERT_TRUE(comesUp(expected.catalog));
    Desk::act("key Escape");
    ASSERT_TRUE(comesUp(expected.grades));
    Desk::act("key Escape");
    ASSERT_TRUE(comesUp(expected.farewell));
    tapOn(expected.farewell);

    ASSERT_TRUE(program.waitForFinished(120'000));
    EXPECT_TRUE(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0);
    EXPECT_THAT(program.readAllStandardError().toStdString(), testing::Not(testing::HasSubstr("warning:")));
}

} // namespace
} // namespace zunto
