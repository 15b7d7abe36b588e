#pragma once

#include "games/kit/game.h"

namespace zunto {

/// Every jelly has the colour of the content number. At each tap the colour is named, and a dinosaur rises under the
/// jelly, swallows it, laughs and sinks again; the two dinosaurs take turns. The last jelly brings the confetti.
class CollectTheJelly : public Game {
public:
    explicit CollectTheJelly(Stage& stage);

private:
    void start() override;
    void toggleTapHand();
    void endHint();
    void onJellyClick(const Clip& tapped);
    void onDinoTweenComplete(const Clip& eaten);
    void scaleJelly(const Clip& eaten);
    void onJellyTweenComplete(const Clip& eaten);
    void at_last_frame();
    void dinoDownTweenComplete();

    /// The y in the scene of a height on the screen.
    double sceneY(double screenY) const;

    Clip scene;
    Clip tapHand;
    std::vector<Clip> jellyArr;
    std::vector<Clip> dinos;
    std::string_view colour;
    int count = 1; ///< One more than the taps so far.
    Clip dino; ///< Empty while no dinosaur is out.
    std::vector<Channel> laughing;
    Subscription blinking;
};

} // namespace zunto
