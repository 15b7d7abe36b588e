#pragma once

#include "games/feeding/feast.h"

namespace zunto {

/// Every jelly has the colour of the content number. At each tap the colour is named, and a dinosaur rises under the
/// jelly, swallows it, laughs and sinks again; the two dinosaurs take turns. The last jelly brings the confetti.
class CollectTheJelly : public Feast {
public:
    explicit CollectTheJelly(Stage& stage);

private:
    bool setUp() override;
    void deal() override;
    void tapped(const Clip& jelly) override;
    void swallowed(const Clip& jelly);
    void toggleTapHand();
    /// The y in the scene of a height on the screen.
    double sceneY(double screenY) const { return scene.fromRoot({0, screenY}).y; }

    std::vector<Clip> jellyArr;
    std::vector<Clip> dinos;
    std::string_view colour;
    int count = 0; ///< Taps so far.
    Clip dino; ///< Empty while no dinosaur is out.
    Channel laugh;
    Subscription blinking;
};

} // namespace zunto
