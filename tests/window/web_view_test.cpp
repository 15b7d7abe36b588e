/*
 * Tests the web view in its own process, first as the application uses it and then alone.
 * RealWebView runs the whole program against a local nginx and finds its way by colours on the
 * screen: orange leads to a page, and a green screen means that the page is open. BareWebView
 * opens addresses directly and looks only at the first thing reported. The environment has to be
 * set before a process starts, since a child gets its copy then.
 */
#include "platform/web_view/client/process_web_views.h"
#include "tests/support/sample_feed.h"
#include "tests/support/web_server.h"
#include "tests/window/desk.h"

#include <QWindow>
#include <fmt/core.h>

#include <csignal>

namespace zunto {
namespace {

constexpr QRgb thumbnailOrange = 0xFFFF8000;
constexpr QRgb pageGreen = 0xFF00FF00;

/// The real program and its real web view, on the sample feed. Whenever the first page of the feed shows, its orange
/// thumbnail leads to a green page.
class RealWebView : public testing::Test {
protected:
    RealWebView()
    {
        for (const auto& [path, bytes] : sampleFeed(server.url()))
            server.put(path, bytes);
        content::writeFile(
            folder / "settings.json",
            fmt::format(R"({{"moreAppsStorage": "{0}", "probeSites": ["{0}"], "trustedCertificate": "{1}"}})",
                        server.url(), server.certificate()));
        qputenv("no_proxy", "127.0.0.1");
        // The title screen of a first run may come before the feed does.
        start();
        // The first run only has to bring the feed into the storage folder, which the second run
        // then finds there.
        EXPECT_TRUE(Desk::eventually([this] {
            return content::readFileIfThere(folder / "stores/moreAppNew.json").value_or("").contains("Data");
        }));
        stop();
        start();
    }

    ~RealWebView() override { stop(); }

    void start()
    {
        program.start(ZUNTO_PROGRAM, {"--fullscreen", "--storage", folder.path().c_str(), "--settings",
                                      (folder / "settings.json").c_str()});
    }

    void stop()
    {
        // Waits for the end, so that two runs never use the storage folder at the same time.
        program.kill();
        program.waitForFinished();
    }

    /// The middle of a patch of that colour on the screen.
    static std::optional<QPoint> find(QRgb colour)
    {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow().toImage();
        constexpr int step = 20;
        for (int y = 0; y + 2 * step < screen.height(); y += step)
            for (int x = 0; x + 2 * step < screen.width(); x += step)
                if (screen.pixel(x, y) == colour && screen.pixel(x + 2 * step, y + 2 * step) == colour)
                    return QPoint{x + step, y + step};
        return std::nullopt;
    }

    static bool thumbnailShows()
    {
        return Desk::eventually([] { return find(thumbnailOrange).has_value(); });
    }

    static bool openPage()
    {
        if (!thumbnailShows())
            return false;
        const QPoint thumbnail = find(thumbnailOrange).value();
        Desk::act(QString{"mousemove %1 %2 click 1"}.arg(thumbnail.x()).arg(thumbnail.y()));
        const auto coversTheWindow = [] {
            // Two opposite corners of the screen of 1000 by 600, so a page that fills only part of
            // it does not count.
            return Desk::colourAt(2, 2) == pageGreen && Desk::colourAt(997, 597) == pageGreen;
        };
        // Each call gives up after 600 waits of 30 ms, about 18 seconds; the second runs only if
        // the first fails.
        return Desk::eventually(coversTheWindow) || Desk::eventually(coversTheWindow); // The engine is slow to start.
    }

    /// The number of the web view's process; 0 if there is none.
    int webViewProcess() const
    {
        QFile children{QString{"/proc/%1/task/%1/children"}.arg(program.processId())};
        // The file lists the children of the main thread, separated by spaces. With more than one,
        // the text is no number and the result is 0 too.
        return children.open(QFile::ReadOnly) ? children.readAll().trimmed().toInt() : 0;
    }

