// The previews, the shop hub and the product popups: what each shows of the player's own home, the
// lines the keeper speaks, the badges the hub re-reads, the way back from a package's element, and
// what closes each; and a screenshot of the hub.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/AsyncTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/shop/ShopHelper.h"
#include "features/shop/hub/SceneDirodivo2.h"
#include "features/shop/membership/ControlShopContentMembership.h"
#include "features/shop/membership/PopupSubscriptionShop.h"
#include "features/shop/preview/ControlPreviewTrackItem.h"
#include "features/shop/preview/ControlPreviewTrackScroll.h"
#include "features/lobby/MainDialogHelper.h"
#include "features/shop/preview/PopupPreviewCharacter.h"
#include "features/shop/preview/PopupPreviewHome.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "features/shop/preview/PopupPreviewSticker.h"
#include "features/shop/preview/PopupPreviewTrack.h"
#include "features/shop/products/ControlProductDetailItem.h"
#include "features/shop/products/ControlShopTabItem.h"
#include "features/shop/products/PopupShop.h"
#include "features/shop/products/PopupSingleTrackShop.h"
#include "frame/FrameTestKit.h"
#include "frame/tasks/LoomTask.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAsyncOperation.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Track.h"
#include "models/gacha/Gacha.h"
#include "models/items/Item.h"
#include "models/shop/Product.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;

// Fixture for the popup tests. SetUp starts the game on a plain scene and makes a player global
// whose home and item list the tests compare against. A test opens a popup with Open, drives it
// through its buttons or methods, and steps the host until the result shows, because opening,
// closing and loading take place over several steps.
class ShopPopups : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = std::make_shared<Tonvale::User>();
        user->ID = 9;
        user->Token = "tok";
        // The last two arguments are the player's own home. The home preview falls back to
        // background.home and character.zove for whatever the previewed item does not replace.
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(9, "nick", "icon", "title", "border", "background.home", "character.zove"));
        // The tests depend on these keys: two backgrounds, one character, one sticker, and a
        // fragment that is none of these. No record is called "missing", which lets that key stand
        // for an item the catalogue lacks.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(
            R"([{"pk": 1, "key": "background.home", "category": 403}, {"pk": 2, "key": "background.sea", "category": 403},
                {"pk": 3, "key": "character.oruna", "category": 404}, {"pk": 4, "key": "fragment", "category": 0},
                {"pk": 5, "key": "sticker.star", "category": 450}])",
            tests::nodes::Item);
        // The product list stays empty. Tests that need a product build one themselves and hand it
        // straight to the popup.
        user->Products = tests::nodes::Records<Tonvale::Models::Product>("[]", tests::nodes::Product);
        // The global and the fixture share one User object, so a list a test replaces later, such
        // as Tracks or Gachas, is also what the game code reads.
        Tonvale::Global::SetUser(user);
    }
    // Shows a popup and returns it once it is open and has had 30 more steps to settle. The wait
    // is bounded at 60 steps and may run out, so the tests assert the returned pointer before
    // using it.
    template <class T, class A>
    T* Open(A args) {
        PopupManager::ShowPopup<T>(std::move(args), true, IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([] { return PopupManager::IsPopupOpend<T>(); }, 60);
        host.Step(30);
        return PopupManager::GetPopupFromOpenPopup<T>();
    }
    // Builds a product record with one fragment as its content. The pk becomes the ProductID, so
    // Product(1, 3) is product 1 of category 3, and the key is derived from it as product.p1.
    static Tonvale::Models::Product Product(int pk, int category, int state = 1) {
        return Tonvale::Models::Product(tests::ParsedJson(tests::nodes::Product(
            {{"pk", pk}, {"key", "product.p" + std::to_string(pk)}, {"category", category}, {"state", state}, {"moneyType", "fragment"},
             {"items", nlohmann::json::array({{{"key", "fragment"}, {"value", 1}}})}})));
    }

    // Raises the flag after the awaited task has completed normally; a task that throws leaves it
    // false. The task is taken by value so that this coroutine's frame keeps it alive while
    // suspended.
    static engine::Task<void> Ended(engine::Task<void> task, bool* ended) {
        co_await task;
        *ended = true;
    }
    // Lets a plain test body wait for a coroutine: the task starts here and the host is stepped
    // until Ended raises the flag. More than 60 steps counts as a failure.
    void RunToEnd(engine::Task<void> task) {
        bool ended = false;
        VodiVoza::LoomTaskExtension::Run(Ended(std::move(task), &ended));
        host.StepUntil([&ended] { return ended; }, 60);
        EXPECT_TRUE(ended);
    }

    // Kept so that tests can change the signed-in player's lists after SetUp has made the player
    // global.
    std::shared_ptr<Tonvale::User> user;
};

