/*
 * Converts blocks of 1,024 values between wave and spectrum in place, with the radix-2 fast
 * Fourier transform.
 */
#include "content/sound/signal/fourier.h"

#include <numbers>

namespace zunto::content {

void toSpectrum(FourierBlock& block)
{
    static const auto turns = [] {
        std::array<std::complex<float>, fourierSize / 2> table;
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(i) / fourierSize);
        return table;
    }();

    // Puts the values in bit-reversed order by counting up from the top bit: 1 trades with 512, 2
    // with 256. The comparison makes each pair swap only once.
    for (std::size_t i = 1, reversed = 0; i < fourierSize; ++i) {
        std::size_t bit = fourierSize / 2;
        for (; (reversed & bit) != 0; bit /= 2)
            reversed ^= bit;
        reversed ^= bit;
        if (i < reversed)
            std::swap(block[i], block[reversed]);
    }
    for (std::size_t half = 1; half < fourierSize; half *= 2) {
        // Shorter butterflies take wider strides through the one table: 512 at first, 1 in the
        // last round.
        const std::size_t stride = turns.size() / half;
        for (std::size_t start = 0; start < fourierSize; start += 2 * half) {
            for (std::size_t i = 0; i < half; ++i) {
                const std::complex<float> odd = block[start + half + i] * turns[i * stride];
                block[start + half + i] = block[start + i] - odd;
                block[start + i] += odd;
            }
        }
    }
}

// Conjugating before and after turns the forward transform into its inverse, up to the division by
// the size.
void toWave(FourierBlock& block)
{
    for (auto& value : block)
        value = std::conj(value);
    toSpectrum(block);
    for (auto& value : block)
        value = std::conj(value) / static_cast<float>(fourierSize);
}

} // namespace zunto::content