    Desk desk;
    WebServer server;
    content::ScratchFolder folder;
    QProcess program;
};

TEST_F(RealWebView, ShowsAPageWhoseBackLinkLeadsHome)
{
    ASSERT_TRUE(thumbnailShows());
    EXPECT_EQ(webViewProcess(), 0);
    ASSERT_TRUE(openPage());
    Desk::act("mousemove 500 300 click 1");
    EXPECT_TRUE(thumbnailShows());
    // Checked without waiting: the process must be gone by the time the thumbnail is seen.
    EXPECT_EQ(webViewProcess(), 0);
}

TEST_F(RealWebView, LeadsHomeWhenItDiesAndDiesWithTheApplication)
{
    ASSERT_TRUE(openPage());
    // Has to stop the test at 0, because kill would then signal the test's own process group.
    ASSERT_GT(webViewProcess(), 0);
    kill(webViewProcess(), SIGKILL);

    // openPage waits for the thumbnail first, so this also shows that the application came home
    // after the kill.
    ASSERT_TRUE(openPage());
    const QString executable = QString{"/proc/%1/exe"}.arg(webViewProcess());
    // Without this, a wrong path would let the last check pass for nothing.
    ASSERT_TRUE(QFile::exists(executable));
    stop();
    EXPECT_TRUE(Desk::eventually([&] { return !QFile::exists(executable); }));
}

/// The web view alone, in an empty window.
class BareWebView : public testing::Test {
protected:
    /// Gives what the view reports first.
    std::string visit(const std::string& address, std::string program = ZUNTO_PROGRAM "-web-view")
    {
        // Declared before the views, as their callbacks write to it until they are destroyed. It
        // stays empty if nothing is reported in about 36 seconds.
        std::string report;
        const auto note = [&](std::string kind) {
            // `kind` is copied because it ends with the call of note. Once a report is there,
            // later ones leave it as it is.
            return [&report, kind](const std::string& at) { report = report.empty() ? kind + at : report; };
        };
        ProcessWebViews views{window, {.program = std::move(program), .trustedCertificate = server.certificate()}};
        const auto view = views.open(address, {.locationChanging = note("to "), .error = note("error at ")});
        view->show();
        for (int patience = 0; patience < 2; ++patience) // The engine is slow to start.
            Desk::eventually([&] { return !report.empty(); });
        return report;
    }

    // The Desk comes first, since a QWindow needs the application that it makes.
    Desk desk;
    WebServer server;
    QWindow window;
};

TEST_F(BareWebView, FailsToLoadWithoutItsProgram)
{
    EXPECT_EQ(visit(server.url("a.html"), "/no/such/program"), "error at " + server.url("a.html"));
}

TEST_F(BareWebView, GivesAPageNoWindowNoPermissionNoLocalFileAndNoMemory)
{
    qputenv("no_proxy", "127.0.0.1");
    // The page adds a word to `got` for each thing it obtains, then reports the list through the
    // address it moves to. allSettled also waits out refusals, so a failed fetch still leads to a
    // report. The cookie's max-age makes it one that could outlast the session.
    server.put("prying.html", R"page(<script>
        const got = [];
        if (localStorage.seen || document.cookie) got.push("memory");
        localStorage.seen = document.cookie = "seen=1; max-age=1000";
        if (window.open("popup.html")) got.push("window");
        Promise.allSettled([
            fetch("file:///etc/passwd").then(() => got.push("file")),
            Notification.requestPermission().then(answer => answer == "denied" || got.push("permission")),
        ]).then(() => location = "https://back/?got=" + got);
    </script>)page");
    // The first visit leaves its marks, and only the second could find them; "memory" would then
    // follow "got=".
    for (int visits = 0; visits < 2; ++visits)
        EXPECT_EQ(visit(server.url("prying.html")), "to https://back/?got=");
}

} // namespace
} // namespace zunto
