#pragma once

#include "content/base/disk.h"
#include "runtime/base/duration.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <span>

namespace zunto {

/// An X server of the test's own, at two pixels to a unit, and a sound device that writes into a file.
class Desk {
public:
    Desk()
    {
        server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1000x600x24", "-nolisten", "tcp"});
        if (!server.waitForReadyRead())
            throw std::runtime_error{"Xvfb did not start"};
        qputenv("DISPLAY", ":" + server.readLine().trimmed());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        qputenv("QT_SCALE_FACTOR", "2");
        // Not the developer's own session bus, nor one that would be started for this server.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder.filePath("no-bus").toUtf8());
        qputenv("ALSOFT_DRIVERS", "wave");
        qputenv("ALSOFT_CONF", folder.filePath("sound.conf").toUtf8());
        content::writeFile(folder.filePath("sound.conf").toStdString(),
                           "[general]\nsample-type=int16\n[wave]\nfile=" + folder.filePath("heard.wav").toStdString() +
                               "\n");
        application.emplace(argumentCount, arguments);
    }

    ~Desk()
    {
        application.reset();
        server.terminate();
        server.waitForFinished();
    }

    /// In the screen's own pixels, as the X server has them.
    static QRgb colourAt(int x, int y) { return QGuiApplication::primaryScreen()->grabWindow().toImage().pixel(x, y); }
    static void act(const QString& command) { ASSERT_EQ(QProcess::execute("xdotool", command.split(' ')), 0); }

    qint64 recordedBytes() const { return QFile{folder.filePath("heard.wav")}.size(); }

    /// Of what was recorded after that many bytes.
    int loudestSample(qint64 from = 0) const
    {
        QFile file{folder.filePath("heard.wav")};
        constexpr qint64 header = 68;
        const bool found = file.open(QFile::ReadOnly) && file.seek(std::max(header, from / 2 * 2));
        const QByteArray bytes = found ? file.readAll() : QByteArray{};
        const std::span samples{reinterpret_cast<const short*>(bytes.data()), std::size_t(bytes.size()) / 2};
        return samples.empty() ? 0 : std::ranges::max(samples);
    }

    static void wait(std::chrono::milliseconds span)
    {
        QEventLoop loop;
        QTimer::singleShot(span, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static bool eventually(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 600 && !condition(); ++i)
            wait(30ms);
        return condition();
    }

    QTemporaryDir folder;

private:
    char name[5] = "test";
    char* arguments[2] = {name, nullptr};
    int argumentCount = 1;
    QProcess server;
    std::optional<QGuiApplication> application;
};

} // namespace zunto
