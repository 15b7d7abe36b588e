#pragma once

#include "runtime/scope.h"

namespace zunto {

class FirebaseHandler;
class ServiceHost;

/// Asks whether the user likes the application. Yes leads to the store; No leads to the feedback e-mail, in English
/// by way of a question.
class RatePage {
public:
    /// An empty one is unset, and opens nothing.
    struct Addresses {
        std::string storeSite;
        std::string supportEmail;
    };

    RatePage(ServiceHost& host, FirebaseHandler& analytics, Addresses addresses);

    /// Opens the page, in place of one that is still up.
    void init();

private:
    void shouldPromote();
    void redirectToPlayStore() const;
    void fnPressRating();
    void navigateToMail();
    void dialog_mailQuestion() const;
    /// Close the page and the question, each with its cover.
    void fnCloseNow() { likePage.clear(); }
    void fnCancel() { rateUsNowMc.clear(); }

    Clip centred(Scope& dialog, std::string_view symbol) const;
    Clip addCover(Scope& dialog) const;
    void recordRating(std::string_view store) const;

    ServiceHost& host;
    FirebaseHandler& analytics;
    Addresses addresses;
    Scope likePage;
    Scope rateUsNowMc;
};

} // namespace zunto
