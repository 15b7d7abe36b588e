/*
 * Checks that paths cannot leave their folder, that local loads report at the right moment, and
 * that stores cope with broken content and interrupted writes. The tests work on real files below
 * the device's storage folder and look at the outcome through the same file layer that they wrote
 * with.
 */
#include "platform/io/local/disk_file_system.h"
#include "runtime/files/store.h"
#include "tests/runtime/stage_test.h"

namespace zunto {
namespace {

using Storage = StageTest;

TEST_F(Storage, OnlyPathsThatStayInsideResolve)
{
    using namespace std::string_view_literals;
    // Two dots are refused only as a whole path segment, so names such as "..b" and "c.." are
    // ordinary.
    for (const std::string_view good : {"a", "Pack^item/Let's go & play!.mp3", "a/..b/c..", "가/나.xml"})
        EXPECT_EQ(stage.files().resolve(inStorage(good)), device.options.storageFolder + "/" + std::string{good});
    for (const auto bad : {""sv, "/etc/passwd"sv, ".."sv, "a/../../b"sv, "a/.."sv, "a\\b"sv, "file:a"sv, "a\0b"sv})
        EXPECT_EQ(stage.files().resolve(inApp(bad)), std::nullopt) << bad;
    EXPECT_FALSE(stage.files().write(inApp("a"), "the application folder is read-only"));
}

TEST_F(Storage, ALocalLoadArrivesBeforeTheNextInputUnlessCancelled)
{
    stage.files().write(inStorage("deep/a.txt"), "text").value();
    const auto hear = [&](Result<std::string> text) { diary.push_back(text.value_or("failed")); };
    scope.loadText(inStorage("deep/a.txt"), hear);
    scope.loadText(inStorage("deep/a.txt"), hear).cancel();
    scope.loadText(inStorage("absent.txt"), hear);
    scope.onPress(root, note("press"));
    // Even a finished load stays silent until the stage moves on; its result then comes ahead of
    // the press.
    EXPECT_THAT(noted(), IsEmpty());
    stage.press({1, 1});
    EXPECT_THAT(noted(), ElementsAre("text", "failed", "press"));
}

TEST_F(Storage, AStorePersistsAndACorruptOneReadsAsEmpty)
{
    // The last case nests 200,000 brackets, enough to exhaust the stack of a parser that recurses
    // without a limit.
    const std::string corrupt[] = {"", "{\"rated\": tr", "[true]", "{\"rated\": 1}", std::string(200'000, '[')};
    for (const std::string& bytes : corrupt) {
        stage.files().write(inStorage("stores/rateit.json"), bytes).value();
        EXPECT_EQ(Store(stage.files(), "rateit").flag("rated"), std::nullopt);
        EXPECT_TRUE(Store(stage.files(), "rateit").set("rated", true));
        EXPECT_EQ(Store(stage.files(), "rateit").flag("rated"), true);
    }
}

TEST_F(Storage, AKillInTheMiddleOfAWriteLeavesTheOldContent)
{
    struct Killed {};
    struct DyingDisk : DiskFileSystem {
        Result<> write(const std::string& path, std::string_view bytes, bool durable) override
        {
            // Half of the bytes really reach the disk before the throw, so the old value survives
            // only if the store's file is not overwritten in place.
            DiskFileSystem::write(path, bytes.substr(0, bytes.size() / 2), durable).value();
            throw Killed{};
        }
    } disk;
    const Store store{stage.files(), "langObject"};
    store.set("check", std::string{"ko"});
    const Files dying{disk, "", device.options.storageFolder};
    EXPECT_THROW(Store(dying, "langObject").set("check", std::string{"es"}), Killed);
    EXPECT_EQ(store.text("check"), "ko");
}

} // namespace
} // namespace zunto
