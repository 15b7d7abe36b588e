#pragma once

#include "runtime/scope.h"

namespace zunto {

class stories_MainDoc;

/// The grown-ups' page: the interface language, and the links to the privacy policy and the terms of service.
class SettingsScreen {
public:
    explicit SettingsScreen(stories_MainDoc& host);

    void gotoSettingPanel();
    void initsettingPanel();
    /// Writes the page's texts again, after a change of language.
    void rewrite() const;
    void close();

private:
    void writeTexts(std::uint32_t linkColour) const;
    void guardLink(const std::string& name, std::string_view page);
    void langSelectFN();
    void markCurrentLanguage(const Clip& selectLangMC) const;
    void setLangSelection(int languagectr);
    void closeBox() { list.clear(); }
    void gotoMainfrmSettings();

    stories_MainDoc& host;
    Scope scope;
    Scope list;
    Clip setting;
};

} // namespace zunto
