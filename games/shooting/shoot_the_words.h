#pragma once

#include "games/shooting/archery.h"

namespace zunto {

/// Three bubbles carry the first three words of the shuffled list, and each turn asks for the next. The child draws
/// the bow by dragging back from the archer, and three right shots win.
class ShootTheWords : public Archery {
public:
    explicit ShootTheWords(Stage& stage) : Archery(stage, wordArchery) {}

private:
    std::vector<std::string> deal() override;

    std::vector<std::string_view> order;
};

} // namespace zunto
