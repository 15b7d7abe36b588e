/*
 * Picks the size that counts as the screen from the platform and the requested form, then turns it
 * to landscape.
 */
#include "runtime/screen_metrics.h"

#include "runtime/ports/system.h"

#include <algorithm>

namespace zunto {
namespace {

Size reportedSize(const DeviceInfo& device, Size displayRoot, ScreenForm form)
{
    if (device.platform == DeviceInfo::Platform::Ios)
        return device.screenResolution;
    if (device.platform == DeviceInfo::Platform::Desktop || form == ScreenForm::DisplayRoot)
        return displayRoot;
    if (form == ScreenForm::FullScreen && device.immersiveSize)
        return *device.immersiveSize;
    return device.screenResolution;
}

} // namespace

Size displaySettings(const DeviceInfo& device, Size displayRoot, ScreenForm form)
{
    const Size size = reportedSize(device, displayRoot, form);
    // Sorting the sides makes the result independent of rotation: 1080 by 1920 comes out as 1920
    // by 1080.
    return {std::max(size.width, size.height), std::min(size.width, size.height)};
}

} // namespace zunto
