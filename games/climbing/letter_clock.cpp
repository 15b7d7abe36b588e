#include "games/climbing/letter_clock.h"

#include "games/kit/draws.h"

#include <ranges>

namespace zunto {
namespace {

const ClimbRules letterClimb{.pack = climbing::letters::key,
                             .optionsArr = alphabetLetters,
                             .instructions = {climbing::letters::instruction},
                             .slidesBackButton = true,
                             .landingsToWin = 4,
                             .wrongSound = "y_activities/Wrong",
                             .scoreSound = "Sfx/SfxComputerError5",
                             .landingBurst = false,
                             .oneTapEach = true,
                             .summit = Summit::Confetti};

/// Neither the first nor the last letter of the alphabet is ever offered as a wrong one.
constexpr int firstDecoy = 1;
constexpr int lastDecoy = 24;

} // namespace

LetterClock::LetterClock(Stage& stage) : ClockClimb(stage, letterClimb) {}

void LetterClock::start()
{
    if (!content.within(alphabetLetters.size()))
        return;
    passLetter = int(content.index().value_or(0));
    ClockClimb::start();
}

ClockClimb::Turn LetterClock::deal()
{
    const int first = drawOtherThan(random, firstDecoy, lastDecoy, passLetter);
    const auto second = drawWhere(random, std::views::iota(firstDecoy, lastDecoy + 1),
                                  [&](int at) { return at != first && at != passLetter; });
    std::array ArrNum{first, *second, passLetter};
    random.ShuffleArray(ArrNum);
    Turn turn{.rightAns = target()};
    std::ranges::transform(ArrNum, turn.YoArray.begin(), [](int at) { return alphabetLetters[std::size_t(at)]; });
    return turn;
}

/// The instruction ends on the letter itself, which a right tap does not cut short.
void LetterClock::afterInstruction()
{
    sounds.play(packVoice(target()));
}

} // namespace zunto