// An item takes the place of its own kind and leaves the other half of the home alone.
// background.sea changes the background and keeps character.zove, character.oruna does the
// reverse, and the fragment changes neither.
TEST_F(ShopPopups, AHomePreviewShowsTheItemAndKeepsTheRestOfThePlayersHome) {
    struct Case {
        const char* item;
        const char* character;
        const char* background;
    };
    const Case cases[] = {{"background.sea", "character.zove", "background.sea"},
                          {"character.oruna", "character.oruna", "background.home"},
                          {"fragment", "character.zove", "background.home"}};
    // The cases share one running game, so each round has to end with no popup open. Otherwise the
    // next wait could be met by the preview of the previous item.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto* preview = Open<Tonvale::UI::PopupPreviewHome>(Tonvale::UI::PopupPreviewHomeArgs(c.item));
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->PopupTitle(), "preview_home");
        EXPECT_EQ(preview->ShownCharacterKey(), c.character);
        EXPECT_EQ(preview->ShownBackgroundKey(), c.background);
        // The closed preview must not be touched through its pointer again, so the wait and the
        // count that follow ask the PopupManager.
        preview->ButtonClose->onClick.Invoke();
        host.StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewHome>(); }, 30);
        EXPECT_EQ(PopupManager::Count(), 0);
    }
}

// Covers both ways a key can be refused: no record at all, and a record of the wrong kind. The
// real sticker at the end shows that the same popup does stay open for a fitting key.
TEST_F(ShopPopups, APreviewOfAnItemTheCatalogueLacksOrOfANonStickerClosesAtOnce) {
    // Shown directly and not through Open, which would wait for an open popup that is not expected
    // to last.
    PopupManager::ShowPopup<Tonvale::UI::PopupPreviewHome>(Tonvale::UI::PopupPreviewHomeArgs("missing"), true, IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step(10);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewHome>());
    // "fragment" exists but is not a sticker, while "missing" has no record. The sticker preview
    // must close for either.
    for (const char* key : {"fragment", "missing"}) {
        SCOPED_TRACE(key);
        PopupManager::ShowPopup<Tonvale::UI::PopupPreviewSticker>(Tonvale::UI::PopupPreviewStickerArgs(key), false, IndicatorFlags::DO_NOT_OVERRIDE);
        host.Step(10);
        EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewSticker>());
    }
    auto* sticker = Open<Tonvale::UI::PopupPreviewSticker>(Tonvale::UI::PopupPreviewStickerArgs("sticker.star"));
    ASSERT_TRUE(sticker);
    // The expected name comes from the item itself, so the check holds whatever text the name
    // table gives.
    EXPECT_EQ(sticker->TextName->GetText(), user->ItemOfKey("sticker.star")->Name());
    sticker->ClosePopup();
    host.StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewSticker>(); }, 60);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewSticker>());
}

// The character stands full size and faded in; the back key leaves it open, its close button fades it out.
TEST_F(ShopPopups, TheCharacterPreviewFadesTheCharacterInAndOnlyItsCloseButtonClosesIt) {
    auto* preview = Open<Tonvale::UI::PopupPreviewCharacter>(Tonvale::UI::PopupPreviewCharacterArgs("character.oruna"));
    ASSERT_TRUE(preview);
    // The touch blocker goes inactive when the fade-in is over. Reading the alpha earlier could
    // catch a value between 0 and 1.
    host.StepUntil([preview] { return !preview->CtrPreventTouch->GetGameObject().ActiveSelf(); }, 120);
    const engine::Ref<Tonvale::UI::ControlCharacterBase> character = Tonvale::UI::MainDialogHelper::CharacterOf(preview->ControlMainDialog.Get());
    ASSERT_NE(Tonvale::Story::CharacterViewHelper::ObjectOf(character), nullptr);
    EXPECT_EQ(Tonvale::Story::CharacterViewHelper::CharacterKey(character), "character.oruna");
    EXPECT_FLOAT_EQ(Tonvale::Story::CharacterViewHelper::CharacterAndDecorationColor(character).a, 1.0f);
    const std::string name = "shop-preview-character-1280x720.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // A second copy is written if the environment variable names a folder. getenv gives null when
    // it is unset, and then the copy is skipped; its result does not affect the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);

    preview->ClosePopup();
    // Thirty steps pass before the check so that a close wrongly started by the back key would
    // have time to show.
    host.Step(30);
    ASSERT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewCharacter>()) << "the back key does not close it";
    preview->ButtonClose->onClick.Invoke();
    host.StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewCharacter>(); }, 60);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewCharacter>());
}

