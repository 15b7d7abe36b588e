/*
 * Puts a stage with one button into a real window and checks both directions: the stage's picture
 * and sound reach the screen and the recording, and clicks, touches, keys and window states reach
 * the stage. Clock and audio are the real ones, while a headless device lends the other ports.
 * Most checks wait in an event loop, which the window needs in order to draw and to receive what
 * xdotool sends.
 */
#include "platform/headless/headless_device.h"
#include "platform/io/desktop/streaming_audio.h"
#include "platform/io/local/real_clock.h"
#include "platform/window/stage_window.h"
#include "runtime/ports/device.h"
#include "runtime/scope.h"
#include "tests/window/desk.h"

#include <QPointingDevice>
#include <QTouchEvent>
#include <gmock/gmock.h>
#include <lame/lame.h>

#include <cmath>

namespace zunto {
namespace {

using testing::ElementsAre;

constexpr QRgb red = 0xFFFF0000;
constexpr QRgb green = 0xFF00FF00;

// At LAME's default input rate of 44100 Hz, these samples make half a second of a tone of about
// 421 Hz. Its peak of 12000 leaves room above the 5000 that the test listens for.
QByteArray toneMp3()
{
    std::vector<short> samples;
    for (int i = 0; i < 22050; ++i)
        samples.push_back(static_cast<short>(12000 * std::sin(i * 0.06)));
    const std::shared_ptr<lame_global_flags> lame{lame_init(), lame_close};
    lame_init_params(lame.get());
    QByteArray mp3(1 << 16, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());
    const int size = lame_encode_buffer(lame.get(), samples.data(), samples.data(), int(samples.size()), bytes, 0);
    // The flush writes the frames that the encoder still holds, right behind the first part;
    // without it the end of the tone would be lost.
    return mp3.first(size + lame_encode_flush(lame.get(), bytes + size, 0));
}

void touch(QWindow& window, QEvent::Type type, const QList<QEventPoint>& points)
{
    QTouchEvent event{type, QPointingDevice::primaryPointingDevice(), {}, points};
    // Delivered before the call returns, so the caller can check the stage at once.
    QGuiApplication::sendEvent(&window, &event);
}

TEST(StageWindow, ShowsTheStageAndPassesOnWhatTheUserDoes)
{
    Desk desk;
    content::writeFile(desk.folder.filePath("tone.mp3").toStdString(), toneMp3().toStdString());
    const HeadlessDevice lender{{.applicationFolder = desk.folder.path().toStdString()}};
    const Device& others = lender.stage.device();
    RealClock clock;
    StreamingAudio audio;
    Stage stage{{clock, audio, others.text, others.images, others.fileSystem, others.network, others.archives,
                 others.system, others.applicationFolder, others.storageFolder},
                {200, 150}};
    Scope scope{stage, "test"};
    const Clip button = scope.addToRoot(stage.makeClip()).drawRect({50, 50, 50, 50}, Colour::rgb(red));
    scope.onTap(button, [&] {
        button.setColour(Colour::rgb(green));
        scope.play(inApp("tone.mp3"));
    });
    std::vector<std::string_view> heard;
    for (const std::string_view event : {events::backKey, events::deactivate, events::activate})
        scope.on(event, [&heard, event] { heard.push_back(event); });

    // Four pixels to a unit of the stage, between margins of 100 pixels.
    StageWindow window{stage};
    // In units of two pixels, this fills the screen of 1000 by 600. The stage's 150 units of
    // height allow a scale of 4, its 200 of width would allow 5; the smaller holds, so 800 pixels
    // are used and 100 remain on each side. The button's corner at 50, 50 is thus pixel 300, 200.
    window.setGeometry(0, 0, 500, 300);
    window.show();
    ASSERT_TRUE(Desk::eventually([] { return Desk::colourAt(300, 200) == red; }));
    EXPECT_EQ(Desk::colourAt(299, 200), 0xFFFFFFFF) << "the edge is sharp";
    EXPECT_EQ(Desk::colourAt(99, 200), 0xFF000000) << "the margin";
    EXPECT_LT(desk.loudestSample(), 100);

    Desk::act("mousemove 320 380 click 1");
    EXPECT_TRUE(Desk::eventually([] { return Desk::colourAt(300, 200) == green; }));
    // From the click: (320 - 100) / 4 = 55 and 380 / 4 = 95.
    EXPECT_EQ(stage.pointer(), (Point{55, 95}));
    EXPECT_TRUE(Desk::eventually([&] { return desk.loudestSample() > 5000; }));

    const auto repaints = window.repaints();
    const auto ticks = stage.ticks();
    Desk::act("mousemove 330 300");
    // Ten more ticks prove that the stage kept running while nothing was repainted.
    EXPECT_TRUE(Desk::eventually([&] { return stage.ticks() > ticks + 10; }));
    EXPECT_EQ(window.repaints(), repaints) << "a still screen";
    EXPECT_EQ(stage.pointer(), (Point{55, 95})) << "hovering sends nothing";

    touch(window, QEvent::TouchBegin, {{1, QEventPoint::Pressed, {}, {}}});
    touch(window, QEvent::TouchUpdate, {{2, QEventPoint::Pressed, {}, {}}});
    touch(window, QEvent::TouchUpdate, {{2, QEventPoint::Released, {}, {}}});
    EXPECT_TRUE(stage.pointerDown()) << "only the first finger counts";
    touch(window, QEvent::TouchCancel, {});
    EXPECT_FALSE(stage.pointerDown());

    // Keys go to the window that has the focus, and the Desk runs no window manager to give it.
    Desk::act(QString{"windowfocus %1 key Escape"}.arg(window.winId()));
    EXPECT_TRUE(Desk::eventually([&] { return !heard.empty(); }));
    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowNoState);
    // No event loop runs after the two changes of state, so both events must have come before
    // setWindowState returned.
    EXPECT_THAT(heard, ElementsAre(events::backKey, events::deactivate, events::activate));
}

} // namespace
} // namespace zunto
