/*
 * Makes sounds out of other sounds. Each public function stores its parts and a lambda in an Edit,
 * and no samples are computed until perform finishes the takes of the parts, in their order, and
 * hands them to that lambda. A part may itself be an edit, so edits can be nested.
 */
#include "content/sound/edits.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>

namespace zunto::content {

namespace {

class Edit final : public SoundSource {
public:
    /// Makes one take of the parts' finished takes.
    using Work = std::function<Take(std::vector<Take>&)>;

    Edit(std::string name, std::vector<Sound> parts, Work work)
        : name(std::move(name)), parts(std::move(parts)), work(std::move(work))
    {
    }

    // The work does not show in this text, so a setting that changes it has to be in the name, as
    // the gap is in "joined 0.07".
    std::string definition() const override
    {
        std::string text = name;
        for (const Sound& part : parts)
            text += " {" + part.key() + "}";
        return text;
    }

    std::vector<Phrase> phrases() const override
    {
        std::vector<Phrase> all;
        for (const Sound& part : parts) {
            for (Phrase& phrase : part.source().phrases())
                all.push_back(std::move(phrase));
        }
        return all;
    }

    Take perform(const SpeechEngine& engine) const override
    {
        std::vector<Take> takes;
        for (const Sound& part : parts)
            takes.push_back(finishedTake(part, engine));
        return work(takes);
    }

private:
    std::string name;
    std::vector<Sound> parts;
    Work work;
};

void mixTake(Take& whole, const Take& part, Duration from)
{
    mixInto(whole.samples, part.samples, samplesIn(from));
    // Word times count from the start of their take, so they move with it: with from at 500 ms, a
    // word at 100 to 400 ms goes to 600 to 900 ms.
    for (const WordTime& word : part.words)
        whole.words.push_back({word.word, from + word.start, from + word.end});
    whole.exactLength = whole.exactLength || part.exactLength;
}

} // namespace

std::shared_ptr<const SoundSource> joined(std::vector<Sound> parts, Duration gap)
{
    const auto work = [gap](std::vector<Take>& takes) {
        Take whole;
        // The first part gets no gap before it. Parts of 500 and 300 ms with a gap of 70 ms start
        // at 0 and 570 ms, and the whole lasts 870 ms.
        for (const Take& take : takes)
            mixTake(whole, take, whole.samples.empty() ? Duration{} : lengthOf(whole.samples.size()) + gap);
        return whole;
    };
    return std::make_shared<Edit>(fmt::format("joined {}", toSeconds(gap)), std::move(parts), work);
}

std::shared_ptr<const SoundSource> overlaid(Sound under, Sound over, Duration from)
{
    const auto work = [from](std::vector<Take>& takes) {
        mixTake(takes[0], takes[1], from);
        return takes[0];
    };
    return std::make_shared<Edit>(fmt::format("overlaid {}", toSeconds(from)),
                                  std::vector{std::move(under), std::move(over)}, work);
}

std::shared_ptr<const SoundSource> repitched(Sound sound, double semitones)
{
    const auto work = [semitones](std::vector<Take>& takes) {
        // Twelve semitones give a factor of 2: an octave higher and half as long. The result
        // carries no word times.
        return Take{.samples = quickened(takes[0].samples, std::exp2(semitones / 12)),
                    .exactLength = takes[0].exactLength};
    };
    return std::make_shared<Edit>(fmt::format("repitched {}", semitones), std::vector{std::move(sound)}, work);
}

std::shared_ptr<const SoundSource> cutTo(Sound sound, Duration length)
{
    const auto work = [length](std::vector<Take>& takes) {
        Take& take = takes[0];
        // Has to be known before resize, which cuts a long take but fills up a short one with
        // silence; only a cut end needs a fade. At a length of 900 ms the fade takes 300 ms, and
        // from 1500 ms on it stays at 500 ms.
        const bool tooLong = take.samples.size() > samplesIn(length);
        take.samples.resize(samplesIn(length));
        if (tooLong)
            fadeOut(take.samples, std::min<Duration>(length / 3, 500ms));
        take.exactLength = true;
        return take;
    };
    return std::make_shared<Edit>(fmt::format("cut {}", toSeconds(length)), std::vector{std::move(sound)}, work);
}

} // namespace zunto::content
