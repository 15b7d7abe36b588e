/*
 * Starts the desktop application: it finds the installation, checks for a display, builds the
 * ports, the stage and the window, and then hands control to a loop. The two entry points differ
 * in who supplies the clock, the audio and the loop; the rest is shared. Construction order
 * carries the lifetimes, since later objects hold references to earlier ones and are destroyed
 * before them. Failures before the window is shown come back as a result.
 */
#include "platform/program/desktop.h"

#include "app/host.h"
#include "platform/graphics/images.h"
#include "platform/graphics/typesetter.h"
#include "platform/io/desktop/desktop_system.h"
#include "platform/io/desktop/http_network.h"
#include "platform/io/desktop/streaming_audio.h"
#include "platform/io/local/disk_file_system.h"
#include "platform/io/local/real_clock.h"
#include "platform/io/local/zip_archives.h"
#include "platform/program/installation.h"
#include "platform/program/options.h"
#include "platform/web_view/client/process_web_views.h"
#include "platform/window/stage_window.h"
#include "runtime/movie_error.h"
#include "runtime/ports/device.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>

namespace zunto {
namespace {

constexpr auto applicationName = "Zunto English";
constexpr Size usualSize{1280, 720};

/// Qt, without the parts that take long to load and that a window of our own pixels has no use for.
class Toolkit {
public:
    Toolkit()
    {
        constexpr auto openGl = "QT_XCB_GL_INTEGRATION";
        // A value the user has set is kept and is not removed afterwards. The variable must be in
        // place before the application object is made, because Qt picks its platform plugin's
        // settings then.
        const bool leftToUs = !qEnvironmentVariableIsSet(openGl) && qputenv(openGl, "none");
        QGuiApplication::setDesktopSettingsAware(false);
        QGuiApplication::setApplicationName(applicationName);
        application.emplace(argumentCount, arguments);
        if (leftToUs)
            qunsetenv(openGl); // The browser that a link opens must not inherit it.
    }

private:
    // QGuiApplication keeps references to the argument count and array, so these members are
    // declared before it and outlive it.
    char name[6] = "zunto";
    char* arguments[2] = {name, nullptr};
    int argumentCount = 1;
    // Optional, so that it is built in the constructor's body, after the environment and the
    // static settings are prepared.
    std::optional<QGuiApplication> application;
};

/// Without one, Qt would abort.
bool hasDisplay()
{
    // QT_QPA_PLATFORM counts as well, since it can choose a platform such as "offscreen" that
    // needs no display server.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

Size stageSize(const Options& options)
{
    // A size given on the command line wins even with fullscreen. The usual size applies only in a
    // window.
    if (options.size || !options.fullscreen)
        return options.size.value_or(usualSize);
    const QSizeF screen = QGuiApplication::primaryScreen()->size();
    // The longer side becomes the width, so a screen of 1080x1920 gives a stage of 1920x1080.
    return {std::max(screen.width(), screen.height()), std::min(screen.width(), screen.height())};
}

void open(StageWindow& window, const Options& options)
{
    window.setTitle(applicationName);
    const QSize room = window.screen()->availableSize();
    // Shrinks the window only if it exceeds the room in either direction, and keeps its shape:
    // 1280x720 on 1024x768 becomes 1024x576.
    if (window.size().boundedTo(room) != window.size())
        window.resize(window.size().scaled(room, Qt::KeepAspectRatio));
    if (!options.fullscreen)
        return window.showNormal();
    window.setGeometry(window.screen()->geometry()); // For a display without a window manager.
    window.showFullScreen();
}

Result<> run(const Options& options, const Installation& installation, FileSystem& disk, Clock& clock, Audio& audio,
             const DesktopLoop& loop)
{
    // Must come first: the screen lookup and the window need a living QGuiApplication, and as the
    // first local it is also destroyed last.
    const Toolkit toolkit;
    Typesetter text;
    PictureDecoder images;
    HttpNetwork network{{disk, installation.serverFolder},
                        {.trustedCertificate = installation.settings.trustedCertificate}};
    ZipArchives archives;
    DesktopSystem system;
    const Device device{clock,
                        audio,
                        text,
                        images,
                        disk,
                        network,
                        archives,
                        system,
                        installation.applicationFolder,
                        installation.storageFolder,
                        QRandomGenerator::system()->generate64()};
    Stage stage{device, stageSize(options)};
    StageWindow window{stage};
    ProcessWebViews webViews{window, {.trustedCertificate = installation.settings.trustedCertificate}};

    // Lives outside the lambda because it has to last through the loop. It is declared after the
    // stage and the web views it refers to, so it goes before them.
    std::optional<stories_MainDoc> host;
    Result<> started;
    // The host is built within a turn of the stage. The exception is caught inside the lambda, so
    // it does not travel through the turn, and its text is carried out in the result.
    stage.turn([&] {
        try {
            host.emplace(stage, installation.settings, ServicePorts{.webViews = &webViews});
        } catch (const MovieError& error) {
            started = failure(std::string{"the application folder is damaged: "} + error.what());
        }
    });
    // Checked before the window is opened, so a damaged application folder shows no window.
    if (!started)
        return started;
    open(window, options);
    loop(window, *host);
    return {};
}

/// What must hold before the sound device is opened, whose libraries may fill standard error with their complaints.
Result<Installation> ready(const Options& options, FileSystem& disk)
{
    // The link leads to the running program itself, also when it was started through a symbolic
    // link or found on the PATH. The content is located from this path.
    const std::string program = QFileInfo{"/proc/self/exe"}.canonicalFilePath().toStdString();
    auto installation = findInstallation(program, options, disk);
    // A missing or broken installation is reported ahead of a missing display.
    if (installation && !hasDisplay())
        return failure("there is no display to open a window on");
    return installation;
}

} // namespace

Result<> runOnDesktop(const Options& options)
{
    DiskFileSystem disk;
    const auto installation = ready(options, disk);
    if (!installation)
        return failure(installation.error());
    // Made only once the checks have passed, and before the run, which borrows both by reference
    // until its loop returns.
    RealClock clock;
    StreamingAudio audio;
    return run(options, *installation, disk, clock, audio,
               [](StageWindow&, stories_MainDoc&) { QGuiApplication::exec(); });
}

Result<> runOnDesktop(const Options& options, Clock& clock, Audio& audio, const DesktopLoop& loop)
{
    DiskFileSystem disk;
    const auto installation = ready(options, disk);
    if (!installation)
        return failure(installation.error());
    // The clock and the audio stay the caller's and must outlive this call.
    return run(options, *installation, disk, clock, audio, loop);
}

std::string nameAndVersion()
{
    // The version is joined to the blank as adjacent literals, so the macro has to be a string
    // literal.
    return std::string{applicationName} + " " ZUNTO_VERSION;
}

} // namespace zunto
