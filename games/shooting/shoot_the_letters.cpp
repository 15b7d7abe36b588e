#include "games/shooting/shoot_the_letters.h"

#include "games/kit/draws.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/praise.h"

#include <cmath>
#include <numbers>

namespace zunto {
namespace {

using namespace shooting::archery;
using namespace shooting::archery::letters;

constexpr int hitsToWin = 3;
constexpr double fullPull = 50;
/// Each offset from the target as often as it comes up when -2 + 4u is rounded: the ends half as often.
constexpr std::array<int, 8> offsets{-2, -1, -1, 0, 0, 1, 1, 2};

double tableAngle(std::string_view name, double aspect)
{
    if (name.ends_with('1'))
        return -0.65;
    if (name.ends_with('3'))
        return -0.42;
    return aspect > 1.5 ? -0.21 : -0.12;
}

} // namespace

void ShootTheLetters::start()
{
    const std::optional<std::string_view> letter = content.row(alphabetLetters);
    if (!letter)
        return;
    PassingLetter = content.number();
    ans = *letter;
    layOut(0.12);
    fitCentred(movie[confetti], 1.01);
    music.loop(packSound(letters::music));
    sounds.play(packSound(instruction), [this] { sounds.play(packVoice(ans)); });
    setQuestion();
}

void ShootTheLetters::setQuestion()
{
    toSlots();
    player.gotoAndStop(1);
    player[arrow].hide();
    const int first = drawDistractor({});
    const int second = drawDistractor(first);
    opt_random = shuffled(random, std::vector<std::string>{ans, std::string{alphabetLetters[std::size_t(first - 1)]},
                                                           std::string{alphabetLetters[std::size_t(second - 1)]}});
    for (std::size_t i = 0; i < _optArray.size(); ++i)
        writeOnBubble(_optArray[i], opt_random[i]);
    listenForTaps();
    movie[question].field(questionText).setText("Shoot the letter " + ans);
    movie[confetti].gotoAndStop(1).hide();
}

/// A letter within two places of the target, other than the target and the other distractor.
int ShootTheLetters::drawDistractor(std::optional<int> other)
{
    const auto offset = drawWhere(random, offsets, [&](int k) {
        const int n = PassingLetter + k;
        return n >= 1 && n <= int(alphabetLetters.size()) && k != 0 && n != other;
    });
    return PassingLetter + offset.value_or(0);
}

void ShootTheLetters::stopTaps()
{
    for (Subscription& tap : taps)
        tap.cancel();
    taps.clear();
}

void ShootTheLetters::listenForTaps()
{
    stopTaps();
    for (const Clip& it : _optArray)
        taps.push_back(scope.onPress(it, [this, it] { fn_check(it); }));
}

void ShootTheLetters::fn_check(const Clip& tapped)
{
    stopTaps();
    _pull = fullPull;
    player.gotoAndStop(aiming);
    player[arrow].hide();
    const Clip bowClip = player[bow];
    bowPos = bowClip.position();
    _rt = angleFor(tapped);
    bowClip.setRotation(_rt / std::numbers::pi * 180).gotoAndPlay(release);
    // Once, and never after the flight: the archer must not go back to waiting in the middle of an answer.
    bowScript = timelines.atEnd(bowClip, [this] { player.gotoAndStop(waiting); });
    player[arrow].moveTo(bowPos).show();
    _isRight = false;
    fly();
}

double ShootTheLetters::angleFor(const Clip& tapped)
{
    const double table = tableAngle(tapped.name(), W / H);
    if (wouldTouch(table) == tapped)
        return table;
    std::vector<double> meeting;
    for (double angle = -0.9; angle <= 0; angle += 0.01) {
        if (wouldTouch(angle) == tapped)
            meeting.push_back(angle);
    }
    return meeting.empty() ? table : meeting[meeting.size() / 2];
}

void ShootTheLetters::touched(const Clip& bubble)
{
    sounds.play(commonSound("other sounds/BubblePop1"));
    if (wordOnBubble(bubble) != ans)
        return;
    ++GameOverCount;
    sounds.play(commonSound("Sfx/SfxWindChime1"));
    sounds.play(packVoice(ans));
    sounds.play(commonVoice(praiseVoices5[std::size_t(random.randomRange(0, 4))]));
    _isRight = true;
}

void ShootTheLetters::landed()
{
    bowScript.cancel();
    if (_isRight) {
        playRight([this] {
            setQuestion();
            if (GameOverCount < hitsToWin)
                return;
            sounds.play(commonSound("emotions/Cheerkids1"));
            ending.confetitycode(movie[confetti],
                                 {.ground = ending::Dimmed{.dimmer = {.sized = true, .raised = true}},
                                  .confetti = {.sized = true, .raised = true},
                                  .noise = ending::Cues{{{"stop1", commonSound("other sounds/BalloonBurst2")},
                                                         {"stop2", commonSound("emotions/Cheerkids1")}}}});
        });
        return;
    }
    sounds.play(commonSound("emotions/UhohLady1"));
    playWrong([this] {
        for (std::size_t i = 0; i < _optArray.size(); ++i)
            writeOnBubble(_optArray[i].gotoAndStop(1), opt_random[i]);
        listenForTaps();
    });
}

} // namespace zunto
