#include "platform/web_view/program/confined_page.h"
#include "platform/web_view/protocol.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

using namespace zunto;

void send(const QByteArray& message)
{
    std::puts(message.constData());
    std::fflush(stdout);
}

/// Acts on the whole lines that have arrived, and keeps the rest.
void obey(QByteArray& input, QWidget& view)
{
    for (qsizetype end = 0; (end = input.indexOf('\n')) >= 0; input.remove(0, end + 1)) {
        const auto words = input.first(end).split(' ');
        if (words.size() == 5 && words[0] == web_protocol::show) {
            view.setGeometry(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
            view.show();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("zunto-web-view is started by zunto\n", stderr);
        return 2;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL); // Even if a page has made this program hang.
    // The engine refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    else
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    // Drawing in software works wherever the application does, and keeps outside pages away from the graphics driver.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_XCB_GL_INTEGRATION", "none");

    int nameOnly = 1; // Neither Qt nor the engine may take an address for an option.
    QApplication application{nameOnly, argv};

    QWebEngineProfile profile; // Without a name it stores nothing. Downloads are cancelled unless they are accepted.
    ConfinedPage page{profile, [](const QUrl& url) { send(web_protocol::location + (' ' + url.toEncoded())); }};
    page.trust(argv[3]);
    QObject::connect(&page, &QWebEnginePage::loadingChanged, [](const QWebEngineLoadingInfo& load) {
        if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            send(web_protocol::failed);
    });
    QObject::connect(&page, &QWebEnginePage::renderProcessTerminated, [] { QApplication::exit(1); });

    const auto parentId = QByteArray{argv[2]}.toULongLong();
    const std::unique_ptr<QWindow> parent{parentId != 0 ? QWindow::fromWinId(parentId) : nullptr};
    QWebEngineView view;
    view.setPage(&page);
    view.setContextMenuPolicy(Qt::NoContextMenu);
    view.setAcceptDrops(false);
    view.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    view.load(QUrl{argv[1]});
    if (parent) {
        view.winId(); // Makes the native window.
        view.windowHandle()->setParent(parent.get());
    }

    QByteArray input;
    QSocketNotifier orders{STDIN_FILENO, QSocketNotifier::Read};
    QObject::connect(&orders, &QSocketNotifier::activated, [&] {
        char block[256];
        const auto got = read(STDIN_FILENO, block, sizeof block);
        if (got <= 0)
            return QApplication::exit();
        obey(input.append(block, got), view);
    });
    return QApplication::exec();
}
