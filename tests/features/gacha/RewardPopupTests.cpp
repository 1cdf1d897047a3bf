// The reward popup: the order and filter of its lines, the merged row of small items, the large items
// one by one, the character reveal and its skip, the product and bundle reward helpers, and its look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Texture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "features/gacha/PopupReward3.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/shop/music/ControlShopMusicTrackItem.h"
#include "features/story/characters/ControlCharacterImage.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/shop/Product.h"
#include "models/shop/ProductBundle.h"
#include "net/ServerHosts.h"
#include "platform/Files.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::L;
using Tonvale::Models::RewardCategory;
using Tonvale::Models::RewardItem;
using namespace Tonvale::UI;
namespace Models = Tonvale::Models;

// The category is assigned after construction, so a test decides it whatever the key looks like.
RewardItem Line(const std::string& key, int64_t value, RewardCategory category) {
    RewardItem line(key, value);
    line.Category = category;
    return line;
}

// Keeps duplicates and order, so one vector comparison checks the sort, the filter and the count
// together.
std::vector<std::string> Keys(const std::vector<RewardItem>& lines) {
    std::vector<std::string> keys;
    for (const RewardItem& line : lines) keys.push_back(line.Key());
    return keys;
}

// Drives a real popup frame by frame against a small catalogue and a local test server. A test
// opens the popup with Show, steps until a page is ready, reads the popup's controls, then taps on
// with Confirm until Closed holds. Waits are bounded, so a popup that hangs ends in a failed
// expectation instead of an endless loop.
class RewardPopup : public accounttest::AccountPopupTest {
protected:
    // The base SetUp has to run first, because the lines after it already use its server and user.
    void SetUp() override {
        AccountPopupTest::SetUp();
        // Set before any popup opens, so that a cover request goes to the test server, where the
        // route below answers it.
        Tonvale::ServerHosts::Set(Tonvale::ServerHosts::ApiBaseUrl(), server.BaseUrl());
        const std::string png = platform::Files::ReadAllText(tests::TestFolders::Content() + "/sprite/white.png").Value();
        // Both tracks name cover1.png, so this one route serves either of them. The Connection:
        // close header tells the client not to keep the connection for another request.
        server.On("GET", "/covfiles/cover1.png", {200, png, "image/png", {{"Connection", "close"}}});
        user->Items = tests::nodes::Records<Models::Item>(R"([
            {"pk": 1, "key": "icon.star", "category": 100}, {"pk": 2, "key": "fragment", "category": 0},
            {"pk": 3, "key": "darkmatter", "category": 1}])", tests::nodes::Item);
        // The records are joined by pk: both tracks carry PackPk 7, which is this pack, and map 21
        // further down carries TrackPk 11, which is "track.eleven". Changing a pk on one side
        // alone breaks the pack title in the track guide and the track list of the pack page.
        user->Packs = tests::nodes::Records<Models::Pack>(R"([{"pk": 7, "packItemKey": "pack.seven", "title": "Seven"}])", tests::nodes::Pack);
        user->Tracks = tests::nodes::Records<Models::Track>(R"([
            {"pk": 11, "trackItemKey": "track.eleven", "title": "Eleven", "PackPk": 7, "coverFileName": "cover1.png"},
            {"pk": 12, "trackItemKey": "track.twelve", "title": "Twelve", "PackPk": 7, "coverFileName": "cover1.png"}])",
                                                            tests::nodes::Track);
        // Each clip holds 4800 mono samples at 48000 Hz, so it lasts 0.1 s. Its name is the pool
        // path itself, which is what PlayedDuring collects and the reveal tests search for.
        for (const char* path : {"sfx/sfx_rewardchar0", "sfx/sfx_rewardchar1", "sfx/sfx_rewardchar2", "sfx/sfx_noahmove"})
            VodiVoza::UI::SceneManager::GetSfxsPool()[path] = engine::AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, path);
        user->Maps = tests::nodes::Records<Models::Map>(R"([{"pk": 21, "TrackPk": 11, "mapItemKey": "map.eleven", "mode": 3, "difficulty": 9}])",
                                                        tests::nodes::Map);
    }
    // Returns the open popup for the caller to assert on, as the result of the wait is not checked
    // here. With `special` only the first line is passed on, so the list must not be empty then
    // and further lines are ignored.
    PopupReward3* Show(std::vector<RewardItem> lines, bool special = false) {
        if (special)
            PopupManager::ShowPopup<PopupReward3>(PopupReward3Args(lines.front(), true), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        else
            PopupManager::ShowPopup<PopupReward3>(PopupReward3Args(std::move(lines)), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        StepUntil([] { return PopupManager::IsPopupOpend<PopupReward3>(); }, 30);
        return PopupManager::GetPopupFromOpenPopup<PopupReward3>();
    }
    // A character line, whose template is a bare character view.
    PopupReward3* ShowCharacter() {
        // The template name equals the key of the reward line below, and it must be registered
        // before Show, since the popup builds the figure while it runs. The view gets a main image
        // and one decoration, which are the two things the reveal tests look at.
        engine::TemplateRegistry::Main().Register("character.nova", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto& view = root.AddComponent<ControlCharacterImage>();
            engine::GameObject& figure = *engine::GameObject::Create("Figure", &root);
            figure.AddComponent<engine::RectTransform>();
            view.ImageMain = &figure.AddComponent<engine::Image>();
            view.SpriteCharacters = {nullptr};
            engine::GameObject& hat = *engine::GameObject::Create("Decoration", &root);
            hat.AddComponent<engine::RectTransform>();
            hat.AddComponent<engine::Image>();
            view.ControlCharacterDecorationList.push_back(&hat.AddComponent<ControlCharacterDecorationImage>());
            // The decoration starts switched off, so finding it on later proves that the reveal
            // turned it on.
            hat.SetActive(false);
        });
        return Show({Line("character.nova", 1, RewardCategory::CHARACTER)});
    }
    // Reads the decoration's own active flag and not the hierarchy, so a hidden parent does not
    // change the answer. A view without decorations counts as not shown.
    static bool DecorationShown(const ControlCharacterBase& view) {
        return !view.ControlCharacterDecorationList.empty() && view.ControlCharacterDecorationList.front()->GetGameObject().ActiveSelf();
    }
    // Steps until the confirm button takes a tap, then taps it.
    bool Confirm(PopupReward3& popup) {
        // The button must be both interactable and visible, since either can hold without the
        // other. If that does not happen within the limit, nothing is tapped and false is
        // returned, which stops the calling test at its ASSERT_TRUE.
        if (!StepUntil([&] { return popup.ButtonOk->Interactable() && popup.ButtonOk->GetGameObject().ActiveInHierarchy(); }, 300)) return false;
        Tap(*popup.ButtonOk);
        return true;
    }
    // The effect paths that play on some frame of the next `frames`.
    std::set<std::string> PlayedDuring(int frames) {
        // Sources are sampled once after each step, so a clip has to be playing at the end of some
        // frame to be noticed. The call always uses up all its frames, which means the popup moves
        // on by that much as well.
        std::set<std::string> played;
        for (int i = 0; i < frames; ++i) {
            host.Step();
            for (auto& source : VodiVoza::UI::SceneManager::singleton->AudioSourceSfxs)
                if (source && source->IsPlaying() && source->Clip()) played.insert(source->Clip()->name);
        }
        return played;
    }
    static bool Shown(const engine::Component* component) { return component && component->GetGameObject().ActiveInHierarchy(); }
    static bool Closed() { return !PopupManager::IsPopupOpend<PopupReward3>(); }
    // Gives the lowest visible index in RectRewardType, or -1 when no panel is visible. The tests
    // below meet 0 for an icon, 5 for a pack, 6 for a character, 8 for a track and 10 for a map.
    int ShownPanel(const PopupReward3& popup) const {
        for (std::size_t i = 0; i < popup.RectRewardType.size(); ++i)
            if (Shown(popup.RectRewardType[i].Get())) return static_cast<int>(i);
        return -1;
    }
};

