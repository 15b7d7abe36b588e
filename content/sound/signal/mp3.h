#pragma once

#include "content/sound/signal/samples.h"
#include "runtime/base/result.h"

#include <string>
#include <string_view>

namespace zunto::content {

/// With the header that tells a decoder the exact length, so that music loops without a gap.
std::string encodeMp3(const Samples& samples);

Result<Samples> decodeMp3(std::string_view bytes);

} // namespace zunto::content
