/*
 * Wraps one advert at a time, so that its events update `isLoaded` and release it when it ends,
 * before the caller's handler hears of them.
 */
#include "services/adverts/advert_slot.h"

namespace zunto {

AdvertSlot::AdvertSlot(Stage& stage, Advert::Kind kind, std::string unit)
    : stage(stage), kind(kind), unit(std::move(unit)), link(stage)
{
}

void AdvertSlot::request(AdvertService& service, const Handler& handler)
{
    const auto listener = [this, handler](Advert::Event event) {
        using enum Advert::Event;
        if (event == Loaded)
            isLoaded = true;
        else if (event != Shown && event != Rewarded)
            release();
        if (handler)
            handler(event);
    };
    ServiceLink::call([&] {
        // Asked before the release, so a kind that is not on offer leaves the held advert in
        // place.
        if (!service.offers(kind))
            return;
        // `release` also cuts the link, so it has to come before the new listener is made.
        release();
        advert = service.request(kind, unit, link.listener(listener));
    });
}

void AdvertSlot::show(std::optional<Rect> place)
{
    if (advert)
        ServiceLink::call([&] { advert->show(place); });
}

void AdvertSlot::hide()
{
    if (advert)
        ServiceLink::call([&] { advert->hide(); });
}

void AdvertSlot::release()
{
    link.cut();
    isLoaded = false;
    if (advert)
        stage.retire(std::move(advert)); // It may be the one that is reporting.
}

} // namespace zunto
