/*
 * Drives a stage from Qt's event loop. Input events are mapped from window to stage coordinates
 * and passed on; before the loop sleeps, one timer is set to the earlier of the stage's next wake
 * and the next paint. When it fires, the stage advances first and is then painted if a frame is
 * due. Painting asks the renderer what has changed, redraws that part of the backing store and
 * flushes it. The first paint comes from an expose event, as the timer stays unset until something
 * has been flushed.
 */
#include "platform/window/stage_window.h"

#include "platform/window/pacing.h"
#include "runtime/stage.h"

#include <QAbstractEventDispatcher>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace zunto {
namespace {

constexpr Pixel marginColour = 0xFF000000;
constexpr double wheelNotchOfHeight = 0.15;

// From pixels to window units, rounded outwards so that no damaged pixel is left out: at a factor
// of 0.5, pixels 3 to 5 become units 1 to 3.
QRect scaled(const PixelBox& box, double factor)
{
    return QRectF{box.left * factor, box.top * factor, box.width() * factor, box.height() * factor}.toAlignedRect();
}

PixelBox scaled(const QRect& rect, double factor)
{
    return PixelBox::around({rect.x() * factor, rect.y() * factor, rect.width() * factor, rect.height() * factor});
}

} // namespace

StageWindow::StageWindow(Stage& stage) : stage(stage)
{
    resize(static_cast<int>(stage.size().width), static_cast<int>(stage.size().height));
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    connect(&alarm, &QTimer::timeout, this, &StageWindow::wake);
    // Any event may have reached the application, a port's callback too, so the alarm is checked before each sleep.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &StageWindow::setAlarm);
    connect(this, &QWindow::windowStateChanged, this,
            [&stage](Qt::WindowState state) { stage.setActive(state != Qt::WindowMinimized); });
}

// Worked out anew on each call, so that it follows the window's size and pixel ratio.
Letterbox StageWindow::letterbox() const
{
    const QSize pixels = size() * devicePixelRatio();
    return Letterbox::of(stage.size(), pixels.width(), pixels.height());
}

Point StageWindow::onStage(QPointF position) const
{
    // Qt gives positions in window units, while the letterbox is in pixels, so the pixel ratio is
    // applied before the inverse.
    return letterbox().view.inverse().value_or(Matrix{}).map(Point{position.x(), position.y()} * devicePixelRatio());
}

bool StageWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: followMouse(*static_cast<QMouseEvent*>(event)); return true;
    case QEvent::KeyPress:
        // A key that is held down counts once.
        if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat())
            if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back)
                stage.backKey();
        return true;
    case QEvent::Expose:
        // Set before painting, since an exposed window needs all its pixels again even if the
        // stage is unchanged. If the window is in fact hidden, `paint` returns early and the flag
        // waits.
        wholeWindowDue = true;
        paint();
        return true;
    // Only marks the window; the paint follows from an expose event or the alarm.
    case QEvent::Resize: wholeWindowDue = true; return true;
    default: return QWindow::event(event);
    }
}

void StageWindow::followMouse(const QMouseEvent& event)
{
    // The stage has one pointer. While a finger is that pointer, the mouse must not press, move or
    // release it.
    if (finger)
        return;
    // `buttons` is the state after the event and `button` is what caused it, so a left press has
    // both, a move has only the first and a left release only the second.
    const bool held = event.buttons().testFlag(Qt::LeftButton);
    if (held && event.button() == Qt::LeftButton)
        stage.press(onStage(event.position()));
    else if (held)
        stage.move(onStage(event.position()));
    else if (event.button() == Qt::LeftButton)
        stage.release(onStage(event.position()));
    else if (stage.pointerDown())
        stage.cancelPointer(); // The release went to another window.
}

void StageWindow::touchEvent(QTouchEvent* event)
{
    event->accept();
    if (event->type() == QEvent::TouchCancel && std::exchange(finger, std::nullopt))
        return stage.cancelPointer();
    for (const QEventPoint& point : event->points()) {
        // The first finger to land while no pointer is down becomes the pointer. Others are
        // ignored until it lifts or the touch is cancelled.
        if (point.state() == QEventPoint::Pressed && !finger && !stage.pointerDown()) {
            finger = point.id();
            stage.press(onStage(point.position()));
        } else if (point.state() == QEventPoint::Updated && point.id() == finger) {
            stage.move(onStage(point.position()));
        } else if (point.state() == QEventPoint::Released && point.id() == finger) {
            finger.reset();
            stage.release(onStage(point.position()));
        }
    }
}

