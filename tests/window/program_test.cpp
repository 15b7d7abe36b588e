/*
 * Checks what the program answers on its command line: refusals in a single line of error output,
 * help and version on standard output, and the option parser called directly. Each fixture starts
 * with a fresh tree whose share/zunto is empty. The test of refusals adds files as it goes, so
 * that later runs get further before they fail, and its steps cannot be reordered freely.
 */
#include "platform/program/options.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::HasSubstr;

/// A copy of the program in an installed tree of its own, without a display.
class Program : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    Program()
    {
        QDir{tree.path()}.mkpath("bin");
        QDir{tree.path()}.mkpath("share/zunto");
        QFile::copy(ZUNTO_PROGRAM, tree.filePath("bin/zunto"));
    }

    void write(const QString& path, const char* text) const
    {
        QDir{}.mkpath(QFileInfo{tree.filePath(path)}.path());
        QFile file{tree.filePath(path)};
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(text) >= 0);
    }

    /// Without a sound device, unless `variables` give one.
    Outcome run(const QStringList& arguments, const QStringList& variables = {}) const
    {
        QProcess process;
        process.setWorkingDirectory(tree.path());
        // Starts out empty, so nothing of the developer's session, such as DISPLAY, reaches the
        // program. Entries of `variables` are inserted last and replace the defaults of the same
        // name.
        QProcessEnvironment environment;
        for (const QString& variable : QStringList{"HOME=" + tree.path(), "LANG=C.UTF-8", "ALSOFT_DRIVERS=none",
                                                   "XDG_RUNTIME_DIR=" + tree.path()} +
                                           variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        process.setProcessEnvironment(environment);
        process.start(tree.filePath("bin/zunto"), arguments);
        EXPECT_TRUE(process.waitForFinished() && process.exitStatus() == QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    void expectRefusal(const QStringList& arguments, const char* reason, const QStringList& variables = {}) const
    {
        const auto [status, output, errors] = run(arguments, variables);
        EXPECT_NE(status, 0) << reason;
        EXPECT_THAT(errors, HasSubstr(reason));
        // Exactly one line break, so a reason followed by further lines fails as well.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    QTemporaryDir tree;
};

TEST_F(Program, SaysInOneLineWhyItCannotStart)
{
    expectRefusal({"--colour"}, "unknown option \"--colour\"");
    expectRefusal({"--storage", "--verbose"}, "--storage needs a value");
    // The last two are well formed and refused all the same, one for being taller than wide, the
    // other with a width of 99999; 800x600 passes in the Options test below.
    for (const char* size : {"800", "800x", "800x600x", "-800x600", "600x800", "99999x600"})
        expectRefusal({"--size", size}, "--size takes WxH");
    // Must run before the settings file is written, as that makes the app folder.
    expectRefusal({}, "share/zunto/app is missing");

    write("share/zunto/app/settings.json", "{}");
    write("broken.json", "{\n\"content\": ");
    expectRefusal({"--settings", "absent.json"}, "absent.json");
    expectRefusal({"--settings", "broken.json"}, "bad settings in broken.json");
    // broken.json is a file, so no folder can be made below it.
    expectRefusal({"--storage", "broken.json/below"}, "cannot make the storage folder");
    expectRefusal({}, "no display");
    // With a platform that needs no display and a sound driver in place of "none", the start gets
    // as far as the content, where settings.json is all there is.
    expectRefusal({}, "host.movie", {"QT_QPA_PLATFORM=offscreen", "ALSOFT_DRIVERS=null"});
    // The default storage folder lies below HOME, which run sets to the tree.
    EXPECT_TRUE(QDir{tree.filePath(".local/share/zunto-english")}.exists());
}

TEST_F(Program, ExplainsItselfWithoutContentOrDisplay)
{
    EXPECT_THAT(run({"--help"}).output, HasSubstr("--fullscreen"));
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, testing::MatchesRegex("Zunto English [0-9.]+\n"));
}

TEST(Options, TakeTheirValuesInEitherForm)
{
    // A value in an argument of its own is taken whole, so "a=b" keeps its equals sign.
    const std::string_view arguments[] = {"--size=800x600", "--storage", "a=b", "--fullscreen", "--settings=s.json"};
    const Options options = parseOptions(arguments).value();
    EXPECT_EQ(options.size, (Size{800, 600}));
    EXPECT_EQ(options.storageFolder, "a=b");
    EXPECT_EQ(options.settingsFile, "s.json");
    EXPECT_TRUE(options.fullscreen && !options.verbose);
}

} // namespace
} // namespace zunto
