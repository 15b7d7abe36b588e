#pragma once

#include "runtime/stage.h"

#include <string>
#include <vector>

/// How well the texts on the screen stand out from what lies behind them.
namespace zunto {

/// The contrast of two colours, from 1 (the same) to 21 (black on white), as the guidelines for reading define it.
double contrastOf(Colour a, Colour b);

struct TextContrast {
    std::string path; ///< Of the clip or field that draws it.
    Colour colour; ///< Of its letters, where they are solid.
    /// Of its letters against what is drawn under them, where the two differ least but for the smoothed edges.
    double ratio = 21;
};

/// Each text on the screen: the letters of text fields, and art that the content build made of letters. It draws the
/// screen with and without them.
std::vector<TextContrast> textContrasts(const Stage& stage);

} // namespace zunto
