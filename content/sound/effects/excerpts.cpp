/*
 * Cuts lively stretches out of installed recordings and offers them as sound sources. An excerpt
 * holds just its collection, name and longest length; the disk is read and sox runs when it is
 * performed. The recording is then decoded to mono floats, filtered and, if it is too long, cut
 * down around its most energetic part. One archive holds the whole transport collection and also
 * yields its credits.
 */
#include "content/sound/effects/excerpts.h"

#include "content/base/disk.h"
#include "content/base/tool.h"
#include "content/movie/content_error.h"

#include <algorithm>
#include <numeric>

namespace zunto::content {

namespace {

struct ArchiveEntry {
    std::string credit;
    std::string wave;
};

/// The archive opens with an offset and a size for each entry; an entry is a counted credit and then a WAV file.
std::vector<ArchiveEntry> transportArchive()
{
    const std::string bytes =
        readPackageFile("/usr/share/games/openttd/baseset/opensfx/opensfx.cat", "openttd-opensfx");
    const auto byteAt = [&](std::size_t at) { return std::size_t{static_cast<unsigned char>(bytes.at(at))}; };
    // Little-endian, with the top bit masked off, so the result stays below 2^31.
    const auto numberAt = [&](std::size_t at) {
        return byteAt(at) | byteAt(at + 1) << 8 | byteAt(at + 2) << 16 | (byteAt(at + 3) & 0x7f) << 24;
    };
    std::vector<ArchiveEntry> entries;
    // The first entry's offset doubles as the size of the table: an offset of 80 means ten rows of
    // 8 bytes.
    for (std::size_t row = 0; row < numberAt(0); row += 8) {
        const std::size_t offset = numberAt(row);
        const std::size_t counted = byteAt(offset);
        // The count includes a last byte that is left out of the credit; the WAV file follows
        // directly after it.
        entries.push_back(
            {bytes.substr(offset + 1, counted - 1), bytes.substr(offset + 1 + counted, numberAt(row + 4))});
    }
    return entries;
}

Samples decode(const std::string& bytes, const std::string& format)
{
    const ScratchFolder scratch;
    writeFile(scratch / "in", bytes);
    // The scratch file has no extension, so sox must be told the format. Halving the volume leaves
    // headroom for peaks that resampling raises. The output has no header, just the floats that
    // `floatsIn` expects.
    runTool({"sox", "-v", "0.5", "-t", format, scratch / "in", "-t", "f32", "-c", "1", "-r", std::to_string(sampleRate),
             scratch / "out"},
            "sox");
    return floatsIn(readFile(scratch / "out"));
}

/// Starts at the quietest moment shortly before the stretch with the most energy.
Samples liveliest(const Samples& samples, Duration longest)
{
    constexpr std::size_t block = sampleRate / 50;
    std::vector<double> energies;
    for (std::size_t at = 0; at + block <= samples.size(); at += block)
        energies.push_back(std::inner_product(&samples[at], &samples[at] + block, &samples[at], 0.0));
    const auto blocks = static_cast<std::ptrdiff_t>(samplesIn(longest) / block);
    // A recording that already fits is returned whole, without fades.
    if (std::ssize(energies) <= blocks)
        return samples;

    auto best = energies.begin();
    // Judges a stretch by its first three quarters. For 3 s that is 112 of 150 blocks, so starting
    // up to 25 blocks earlier still keeps them all inside.
    const auto energyFrom = [&](auto first) { return std::accumulate(first, first + blocks * 3 / 4, 0.0); };
    for (auto first = energies.begin(); first + blocks <= energies.end(); ++first) {
        // A later stretch must be clearly stronger, by a tenth, so near ties go to the earlier
        // one.
        if (energyFrom(first) > 1.1 * energyFrom(best))
            best = first;
    }
    const auto quiet = std::min_element(best - std::min(best - energies.begin(), blocks / 6), best + 1);
    const auto begin = samples.begin() + (quiet - energies.begin()) * std::ptrdiff_t{block};
    Samples stretch{begin, begin + blocks * std::ptrdiff_t{block}};
    fadeIn(stretch, 30ms);
    fadeOut(stretch, longest / 5);
    return stretch;
}

class Excerpt final : public SoundSource {
public:
    Excerpt(Collection collection, std::string name, Duration longest)
        : collection(collection), name(std::move(name)), longest(longest)
    {
    }

    std::string definition() const override
    {
        // The collection is written as its number, so reordering `Collection` changes these texts.
        return fmt::format("excerpt {} {} {}", static_cast<int>(collection), name, toSeconds(longest));
    }

    Take perform(const SpeechEngine&) const override
    {
        Samples samples = whole();
        // Filtered before the choice, or low rumble would count as energy.
        highPass(samples, 70);
        return {.samples = liveliest(samples, longest)};
    }

private:
    Samples whole() const
    {
        if (collection == Collection::Stamps)
            return decode(readPackageFile("/usr/share/tuxpaint/stamps/" + name + ".ogg", "tuxpaint-stamps-default"),
                          "ogg");
        if (collection == Collection::Arcade)
            return decode(readPackageFile("/usr/share/tuxmath/sounds/" + name + ".wav", "tuxmath-data"), "wav");
        // Numbers start at 0; a name that is no number, or is past the end, throws a standard
        // exception.
        return decode(transportArchive().at(std::stoul(name)).wave, "wav");
    }

    Collection collection;
    std::string name;
    Duration longest;
};

} // namespace

std::shared_ptr<const SoundSource> excerpt(Collection collection, std::string name, Duration longest)
{
    return std::make_shared<Excerpt>(collection, std::move(name), longest);
}

std::string transportCredits()
{
    std::string credits;
    for (const ArchiveEntry& entry : transportArchive())
        credits += entry.credit + '\n';
    return credits;
}

} // namespace zunto::content
