#pragma once

#include "games/kit/game.h"
#include "games/kit/words/dot_pictures.h"

namespace zunto {

/// When the name of the picture and the praise are spoken.
enum class DotVoices {
    Early, ///< The name at the last join; the praise as the picture comes alive.
    Late ///< The name as the picture comes alive; the praise with the confetti.
};

struct DotToDotRules {
    std::string_view pack;
    std::string_view music;
    /// The pictures' names. Of several, the content number chooses one, and the movie has a frame for each.
    WordList pictures;
    Duration endDelay;
    DotVoices voices;
};

inline constexpr DotToDotRules fireTruckDots{"DotToDotFireTruck", "FirstWordsColoringBG", dotVehicles, 300ms,
                                             DotVoices::Early};
inline constexpr DotToDotRules animalDots{"DotToDotAnimals", "PopTheAnimalsBG", dotAnimals, 500ms, DotVoices::Late};

/// The child joins numbered dots in order, and the picture that they outline comes alive.
class DotToDot : public Game {
public:
    DotToDot(Stage& stage, const DotToDotRules& rules) : Game(stage, rules.pack), rules(rules) {}

private:
    void start() override;
    void setGame();
    void onDown();
    void onMove(const PointerEvent& event);
    void onUp();
    void joinNextDot();
    void onGameOver();
    void OnComplete();

    Clip dot(int number) const { return ccontent.child("btn", number); }
    void raiseDots() const;

    const DotToDotRules rules;
    Location word;
    Location praise;
    Clip ccontent;
    Clip _shape; ///< The rubber band from the current dot to the finger.
    std::vector<Clip> allLines;
    int numOfDots = 0;
    int currDot = 1;
    bool gameOver = false;
};

} // namespace zunto
