#pragma once

#include "games/activities/contract.h"
#include "games/activities/twin.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"

namespace zunto {

/// Pictures are dragged onto targets that take them, on a template's frame or a twin's. A target shows one frame more
/// for each picture that it takes, or, where it holds copies of its pictures, the copies of that picture.
template <class Frame>
class Collecting : public Frame {
protected:
    using Frame::Frame;

    /// The frames that a picture is put at when it is taken up and when it is let go; 0 leaves it where it stands.
    struct HeldFrames {
        int up = 0;
        int down = 0;
    };

    /// Offers the pictures, now or later.
    virtual void layOutPictures() = 0;
    virtual HeldFrames heldFrames() const { return {}; }
    /// What loops while the picture is held.
    virtual std::optional<Location> heldSound(const Clip& /*picture*/) const { return {}; }
    /// In the content clip, put away at the first press; none when empty.
    virtual std::string_view hint() const { return activities::collect::hint; }
    virtual void onDown(const Clip& picture);
    /// What takes the picture where it has been let go, if anything does. By default the basket that its name gives,
    /// when the picture lies over it.
    virtual Clip targetOf(const Clip& picture) const;
    virtual Drop onUp(const Clip& picture);
    virtual void onReturned(const Clip& /*picture*/) {}
    /// The target shows the picture's copies, or moves one frame on, and the stars burst over it.
    virtual void onTaken(const Clip& picture, const Clip& target);
    /// What bursts over a target that takes a picture; none when empty.
    virtual Clip stars() const { return board[activities::burst]; }
    /// The copies of a picture that a target holds: by default its child of the picture's name.
    virtual std::vector<Clip> copiesOf(const Clip& picture, const Clip& target) const;
    virtual int baskets() const = 0;
    /// By default, when every copy is shown, or, without copies, when all baskets are full.
    virtual bool collected() const;
    virtual void onComplete() = 0;

    void offer(const Clip& picture);
    /// The children of the content clip, but the first, whose names contain that text.
    std::vector<Clip> picturesNamed(std::string_view partOfName) const;
    /// The basket that the picture's name gives.
    Clip basketOf(const Clip& picture) const;
    /// What the names of a basket's pictures contain.
    static std::string picturesOf(int basket) { return activities::collect::picturesOf(basket); }
    /// The children of a target, but the first, whose names contain that text.
    static std::vector<Clip> copiesIn(const Clip& target, std::string_view partOfName);
    /// Copies that a target holds, hidden until their picture is taken. With a progress clip, they rest on their
    /// first frames, and each plays once as it is shown; the progress then steps one frame for each picture taken,
    /// as soon as a copy has played past its half.
    void holdCopies(const std::vector<Clip>& copies, const Clip& progress = {});

    Clip board; ///< The content clip.
    int allDone = 0; ///< Pictures taken.

private:
    void stepProgress();

    Dragging dragging{this->scope};
    Track corrSnd{this->scope}; ///< Loops while a picture is held.
    bool holdsCopies = false;
    std::vector<Clip> copies; ///< Of all targets, in the order of their targets' children.
    Clip progress;
    bool stepDue = false; ///< A picture has been taken, and the progress has not yet stepped for it.
    Subscription stepping;
};

extern template class Collecting<Activity>;
extern template class Collecting<Twin>;

/// The templates, whose count and held sound the catalog gives.
class CollectActivity : public Collecting<Activity> {
protected:
    /// What loops while a picture is held.
    enum class Held {
        CatalogSound, ///< The second sound of the catalog's list, if it has one.
        Word, ///< The picture's own word.
    };

    CollectActivity(Stage& stage, std::string word, std::string_view contentName = activities::content,
                    Held held = Held::CatalogSound)
        : Collecting(stage, std::move(word), ScreenForm::FullScreen), contentName(contentName), held(held)
    {
    }

    virtual void startMusic() { loopSound(); }
    std::optional<Location> heldSound(const Clip& picture) const override;
    int baskets() const override { return totalObjs; }
    void onComplete() override { complete(); }
    /// The baskets at rest, and the stars put away.
    void restBaskets() const;

private:
    void start() override;

    std::string_view contentName;
    Held held;
};

/// All pictures lie ready from the start, each for one of the baskets.
class CollectObjects : public CollectActivity {
public:
    CollectObjects(Stage& stage, std::string word) : CollectActivity(stage, std::move(word)) {}

private:
    void layOutPictures() override;
    HeldFrames heldFrames() const override { return {.up = 2, .down = 1}; }
};

/// A producer brings the pictures one at a time, all for the first basket.
class CollectMovingObjects : public CollectActivity {
public:
    CollectMovingObjects(Stage& stage, std::string word) : CollectActivity(stage, std::move(word)) {}

private:
    void layOutPictures() override;
    Drop onUp(const Clip& picture) override;
    void bringPicture();

    int noChild = 0; ///< How many pictures there are.
    int objDone = 1; ///< The number of the picture on offer.
};

/// Pictures that say their word go into one container, among decoys that it refuses; `totalObjs` of them win. The
/// container shows a copy of each picture that it takes.
class CollectAllObjectsInOne : public CollectActivity {
public:
    CollectAllObjectsInOne(Stage& stage, std::string word)
        : CollectActivity(stage, std::move(word), activities::all_in_one::content, Held::Word)
    {
    }

private:
    void startMusic() override;
    void layOutPictures() override;
    HeldFrames heldFrames() const override { return {.up = 2}; }
    Clip targetOf(const Clip& picture) const override;
    void onTaken(const Clip& picture, const Clip& target) override;
    Clip stars() const override { return {}; }
    std::vector<Clip> copiesOf(const Clip& picture, const Clip& target) const override;
    bool collected() const override { return allDone == totalObjs; }
    void onComplete() override;

    Clip container;
};

/// Each picture that says its word fills one empty slot, whichever; decoys fill none.
class OneToOne : public CollectActivity {
public:
    OneToOne(Stage& stage, std::string word) : CollectActivity(stage, std::move(word), activities::content, Held::Word)
    {
    }

private:
    void layOutPictures() override;
    HeldFrames heldFrames() const override { return {.down = 1}; }
    Clip targetOf(const Clip& picture) const override;
    bool collected() const override { return allDone == totalObjs; }
};

} // namespace zunto
