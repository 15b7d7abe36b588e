#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class EmptyWindow final : public QRasterWindow {
    void paintEvent(QPaintEvent*) override { QPainter{this}.fillRect(0, 0, width(), height(), Qt::white); }
};

} // namespace

/// The least that a Qt program with a window can be: the yardstick for the application's start.
int main(int argc, char** argv)
{
    const QGuiApplication application{argc, argv};
    EmptyWindow window;
    window.resize(1920, 1080);
    window.show();
    return QGuiApplication::exec();
}
