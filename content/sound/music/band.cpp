/*
 * Renders stems to sound with fluidsynth and mixes them. Each stem is written as its own MIDI
 * file, played alone, brought to its loudness and then added to the mix. Playing them apart is
 * what lets `play` set each player's level by the sound that came out, whatever the sound font's
 * own balance.
 */
#include "content/sound/music/band.h"

#include "content/base/disk.h"
#include "content/base/tool.h"
#include "content/movie/content_error.h"
#include "content/sound/signal/loudness.h"

#include <algorithm>
#include <filesystem>

namespace zunto::content {

namespace {

constexpr std::string_view soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

struct MidiEvent {
    long tick; ///< Milliseconds.
    std::vector<int> bytes;

    // Compares the tick, then the bytes. At the same tick a note's end (0x80) sorts before a start
    // (0x90), so a repeated key is released before it is struck again.
    auto operator<=>(const MidiEvent&) const = default;
};

// Writes seven bits to a byte, highest first, with the top bit set on all but the last: 500
// becomes 0x83 0x74. The ticks must not be negative and must fit in 28 bits.
void appendDelta(std::string& track, long ticks)
{
    for (int shift = 21; shift > 0; shift -= 7) {
        if ((ticks >> shift) != 0)
            track += static_cast<char>(0x80 | ((ticks >> shift) & 0x7f));
    }
    track += static_cast<char>(ticks & 0x7f);
}

Samples playAlone(const Stem& stem)
{
    // Checked before the tool runs, so that the error can name the package to install.
    if (!std::filesystem::exists(soundFont))
        throw ContentError{"{} is missing: install musescore-general-soundfont-small", soundFont};
    const ScratchFolder scratch;
    writeFile(scratch / "stem.mid", midiFileOf(stem));
    // Loaded without a reset, or every run spends a second on unpacking the piano.
    writeFile(scratch / "commands", fmt::format("load {} 0\n", soundFont));
    std::vector<std::string> command{"fluidsynth", "-niq", "-C0", "-Traw", "-Ofloat", fmt::format("-r{}", sampleRate)};
    for (const char* setting : {"synth.dynamic-sample-loading=1", "synth.default-soundfont=", "player.reset-synth=0",
                                "synth.reverb.room-size=0.45", "synth.reverb.damp=0.4"})
        command.insert(command.end(), {"-o", setting});
    command.insert(command.end(), {"-f", scratch / "commands", "-F", scratch / "stereo", scratch / "stem.mid"});
    runTool(command, "fluidsynth");

    const std::vector<float> stereo = floatsIn(readFile(scratch / "stereo"));
    // The output alternates left and right. Their sum may exceed 1, which floats can hold until
    // `play` sets the loudness.
    Samples mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = stereo[2 * i] + stereo[2 * i + 1];
    return mono;
}

} // namespace

std::string midiFileOf(const Stem& stem)
{
    enum Status { NoteOff = 0x80, NoteOn = 0x90, Control = 0xb0, Program = 0xc0 };
    constexpr int reverbSend = 91;
    // General MIDI keeps channel 10, counted from 0 as 9, for drums.
    const int channel = stem.instrument.drums ? 9 : 0;

    std::vector<MidiEvent> events;
    for (const Note& note : stem.notes) {
        events.push_back({note.start / 1ms, {NoteOn + channel, note.key, note.force}});
        events.push_back({(note.start + note.length) / 1ms, {NoteOff + channel, note.key, 0}});
    }
    std::ranges::sort(events);
    // Inserted after sorting, because a program change (0xc0) would sort behind a note that starts
    // at tick 0, and that note would sound on the wrong instrument.
    events.insert(events.begin(),
                  {{0, {Program + channel, stem.instrument.program}}, {0, {Control + channel, reverbSend, 40}}});
    // The end of the track, half a second after the last event. Even a stem without notes has the
    // two events above to count from.
    events.push_back({events.back().tick + 500, {0xff, 0x2f, 0}});

    std::string track;
    long tick = 0;
    for (const MidiEvent& event : events) {
        appendDelta(track, event.tick - tick);
        tick = event.tick;
        for (const int byte : event.bytes)
            track += static_cast<char>(byte);
    }

    // One track, and 500 ticks to a beat of the default half second.
    using namespace std::string_literals;
    // The suffix makes this a string with its zeros; a plain literal would end at the first one.
    std::string file = "MThd\0\0\0\6\0\0\0\1\x01\xf4MTrk"s;
    // The length of the track, highest byte first.
    for (int shift = 24; shift >= 0; shift -= 8)
        file += static_cast<char>(track.size() >> shift);
    return file + track;
}

Samples play(const std::vector<Stem>& stems, double loudness)
{
    Samples mix;
    for (const Stem& stem : stems) {
        Samples samples = playAlone(stem);
        // A silent stem has no loudness to adjust, so it is reported first.
        if (audiblePart(samples).end == 0)
            throw ContentError{"the {} has no sound for its notes", stem.instrument.name};
        setLoudness(samples, loudness + stem.decibels);
        mixInto(mix, samples);
    }
    highPass(mix, 45);
    return mix;
}

} // namespace zunto::content
