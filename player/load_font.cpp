/*
 * Picks a font by language and formats text fields with it once the fonts movie has loaded. The
 * load's callback fills the list of class names that initFont() checks before it touches a field.
 */
#include "player/load_font.h"

#include "runtime/base/log.h"
#include "runtime/movie/movie.h"

#include <algorithm>

namespace zunto {

InterfaceFont chooseFont(std::string_view language)
{
    if (language == "ko")
        return {"THE정고딕110", "THE정고딕110Font"};
    if (language == "zh")
        return {"微软雅黑", "微软雅黑Font"};
    return {"Baloo", "BalooFont"};
}

loadFont::loadFont(Stage& stage) : scope(stage, "fonts")
{
    scope.loadMovie(inApp(fmt::format("{}{}", FONT_FILE_NAME, movieExtension)), [this](Result<Clip> movie) {
        if (!movie)
            return log::warn("No interface text can be shown: {}", movie.error());
        for (const Font& font : scope.stage().movieOf(*movie).fonts)
            fontClasses.push_back(font.className);
    });
}

void loadFont::initFont(const TextField& field, InterfaceFont font, std::string text, double size, Colour colour) const
{
    // The text is not kept for later, so a call made before the movie arrives must be repeated for
    // its text to show.
    if (std::ranges::find(fontClasses, font.customFontClass) == fontClasses.end())
        return;
    field.setFormat({.font = std::string{font.customFont}, .size = size, .colour = colour, .bold = true});
    field.setText(std::move(text));
}

} // namespace zunto
