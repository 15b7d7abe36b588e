#pragma once

#include "games/activities/contract.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"

namespace zunto {

/// Pictures are dragged into baskets. A basket shows one frame more for each picture that it takes, and the activity
/// is complete when all `totalObjs` baskets are full.
class CollectActivity : public Activity {
protected:
    CollectActivity(Stage& stage, std::string word) : Activity(stage, std::move(word), ScreenForm::FullScreen) {}

    /// Offers the pictures, now or later.
    virtual void layOutPictures() = 0;
    virtual void onDown(const Clip& picture);
    /// The basket takes the picture if they touch.
    virtual Drop onUp(const Clip& picture, const Clip& basket);

    /// Lets the child drag the picture into that basket, and no other.
    void offer(const Clip& picture, int basket);
    /// What the names of a basket's pictures contain.
    static std::string picturesOf(int basket) { return activities::collect::picturesOf(basket); }

    Clip content;

private:
    void start() override;
    void checkGameOver();

    Dragging dragging{scope};
    Track corrSnd{scope}; ///< Loops while a picture is held.
};

/// All pictures lie ready from the start, each for one of the baskets.
class CollectObjects : public CollectActivity {
public:
    CollectObjects(Stage& stage, std::string word) : CollectActivity(stage, std::move(word)) {}

private:
    void layOutPictures() override;
    void onDown(const Clip& picture) override;
    Drop onUp(const Clip& picture, const Clip& basket) override;
};

/// A producer brings the pictures one at a time, all for the first basket.
class CollectMovingObjects : public CollectActivity {
public:
    CollectMovingObjects(Stage& stage, std::string word) : CollectActivity(stage, std::move(word)) {}

private:
    void layOutPictures() override;
    Drop onUp(const Clip& picture, const Clip& basket) override;
    void bringPicture();

    int noChild = 0; ///< How many pictures there are.
    int objDone = 1; ///< The number of the picture on offer.
};

} // namespace zunto