// Follows the selection through its states: track 1 by itself after loading, track 2 after a press
// on its row, and none after a second press on that same row.
TEST_F(ShopPopups, TheTrackPreviewSelectsTheFirstTrackAndPressingItAgainStopsItsPreview) {
    // The tracks are set before the popup opens because its arguments take the list from the
    // player.
    user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
        R"([{"pk": 1, "PackPk": 1, "state": 1, "title": "Zephyr"}, {"pk": 2, "PackPk": 1, "state": 1, "title": "Aurora"}])", tests::nodes::Track);
    auto* preview = Open<Tonvale::UI::PopupPreviewTrack>(
        Tonvale::UI::PopupPreviewTrackArgs(*user->Tracks, Tonvale::PreviewTrackType::DEFAULT, "Songs"));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->TextTitle->GetText(), "Songs");
    // The covers are looked for on the content host first.
    frametest::StepAwaiting(host, [preview] { return preview->CurrentTrack().has_value(); }, 3000);
    // Stops the test if nothing was selected in time, since the next line dereferences the
    // optional.
    ASSERT_TRUE(preview->CurrentTrack());
    EXPECT_EQ(preview->CurrentTrack()->TrackID, 1);
    auto& rows = preview->CtrPreviewTrackScroll->ControlPreviewTrackItemList;
    ASSERT_EQ(rows.size(), 2u);
    preview->OnClickScrollItem(*rows[1]);
    // The selection may be empty while the new track loads, so the condition tests for a value
    // before it reads the TrackID.
    frametest::StepAwaiting(host, [preview] { return preview->CurrentTrack() && preview->CurrentTrack()->TrackID == 2; }, 3000);
    EXPECT_EQ(preview->CurrentTrack()->TrackID, 2);
    // Row 1 is already the selected one, so this press clears the selection. Nothing has to load
    // for that, and two steps are enough.
    preview->OnClickScrollItem(*rows[1]);
    host.Step(2);
    EXPECT_FALSE(preview->CurrentTrack());
    // Only the first press of back counts; the back key never closes it.
    preview->ClosePopup();
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewTrack>());
    // The second press arrives while the first close may still be running. It must neither undo
    // the close nor leave a popup behind, which the final count of 0 confirms.
    preview->OnClickClosePopup();
    preview->OnClickClosePopup();
    host.StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupPreviewTrack>(); }, 60);
    EXPECT_EQ(PopupManager::Count(), 0);
}

// Walks from a package to one of its elements and back. The shop remembers the package in
// OriginProductForBackTrace on the way in, and clears it on the way back when the package's detail
// is shown again.
TEST_F(ShopPopups, BackFromAPackagesElementRestoresThePackage) {
    // No product is passed, so the shop opens on the note-skin tab with no detail showing.
    auto* shop = Open<Tonvale::UI::PopupShop>(Tonvale::UI::PopupShopArgs(Tonvale::Models::ProductCategory::NOTE_SKIN, std::nullopt));
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->ControlShopTabs[2]->IsActive());
    EXPECT_FALSE(shop->DetailItemActivated());
    const Tonvale::Models::Product package = Product(1, 3);
    // A package opened while another tab is shown switches to the music-pack tab first.
    RunToEnd(shop->ShowDetailAsync(package));
    host.Step(2);
    EXPECT_TRUE(shop->ControlShopTabs[1]->IsActive());
    EXPECT_FALSE(shop->ControlShopTabs[2]->IsActive());
    EXPECT_TRUE(shop->ControlProductDetailItems[0]->IsActive());
    // Category 2 uses detail item 1, while the package of category 3 uses detail item 0. The two
    // are therefore told apart by which detail item is active.
    const Tonvale::Models::Product element = Product(2, 2);
    RunToEnd(shop->ShowDetailAsyncFromPackage(package, element));
    host.Step(2);
    EXPECT_FALSE(shop->ControlProductDetailItems[0]->IsActive());
    EXPECT_TRUE(shop->ControlProductDetailItems[1]->IsActive());
    ASSERT_TRUE(shop->OriginProductForBackTrace);
    RunToEnd(shop->BackToOriginProduct(element));
    host.Step(2);
    EXPECT_FALSE(shop->OriginProductForBackTrace);
    EXPECT_FALSE(shop->ControlProductDetailItems[1]->IsActive());
    // Must hold before the next line, which dereferences the product shown by this detail item.
    ASSERT_TRUE(shop->ControlProductDetailItems[0]->IsActive());
    EXPECT_EQ(shop->ControlProductDetailItems[0]->CurrentProduct()->ProductID(), 1);
}

