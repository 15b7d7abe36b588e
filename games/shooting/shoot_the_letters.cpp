#include "games/shooting/shoot_the_letters.h"

#include "games/kit/draws.h"
#include "games/kit/words/letters.h"
#include "games/kit/words/praise.h"

namespace zunto {
namespace {

using namespace shooting::archery;
using namespace shooting::archery::letters;

constexpr int hitsToWin = 3;
/// Each offset from the target as often as it comes up when -2 + 4u is rounded: the ends half as often.
constexpr std::array<int, 8> offsets{-2, -1, -1, 0, 0, 1, 1, 2};

} // namespace

ShootTheLetters::ShootTheLetters(Stage& stage) : Archery(stage, key, {.questionHeight = 0.12, .aim = Aim::Tap}) {}

void ShootTheLetters::start()
{
    const std::optional<std::string_view> letter = content.row(alphabetLetters);
    if (!letter)
        return;
    PassingLetter = content.number();
    wanted = *letter;
    layOut();
    fitCentred(movie[confetti], 1.01);
    music.loop(packSound(letters::music));
    sounds.play(packSound(instruction), [this] { sounds.play(packVoice(wanted)); });
    setQuestion();
}

void ShootTheLetters::setQuestion()
{
    const int first = drawDistractor({});
    const int second = drawDistractor(first);
    ask(shuffled(random, std::vector<std::string>{wanted, std::string{alphabetLetters[std::size_t(first - 1)]},
                                                  std::string{alphabetLetters[std::size_t(second - 1)]}}));
    movie[question].field(questionText).setText("Shoot the letter " + wanted);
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

void ShootTheLetters::onTouch(std::string_view, bool right)
{
    sounds.play(commonSound("other sounds/BubblePop1"));
    if (!right)
        return;
    sounds.play(commonSound("Sfx/SfxWindChime1"));
    sounds.play(packVoice(wanted));
    sounds.play(commonVoice(praiseVoices5[std::size_t(random.randomRange(0, 4))]));
}

void ShootTheLetters::onLanding(bool right)
{
    if (!right)
        sounds.play(commonSound("emotions/UhohLady1"));
}

/// After the third hit a new question still lies under the confetti.
void ShootTheLetters::afterRight()
{
    setQuestion();
    if (hits < hitsToWin)
        return;
    sounds.play(commonSound("emotions/Cheerkids1"));
    ending.confetitycode(movie[confetti], {.ground = ending::Dimmed{.dimmer = {.sized = true, .raised = true}},
                                           .confetti = {.sized = true, .raised = true},
                                           .noise = ending::Cues{{{"stop1", commonSound("other sounds/BalloonBurst2")},
                                                                  {"stop2", commonSound("emotions/Cheerkids1")}}}});
}

} // namespace zunto
