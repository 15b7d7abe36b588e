/*
 * Describes the desktop through Qt once, at construction, and passes requests on to it. Keeping
 * the screen awake is tied to the life of one object: making it asks the screen saver service over
 * D-Bus to hold off, and destroying it withdraws that request.
 */
#include "platform/io/desktop/desktop_system.h"

#include "runtime/base/log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QUrl>

namespace zunto {

/// Holds the screen saver off for as long as it lives. A desktop without that service ignores it.
class DesktopSystem::Inhibition {
public:
    // The call is asynchronous, so a slow or absent service does not hold up the caller.
    Inhibition()
        : cookie(QDBusConnection::sessionBus().asyncCall(call("Inhibit") << QGuiApplication::applicationName()
                                                                         << QString{"A child is playing"}))
    {
    }

    ~Inhibition()
    {
        if (cookie.isFinished() && !cookie.isError())
            QDBusConnection::sessionBus().send(call("UnInhibit") << cookie.value());
    }

private:
    static QDBusMessage call(const char* method)
    {
        constexpr auto service = "org.freedesktop.ScreenSaver";
        return QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    }

    // The service's number for this request, which `UnInhibit` must name to end it.
    QDBusPendingReply<uint> cookie;
};

DesktopSystem::DesktopSystem()
{
    deviceInfo.manufacturer = QSysInfo::productType().toStdString();
    deviceInfo.operatingSystem = QSysInfo::prettyProductName().toStdString();
    // Without a screen the resolution keeps its default.
    if (const auto* screen = QGuiApplication::primaryScreen()) {
        const QSizeF size = screen->size();
        deviceInfo.screenResolution = {size.width(), size.height()};
    }
    for (const auto& language : QLocale::system().uiLanguages())
        deviceInfo.languages.push_back(language.toStdString());
}

// Defined here because the owning pointer needs the complete `Inhibition` to delete it.
DesktopSystem::~DesktopSystem() = default;

void DesktopSystem::keepAwake(bool awake)
{
    // Asking twice keeps the first request, so a single release ends it.
    if (!awake)
        inhibition.reset();
    else if (!inhibition)
        inhibition = std::make_unique<Inhibition>();
}

bool DesktopSystem::openLink(const std::string& address)
{
    const QUrl url{QString::fromStdString(address)};
    const QStringList allowed{"https", "http", "mailto", "market", "itms-apps"};
    // The scheme is checked before the desktop sees the address. Qt stores schemes in lower case,
    // so capitals in the address make no difference.
    if (url.isValid() && allowed.contains(url.scheme()) && QDesktopServices::openUrl(url))
        return true;
    log::warn("cannot open {}", address);
    return false;
}

void DesktopSystem::quit()
{
    QGuiApplication::quit();
}

} // namespace zunto
