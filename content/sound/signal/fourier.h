#pragma once

#include <array>
#include <complex>

namespace zunto::content {

constexpr std::size_t fourierSize = 1024;
using FourierBlock = std::array<std::complex<float>, fourierSize>;

/// The discrete Fourier transform, in place.
void toSpectrum(FourierBlock& block);
/// Its inverse.
void toWave(FourierBlock& block);

} // namespace zunto::content
