#include "runtime/base/url.h"
#include "runtime/files/store.h"
#include "services/ports/rating_service.h"
#include "services/rating/feedback_mail.h"
#include "tests/services/outing.h"

namespace zunto {
namespace {

using namespace testing;

struct RecordingRating : RatingService {
    bool offersReview() const override { return review; }
    void requestReview() override
    {
        asked.push_back("review");
        throw std::runtime_error{"the store is not signed in"};
    }
    void showRateDialog(std::function<void(Outcome)> listener) override
    {
        asked.push_back("dialog");
        answer = std::move(listener);
    }

    bool review = true;
    std::vector<std::string> asked;
    std::function<void(Outcome)> answer;
};

class Rating : public Outing {
protected:
    Rating()
    {
        adjust = [](Settings& settings) {
            settings.storeSite = "https://store.example";
            settings.supportEmail = "help@maker.example";
        };
    }

    void openPage(std::string language = "en-US")
    {
        start(std::move(language));
        stroll->waitForTitle();
        tap("rateus");
    }

    Store store(std::string_view name) const { return {device().stage.files(), name}; }
    bool rated(std::string_view name) const { return store(name).flag("rated").value_or(false); }
    bool nothingIsUp() const { return device().stage.root().childCount() == 1; }

    RecordingRating service;
};

TEST_F(Rating, YesOpensTheStoreAndCountsEvenIfThatFails)
{
    openPage();
    device().system.refusesLinks = true;
    stroll->host->services->openRatePage(); // A second one takes the place of the first.
    tap("btnYes");
    EXPECT_THAT(links(), ElementsAre("https://store.example/store/apps/details?id=com.qor.lexicove"));
    EXPECT_TRUE(rated("rateit") && rated("rateUsNow"));
    EXPECT_TRUE(nothingIsUp());
}

TEST_F(Rating, EveryWayOfDecliningStoresAndOpensNothing)
{
    openPage();
    tap("cancelBtn");
    tap("rateus");
    device().tap({1020, 5});
    tap("rateus");
    tap("btnNo");
    EXPECT_FALSE(stroll->canTouch("rateus"));
    tap("cancelBtn");
    EXPECT_TRUE(nothingIsUp());
    EXPECT_THAT(links(), IsEmpty());
    EXPECT_FALSE(rated("rateit"));
}

TEST_F(Rating, InKoreanNoComposesTheMailAtOnce)
{
    openPage("ko-KR");
    EXPECT_EQ(stroll->showing("btnNo").frame(), 2);
    EXPECT_EQ(stroll->showing("btnNo").parent().frame(), 2);
    device().system.deviceInfo.operatingSystem = "iPhone OS 8.1 iPad5,4";
    tap("btnNo");

    ASSERT_THAT(links(), ElementsAre(MatchesRegex("mailto:help@maker.example\\?subject=[^ &]+&body=[^ &<\n]+")));
    const std::string stars(48, '*');
    EXPECT_THAT(percentDecoded(links()[0]).value(),
                EndsWith("subject=Feedback for Fennock App&body=Hello,\n\nYour feedback for us : <br><br><br><br><b>" +
                         stars + "<br>" + stars +
                         "<br>----- DO NOT EDIT BELOW -----<br>Tindraly(Zunto English)-GP Version : " +
                         getAppVersion(device().stage.files()) + "<br>Device Type : iPad Air 2<br> Version : 8.1<br>"));
    EXPECT_THAT(getAppVersion(device().stage.files()), MatchesRegex("[0-9.]+"));
    EXPECT_THAT(takeEvents(), ElementsAre(StartsWith("Feedback_Click")));
    EXPECT_TRUE(rated("rateit") && !rated("rateUsNow") && nothingIsUp());
}

TEST(DetectDevice, ReadsOnlyAWholeSystemTextOfIos)
{
    EXPECT_EQ(detectDevice("iPhone OS 17.2 iPhone16,1").deviceType, "iPhone16,1");
    for (const auto* system : {"iPhone OS 8.1", "iP", "", "Linux 5.10 android 13"})
        EXPECT_EQ(detectDevice(system).deviceType + detectDevice(system).osVersion, "nullnull") << system;
}

TEST_F(Rating, TheSettingsAskTheStoreThreeTimesAcrossRunsAndThenOpenThePage)
{
    using enum RatingService::Outcome;
    ports.rating = &service;
    const auto visit = [this] {
        start();
        stroll->goToSettings();
        return stroll->canTouch("btnYes");
    };

    EXPECT_FALSE(visit());
    service.review = false;
    EXPECT_FALSE(visit());
    service.answer(Postponed);
    service.answer(Rate); // Not listened to any more.
    EXPECT_FALSE(store("RatingsDone").text("isDone"));
    EXPECT_FALSE(visit());
    service.answer(Shown);
    service.answer(Rate);
    EXPECT_EQ(store("RatingsDone").text("isDone"), "true");
    EXPECT_TRUE(visit());
    EXPECT_THAT(service.asked, ElementsAre("review", "dialog", "dialog"));
}

} // namespace
} // namespace zunto
