#pragma once

#include "content/workshop/made_packs.h"

namespace zunto::content {

/// The sounds that ship with the application and those of the packs, each once.
std::vector<Sound> allSoundsOf(const std::vector<MadePack>& packs);

} // namespace zunto::content
