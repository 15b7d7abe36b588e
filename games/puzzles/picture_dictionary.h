#pragma once

#include "games/kit/dragging.h"
#include "games/kit/game.h"
#include "games/kit/hint.h"
#include "games/puzzles/contract.h"
#include "games/puzzles/picture_label.h"
#include "games/puzzles/side_stand.h"

namespace zunto {

/// Pictures come up one by one at the side of a scene, and the child drags each onto its silhouette and hears its word.
/// The movie holds the topic: a scene on each of its frames from the second on.
class pictureDictionary : public Game {
public:
    explicit pictureDictionary(Stage& stage) : Game(stage, puzzles::dictionary::key, ScreenForm::Plain) {}

private:
    struct Entry {
        Clip picture;
        Clip silhouette;
        PictureLabel label;
        Look ownScale; ///< The picture's, on its stand.
        Look restScale; ///< The silhouette's, which the picture takes when it is picked up.
    };

    void start() override;
    void nextPro();
    void placeStands();
    void addEntry(const Clip& picture);
    void screenlocal();

    void armPicture();
    void onDown();
    Drop onUp();
    void acceptPicture();
    void showTheWay();

    void doHighlight();
    void doHighlightReverse();
    void doTween();

    void bgameOverCover();
    void endOfSound();

    const Entry& current() const { return order.at(index); }

    Dragging dragging{scope};
    Hint hint{scope};
    Clip ccontent;
    SideStand lbs;
    SideStand rbs;
    std::vector<Entry> order;
    std::size_t index = 0;
    Tween pulse;
    Subscription sparkleStop;
};

} // namespace zunto
