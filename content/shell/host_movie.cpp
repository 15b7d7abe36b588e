/*
 * Puts the host's movie together: labelled frames for the screens first, then the symbols, which
 * belong to no frame here. The two lambdas share a frame counter, so a part lands in the scene
 * that was opened last.
 */
#include "content/shell/host_parts.h"
#include "content/shell/shell_movies.h"

namespace zunto::content {

MovieBuilder hostMovie()
{
    MovieBuilder movie;
    int frame = 0;
    // The counter goes up before it is used, so the first scene is frame 1. place needs a scene
    // opened before it.
    const auto scene = [&](std::string label) {
        ++frame;
        movie.label(frame, std::move(label)).stop(frame);
    };
    const auto place = [&](std::string name, const Art& art) { movie.place(std::move(name), art).onFrame(frame); };

    scene("Opening");
    place("wob_main", shell::splash());

    scene("HomeScreen");
    place("homebg", shell::homeBackground());
    place("preK", shell::gradeButton(0));
    place("kinderGarten", shell::gradeButton(1));
    place("grade1", shell::gradeButton(2));
    place("homescreen", shell::titleOverlay());
    place("rateus", shell::rateButton());
    // Named clips with nothing in them.
    place("MoreApp1", {});
    place("MoreApp2", {});

    scene("SettingPanel");
    place("setting", shell::settingsPage());

    scene("webView");
    place("webbg", holding(shell::waitingScene()));

    // These frames get a label and a stop but no art.
    for (const char* filledByCode : {"LoadButtons", "LoadSwf", "Stories"})
        scene(filledByCode);

    shell::exportButtons(movie);
    shell::exportDialogs(movie);
    shell::exportCatalog(movie);
    shell::exportServices(movie);
    movie.exportSymbol("MainProcBar", shell::downloadPanel());
    return movie;
}

} // namespace zunto::content
