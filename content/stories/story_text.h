#pragma once

#include "content/movie/drawing.h"
#include "content/sound/studio.h"

namespace zunto::content {

/// The band of paper across the top of every page, about the origin and as wide as a page.
Drawing textBand(Colour trim);

/// The `SCENE` element that sets a page's text in the middle of the band, on one line or two, and lights its words up
/// at their times. `size` is in five-hundredths of the screen's width. Throws `ContentError` if the text does not fit.
std::string sceneElement(int number, const std::string& text, double size, const std::vector<WordTime>& times);

} // namespace zunto::content
