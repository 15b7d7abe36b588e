/*
 * Builds descriptions of sounds, each from a kind, a caption for messages and a source that can
 * perform it later. The makers differ mainly in the manner or performance they ask for. The edits
 * wrap existing sounds in a new source and leave the originals as they were. The constructor
 * derives the identity from the kind and the source's definition, and equality and the studio's
 * cache key rest on that, not on the caption.
 */
#include "content/sound/sound.h"

#include "content/movie/content_error.h"
#include "content/sound/edits.h"
#include "content/sound/effects/effect_library.h"
#include "content/sound/music/performances.h"
#include "content/sound/music/tune_library.h"
#include "content/sound/voice/speaking.h"

#include <algorithm>
#include <cctype>

namespace zunto::content {

namespace {

constexpr Manner naming{.pace = 0.95, .lift = 0.5, .liveliness = 1.15};
// Differs from `naming` only in its pace.
constexpr Manner spelling{.pace = 0.78, .lift = 0.5, .liveliness = 1.15};
constexpr Manner praising{.pace = 0.92, .lift = 2.5, .liveliness = 1.7};
constexpr Manner telling{.pace = 0.86, .lift = 0.5, .liveliness = 1.3};
constexpr Manner reading{
    .pace = 0.78, .lift = 0.5, .liveliness = 1.35, .betweenSentences = 550ms, .keepsWriting = true};

Sound voice(std::string_view what, std::string_view text, const Manner& manner)
{
    return {SoundKind::Voice, fmt::format("{} \"{}\"", what, text), spoken(text, manner)};
}

char capital(char letter)
{
    // The cast is needed because `isalpha` and `toupper` are undefined for a negative `char`, such
    // as a byte of an accented letter.
    if (std::isalpha(static_cast<unsigned char>(letter)) == 0)
        throw ContentError{"'{}' is not a letter", letter};
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

// Names a score by its first lyric, wherever that comes, or else by the melody of its first
// passage. A score without passages gets empty quotes, not an error.
std::string titleOf(std::string_view what, const Score& score)
{
    const auto sung = std::ranges::find_if(score.passages, [](const Passage& p) { return !p.lyric.empty(); });
    if (sung != score.passages.end())
        return fmt::format("{} \"{}\"", what, sung->lyric);
    return fmt::format("{} \"{}\"", what, score.passages.empty() ? "" : score.passages.front().melody);
}

// Without a voice the first part decides: music followed by an effect is levelled as music.
// `parts` must not be empty, which `join` checks beforehand.
SoundKind kindOfAll(const std::vector<Sound>& parts)
{
    return std::ranges::count(parts, SoundKind::Voice, &Sound::kind) > 0 ? SoundKind::Voice : parts.front().kind();
}

} // namespace

Sound::Sound(SoundKind kind, std::string title, std::shared_ptr<const SoundSource> source)
    : purpose(kind), caption(std::move(title)),
      identity(fmt::format("{} {}", static_cast<int>(kind), source->definition())), maker(std::move(source))
{
}

Sound Sound::word(std::string_view text)
{
    return voice("word", text, naming);
}

Sound Sound::letterName(char letter)
{
    return voice("letter", std::string{capital(letter)}, spelling);
}

Sound Sound::letterSound(char letter)
{
    return voice("letter sound", fmt::format("/{}/", capital(letter)), naming);
}

Sound Sound::praise(std::string_view text)
{
    return voice("praise", text, praising);
}

Sound Sound::instruction(std::string_view text)
{
    return voice("instruction", text, telling);
}

Sound Sound::narration(std::string_view text)
{
    return voice("narration", text, reading);
}

Sound Sound::effect(std::string_view name)
{
    const auto found = allEffects().find(name);
    if (found == allEffects().end())
        throw ContentError{"there is no effect \"{}\"", name};
    Sound sound = found->second;
    // Only the copy's caption changes. The identity stays that of the library's sound, so the name
    // it was asked for by does not affect its key.
    sound.caption = fmt::format("effect \"{}\"", name);
    return sound;
}

Sound Sound::tune(std::string_view name)
{
    const auto found = std::ranges::find(allTunes(), name, &Tune::name);
    if (found == allTunes().end())
        throw ContentError{"there is no tune \"{}\"", name};
    return {SoundKind::Music, fmt::format("tune \"{}\"", name), performed(found->score, Performance::Looped)};
}

Sound Sound::tune(const Score& score)
{
    return {SoundKind::Music, titleOf("tune", score), performed(score, Performance::Looped)};
}

Sound Sound::jingle(const Score& score)
{
    return {SoundKind::Effect, titleOf("jingle", score), performed(score, Performance::Once)};
}

Sound Sound::song(const Score& score)
{
    return {SoundKind::Song, titleOf("song", score), performed(score, Performance::Sung)};
}

Sound Sound::join(std::vector<Sound> parts, Duration gap)
{
    // Both `kindOfAll` and the title read the first part, so an empty list has to stop here.
    if (parts.empty())
        throw ContentError{"there are no sounds to join"};
    return {kindOfAll(parts), parts.front().title() + " and what follows it", joined(parts, gap)};
}

Sound Sound::then(Sound next, Duration gap) const
{
    // Chains nest: `a.then(b).then(c)` joins the finished pair with `c`, each time with that
    // call's own gap.
    return join({*this, std::move(next)}, gap);
}

Sound Sound::with(Sound other, Duration from) const
{
    // This sound comes first in the list, so its kind wins when neither is a voice.
    return {kindOfAll({*this, other}), caption + " with " + other.title(), overlaid(*this, other, from)};
}

Sound Sound::pitched(double semitones) const
{
    // Keeps the kind, and so the loudness, of the original. The caption stays too, so a message
    // names the sound as it was before the edit.
    return {purpose, caption, repitched(*this, semitones)};
}

Sound Sound::lasting(Duration length) const
{
    return {purpose, caption, cutTo(*this, length)};
}

} // namespace zunto::content
