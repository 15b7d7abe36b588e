/*
 * Holds what the targets share: the table that names them, the gathering of their known cases, and
 * the default mutation for input that is text.
 */
#include "tests/fuzz/targets/fuzz_target.h"

#include "content/base/disk.h"

namespace zunto {

void FuzzTarget::exaggerate(std::string& bytes, Random& random) const
{
    constexpr std::string_view extremes[]{"0",      "-1",  "500",        "1e-320",      "1e-9",       "1e9", "1e308",
                                          "-1e308", "nan", "2147483647", "-2147483648", "4294967295", "inf", ""};
    // The search starts anywhere, even inside a numeral: in "12.5", entered at the 2, "2.5" gives
    // way to "1e9" and leaves "11e9". With no digit from there on, or no bytes, the input stays as
    // it is.
    const std::size_t begin = bytes.find_first_of("0123456789", std::size_t(random.uniform() * double(bytes.size())));
    if (begin != bytes.npos)
        bytes.replace(begin, bytes.find_first_not_of("0123456789.", begin) - begin, random.pick(extremes));
}

std::span<const FuzzTargetKind> allFuzzTargets()
{
    static constexpr FuzzTargetKind kinds[]{
        {"movie", makeMovieTarget},
        {"archive", makeArchiveTarget},
        {"catalog", makeCatalogTarget},
        {"story", makeStoryTarget},
        {"lyrics", makeLyricsTarget},
        {"feed", makeFeedTarget},
        {"icon_record", makeIconRecordTarget},
    };
    return kinds;
}

std::map<std::string, std::string> casesOf(const FuzzTargetKind& kind, FuzzTarget& target)
{
    std::map<std::string, std::string> cases;
    // Numbered by the size of the map, which starts empty: sample-0, sample-1 and so on. A file of
    // the same name would not replace one, since emplace keeps the first.
    for (std::string& sample : target.builtSamples())
        cases.emplace("sample-" + std::to_string(cases.size()), std::move(sample));
    const std::string folder = content::sourcePath("tests/fuzz/cases/" + std::string{kind.name});
    for (const std::string& name : content::filesBelow(folder))
        cases.emplace(name, content::readFile(folder + "/" + name));
    return cases;
}

} // namespace zunto
