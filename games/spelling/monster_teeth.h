#pragma once

#include "games/kit/game.h"
#include "games/spelling/teeth_brushing.h"

namespace zunto {

/// The child brushes a dinosaur's dirty teeth, and each one that comes clean shows and says the item's letter, the
/// letter of content number 1 to 26.
class MonsterTeeth : public Game {
public:
    explicit MonsterTeeth(Stage& stage) : Game(stage, spelling::teeth::letter::key) {}

private:
    void start() override;
    void getReadyForSetGame();
    void setGame();
    void cleanedTooth(const Clip& tooth);
    void praiseAndCelebrate();

    TeethBrushing brushing{scope, sounds, timelines, dirtyTeeth};
    std::string letter;
};

} // namespace zunto
