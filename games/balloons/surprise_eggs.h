#pragma once

#include "games/kit/game.h"

namespace zunto {

/// What comes out of the eggs.
enum class Surprise {
    Letter, ///< The content letter, out of every egg, spoken as it comes.
    Animal, ///< The animal of the root's frame, out of two rattling eggs, with a chime and its own sound.
};

/// The child taps eggs until every one is open; then the confetti.
class SurpriseEggs : public Game {
public:
    SurpriseEggs(Stage& stage, Surprise surprise);

private:
    void start() override;
    void callSetGame();
    void shakeSoundLoop();
    void clickegg(const Clip& egg);
    void finalGame();
    void openUp(const Clip& egg);
    void lookAfterCharacter(const Clip& character);
    static bool isOpen(const Clip& egg);

    Surprise surprise;
    Clip field;
    std::vector<Clip> eggarr;
    int letterNo = 1;
    std::string AnimalSndName;
    bool Check = false;
    bool dino = false;
    Subscription watch;
};

} // namespace zunto
