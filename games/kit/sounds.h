#pragma once

#include "runtime/scope.h"

namespace zunto {

// Sounds are named without their ".mp3".

/// A sound that ships with the application, as in `commonSound("Sfx/SfxBeep4")`.
Location commonSound(std::string_view folderAndName);
/// A recorded word among the common sounds, as in `commonVoice("Good Job!_Voxa")`.
Location commonVoice(std::string_view name);
/// A sound in the music folder of a downloaded pack. `pack` is the folder's name without "_Purchase".
Location soundOfPack(std::string_view pack, std::string_view name);

/// A game's effects and voices. Every play is a new channel, over whatever else is heard.
class Sounds {
public:
    explicit Sounds(Scope& scope) : scope(scope) {}

    Channel play(const Location& sound) { return scope.play(sound); }
    /// Acts when the sound has ended or failed; not if it is stopped.
    Channel play(const Location& sound, Action then);
    /// Plays each when the one before has ended, and then acts. Stopping one of them ends the chain.
    void playInTurn(std::vector<Location> sounds, Action then = {});
    /// Speaks a number from 1 to 11. Any other is silent.
    void sayNumber(int number);
    /// Stops every sound of the application, the host's too.
    void stopAll() { scope.stage().stopAllSounds(); }

private:
    Scope& scope;
};

/// One sound at a time: starting another stops the one before. It serves for music, for the noise of a held tool,
/// and for words that must not talk over each other.
class Track {
public:
    explicit Track(Scope& scope) : scope(scope) {}

    Channel play(const Location& sound, PlayOptions options = {});
    /// Repeats until it is stopped, singly or with all sounds.
    Channel loop(const Location& sound) { return play(sound, {.loop = true}); }
    /// As `loop`, from the turn on which the sound has loaded.
    void loopOnceLoaded(const Location& sound);
    void stop();
    bool playing() const { return channel.playing(); }

private:
    Scope& scope;
    Channel channel;
    Subscription loading;
};

} // namespace zunto
