/*
 * Opens the option popups, presses their buttons, steps the host and checks what is left in
 * UserConfigs. The popup tests share one path: store a setting, open the popup, click, wait for
 * the popup count to reach zero, then read the setting back. The note speed and mode popups hold a
 * pick in their own state and write it when OK is accepted. UserConfigs is shared between popups,
 * so where a test opens several in a row, the later ones start from what the earlier ones stored.
 * The speed list and its text are checked without a running game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/SongWorld.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "ui/kit/settings/ControlOptionItems.h"
#include "play/options/PopupModeSelect.h"
#include "play/options/PopupNoteSpeed2.h"
#include "play/options/PopupSuggestionOption.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"

namespace {

using Tonvale::GameMode;
using Tonvale::RestrictionMode;
using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupNoteSpeed2;
using Tonvale::UI::PopupNoteSpeed2Args;
using Tonvale::UI::PopupPatternModeSelect;
using Tonvale::UI::PopupPatternModeSelectArgs;
using Tonvale::UI::PopupRestrictionModeSelect;
using Tonvale::UI::PopupRestrictionModeSelectArgs;
using Tonvale::UI::PopupSuggestionOption;
using Tonvale::UI::PopupSuggestionOptionArgs;
using VodiVoza::UI::IndicatorFlags;

class OptionChooser : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
    // Opens T and steps until it takes input.
    template <class T, class A>
    T* Open(A args) {
        PopupManager::ShowPopupAsync<T>(std::move(args), false, IndicatorFlags::DO_NOT_OVERRIDE);
        // These are EXPECTs because gtest's ASSERT macros need a function that returns void. A
        // popup that fails to appear comes back as null, so callers check the pointer themselves.
        EXPECT_TRUE(host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<T>() != nullptr; }, 30));
        T* popup = PopupManager::GetPopupFromOpenPopup<T>();
        if (popup) {
            // isLoad is false during the opening, and clicks made then are dropped, so a test that
            // clicks too early would see no effect.
            EXPECT_TRUE(host.StepUntil([popup] { return popup->isLoad; }, 200));
        }
        return popup;
    }
    template <class T>
    T* OpenPlain() {
        // The suggestion popup's args are passed whatever T is, so T has to be a popup that
        // accepts them. Unlike Open, this does not wait for isLoad, and a timeout shows up as a
        // null result.
        PopupManager::ShowPopupAsync<T>(PopupSuggestionOptionArgs(), false, IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<T>() != nullptr; }, 30);
        return PopupManager::GetPopupFromOpenPopup<T>();
    }
    bool Closed() {
        // Counts open popups of every type, so true means that none is left, not just that the
        // tested one has gone. Tests read the settings after this and no longer use the popup
        // pointer.
        return host.StepUntil([] { return PopupManager::Count() == 0; }, 200);
    }
    // The index is a row of the speed list, so the speed is 500 + 100 * index; row 25 is 3000.
    int32_t WheelIndex(PopupNoteSpeed2& popup) { return popup.scrollview->GetCurrentScrollIndex(); }
};

// ---- Note speed ----

TEST(NoteSpeedWheel, NinetySixSpeedsAndTheStoredSpeedsPlace) {
    const std::vector<int32_t> list = PopupNoteSpeed2::BuildNoteSpeedList();
    // From 500 to 10000 in steps of 100 gives (10000 - 500) / 100 + 1 = 96 entries.
    ASSERT_EQ(list.size(), 96u);
    EXPECT_EQ(list.front(), 500);
    EXPECT_EQ(list[1], 600);
    EXPECT_EQ(list.back(), 10000);
    // A listed speed gives (speed - 500) / 100, so 3000 is row 25 and 10000 is row 95. 3050 falls
    // between two rows, and 400 and 12000 lie outside the list; these give 0, the same answer as a
    // stored 500.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{3000, 25}, {3050, 0}, {500, 0}, {10000, 95}, {400, 0}, {12000, 0}};
    for (const auto& [speed, index] : cases) EXPECT_EQ(PopupNoteSpeed2::InitialIndex(list, speed), index) << speed;
}

TEST(NoteSpeedWheel, AnItemShowsItsSpeedInUnitsWithOneDecimal) {
    // The text is the speed divided by 1000, and the decimal stays even when it is zero: 3000
    // reads "3.0", not "3".
    const std::vector<std::pair<int32_t, std::string>> cases = {{3000, "3.0"}, {3500, "3.5"}, {10000, "10.0"}, {500, "0.5"}};
    for (const auto& [speed, text] : cases) EXPECT_EQ(ControlNoteSpeedItem::SpeedText(speed), text);
}

TEST_F(OptionChooser, TheWheelOpensAtTheStoredSpeedAndOkStoresWhereItStands) {
    UserConfigs::NoteSpeed.SetValue(3000);
    PopupNoteSpeed2* popup = Open<PopupNoteSpeed2>(PopupNoteSpeed2Args());
    ASSERT_NE(popup, nullptr);
    // The wheel can still be moving when the popup is ready, so the row is awaited separately. The
    // item is awaited too because the next check reads through it.
    ASSERT_TRUE(host.StepUntil([&] { return popup->currentSpeedItem && WheelIndex(*popup) == 25; }, 120));
    EXPECT_EQ(popup->currentSpeedItem->Speed, 3000);
    popup->ButtonFast1->onClick.Invoke();
    // One fast step moves one row, 25 to 26. isLoad is awaited again because OK is ignored while
    // it is false.
    ASSERT_TRUE(host.StepUntil([&] { return popup->isLoad && WheelIndex(*popup) == 26; }, 120));
    popup->ButtonOK->onClick.Invoke();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(UserConfigs::NoteSpeed.Value(), 3100);
}

TEST_F(OptionChooser, AnOffGridSpeedOpensAtTheSlowestEnd) {
    UserConfigs::NoteSpeed.SetValue(3050);
    PopupNoteSpeed2* popup = Open<PopupNoteSpeed2>(PopupNoteSpeed2Args());
    ASSERT_NE(popup, nullptr);
    // A fixed wait instead of a condition: row 0 could already hold before the wheel has moved, so
    // the steps give it time to go elsewhere if it were going to.
    host.Step(40);
    EXPECT_EQ(WheelIndex(*popup), 0);
    popup->ButtonSlow1->onClick.Invoke();  // nothing below the slowest
    host.Step(3);
    EXPECT_EQ(WheelIndex(*popup), 0);
    popup->ButtonOK->onClick.Invoke();
    ASSERT_TRUE(Closed());
    // OK stores the speed of the row the wheel stands on, so the off-grid 3050 is replaced by 500
    // although the wheel was not moved.
    EXPECT_EQ(UserConfigs::NoteSpeed.Value(), 500);
}

TEST_F(OptionChooser, FiveStepsStopAtEitherEnd) {
    struct Case {
        int32_t stored;
        bool fast;
        int32_t from;
        int32_t to;
    };
    // 9800 is row 93, and 93 + 5 = 98 is cut to the last row, 95. 800 is row 3, and 3 - 5 = -2 is
    // cut to 0.
    for (const Case& c : {Case{9800, true, 93, 95}, Case{800, false, 3, 0}}) {
        SCOPED_TRACE(c.stored);
        UserConfigs::NoteSpeed.SetValue(c.stored);
        PopupNoteSpeed2* popup = Open<PopupNoteSpeed2>(PopupNoteSpeed2Args());
        ASSERT_NE(popup, nullptr);
        // The click counts from the current row, so the wheel has to reach the stored speed first.
        ASSERT_TRUE(host.StepUntil([&] { return WheelIndex(*popup) == c.from; }, 120));
        (c.fast ? popup->ButtonFast5 : popup->ButtonSlow5)->onClick.Invoke();
        ASSERT_TRUE(host.StepUntil([&] { return popup->isLoad && WheelIndex(*popup) == c.to; }, 120));
        popup->ButtonOK->onClick.Invoke();
        ASSERT_TRUE(Closed());
        EXPECT_EQ(UserConfigs::NoteSpeed.Value(), c.fast ? 10000 : 500);
    }
}

TEST_F(OptionChooser, InputDuringTheOpeningAndBackLeaveTheSpeed) {
    UserConfigs::NoteSpeed.SetValue(4000);
    // Shown directly because Open would step past the loading phase that this test needs.
    PopupManager::ShowPopupAsync<PopupNoteSpeed2>(PopupNoteSpeed2Args(), false, IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupNoteSpeed2>() != nullptr; }, 30));
    PopupNoteSpeed2* popup = PopupManager::GetPopupFromOpenPopup<PopupNoteSpeed2>();
    // Makes sure the clicks below really land during the opening; otherwise the test would prove
    // nothing about it.
    ASSERT_FALSE(popup->isLoad);
    popup->ButtonFast5->onClick.Invoke();
    popup->ButtonOK->onClick.Invoke();
    // The early OK leaves no trace, so it cannot take effect once loading ends.
    EXPECT_FALSE(popup->ClickOK);
    ASSERT_TRUE(host.StepUntil([popup] { return popup->isLoad; }, 200));
    // 4000 is row 35. Had the early five-step click counted, the wheel would stand at row 40.
    ASSERT_TRUE(host.StepUntil([&] { return WheelIndex(*popup) == 35; }, 120));
    popup->ButtonBack->onClick.Invoke();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(UserConfigs::NoteSpeed.Value(), 4000);
}

// ---- Presets ----

TEST_F(OptionChooser, EachPresetWritesItsFiveSettingsAndAFourthButtonOnlyCloses) {
    struct Case {
        int32_t index;
        float playSe;
        bool sign;
        float vibrate;
        int32_t speed;
    };
    // The vibrate column is expected in both Vibrate and VibrateLong, which is how four values
    // cover five settings.
    for (const Case& c : {Case{0, 1.0f, false, 1.0f, 3000}, Case{1, 1.0f, true, 1.0f, 4500}, Case{2, 0.0f, true, 0.0f, 5500}}) {
        SCOPED_TRACE(c.index);
        // Each starting value differs from what the preset writes, the sign by being negated, so a
        // setting the preset skipped would fail its check.
        UserConfigs::PlaySe.SetValue(0.3f);
        UserConfigs::ShowOffsetSign.SetValue(!c.sign);
        UserConfigs::Vibrate.SetValue(0.4f);
        UserConfigs::VibrateLong.SetValue(0.6f);
        UserConfigs::NoteSpeed.SetValue(7000);
        PopupSuggestionOption* popup = OpenPlain<PopupSuggestionOption>();
        ASSERT_NE(popup, nullptr);
        popup->ButtonSuggestionList[static_cast<std::size_t>(c.index)]->onClick.Invoke();
        ASSERT_TRUE(Closed());
        EXPECT_FLOAT_EQ(UserConfigs::PlaySe.Value(), c.playSe);
        EXPECT_EQ(UserConfigs::ShowOffsetSign.Value(), c.sign);
        EXPECT_FLOAT_EQ(UserConfigs::Vibrate.Value(), c.vibrate);
        EXPECT_FLOAT_EQ(UserConfigs::VibrateLong.Value(), c.vibrate);
        EXPECT_EQ(UserConfigs::NoteSpeed.Value(), c.speed);
    }
    UserConfigs::PlaySe.SetValue(0.3f);
    PopupSuggestionOption* popup = OpenPlain<PopupSuggestionOption>();
    ASSERT_NE(popup, nullptr);
    // Index 3 lies past the three presets. It closes the popup like the others but writes nothing.
    popup->OnClickSuggestion(3);
    ASSERT_TRUE(Closed());
    EXPECT_FLOAT_EQ(UserConfigs::PlaySe.Value(), 0.3f);
    // 5500 was written by the last preset of the loop, so it shows that index 3 left the speed
    // alone.
    EXPECT_EQ(UserConfigs::NoteSpeed.Value(), 5500);
}

TEST_F(OptionChooser, ThePresetsBackButtonChangesNothing) {
    UserConfigs::NoteSpeed.SetValue(7000);
    UserConfigs::Vibrate.SetValue(0.4f);
    PopupSuggestionOption* popup = OpenPlain<PopupSuggestionOption>();
    ASSERT_NE(popup, nullptr);
    popup->ButtonBack->onClick.Invoke();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(UserConfigs::NoteSpeed.Value(), 7000);
    EXPECT_FLOAT_EQ(UserConfigs::Vibrate.Value(), 0.4f);
}

// ---- Mode choosers ----

TEST_F(OptionChooser, APatternPickIsStoredOnlyByOk) {
    UserConfigs::GameMode.SetValue(static_cast<int32_t>(GameMode::NONE));
    PopupPatternModeSelect* popup = Open<PopupPatternModeSelect>(PopupPatternModeSelectArgs());
    ASSERT_NE(popup, nullptr);
    // The stored mode decides which item is selected on opening; NONE belongs to item 0.
    ASSERT_EQ(popup->SelectedGameModeItem.Get(), popup->GameModeItemList[0].Get());
    EXPECT_TRUE(popup->GameModeItemList[0]->RectUsed->ActiveSelf());
    EXPECT_EQ(popup->TextTitle->GetText(), Tonvale::L::Get("word.none"));
    popup->GameModeItemList[2]->ButtonSelf->onClick.Invoke();
    // The pick lives in the popup's lastGameMode and moves the selection mark, title and
    // description without touching UserConfigs.
    EXPECT_EQ(popup->lastGameMode, GameMode::RANDOM);
    EXPECT_TRUE(popup->GameModeItemList[2]->RectSelected->ActiveSelf());
    EXPECT_FALSE(popup->GameModeItemList[0]->RectSelected->ActiveSelf());
    EXPECT_EQ(popup->TextDescription->GetText(), Tonvale::L::Get("popup.tooltip.random"));
    popup->ButtonBack->onClick.Invoke();
    ASSERT_TRUE(Closed());
    // NONE is the value 0 stored at the start, so closing with Back dropped the RANDOM pick.
    EXPECT_EQ(UserConfigs::GameMode.Value(), 0);

    popup = Open<PopupPatternModeSelect>(PopupPatternModeSelectArgs());
    ASSERT_NE(popup, nullptr);
    popup->GameModeItemList[1]->ButtonSelf->onClick.Invoke();
    popup->ButtonOK->onClick.Invoke();
    popup->ButtonOK->onClick.Invoke();  // a second press while closing does nothing
    ASSERT_TRUE(Closed());
    EXPECT_EQ(UserConfigs::GameMode.Value(), static_cast<int32_t>(GameMode::MIRROR));
}

TEST_F(OptionChooser, AStoredPatternWithoutAnItemOpensWithNothingSelectedAndOkDoesNothing) {
    UserConfigs::GameMode.SetValue(static_cast<int32_t>(GameMode::SPECIAL_RANDOM));
    PopupPatternModeSelect* popup = Open<PopupPatternModeSelect>(PopupPatternModeSelectArgs());
    ASSERT_NE(popup, nullptr);
    // No item of the list stands for SPECIAL_RANDOM, so there is no selection for OK to store.
    EXPECT_FALSE(popup->SelectedGameModeItem);
    popup->ButtonOK->onClick.Invoke();
    // Gives a wrongly accepted OK a few frames to begin closing before the popup is checked.
    host.Step(5);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupPatternModeSelect>());
    // OK has left the popup open, so it is closed through the back key's path, which keeps the
    // stored mode.
    popup->ClosePopup();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(UserConfigs::GameMode.Value(), static_cast<int32_t>(GameMode::SPECIAL_RANDOM));
}

TEST_F(OptionChooser, ARulePickIsStoredByOkAndTheBackKeyKeepsTheSetting) {
    UserConfigs::RestrictionMode.SetValue(static_cast<int32_t>(RestrictionMode::ALL_COMBO));
    PopupRestrictionModeSelect* popup =
        Open<PopupRestrictionModeSelect>(PopupRestrictionModeSelectArgs(Tonvale::Models::PlayType::ZOVE_FREE_PLAY));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentPlayType, Tonvale::Models::PlayType::ZOVE_FREE_PLAY);
    EXPECT_FALSE(popup->RectMissionGeneralRisk->ActiveSelf());
    EXPECT_EQ(popup->SelectedRestrictionModeItem->RestrictionMode, RestrictionMode::ALL_COMBO);
    EXPECT_EQ(popup->TextTitle->GetText(), Tonvale::L::Get("word.allcomboline"));
    // Item 1 is RISK. Leaving through ClosePopup discards the pick, so the second half starts from
    // ALL_COMBO again and its change to RISK can come only from OK.
    popup->RestrictionModeItemList[1]->ButtonSelf->onClick.Invoke();
    popup->ClosePopup();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(UserConfigs::RestrictionMode.Value(), static_cast<int32_t>(RestrictionMode::ALL_COMBO));

    popup = Open<PopupRestrictionModeSelect>(PopupRestrictionModeSelectArgs(Tonvale::Models::PlayType::FREE_PLAY));
    ASSERT_NE(popup, nullptr);
    popup->RestrictionModeItemList[1]->ButtonSelf->onClick.Invoke();
    popup->ButtonOK->onClick.Invoke();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(UserConfigs::RestrictionMode.Value(), static_cast<int32_t>(RestrictionMode::RISK));
}

// ---- Items ----

class OptionItems : public frametest::FrameTest {};

TEST_F(OptionItems, AHitSoundItemOfTheStoredKeyIsInUseAndSelectedAndANoteSkinIsNamedForAGuest) {
    songworld::World world;
    world.AddPack(1, "sfx.default");
    world.AddPack(2, "skin.locked", songworld::NormalPack, false);
    // Published after both packs are added, because the items are looked up in the returned user.
    auto user = world.Publish();
    UserConfigs::CharmingKey.SetValue("sfx.default");
    auto object = engine::GameObject::CreateUI("Charming");
    auto& charming = object->AddComponent<Tonvale::ControlCharmingItem>();
    // The handle returned by CreateUI ends with the statement, so each part is made a child of the
    // item's object.
    charming.RectUsed = engine::GameObject::CreateUI("Used", object.Get()).Get();
    charming.RectSelected = engine::GameObject::CreateUI("Selected", object.Get()).Get();
    charming.RectLock = engine::GameObject::CreateUI("Lock", object.Get()).Get();
    const Tonvale::Models::Item* sfx = Tonvale::FirstOf(user->Items, [](const Tonvale::Models::Item& i) { return i.Key == "sfx.default"; });
    ASSERT_NE(sfx, nullptr);
    engine::Run(charming.InitAsync(*sfx, {}));
    // Item is empty until InitAsync has filled it, so it is polled before the marks are read.
    ASSERT_TRUE(host.StepUntil([&] { return charming.Item.has_value(); }, 60));
    host.Step(5);
    // The item's key equals the stored CharmingKey, which turns on both the used and the selected
    // mark.
    EXPECT_TRUE(charming.RectUsed->ActiveSelf());
    EXPECT_TRUE(charming.RectSelected->ActiveSelf());
    EXPECT_FALSE(charming.IsLock);

    auto skinObject = engine::GameObject::CreateUI("Skin");
    auto& skin = skinObject->AddComponent<ControlNoteSkinItem>();
    skin.TextName = &engine::GameObject::CreateUI("Name", skinObject.Get())->AddComponent<engine::Text>();
    skin.RectLock = engine::GameObject::CreateUI("Lock", skinObject.Get()).Get();
    const Tonvale::Models::Item* locked = Tonvale::FirstOf(user->Items, [](const Tonvale::Models::Item& i) { return i.Key == "skin.locked"; });
    ASSERT_NE(locked, nullptr);
    // Set directly instead of through an init call, so RefreshItem is tested alone.
    skin.Item = *locked;
    // The flag is changed on the published user, and RefreshItem is called after each change to
    // rebuild the name: a fixed word for a guest, the item's own name otherwise.
    user->IsGuest = true;
    skin.RefreshItem("");
    EXPECT_EQ(skin.TextName->GetText(), "NoteSkin");
    EXPECT_TRUE(skin.RectLock->ActiveSelf());
    user->IsGuest = false;
    skin.RefreshItem("");
    EXPECT_EQ(skin.TextName->GetText(), locked->Name());
}

}  // namespace