void StageWindow::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    // A vertical turn wins over a horizontal one. One notch is 120 units, so a turn of -120 on a
    // stage 768 high sends 0.15 * 768 = 115.2.
    const double notches = double(turn.y() != 0 ? turn.y() : turn.x()) / int{QWheelEvent::DefaultDeltasPerStep};
    stage.wheel(onStage(event->position()), -notches * wheelNotchOfHeight * stage.size().height);
}

Duration StageWindow::nextPaint() const
{
    // A hidden window needs no frames. Its painted revision falls behind meanwhile, and the next
    // expose paints it whole.
    if (!isExposed())
        return Duration::max();
    const bool changed = wholeWindowDue || stage.revision() != paintedRevision;
    return nextFrameDue(paintedAt, changed, renderer.unsettled(), screen()->refreshRate());
}

void StageWindow::setAlarm()
{
    if (flushes == 0)
        return; // The loads that wait for the first turn would hold up the first picture.
    const Duration due = std::min(stage.nextWake(), nextPaint());
    // This runs before each sleep, so a timer that is already right is left alone.
    if (alarm.isActive() && due == alarmTime)
        return;
    alarmTime = due;
    const Duration now = stage.now();
    // The limits turn an overdue time into 0 and "never" into an hour, after which the alarm is
    // simply set again. Rounding up matters: a timer that fired early would find nothing due and
    // be set again at once.
    alarm.start(std::chrono::ceil<std::chrono::milliseconds>(std::clamp(due, now, now + 1h) - now));
}

void StageWindow::wake()
{
    stage.advance();
    if (stage.nextWake() <= stage.now())
        stage.advance(); // An item that has just been asked for arrives before the empty screen would show.
    if (nextPaint() <= stage.now())
        paint();
}

void StageWindow::paint()
{
    if (!isExposed())
        return;
    // Both are noted even if no pixels turn out to differ, or the same revision would stay due.
    // The time is that of the start, so drawing does not lengthen the interval between frames.
    paintedAt = stage.now();
    paintedRevision = stage.revision();
    const auto [screen, view] = letterbox();
    QRegion region;
    for (const PixelBox& box : renderer.update(stage.root().node(), view, screen))
        region += scaled(box, 1 / devicePixelRatio());
    // A resized store cannot be relied on to keep its pixels, so the damage gives way to the whole
    // window.
    if (std::exchange(wholeWindowDue, false) || store.size() != size()) {
        store.resize(size());
        region = QRect{{}, size()};
    }
    if (region.isEmpty())
        return;
    store.beginPaint(region);
    if (QPaintDevice* device = store.paintDevice(); device && device->devType() == QInternal::Image)
        paintInto(*static_cast<QImage*>(device), region);
    store.endPaint();
    store.flush(region);
    ++flushes;
    // The heap is tidied in the time that is left before the next frame, if there is enough of it.
    constexpr Duration tidying = 4ms;
    if (stage.now() + tidying < nextPaint())
        freedPages.giveBack();
}

/// The system may have cleared the region, so all of it is painted, also where it exceeds the damage.
void StageWindow::paintInto(QImage& canvas, const QRegion& region)
{
    // These formats can be written in place as `Pixel` values. Any other is converted to a copy,
    // which is drawn back at the end.
    const bool direct =
        canvas.format() == QImage::Format_RGB32 || canvas.format() == QImage::Format_ARGB32_Premultiplied;
    QImage converted = direct ? QImage{} : canvas.convertedTo(QImage::Format_RGB32);
    QImage& pixels = direct ? canvas : converted;
    const Surface surface{reinterpret_cast<Pixel*>(pixels.bits()),
                          pixels.bytesPerLine() / qsizetype{sizeof(Pixel)},
                          {0, 0, pixels.width(), pixels.height()}};
    const PixelBox screen = letterbox().screen;
    std::vector<PixelBox> areas;
    for (const QRect& rect : region)
        if (!screen.contains(areas.emplace_back(scaled(rect, devicePixelRatio()))))
            surface.within(areas.back()).fill(marginColour);
    renderer.paint(surface, areas);
    if (!direct)
        QPainter{&canvas}.drawImage(0, 0, converted);
}

} // namespace zunto
