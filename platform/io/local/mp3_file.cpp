/*
 * Decodes MP3 files through libmpg123, which gets its bytes from a stdio file by way of two
 * callbacks. Opening settles the output as 16-bit stereo at the rate of the first frame;
 * measuring, seeking and reading then all count in that rate. The object owns both the file and
 * the decoder, and measuring a file is opening it and asking for its length.
 */
#include "platform/io/local/mp3_file.h"

#include <fmt/core.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zunto {

Mp3File::Mp3File() : input(nullptr, std::fclose), decoder(mpg123_new(nullptr, nullptr), mpg123_delete) {}

namespace {

// The decoder reads each frame's header and body apart, in two calls of a few bytes. Through stdio's buffer one read
// of the disk serves hundreds of frames.
mpg123_ssize_t readFrom(void* file, void* buffer, size_t bytes)
{
    // Fewer bytes than asked for are passed on as they are. Only an empty read with the error flag
    // set is a failure; without the flag it means the end of the file.
    const size_t got = std::fread(buffer, 1, bytes, static_cast<std::FILE*>(file));
    return got == 0 && std::ferror(static_cast<std::FILE*>(file)) ? -1 : static_cast<mpg123_ssize_t>(got);
}

off_t seekIn(void* file, off_t offset, int whence)
{
    // The decoder expects the new offset, as from lseek, but fseeko only tells success, so the
    // offset is asked for separately.
    return fseeko(static_cast<std::FILE*>(file), offset, whence) == 0 ? ftello(static_cast<std::FILE*>(file)) : -1;
}

} // namespace

Result<Mp3File> Mp3File::open(const std::string& file)
{
    Mp3File mp3;
    auto* decoder = mp3.decoder.get();
    mp3.input.reset(std::fopen(file.c_str(), "rb"));
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN,
                 0);

    // The format is fixed by the first frame, also if the file changes it later on.
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // The order counts: the callbacks must be in place before the handle is opened, and any rate
    // is accepted until the first frame has told its own. Then the list is cleared and that rate
    // alone is allowed. The null cleanup callback leaves closing the file to its owner here.
    if (!mp3.input || mpg123_replace_reader_handle(decoder, readFrom, seekIn, nullptr) != MPG123_OK ||
        mpg123_format_none(decoder) != MPG123_OK ||
        mpg123_format2(decoder, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_open_handle(decoder, mp3.input.get()) != MPG123_OK ||
        mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK ||
        mpg123_format_none(decoder) != MPG123_OK ||
        mpg123_format(decoder, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK)
        return failure(fmt::format("{} is missing or not an MP3 file", file));
    mp3.rate = static_cast<int>(rate);
    return mp3;
}

Duration Mp3File::length()
{
    // The scan makes the length exact instead of estimated. The length is in samples per channel,
    // so 441000 at a rate of 44100 gives 10 seconds; a negative error value becomes zero.
    if (mpg123_scan(decoder.get()) != MPG123_OK)
        return {};
    return fromSeconds(static_cast<double>(std::max<off_t>(mpg123_length(decoder.get()), 0)) / rate);
}

bool Mp3File::seek(Duration position)
{
    // The decoder also seeks in samples per channel: 1.5 seconds at 44100 is offset 66150.
    return mpg123_seek(decoder.get(), std::llround(toSeconds(position) * rate), SEEK_SET) >= 0;
}

std::size_t Mp3File::read(std::span<std::int16_t> samples)
{
    std::size_t bytes = 0;
    // The byte count is set also when the call reports the end or an error, so it alone decides
    // the result. 4096 bytes are 2048 samples, or 1024 stereo pairs.
    mpg123_read(decoder.get(), samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(std::int16_t);
}

Result<Duration> measureMp3(const std::string& file)
{
    auto mp3 = Mp3File::open(file);
    if (!mp3)
        return failure(mp3.error());
    const auto length = mp3->length();
    if (length == Duration::zero())
        return failure(fmt::format("{} holds no sound", file));
    return length;
}

} // namespace zunto
