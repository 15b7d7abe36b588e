#pragma once

#include "games/kit/words/word_list.h"
#include "games/shooting/space.h"

namespace zunto {

/// How an asteroid game ends, once the last hit has stopped the asteroids and the victory has run to its end.
enum class AsteroidFinale {
    Confetti, ///< The praise, and the confetti of the kit, which raises the end event.
    ConfettiOnce, ///< The praise and the cheer; the confetti plays once, is put away, and the game ends.
    Victory, ///< The victory plays from its start with the cheer as the hit lands, and the game ends with it.
};

/// Spoken in a hit's sounds, this stands for the voice of what the asteroid carries.
inline constexpr const char* hitVoice = "";

/// Asteroids that carry words of their own, some right and some wrong, each kept for the whole game.
struct AsteroidWords {
    int right; ///< The asteroids up to this number are right, and carry `rightWords`; the others `wrongWords`.
    WordList rightWords;
    WordList wrongWords;
    const char* wrongMark; ///< A child of each, which a tap on a wrong one shows for half a second.
    const char* wrongSound; ///< A common sound, with it.
};

/// What the asteroid games differ by.
struct AsteroidRules {
    const char* pack;
    int hitsToWin;
    std::vector<double> lanes = {}; ///< Of H. A game may work them out otherwise (`lanes`).
    double entry = 1.1; ///< Of W, where the asteroids set off.
    double height = 0.17; ///< Of an asteroid, of H.
    Duration period = 2250ms; ///< Between launches.
    /// Where set, each launch after the first sends a wrong asteroid on a lane drawn at random, and this much later a
    /// right one on the next lane; the first launch is a lone right one.
    std::optional<Duration> pairs = {};
    const char* music = "Bg1";
    const char* instruction = "shoot the asteroids_Voxa";
    const char* banner = ""; ///< The question's text, "{}" standing for what is asked.
    /// The banner plays in again after each hit but the last, and takes its text once it has come to rest.
    bool bannerDropsIn = false;
    bool backInCorner = true;
    /// The common sounds of a hit, in order, `hitVoice` among them.
    std::vector<const char*> hitSounds = {"Sfx/Sfx8", hitVoice};
    /// Where set, the asteroids carry these and the hit speaks what it carries; otherwise every one is right, and
    /// speaks what the game asks for.
    std::optional<AsteroidWords> words = {};
    const char* burst = ""; ///< A child of the burst that plays in its stead; otherwise the burst plays.
    const char* burstWord = ""; ///< Where set, the field of the burst's prize that writes what a hit carries.
    AsteroidFinale finale = AsteroidFinale::Confetti;
    const char* praise = ""; ///< A common voice, after the victory.
};

/// A rocket flies through endless space, and shoots the asteroids `star1` to `star10` as they come in from the right
/// along lanes. A tap on one that is right fires the beam at it: its sounds play, it bursts, and the last hit that
/// the rules ask for stops them all and brings the finale; those tapped while they shrink away only count. A tap on a
/// wrong one is the game's.
class AsteroidShooter : public SpaceGame {
public:
    AsteroidShooter(Stage& stage, const AsteroidRules& rules);

protected:
    /// Reads the content number, before anything else is laid out. Without a thing to ask for, nothing starts.
    virtual bool setUp() { return true; }
    /// The heights of the lanes, in points; by default the rules'.
    virtual std::vector<double> lanes() const;
    /// An asteroid that sets off: by default, a look drawn at random, and the wrong mark hidden.
    virtual void dress(const Clip& asteroid);
    /// Whether a tap on it is a hit: by default, as the rules' words say.
    virtual bool right(const Clip& asteroid) const;
    /// What a hit says: by default the asteroid's word, or what the game asks for.
    virtual std::string carried(const Clip& asteroid) const;
    /// The burst as a hit shows it: by default the rock in the asteroid's look, and the word as the rules say.
    virtual void dressBurst(const Clip& asteroid, const std::string& word);
    /// A tap on an asteroid that is not right: by default its mark and sound, as the rules' words say.
    virtual void missed(const Clip& asteroid);

    std::string asked; ///< What the banner asks for.
    std::vector<Clip> obj_arr; ///< All the asteroids, in the order of their numbers.

private:
    void start() override;
    void layOut();
    void showQuestion();
    void launchAll();
    void sendOne(bool rightOne);
    void tapped(const Clip& asteroid);
    /// Fires the beam at the asteroid, which is free again, and shows the burst at its place.
    void shoot(const Clip& asteroid);
    /// The asteroids stop and shrink away, and no more set off; then the finale.
    void win();
    void finale();

    const AsteroidRules rules;
    int hits = 0;
    int laneCount = 0;
    int lastLane = 1;
    Subscription pairLaunches;
    Subscription secondOfPair;
    Subscription banner;
};

/// Five asteroids of the item's letter.
extern const AsteroidRules letterAsteroids;
/// Five of the item's colour, which the banner asks for anew after each hit.
extern const AsteroidRules colourAsteroids;
/// Ten verbs to shoot among nouns, each verb following a noun in the other lane.
extern const AsteroidRules verbAsteroids;

} // namespace zunto
