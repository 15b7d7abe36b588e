#pragma once

#include "app/screens/category_column.h"
#include "app/screens/icon_panel.h"

namespace zunto {

/// The catalog of a grade: the column of its categories, and the panel of the selected category's items.
///
/// The selection and both scroll positions outlast an item; choosing a grade resets them.
class CatalogScreen {
public:
    explicit CatalogScreen(stories_MainDoc& host);

    /// Reads the catalog of the grade whose button has that name, and then shows it. One that cannot be read changes
    /// nothing.
    void loadXML(std::string_view grade);
    void startAct();
    /// Whether the screen shows, with its icons.
    bool ready() const { return built; }
    void removeScrollClips();
    void backToHomeScreen();

    const std::string& selectedGrade() const { return grade; }
    /// An empty category if the catalog has none.
    const Category& selectedCategory() const;
    void loadCategoryBtn(std::string_view key);

    /// What a tap on the item's icon does: it starts the item, or downloads it first.
    void openIcon(const std::string& name);
    /// Leaves the catalog for an item that is on the device.
    void fnLoadSwfFrame(const std::string& name);
    /// Renews the download marks and the download-all button.
    void checkButtons();

private:
    void processXML(std::string gradeName, const Result<std::string>& xml);
    void loadIcons();
    void beforeAddContent();
    void addContent();
    void showPointer();

    stories_MainDoc& host;
    Scope scope;
    Scope lasting; ///< For what goes on when the screen is torn down.
    CategoryColumn column;
    IconPanel panel;
    Subscription reading;

    std::string grade;
    std::vector<Category> categories;
    std::size_t selectedCategoryNum = 0;
    Point temp_Point; ///< The column's scroll position.
    Point temp_Point2; ///< The panel's.
    Clip Cat_clip; ///< The icons movie. It is kept, so that coming back from an item takes no time.
    bool boolcheckFirstIn = false; ///< A panel has been shown since the grade was chosen.
    bool built = false;
};

} // namespace zunto
