#pragma once

#include "games/activities/contract.h"
#include "games/activities/twin.h"
#include "games/kit/dragging.h"
#include "games/kit/game.h"

namespace zunto {

/// Pictures are dragged onto targets that take them, on a template's frame or a twin's. A target shows one frame more
/// for each picture that it takes.
template <class Frame>
class Collecting : public Frame {
protected:
    using Frame::Frame;

    /// Offers the pictures, now or later.
    virtual void layOutPictures() = 0;
    /// What loops while the picture is held.
    virtual std::optional<Location> heldSound(const Clip& /*picture*/) const { return {}; }
    virtual void onDown(const Clip& picture);
    /// What takes the picture where it has been let go, if anything does.
    virtual Clip targetOf(const Clip& picture) const = 0;
    virtual Drop onUp(const Clip& picture);
    /// The target moves one frame on, and the stars burst over it.
    virtual void onTaken(const Clip& picture, const Clip& target);
    virtual int baskets() const = 0;
    /// By default, when all baskets are full.
    virtual bool collected() const;
    virtual void onComplete() = 0;

    void offer(const Clip& picture);
    /// The children of the content clip, but the first, whose names contain that text.
    std::vector<Clip> picturesNamed(std::string_view partOfName) const;
    /// The basket that the picture's name gives.
    Clip basketOf(const Clip& picture) const;
    /// What the names of a basket's pictures contain.
    static std::string picturesOf(int basket) { return activities::collect::picturesOf(basket); }

    Clip board; ///< The content clip.
    int allDone = 0; ///< Pictures taken.

private:
    Dragging dragging{this->scope};
    Track corrSnd{this->scope}; ///< Loops while a picture is held.
};

extern template class Collecting<Activity>;
extern template class Collecting<Twin>;

/// The templates, whose count and held sound the catalog gives.
class CollectActivity : public Collecting<Activity> {
protected:
    CollectActivity(Stage& stage, std::string word, std::string_view contentName = activities::content)
        : Collecting(stage, std::move(word), ScreenForm::FullScreen), contentName(contentName)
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
};

/// All pictures lie ready from the start, each for one of the baskets.
class CollectObjects : public CollectActivity {
public:
    CollectObjects(Stage& stage, std::string word) : CollectActivity(stage, std::move(word)) {}

private:
    void layOutPictures() override;
    void onDown(const Clip& picture) override;
    Clip targetOf(const Clip& picture) const override;
    Drop onUp(const Clip& picture) override;
};

/// A producer brings the pictures one at a time, all for the first basket.
class CollectMovingObjects : public CollectActivity {
public:
    CollectMovingObjects(Stage& stage, std::string word) : CollectActivity(stage, std::move(word)) {}

private:
    void layOutPictures() override;
    Clip targetOf(const Clip& picture) const override;
    Drop onUp(const Clip& picture) override;
    void bringPicture();

    int noChild = 0; ///< How many pictures there are.
    int objDone = 1; ///< The number of the picture on offer.
};

/// Pictures that say their word go into one container, among decoys that it refuses; `totalObjs` of them win.
class CollectAllObjectsInOne : public CollectActivity {
public:
    CollectAllObjectsInOne(Stage& stage, std::string word)
        : CollectActivity(stage, std::move(word), activities::all_in_one::content)
    {
    }

private:
    void startMusic() override;
    void layOutPictures() override;
    std::optional<Location> heldSound(const Clip& picture) const override;
    void onDown(const Clip& picture) override;
    Clip targetOf(const Clip& picture) const override;
    void onTaken(const Clip& picture, const Clip& target) override;
    bool collected() const override { return allDone == totalObjs; }
    void onComplete() override;
    /// Steps the progress clip once for each picture taken, when its copy has played halfway.
    void enterFrame();
    std::vector<Clip> copies() const;

    Clip container;
    Clip progress; ///< The container's `CollectPlay`, if it has one.
    Subscription stepping;
    bool correct = false; ///< A picture has been taken, and the progress has not yet stepped for it.
};

/// Each picture that says its word fills one empty slot, whichever; decoys fill none.
class OneToOne : public CollectActivity {
public:
    OneToOne(Stage& stage, std::string word) : CollectActivity(stage, std::move(word)) {}

private:
    void layOutPictures() override;
    std::optional<Location> heldSound(const Clip& picture) const override;
    Clip targetOf(const Clip& picture) const override;
    Drop onUp(const Clip& picture) override;
    bool collected() const override { return allDone == totalObjs; }
};

} // namespace zunto
