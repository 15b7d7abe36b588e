#pragma once

#include "games/shooting/archery.h"

namespace zunto {

/// Three bubbles carry the first three words of the shuffled list, and each turn asks for the next. The child draws
/// the bow by dragging back from the archer, and three right shots win.
class ShootTheWords : public Archery {
public:
    explicit ShootTheWords(Stage& stage);

private:
    void start() override;
    void displayName();
    void onTouch(std::string_view text, bool right) override;
    void onLanding(bool right) override;
    void afterRight() override;

    std::vector<std::string_view> _word_arr;
    Channel voice;
};

} // namespace zunto
