#pragma once

#include "games/kit/game.h"
#include "games/tracing/contract.h"
#include "games/tracing/letters/letter_stroke.h"

#include <span>

namespace zunto {

/// A creature and a fill pattern that suit each other, and the page backgrounds that clash with them.
struct LetterLook {
    int creature;
    int fill;
    std::vector<int> NegateBG;
};

/// The child drags a creature along each stroke of a letter. The stroke fills behind it, and at the end there is
/// something to eat. The two cases differ in the hooks below.
class LetterTracing : public Tracing {
protected:
    LetterTracing(Stage& stage, const tracing::letters::Set& set, std::span<const LetterLook> charMaskSelectedArr);

    /// Whether each stroke has a fill picture of its own.
    virtual bool isOverlapped() const = 0;
    /// Whether a finger that has slipped back still holds the creature.
    virtual bool holdsCreature(Point onRoot) const = 0;
    /// Runs after each traced frame, and ends the stroke if it is complete.
    virtual void testStrokeEnd() = 0;
    virtual void eat(const Clip& food) = 0;
    virtual void strokeBegan(bool /*afterZoomOut*/) {}
    /// The child has strayed from the stroke.
    virtual void showArrows() {}
    virtual void loop();
    /// After the last food.
    virtual void afterLastFood() { onFinishEating(); }

    /// The child `prefix` + the number of the current stroke.
    Clip ofStroke(std::string_view prefix) const { return letter.child(prefix, onSegnum); }
    bool strokesRemain() const { return onSegnum <= std::ssize(strokes); }
    bool onLastSpan() const { return onSubsegnum == stroke().spans(); }
    bool spanFinished() const { return last_t == LetterStroke::gridSteps - 1; }
    bool touchesFood() const
    {
        return creature[tracing::letters::creatureBite].overlaps(ofStroke(tracing::letters::food));
    }
    bool fingerOnStroke() const { return ofStroke(tracing::letters::path).hitsShape(stage.pointer()); }

    void reachFood();
    /// Goes on with the next stroke at once, without eating.
    void flowOn();
    void onFinishEating();
    /// The creature vanishes; then the action runs.
    void zoomOut(Action then);
    /// Hides and rewinds the clip when it has 20 frames to go, and then acts.
    Subscription playonce(const Clip& clip, Action then = {});
    void setMood(int frame) const { creature[tracing::letters::creatureMoods].gotoAndStop(frame); }

    enum Mood { idle = 1, puzzled, eating, zoomingOut };

    Clip letter;
    Clip creature;
    int onSegnum = 1; ///< The current stroke; one more than there are once the last food is reached.
    bool down = false; ///< The child holds the creature.
    bool isEating = false; ///< From reaching a food until the next stroke is ready.

private:
    void start() override;
    void startGame();
    void hideParts();
    void listen();
    int select_bg();

    const LetterStroke& stroke() const { return strokes[onSegnum - 1]; }
    void showStroke(bool afterZoomOut);
    void closeStroke();
    void trace();
    void moveCreature(Point to) const;
    void mousedownStage();
    void playTracingSound();
    void sayLetter();
    void succeed();

    const LetterLook& look;
    const int act_bg_startAt;
    std::vector<LetterStroke> strokes;
    Clip stars;
    Clip ownBackButton;
    bool overlappedLetter = false;
    int _bg = 0; ///< The page background that was chosen last.

    int onSubsegnum = 1; ///< The current span.
    int last_t = 0; ///< The creature's step on it.
    std::optional<int> stepAtLastTick;
    bool playTracingSoundFlag = false;
    Subscription playonce_expression1;
};

} // namespace zunto
