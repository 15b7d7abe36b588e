#include "games/shooting/shoot_the_words.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/sight_words.h"

#include <cmath>
#include <numbers>

namespace zunto {
namespace {

using namespace shooting::archery;
using namespace shooting::archery::words;

constexpr int turns = 3;
constexpr double steepest = -0.9;
constexpr double fullPull = 50;

} // namespace

void ShootTheWords::start()
{
    layOut(0.1);
    music.loop(packSound(words::music));
    _word_arr = shuffled(random, sightWordList1);
    setQuestion();
}

void ShootTheWords::setQuestion()
{
    _count = 0;
    toSlots();
    player.gotoAndStop(idle);
    player[arrow].hide();
    _optArray = shuffled(random, _optArray); // The bubbles stay, and the words fall on them at random.
    for (std::size_t i = 0; i < _optArray.size(); ++i)
        writeOnBubble(_optArray[i], _word_arr[i]);
    displayName();
    listenForPress();
}

/// The banner shows the word, and the instruction asks for it. A bubble that is touched meanwhile cuts them short.
void ShootTheWords::displayName()
{
    movie[question].field(questionText).setText("Shoot The Word : " + std::string{target()});
    voice = sounds.play(packSound(instruction), [this] { voice = sounds.play(packSound(target())); });
}

void ShootTheWords::listenForPress()
{
    press = scope.onPress(player, [this](const PointerEvent& event) { fn_down(event.position); });
}

void ShootTheWords::fn_down(Point at)
{
    player.gotoAndStop(aiming);
    player[bow].gotoAndStop(1);
    player[hands].gotoAndStop(1);
    player[tapHand].hide();
    _pull = 0;
    _rt = 0;
    pressedAt = at;
    bowPos = player[bow].position();
    player[arrow].hide();
    // Heard wherever they fall.
    moves = scope.onMove(stage.root(), [this](const PointerEvent& event) { fn_move(event.position); });
    release = scope.onRelease(stage.root(), [this] { fn_up(); });
}

/// The arrow will fly away from the drag, as from a drawn string, between level and steeply up. The pull is the
/// drag's length, made to count alike on every screen.
void ShootTheWords::fn_move(Point at)
{
    _rt = std::clamp(std::atan2(pressedAt.y - at.y, pressedAt.x - at.x), steepest, 0.0);
    _pull = std::min(distance(pressedAt, at) * 0.002 * H, fullPull);
    const int frame = std::max(1, int(std::floor(2 * _pull + 0.5)));
    for (const char* part : {bow, hands})
        player[part].gotoAndStop(frame).setRotation(_rt / std::numbers::pi * 180);
    bowPos = player[bow].position();
    for (std::size_t i = 0; i < _dotArray.size(); ++i) {
        const double step = double(i);
        _dotArray[i]
            .moveTo(bowPos + Point{_pull * step * std::cos(_rt), _pull * step * std::sin(_rt) + 0.5 * step * step})
            .show();
    }
}

void ShootTheWords::fn_up()
{
    player.gotoAndStop(waiting);
    press.cancel();
    moves.cancel();
    release.cancel();
    player[arrow].moveTo(bowPos).show();
    // The string springs back, and the paw lets go of the arrow.
    player[bow].gotoAndStop(1);
    player[hands].gotoAndStop(1);
    for (const Clip& each : _dotArray)
        each.hide();
    _isRight = false;
    fly();
}

void ShootTheWords::touched(const Clip& bubble)
{
    const std::string word = wordOnBubble(bubble);
    voice.stop();
    voice = sounds.play(packSound(word));
    sounds.play(packSound(pop));
    _isRight = word == target();
}

void ShootTheWords::landed()
{
    if (_isRight)
        rightAns();
    else
        wrongAns();
}

void ShootTheWords::rightAns()
{
    sounds.play(packSound(rightSound));
    _score += 5;
    showScore();
    playRight([this] {
        if (++_count < turns) {
            displayName();
            listenForPress();
            return;
        }
        const Clip won = player.gotoAndStop(success)[shooting::archery::success];
        sounds.play(packSound(successSound));
        sounds.play(packSound(win));
        timelines.playOnce(won, [this, won] {
            won.gotoAndStop(1);
            finish();
        });
    });
}

/// The target stays, and every bubble is whole again with its word.
void ShootTheWords::wrongAns()
{
    sounds.play(packSound(wrongSound));
    playWrong([this] {
        showScore();
        listenForPress();
        for (std::size_t i = 0; i < _optArray.size(); ++i)
            writeOnBubble(_optArray[i].gotoAndStop(1), _word_arr[i]);
    });
}

void ShootTheWords::showScore() const
{
    movie[score].field(scoreText).setText("Score : " + std::to_string(_score));
}

} // namespace zunto
