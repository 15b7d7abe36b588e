/*
 * Checks the birth-year gate, what lies behind it and the choice of language. The gate stands
 * before the settings and both web pages, and a passing year leads on to whatever was asked for.
 * The language comes from the device until one is chosen, and a stored choice then outlasts a
 * restart.
 */
#include "tests/app/journey.h"
#include "tests/playtest/kit/contrast.h"

namespace zunto {
namespace {

using namespace testing;
using GrownUps = Journey;

TEST_F(GrownUps, TheGateLetsInAgesFromEighteenToNinetyNine)
{
    // The device's year is 2024.
    const std::pair<const char*, bool> entries[]{{"1924", false}, {"2007", false}, {"2030", false},
                                                 {"1925", true},  {"2006", true},  {"001980", true}};
    // Age is the difference of years: 1925 gives 99 and 2006 gives 18, which pass, while 1924
    // gives 100, 2007 gives 17 and 2030 gives -6. Zeros typed first do not use up the year's
    // digits, so 001980 is read as 1980.
    stroll->goToGrades();
    for (const auto& [year, passes] : entries) {
        // A wrong year leaves the gate open with its field emptied, so just a passed one has to be
        // opened again.
        if (!onScreen("pLock"))
            tap("settingbutton");
        stroll->type(year);
        EXPECT_EQ(device().audio.takeNames().back(), passes ? "success" : "buzzer") << year;
        ASSERT_EQ(host().scene() == Scene::SettingPanel, passes) << year;
        if (passes)
            tap("actHome");
        else
            EXPECT_EQ(onScreen("ans1").field("txt").text(), "");
    }
}

TEST_F(GrownUps, TheGatesOrangeLinesStandOutFromTheirGround)
{
    stroll->goToGrades();
    tap("settingbutton");
    std::vector<TextContrast> lines;
    for (const TextContrast& text : textContrasts(device().stage))
        if (text.path.ends_with("grownTxt") || text.path.ends_with("continuetxt"))
            lines.push_back(text);
    // Without this count, a renamed field would leave the loop below with nothing to check.
    ASSERT_THAT(lines, SizeIs(2));
    for (const TextContrast& line : lines) {
        EXPECT_EQ(line.colour, Colour::rgb(0xCC7202)) << line.path;
        EXPECT_GE(line.ratio, 4.5) << line.path;
    }
}

TEST_F(GrownUps, ACancelledEntryStopsThePromptAndDoesNotSpoilTheNext)
{
    stroll->goToGrades();
    tap("settingbutton");
    // If these digits outlived the closed gate, the 1985 typed later would not be read as a year
    // of its own.
    stroll->type("19");
    stroll->child.press(onScreen("five"));
    EXPECT_EQ(onScreen("five").tint().strength, 0.5);
    stroll->child.moveTo({5, 5});
    stroll->child.release();
    EXPECT_EQ(onScreen("five").tint().strength, 0);

    stroll->child.tapAt({5, 400});
    EXPECT_FALSE(onScreen("pLock"));
    EXPECT_THAT(device().audio.playing(), AllOf(Contains("SfxBeep1"), Not(Contains(StartsWith("Ask")))));
    tap("settingbutton");
    stroll->type("1985");
    EXPECT_THAT(asked, ElementsAre("settings", "rate box"));
}

TEST_F(GrownUps, ATapOnTheLanguageBadgeOpensTheSettingsOnEveryShapeOfScreen)
{
    for (const Size size : {Size{1024, 768}, {1280, 720}, {1600, 720}, {1920, 1080}}) {
        restart(size);
        stroll->goToGrades();
        stroll->child.tapAt(onScreen("setLanguage").rootBounds().centre());
        stroll->type("1985");
        EXPECT_EQ(host().scene(), Scene::SettingPanel) << size.width;
    }
}

TEST_F(GrownUps, ThePagesOpenOnlyThroughTheGate)
{
    stroll->goToSettings();
    tap("privacyPolicy");
    tap("cancelBtn");
    EXPECT_THAT(device().system.links, IsEmpty());
    for (const char* link : {"privacyPolicy", "termsOfService"}) {
        tap(link);
        stroll->type("1985");
    }
    // With an empty site nothing opens, so the list keeps its two links.
    host().openLink("", "unset.php");
    EXPECT_THAT(device().system.links,
                ElementsAre("https://maker.example/privacypolicy.php", "https://maker.example/terms_of_service.php"));
}

TEST_F(GrownUps, TheLanguageIsTheDevicesIfThereIsSuchAnInterface)
{
    // The part before the first hyphen decides, and a language without an interface falls back to
    // English.
    for (const auto& [device, code] : {std::pair{"pt-BR", "pt"}, {"zh-Hant-TW", "zh"}, {"fr-FR", "en"}, {"", "en"}}) {
        restart({1024, 768}, device);
        EXPECT_EQ(host().language.code(), code) << device;
    }
}

TEST_F(GrownUps, TheFontOfTheStoriesServesWhateverTheLanguage)
{
    const auto widthIn = [this](const char* language) {
        restart({1024, 768}, language);
        stroll->waitForTitle();
        return device().stage.makeText({.text = "Once upon a time", .format = {"Andika", 40}}).textSize().width;
    };
    const double english = widthIn("en");
    // Two widths of zero would also be equal.
    EXPECT_GT(english, 0);
    EXPECT_EQ(widthIn("ko"), english);
    EXPECT_EQ(widthIn("zh"), english);
}

TEST_F(GrownUps, AChosenLanguageShowsAtOnceAndSurvivesARestart)
{
    stroll->goToSettings();
    tap("setLanguage");
    tap("lang4");
    EXPECT_EQ(onScreen("selected").parent().name(), "lang4");
    tap("closeBtn");
    EXPECT_EQ(textOf("setLangPrio"), "语言");
    EXPECT_EQ(onScreen("setLanguage").frame(), 4);

    // The device now asks for Spanish, but the stored fourth language wins, so the header shows
    // the fourth of its texts, zh1.
    restart({1024, 768}, "es-MX");
    stroll->goToCatalog("preK");
    const TextField title = onScreen("logo1").field("topicText");
    EXPECT_EQ(title.text(), "zh1");
    EXPECT_EQ(title.format().font, "微软雅黑");
}

TEST_F(GrownUps, LeavingTheSettingsClosesTheListEvenBeforeTheNewTextsHaveArrived)
{
    stroll->goToSettings();
    tap("setLanguage");
    tap("actHome");
    EXPECT_FALSE(onScreen("selectLangMC"));

    tap("settingbutton");
    stroll->type("1985");
    // Choosing and leaving share one turn, so the page is gone before the Spanish texts arrive;
    // they must still take effect.
    device().stage.turn([&] {
        host().language.choose(3);
        host().gotoScene(Scene::HomeScreen);
    });
    device().run(1s); // A rewrite of the page that is gone would be recorded as a problem.
    EXPECT_EQ(host().language.text(Text::LanguageButton), "Idioma");
}

} // namespace
} // namespace zunto
