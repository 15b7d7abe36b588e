#pragma once

#include "player/load_font.h"

#include <array>

namespace zunto {

/// The numbers of the host's texts in the language file.
enum class Text {
    HomeLine = 0,
    PrivacyPolicy = 7,
    TermsOfService = 8,
    CategoryNames = 18,
    SettingsLine = 20,
    Loading = 23,
    DownloadAll = 24,
    GateFirstLine = 31,
    GateSecondLine = 32,
    LanguageButton = 35,
};

inline constexpr std::array<std::string_view, 5> availableLanguages{"en", "ko", "es", "zh", "pt"};

/// The texts that a language file holds for a language, by text number. None if it cannot be parsed.
std::vector<std::string> parseLanguageFile(std::string_view xml, std::string_view language);

/// The interface language: which it is, its texts, and how they are written.
class Language {
public:
    /// Starts with the stored choice, or else the device's language, or else English. `textsArrived` runs each time
    /// the language file has been read.
    Language(Stage& stage, const loadFont& fontLoader, Action textsArrived);

    std::string_view code() const { return availableLanguages[std::size_t(position - 1)]; }
    /// From 1, in `availableLanguages`; also the frame of the language buttons.
    int languagectr() const { return position; }
    const std::vector<std::string>& langValArr() const { return texts; }
    /// Empty if the file has no such text.
    std::string text(Text number) const;

    /// Makes the language at that position the current one, also for later runs.
    void choose(int languagectr);

    /// Writes in the language's font. The colour is 0xRRGGBB.
    void write(const TextField& field, std::string text, double size, std::uint32_t colour) const;
    void write(const TextField& field, Text number, double size, std::uint32_t colour) const;

private:
    void detectLanguage();
    void adopt(std::string_view languageCode);
    void loadXMLang();

    const loadFont& fontLoader;
    Action textsArrived;
    int position = 1;
    std::vector<std::string> texts;
    Scope scope;
    Subscription loading;
};

} // namespace zunto
