/*
 * Joins the project's own credits, the sound credits and the full licence texts into one string.
 */
#include "content/workshop/credits.h"

#include "content/base/disk.h"
#include "content/movie/content_error.h"
#include "content/sound/credits.h"

namespace zunto::content {

std::string credits()
{
    const std::string fontPackage = "@expo-google-fonts/baloo-2";
    const std::string fontTerms =
        readPackageFile(sourcePath("content/node_modules/" + fontPackage + "/LICENSE_FONT"), fontPackage);
    const auto common = [](const std::string& licence) {
        return readPackageFile("/usr/share/common-licenses/" + licence, "base-files");
    };
    // The font's terms are cut to begin at the licence heading. Without that heading, find gives
    // npos and substr throws.
    std::string text =
        fmt::format("{}{}\nLICENCES\n{}\n{}\n{}", readFile(sourcePath("content/credits.txt")), soundCredits(),
                    common("Apache-2.0"), fontTerms.substr(fontTerms.find("SIL OPEN FONT LICENSE")), common("GPL-2"));
    // Line feeds stay, so the lines remain.
    std::erase_if(text, [](char c) { return c == '\0' || c == '\r' || c == '\f'; });
    return text;
}

} // namespace zunto::content
