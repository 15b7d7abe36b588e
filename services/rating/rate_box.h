#pragma once

#include "runtime/files/store.h"
#include "services/service_link.h"

namespace zunto {

class RatingService;

/// Asks for a rating on each visit to the settings: by the store's own means on the first three, counted across runs,
/// and by the rate page from then on.
class RateBox {
public:
    RateBox(Stage& stage, RatingService* service, Action openRatePage);

    void showRateBox();

private:
    void askService();

    RatingService* service;
    Action openRatePage;
    Store ratingsDone;
    ServiceLink link;
};

} // namespace zunto
