#pragma once

#include "content/base/disk.h"
#include "tests/playtest/kit/stroll.h"

#include <gmock/gmock.h>

namespace zunto {

/// The real host and its real movie on a small catalog of its own, which journey.cpp lists.
///
/// The catalog's games are won by a tap on "goal". Its tracing is completed by a tap on "goal" and left by one on
/// "out".
class Journey : public testing::Test {
protected:
    Journey();
    void TearDown() override;

    /// Starts the application anew, on the same storage.
    void restart(Size size = {1024, 768}, std::string deviceLanguage = "en-US");
    /// From the splash to a category of the grade "preK".
    void goToCategory(std::string_view key);
    /// Puts the packs of the whole category on the device.
    void downloadAll();

    stories_MainDoc& host() const { return *stroll->host; }
    HeadlessDevice& device() const { return stroll->device; }
    void tap(std::string_view name) const { stroll->tap(name); }
    void backKey() const;
    Clip onScreen(std::string_view name) const { return stroll->showing(name); }
    std::string textOf(std::string_view field) const { return TextField{onScreen(field)}.text(); }
    /// The name of the item whose driver runs; empty if none does.
    std::string playing() const;
    /// The names of what the icon panel holds, and of those among it that carry the download mark.
    std::vector<std::string> panel() const;
    std::vector<std::string> marked() const;
    /// The archives that were asked for.
    std::vector<std::string> fetched() const;
    /// The full path of a file below the packs' root.
    std::string inPacks(std::string_view path) const;

    content::ScratchFolder folders;
    /// What the drivers were started with, and what the services were asked.
    std::vector<std::string> starts;
    std::vector<std::string> asked;
    std::unique_ptr<Stroll> stroll;
};

} // namespace zunto
