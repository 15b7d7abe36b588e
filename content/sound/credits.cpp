#include "content/sound/credits.h"

#include "content/base/disk.h"
#include "content/sound/effects/excerpts.h"

#include <fmt/core.h>

namespace zunto::content {

namespace {

std::string notice(std::string_view use, std::string_view package)
{
    const std::string path = fmt::format("/usr/share/doc/{}/copyright", package);
    // Slim installations leave the documentation folder out.
    const std::string terms = readFileIfThere(path).value_or(fmt::format("Its terms are in {}.\n", path));
    // The terms normally end in a line break, as the fallback sentence does, so the one added here
    // leaves a blank line before the next notice.
    return fmt::format("{}: the package {}\n\n{}\n", use, package, terms);
}

} // namespace

std::string soundCredits()
{
    return notice("The voice (CMU ARCTIC and HTS, permissive licences)", "festvox-us-slt-hts") +
           notice("The instruments (MuseScore General, MIT licence)", "musescore-general-soundfont-small") +
           notice("Animal and household recordings (Tux Paint, GPL 2)", "tuxpaint-stamps-default") +
           notice("The cheer, the harp and other recordings (Tux Math)", "tuxmath-data") +
           notice("Vehicle and crowd recordings (OpenSFX, Creative Commons)", "openttd-opensfx") + transportCredits() +
           "\nThe recordings were shortened, levelled and in places mixed or changed in pitch.\n";
}

} // namespace zunto::content
