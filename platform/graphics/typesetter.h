#pragma once

#include "runtime/ports/text_engine.h"

#include <memory>
#include <mutex>

namespace zunto {

class Typeface;

/// The text engine. It knows nothing of the machine's fonts or locale, so a text comes out the same everywhere, and
/// any number of threads may use it at once. Bold thickens a font that is not bold already, without widening the text.
class Typesetter final : public TextEngine {
public:
    struct NamedFace {
        std::string name;
        std::shared_ptr<const Typeface> face;
    };

    Result<> addFont(const std::string& name, std::string_view bytes) override;
    TextLayout layOut(const TextBlock& block) override;

private:
    std::mutex guard;
    std::vector<NamedFace> fonts; ///< In the order of registration, which is the order of falling back.
};

} // namespace zunto
