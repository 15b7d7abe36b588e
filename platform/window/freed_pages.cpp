/*
 * Measures the process's resident memory and trims the allocator's heap once that has risen by
 * `growth` above a low mark.
 */
#include "platform/window/freed_pages.h"

#include <array>
#include <charconv>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zunto {
namespace {

constexpr std::size_t growth = 1 << 20;

} // namespace

std::size_t FreedPages::resident() const
{
    std::array<char, 128> text{};
    // Reading at offset 0 gets fresh figures from the open descriptor without a seek.
    const ssize_t length = status ? ::pread(status.get(), text.data(), text.size() - 1, 0) : -1;
    if (length <= 0)
        return 0;
    // The program's size in pages, then the pages that it holds.
    const char* const end = text.data() + length;
    const char* at = text.data();
    while (at < end && *at != ' ')
        ++at;
    std::size_t pages = 0;
    if (at == end || std::from_chars(at + 1, end, pages).ec != std::errc{})
        return 0;
    return pages * std::size_t(::sysconf(_SC_PAGESIZE));
}

bool FreedPages::giveBack()
{
    const std::size_t now = resident();
    // The mark follows memory down: after a trim at 40 MiB and a fall to 30, the next trim comes
    // at 31, not 41.
    if (now < afterLast)
        afterLast = now;
    if (now == 0 || now < afterLast + growth)
        return false;
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
    afterLast = resident();
    return true;
}

} // namespace zunto
