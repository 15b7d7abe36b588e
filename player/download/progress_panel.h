#pragma once

#include "player/download/pack_list.h"
#include "player/load_font.h"

namespace zunto {

/// The downloader's cover and panel.
class ProgressPanel {
public:
    struct Look {
        Clip hostMovie; ///< Exports the symbols "cover" and "MainProcBar".
        std::string language;
        int frame = 1;
        std::vector<std::string> texts; ///< The interface texts, by their numbers.
        const loadFont& fontLoader;
    };

    /// `dismiss` runs on a tap on cancel or on OK.
    ProgressPanel(Stage& stage, Look look, Action dismiss);

    /// `pack` is null for an archive that the pack list lacks.
    void open(const PackInfo* pack);
    void showProgress(int percentage);
    void showUnpacking();
    void showNotice();
    void close();

private:
    enum class Text { Pack = 25, Waiting, Transferring, Unpacking, NoConnection = 30 };

    std::string text(Text number) const;
    void write(std::string_view field, std::string words, double size = 30) const;
    void allowCancel(bool allowed);

    Look look;
    Action dismiss;
    Clip panel;
    Scope scope;
};

} // namespace zunto
