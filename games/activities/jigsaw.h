#pragma once

#include "games/activities/contract.h"
#include "games/activities/twin.h"
#include "games/kit/dragging.h"

namespace zunto {

/// The pieces of a picture are dragged onto their outlines, in any order or, where there is a `logo`, in theirs. A
/// piece that is let go over its own outline snaps into place.
template <class Frame>
class Jigsaw : public Frame {
protected:
    using Frame::Frame;

    /// Offers the pieces 1 to `count` of the board.
    void layOutPieces(const Clip& board, int count, const Clip& ordering);
    virtual void onDown(const Clip& /*piece*/) {}
    /// At every release, before the piece is judged.
    virtual void onLetGo(const Clip& /*piece*/) {}
    /// A piece let go before its turn goes back.
    virtual void onOutOfTurn(const Clip& /*piece*/) {}
    virtual void onMiss(const Clip& /*piece*/) {}
    /// The piece has its outline's place, which is hidden; the stars burst there.
    virtual void onSnap(const Clip& piece, const Clip& outline);
    virtual void onAllPlaced() = 0;
    /// Where the stars burst over the outline, and the clip that bursts.
    virtual void burstOver(const Clip& outline) = 0;

    Clip board;
    std::vector<Clip> pieces;
    int placed = 0;

private:
    Drop onUp(const Clip& piece);

    Clip ordering; ///< The `logo` that asks for the pieces in order, if there is one.
    int expected = 1; ///< The number of the piece whose turn it is.
    Dragging dragging{this->scope};
};

extern template class Jigsaw<Activity>;
extern template class Jigsaw<Twin>;

/// The jigsaw of a template. Its pieces keep their depth and their frame, and a sound loops while one is held.
class DragDrop : public Jigsaw<Activity> {
public:
    DragDrop(Stage& stage, std::string word) : Jigsaw(stage, std::move(word)) {}

private:
    void start() override;
    void onDown(const Clip& piece) override;
    void onLetGo(const Clip& /*piece*/) override { heldSound.stop(); }
    void onAllPlaced() override;
    void burstOver(const Clip& outline) override;
    void finishPicture();

    Clip content;
    Track heldSound{scope};
};

/// The eagle: four pieces, raised while held, with a sound for each snap and each miss.
class DragDropAct : public Jigsaw<Twin> {
public:
    DragDropAct(Stage& stage, const TwinRules& rules) : Jigsaw(stage, rules) {}

private:
    void start() override;
    void onDown(const Clip& piece) override;
    void onMiss(const Clip& piece) override;
    void onSnap(const Clip& piece, const Clip& outline) override;
    void onAllPlaced() override;
    void burstOver(const Clip& outline) override;

    int depth = 0; ///< Of the held piece before it was raised.
};

} // namespace zunto
