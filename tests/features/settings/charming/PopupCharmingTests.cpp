/*
 * Drives the hit-sound chooser through its popup life cycle. The fixture starts the game and
 * publishes one fixed list of sets; a test then stores a key, opens the popup, taps entries or
 * buttons, and checks labels, marks, sounds and the stored key. The key has to be stored before
 * opening, because the popup takes its first selection from it. Opening, loading and closing are
 * spread over steps of the host, so the helpers wait for a state instead of reading it at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/settings/charming/CharmingKit.h"
#include "features/settings/charming/PopupCharming.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/PlaySoundKit.h"
#include "ui/kit/settings/ControlOptionItems.h"
#include "ui/kit/text/CRichText.h"

namespace {

using charmingkit::Set;
using Tonvale::ControlCharmingItem;
using Tonvale::UserConfigs;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupCharming;
using Tonvale::UI::PopupCharmingArgs;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::IndicatorFlags;

// Owned "own.*" sets, locked "lock.*" sets, and ones the list leaves out ("out.*").
const std::vector<Set> kCharmingSets = {
    {"lock.three", 3, false},
    {"own.one", 1, true},
    {"lock.two", 2, false},
    {"own.hidden", 0, true, true},
    {"out.hidden", -1, false, true},
    {"out.unreleased", -2, true, false, 0},
    {"lock.extra", 4, false, false, 2},
    {"out.note", -3, true, false, 1, 451},
    {"sfx.default", 9, true},
};

class PopupCharmingTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        charmingkit::PublishSets(kCharmingSets);
    }
    // Opens the chooser and steps until it takes input.
    PopupCharming* Open() {
        // The returned operation is dropped here and the popup is looked up through the manager.
        // Two waits follow because being open and being loaded are separate states, and input is
        // ignored until isLoad is set.
        PopupManager::ShowPopupAsync<PopupCharming>(PopupCharmingArgs(), false, IndicatorFlags::DO_NOT_OVERRIDE);
        EXPECT_TRUE(host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupCharming>() != nullptr; }, 30));
        PopupCharming* popup = PopupManager::GetPopupFromOpenPopup<PopupCharming>();
        // EXPECT is used in this helper because a gtest ASSERT returns without a value and cannot
        // stand in a function that returns a pointer. Null therefore reaches the caller, which
        // asserts on it before going on.
        if (popup) {
            EXPECT_TRUE(host.StepUntil([popup] { return popup->isLoad; }, 200));
        }
        return popup;
    }
    // Gives null when no entry carries the key, so a caller may dereference the result directly
    // only for keys the published list is known to show. Inactive entries are found too.
    static ControlCharmingItem* Entry(PopupCharming& popup, const std::string& key) {
        for (const auto& entry : popup.CharmingItemList)
            if (entry && entry->Item && entry->Item->Key == key) return entry.Get();
        return nullptr;
    }
    // Unlike Entry, this skips inactive entries, so a pooled or switched-off row cannot pass as a
    // listed one. The result keeps list order.
    static std::vector<std::string> ListedKeys(PopupCharming& popup) {
        std::vector<std::string> keys;
        for (const auto& entry : popup.CharmingItemList)
            if (entry && entry->GetGameObject().ActiveSelf() && entry->Item) keys.push_back(entry->Item->Key);
        return keys;
    }
    bool Closed() {
        return host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupCharming>() == nullptr; }, 200);
    }
};

TEST_F(PopupCharmingTest, OwnedSetsComeFirstEachGroupByOrderAndUnownedHiddenOrUnreleasedSetsAreLeftOut) {
    // Owned sets come first by order: own.hidden 0, own.one 1, sfx.default 9. The unowned follow:
    // lock.two 2, lock.three 3, lock.extra 4. So sfx.default with 9 still precedes lock.two with
    // 2. Being hidden drops only an unowned set, and owning out.unreleased (state 0) or out.note
    // (another category) does not bring them in, while state 2 is listed.
    const std::vector<std::string> expected = {"own.hidden", "own.one", "sfx.default", "lock.two", "lock.three", "lock.extra"};
    std::vector<std::string> catalogue;
    for (const auto& item : PopupCharming::CharmingCatalogue()) catalogue.push_back(item.Key);
    EXPECT_EQ(catalogue, expected);

    UserConfigs::CharmingKey.SetValue("own.one");
    PopupCharming* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ListedKeys(*popup), expected);
    // Every entry is laid under the list's content, in list order.
    for (std::size_t i = 0; i < popup->CharmingItemList.size(); ++i)
        EXPECT_EQ(popup->CharmingItemList[i]->GetGameObject().SiblingIndex(), static_cast<int32_t>(i));
    ASSERT_TRUE(popup->SelectedCharmingItem);
    EXPECT_EQ(popup->SelectedCharmingItem.Get(), Entry(*popup, "own.one"));
    // RectUsed follows the stored set and RectSelected the current choice. Right after opening
    // they fall on the same entry; they part once another entry is tapped.
    EXPECT_TRUE(Entry(*popup, "own.one")->RectUsed->ActiveSelf());
    EXPECT_TRUE(Entry(*popup, "own.one")->RectSelected->ActiveSelf());
    EXPECT_FALSE(Entry(*popup, "sfx.default")->RectUsed->ActiveSelf());
    EXPECT_TRUE(Entry(*popup, "lock.two")->RectLock->ActiveSelf());
    EXPECT_FALSE(Entry(*popup, "own.hidden")->RectLock->ActiveSelf());
    EXPECT_EQ(popup->TextSelectedName->GetText(), Entry(*popup, "own.one")->Item->Name());
    EXPECT_EQ(popup->TextButtonOK->GetText(), Tonvale::L::Get("word.apply"));
}

TEST_F(PopupCharmingTest, ALockedSetPlaysItsSampleAndOffersItsObtainRouteAndASecondTapAsks) {
    playsound::CacheSfx({"sfx/sfx_playSE_perfect_lock.two", "sfx/sfx_playSE_perfect_own.one"});
    UserConfigs::CharmingKey.SetValue("own.one");
    PopupCharming* popup = Open();
    ASSERT_NE(popup, nullptr);
    ControlCharmingItem* locked = Entry(*popup, "lock.two");
    ASSERT_NE(locked, nullptr);
    // Reading the played sounds also empties the record, so this discarded call makes the next
    // check see only what the tap plays.
    playsound::PlayedSfx();

    locked->ButtonSelf->onClick.Invoke();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_playSE_perfect_lock.two"});
    EXPECT_EQ(popup->SelectedCharmingItem.Get(), locked);
    EXPECT_EQ(popup->lastCharmingKey, "lock.two");
    EXPECT_EQ(popup->TextSelectedName->GetText(), locked->Item->Name());
    EXPECT_EQ(popup->TextButtonOK->GetText(), Tonvale::ItemHelper::GetIsGetItemDescriptionString(*locked->Item));
    // Guards against the check above passing merely because the obtain text happens to equal the
    // apply label.
    EXPECT_NE(popup->TextButtonOK->GetText(), Tonvale::L::Get("word.apply"));
    EXPECT_TRUE(locked->RectSelected->ActiveSelf());
    EXPECT_FALSE(Entry(*popup, "own.one")->RectSelected->ActiveSelf());
    EXPECT_TRUE(Entry(*popup, "own.one")->RectUsed->ActiveSelf()) << "the stored set is still the one in use";
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupAlert>());

    // The second tap asks; no route can be opened here, so the answer is the cannot-obtain alert.
    locked->ButtonSelf->onClick.Invoke();
    // Counts one sound instead of comparing the whole list, so any other sound caused by the tap
    // or the alert does not matter.
    const std::vector<std::string> played = playsound::PlayedSfx();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sfx/sfx_playSE_perfect_lock.two"), 0) << "no sample on the second tap";
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::IsPopupOpend<PopupAlert>(); }, 30));
    PopupAlert* alert = PopupManager::GetPopupFromOpenPopup<PopupAlert>();
    EXPECT_EQ(alert->TxtContent->GetText(), Tonvale::L::Get("global.notobtaindefault"));
    alert->Close();
    // The first alert must be gone before OK is pressed; otherwise the next wait would be met by
    // the old alert and prove nothing.
    ASSERT_TRUE(host.StepUntil([] { return !PopupManager::IsPopupOpend<PopupAlert>(); }, 30));

    // OK on a locked set asks too, and stores nothing.
    popup->ButtonOK->onClick.Invoke();
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::IsPopupOpend<PopupAlert>(); }, 30));
    PopupManager::GetPopupFromOpenPopup<PopupAlert>()->Close();
    // These steps leave time for an unwanted close to show before the checks that the chooser is
    // still open and the key unchanged.
    host.Step(5);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupCharming>());
    EXPECT_FALSE(popup->ClickOK);
    EXPECT_EQ(UserConfigs::CharmingKey.Value(), "own.one");

    // Another set back: its sample, and OK applies again.
    playsound::PlayedSfx();
    Entry(*popup, "own.one")->ButtonSelf->onClick.Invoke();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_playSE_perfect_own.one"});
    EXPECT_EQ(popup->TextButtonOK->GetText(), Tonvale::L::Get("word.apply"));
}

TEST_F(PopupCharmingTest, CancelAndTheBackKeyKeepTheStoredSetAndOkStoresTheSelectedOne) {
    playsound::CacheSfx({"sfx/sfx_close_po_n", "sfx/sfx_close_po_y"});
    UserConfigs::CharmingKey.SetValue("own.one");
    PopupCharming* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Selects a set other than the stored one, so a cancel that saved the selection would change
    // the key and be noticed.
    Entry(*popup, "sfx.default")->ButtonSelf->onClick.Invoke();
    playsound::PlayedSfx();
    popup->ButtonBack->onClick.Invoke();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_close_po_n"});
    ASSERT_TRUE(Closed());
    EXPECT_EQ(UserConfigs::CharmingKey.Value(), "own.one");
    EXPECT_FALSE(popup->ClickOK);

    popup = Open();
    ASSERT_NE(popup, nullptr);
    Entry(*popup, "own.hidden")->ButtonSelf->onClick.Invoke();
    host.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(Closed());
    EXPECT_EQ(UserConfigs::CharmingKey.Value(), "own.one");

    // Open() is not used because it waits for isLoad, and the calls below must land before that.
    // The operation is kept because the manager no longer finds the popup after it closes, while
    // ClickOK is still read through the operation.
    auto operation = PopupManager::ShowPopupAsync<PopupCharming>(PopupCharmingArgs(), false, IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::IsPopupOpend<PopupCharming>(); }, 30));
    popup = PopupManager::GetPopupFromOpenPopup<PopupCharming>();
    // While it loads, cancel and the back key are ignored.
    popup->ClickButtonCancel();
    popup->ClosePopup();
    ASSERT_TRUE(host.StepUntil([popup] { return popup->isLoad; }, 200));
    // Checked only once loading has ended, so a close that was merely postponed, not ignored,
    // would also fail here.
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupCharming>());
    Entry(*popup, "own.hidden")->ButtonSelf->onClick.Invoke();
    // Clears the sample that selecting own.hidden may have played, leaving just the sound of OK to
    // compare.
    playsound::PlayedSfx();
    popup->ButtonOK->onClick.Invoke();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_close_po_y"});
    EXPECT_EQ(UserConfigs::CharmingKey.Value(), "own.hidden");
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(operation.Popup());
    EXPECT_TRUE(operation.Popup()->ClickOK);
}

TEST_F(PopupCharmingTest, AStoredSetThatIsNotListedLeavesNothingSelectedAndOkDoesNothing) {
    // This set is owned but has state 0, so it gets no entry. The popup then has nothing to
    // select, and OK must neither close it nor replace the stored key.
    UserConfigs::CharmingKey.SetValue("out.unreleased");
    PopupCharming* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->SelectedCharmingItem);
    EXPECT_EQ(popup->TextButtonOK->GetText(), Tonvale::L::Get("word.apply"));
    popup->ButtonOK->onClick.Invoke();
    host.Step(30);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupCharming>());
    EXPECT_EQ(UserConfigs::CharmingKey.Value(), "out.unreleased");
}

}  // namespace
