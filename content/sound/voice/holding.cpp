/*
 * Counts voice frames in a span of time and stretches or squeezes a phone to a given number of
 * them.
 */
#include "content/sound/voice/holding.h"

#include <algorithm>
#include <cmath>

namespace zunto::content {

std::size_t framesIn(Duration span)
{
    // Adding half a frame rounds to the nearest count. A negative span gives 0.
    return static_cast<std::size_t>(std::max(Duration{}, span + voiceFrameLength / 2) / voiceFrameLength);
}

std::vector<VoiceFrame> heldFor(std::span<const VoiceFrame> phone, std::size_t count, double heart)
{
    const auto spoken = static_cast<double>(phone.size());
    const auto wanted = static_cast<double>(count);
    const double opening = std::max(0.0, heart - 0.08) * spoken;
    const double closing = std::max(0.0, 0.92 - heart) * spoken;
    // Maps a frame of the result to a place in the spoken phone. With 10 frames spoken, 20 wanted
    // and a heart of 0.5, the first and last 4.2 frames keep their pace, and the 1.6 between them
    // are spread over 11.6.
    const auto placeOf = [&](double frame) {
        if (wanted <= spoken)
            return frame * spoken / wanted;
        if (frame < opening)
            return frame;
        if (frame > wanted - closing)
            return spoken - (wanted - frame);
        return std::lerp(opening, spoken - closing, (frame - opening) / (wanted - opening - closing));
    };

    std::vector<VoiceFrame> frames;
    for (std::size_t i = 0; i < count; ++i) {
        const double place = std::min(placeOf(static_cast<double>(i)), spoken - 1);
        const auto index = static_cast<std::size_t>(place);
        const VoiceFrame& next = phone[std::min(index + 1, phone.size() - 1)];
        VoiceFrame& frame = frames.emplace_back(phone[index]);
        // Only the timbre is blended between neighbours; everything else comes from the earlier
        // frame.
        for (std::size_t term = 0; term < frame.timbre.size(); ++term)
            frame.timbre[term] =
                std::lerp(frame.timbre[term], next.timbre[term], static_cast<float>(place - std::floor(place)));
    }
    return frames;
}

} // namespace zunto::content
