#pragma once

#include "runtime/base/result.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zunto {

/// An `SWF` element of a grade catalog, together with its `LYRICS` element.
struct CatalogItem {
    std::string name;
    std::string type;
    std::string text; ///< The movie's path below the storage root; for a header, its titles.

    int numTimes = 0;
    double songPos = 0; ///< Seconds.
    double endPos = 0;
    std::string lyricsName; ///< The song's path below the storage root, without ".mp3".
    std::string lyricsData;

    std::string activityType;
    int activityNum = 0;
    std::vector<std::string> soundArray;
    std::string startSound;

    bool isHeader() const { return name.contains("logo"); }
    bool isLetterStrip() const { return name.contains("navigate"); }
    bool isPlayable() const { return !isHeader() && !isLetterStrip(); }
    bool isStory() const { return type == "STORY"; }
    /// A deck of flash cards, whose arrow to the next card sits where the skip button would.
    bool isFlashCardDeck() const { return name.substr(0, name.find('_')).contains("FlashCard"); }
};

struct Category {
    std::string key; ///< As in "PHONICS_2".
    std::vector<CatalogItem> items;

    /// The position of the first item of that name.
    std::optional<std::size_t> findInArray(std::string_view name) const;
    /// The text of the first item of that name; empty if there is none.
    std::string setName(std::string_view name) const;
    /// What must exist below the storage root for the item to be on the device.
    std::string checkSwitch(std::string_view name) const;
    /// The name of the archive that brings the item; empty if its path names none.
    std::string setDownloadZip(std::string_view name) const;

    bool holdsStories() const { return key == "LEARNTOREAD_5"; }
    /// Whether the item of that name is found by its story folder, in the stories or in any other category.
    bool isStory(std::string_view name) const;
    /// Neither a story nor a deck of flash cards shows the skip button, wherever it is listed.
    bool allowsSkipping(const CatalogItem& item) const
    {
        return !holdsStories() && key != "FLASHCARDS_4" && !item.isStory() && !item.isFlashCardDeck();
    }
};

/// The categories of a grade catalog, in the order of the file.
Result<std::vector<Category>> parseCatalog(std::string_view xml);

/// The number between the first "_" of an item's name or a category's key and the next "_" or the end; else 0.
int contentNumber(std::string_view name);

/// The entries of a list with commas between them, blanks kept. An empty text has none.
std::vector<std::string> splitAtCommas(std::string_view list);
/// The entry at an index from 0; empty if the list is too short.
std::string listEntry(std::string_view list, int index);

} // namespace zunto