// Nine lines go in and six come out: the root character, the vovire ticket and the royal ticket
// are dropped. "icon.b" stays ahead of "icon.a", and "fragment" ahead of "darkmatter", because
// lines of one category keep their input order; a sort that also compared keys would swap both
// pairs.
TEST(RewardPopupOrder, SortsStablyByCategoryAndDropsTheNeverShownLines) {
    const std::vector<RewardItem> lines{
        Line("track.a", 1, RewardCategory::TRACK),         Line("rootcharacter.x", 1, RewardCategory::ROOTCHARACTER),
        Line("icon.b", 1, RewardCategory::ICON),           Line("fragment", 5, RewardCategory::OTHER),
        Line("vovireticket.y", 1, RewardCategory::VOVIRE_TICKET), Line("icon.a", 1, RewardCategory::ICON),
        Line("royal.z", 1, RewardCategory::BATTLEPASS_ROYALTICKET), Line("darkmatter", 5, RewardCategory::OTHER),
        Line("map.c", 1, RewardCategory::MAP),
    };
    EXPECT_EQ(Keys(PopupReward3::SortedRewardList(lines)),
              (std::vector<std::string>{"icon.b", "icon.a", "track.a", "map.c", "fragment", "darkmatter"}));
}

// Small categories share the merged row, while large ones get a page each. The gauge counts as
// large even though it has no panel of its own, a case the test of lines without a panel walks
// through.
TEST(RewardPopupOrder, SmallAndLargeCategories) {
    const struct {
        RewardCategory category;
        bool small;
    } cases[] = {{RewardCategory::ICON, false},        {RewardCategory::PLAYSKIN, true},  {RewardCategory::PACK, false},
                 {RewardCategory::CHARACTER, false},   {RewardCategory::STORY, true},     {RewardCategory::MAP, false},
                 {RewardCategory::PLAY_SE, true},      {RewardCategory::TASKEVENT_GAUGE, false}, {RewardCategory::BATTLEPASS_EXP, true},
                 {RewardCategory::CHARACTER_PIECE, true}, {RewardCategory::ALBUM, true},  {RewardCategory::OTHER, true},
                 {RewardCategory::NOTSHOW, true}};
    for (const auto& c : cases) EXPECT_EQ(PopupReward3::IsNotDetailItem(c.category), c.small) << static_cast<int>(c.category);
}

