#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "frame/scenes/Scene.h"
#include "models/missions/AchievementGroup.h"

namespace engine {
class GameObject;
class RectTransform;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlLoading;

// The achievement list: a tab a pack ("general" and each released, unlocked track pack with
// achievements), the open or the completed achievements of the chosen pack, and how much of it is done.
class SceneAchievement : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneAchievement";
    static constexpr std::string_view GENERAL = "general";

    // What a pack's achievements add up to; unreleased ones and legacy ones still open are left out.
    struct Counted {
        int32_t total = 0;
        int32_t done = 0;
        int32_t claimable = 0;
    };
    static bool IsCounted(const Models::Achievement& achievement);
    static Counted Count(const std::vector<Models::Achievement>& achievements);
    // done / total as a whole percentage, truncated and clamped to 0..100; 0 without any.
    static int32_t Percent(const Counted& counted);
    // The rows of a filter: open (in progress or claimable) or completed, claimable first, then by order.
    static std::vector<Models::Achievement> Rows(const std::vector<Models::Achievement>& achievements, bool progress);

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "achievement"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float elapsedTime) override;
    void OnClose() override {}
    // The back key leaves as the close button does.
    void OnBackKey() override;

    // Reloads the groups and rebuilds the pack tabs, keeping the chosen pack and filter. A failed reload
    // keeps what is shown and tells the server's message.
    engine::Task<void> Refresh();

    const std::string& PackKey() const { return selectedPackKey.Value(); }
    void SetPackKey(std::string key) { selectedPackKey.SetValue(std::move(key)); }
    bool Progress() const { return progressSelected.Value(); }
    void SetProgress(bool on) { progressSelected.SetValue(on); }

    engine::Ref<CButton> ButtonClose;
    // The row (ControlAchievementItem) and pack-tab (ControlPackItem) templates.
    engine::Ref<engine::GameObject> AchievementItemTemplate;
    engine::Ref<engine::GameObject> PackItemTemplate;
    engine::Ref<engine::RectTransform> RectPackParent;
    engine::Ref<engine::RectTransform> RectParent;
    engine::Ref<engine::Toggle> ToggleProgress;
    engine::Ref<engine::Toggle> ToggleComplete;
    engine::Ref<engine::RectTransform> ImageOrnament;
    engine::Ref<CImage> ImageProgress;
    engine::Ref<CRichText> TextNothing;
    engine::Ref<CRichText> TextCompleteAll;
    engine::Ref<CRichText> TextProgress;
    engine::Ref<UI::ControlLoading> ControlLoading;

    std::vector<engine::Ref<engine::GameObject>> PackItems;
    std::vector<engine::Ref<engine::GameObject>> AchievementItems;
    std::optional<std::vector<Models::AchievementGroup>> AchievementGroups;
    engine::Ref<engine::RectTransform> RectToggleProgress;
    engine::Ref<engine::RectTransform> RectToggleComplete;

private:
    engine::Task<void> LoadAsync();
    void ShowPack(const std::string& key, bool progress);
    void RebuildRows(const std::vector<Models::Achievement>& achievements, bool progress);

    engine::ReactiveProperty<std::string> selectedPackKey{std::string()};
    engine::ReactiveProperty<bool> progressSelected{true};
};

}  // namespace Tonvale::UI
