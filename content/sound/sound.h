#pragma once

#include "runtime/base/duration.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zunto::content {

class SoundSource;
struct Score;

/// What a sound is for, which decides how loud it is made.
enum class SoundKind { Voice, Effect, Music, Song };

/// The description of a sound: cheap to make and to copy. `Studio` turns descriptions into MP3 files.
/// A maker throws `ContentError` for an unknown name or a score that cannot be read.
class Sound {
public:
    /// For the libraries of this folder; recipes use the makers below.
    Sound(SoundKind kind, std::string title, std::shared_ptr<const SoundSource> source);

    /// A word or a name, spoken on its own: "cat", "ice cream", "7". In any spoken text a lone capital is a letter's
    /// name, "/b/" is a letter's sound, and "read#past" chooses a sense from the pronunciation table.
    static Sound word(std::string_view text);
    /// "Bee" for 'b' or 'B'.
    static Sound letterName(char letter);
    /// The sound that a letter makes in a word: the "mmm" of "mat".
    static Sound letterSound(char letter);
    /// A bright exclamation: "Well done!"
    static Sound praise(std::string_view text);
    /// One or more sentences that tell the child something: "Find the letter B."
    static Sound instruction(std::string_view text);
    /// Text read slowly enough to follow. Its recording has a time for each blank-separated word.
    static Sound narration(std::string_view text);

    /// An effect from the library in effect_library.cpp: "pop", "cheer", "cow".
    static Sound effect(std::string_view name);
    /// Background music from tune_library.cpp that loops without a gap: "skipping", "lullaby".
    static Sound tune(std::string_view name);
    /// A score as background music that loops without a gap.
    static Sound tune(const Score& score);
    /// A score played once and left to ring out, as loud as an effect.
    static Sound jingle(const Score& score);
    /// A score with lyrics, sung and accompanied. `songTimes` gives its length and the times of its lines.
    static Sound song(const Score& score);

    /// The parts one after another. The whole is a voice if any part is one.
    static Sound join(std::vector<Sound> parts, Duration gap = 250ms);

    /// This sound followed by another.
    Sound then(Sound next, Duration gap = 250ms) const;
    /// This sound with another mixed in from a given moment.
    Sound with(Sound other, Duration from = {}) const;
    /// Higher and quicker (or lower and slower) by so many semitones.
    Sound pitched(double semitones) const;
    /// Faded out at a length, or followed by silence up to it: for games that time themselves by a sound's end.
    Sound lasting(Duration length) const;

    SoundKind kind() const { return purpose; }
    /// Names the sound in a message: `word "cat"`.
    const std::string& title() const { return caption; }
    /// Everything that decides the samples. Sounds with one key are the same sound.
    const std::string& key() const { return identity; }
    const SoundSource& source() const { return *maker; }

    bool operator==(const Sound& other) const { return identity == other.identity; }

private:
    SoundKind purpose;
    std::string caption;
    std::string identity;
    std::shared_ptr<const SoundSource> maker;
};

} // namespace zunto::content