// Three lines become two slots: the fragments add up to 100 + 50 = 150 in the slot of their first
// line, and darkmatter keeps its 5 in the next one.
TEST_F(RewardPopup, EqualSmallKeysMakeOneSlotWithTheSum) {
    PopupReward3* popup = Show({Line("fragment", 100, RewardCategory::OTHER), Line("fragment", 50, RewardCategory::OTHER),
                                Line("darkmatter", 5, RewardCategory::OTHER)});
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepUntil([&] { return popup->ButtonOk->Interactable(); }, 300));
    ASSERT_EQ(popup->ControlItemList.size(), 2u);
    EXPECT_EQ(popup->ControlItemList[0]->RewardItemKey(), "fragment");
    EXPECT_EQ(popup->ControlItemList[0]->ItemAmount.TotalAmount, 150);
    EXPECT_EQ(popup->ControlItemList[1]->RewardItemKey(), "darkmatter");
    EXPECT_EQ(popup->ControlItemList[1]->ItemAmount.TotalAmount, 5);
    EXPECT_TRUE(Shown(popup->RectCurrency.Get()));

    // The screenshot of the merged row, for a person to look at.
    host.Step(60);
    const std::string path = tests::TestFolders::Root() + "/reward_popup_merged_row.png";
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The extra copy is optional: getenv returns null when the variable is not set, and then only
    // the picture in the test folder is written.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/reward_popup_merged_row.png");
    ASSERT_TRUE(Confirm(*popup));
    EXPECT_TRUE(StepUntil(Closed, 60));
}

