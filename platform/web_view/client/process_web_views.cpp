/*
 * Runs one child process per web view and talks to it in lines over its standard streams. Opening
 * a view starts the process with the address on its command line, and showing it sends the
 * window's geometry, again after each move or resize. Lines that come back become listener calls,
 * and so does the end of the process. Those calls reach the view through the event loop, and each
 * of them may destroy it.
 */
#include "platform/web_view/client/process_web_views.h"

#include "platform/web_view/protocol.h"
#include "runtime/base/log.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QWindow>

namespace zunto {
namespace {

// Decides both whether the program gets a parent window and which origin `coverWindow` measures
// from, so the two must agree.
bool canEmbed()
{
    return QGuiApplication::platformName() == "xcb";
}

class ProcessWebView : public WebView {
public:
    ProcessWebView(QWindow& window, const ProcessWebViews::Options& options, const std::string& address, Listener told)
        : window(window), listener(std::move(told)), opened(address), current(address)
    {
        // Queued, so that the listener can destroy the process whose signal it hears.
        const auto on = [this](auto signal, auto slot) {
            QObject::connect(&process, signal, &receiver, slot, Qt::QueuedConnection);
        };
        on(&QProcess::readyReadStandardOutput, [this] { readMessages(); });
        // A program that cannot be started also ends in `NotRunning`, so one handler covers both
        // cases. It reports the address that was opened, not the one last navigated to.
        on(&QProcess::stateChanged, [this](QProcess::ProcessState state) {
            if (state != QProcess::NotRunning)
                return;
            log::warn("the web view program is missing or has died");
            tell(listener.error, opened);
        });
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QString::fromStdString(options.program),
                      {QString::fromStdString(address), QString::number(canEmbed() ? window.winId() : 0),
                       QString::fromStdString(options.trustedCertificate)});
    }

    ~ProcessWebView() override
    {
        // Disconnected first, or the kill below would be reported as a failed page. Calls that are
        // already queued are dropped when `receiver` is destroyed.
        process.disconnect();
        process.kill();
        process.waitForFinished();
    }

    void show() override
    {
        for (const auto change :
             {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
            QObject::connect(&window, change, &receiver, [this] { coverWindow(); });
        coverWindow();
    }

private:
    void coverWindow()
    {
        // For a window of 800 by 600 at 200, 100 this sends "show 0 0 800 600" when embedded and
        // "show 200 100 800 600" otherwise. While the process is still starting, QProcess buffers
        // the line.
        const auto corner = canEmbed() ? QPoint{} : window.position();
        if (process.state() != QProcess::NotRunning)
            process.write(fmt::format("{} {} {} {} {}\n", web_protocol::show, corner.x(), corner.y(), window.width(),
                                      window.height())
                              .c_str());
    }

    void readMessages()
    {
        // One signal may stand for several lines, so all the whole ones are read. `alive` turns
        // null if a callback destroys the view, and is tested before `process` is touched again.
        for (const QPointer alive{&receiver}; alive && process.canReadLine();) {
            const auto words = process.readLine().trimmed().split(' ');
            // `current` is updated before the listener hears of it, so a later failure names the
            // address that was on its way.
            if (words[0] == web_protocol::location && words.size() == 2)
                tell(listener.locationChanging, current = words[1].toStdString());
            else if (words[0] == web_protocol::failed)
                tell(listener.error, current);
        }
    }

    /// By value: the callback may destroy the view.
    static void tell(std::function<void(const std::string&)> callback, std::string address) { callback(address); }

    QWindow& window;
    Listener listener;
    std::string opened;
    std::string current;
    // The context of the connections made here: they end with it.
    QObject receiver;
    QProcess process;
};

} // namespace

ProcessWebViews::ProcessWebViews(QWindow& window, Options given) : window(window), options(std::move(given))
{
    if (options.program.empty())
        options.program = QGuiApplication::applicationDirPath().toStdString() + "/zunto-web-view";
}

std::unique_ptr<WebView> ProcessWebViews::open(const std::string& address, WebView::Listener listener)
{
    return std::make_unique<ProcessWebView>(window, options, address, std::move(listener));
}

} // namespace zunto
