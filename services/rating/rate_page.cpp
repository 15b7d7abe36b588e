#include "services/rating/rate_page.h"

#include "runtime/base/log.h"
#include "runtime/base/url.h"
#include "runtime/files/store.h"
#include "runtime/ports/device.h"
#include "runtime/ports/system.h"
#include "services/analytics/firebase_handler.h"
#include "services/rating/feedback_mail.h"
#include "services/service_host.h"

namespace zunto {

RatePage::RatePage(ServiceHost& host, FirebaseHandler& analytics, Addresses addresses)
    : host(host), analytics(analytics), addresses(std::move(addresses)), likePage(host.stage, "rate page"),
      rateUsNowMc(host.stage, "feedback question")
{
}

void RatePage::init()
{
    fnCloseNow();
    fnCancel();
    likePage.onTap(addCover(likePage), [this] { fnCloseNow(); });
    const int language = host.languagectr();
    const Clip page = centred(likePage, "rateUsZunto").gotoAndStop(language).scaleToHeight(0.8 * host.screen.height);
    likePage.onTap(page["btnYes"].gotoAndStop(language), [this] { shouldPromote(); });
    likePage.onTap(page["btnNo"].gotoAndStop(language), [this] { fnPressRating(); });
    likePage.onTap(page["cancelBtn"], [this] { fnCloseNow(); });
}

void RatePage::shouldPromote()
{
    fnCloseNow();
    redirectToPlayStore();
}

void RatePage::redirectToPlayStore() const
{
    if (addresses.storeSite.empty())
        log::warn("no store site is set");
    else
        host.stage.device().system.openLink(below(addresses.storeSite, "store/apps/details?id=com.qor.lexicove"));
    recordRating("rateUsNow");
    recordRating("rateit");
}

void RatePage::fnPressRating()
{
    constexpr int english = 1;
    fnCloseNow();
    if (host.languagectr() != english)
        return dialog_mailQuestion();

    addCover(rateUsNowMc);
    const Clip question = centred(rateUsNowMc, "dialograteUSNow").scaleToWidth(0.63 * host.screen.width);
    analytics.fireEvent(Events::USER_RATED, {{Params::TOOL_NAME, "Rate_US_Click"}});
    rateUsNowMc.onTap(question["cancelBtn"], [this] { fnCancel(); });
    rateUsNowMc.onTap(question["okbtn"].show(), [this] { navigateToMail(); });
}

void RatePage::navigateToMail()
{
    fnCancel();
    dialog_mailQuestion();
}

void RatePage::dialog_mailQuestion() const
{
    const Stage& stage = host.stage;
    recordRating("rateit"); // Whoever gives feedback is not asked again.
    if (addresses.supportEmail.empty())
        log::warn("no support e-mail address is set");
    else
        stage.device().system.openLink(feedbackLink(addresses.supportEmail, getAppVersion(stage.files()),
                                                    detectDevice(stage.info().operatingSystem)));
    analytics.fireEvent(Events::FEEDBACK, {{Params::TOOL_NAME, "Feedback for Brevimo App"}});
}

Clip RatePage::centred(Scope& dialog, std::string_view symbol) const
{
    const auto [W, H] = host.screen;
    return dialog.addToRoot(host.stage.makeSymbol(host.movie, symbol)).moveTo({W / 2, H / 2});
}

Clip RatePage::addCover(Scope& dialog) const
{
    return centred(dialog, "cover").setWidth(host.screen.width).setHeight(host.screen.height);
}

void RatePage::recordRating(std::string_view store) const
{
    Store{host.stage.files(), store}.set("rated", true);
}

} // namespace zunto
