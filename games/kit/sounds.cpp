/*
 * Turns bare names into sound locations and plays them through a scope, singly, as a chain in
 * which each end starts the next, or on a track that keeps to one sound.
 */
#include "games/kit/sounds.h"

#include "games/kit/words/praise.h"
#include "runtime/files/packs.h"

#include <fmt/core.h>

namespace zunto {

Location commonSound(std::string_view folderAndName)
{
    return inApp(fmt::format("CommonSounds/{}.mp3", folderAndName));
}

Location commonVoice(std::string_view name)
{
    return commonSound(fmt::format("zz_Games/{}", name));
}

Location soundOfPack(std::string_view pack, std::string_view name)
{
    return inPacks(fmt::format("{}_Purchase/Music/{}.mp3", pack, name));
}

Channel Sounds::play(const Location& sound, Action then)
{
    return play(sound).onEnd(std::move(then));
}

void Sounds::playInTurn(std::vector<Location> sounds, Action then)
{
    if (sounds.empty()) {
        if (then)
            then();
        return;
    }
    const Location first = sounds.front();
    sounds.erase(sounds.begin());
    play(first, [this, rest = std::move(sounds), then = std::move(then)] { playInTurn(rest, then); });
}

void Sounds::sayNumber(int number)
{
    // Voice n is at index n - 1, so 1 reads index 0 and 11 reads index 10; 0 and 12 play nothing.
    if (number >= 1 && number <= std::ssize(numberVoices))
        play(commonVoice(numberVoices[number - 1]));
}

Channel Track::play(const Location& sound, PlayOptions options)
{
    stop();
    return channel = scope.play(sound, options);
}

void Track::loopOnceLoaded(const Location& sound)
{
    stop();
    loading = scope.loadSound(sound, [this, sound](const Result<Duration>&) { loop(sound); });
}

void Track::stop()
{
    // A load still under way would otherwise start its loop after the stop.
    loading.cancel();
    channel.stop();
}

} // namespace zunto