// The lines go in as track, icon, fragment and are shown as merged row, icon, track. Each confirm
// leads to the next page, and the one on the last page closes the popup.
TEST_F(RewardPopup, SmallRowFirstThenEachLargeLineInCategoryOrder) {
    PopupReward3* popup = Show({Line("track.eleven", 1, RewardCategory::TRACK), Line("icon.star", 1, RewardCategory::ICON),
                                Line("fragment", 10, RewardCategory::OTHER)});
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepUntil([&] { return popup->ButtonOk->Interactable(); }, 300));
    EXPECT_TRUE(Shown(popup->RectCurrency.Get()));
    // The merged row lives in RectCurrency, outside RectRewardType, so no panel index belongs to
    // it.
    EXPECT_EQ(ShownPanel(*popup), -1);
    ASSERT_TRUE(Confirm(*popup));

    // Waits for the panel and not for the button, because the tap only starts the change of page
    // and the new panel may take some frames to appear.
    ASSERT_TRUE(StepUntil([&] { return ShownPanel(*popup) == 0; }, 120));
    EXPECT_FALSE(Shown(popup->RectCurrency.Get()));
    EXPECT_EQ(popup->TextTitle->GetText(), L::Get("item.name.icon.star"));
    EXPECT_EQ(popup->TextGuide->GetText(), L::Get("popup.reward.guide.icon"));
    ASSERT_TRUE(Confirm(*popup));

    ASSERT_TRUE(StepUntil([&] { return ShownPanel(*popup) == 8; }, 120));
    EXPECT_EQ(popup->TextTitle->GetText(), "Eleven");
    // "Seven" is the title of the track's pack, found through PackPk 7.
    EXPECT_EQ(popup->TextGuide->GetText(), L::Get("popup.reward.guide.track", "Seven"));
    EXPECT_TRUE(Shown(popup->ImageCover.Get()));
    // No frame is stepped between the panel appearing and this check, so the cover has to be
    // loaded by the time the page is shown.
    EXPECT_NE(popup->ImageCover->texture, nullptr);
    ASSERT_TRUE(Confirm(*popup));
    EXPECT_TRUE(StepUntil(Closed, 60));
}

// With every line filtered out there is nothing to confirm, so the popup must close without a tap.
// The returned pointer is left unused, since the popup may be gone at any step.
TEST_F(RewardPopup, OnlyNeverShownLinesCloseOnceLoaded) {
    PopupReward3* popup = Show({Line("rootcharacter.x", 1, RewardCategory::ROOTCHARACTER)});
    (void)popup;
    EXPECT_TRUE(StepUntil(Closed, 60));
}

TEST_F(RewardPopup, LinesWithoutAPanelOrACatalogueEntryStillShow) {
    // Emptied first, so that the search at the end can only find text logged by this popup.
    log.clear();
    // Two identical icons share one pooled picture; a gauge has no panel; a chart and a track the
    // catalogue does not know come without a cover.
    PopupReward3* popup = Show({Line("icon.star", 1, RewardCategory::ICON), Line("icon.star", 1, RewardCategory::ICON),
                                Line("taskevent_gauge.spring", 3, RewardCategory::TASKEVENT_GAUGE),
                                Line("track.missing", 1, RewardCategory::TRACK), Line("map.missing", 1, RewardCategory::MAP)});
    ASSERT_TRUE(popup);
    // One round per page, in display order. The gauge goes in third but comes last, behind the
    // track and the map, because its category sorts after theirs.
    for (int expected : {0, 0, 8, 10, -1}) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(StepUntil([&] { return popup->ButtonOk->Interactable(); }, 300));
        EXPECT_EQ(ShownPanel(*popup), expected);
        // A key that is not in the catalogue gives neither title nor cover. The null texture also
        // shows that no picture is carried over from another page.
        if (expected == 8 || expected == 10) {
            EXPECT_EQ(popup->ImageCover->texture, nullptr);
            EXPECT_EQ(popup->TextTitle->GetText(), "");
        }
        // Without a panel the page still shows its main area and a guide text, so the player sees
        // what the line is and can confirm it.
        if (expected == -1) {
            EXPECT_TRUE(Shown(popup->RectMain.Get()));
            EXPECT_TRUE(Shown(popup->TextGuide.Get()));
            EXPECT_EQ(popup->TextGuide->GetText(), L::Get("popup.reward.guide.taskevent_gauge"));
        }
        Tap(*popup->ButtonOk);
    }
    EXPECT_TRUE(StepUntil(Closed, 60));
    // The log names the key of the line that had no panel, which is how such a reward can be
    // traced.
    EXPECT_NE(log.find("taskevent_gauge.spring"), std::string::npos);
}

