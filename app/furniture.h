#pragma once

#include "runtime/scope.h"

namespace zunto {

class stories_MainDoc;

/// The buttons and covers that the host lays over its screens. At most one of each is shown: adding a button replaces
/// the one before and puts it on top, and removing what is not there does nothing.
class Furniture {
public:
    explicit Furniture(stories_MainDoc& host);

    // The top left corner holds one of these.
    /// The home button of the grade layer.
    void addHomeButtonNew(Action onTap);
    /// The catalog's way back to the grades.
    void addHomeButton(Action onTap);
    /// The back button of an item or of the settings screen.
    Clip addBackButton(Action onTap);
    /// A button that looks like the back button, where it stands, and is named alike; not yet on the display.
    Clip backButtonLook() const;
    /// The home button of the stories screens. Does nothing while the corner is taken.
    void addQVHomeButton(Action onTap);
    void removeHomeButton() { homebtn.remove(); }
    /// How far down the screen the buttons of the top corners reach.
    double cornerDepth() const;

    /// Hidden for its first second, so that a tap which was meant for the item before cannot skip this one.
    void addSkipButton(Action onTap);
    void removeSkipButton() { skipbtn.remove(); }
    /// Also if it has not appeared yet.
    void hideSkipButton();

    void addSettingButton(Action onTap);
    void removeSettingButton() { settingsbtn.remove(); }

    void addDownloadAllButton(Action onTap);
    void showDownloadAllButton(bool shown) const;
    void removeDownloadAllButton();

    /// The dimmer under a dialog, stretched over the screen. One that is there already serves.
    Clip addCover();
    /// The same, but keeping its aspect.
    Clip addEvenCover();
    void removeCover() { dialogCover.remove(); }

    void addLoadingCover();
    void removeLoadingCover() { dialogLoadingCover.remove(); }
    bool loadingCoverShown() const { return bool(dialogLoadingCover.clip); }

private:
    /// One object on the display root, with all that hangs on it.
    struct Piece {
        Piece(Stage& stage, std::string name) : scope(stage, std::move(name)) {}

        const Clip& put(const Clip& object);
        void remove();

        Scope scope;
        Clip clip;
    };

    Clip addButton(Piece& piece, std::string_view symbol, std::string name, Action onTap);

    stories_MainDoc& host;
    Piece homebtn;
    Piece skipbtn;
    Subscription skipShowing;
    Piece settingsbtn;
    Piece downActAll;
    Piece downActAllTxt;
    Piece dialogCover;
    Piece dialogLoadingCover;
};

} // namespace zunto
