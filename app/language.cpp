/*
 * Settles which of the available languages is in use, reads its texts from the language file and
 * hands them out by number. The constructor tries the device's language, then the stored choice,
 * and starts the load; `choose` switches later and loads again. From the start of a load until its
 * callback, `texts` is empty.
 */
#include "app/language.h"

#include "runtime/base/log.h"
#include "runtime/files/store.h"
#include "runtime/ports/system.h"

#include <pugixml.hpp>

#include <algorithm>

namespace zunto {
namespace {

constexpr std::string_view choiceKey = "check";

Store languageSharedObject(const Stage& stage)
{
    return {stage.files(), "langObject"};
}

} // namespace

// The code in capitals names the element, so "ko" reads LOADSWF/KO. A text's number is its place
// among the DATAB entries, and an empty entry still takes a place.
std::vector<std::string> parseLanguageFile(std::string_view xml, std::string_view language)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return {};
    std::string element{language};
    std::ranges::transform(element, element.begin(), [](unsigned char letter) { return char(std::toupper(letter)); });

    std::vector<std::string> texts;
    for (const pugi::xml_node entry : document.child("LOADSWF").child(element.c_str()).children("DATAB"))
        texts.emplace_back(entry.text().get());
    return texts;
}

Language::Language(Stage& stage, const loadFont& fontLoader, Action textsArrived)
    : fontLoader(fontLoader), textsArrived(std::move(textsArrived)), scope(stage, "language")
{
    detectLanguage();
    // Runs after the detection, so that a stored choice wins. An unknown one leaves the detected
    // language.
    if (const auto stored = languageSharedObject(stage).text(choiceKey))
        adopt(*stored);
    loadXMLang();
}

std::string Language::text(Text number) const
{
    const auto index = std::size_t(number);
    return index < texts.size() ? texts[index] : "";
}

// Takes 1 to 5, since `code()` indexes the array with one less.
void Language::choose(int languagectr)
{
    position = languagectr;
    loadXMLang();
    languageSharedObject(scope.stage()).set(choiceKey, std::string{code()});
}

void Language::write(const TextField& field, std::string text, double size, std::uint32_t colour) const
{
    fontLoader.initFont(field, chooseFont(code()), std::move(text), size, Colour::rgb(colour));
}

void Language::write(const TextField& field, Text number, double size, std::uint32_t colour) const
{
    write(field, text(number), size, colour);
}

void Language::detectLanguage()
{
    const auto& preferred = scope.stage().info().languages;
    if (!preferred.empty())
        adopt(preferred.front().substr(0, 2));
}

// "es" is at index 2 and gives position 3. An unknown code leaves the position as it was.
void Language::adopt(std::string_view languageCode)
{
    const auto* found = std::ranges::find(availableLanguages, languageCode);
    if (found != availableLanguages.end())
        position = int(found - availableLanguages.begin()) + 1;
}

void Language::loadXMLang()
{
    texts.clear();
    loading = scope.loadText(inApp("langXML.xml"), [this](Result<std::string> xml) {
        // A failed read is treated as an empty file: `texts` stays empty, and `textsArrived` still
        // runs.
        texts = parseLanguageFile(xml.value_or(""), code());
        if (texts.empty())
            log::warn("The language file gives no texts for \"{}\"", code());
        textsArrived();
    });
}

} // namespace zunto
