#pragma once

#include <string_view>

namespace zunto {

/// The screens of the application. Each is a labelled frame of the host's movie.
enum class Scene {
    Opening, ///< The splash.
    HomeScreen, ///< The title overlay, and the grade buttons beneath it.
    LoadButtons, ///< The catalog of a grade.
    LoadSwf, ///< An item, loading or running.
    Stories,
    SettingPanel,
    webView,
};

constexpr std::string_view labelOf(Scene scene)
{
    constexpr std::string_view labels[]{"Opening", "HomeScreen",   "LoadButtons", "LoadSwf",
                                        "Stories", "SettingPanel", "webView"};
    return labels[int(scene)];
}

/// The scenes that have the menu music.
constexpr bool isMenu(Scene scene)
{
    return scene != Scene::Opening && scene != Scene::LoadSwf && scene != Scene::Stories;
}

} // namespace zunto
