/*
 * Puts up a keypad and lets a stored action run once four counted digits form a year that gives an
 * age from 18 to 99. setParentalLock() builds the panel and binds its taps; checkAnswer() gathers
 * digits and passes the finished number through checkAge() to ftnok(), which either empties the
 * boxes for another try or closes and runs the action. The taps live in one scope, which close()
 * clears.
 */
#include "app/screens/parental_gate.h"

#include "app/host.h"
#include "runtime/ports/clock.h"
#include "runtime/ports/device.h"

#include <ctime>
#include <utility>

namespace zunto {
namespace {

/// The keys' names, by digit.
constexpr std::array dict{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr int digitsOfAYear = 4;
constexpr int youngest = 18;
constexpr int oldest = 99;

int localYear(const Clock& clock)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(clock.calendar());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 124 stands for 2024.
    return 1900 + local.tm_year;
}

} // namespace

ParentalGate::ParentalGate(stories_MainDoc& host) : host(host), scope(host.stage, "parental gate") {}

void ParentalGate::setParentalLock(std::string button, Action outcome)
{
    scope.clear();
    host.btn_parent = std::move(button);
    onPass = std::move(outcome);
    host.sounds.navigate();
    prompt = host.sounds.play("Ask a grown up to help you.mp3");

    scope.onTap(host.furniture.addEvenCover(), [this] { backunlockIn(); });
    const Clip pLock = host.fitCentred(scope.addToRoot(host.symbol("parentalLock").setName("pLock")), 0.7);
    panel = pLock["parental_lock"];
    host.language.write(panel.field("grownTxt"), Text::GateFirstLine, 35, 0xCC7202);
    host.language.write(panel.field("continuetxt"), Text::GateSecondLine, 35, 0xCC7202);
    scope.onTap(panel["cancelBtn"], [this] { backunlockIn(); });
    clearEntry();

    for (int digit = 0; digit < std::ssize(dict); ++digit) {
        const Clip key = panel[dict[std::size_t(digit)]];
        addFeel(key);
        scope.onTap(key, [this, digit] { checkAnswer(digit); });
    }
    // The release is caught at the root, so a key loses its tint even when the finger lifts
    // elsewhere.
    scope.onRelease(host.stage.root(), [this] {
        if (pressedKey)
            std::exchange(pressedKey, {}).setTint({});
    });
}

void ParentalGate::addFeel(const Clip& key)
{
    scope.onPress(key, [this, key] { pressedKey = key.setTint({Colour::rgb(0x000000), 0.5}); });
}

void ParentalGate::checkAnswer(int digit)
{
    playAlertsounds("number");
    writeBox(btnTapCount + 1, std::to_string(digit));
    // Keys 1, 9, 8, 5 make 1, 19, 198, 1985, with the count rising each time.
    ip = ip * 10 + digit;
    if (ip > 0) // A leading zero shows, but the next key writes over it.
        ++btnTapCount;
    if (btnTapCount == digitsOfAYear)
        ftnok(checkAge());
}

bool ParentalGate::checkAge() const
{
    // Whole years are compared, without the birthday: in 2024, 2006 gives 18 and passes, 1924
    // gives 100 and fails.
    const int age = localYear(host.stage.device().clock) - ip;
    return age >= youngest && age <= oldest;
}

void ParentalGate::ftnok(bool rightParAns)
{
    playAlertsounds(rightParAns ? "success" : "buzzer");
    if (!rightParAns)
        return clearEntry();
    close();
    // onPass is emptied before the action runs, so an action that sets a new lock keeps its new
    // outcome.
    std::exchange(onPass, {})();
}

void ParentalGate::backunlockIn()
{
    host.sounds.play("CommonSounds/Sfx/SfxBeep1.mp3");
    prompt.stop();
    close();
}

void ParentalGate::clearEntry()
{
    btnTapCount = 0;
    ip = 0;
    for (int box = 1; box <= digitsOfAYear; ++box)
        writeBox(box, "");
}

void ParentalGate::writeBox(int number, std::string text) const
{
    host.language.write(panel.child("ans", number).field("txt"), std::move(text), 45, 0xA01000);
}

void ParentalGate::playAlertsounds(std::string_view name)
{
    // The previous alert is cut off so that quick taps do not overlap.
    mainSndchan.stop();
    mainSndchan = host.sounds.play("AlertSounds/" + std::string{name} + ".mp3");
}

void ParentalGate::close()
{
    scope.clear();
    panel = pressedKey = {};
    host.furniture.removeCover();
}

} // namespace zunto
