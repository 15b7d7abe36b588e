#pragma once

#include "content/sound/sound.h"

#include <map>

namespace zunto::content {

/// Every effect, by the name that `Sound::effect` takes.
const std::map<std::string_view, Sound>& allEffects();

} // namespace zunto::content
