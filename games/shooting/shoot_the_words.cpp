#include "games/shooting/shoot_the_words.h"

#include "games/kit/draws.h"
#include "games/kit/names.h"
#include "games/kit/words/sight_words.h"

namespace zunto {
namespace {

using namespace shooting::archery;
using namespace shooting::archery::words;

constexpr int turns = 3;
constexpr int pointsForAHit = 5;

} // namespace

ShootTheWords::ShootTheWords(Stage& stage) : Archery(stage, pack, {.questionHeight = 0.1, .aim = Aim::Drag}) {}

void ShootTheWords::start()
{
    layOut();
    music.loop(packSound(words::music));
    _word_arr = shuffled(random, sightWordList1);
    wanted = _word_arr[0];
    // The bubbles stay, and the words fall on them at random.
    ask(shuffled(random, std::vector<std::string>(_word_arr.begin(), _word_arr.begin() + turns)));
    displayName();
}

/// The banner shows the word, and the instruction asks for it. A bubble that is touched meanwhile cuts them short.
void ShootTheWords::displayName()
{
    movie[question].field(questionText).setText("Shoot The Word : " + wanted);
    voice = sounds.play(packSound(instruction), [this] { voice = sounds.play(packSound(wanted)); });
}

void ShootTheWords::onTouch(std::string_view text, bool)
{
    voice.stop();
    voice = sounds.play(packSound(text));
    sounds.play(packSound(pop));
}

void ShootTheWords::onLanding(bool right)
{
    sounds.play(packSound(right ? rightSound : wrongSound));
    movie[score].field(scoreText).setText("Score : " + std::to_string(pointsForAHit * hits));
}

void ShootTheWords::afterRight()
{
    if (hits < turns) {
        wanted = _word_arr[std::size_t(hits)];
        displayName();
        listen();
        return;
    }
    const Clip won = player.gotoAndStop(success)[shooting::archery::success];
    sounds.play(packSound(successSound));
    sounds.play(packSound(win));
    timelines.playOnce(won, [this, won] {
        won.gotoAndStop(1);
        finish();
    });
}

} // namespace zunto
