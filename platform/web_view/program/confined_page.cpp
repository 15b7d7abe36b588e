/*
 * Limits a web engine page to HTTPS navigation and switches off features that reach beyond the
 * page. Settings and permission answers are fixed on construction, `trust` widens the accepted
 * certificates, and each navigation is then filtered and, after the first, reported.
 */
#include "platform/web_view/program/confined_page.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslError>
#include <QWebEngineCertificateError>
#include <QWebEngineSettings>

#include <utility>

namespace zunto {

ConfinedPage::ConfinedPage(QWebEngineProfile& profile, std::function<void(const QUrl&)> onNavigation)
    : QWebEnginePage(&profile), onNavigation(std::move(onNavigation))
{
    using enum QWebEngineSettings::WebAttribute;
    for (const auto feature : {JavascriptCanOpenWindows, JavascriptCanAccessClipboard, LocalContentCanAccessFileUrls,
                               PluginsEnabled, PdfViewerEnabled, ScreenCaptureEnabled, ErrorPageEnabled})
        settings()->setAttribute(feature, false);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    connect(this, &QWebEnginePage::featurePermissionRequested, [this](const QUrl& origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
}

void ConfinedPage::trust(const QString& pemFile)
{
    QFile file{pemFile};
    if (pemFile.isEmpty() || !file.open(QFile::ReadOnly))
        return;
    auto tls = QSslConfiguration::defaultConfiguration();
    // The file's certificates replace the default list of this process, which is the list that
    // `QSslCertificate::verify` checks against below.
    tls.setCaCertificates(QSslCertificate::fromDevice(&file));
    QSslConfiguration::setDefaultConfiguration(tls);

    // The engine knows only the system's authorities. What it refuses for that reason is verified again, in full.
    connect(this, &QWebEnginePage::certificateError, [](QWebEngineCertificateError error) {
        // Other errors, such as an expired certificate, are not looked at again and stay refused.
        // The host is passed so that the name is verified too.
        if (error.type() == QWebEngineCertificateError::CertificateAuthorityInvalid &&
            QSslCertificate::verify(error.certificateChain(), error.url().host()).isEmpty())
            error.acceptCertificate();
    });
}

bool ConfinedPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // A frame may hold "about:blank", but the page itself may not go there; "http" is refused in
    // both.
    if (url.scheme() != "https")
        return !isMainFrame && url.scheme() == "about";
    // `exchange` returns the old value, so the first accepted address of the main frame only sets
    // the flag. Frames leave it untouched.
    if (isMainFrame && std::exchange(begun, true))
        onNavigation(url);
    return true;
}

} // namespace zunto
