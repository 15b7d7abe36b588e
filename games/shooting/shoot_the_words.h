#pragma once

#include "games/shooting/archery.h"

namespace zunto {

/// Three bubbles carry the first three words of the shuffled list, and each turn asks for the next. The child draws
/// the bow by dragging back from the archer, and three right shots win.
class ShootTheWords : public Archery {
public:
    explicit ShootTheWords(Stage& stage) : Archery(stage, shooting::archery::words::pack) {}

private:
    void start() override;
    void setQuestion();
    void displayName();
    void listenForPress();
    void fn_down(Point at);
    void fn_move(Point at);
    void fn_up();
    void touched(const Clip& bubble) override;
    void landed() override;
    void rightAns();
    void wrongAns();
    void showScore() const;
    std::string_view target() const { return _word_arr[std::size_t(_count)]; }

    std::vector<std::string_view> _word_arr;
    int _count = 0;
    int _score = 0;
    Point pressedAt;
    Channel voice;
    Subscription press;
    Subscription moves;
    Subscription release;
};

} // namespace zunto
