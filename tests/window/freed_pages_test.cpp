#include "platform/window/freed_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zunto {
namespace {

/// Blocks freed between blocks still in use stay held until they are given back, and only growth makes that worth
/// its time.
TEST(FreedPages, GivesBackTheHolesOfTheHeapOnceWhatIsHeldHasGrown)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator keeps freed memory as it sees fit";
#else
    FreedPages pages;
    ASSERT_GT(pages.resident(), 0u);
    EXPECT_FALSE(pages.giveBack()) << "nothing has grown";

    constexpr std::size_t block = 8 << 10;
    constexpr std::size_t mebibyte = 1 << 20;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t i = 0; i < 48 * mebibyte / block; ++i)
        blocks.push_back(std::make_unique<char[]>(block)); // Each is cleared, so its pages are held.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (i % 64 != 63)
            blocks[i].reset();
    const std::size_t holding = pages.resident();
    EXPECT_TRUE(pages.giveBack());
    EXPECT_LT(pages.resident() + 32 * mebibyte, holding);
    EXPECT_FALSE(pages.giveBack()) << "given back again without growing";
#endif
}

} // namespace
} // namespace zunto
