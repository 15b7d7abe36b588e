#pragma once

#include <functional>

namespace zunto {

/// The application store's ways of asking for a rating. Any call may throw.
class RatingService {
public:
    enum class Outcome { Shown, Cancelled, Declined, Postponed, Rate };

    virtual ~RatingService() = default;

    virtual bool offersReview() const = 0;
    /// The system decides whether anything shows, and tells nothing.
    virtual void requestReview() = 0;
    virtual void showRateDialog(std::function<void(Outcome)> listener) = 0;
};

} // namespace zunto
