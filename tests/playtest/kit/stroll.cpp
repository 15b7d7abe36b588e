/*
 * Walks the host's screens on a headless device, finding things by name in the display tree and
 * touching them through a child. The child's time and input come back through this object to the
 * device. The steps build on each other: first the title, then the grades, then a catalog or the
 * settings.
 */
#include "tests/playtest/kit/stroll.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace zunto {
namespace {

/// All that is visible below the clip, on the screen or off it, from the bottom up.
void collectVisible(const Clip& clip, std::vector<Clip>& things)
{
    for (const Clip& child : clip.children()) {
        // A hidden clip keeps everything below it out of the list, even children that are
        // themselves visible.
        if (!child.visible())
            continue;
        things.push_back(child);
        collectVisible(child, things);
    }
}

std::vector<Clip> allVisible(const Stage& stage)
{
    std::vector<Clip> things;
    collectVisible(stage.root(), things);
    return things;
}

} // namespace

Stroll::Stroll(StrollOptions options) : device(options.device), child(*this, options.device.seed)
{
    // Language and sound length are set before the host is made, so its constructor already runs
    // with them.
    device.system.deviceInfo.languages = {options.deviceLanguage};
    device.audio.standInLength = options.standInSoundLength;
    const auto settings = readSettings(stage().files());
    if (!settings)
        throw std::runtime_error{settings.error()};
    host =
        options.makeHost ? options.makeHost(stage(), *settings) : std::make_unique<stories_MainDoc>(stage(), *settings);
}

Clip Stroll::showing(std::string_view name) const
{
    const std::vector<Clip> things = child.showing(movie(), name);
    return things.empty() ? Clip{} : things.back();
}

bool Stroll::canTouch(std::string_view name) const
{
    const Clip thing = showing(name);
    return thing && child.reach(thing);
}

void Stroll::tap(std::string_view name)
{
    const Clip thing = showing(name);
    if (!thing || !child.tap(thing))
        throw std::runtime_error{fmt::format("{} is not within reach", name)};
}

void Stroll::scrollAndTap(std::string_view name)
{
    const std::vector<Clip> things = allVisible(stage());
    const auto thing = std::ranges::find(things, name, &Clip::name);
    const double H = stage().size().height;
    // The handle is found once, but its bounds are read anew before each swipe. An absent name
    // skips the loop and leaves it to `tap` to throw.
    for (int swipes = 0; thing != things.end() && swipes < 100; ++swipes) {
        const Point middle = thing->rootBounds().centre();
        if (middle.y > 0.16 * H && middle.y < 0.95 * H)
            break;
        child.pressAt({middle.x, H / 2});
        // The finger moves against the thing's offset from the centre. With H = 1000 and a middle
        // at 1200, the offset of 700 is cut to 450 and the finger goes from 500 up to 50; the rest
        // is left to a further swipe.
        child.moveTo({middle.x, H / 2 - std::clamp(middle.y - H / 2, -0.45 * H, 0.45 * H)});
        child.wait(300ms); // A finger that has come to rest leaves no inertia.
        child.release();
    }
    tap(name);
}

void Stroll::waitForTitle()
{
    if (!device.runUntil([this] { return host->scene() == Scene::HomeScreen; }, 5s))
        throw std::runtime_error{"the home screen does not come"};
}

void Stroll::goToGrades()
{
    waitForTitle();
    tap("homescreen");
}

void Stroll::goToCatalog(std::string_view grade)
{
    goToGrades();
    tap(grade);
}

void Stroll::type(std::string_view digits)
{
    constexpr std::array keys{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    // '7' gives index 7, the key "seven". A character that is no digit gives an index past 9,
    // since a negative difference wraps, and `at` throws.
    for (const char digit : digits)
        tap(keys.at(std::size_t(digit - '0')));
}

void Stroll::goToSettings()
{
    goToGrades();
    tap("settingbutton");
    type("1985");
}

std::vector<std::string> Stroll::textsCutOff() const
{
    std::vector<std::string> paths;
    for (const Clip& thing : allVisible(device.stage)) {
        if (thing.isText() && TextField{thing}.cutOff())
            paths.push_back(thing.path());
    }
    return paths;
}

} // namespace zunto
