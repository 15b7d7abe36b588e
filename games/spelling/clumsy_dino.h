#pragma once

#include "games/spelling/spelled_teeth.h"

namespace zunto {

/// A clumsy dinosaur crashes and loses teeth, which the child fills with the letters of a pictured word and brushes
/// clean; then it walks off, and the next one comes.
class clumsydino : public SpelledTeeth {
public:
    explicit clumsydino(Stage& stage) : SpelledTeeth(stage) {}

private:
    void arrive() override;
    void leave() override;

    Track ride{scope};
};

} // namespace zunto