// The skip is tapped while the figure is still dark, and the test then keeps stepping beyond the
// moment of lighting. A reveal step that outlived the popup would be heard there.
TEST_F(RewardPopup, ASkipDuringTheRevealRunsNoLaterStep) {
    PopupReward3* popup = ShowCharacter();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepUntil([&] { return popup->ControlCharacter && Shown(popup->ControlCharacter.Get()); }, 300));
    // The cast gives null if the popup built some other kind of view, so it is asserted before the
    // colour is read.
    auto* character = dynamic_cast<ControlCharacterBase*>(popup->ControlCharacter.Get());
    ASSERT_TRUE(character);
    // Red at 0 means the figure is still a silhouette; the next test expects 1 once it is lit.
    // Together with the hidden decoration this proves that the tap comes before the lighting step.
    EXPECT_EQ(character->GetCharacterColor().r, 0.0f);
    EXPECT_FALSE(DecorationShown(*character));
    Tap(*popup->ButtonSkip);
    EXPECT_TRUE(StepUntil(Closed, 60));
    // Past the 1.4 s at which the reveal would light the figure with its sound.
    EXPECT_FALSE(PlayedDuring(150).contains("sfx/sfx_rewardchar2"));
}

// Follows the reveal to its end: sound, lit figure, touch on the blind, then the ordinary confirm.
TEST_F(RewardPopup, TheRevealLightsTheFigureAndWaitsForTheTouch) {
    PopupReward3* popup = ShowCharacter();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepUntil([&] { return popup->ControlCharacter && Shown(popup->ControlCharacter.Get()); }, 300));
    // Listening comes before the next wait because it steps the frames itself. The clip lasts only
    // 0.1 s, so waiting for the blind first could run past it.
    EXPECT_TRUE(PlayedDuring(150).contains("sfx/sfx_rewardchar2"));
    ASSERT_TRUE(StepUntil([&] { return popup->ButtonBlind->Interactable() && Shown(popup->ButtonBlind.Get()); }, 400));
    auto* lit = dynamic_cast<ControlCharacterBase*>(popup->ControlCharacter.Get());
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->GetCharacterColor().r, 1.0f);
    EXPECT_TRUE(DecorationShown(*lit));
    EXPECT_EQ(ShownPanel(*popup), 6);
    // The touch on the blind is needed to go on: the cover image has to disappear before the
    // confirm button is used.
    Tap(*popup->ButtonBlind);
    EXPECT_TRUE(StepUntil([&] { return !Shown(popup->ImageBlind.Get()); }, 200));
    ASSERT_TRUE(Confirm(*popup));
    EXPECT_TRUE(StepUntil(Closed, 60));
}

// Both catalogue tracks belong to pack 7, so the list has two entries, in catalogue order with
// "Eleven" first.
TEST_F(RewardPopup, AReceivedPackListsItsReleasedTracks) {
    PopupReward3* popup = Show({Line("pack.seven", 1, RewardCategory::PACK)});
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepUntil([&] { return ShownPanel(*popup) == 5; }, 300));
    EXPECT_EQ(popup->TextTitle->GetText(), L::Get("word.musicpack") + " : Seven");
    ASSERT_EQ(popup->trackItemList.size(), 2u);
    auto* first = popup->trackItemList[0]->GetComponent<ControlShopMusicTrackItem>();
    // Checks the component and its track in one go, so the two reads below cannot go through a
    // null pointer.
    ASSERT_TRUE(first && first->CurrentTrack);
    EXPECT_EQ(first->CurrentTrack->Title, "Eleven");
    EXPECT_EQ(first->TextTitle->GetText(), "Eleven");
    ASSERT_TRUE(Confirm(*popup));
    EXPECT_TRUE(StepUntil(Closed, 60));
}

