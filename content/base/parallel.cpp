/*
 * Hands out indices from a shared atomic counter, so a slow job holds up only its own thread. The
 * calling thread works too, and with one core or one job no other is started.
 */
#include "content/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <sched.h>
#include <thread>
#include <vector>

namespace zunto::content {

unsigned usableCores()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    return std::max(1U, std::thread::hardware_concurrency());
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                failures[index] = std::current_exception();
                // Moving the counter to the end stops further claims, while jobs already running
                // still finish.
                next = count;
            }
        }
    };

    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min<std::size_t>(count, usableCores()))
        others.emplace_back(work);
    work();
    // Destroying the threads joins them, so every failure is stored before the loop below reads
    // it.
    others.clear();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace zunto::content
