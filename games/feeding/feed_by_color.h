#pragma once

#include "games/feeding/swallowing.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"

namespace zunto {

/// A monster of the content number's colour pops up beside six foods: three of its colour, which it eats, and three
/// of others, which it refuses. Each food names its colour when it is picked up. After the third the monster cheers
/// and goes, and the confetti ends the game.
class FeedByColor : public Game {
public:
    explicit FeedByColor(Stage& stage);

private:
    void start() override;
    void startGame();
    void startFruitDrag(const Clip& food);
    Drop fn_stopDrag(const Clip& food);
    void onEnterFrame();
    void setState(int state) const;
    bool isRight(const Clip& food) const;
    /// Whether the state's clip shows its last frame, or the one before it.
    bool atEnd(std::string_view clip, int fromLast = 0) const;

    Dragging dragging{scope};
    Clip bg;
    Clip monsters;
    Clip frm1;
    std::vector<Clip> mcArray;
    std::vector<Point> posArr;
    int passFrame = 0;
    std::vector<int> frameArrayFruit1; ///< The frames of the right foods.
    int fruitAteMon1 = 0;
    bool monsterDone1 = false;
    bool left = false;
    bool cheered = false;
    std::vector<std::string_view> speaking; ///< The colours whose voices are being heard.
    Swallowing swallowing{scope};
    Subscription driving;
};

} // namespace zunto
