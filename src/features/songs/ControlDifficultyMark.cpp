/*
 * Draws one chart's badges from its mode, level, lunatic flag and rule set, and for a centred mark
 * shifts the row by a padding computed from badge widths. SetMark is the full redraw and also
 * clears both covers, so SetHiddenDifficulty and SetHiddenMode have to be called after it. Passing
 * false to those two only takes the cover away; the badges they hid come back with the next
 * SetMark.
 */
#include "features/songs/ControlDifficultyMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "features/songs/PlayListHelper.h"
#include "frame/util/Util.h"
#include "models/catalogue/DifficultyMode.h"
#include "models/catalogue/Map.h"

namespace Tonvale::UI {

namespace {

void SetBadgeShown(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) rect->GetGameObject().SetActive(shown);
}

// The share of one shown badge in the centring padding.
int32_t CentringShare(const engine::Ref<engine::RectTransform>& rect) {
    // The half width is cut to a whole number before the interval is taken off: a width of 31
    // gives -15 - 2 = -17.
    if (!rect) return 0;
    return -static_cast<int32_t>(rect->Width() / 2.0f) - ControlDifficultyMark::PaddingInterval;
}

}  // namespace

void ControlDifficultyMark::SetMark(const Models::Map& map, bool lunatic, RestrictionMode restrictionMode) {
    if (ObjectHiddenMode) ObjectHiddenMode->SetActive(false);
    if (ObjectHiddenDifficulty) ObjectHiddenDifficulty->SetActive(false);
    SetBadgeShown(RectLevel, true);
    SetBadgeShown(RectLunatic, lunatic);

    const int32_t mode = map.Mode();
    const bool extra = mode >= 10 && mode <= 19;
    for (std::size_t i = 0; i < RectDifficulty.size(); ++i) {
        // Set after the loop from `extra`, because its index is not the mode it stands for.
        if (static_cast<int32_t>(i) == ExtraLevelIndex) continue;
        SetBadgeShown(RectDifficulty[i], static_cast<int32_t>(i) == mode);
    }
    if (ExtraLevelIndex >= 0 && static_cast<std::size_t>(ExtraLevelIndex) < RectDifficulty.size())
        SetBadgeShown(RectDifficulty[static_cast<std::size_t>(ExtraLevelIndex)], extra);

    const int32_t rule = static_cast<int32_t>(restrictionMode);
    // Rule set 1 lights entry 0; a value of 0 matches no entry and hides them all.
    for (std::size_t i = 0; i < RectMode.size(); ++i) SetBadgeShown(RectMode[i], rule == static_cast<int32_t>(i) + 1);

    if (TextLevel) TextLevel->SetText(PlayListHelper::GetLevelText(map.Difficulty(), Util::IsMultiFinger(static_cast<Models::DifficultyMode>(mode))));

    if (!LayoutGroup) return;
    if (markType == MarkType::LEFT) {
        LayoutGroup->padding.left = 0;
        return;
    }
    // The padding is negative and pulls the row left. With a lunatic badge 20 wide, no rule set, a
    // mode badge 40 wide and a level 30 wide: -12 - 22 - 15 = -49.
    int32_t padding = 0;
    if (lunatic) padding += CentringShare(RectLunatic);
    if (rule > 0 && static_cast<std::size_t>(rule) <= RectMode.size()) padding += CentringShare(RectMode[static_cast<std::size_t>(rule - 1)]);
    // The modes 10 to 19 take the width of the badge they show.
    const int32_t badge = extra ? ExtraLevelIndex : mode;
    if (badge >= 0 && static_cast<std::size_t>(badge) < RectDifficulty.size())
        padding += CentringShare(RectDifficulty[static_cast<std::size_t>(badge)]);
    if (RectLevel) padding += -static_cast<int32_t>(RectLevel->Width() / 2.0f);
    LayoutGroup->padding.left = static_cast<float>(padding);
}

void ControlDifficultyMark::SetHiddenDifficulty(bool value) {
    if (ObjectHiddenDifficulty) ObjectHiddenDifficulty->SetActive(value);
    if (value) SetBadgeShown(RectLevel, false);
}

void ControlDifficultyMark::SetHiddenMode(bool value) {
    if (ObjectHiddenMode) ObjectHiddenMode->SetActive(value);
    if (!value) return;
    for (const auto& rect : RectMode) SetBadgeShown(rect, false);
    for (const auto& rect : RectDifficulty) SetBadgeShown(rect, false);
}

}  // namespace Tonvale::UI
