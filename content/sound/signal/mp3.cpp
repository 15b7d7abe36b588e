/*
 * Converts between mono samples and MP3 data in memory, using LAME to encode and mpg123 to decode.
 * Encoding reports failure by throwing, decoding by returning it.
 */
#include "content/sound/signal/mp3.h"

#include "content/movie/content_error.h"

#include <lame/lame.h>
#include <mpg123.h>

#include <array>
#include <memory>
#include <mutex>

namespace zunto::content {

namespace {

constexpr int kilobitsPerSecond = 56;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// The lock lasts until the function returns, so it also covers lame_init_params. Encoding itself
// runs outside it.
Encoder makeEncoder()
{
    // Setting an encoder up rewrites tables that all encoders share.
    static std::mutex settingUp;
    const std::scoped_lock lock{settingUp};
    Encoder encoder{lame_init(), lame_close};
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_brate(encoder.get(), kilobitsPerSecond);
    lame_set_lowpassfreq(encoder.get(), 14500);
    lame_set_quality(encoder.get(), 5);
    if (lame_init_params(encoder.get()) < 0)
        throw ContentError{"the MP3 encoder refuses its settings"};
    return encoder;
}

} // namespace

std::string encodeMp3(const Samples& samples)
{
    const Encoder encoder = makeEncoder();
    // Room for 1.25 bytes a sample and a fixed reserve for the flush: 1,000 samples get 17,634
    // bytes.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 16384);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    // A failed body is passed on as the tail, so one check covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0)
        throw ContentError{"the MP3 encoder failed with code {}", tail};
    // Must follow the flush, when the totals are known. The frame is already counted in the body
    // and tail, so the length stays as it is.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size()); // Over the blank first frame.
    return {bytes.begin(), bytes.begin() + body + tail};
}

Result<Samples> decodeMp3(std::string_view bytes)
{
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder{mpg123_new(nullptr, nullptr), mpg123_delete};
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clears the accepted formats, leaving the one set next as the only output.
    mpg123_format_none(decoder.get());
    mpg123_format(decoder.get(), sampleRate, MPG123_MONO, MPG123_ENC_FLOAT_32);
    mpg123_open_feed(decoder.get());
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());

    Samples samples;
    std::array<float, 8192> block{};
    int status = MPG123_OK;
    // A new format is reported once before the sound and is no error.
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
        std::size_t filled = 0;
        status = mpg123_read(decoder.get(), block.data(), sizeof block, &filled);
        samples.insert(samples.end(), block.data(), block.data() + filled / sizeof(float));
    }
    // All bytes were fed at once, so asking for more is a normal end.
    if (status != MPG123_NEED_MORE && status != MPG123_DONE)
        return failure(mpg123_strerror(decoder.get()));
    if (samples.empty())
        return failure("it holds no sound");
    return samples;
}

} // namespace zunto::content
