#include "services/rating/rate_box.h"

#include "services/ports/rating_service.h"

namespace zunto {

RateBox::RateBox(Stage& stage, RatingService* service, Action openRatePage)
    : service(service), openRatePage(std::move(openRatePage)), ratingsDone(stage.files(), "RatingsDone"), link(stage)
{
}

void RateBox::showRateBox()
{
    constexpr int promptsByService = 3;
    const double count = ratingsDone.number("ratingsShownTimes").value_or(0) + 1;
    ratingsDone.set("ratingsShownTimes", count);
    if (count > promptsByService)
        openRatePage();
    else if (service)
        ServiceLink::call([this] { askService(); });
}

void RateBox::askService()
{
    using enum RatingService::Outcome;
    if (service->offersReview())
        return service->requestReview();
    service->showRateDialog(link.listener([this](RatingService::Outcome outcome) {
        if (outcome != Shown)
            link.cut();
        if (outcome == Rate)
            ratingsDone.set("isDone", std::string{"true"});
    }));
}

} // namespace zunto
