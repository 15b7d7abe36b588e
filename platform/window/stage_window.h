#pragma once

#include "platform/graphics/cached_renderer.h"
#include "platform/window/freed_pages.h"
#include "platform/window/letterbox.h"
#include "runtime/base/duration.h"

#include <QBackingStore>
#include <QTimer>
#include <QWindow>

namespace zunto {

class Stage;

/// Shows a stage, feeds it the user's input and runs its loop. It sleeps until the stage has something to do, and
/// paints only when the picture has changed. The loop starts once the first picture is out. The stage outlives it.
class StageWindow final : public QWindow {
public:
    explicit StageWindow(Stage& stage);

    /// Runs and paints what is due. The window's own alarm calls this.
    void wake();
    /// How many times new pixels have been sent to the display.
    std::uint64_t repaints() const { return flushes; }

private:
    bool event(QEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void followMouse(const QMouseEvent& event);
    Letterbox letterbox() const;
    Point onStage(QPointF position) const;

    Duration nextPaint() const;
    void setAlarm();
    void paint();
    void paintInto(QImage& canvas, const QRegion& region);

    Stage& stage;
    QBackingStore store{this};
    CachedRenderer renderer;
    FreedPages freedPages;
    QTimer alarm;
    Duration alarmTime{};
    Duration paintedAt{};
    std::uint64_t paintedRevision = 0;
    bool wholeWindowDue = true;
    std::uint64_t flushes = 0;
    std::optional<int> finger; ///< The touch that is the pointer.
};

} // namespace zunto
