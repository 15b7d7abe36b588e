/*
 * Builds a movie of fonts in which the interface, Korean and Chinese faces are cut down to what is
 * needed. interfaceTexts gathers each language's texts from the language file and the catalogs.
 * fontsMovie pools them by face, checks that the face has the characters, and lets cutDown shrink
 * the font through the cache. The reading face goes in whole.
 */
#include "content/workshop/fonts_movie.h"

#include "content/base/cache.h"
#include "content/base/digest.h"
#include "content/base/disk.h"
#include "content/base/tool.h"
#include "content/lettering/lettering.h"
#include "content/movie/content_error.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <set>
#include <sstream>

namespace zunto::content {
namespace {

// Ties an element of the language file to the face that draws its texts. The position in languages
// also picks the title from a header, so the order matters.
struct Language {
    const char* element;
    Face face;
    const char* ownName; ///< The language chooser shows it whatever the language is.
};

/// In the order of a header's titles.
constexpr std::array<Language, 5> languages{{{"EN", Face::Interface, ""},
                                             {"KO", Face::Korean, "한국어"},
                                             {"ES", Face::Interface, ""},
                                             {"ZH", Face::Chinese, "简体中文"},
                                             {"PT", Face::Interface, ""}}};

using TextsByLanguage = std::array<std::set<std::string>, languages.size()>;

pugi::xml_document parsed(std::string_view xml)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw ContentError{"the language file is malformed at byte {}: {}", result.offset, result.description()};
    return document;
}

// The sets drop repeated texts and keep the rest sorted, so the pooled text, and with it the cache
// key in cutDown, stays the same for the same texts.
TextsByLanguage interfaceTexts(std::string_view languageFile, const Catalogs& catalogs)
{
    TextsByLanguage texts;
    const pugi::xml_document document = parsed(languageFile);
    for (std::size_t i = 0; i < languages.size(); ++i) {
        texts[i].insert(languages[i].ownName);
        for (const pugi::xml_node text : document.document_element().child(languages[i].element))
            texts[i].insert(text.child_value());
    }
    for (const std::string& xml : catalogs.xml) {
        const pugi::xml_document catalog = parsed(xml);
        for (const pugi::xpath_node& header : catalog.select_nodes("//SWF[@TYPE='LOGO']")) {
            // Titles are split at commas: "A,B,C" gives A to EN, B to KO and C to ES, and the
            // other languages get none. Titles past the fifth are ignored.
            std::istringstream titles{header.node().child_value()};
            std::string title;
            for (std::size_t i = 0; i < languages.size() && std::getline(titles, title, ','); ++i)
                texts[i].insert(title);
        }
    }
    return texts;
}

/// The font with nothing but the Latin letters, punctuation and the characters of the text.
Font cutDown(Font font, const std::string& text, const Cache& cache)
{
    const std::string latin = "--unicodes=20-17F,2010-2027,20AC,2122";
    // The key holds the font's digest, the fixed range and the text, so a change in any of them
    // asks for a new cut.
    font.bytes = cache.obtain(fmt::format("font {} {} {}", digest(font.bytes), latin, text), [&] {
        const ScratchFolder scratch;
        writeFile(scratch / "whole.ttf", font.bytes);
        writeFile(scratch / "text", text);
        runTool({"hb-subset", scratch / "whole.ttf", latin, "--text-file=" + scratch / "text", "--no-hinting",
                 "--output-file=" + scratch / "cut.ttf"},
                "libharfbuzz-bin");
        return readFile(scratch / "cut.ttf");
    });
    return font;
}

} // namespace

MovieBuilder fontsMovie(std::string_view languageFile, const Catalogs& catalogs, const Cache& cache)
{
    const TextsByLanguage texts = interfaceTexts(languageFile, catalogs);
    MovieBuilder movie;
    // EN, ES and PT share the interface face, so their texts are pooled into one font.
    for (const Face face : {Face::Interface, Face::Korean, Face::Chinese}) {
        std::string all;
        for (std::size_t i = 0; i < languages.size(); ++i) {
            if (languages[i].face != face)
                continue;
            for (const std::string& text : texts[i]) {
                requireCharacters(text, face);
                all += text;
            }
        }
        movie.embed(cutDown(fontOf(face), all, cache));
    }
    movie.embed(fontOf(Face::Reading)); // Its licence keeps its name for the whole font.
    return movie;
}

} // namespace zunto::content