// The lookups are static, so no popup is opened. A tab index alone does not mean that a tab is
// shown: PLAYDECO gives 0 just as STAR_FRAGMENT does, and DARKMATTER_PACKAGE gives 3, yet
// IsShowTab is false for both PLAYDECO and DARKMATTER_PACKAGE.
TEST_F(ShopPopups, TheProductPopupsTablesPlaceEveryCategory) {
    using C = Tonvale::Models::ProductCategory;
    struct Case {
        C category;
        int32_t tab;
        int32_t detail;
        bool shown;
    };
    const Case cases[] = {{C::STAR_FRAGMENT, 0, 0, true},  {C::MUSIC_PACK, 1, 0, true},    {C::PACKAGE, 1, 0, true},
                          {C::NOTE_SKIN, 2, 1, true},      {C::CHARACTER_SKIN, 4, 2, true}, {C::CHARACTER_ROOT, 4, 2, true},
                          {C::DARKMATTER_PACKAGE, 3, 3, false}, {C::PLAYDECO, 0, 4, false}, {C::CHARMING, 0, 5, false},
                          {C::BACKGROUND, 0, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        EXPECT_EQ(Tonvale::UI::PopupShop::GetShopTabIndex(c.category), c.tab);
        EXPECT_EQ(Tonvale::UI::PopupShop::GetDetailIndex(c.category), c.detail);
        EXPECT_EQ(Tonvale::UI::PopupShop::IsShowTab(c.category), c.shown);
    }
}

TEST_F(ShopPopups, TheSingleTrackShopShowsItsBuyButtonWhileNotBoughtAndOnlyItsBackButtonClosesIt) {
    const Tonvale::Models::Product product(tests::ParsedJson(
        tests::nodes::Product({{"pk", 4}, {"key", "track.sample_neon_drift"}, {"category", 10}, {"state", 1}, {"moneyType", "fragment"}})));
    auto* popup = Open<Tonvale::UI::PopupSingleTrackShop>(Tonvale::UI::PopupSingleTrackShopArgs(product));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupTitle(), "singletrackshop");
    // The expected state is taken from the product, so the check ties the button to IsPurchased
    // and not to a fixed value.
    EXPECT_EQ(popup->ButtonPurchased->GetGameObject().ActiveSelf(), !product.IsPurchased());
    EXPECT_EQ(popup->TextTitle->GetText(), product.ProductName());
    // ClosePopup is what the back key calls. Here it must have no effect, and the popup's own
    // button is what closes it.
    popup->ClosePopup();
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupSingleTrackShop>());
    popup->ButtonBack->onClick.Invoke();
    host.StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupSingleTrackShop>(); }, 60);
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(ShopPopups, TheMembershipPopupShowsNoTimeWithoutAMembershipAndClosesWithTheBackKey) {
    auto* popup = Open<Tonvale::UI::PopupSubscriptionShop>(Tonvale::UI::PopupSubscriptionShopArgs());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupTitle(), "subscrible");
    ASSERT_TRUE(popup->ContentMembership);
    EXPECT_TRUE(popup->ContentMembership->IsShown());
    // Unlike the single-track shop, this popup does close on ClosePopup.
    popup->ClosePopup();
    host.StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupSubscriptionShop>(); }, 30);
    EXPECT_EQ(PopupManager::Count(), 0);
}

