#pragma once

#include "games/kit/words/word_list.h"
#include "games/splat/splat_engine.h"

namespace zunto {

/// How the game ends once the fifth splat has brought the confetti, if the confetti is not over first.
enum class ProduceEnd {
    AtTheSplash, ///< When the first splash after it is over.
    AfterTheName, ///< When the first splash after it is over and then the name that the fifth splat spoke.
};

struct ProduceRules {
    const char* key;
    const char* music;
    const char* instruction; ///< Followed by the topic word.
    const char* topic;
    WordList names; ///< By content number, from 1: the name that every splat speaks.
    const char* voice; ///< The common sound of a name, as a pattern.
    ProduceEnd end;
};

extern const ProduceRules veggieSplat;
extern const ProduceRules fruitCrush;

/// Fruits or vegetables of the content number's set fall and turn, some one way and some the other; each splat
/// speaks the set's name and leaves a blot of the juice of what was splatted. The movie's button wipes the blots, and
/// the fifth splat brings the confetti.
class ProduceSplat : public SplatEngine {
public:
    ProduceSplat(Stage& stage, const ProduceRules& rules);

private:
    void start() override;
    void splatted(const Clip& item, Point at) override;
    void splashEnded() override;

    const ProduceRules produce;
    int adder = 0; ///< Splats so far.
    bool judged = false; ///< A splash has finished since the fifth splat.
    bool waitingForTheName = false;
    Channel lastName; ///< The fifth splat's.
};

} // namespace zunto
