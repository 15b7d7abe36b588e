#pragma once

#include "services/ports/advert_service.h"
#include "services/service_link.h"

namespace zunto {

/// Holds at most one advert of a kind and unit. What a released advert still reports changes nothing.
class AdvertSlot {
public:
    using Handler = std::function<void(Advert::Event)>;

    AdvertSlot(Stage& stage, Advert::Kind kind, std::string unit);

    /// Replaces the held advert with a new request. One that fails, or is dismissed, is released before `handler` runs.
    void request(AdvertService& service, const Handler& handler = {});
    void show(std::optional<Rect> place = {});
    void hide();
    void release();

    bool held() const { return advert != nullptr; }
    bool loaded() const { return isLoaded; }

private:
    Stage& stage;
    Advert::Kind kind;
    std::string unit;
    std::unique_ptr<Advert> advert;
    bool isLoaded = false;
    ServiceLink link;
};

} // namespace zunto
