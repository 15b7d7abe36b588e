#pragma once

#include "runtime/base/random.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zunto {

/// Takes any bytes as one kind of outside input, and uses them as the application would.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Tells whether the bytes were accepted. Refusing them is no fault; crashing, hanging or throwing is.
    virtual bool take(std::string_view bytes) = 0;
    /// Good inputs that cannot be kept as files, because their format belongs to the build.
    virtual std::vector<std::string> builtSamples() { return {}; }
    /// Makes one number of the input extreme, which blind changes of bytes seldom do. By default it is a numeral.
    virtual void exaggerate(std::string& bytes, Random& random) const;
};

struct FuzzTargetKind {
    std::string_view name;
    std::unique_ptr<FuzzTarget> (*make)();
};

std::span<const FuzzTargetKind> allFuzzTargets();

/// By their names, the files of "tests/fuzz/cases/<name>" and the target's built samples. Those whose names begin with
/// "sample" are good input; the others once showed a fault.
std::map<std::string, std::string> casesOf(const FuzzTargetKind& kind, FuzzTarget& target);

std::unique_ptr<FuzzTarget> makeMovieTarget();
std::unique_ptr<FuzzTarget> makeArchiveTarget();
std::unique_ptr<FuzzTarget> makeCatalogTarget();
std::unique_ptr<FuzzTarget> makeStoryTarget();
std::unique_ptr<FuzzTarget> makeLyricsTarget();
std::unique_ptr<FuzzTarget> makeFeedTarget();
std::unique_ptr<FuzzTarget> makeIconRecordTarget();

} // namespace zunto