// Adds entering the hub scene and waiting for the keeper's typed line, on top of the player that
// ShopPopups sets up.
class ShopHub : public ShopPopups {
protected:
    // The scene change takes some steps, so the hub is awaited before it is returned. The result
    // is null if it does not come up within 60 steps, which is why the tests assert it.
    Tonvale::UI::SceneDirodivo2* Enter() {
        SwitchTo<Tonvale::UI::SceneDirodivo2>();
        host.StepUntil([] { return Current<Tonvale::UI::SceneDirodivo2>() != nullptr; }, 60);
        return Current<Tonvale::UI::SceneDirodivo2>();
    }
    // IsDialoging stays true while a line is being typed. The dialog text is complete only after
    // it turns false.
    void TypeToEnd(Tonvale::UI::SceneDirodivo2& hub) {
        host.StepUntil([&hub] { return !hub.IsDialoging(); }, 2000);
    }
};

TEST_F(ShopHub, TheKeeperGreetsWithTheFirstLineAndATouchWhileTypingChangesNothing) {
    Tonvale::UI::SceneDirodivo2* hub = Enter();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->SceneTitle(), "shop_dirodivo");
    EXPECT_TRUE(hub->IsDialoging());
    // Taken while the line is still being typed. It must differ from the finished text, which
    // shows that the line appears bit by bit.
    const std::string typed = hub->TextDialog->GetText();
    hub->ButtonVizi->onClick.Invoke();
    TypeToEnd(*hub);
    EXPECT_EQ(hub->TextDialog->GetText(), Tonvale::L::Get("script.vizi.shop.0"));
    EXPECT_NE(typed, hub->TextDialog->GetText());
    std::vector<std::string> lines;
    for (int i = 0; i < Tonvale::UI::SceneDirodivo2::DialogLineCount; ++i) lines.push_back(Tonvale::L::Get("script.vizi.shop." + std::to_string(i)));
    for (int touch = 0; touch < 3; ++touch) {
        hub->ButtonVizi->onClick.Invoke();
        host.Step(1);
        EXPECT_TRUE(hub->IsDialoging());
        TypeToEnd(*hub);
        EXPECT_NE(std::find(lines.begin(), lines.end(), hub->TextDialog->GetText()), lines.end()) << hub->TextDialog->GetText();
    }
}

TEST_F(ShopHub, TheBadgesAndTheEventTagFollowTheShopsState) {
    // A stored visit time of 0 makes the energy shop's alarm show. SaveEnergyShopTime then stores
    // a visit, and the alarm goes out once RefreshScene reads it again.
    Tonvale::UserConfigs::EnergyShopTime.SetValue(0);
    Tonvale::UI::SceneDirodivo2* hub = Enter();
    ASSERT_TRUE(hub);
    EXPECT_FALSE(hub->RectEventTag->ActiveSelf());
    EXPECT_TRUE(hub->RectEnergyShopAlarm->ActiveSelf());
    Tonvale::Helper::ShopHelper::SaveEnergyShopTime();
    hub->RefreshScene();
    EXPECT_FALSE(hub->RectEnergyShopAlarm->ActiveSelf());
    // The event tag needs a temporary gacha that has not closed; the far closing date keeps it
    // open. SetUp adds no gacha, so the tag starts hidden.
    user->Gachas = tests::nodes::Records<Tonvale::Models::Gacha>(
        ("[" + tests::nodes::Gacha({{"isTemporary", true}, {"closeDate", "2999-01-01T00:00:00Z"}}).dump() + "]").c_str());
    hub = Enter();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->RectEventTag->ActiveSelf());
}

TEST_F(ShopHub, ScreenshotOfTheShopHub) {
    Tonvale::UserConfigs::EnergyShopTime.SetValue(0);
    Tonvale::UI::SceneDirodivo2* hub = Enter();
    ASSERT_TRUE(hub);
    // The line is typed out first so that the picture does not catch a half-written sentence.
    TypeToEnd(*hub);
    host.Step(10);
    const std::string name = "shop_hub.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    // Loading the file again proves that a readable image was written, beyond the capture
    // reporting success.
    EXPECT_TRUE(engine::Texture::Load(path));
}

}  // namespace
