#pragma once

#include "games/shooting/catapult_game.h"

namespace zunto {

/// The item's letter, among two others from "B" to "Z". Two right throws win. The 27th item asks for "Z", spoken
/// "zed".
class Catapult : public CatapultGame {
public:
    explicit Catapult(Stage& stage) : CatapultGame(stage, letterCatapult) {}

private:
    bool setUp() override;
    std::vector<std::string> deal() override;
    Location rightVoice() const override;

    int passLetter = 0;
};

} // namespace zunto
