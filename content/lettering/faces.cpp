#include "content/lettering/faces.h"

#include "content/base/disk.h"

#include <array>

namespace zunto::content {
namespace {

struct FontSource {
    const char* name;
    const char* package;
    const char* file; ///< Below the package's folder, unless it is absolute.
};

// In the order of `Face`. The application asks for the last two by these names; open fonts answer to them.
constexpr std::array<FontSource, 4> sources{{
    {"Andika", "fonts-sil-andika", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"},
    {"Baloo", "@expo-google-fonts/baloo-2", "700Bold/Baloo2_700Bold.ttf"},
    {"THE정고딕110", "@expo-google-fonts/noto-sans-kr", "700Bold/NotoSansKR_700Bold.ttf"},
    {"微软雅黑", "@expo-google-fonts/noto-sans-sc", "700Bold/NotoSansSC_700Bold.ttf"},
}};

} // namespace

std::string fontName(Face face)
{
    return sources[static_cast<std::size_t>(face)].name;
}

Font fontOf(Face face)
{
    const auto& [name, package, file] = sources[static_cast<std::size_t>(face)];
    const std::string path = file[0] == '/' ? file : sourcePath("content/node_modules/") + package + '/' + file;
    return {.className = std::string{name} + "Font", .name = name, .bytes = readPackageFile(path, package)};
}

} // namespace zunto::content
