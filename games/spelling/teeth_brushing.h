#pragma once

#include "games/kit/sounds.h"
#include "games/kit/timelines.h"
#include "games/spelling/contract.h"

namespace zunto {

/// How one game's teeth wear clean under the brush.
struct BrushRules {
    Duration iconSlide; ///< Of the brush icon, from beyond the left edge to the dinosaur.
    std::string_view reach; ///< The child of a tooth that the brush's tip must touch.
    int dirtyFrame; ///< The frame of a tooth that the brush wears clean.
    std::string_view dirt; ///< The layer of that frame that fades.
    double wear; ///< Of the layer's opacity, on each move of the brush that reaches the tooth.
    bool freshFoam; ///< Each move that reaches a tooth starts the foam again; otherwise it plays on.
    bool offTheRowStops; ///< Leaving the row of teeth stops the foam and the noise of brushing.
};

/// The letter teeth that the dinosaur's spelling puts in, wearing a colour that fades to white.
inline constexpr BrushRules newTeeth{.iconSlide = 800ms,
                                     .reach = spelling::teeth::words::reach,
                                     .dirtyFrame = 2,
                                     .dirt = spelling::teeth::words::letterTooth,
                                     .wear = 0.025,
                                     .freshFoam = false,
                                     .offTheRowStops = true};
/// Dirty teeth that hide a letter.
inline constexpr BrushRules dirtyTeeth{.iconSlide = 3s,
                                       .reach = spelling::teeth::letter::reach,
                                       .dirtyFrame = 1,
                                       .dirt = spelling::teeth::letter::dirt,
                                       .wear = 0.045,
                                       .freshFoam = true,
                                       .offTheRowStops = false};

/// Brushing a dinosaur's teeth: the brush icon slides in, the child takes the brush and rubs, each tooth turns clean
/// once its layer has faded to a fifth, and when enough have, a star sparkles twice over the teeth.
///
/// The movie holds `brush` (with `brushTip` and `fogg`), `brush3` and `tapHandBrush`; the dinosaur holds
/// `panelTarget`, with its `star` and the teeth. Points are on the screen.
class TeethBrushing {
public:
    struct Sounds {
        Location call; ///< As the icon starts to slide in.
        Location brushing;
        Location star;
    };

    TeethBrushing(Scope& scope, zunto::Sounds& sounds, Timelines& timelines, BrushRules rules)
        : scope(scope), sounds(sounds), timelines(timelines), rules(rules), noise(scope)
    {
    }

    /// Brings the brush for the teeth, until `toClean` of them are clean. `withHand` shows the child how.
    void onObjectSndComplete(const Clip& movie, const Clip& dino, std::vector<Clip> teeth, std::size_t toClean,
                             Sounds heard, bool withHand, std::function<void(const Clip&)> cleaned, Action done);

    std::size_t cleanedCount() const { return cleaned; }

private:
    void pointTheWay();
    void Brush3_Down();
    void takeBrush();
    void onBrushMove();
    void letGo();
    void star_last_frame();

    Scope& scope;
    zunto::Sounds& sounds;
    Timelines& timelines;
    BrushRules rules;
    Track noise; ///< Of the brushing.

    Clip movie, dino, brush, brush3, hand;
    std::vector<Clip> teeth;
    std::size_t toClean = 0;
    std::size_t cleaned = 0;
    Sounds heard;
    std::function<void(const Clip&)> onCleaned;
    Action onDone;

    Subscription handCue;
    Tween handGlide;
    Subscription drag;
};

} // namespace zunto
