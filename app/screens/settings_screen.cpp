/*
 * Fills the settings page, opens the language list over it and sends its two links through the
 * parental gate. gotoSettingPanel() requests the scene; initsettingPanel() binds and writes the
 * page and sets `setting`, which the other methods work on. The page and the list have separate
 * scopes, so the list can close while the page stays.
 */
#include "app/screens/settings_screen.h"

#include "app/host.h"

namespace zunto {
namespace {

constexpr int totalLanguages = availableLanguages.size();

} // namespace

SettingsScreen::SettingsScreen(stories_MainDoc& host)
    : host(host), scope(host.stage, "settings screen"), list(host.stage, "language list")
{
}

void SettingsScreen::gotoSettingPanel()
{
    host.services->settingsOpened();
    host.furniture.removeSettingButton();
    host.gotoScene(Scene::SettingPanel);
}

void SettingsScreen::initsettingPanel()
{
    host.furniture.removeDownloadAllButton();
    setting = host.fitCentred(host.movie["setting"], 1.01);
    scope.onTap(setting["setLanguage"].gotoAndStop(host.language.languagectr()), [this] { langSelectFN(); });
    // The links start white here; rewrite() makes them black.
    writeTexts(0xFFFFFF);
    guardLink("privacyPolicy", "privacypolicy.php");
    guardLink("termsOfService", "terms_of_service.php");
    host.furniture.addBackButton([this] { gotoMainfrmSettings(); });
    host.services->showRateBox();
}

void SettingsScreen::rewrite() const
{
    writeTexts(0x000000);
}

void SettingsScreen::close()
{
    closeBox();
    scope.clear();
    setting = {};
}

void SettingsScreen::writeTexts(std::uint32_t linkColour) const
{
    const Language& language = host.language;
    language.write(setting.field("supTxt"), Text::SettingsLine, 30, 0x000000);
    language.write(setting.field("txt5"), "", 20, linkColour);
    language.write(setting.field("privacyPolicy"), Text::PrivacyPolicy, 20, linkColour);
    language.write(setting.field("termsOfService"), Text::TermsOfService, 20, linkColour);
    language.write(setting["setLanguage"].field("setLangPrio"), Text::LanguageButton, 28, 0x006600);
}

void SettingsScreen::guardLink(const std::string& name, std::string_view page)
{
    // The page is held as a view until the gate is passed, so it must outlive this call, as the
    // string literals of initsettingPanel() do.
    scope.onTap(setting[name], [this, name, page] {
        host.gate.setParentalLock(name, [this, page] { host.openLink(host.settings.makerSite, page); });
    });
}

void SettingsScreen::langSelectFN()
{
    // Closing first keeps a second tap on the button from stacking another list.
    closeBox();
    const Clip selectLangMC = host.fitCentred(list.addToRoot(host.symbol("selectLanguage").setName("selectLangMC")), 1);
    list.onTap(selectLangMC["closeBtn"], [this] { closeBox(); });
    for (int number = 1; number <= totalLanguages; ++number) {
        // The list stays open after a choice. The mark is read back from host.language, so it has
        // to follow the change.
        list.onTap(selectLangMC.child("lang", number), [this, selectLangMC, number] {
            setLangSelection(number);
            markCurrentLanguage(selectLangMC);
        });
    }
    markCurrentLanguage(selectLangMC);
}

void SettingsScreen::markCurrentLanguage(const Clip& selectLangMC) const
{
    for (int number = 1; number <= totalLanguages; ++number)
        selectLangMC.child("lang", number)["selected"].setVisible(number == host.language.languagectr());
}

void SettingsScreen::setLangSelection(int languagectr)
{
    host.sounds.navigate();
    // The language's number doubles as the button's frame: language 3 shows frame 3.
    setting["setLanguage"].gotoAndStop(languagectr);
    host.language.choose(languagectr);
}

void SettingsScreen::gotoMainfrmSettings()
{
    host.gotoScene(Scene::HomeScreen);
    host.home.OnClickHomescreen();
}

} // namespace zunto
