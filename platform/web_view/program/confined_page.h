#pragma once

#include <QWebEnginePage>

#include <functional>

namespace zunto {

/// A page that can show the web and nothing more: no other schemes, local files, windows, dialogs or permissions.
class ConfinedPage : public QWebEnginePage {
public:
    /// `onNavigation` hears of each address that the page goes to after its first.
    ConfinedPage(QWebEngineProfile& profile, std::function<void(const QUrl&)> onNavigation);

    /// Also accepts servers that a certificate of this PEM file vouches for.
    void trust(const QString& pemFile);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return true; } // Or a page could refuse to be left.
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }

private:
    std::function<void(const QUrl&)> onNavigation;
    bool begun = false;
};

} // namespace zunto
