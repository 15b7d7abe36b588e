#pragma once

#include "app/host.h"
#include "platform/headless/headless_device.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

struct StrollOptions {
    HeadlessOptions device;
    std::string deviceLanguage = "en-US";
    std::optional<Duration> standInSoundLength; ///< For an application folder without sounds.
    /// By default the host is the application's own.
    std::function<std::unique_ptr<stories_MainDoc>(Stage&, Settings)> makeHost;
};

/// A walk through the host's own screens, by touch alone. It starts on the splash. Things go by their names, at any
/// depth below the display root; a step that a finger cannot take throws.
class Stroll final : Child::World {
public:
    explicit Stroll(StrollOptions options);

    /// The topmost thing of that name that is on the screen; a handle that tests false if there is none.
    Clip showing(std::string_view name) const;
    bool canTouch(std::string_view name) const;
    void tap(std::string_view name);
    /// Swipes the column or the panel that holds the thing until its middle is on the screen, and taps it.
    void scrollAndTap(std::string_view name);

    void waitForTitle();
    /// From the splash or the title overlay.
    void goToGrades();
    void goToCatalog(std::string_view grade);
    /// On the parental gate.
    void type(std::string_view digits);
    /// From the splash or the title overlay, through the gate.
    void goToSettings();

    /// The paths of the text fields on the display whose text is cut off.
    std::vector<std::string> textsCutOff() const;

    HeadlessDevice device;
    Child child;
    std::unique_ptr<stories_MainDoc> host;

private:
    Stage& stage() override { return device.stage; }
    void pass(Duration time) override { device.run(time); }
    void input(const std::function<void()>& act) override { device.turn(act); }
    Clip movie() const override { return device.stage.root(); }
    bool over() const override { return false; }
    std::vector<std::string> heard() const override { return {}; }
};

} // namespace zunto
