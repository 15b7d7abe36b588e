#pragma once

#include "runtime/base/duration.h"
#include "runtime/base/result.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>

struct mpg123_handle_struct;

namespace zunto {

/// An open MP3 file, decoded to stereo as it is read. The encoder's padding is left out, so a loop has no gap.
class Mp3File {
public:
    static Result<Mp3File> open(const std::string& file);

    int sampleRate() const { return rate; }

    /// Counts the frames, without decoding them. Zero if there are none.
    Duration length();
    bool seek(Duration position);
    /// Fills the block with interleaved samples and returns how many: fewer at the end, or where the file is damaged.
    std::size_t read(std::span<std::int16_t> samples);

private:
    Mp3File();

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> input; ///< Read through the decoder, which is let go first.
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> decoder;
    int rate = 0;
};

/// The length of an MP3 file, or why it cannot be played.
Result<Duration> measureMp3(const std::string& file);

} // namespace zunto
