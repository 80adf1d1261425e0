/*
 * Exercises the advert and consent panels the way a player meets them: drawn over the game, read
 * as text and tapped with a pointer. Some tests open an advert panel directly and hold on to it,
 * while others start a manager and search the live objects for the panel its service opened. Taps
 * travel through the input queue and need frames to take effect, so the results are read only
 * after time has moved on.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "ScriptedServices.h"
#include "ServiceFixture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/RenderQueue.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "game/core/Accessibility.h"
#include "game/services/LocalAdvertPanel.h"
#include "game/services/LocalConsentPanel.h"
#include "game/services/UmpManager.h"

using namespace game;
using servicetests::FailingConsent;
using servicetests::ServiceFixture;

namespace {

// The resolution is set before a test builds anything, so layout and tap positions refer to the
// same portrait screen.
struct LocalPanelsTest : ServiceFixture {
    LocalPanelsTest() { engine::Screen::SetResolution(1080, 1920); }

    // Presses and releases the pointer over the middle of a button, as a player would.
    void Tap(const engine::Button& button) {
        auto corners = static_cast<engine::RectTransform&>(button.transform()).GetWorldCorners();
        // Corners 0 and 2 are diagonally opposite, so their average is the middle: (100, 200) and
        // (300, 400) give (200, 300).
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2.0f,
                                     (corners[0].y + corners[2].y) / 2.0f};
        engine::Input::QueuePointer({engine::PointerAction::Press, centre});
        engine::Input::QueuePointer({engine::PointerAction::Release, centre});
        // Queued pointer events do nothing until frames run, so the helper returns only after the
        // tap has been handled.
        tw.Frames(2);
    }
    template <typename Panel>
    static Panel* Find() {
        // Null means no such panel is alive. Tests rely on this both to find a panel and to prove
        // that it has gone.
        auto found = engine::FindObjectsOfType<Panel>();
        return found.empty() ? nullptr : found.front();
    }
    static std::vector<std::string> Texts(const LocalAdvertPanel& panel) {
        std::vector<std::string> texts;
        for (engine::Text* text : panel.GetComponentsInChildren<engine::Text>())
            texts.push_back(text->text());
        return texts;
    }
    // Matches a whole label, not a part of one, so a countdown must show exactly the expected
    // number.
    static bool Shows(const LocalAdvertPanel& panel, const std::string& text) {
        auto texts = Texts(panel);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The topmost canvas the platform draws.
    static engine::Canvas* TopCanvas() {
        auto canvases = engine::RenderQueue::Canvases();
        return canvases.empty() ? nullptr : canvases.back();
    }
};

TEST_F(LocalPanelsTest, RewardedAdvertCoversTheScreenAndCanBeClosedOnlyOnceEarned) {
    engine::GameObject& gameCanvas = engine::GameObject::Create<engine::RectTransform>("Game UI");
    // The raised sorting order makes the later check meaningful: the advert must come out above a
    // game canvas that already asks to be drawn high.
    gameCanvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
    int earned = 0;
    int closed = 0;
    LocalAdvertPanel& panel = LocalAdvertPanel::Show(
        "LocalMediation", true, [&] { ++earned; }, [&] { ++closed; });
    // The Ref can still be tested after the object is destroyed, which the plain panel reference
    // cannot, so the last check goes through it.
    engine::Ref<engine::GameObject> object = &panel.gameObject();
    // With 1.6 s left after 1.45 s, the advert lasts about 3 s. The next 2 s bring the clock to
    // 3.45 s, just past the moment of the reward.
    tw.Seconds(1.45f);
    EXPECT_EQ(TopCanvas(), panel.GetComponent<engine::Canvas>());
    EXPECT_TRUE(Shows(panel, "广告"));
    EXPECT_TRUE(Shows(panel, "已静音"));
    EXPECT_TRUE(Shows(panel, "广告 1.6 秒后结束"));
    ASSERT_NE(panel.closeButton(), nullptr);
    // The button exists from the start but is inactive until the reward is earned, so a non-null
    // pointer does not mean that it can be tapped.
    EXPECT_FALSE(panel.closeButton()->gameObject().activeInHierarchy());
    tw.Seconds(2.0f);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(Shows(panel, "已获得奖励"));
    ASSERT_TRUE(panel.closeButton()->gameObject().activeInHierarchy());
    EXPECT_EQ(panel.closeButton()->gameObject().name(), LocalAdvertPanel::kCloseButtonName);
    tw.Seconds(5.0f);
    EXPECT_TRUE(object);  // it waits for the player
    Tap(*panel.closeButton());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(earned, 1);
    EXPECT_FALSE(object);
}

// The stand-in panels speak the language of the screens around them.
TEST_F(LocalPanelsTest, TheAdvertPanelSpeaksThePlayersLanguage) {
    struct Case {
        Language language;
        const char* from;
        const char* sound;
        const char* countdown;
        const char* rewarded;
    };
    const Case cases[] = {
        {Language::Chinese, "来自 LocalFallback 的激励视频", "有声音", "广告 1.6 秒后结束", "已获得奖励"},
        {Language::English, "Rewarded video from LocalFallback", "Sound on", "Advert ends in 1.6 s",
         "Reward earned"},
    };
    for (const Case& c : cases) {
        // The language is chosen before the panel is shown, so its labels are built in that
        // language from the beginning.
        Accessibility::SetLanguage(c.language);
        LocalAdvertPanel& panel = LocalAdvertPanel::Show(
            "LocalFallback", false, [] {}, [] {});
        tw.Seconds(1.45f);
        EXPECT_TRUE(Shows(panel, c.from)) << c.from;
        EXPECT_TRUE(Shows(panel, c.sound)) << c.sound;
        EXPECT_TRUE(Shows(panel, c.countdown)) << c.countdown;
        tw.Seconds(2.0f);
        EXPECT_TRUE(Shows(panel, c.rewarded)) << c.rewarded;
        // The panel is removed, and a frame run, before the next case opens its own, so the two do
        // not overlap.
        engine::Destroy(panel.gameObject());
        tw.Frames(1);
    }
    // The language outlives this test, so it is put back. The checks in the loop do not stop the
    // test when they fail, so this line is still reached.
    Accessibility::SetLanguage(Language::Chinese);
}

TEST_F(LocalPanelsTest, TapsUnderTheAdvertDoNotReachTheGame) {
    engine::GameObject& gameCanvas = engine::GameObject::Create<engine::RectTransform>("Game UI");
    gameCanvas.AddComponent<engine::Canvas>();
    engine::GameObject& under =
        engine::GameObject::Create<engine::RectTransform>("Next", &gameCanvas.transform());
    // Larger than the 1080 by 1920 screen in both directions, so the button fills the area below
    // the advert. Zero presses then means that the panel took the tap.
    static_cast<engine::RectTransform&>(under.transform()).SetSizeDelta({2000.0f, 3000.0f});
    under.AddComponent<engine::Image>();
    engine::Button& next = under.AddComponent<engine::Button>();
    int presses = 0;
    next.onClick.Add([&] { ++presses; });
    LocalAdvertPanel::Show(
        "LocalMediation", false, [] {}, [] {});
    tw.Frames(1);
    Tap(next);
    EXPECT_EQ(presses, 0);
}

TEST_F(LocalPanelsTest, PlayerClosingAnAdvertThatPaysNothingGetsNoReward) {
    Install(LocalAdMode::CloseEarly);
    AdsManager& ads = engine::GameObject::Create("AdsManager").AddComponent<AdsManager>();
    tw.Seconds(2.0f);
    ASSERT_TRUE(ads.IsVideoLoaded());
    int rewards = 0;
    // An advert is already loaded, so the offer shows it at once instead of only being stored.
    AdsManager::Offer([&] { ++rewards; });
    tw.Seconds(1.0f);
    LocalAdvertPanel* panel = Find<LocalAdvertPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->closeButton()->gameObject().activeInHierarchy());
    Tap(*panel->closeButton());
    EXPECT_EQ(Find<LocalAdvertPanel>(), nullptr);
    EXPECT_TRUE(log.Contains("RewardedAd hidden event received"));
    // The extra seconds give a late reward time to arrive, so zero here means that closing early
    // cancelled it for good.
    tw.Seconds(3.0f);
    EXPECT_EQ(rewards, 0);
}

TEST_F(LocalPanelsTest, RequiredConsentShowsTheFormUntilThePlayerAnswers) {
    Setting("consent", "required", true);
    engine::GameObject::Create("UmpManager").AddComponent<UmpManager>();
    tw.Seconds(1.0f);
    LocalConsentPanel* panel = Find<LocalConsentPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TopCanvas(), panel->GetComponent<engine::Canvas>());
    // Declining is an answer too: the form closes and does not come back, and the single record
    // says that adverts are not personalised.
    Tap(*panel->declineButton());
    EXPECT_EQ(Find<LocalConsentPanel>(), nullptr);
    // The form is loaded again, and stays hidden now that consent has been given.
    tw.Seconds(2.0f);
    EXPECT_EQ(Find<LocalConsentPanel>(), nullptr);
    const auto answers = analytics.Of("consent");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["personalised"], false);
}

// Without the "required" setting used above, the manager starts as usual but opens no panel.
TEST_F(LocalPanelsTest, ConsentNotRequiredShowsNoForm) {
    engine::GameObject::Create("UmpManager").AddComponent<UmpManager>();
    tw.Seconds(2.0f);
    EXPECT_EQ(Find<LocalConsentPanel>(), nullptr);
}

TEST_F(LocalPanelsTest, ConsentRequestCarriesTheDebugSettingsAndErrorsAreLoggedThrice) {
    auto consent = std::make_shared<FailingConsent>();
    Services::Install(std::shared_ptr<ConsentService>(consent));
    UmpManager& ump = engine::GameObject::Create("UmpManager").AddComponent<UmpManager>();
    // Set before any frame runs, because the consent request is built during start-up and must
    // already see the flag.
    ump.isTest = true;
    tw.Frames(2);
    ASSERT_TRUE(consent->given.has_value());
    EXPECT_FALSE(consent->given->tagForUnderAgeOfConsent);
    EXPECT_EQ(consent->given->debugSettings.debugGeography, ConsentService::DebugGeography::EEA);
    EXPECT_EQ(consent->given->debugSettings.testDeviceHashedIds,
              (std::vector<std::string>{"", GameSettings::Text("consent.testDeviceId")}));
    // One failure writes three lines. Comparing the whole list fixes their order and also rules
    // out a fourth.
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"Consent Error >> 7: Publisher misconfiguration",
                                                      "Consent Error Message >> Publisher misconfiguration",
                                                      "Consent Error Code >> 7"}));
    // A failed request ends the sequence, so no form is loaded after it.
    EXPECT_EQ(consent->formLoads, 0);
}

}  // namespace
