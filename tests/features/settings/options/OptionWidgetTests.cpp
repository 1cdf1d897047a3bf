/*
 * Exercises the option widgets for note speed, restriction mode and hit-sound set on their own,
 * without a screen around them. A test builds one widget with its references filled in the build
 * callback, gives it stored settings and, for sets, a published user, then reads what it shows or
 * taps its button. The choosers behind the buttons are opened for real, so the host is stepped
 * until they appear. Where a chooser must stay shut, some steps run first, since it would not
 * appear at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "features/settings/charming/CharmingKit.h"
#include "features/settings/charming/PopupCharming.h"
#include "features/settings/options/ControlPlayOptionWidgets.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "models/play/PlayType.h"
#include "play/field/PlaySoundKit.h"
#include "ui/kit/settings/ControlOptionItems.h"
#include "play/options/PopupModeSelect.h"
#include "play/options/PopupNoteSpeed2.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace {

using charmingkit::Set;
using Tonvale::RestrictionMode;
using Tonvale::UserConfigs;
using Tonvale::Models::PlayType;
using Tonvale::UI::ControlOptionCharming;
using Tonvale::UI::ControlOptionGameRestrictionMode;
using Tonvale::UI::ControlOptionNoteSpeed;
using Tonvale::UI::PopupCharming;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupNoteSpeed2;
using Tonvale::UI::PopupRestrictionModeSelect;

engine::GameObject& WidgetMark(const char* name, engine::GameObject& parent) {
    engine::GameObject& mark = Tonvale::UI::Child(name, parent, {0, 0}, {10, 10});
    // Marks start switched off, so finding one active later proves that the widget turned it on.
    mark.SetActive(false);
    return mark;
}

// A widget on its own object, its references filled before it wakes.
template <class Widget, class Fill>
Widget& BuildWidget(engine::Ref<engine::GameObject>& holder, const char* name, Fill fill) {
    holder = engine::Build(name, [fill](engine::GameObject& object) {
        object.AddComponent<engine::RectTransform>();
        fill(object, object.AddComponent<Widget>());
    });
    // The lookup finds the component because the callback above has just added it. The returned
    // reference points into the object named by holder, so building again into the same holder
    // leaves the earlier widget without that handle.
    return *holder->GetComponent<Widget>();
}

class OptionWidgets : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
    }
    ControlOptionCharming& Charming() {
        return BuildWidget<ControlOptionCharming>(widget, "ControlOptionCharming", [](engine::GameObject& object, ControlOptionCharming& w) {
            w.ButtonChangeCharming = &object.AddComponent<engine::Button>();
            w.TextName = &Tonvale::UI::ChildText("TextName", object, {0, 0}, {160, 40}, 20);
            w.RectFix = &WidgetMark("RectFix", object);
            // The loading child has to be a working one: Setup waits for it to switch off, and the
            // widget refuses taps while it is on.
            w.ControlLoading = engine::Build("ControlLoading", Tonvale::UI::BuildControlLoading, &object)->GetComponent<Tonvale::UI::ControlLoading>();
        });
    }
    void Setup(ControlOptionCharming& charming) {
        engine::Run(charming.SetupAsync());
        // Waits for both the item and the end of loading. With the item alone, a tap made straight
        // afterwards could still fall into the loading time and be ignored. A failed ASSERT leaves
        // only this helper, so the tests check charmingItem again themselves.
        ASSERT_TRUE(host.StepUntil(
            [&charming] { return charming.charmingItem.has_value() && !charming.ControlLoading->GetGameObject().ActiveSelf(); }, 60));
    }
    engine::Ref<engine::GameObject> widget;
};

TEST_F(OptionWidgets, TheSpeedLabelShowsThousandthsWithOneDecimalAndAFixedSpeedStaysOnIt) {
    ControlOptionNoteSpeed& speed = BuildWidget<ControlOptionNoteSpeed>(widget, "ControlOptionNoteSpeed", [](engine::GameObject& object, ControlOptionNoteSpeed& w) {
        w.TextSpeed = &Tonvale::UI::ChildText("TextSpeed", object, {0, 0}, {160, 40}, 20);
        w.ButtonChangeNoteSpeed = &object.AddComponent<engine::Button>();
        w.RectFix = &WidgetMark("RectFix", object);
    });
    // The value is divided by 1000 and one decimal is always kept: 3000 reads 3.0, not 3, and
    // 10000 shows that two digits before the point fit as well.
    const std::pair<int32_t, const char*> cases[] = {{500, "X 0.5"}, {3000, "X 3.0"}, {3100, "X 3.1"}, {10000, "X 10.0"}};
    for (const auto& [value, text] : cases) {
        speed.SetSpeedText(value);
        EXPECT_EQ(speed.TextSpeed->GetText(), text) << value;
    }
    UserConfigs::NoteSpeed.SetValue(4500);
    speed.SetUI();
    EXPECT_EQ(speed.TextSpeed->GetText(), "X 4.5");

    // Shows 2000 while 4500 is still stored. If the fixed state were ignored, the next SetUI would
    // bring back X 4.5.
    speed.SetSpeedText(2000);
    speed.SetFixNoteSpeed(true);
    EXPECT_TRUE(speed.RectFix->ActiveSelf());
    speed.SetUI();
    EXPECT_EQ(speed.TextSpeed->GetText(), "X 2.0") << "the fixed speed stays";
    // A fixed speed still opens its chooser.
    speed.ButtonChangeNoteSpeed->onClick.Invoke();
    EXPECT_TRUE(host.StepUntil([] { return PopupManager::IsPopupOpend<PopupNoteSpeed2>(); }, 30));
}

TEST_F(OptionWidgets, AFixedRuleSetPlaysTheStuckSoundAndKeepsItsModeAndAFreeOneOpensItsChooser) {
    playsound::CacheSfx({"sfx/sfx_tab_stuck"});
    ControlOptionGameRestrictionMode& rule =
        BuildWidget<ControlOptionGameRestrictionMode>(widget, "ControlOptionGameRestrictionMode", [](engine::GameObject& object, ControlOptionGameRestrictionMode& w) {
            w.ButtonChangeGameRestrictionMode = &object.AddComponent<engine::Button>();
            w.RectFixed = &WidgetMark("RectFixed", object);
            w.RectShine = &WidgetMark("RectShine", object);
        });
    // The stored mode differs from the one passed to SetUI, so the checks can tell whether the
    // widget keeps its given mode or has taken the stored one.
    UserConfigs::RestrictionMode.SetValue(static_cast<int32_t>(RestrictionMode::ALL_COMBO));
    rule.SetUI(RestrictionMode::RISK, PlayType::FREE_PLAY);
    rule.SetFixed(true);
    EXPECT_TRUE(rule.RectFixed->ActiveSelf());
    // Empties the record of played sounds so that only the tap's sound is compared.
    playsound::PlayedSfx();
    rule.ButtonChangeGameRestrictionMode->onClick.Invoke();
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_tab_stuck"});
    // A chooser would take a few steps to open, so checking straight after the tap would pass even
    // if one were on its way.
    host.Step(10);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupRestrictionModeSelect>());
    EXPECT_EQ(rule.RestrictionMode, RestrictionMode::RISK);
    EXPECT_EQ(UserConfigs::RestrictionMode.Value(), static_cast<int32_t>(RestrictionMode::ALL_COMBO));

    rule.SetFixed(false);
    rule.ButtonChangeGameRestrictionMode->onClick.Invoke();
    const std::vector<std::string> played = playsound::PlayedSfx();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sfx/sfx_tab_stuck"), 0);
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::IsPopupOpend<PopupRestrictionModeSelect>(); }, 30));
    PopupRestrictionModeSelect* chooser = PopupManager::GetPopupFromOpenPopup<PopupRestrictionModeSelect>();
    ASSERT_TRUE(host.StepUntil([chooser] { return chooser->isLoad; }, 200));
    chooser->ClosePopup();
    // Waits for no popup of any type to remain, which is stricter than asking for this chooser
    // alone.
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::Count() == 0; }, 200));
    // Nothing was picked in the chooser, yet the mode moves from RISK to the stored ALL_COMBO,
    // because the widget reads the setting again after the chooser closes.
    EXPECT_TRUE(host.StepUntil([&rule] { return rule.RestrictionMode == RestrictionMode::ALL_COMBO; }, 30)) << "the widget re-reads the setting";
}

TEST_F(OptionWidgets, AGuestSeesTheDefaultSetAndCannotOpenTheChooser) {
    // The guest holds both sets and sfx.bright is stored, so a missing holding cannot explain the
    // result: being a guest is what leads to sfx.default.
    charmingkit::PublishSets({{"sfx.default", 0}, {"sfx.bright", 1}}, true);
    UserConfigs::CharmingKey.SetValue("sfx.bright");
    ControlOptionCharming& charming = Charming();
    Setup(charming);
    ASSERT_TRUE(charming.charmingItem);
    EXPECT_EQ(charming.charmingItem->Key, "sfx.default");
    EXPECT_EQ(charming.TextName->GetText(), charming.charmingItem->Name());
    charming.ButtonChangeCharming->onClick.Invoke();
    host.Step(10);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupCharming>());
}

TEST_F(OptionWidgets, ThePlayersSetOpensTheChooserUnlessFixedOrLoadingAndShowsTheAppliedSet) {
    charmingkit::PublishSets({{"sfx.default", 0}, {"sfx.bright", 1}, {"sfx.soft", 2}});
    UserConfigs::CharmingKey.SetValue("sfx.bright");
    ControlOptionCharming& charming = Charming();
    Setup(charming);
    ASSERT_TRUE(charming.charmingItem);
    EXPECT_EQ(charming.charmingItem->Key, "sfx.bright");
    EXPECT_EQ(charming.TextName->GetText(), charming.charmingItem->Name());

    // The two refusals are tested one at a time, and each is undone before the next tap. Were the
    // fixed state left on, the loading case would pass for the wrong reason and the last tap would
    // open nothing.
    charming.SetFix(true);
    EXPECT_TRUE(charming.RectFix->ActiveSelf());
    charming.ButtonChangeCharming->onClick.Invoke();
    host.Step(10);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupCharming>());
    charming.SetFix(false);

    charming.ControlLoading->SetLoading(true, Tonvale::UI::LoadingType::BASIC);
    charming.ButtonChangeCharming->onClick.Invoke();
    host.Step(10);
    EXPECT_FALSE(PopupManager::IsPopupOpend<PopupCharming>()) << "a tap while the preview loads";
    charming.ControlLoading->SetLoading(false, Tonvale::UI::LoadingType::BASIC);

    charming.ButtonChangeCharming->onClick.Invoke();
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::IsPopupOpend<PopupCharming>(); }, 30));
    PopupCharming* chooser = PopupManager::GetPopupFromOpenPopup<PopupCharming>();
    ASSERT_TRUE(host.StepUntil([chooser] { return chooser->isLoad; }, 200));
    // The keys are unique, so exactly one entry is tapped. That only selects the set; OK below is
    // what stores it.
    for (const auto& entry : chooser->CharmingItemList)
        if (entry->Item->Key == "sfx.soft") entry->ButtonSelf->onClick.Invoke();
    chooser->ButtonOK->onClick.Invoke();
    // The widget catches up only after the chooser has closed and the new set is loaded, hence the
    // longer limit. The item is tested before its key is read because it may be empty.
    ASSERT_TRUE(host.StepUntil([&charming] { return charming.charmingItem && charming.charmingItem->Key == "sfx.soft"; }, 300));
    EXPECT_EQ(charming.TextName->GetText(), charming.charmingItem->Name());
}

TEST_F(OptionWidgets, AStoredSetMissingFromTheCatalogueShowsTheDefaultSet) {
    // The default set is published second, so simply taking the first item of the list would give
    // sfx.bright and fail. The default has to be found by other means.
    charmingkit::PublishSets({{"sfx.bright", 1}, {"sfx.default", 0}});
    UserConfigs::CharmingKey.SetValue("sfx.gone");
    ControlOptionCharming& charming = Charming();
    Setup(charming);
    ASSERT_TRUE(charming.charmingItem);
    EXPECT_EQ(charming.charmingItem->Key, "sfx.default");
}

}  // namespace