// With an amount of 3, fragment becomes 10 x 3 = 30 and the bonus darkmatter 2 x 3 = 6. The
// darkmatter item of value 0 is left out, so two lines remain, items before bonus.
TEST_F(RewardPopup, AProductRewardIsItsLinesTimesTheAmountWithoutTheEmptyOnes) {
    user->Products = tests::nodes::Records<Models::Product>(R"([
        {"pk": 1, "key": "product.one", "items": [{"key": "fragment", "value": 10}, {"key": "darkmatter", "value": 0}],
         "bonus": [{"key": "darkmatter", "value": 2}]},
        {"pk": 2, "key": "product.zero", "items": [{"key": "fragment", "value": 0}]}])", tests::nodes::Product);
    bool ended = false;
    // The task runs alongside the stepped frames and sets `ended` when it finishes. The flag is
    // passed by address, so it has to outlive the task.
    VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(Tonvale::ItemHelper::ShowPopupProductReward((*user->Products)[0], 3), &ended));
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupReward3>(); }, 60));
    auto* popup = PopupManager::GetPopupFromOpenPopup<PopupReward3>();
    ASSERT_EQ(popup->RewardItemList.size(), 2u);
    EXPECT_EQ(popup->RewardItemList[0].Key(), "fragment");
    EXPECT_EQ(popup->RewardItemList[0].Value, 30);
    EXPECT_EQ(popup->RewardItemList[1].Key(), "darkmatter");
    EXPECT_EQ(popup->RewardItemList[1].Value, 6);
    // The helper is still waiting while its popup is open; it ends only after the Close below.
    EXPECT_FALSE(ended);
    popup->Close();
    EXPECT_TRUE(StepUntil([&] { return ended; }, 60));

    ended = false;
    // This product's single line is worth 0, so no line is left. The task must then finish by
    // itself without opening a popup that has nothing to show.
    VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(Tonvale::ItemHelper::ShowPopupProductReward((*user->Products)[1], 3), &ended));
    host.Step(3);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupReward3>());
}

// The bundle names b, an unknown key and a, while the catalogue holds a before b. Seeing
// darkmatter first and fragment second proves that the bundle's order counts, and that the unknown
// key is passed over without an empty popup.
TEST_F(RewardPopup, ABundleShowsOnePopupPerKnownProductInItsOrder) {
    user->Products = tests::nodes::Records<Models::Product>(R"([
        {"pk": 1, "key": "product.a", "items": [{"key": "fragment", "value": 1}]},
        {"pk": 2, "key": "product.b", "items": [{"key": "darkmatter", "value": 2}]}])", tests::nodes::Product);
    const auto bundles = tests::nodes::Records<Models::ProductBundle>(
        R"([{"pk": 1, "key": "bundle", "order": 0, "productKeys": ["product.b", "product.missing", "product.a"], "moneyType": "fragment",
             "discountPercentage": 0, "state": 1, "cashBundleStoreKeys": []}])");
    bool ended = false;
    VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(Tonvale::ItemHelper::ShopPopupPorductBundleReward((*bundles)[0]), &ended));
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<PopupReward3>(); }, 60));
        auto* popup = PopupManager::GetPopupFromOpenPopup<PopupReward3>();
        shown.push_back(popup->RewardItemList.front().Key());
        popup->Close();
        // Waits until this popup is gone; otherwise the next round could take the same one for the
        // second product.
        ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupReward3>(); }, 60));
    }
    // The task ends after the second popup without asking for a third, so the unknown product
    // leaves nothing to wait for.
    EXPECT_TRUE(StepUntil([&] { return ended; }, 60));
    EXPECT_EQ(shown, (std::vector<std::string>{"darkmatter", "fragment"}));
}

}  // namespace
