/*
 * Takes the RateUsPanel prompt through its possible answers and checks the lit stars, the closing
 * time, the stored "RateUs" value and what reaches the review service. A high rating activates a
 * separate object holding R_Manager, which gets its service from a replaceable factory, requests a
 * review and launches it if the request succeeds. The fixture makes that factory return a counting
 * service, so the tests can tell a request from a launch.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/services/LocalStoreReview.h"
#include "game/ui/R_Manager.h"
#include "game/ui/RateUsPanel.h"
#include "support/TestWorld.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using ReviewErrorCode = StoreReviewService::ReviewErrorCode;

namespace {

// Counts what the prompt asks of the store and answers the request with a chosen code.
class CountingReview : public StoreReviewService {
  public:
    explicit CountingReview(ReviewErrorCode error) : local_(error) {}
    void RequestReviewFlow(RequestDone done) override {
        // The call is counted and then passed on to the local service, which answers with the code
        // given to the constructor.
        ++requests;
        local_.RequestReviewFlow(std::move(done));
    }
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override {
        ++launches;
        // Kept so that a test can see that the launch received the info produced by the request.
        launchedToken = info.token;
        local_.LaunchReviewFlow(info, std::move(done));
    }
    int requests = 0;
    int launches = 0;
    std::string launchedToken;

  private:
    LocalStoreReview local_;
};

struct RateUsPanelTest : ::testing::Test {
    RateUsPanelTest() {
        // The lambda reads the member when it is called, not now, so a test can still swap in
        // another service before the review starts.
        R_Manager::createReviewManager = [this] { return review; };
        auto& root = GameObject::Create("Rate Us");
        prompt = &root.AddComponent<RateUsPanel>();
        auto& panel = GameObject::Create("Panel", &root.transform());
        panel.SetActive(false);
        prompt->rateusPanel = &panel;
        for (int i = 0; i < 5; ++i) {
            auto& star = GameObject::Create("Star " + std::to_string(i + 1), &panel.transform());
            star.SetActive(false);
            prompt->starImages.emplace_back(&star);
        }
        auto& noThanks = GameObject::Create("No Thanks", &panel.transform());
        auto& animator = noThanks.AddComponent<engine::Animator>();
        engine::AnimationClip pulse;
        pulse.name = "Pulse";
        pulse.length = 1.0f;
        pulse.loop = true;
        // The width swells from 1 to 1.2 at half a second and is back at 1 after a full second.
        pulse.tracks.push_back(
            {"", engine::AnimationClip::Property::ScaleX, {{0.0f, 1.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}}});
        animator.AddState(pulse);
        prompt->nothanksgb = &animator;
        auto& reviewObject = GameObject::Create("Review", &root.transform());
        reviewObject.AddComponent<R_Manager>();
        // Switched off before a frame has passed, so that no review is requested until the prompt
        // activates the object.
        reviewObject.SetActive(false);
        prompt->reviewManager = &reviewObject;
        tw.Frames(1);
    }
    ~RateUsPanelTest() override {
        // The factory is static and outlives the fixture. The lambda set in the constructor holds
        // this, so it has to be replaced by one that captures nothing.
        R_Manager::createReviewManager = [] { return std::make_shared<LocalStoreReview>(); };
    }

    std::vector<bool> Stars() const {
        std::vector<bool> lit;
        for (const auto& star : prompt->starImages)
            lit.push_back(star->activeSelf());
        return lit;
    }
    bool PanelShown() const { return prompt->rateusPanel->activeSelf(); }

    // Declared first and so destroyed last: the world is still there when the service and the
    // reference to the prompt go.
    testsupport::TestWorld tw;
    std::shared_ptr<CountingReview> review = std::make_shared<CountingReview>(ReviewErrorCode::NoError);
    Ref<RateUsPanel> prompt;
};

TEST_F(RateUsPanelTest, ThreeStarsCloseAfterHalfASecondWithoutAReviewAndNeverReturn) {
    prompt->CheckRateusPanel();
    ASSERT_TRUE(PanelShown());
    prompt->OnStarClick(3);
    EXPECT_EQ(prompt->selectedStars, 3);
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateUs"), 1);
    // The checks at 0.45 s and 0.55 s bracket the half second delay.
    tw.Seconds(0.45f);
    EXPECT_TRUE(PanelShown());
    tw.Seconds(0.1f);
    EXPECT_FALSE(PanelShown());
    // Leaves time for a late request, so the zero count below means that none was made.
    tw.Seconds(1.0f);
    EXPECT_EQ(review->requests, 0);
    // The answer stored as 1 keeps the panel closed when it is asked for again.
    prompt->CheckRateusPanel();
    EXPECT_FALSE(PanelShown());
}

TEST_F(RateUsPanelTest, FourStarsStartTheReviewAtOnceAndCloseShortlyAfter) {
    prompt->CheckRateusPanel();
    // Must exist before the click, because the click sets off the messages checked below.
    engine::LogCapture log;
    prompt->OnStarClick(4);
    EXPECT_TRUE(prompt->reviewManager->activeSelf());
    EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true, true, false}));
    // The panel is open at 0.1 s and closed at 0.2 s, well ahead of the half second a low rating
    // takes.
    tw.Seconds(0.1f);
    EXPECT_TRUE(PanelShown());
    tw.Seconds(0.1f);
    EXPECT_FALSE(PanelShown());
    tw.Seconds(1.0f);
    EXPECT_EQ(review->requests, 1);
    EXPECT_EQ(review->launches, 1);
    EXPECT_FALSE(review->launchedToken.empty()) << "the launch gets what the request returned";
    EXPECT_TRUE(log.Contains("Store review requested"));
    EXPECT_TRUE(log.Contains("Store review launched (" + review->launchedToken + ")"));
}

TEST_F(RateUsPanelTest, FiveStarsWithAStoreErrorCloseAsUsualAndLaunchNothing) {
    // Works after the fixture is built because the factory looks up this member only when
    // R_Manager asks for a service. The request then fails, which must stop the launch but neither
    // the closing nor the stored answer.
    review = std::make_shared<CountingReview>(ReviewErrorCode::PlayStoreNotFound);
    prompt->CheckRateusPanel();
    prompt->OnStarClick(5);
    EXPECT_EQ(Stars(), std::vector<bool>(5, true));
    tw.Seconds(1.0f);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(review->requests, 1);
    EXPECT_EQ(review->launches, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateUs"), 1);
}

TEST_F(RateUsPanelTest, NoThanksClosesAtOnceCountsAsAnAnswerAndResetsItsAnimation) {
    prompt->CheckRateusPanel();
    // A quarter of a second into the pulse the width lies between 1 and 1.2, so the reset has
    // something to undo.
    tw.Seconds(0.25f);
    auto& noThanks = prompt->nothanksgb->gameObject();
    ASSERT_NE(noThanks.transform().localScale().x, 1.0f);
    prompt->nothanksFun();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(noThanks.transform().localScale().x, 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RateUs"), 1);
    prompt->CheckRateusPanel();
    EXPECT_FALSE(PanelShown());
}

TEST_F(RateUsPanelTest, ThePromptSurvivesSceneLoads) {
    tw.world.scenes().Register(0, "Empty", [] {});
    tw.world.scenes().RequestLoad(0);
    tw.Frames(1);
    // The Ref would test false if the scene load had destroyed the prompt.
    ASSERT_TRUE(prompt);
    EXPECT_EQ(RateUsPanel::inst.get(), prompt.get());
}

TEST_F(RateUsPanelTest, TheReviewRunsOncePerReviewObject) {
    prompt->OpenURLDelayed();
    tw.Seconds(1.0f);
    // Switching the object off lets the second call activate it again, and even that must not send
    // another request.
    prompt->reviewManager->SetActive(false);
    prompt->OpenURLDelayed();
    tw.Seconds(1.0f);
    EXPECT_EQ(review->requests, 1);
}

TEST_F(RateUsPanelTest, ALowRatingIsThankedOnceThePromptHasClosedAndAHighOneGoesToTheStore) {
    for (int stars : {1, 3, 5}) {
        // Clears the answer stored by the previous round, as the prompt would otherwise stay
        // closed.
        engine::PlayerPrefs::SetInt("RateUs", 0);
        auto& thanks = GameObject::Create("Thanks", &prompt->transform());
        thanks.SetActive(false);
        prompt->thanks = &thanks;
        prompt->CheckRateusPanel();
        prompt->OnStarClick(stars);
        // Long enough for both delays: low ratings close at about 0.5 s, high ones before 0.2 s.
        tw.Seconds(0.55f);
        EXPECT_FALSE(PanelShown()) << stars;
        // Ratings 1 and 3 bring up the thank-you, 5 does not.
        EXPECT_EQ(thanks.activeSelf(), stars <= 3) << stars;
        // The thank-you has already been up for about 0.05 s by now, so waiting its full length
        // from here ends just after it should be gone.
        tw.Seconds(RateUsPanel::kThanksSeconds);
        EXPECT_FALSE(thanks.activeSelf()) << stars << ": the thank-you is short";
        engine::Destroy(thanks);
        tw.Frames(1);
    }
}

}  // namespace
