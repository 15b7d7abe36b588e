#pragma once

#include "runtime/clip.h"

/// Movies keep data in the names of their children, as in "cat_obj2".
namespace zunto {

/// The part of the clip's name before its first "_"; all of it if there is none.
std::string wordOf(const Clip& clip);
/// The number that the clip's name ends with; 0 if there is none.
int numberOf(const Clip& clip);
/// The children `prefix`1, `prefix`2 and so on, as far as they go.
std::vector<Clip> numberedChildren(const Clip& parent, std::string_view prefix);
/// The clip that a path of child names joined by "/" leads to from `from`; `from` itself for an empty path.
Clip below(Clip from, std::string_view path);

} // namespace zunto
