// The short notices of song select's switches, shown through the game's toast manager.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/ControlPlayListDifficultyMode.h"
#include "features/songs/widgets/ControlLunaticIcon.h"
#include "features/songs/widgets/ModeUITestKit.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/toasts/ControlToastItem.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/toasts/ToastTestKit.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::UI::ControlToastItem;
using Tonvale::UI::ToastMessageManager;

// Reads the notices from the toast manager's own children instead of recording calls, so a notice
// that was asked for but did not appear fails the test.
class SongSelectToasts : public toasttest::ToastTest {
protected:
    // The texts of the normal toasts on screen now.
    static std::vector<std::string> ShownToasts() {
        std::vector<std::string> texts;
        ToastMessageManager* manager = ToastMessageManager::Instance.Get();
        // Without a manager the list is empty, which ToastsAfter also takes as the screen being
        // clear.
        if (!manager) return texts;
        const engine::GameObject& root = manager->GetGameObject();
        for (int32_t i = 0; i < root.ChildCount(); ++i) {
            engine::GameObject* child = root.GetChild(i);
            auto* item = child->GetComponent<ControlToastItem>();
            // The template can be a child of the same root, so it is left out by identity; an
            // inactive child does not count as shown.
            if (item && child->ActiveSelf() && item != manager->ToastItemTemplate.Get() && item->TextNormal)
                texts.push_back(item->TextNormal->text());
        }
        return texts;
    }
    // The toasts shown a few frames after `act`, then steps until they are gone (at most `seconds`).
    std::vector<std::string> ToastsAfter(const std::function<void()>& act, double seconds = 3.0) {
        act();
        // The texts are read after 0.05 s, well inside the finger mode's 0.2 s, and before the
        // wait below, which ends with an empty list.
        host.StepSeconds(0.05);
        std::vector<std::string> shown = ShownToasts();
        // Waiting for an empty screen keeps one notice out of the next call's result. The limit is
        // turned into frames: 3.0 s at a frame of 0.02 s would be about 150 steps.
        EXPECT_TRUE(host.StepUntil([] { return ShownToasts().empty(); }, static_cast<int>(seconds / host.FrameSeconds())))
            << "a toast stayed on screen";
        return shown;
    }
};

TEST_F(SongSelectToasts, FingerModeEventToggleAndLunaticIconEachShowTheirNotice) {
    EXPECT_EQ(ToastsAfter([] { Tonvale::UI::ControlPlayListDifficultyMode::ShowToastMessageFingerMode(true); }),
              std::vector<std::string>{"Thumb Mode"});
    EXPECT_EQ(ToastsAfter([] { Tonvale::UI::ControlPlayListDifficultyMode::ShowToastMessageFingerMode(false); }),
              std::vector<std::string>{"Multi Finger Mode"});

    // The course panel's thumb button switches to multi-finger play and says so, and the other way round.
    Tonvale::UI::ControlModeUI* modeUI = &songtest::BuildModeUI();
    // Thumb mode is set first so that the click on ButtonThumb is a switch away from it; the click
    // on ButtonMulti then starts from the state the first one left.
    modeUI->SetFingerMode(true);
    EXPECT_EQ(ToastsAfter([&] { modeUI->ButtonThumb->onClick.Invoke(); }), std::vector<std::string>{"Multi Finger Mode"});
    EXPECT_EQ(ToastsAfter([&] { modeUI->ButtonMulti->onClick.Invoke(); }), std::vector<std::string>{"Thumb Mode"});

    auto toggleObject = engine::GameObject::Create("EventToggle");
    auto& toggle = toggleObject->AddComponent<Tonvale::UI::ControlPlayEventToggle>();
    // The stored setting is put to false before the first click, so the two clicks give on and
    // then off.
    Tonvale::UserConfigs::PlayListEventToggleOn.SetValue(false);
    EXPECT_EQ(ToastsAfter([&] { toggle.OnClickToggle(); }),
              std::vector<std::string>{Tonvale::L::Get("popup.alert.eventmode_on")});
    EXPECT_EQ(ToastsAfter([&] { toggle.OnClickToggle(); }),
              std::vector<std::string>{Tonvale::L::Get("popup.alert.eventmode_off")});

    auto iconObject = engine::GameObject::Create("LunaticIcon");
    auto& icon = iconObject->AddComponent<Tonvale::UI::ControlLunaticIcon>();
    EXPECT_EQ(ToastsAfter([&] { RunTimed(icon.AnimationLunaticOn()); }),
              std::vector<std::string>{Tonvale::L::Get("scene.playlist.lunatictoast")});
    // Turning the icon off gives no notice. The toast of the On animation cannot slip in here, as
    // the call before waited until it was gone.
    EXPECT_TRUE(ToastsAfter([&] { RunTimed(icon.AnimationLunaticOff()); }).empty());
}

// The notices are brief: the finger mode's 0.2 s toast leaves before the event toggle's 0.5 s one.
TEST_F(SongSelectToasts, TheFingerModeNoticeIsShorterThanTheEventNotice) {
    auto toggleObject = engine::GameObject::Create("EventToggle");
    auto& toggle = toggleObject->AddComponent<Tonvale::UI::ControlPlayEventToggle>();
    // Both durations are measured the same way, from right after `act` to the first frame without
    // a toast, so a delay common to both drops out of their difference.
    const auto onScreenFor = [&](const std::function<void()>& act) {
        act();
        const double start = engine::TestHost::Now();
        host.StepSeconds(0.05);
        EXPECT_TRUE(host.StepUntil([] { return ShownToasts().empty(); }, 600));
        return engine::TestHost::Now() - start;
    };
    const double finger = onScreenFor([] { Tonvale::UI::ControlPlayListDifficultyMode::ShowToastMessageFingerMode(true); });
    const double event = onScreenFor([&] { toggle.OnClickToggle(); });
    // 0.5 s less 0.2 s is 0.3 s; the slack is doubled because each of the two durations can be off
    // by its own share.
    EXPECT_NEAR(event - finger, 0.3, toasttest::kToastSlack * 2);
}

}  // namespace
