/*
 * Gives each target its known cases once, without libFuzzer, as one test for each kind of target.
 */
#include "runtime/base/log.h"
#include "tests/fuzz/targets/fuzz_target.h"

#include <gtest/gtest.h>

namespace zunto {
namespace {

class KnownCases : public testing::TestWithParam<FuzzTargetKind> {
protected:
    KnownCases() { log::setLevel(log::Level::Silent); }
    ~KnownCases() override { log::setLevel(log::Level::Warning); }
};

/// A sample that is refused would leave the fuzzer nothing to start from.
TEST_P(KnownCases, DoNoHarmAndTheSamplesAreAccepted)
{
    const std::unique_ptr<FuzzTarget> target = GetParam().make();
    int samples = 0;
    for (const auto& [name, bytes] : casesOf(GetParam(), *target)) {
        SCOPED_TRACE(name);
        const bool sample = name.starts_with("sample");
        samples += sample;
        // Samples must be accepted. For the other cases either answer will do, as long as take
        // returns without throwing.
        EXPECT_TRUE(target->take(bytes) || !sample);
    }
    // Without this, a target that had lost its samples would still pass.
    EXPECT_GT(samples, 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzzing, KnownCases, testing::ValuesIn(allFuzzTargets().begin(), allFuzzTargets().end()),
                         [](const auto& test) { return std::string{test.param.name}; });

} // namespace
} // namespace zunto
