/*
 * Turns the curriculum table and the items on offer into one XML text for each grade. makeCatalogs
 * first checks that table and offers agree; then, for each grade and category, shelvesOf sorts the
 * offers under their headers and addCategory writes the result. The check and the sorting both
 * match rows through takes, so they can't disagree. Shelves and sets hold pointers into the
 * caller's offers and know an item by that address, so the vector must stay unchanged meanwhile.
 */
#include "content/curriculum/catalogs.h"

#include "content/base/glob.h"
#include "content/movie/content_error.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <sstream>

namespace zunto::content {
namespace {

constexpr int letterCount = 26;

/// A header of the icon panel, and the items under it.
struct Shelf {
    std::string titles;
    std::vector<const Offer*> offers;
};

// A pattern that begins with @ is compared, without the mark, with the recipe's name, so one row
// can take a whole recipe; any other is compared with the item's name.
bool takes(const Curriculum::Row& row, const Offer& offer)
{
    return row.pattern.starts_with('@') ? matches(row.pattern.substr(1), offer.recipe)
                                        : matches(row.pattern, offer.item->name);
}

// Grades play no part here: an item counts as covered even if its row has every grade off. With
// Offers::Some a row may stay unmatched, but an item without a row still throws.
void checkCoverage(const Curriculum& curriculum, const std::vector<Offer>& offers, Offers completeness)
{
    std::set<const Offer*> taken;
    for (const auto& category : curriculum.categories) {
        for (const auto& section : category.sections) {
            for (const auto& row : section.rows) {
                bool takesAny = false;
                for (const Offer& offer : offers) {
                    if (takes(row, offer)) {
                        takesAny = true;
                        // There is no break after a match, since a pattern may take several offers
                        // and each has to be marked.
                        taken.insert(&offer);
                    }
                }
                if (!takesAny && completeness == Offers::All)
                    throw ContentError{"curriculum, line {}: no recipe makes \"{}\"", row.line, row.pattern};
            }
        }
    }
    for (const Offer& offer : offers)
        if (!taken.contains(&offer))
            throw ContentError{"{}: the item \"{}\" is not in the curriculum", offer.recipe, offer.item->name};
}

std::vector<Shelf> emptyShelves(const Curriculum::Section& section)
{
    if (!section.byLetter())
        return {{section.titles}};
    std::vector<Shelf> shelves;
    // In the same form as a section's own titles, five languages parted by commas; the letter b
    // gives "Letter Bb" and so on.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        shelves.push_back({fmt::format("Letter {0}{1},글자 {0}{1},Letra {0}{1},字母 {0}{1},Letra {0}{1}",
                                       static_cast<char>(letter - 'a' + 'A'), letter)});
    return shelves;
}

// Letters count from 1 and shelves from 0, so letter 3 goes to shelf 2, that of c. The range check
// also keeps the index within the 26 shelves.
std::size_t letterIndex(const Offer& offer)
{
    const int letter = offer.item->letterNumber;
    if (letter < 1 || letter > letterCount)
        throw ContentError{"{}: the item \"{}\" has no letter to stand under", offer.recipe, offer.item->name};
    return letter - 1;
}

std::vector<Shelf> shelvesOf(const Curriculum::Category& category, std::size_t grade, const std::vector<Offer>& offers)
{
    std::vector<Shelf> all;
    // Lives for one category and one grade, so an item may recur in another category, or in two
    // rows of this one that share no grade.
    std::set<const Offer*> listed;
    for (const auto& section : category.sections) {
        std::vector<Shelf> shelves = emptyShelves(section);
        for (const auto& row : section.rows) {
            for (const Offer& offer : offers) {
                if (!row.grades[grade] || !takes(row, offer))
                    continue;
                if (!listed.insert(&offer).second)
                    throw ContentError{"{}: the item \"{}\" is twice in the category {} (curriculum, line {})",
                                       offer.recipe, offer.item->name, category.key, row.line};
                // The stories category finds every item by its folder; elsewhere a story is found by its type.
                if (offer.item->type != "STORY" && category.key == "LEARNTOREAD_5")
                    throw ContentError{"{}: the item \"{}\" is in LEARNTOREAD_5, which holds nothing but stories",
                                       offer.recipe, offer.item->name};
                shelves[section.byLetter() ? letterIndex(offer) : 0].offers.push_back(&offer);
            }
        }
        all.insert(all.end(), shelves.begin(), shelves.end());
    }
    // A strip finds its sections by counting headers, so it keeps the empty ones.
    if (category.strip.empty() || listed.empty())
        std::erase_if(all, [](const Shelf& shelf) { return shelf.offers.empty(); });
    // Empty if this grade takes nothing from the category, even one with a strip; makeCatalogs
    // then writes no element for it.
    return all;
}

/// Gives the `SWF` element; its `LYRICS` is the next one.
pugi::xml_node addEntry(pugi::xml_node category, const std::string& name, const std::string& type,
                        const std::string& text)
{
    pugi::xml_node entry = category.append_child("SWF");
    entry.append_attribute("NAME") = name.c_str();
    entry.append_attribute("TYPE") = type.c_str();
    entry.text() = text.c_str();
    // Appended straight after the entry, because addItem reaches it as the entry's next sibling.
    category.append_child("LYRICS").append_attribute("NAME") = name.c_str();
    return entry;
}

void addItem(pugi::xml_node category, const Pack& pack, const Item& item)
{
    pugi::xml_node entry = addEntry(category, item.name, item.type, pack.catalogPath);
    for (const auto& [attribute, value] : item.attributes)
        entry.append_attribute(attribute.c_str()) = value.c_str();
    if (!item.music.empty()) {
        // Music replaces the item's name that addEntry put here; without music that name stays and
        // the text is empty.
        entry.next_sibling().attribute("NAME") = fmt::format("{}/Music/{}", pack.folder, item.music).c_str();
        entry.next_sibling().text() = item.lyrics.c_str();
    }
}

void addCategory(pugi::xml_node root, const Curriculum::Category& category, const std::vector<Shelf>& shelves)
{
    const pugi::xml_node element = root.append_child(category.key.c_str());
    if (!category.strip.empty())
        addEntry(element, category.strip, "LOGO", category.strip);
    // Counts the shelves from logo1, empty ones included; the strip's own entry has no number.
    int header = 0;
    for (const Shelf& shelf : shelves) {
        addEntry(element, fmt::format("logo{}", ++header), "LOGO", shelf.titles);
        for (const Offer* offer : shelf.offers)
            addItem(element, *offer->pack, *offer->item);
    }
}

} // namespace

Catalogs makeCatalogs(const Curriculum& curriculum, const std::vector<Offer>& offers, Offers completeness)
{
    checkCoverage(curriculum, offers, completeness);
    Catalogs catalogs;
    for (std::size_t grade = 0; grade < gradeNames.size(); ++grade) {
        pugi::xml_document document;
        const pugi::xml_node root = document.append_child("LOADSWF");
        for (const auto& category : curriculum.categories) {
            const std::vector<Shelf> shelves = shelvesOf(category, grade, offers);
            // Taken over all grades and categories, so it is the largest number that any logo
            // header reaches.
            catalogs.headers = std::max(catalogs.headers, static_cast<int>(shelves.size()));
            if (!shelves.empty())
                addCategory(root, category, shelves);
        }
        std::ostringstream text;
        document.save(text, "  ");
        catalogs.xml[grade] = text.str();
    }
    return catalogs;
}

} // namespace zunto::content
