/*
 * Feeds short literal texts, and the language file from the source tree, to the readers of the
 * catalog, the driver names, the languages and the settings, and compares what they give back. The
 * catalog and settings readers return a result that may hold a refusal, so success is asserted
 * before the value is read. The tests share no state and can run in any order.
 */
#include "app/items/driver_lookup.h"
#include "app/language.h"
#include "app/settings.h"
#include "content/base/disk.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

TEST(CatalogFile, PairsItemsWithLyricsByPositionAndDropsDecoratedComments)
{
    // Both comments have double dashes inside them, which strict XML forbids, so the reader must
    // get past them itself.
    const auto categories = parseCatalog(R"(<?xml version="1.0"?><!------ Songs ------><LOADSWF>
        <RHYMES_3><!-- a --- b -->
            <SWF NAME="logo1" TYPE="LOGO"> What's New? , 새로운!,¿Qué?,新,Novo </SWF><LYRICS NAME="logo1"/>
            <SWF NAME="letterA_2" TYPE="CONTINUE" NUMTIMES="2" SONGPOS="1.5" ENDPOS="9">
                ABC_Purchase/SWF/letterA.movie</SWF>
            <LYRICS NAME="ABC_Purchase/Music/letterA"> 0$1$A$ </LYRICS>
        </RHYMES_3><NOUNS_8/></LOADSWF>)");
    ASSERT_TRUE(categories) << categories.error();
    ASSERT_THAT(*categories, ElementsAre(Field(&Category::key, "RHYMES_3"), Field(&Category::items, IsEmpty())));
    const Category& rhymes = categories->front();
    // Blanks around the whole text go, but those beside a comma stay, hence the blank after the
    // question mark.
    EXPECT_EQ(listEntry(rhymes.setName("logo1"), 0), "What's New? ");
    EXPECT_EQ(listEntry(rhymes.setName("logo1"), 4), "Novo");
    // The lyrics' NAME differs from the item's, so position alone can pair them.
    EXPECT_EQ(rhymes.items[1].lyricsData, "0$1$A$");
    EXPECT_EQ(rhymes.items[1].songPos, 1.5);
    EXPECT_EQ(rhymes.setDownloadZip("letterA_2"), "ABC_Purchase^letterA");
    EXPECT_EQ(rhymes.setDownloadZip("logo1"), "");

    for (const char* broken : {"", "<LOADSWF><A_1>", "<OTHER/>"})
        EXPECT_FALSE(parseCatalog(broken)) << broken;
}

TEST(DriverLookup, FindsTheClassAndTheContentNumberInAnItemsName)
{
    // vehiclePD_3_9 gives 3, the part after the first underscore. In monsterteeth_1x that part is
    // not all digits, so the number is 0, yet the name is still cut there.
    const std::tuple<CatalogItem, std::string, int> cases[]{
        {{"MonsterTeeth_12", "GAME"}, "ABCGamesASFILES.MonsterTeeth", 12},
        {{"FeedTheVerbGame", "GAME"}, "PartsOfSpeechASFiles.FeedTheVerbGame", 0},
        {{"FlashCardAnimals", "GAME"}, "FlashCardsASFILES.FlashCardAnimals", 0},
        {{"vehiclePD_3_9", "GAME"}, "pictureDictionary", 3},
        {{"monsterteeth_1x", "GAME"}, "monsterteeth", 0},
        {{"UppercaseLettersABC_26", "TRACE"}, "UppercaseLetters", 26},
        {{.name = "ant_1", .type = "COMMONCLASS", .activityType = "FeedAnim"}, "PhonicsASFiles.FeedAnim", 1},
        {{"letterA_3", "anything"}, "GeneralDocClass", 3},
    };
    for (const auto& [item, driver, number] : cases) {
        EXPECT_EQ(driverNameOf(item), driver);
        EXPECT_EQ(contentNumber(item.name), number) << item.name;
    }
}

TEST(LanguageFile, HasTheSameTextsInEveryLanguage)
{
    const std::string xml = content::readFile(content::sourcePath("data/langXML.xml"));
    const auto english = parseLanguageFile(xml, "en");
    ASSERT_GT(english.size(), std::size_t(Text::LanguageButton));
    const auto categoryNames = [](const auto& texts) { return splitAtCommas(texts[std::size_t(Text::CategoryNames)]); };
    for (const std::string_view language : availableLanguages) {
        const auto texts = parseLanguageFile(xml, language);
        // Stops at unequal sizes, because the loop below uses one index for both lists.
        ASSERT_EQ(texts.size(), english.size()) << language;
        for (std::size_t number = 0; number < texts.size(); ++number)
            EXPECT_EQ(texts[number].empty(), english[number].empty()) << language << number;
        EXPECT_THAT(categoryNames(texts), SizeIs(categoryNames(english).size())) << language;
    }
}

TEST(SettingsFile, RefusesWhatItDoesNotUnderstand)
{
    for (const char* json : {"", "[]", R"({"makersite": ""})", R"({"makerSite": 1})", R"({"probeSites": ["a", 2]})"})
        EXPECT_FALSE(parseSettings(json)) << json;
    // A comment within the JSON is accepted, and the first of the probe sites becomes the
    // reachability address.
    const auto settings = parseSettings(R"({"probeSites": ["https://one", "http://two"] /* Watched first. */})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->content.reachability, "https://one");
    EXPECT_EQ(settings->makerSite, "");
}

} // namespace
} // namespace zunto
