#pragma once

#include "games/spelling/teeth_game.h"

namespace zunto {

/// The child brushes a dinosaur's dirty teeth, and each one that comes clean shows and says the item's letter, the
/// letter of content number 1 to 26.
class MonsterTeeth : public TeethGame {
public:
    explicit MonsterTeeth(Stage& stage) : TeethGame(stage, spelling::teeth::letter::key, dirtyTeeth) {}

private:
    void start() override;
    void setGame();
    void cleanedTooth(const Clip& tooth);
    void praiseAndCelebrate();

    std::string letter;
};

} // namespace zunto
