/*
 * Checks the skin shop from generating its buttons to storing the chosen skin, including skins
 * that are unlocked by an advert. The fixture prepares an inactive shop with eight skins, and Open
 * activates it and waits for the buttons, so stored preferences, levels and markers are set up
 * before that call. A choice can then reach four places: the button highlight, the markers of the
 * current level, the stored index and the image of the worn skin. The helpers read the first two
 * back, and the tests read the others directly.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "game/level/LevelManager.h"
#include "game/level/Marker.h"
#include "game/modes/MaskLevelManager.h"
#include "game/modes/MaskUIManager.h"
#include "game/services/AMAnalytics.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/RewardedVideoAdCaller.h"

using namespace game;
using engine::GameObject;
using engine::Ref;

namespace {

struct SkinShopTest : ::testing::Test {
    SkinShopTest() {
        // The instant network is installed before any shop or adverts manager exists, so whatever
        // is created later meets it rather than the local one.
        Services::Install(adverts);
        auto& panel = GameObject::Create("Skin Shop");
        panel.SetActive(false);
        shop = &panel.AddComponent<SkinShop>();
        shop->skinSprites = uitest::SkinSprites(8);
        shop->content = &GameObject::Create("Content", &panel.transform()).transform();
        shop->buttonTemplate = uitest::SkinButtonTemplate();
        // Skins 3 and 5 are offered for an advert. The repeated 3 matters to the test that counts
        // overlay listeners.
        shop->adIndices = {3, 5, 3};
    }
    ~SkinShopTest() override { uitest::RestoreAdverts(); }

    // Activation alone is not enough for a test to read the buttons, so two frames run before it
    // returns.
    void Open() {
        shop->gameObject().SetActive(true);
        tw.Frames(2);
    }

    // A marker whose pivot holds a body and three skins.
    Marker& MakeMarker() {
        tw.world.BeginBuild();  // the marker finds its skins when it wakes
        auto& object = GameObject::Create("Marker");
        auto& pivot = GameObject::Create("Pivot", &object.transform());
        GameObject::Create("Body", &pivot.transform());
        for (int i = 0; i < 3; ++i)
            GameObject::Create("Skin " + std::to_string(i), &pivot.transform());
        // The pivot is assigned after the component is added, which works because waking is held
        // back until EndBuild.
        auto& marker = object.AddComponent<Marker>();
        marker.pivot = &pivot.transform();
        tw.world.EndBuild();
        return marker;
    }

    // Gives the lowest active position in the marker's list, or -1 when no skin is active.
    int ActiveSkin(const Marker& marker) const {
        for (std::size_t i = 0; i < marker.markers.size(); ++i)
            if (marker.markers[i]->activeSelf())
                return static_cast<int>(i);
        return -1;
    }

    // Returns the indices of the lit buttons in button order. Comparing the whole list also
    // catches a second highlight left behind, which a check of one button would miss.
    std::vector<int> Highlighted() const {
        std::vector<int> on;
        for (const auto& button : shop->buttons)
            if (button->selectedImg->activeSelf())
                on.push_back(button->index);
        return on;
    }

    testsupport::TestWorld tw;
    std::shared_ptr<uitest::InstantAdverts> adverts = std::make_shared<uitest::InstantAdverts>();
    Ref<SkinShop> shop;
};

// The level and its marker exist before the shop opens, because opening is what applies the stored
// skin here. The test stores no choice itself and expects index 0 in the highlight, on the marker
// and in the preferences.
TEST_F(SkinShopTest, FirstStartHighlightsAndAppliesSkinZero) {
    auto& level = GameObject::Create("Level").AddComponent<LevelManager>();
    Marker& marker = MakeMarker();
    level.markers = {&marker};
    Open();
    ASSERT_EQ(shop->buttons.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(shop->buttons[static_cast<std::size_t>(i)]->index, i);
        EXPECT_EQ(shop->buttons[static_cast<std::size_t>(i)]->itemImage->sprite(),
                  shop->skinSprites[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(Highlighted(), std::vector<int>{0});
    EXPECT_EQ(ActiveSkin(marker), 0);
    EXPECT_EQ(Preferences::MarkerSelectedIndex(), 0);
}

// With eight skins the valid indices are 0 to 7. A stored 12 lights no button, and opening the
// shop neither clamps nor overwrites it.
TEST_F(SkinShopTest, StoredIndexBeyondTheSkinsHighlightsNothing) {
    Preferences::SetMarkerSelectedIndex(12);
    Open();
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(Preferences::MarkerSelectedIndex(), 12);
}

TEST_F(SkinShopTest, SelectingMovesTheHighlightAndPutsTheSkinOnEveryMarker) {
    auto& level = GameObject::Create("Level").AddComponent<LevelManager>();
    Marker& first = MakeMarker();
    Marker& second = MakeMarker();
    level.markers = {&first, &second};
    Open();
    shop->buttons[2]->SelectMarker();
    EXPECT_EQ(Highlighted(), std::vector<int>{2});
    EXPECT_EQ(ActiveSkin(first), 2);
    EXPECT_EQ(ActiveSkin(second), 2);
    EXPECT_EQ(Preferences::MarkerSelectedIndex(), 2);
    // This path changes the marker and the stored index but not the highlight, so afterwards
    // button 2 is still lit while skin 1 is worn and stored.
    shop->SlectForSingle(1);
    EXPECT_EQ(Highlighted(), std::vector<int>{2}) << "the single selection leaves the buttons alone";
    EXPECT_EQ(ActiveSkin(first), 1);
    EXPECT_EQ(Preferences::MarkerSelectedIndex(), 1);
}

// Both kinds of level are present, each with its own marker. Under a mask screen the choice goes
// to the mask level's marker, and the main level's marker stays on skin 0.
TEST_F(SkinShopTest, MaskScreensSelectOnTheMaskLevelMarkers) {
    GameObject::Create("MaskUIManager").AddComponent<MaskUIManager>();
    auto& mainLevel = GameObject::Create("Level").AddComponent<LevelManager>();
    auto& maskLevel = GameObject::Create("Mask Level").AddComponent<MaskLevelManager>();
    Marker& mainMarker = MakeMarker();
    Marker& maskMarker = MakeMarker();
    mainLevel.markers = {&mainMarker};
    maskLevel.markers = {&maskMarker};
    Open();
    shop->SelectedMarker(2);
    EXPECT_EQ(ActiveSkin(maskMarker), 2);
    EXPECT_EQ(ActiveSkin(mainMarker), 0);
}

// No level manager is created, so there is no marker to dress. The highlight and the stored index
// must change all the same.
TEST_F(SkinShopTest, WithoutALevelTheChoiceIsStillStored) {
    Open();
    shop->SelectedMarker(4);
    EXPECT_EQ(Highlighted(), std::vector<int>{4});
    EXPECT_EQ(Preferences::MarkerSelectedIndex(), 4);
}

TEST_F(SkinShopTest, AdvertSkinListedTwiceGetsOneOverlayListener) {
    // The unlock has to be stored before opening, since the listeners are attached while the
    // buttons are set up. The three counts below then cover a locked advert skin (3), an unlocked
    // one (5) and a skin that is not in the advert list (4).
    Preferences::SetMarkerUnlock(5);
    Open();
    const auto& locked = shop->buttons[3];
    auto* overlay = locked->adBtn->GetComponent<engine::Button>();
    EXPECT_EQ(overlay->onClick.Count(), 1u);
    // The duplicate entry must not add a second caller component either, or one click could ask
    // for two adverts.
    ASSERT_EQ(locked->gameObject().GetComponents<RewardedVideoAdCaller>().size(), 1u);
    EXPECT_TRUE(locked->videoAdCaller->isChildRew);
    EXPECT_EQ(shop->buttons[5]->adBtn->GetComponent<engine::Button>()->onClick.Count(), 0u)
        << "an unlocked advert skin needs no offer";
    EXPECT_EQ(shop->buttons[4]->adBtn->GetComponent<engine::Button>()->onClick.Count(), 0u);
}

TEST_F(SkinShopTest, OpeningThePanelHidesTheOverlaysEveryTimeWithoutRegenerating) {
    Open();
    ASSERT_EQ(shop->buttons.size(), 8u);
    EXPECT_FALSE(shop->buttons[3]->adBtn->activeSelf());
    shop->gameObject().SetActive(false);
    // The overlay is shown while the panel is closed, so the reopening has something to hide. It
    // is still visible straight after activation and gone within 0.05 s, which shows that the
    // hiding happens a little later than the activation itself.
    shop->buttons[3]->SetLockedState();
    shop->gameObject().SetActive(true);
    EXPECT_TRUE(shop->buttons[3]->adBtn->activeSelf());
    tw.Seconds(0.05f);
    EXPECT_FALSE(shop->buttons[3]->adBtn->activeSelf());
    EXPECT_EQ(shop->buttons.size(), 8u);
    // Counting the children as well as the list would reveal a second set of buttons created under
    // the content object.
    EXPECT_EQ(shop->content->childCount(), 8);
}

// Follows one click through the whole chain: the overlay's listener asks for an advert, the
// instant network pays out during that call, and the reward unlocks, selects and reports the skin.
// No frame runs between the click and the checks, so all of it has to happen inside Invoke.
TEST_F(SkinShopTest, EarnedAdvertSkinIsUnlockedSelectedAndReported) {
    GameObject::Create("AdsManager").AddComponent<AdsManager>();
    GameObject::Create("AMAnalytics").AddComponent<AMAnalytics>();
    shop->gameObject().SetActive(true);
    tw.Frames(2);
    // Capturing starts after the shop has opened, so records written during start-up are not
    // counted.
    AnalyticsCapture capture;
    shop->buttons[3]->adBtn->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(adverts->shows, 1);
    EXPECT_EQ(Preferences::GetMarkerUnlock(3), 1);
    EXPECT_EQ(Preferences::MarkerSelectedIndex(), 3);
    EXPECT_EQ(Highlighted(), std::vector<int>{3});
    EXPECT_FALSE(shop->buttons[3]->adBtn->activeSelf());
    int reports = 0;
    for (const auto& record : capture.Of("placement")) {
        // Other events may share the placement channel, so just the rewarded ones are counted, and
        // exactly one is expected.
        if (record["event"] == "RewardedAdPlacement") {
            ++reports;
            EXPECT_EQ(record["params"], (nlohmann::ordered_json{{"PenSelection", ""}}));
        }
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(SkinShopTest, AdvertSkinWithAdsStopOffersNothing) {
    GameObject::Create("AdsManager").AddComponent<AdsManager>();
    Preferences::SetAdsStop(1);
    Open();
    // Calls the reward request directly instead of clicking the overlay. With adverts stopped,
    // nothing is shown and the skin stays locked, so stopping adverts does not hand the skin out
    // for free.
    shop->buttons[3]->Rewarded();
    EXPECT_EQ(adverts->shows, 0);
    EXPECT_EQ(Preferences::GetMarkerUnlock(3), 0);
}

TEST_F(SkinShopTest, ABrokenTemplateEndsGenerationWithAnError) {
    shop->buttonTemplate = engine::Template("Plain", [](engine::Transform* parent) -> GameObject& {
        return GameObject::Create("Plain", parent);
    });
    // The capture must exist before Open, because the error is logged while the buttons are
    // generated. One error for eight skins shows that generation ends at skin 0 instead of failing
    // again for the rest.
    engine::LogCapture log;
    Open();
    EXPECT_TRUE(shop->buttons.empty());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("no SkinButton for skin 0"), std::string::npos);
}

TEST_F(SkinShopTest, ASecondShopRemovesItself) {
    Open();
    // The object is held by Ref because it is destroyed during the next frame. The Ref then tests
    // false, where a plain reference would dangle.
    Ref<GameObject> second = &GameObject::Create("Second Shop");
    second->AddComponent<SkinShop>();
    tw.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SkinShop::instance.get(), shop.get());
}

TEST_F(SkinShopTest, TheOpenerShowsTheSkinBeingWornAtOnce) {
    auto& image = GameObject::Create<engine::RectTransform>("Worn").AddComponent<engine::Image>();
    shop->wornSkinImage = &image;
    Open();
    // No frame runs between the choice and the check, so the image has to change inside the call.
    // Both ways of selecting a skin are covered.
    shop->SelectedMarker(4);
    EXPECT_EQ(image.sprite(), shop->skinSprites[4]);
    shop->SlectForSingle(6);
    EXPECT_EQ(image.sprite(), shop->skinSprites[6]);
}

}  // namespace
