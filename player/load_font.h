#pragma once

#include "runtime/scope.h"

namespace zunto {

/// A font of the fonts movie.
struct InterfaceFont {
    std::string_view customFont; ///< The name by which it is drawn.
    std::string_view customFontClass; ///< The name under which the movie exports it.
};

/// The font of the interface texts of a language, by its two-letter code.
InterfaceFont chooseFont(std::string_view language);

/// Loads the fonts movie, whose fonts then serve every text field, and writes interface texts with them.
class loadFont {
public:
    static constexpr std::string_view FONT_FILE_NAME = "loadFonts";

    explicit loadFont(Stage& stage);

    /// Writes the text in bold. Until the movie has arrived, or if it lacks the font, the field stays as it is.
    void initFont(const TextField& field, InterfaceFont font, std::string text, double size, Colour colour) const;

private:
    std::vector<std::string> fontClasses;
    Scope scope;
};

} // namespace zunto
