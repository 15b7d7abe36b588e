#pragma once

#include "games/feeding/swallowing.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"

#include <array>

namespace zunto {

/// A noun monster and a verb monster pop up beside four foods that bear words, two nouns and two verbs. Each eats
/// the two of its class, the word is spoken, and the other refuses them. Full, they go; two rounds, each ending in
/// confetti.
class FeedTheVerbGame : public Game {
public:
    explicit FeedTheVerbGame(Stage& stage);

private:
    /// One of the two monsters, and what it has had this round.
    struct Eater {
        Clip clip;
        std::string_view look; ///< The name of its look clip.
        std::string_view popLook; ///< Of the look clip of its popping up.
        std::string_view label;
        int number = 0; ///< Its look this round.
        std::vector<int> frames; ///< The pictures dealt to its foods.
        int eaten = 0;
    };

    void start() override;
    void startGame();
    void deal(Eater& eater, const std::vector<Clip>& items, WordList words);
    void startFruitDrag(const Clip& food);
    Drop fn_stopDrag(const Clip& food);
    void onEnterFrame();
    void drive(Eater& eater);
    void roundEnd();
    void EndGameOver();

    Eater& ownerOf(const Clip& food);
    /// Shows the eater's look and sign in the clip of the state that it is in.
    void showLook(const Eater& eater, std::string_view state) const;
    Clip state(const Eater& eater, std::string_view name) const { return eater.clip[name]; }
    Clip mouth(const Eater& eater) const;

    Dragging dragging{scope};
    Clip bg;
    Clip monsters;
    std::array<Eater, 2> eaters; ///< The noun monster, then the verb monster.
    std::vector<Clip> mcArray;
    std::vector<Point> posArr;
    std::vector<std::string_view> NounWordsArray;
    std::vector<std::string_view> VerbWordArr;
    int monLastAnimComplete = 0;
    int gameCount = 0;
    Swallowing swallowing{scope};
    Subscription driving;
};

} // namespace zunto
