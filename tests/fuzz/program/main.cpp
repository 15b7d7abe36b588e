/*
 * Connects one fuzz target to libFuzzer: start-up chooses it by the first option and puts its
 * known cases into the corpus, each input then goes to its take, and mutations are shared between
 * libFuzzer and the target. The target is made once, so whatever state it holds lasts from one
 * input to the next.
 */
#include "content/base/disk.h"
#include "runtime/base/log.h"
#include "tests/fuzz/targets/fuzz_target.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace zunto;

/// libFuzzer's callbacks have no room for a context.
FuzzTarget* target = nullptr;

[[noreturn]] void usage()
{
    for (const FuzzTargetKind& kind : allFuzzTargets())
        fmt::print(stderr, "usage: zunto-fuzz --{} CORPUS_FOLDER|CASE_FILE [libFuzzer's options]\n", kind.name);
    std::exit(2);
}

const FuzzTargetKind& kindOf(std::string_view option)
{
    for (const FuzzTargetKind& kind : allFuzzTargets())
        if (option == fmt::format("--{}", kind.name))
            return kind;
    usage();
}

} // namespace

/// libFuzzer passes over options with two hyphens, so ours names the target. A corpus starts with the known cases.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv)
{
    // With too few arguments the empty option matches no kind and usage exits, so the path in
    // argv[2] is there to read further down.
    const FuzzTargetKind& kind = kindOf(*argc > 2 ? (*argv)[1] : "");
    log::setLevel(log::Level::Silent);
    static const std::unique_ptr<FuzzTarget> made = kind.make();
    target = made.get();

    // A single case file is only replayed, and nothing is written.
    if (const std::filesystem::path corpus = (*argv)[2]; !is_regular_file(corpus))
        for (const auto& [name, bytes] : casesOf(kind, *target))
            content::writeFile(corpus / name, bytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    target->take({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Random random{seed};
    if (random.uniform() < 0.6)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::string bytes{reinterpret_cast<const char*>(data), size};
    target->exaggerate(bytes, random);
    // A longer numeral can outgrow the buffer, as when "5" becomes "-2147483648"; copy cuts the
    // input at maxSize and returns the length that remains.
    return bytes.copy(reinterpret_cast<char*>(data), maxSize);
}
