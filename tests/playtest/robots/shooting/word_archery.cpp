#include "games/shooting/contract.h"
#include "tests/playtest/kit/child.h"

#include <cmath>

namespace zunto {
namespace {

using namespace shooting::archery;

/// The arrow's head at flight step c of a full pull at that angle, on the screen.
Point headAt(const Clip& player, double angle, double c)
{
    constexpr double pull = 50;
    constexpr double headAhead = 42; ///< From the arrow's origin, along its heading.
    const Point bowAt = player[bow].position();
    const double heading = std::atan2(pull * std::sin(angle) + c, pull * std::cos(angle));
    const Point at = bowAt + Point{pull * c * std::cos(angle), pull * c * std::sin(angle) + 0.5 * c * c};
    return player.toRoot(at + Point{headAhead * std::cos(heading), headAhead * std::sin(heading)});
}

/// Whether a full pull at that angle meets the bubble before any other.
bool meetsFirst(Child& child, const Clip& player, double angle, const Clip& wanted)
{
    const std::vector<Clip> bubbles = child.showing(std::string{bubble} + "*");
    const Rect screen = child.screen();
    for (double c = 0.8; c < dots; c += 0.8) {
        const Point at = headAt(player, angle, c);
        if (at.x >= 1.2 * screen.width || at.y >= 1.2 * screen.height)
            return false;
        for (const Clip& it : bubbles) {
            if (it.rootBounds().grown(-0.15 * it.rootBounds().height).contains(at))
                return it == wanted;
        }
    }
    return false;
}

} // namespace

/// The angle that a full pull needs to meet the bubble of the word, in the middle of those that would do.
std::optional<double> aimAt(Child& child, const Clip& player, const Clip& wanted)
{
    std::vector<double> good;
    for (double angle = -0.9; angle <= 0; angle += 0.004) {
        if (meetsFirst(child, player, angle, wanted))
            good.push_back(angle);
    }
    if (good.empty())
        return std::nullopt;
    return good[good.size() / 2];
}

/// It waits until the archer stands ready, then draws the bow back from the bow, away from the bubble of the word.
void playWordArchery(Child& child)
{
    while (child.playing()) {
        const Clip player = child.movie()[shooting::archery::player];
        const std::string asked = child.read(child.movie()[question]);
        const std::string word = asked.substr(asked.find(": ") == std::string::npos ? 0 : asked.find(": ") + 2);
        std::vector<Clip> wanted = child.seen(std::string{bubble} + "*");
        std::erase_if(wanted, [&](const Clip& it) { return child.read(it) != word; });
        const std::optional<double> angle =
            player.label() == idle && !wanted.empty() ? aimAt(child, player, wanted.front()) : std::nullopt;
        if (!angle) {
            child.wait(100ms);
            continue;
        }
        const Point from = player[bow].toRoot();
        child.follow({from, from - Point{100 * std::cos(*angle), 100 * std::sin(*angle)}});
    }
}

} // namespace zunto

namespace zunto {

/// It taps the bubble of the letter that the banner asks for, whenever the archer stands ready.
void playLetterArchery(Child& child)
{
    using namespace shooting::archery;
    while (child.playing()) {
        const std::string asked = child.read(child.movie()[question]);
        std::vector<Clip> wanted = child.seen(std::string{bubble} + "*");
        std::erase_if(
            wanted, [&](const Clip& it) { return asked.empty() || child.read(it) != asked.substr(asked.size() - 1); });
        if (child.movie()[player].label() != idle || !child.tapAny(wanted))
            child.wait(100ms);
    }
}

} // namespace zunto
