/*
 * Shows a question over the screen: yes quits the application, while no clears the scope and
 * empties `popup`, without which the question could not be shown again.
 */
#include "app/screens/exit_popup.h"

#include "app/host.h"
#include "runtime/ports/device.h"
#include "runtime/ports/system.h"

namespace zunto {

ExitPopUp::ExitPopUp(stories_MainDoc& host) : host(host), scope(host.stage, "exit confirmation") {}

void ExitPopUp::AddExitPopUp()
{
    if (popup)
        return;
    popup = host.fitCentred(scope.addToRoot(host.symbol("exitPopup").setName("exitPopup")), 1);
    scope.onTap(popup["yes"], [this] { host.stage.device().system.quit(); });
    scope.onTap(popup["no"], [this] { RemoveExitPopUp(); });
}

void ExitPopUp::RemoveExitPopUp()
{
    scope.clear();
    popup = {};
}

} // namespace zunto
