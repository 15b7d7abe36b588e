#pragma once

#include <cstddef>
#include <functional>

namespace zunto::content {

/// The cores that this process may run on, which `taskset` or a container can make fewer than the machine has.
unsigned usableCores();

/// Runs `job(0)` to `job(count - 1)` on all usable cores. Once a job has thrown no further one starts, and the
/// exception of the lowest index is thrown on.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace zunto::content
