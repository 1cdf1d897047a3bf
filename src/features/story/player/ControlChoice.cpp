/*
 * Runs one choice in a story: it clones a button per option, waits until one is picked, and sends
 * the player to the picked key. Buttons are hidden in AssetAction and added through AddButton
 * before ReadyChoice shows them, since the spacing depends on their number. The control destroys
 * itself afterwards.
 */
#include "features/story/player/ControlChoice.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/story/player/ControlChoiceButton.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/player/ScriptString.h"

namespace Tonvale::UI {

void ControlChoice::Pick(std::string visitKey) {
    // The first pick wins; a second press before the wait ends can't change the key.
    if (isChoice) return;
    choiceVisitKey = std::move(visitKey);
    isChoice = true;
}

void ControlChoice::ShowButtons(bool on) {
    if (ScrollViewButton) ScrollViewButton->GetGameObject().SetActive(on);
}

engine::Task<void> ControlChoice::AssetAction(ControlScriptItem2 row) {
    ShowButtons(false);
    auto base = ControlStoryAsset::AssetAction(std::move(row));
    co_await base;
}

int32_t ControlChoice::GetChoiceButtonType(std::string_view style) { return style == ScriptString::CHOICE_PIXEL ? 1 : 0; }

ControlChoiceButton* ControlChoice::GetChoiceButton(const ControlScriptItem2& row) const {
    const auto type = static_cast<size_t>(GetChoiceButtonType(row.ChoiceAction.value_or(std::string())));
    // Falls back to the first template if the styled one is absent: type 1 with a single entry
    // uses entry 0.
    if (type < ControlChoiceButtonList.size() && ControlChoiceButtonList[type]) return ControlChoiceButtonList[type].Get();
    return ControlChoiceButtonList.empty() ? nullptr : ControlChoiceButtonList.front().Get();
}

void ControlChoice::AddButton(const ControlScriptItem2& row) {
    ControlChoiceButton* templateButton = GetChoiceButton(row);
    if (!templateButton || !ScrollViewButton || !ScrollViewButton->content) return;
    engine::Ref<engine::GameObject> copy = engine::Instantiate(templateButton->GetGameObject(), &ScrollViewButton->content->GetGameObject());
    if (!copy) return;
    copy->SetActive(true);
    engine::Transform& transform = copy->GetTransform();
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (auto* button = copy->GetComponent<ControlChoiceButton>()) button->SetButton(*this, row);
    // Counts copies actually made, as the early returns skip it.
    ++ChoiceButtonCount;
}

// Checks once per frame, and finishes at once if a pick was already made.
engine::Task<void> ControlChoice::WaitChoice() {
    while (!isChoice) co_await engine::NextFrame();
}

engine::Task<void> ControlChoice::ReadyChoice(PopupStory2& story, ControlScriptItem2 /*row*/) {
    ShowButtons(true);
    if (LayoutGroup) {
        // Fewer buttons get more room: two are set with 40 above, between and below. Zero shares
        // the last case with three or more.
        if (ChoiceButtonCount == 1) {
            LayoutGroup->padding.top = 120;
        } else if (ChoiceButtonCount == 2) {
            LayoutGroup->padding.top = 40;
            LayoutGroup->padding.bottom = 40;
            LayoutGroup->spacing = 40;
        } else {
            LayoutGroup->padding.top = 16;
            LayoutGroup->padding.bottom = 16;
            LayoutGroup->spacing = 20;
        }
        LayoutGroup->SetDirty();
    }
    engine::Ref<PopupStory2> player = &story;
    auto wait = WaitChoice();
    co_await wait;
    // The popup may have gone during the wait, hence the check. Destroying comes last because the
    // key is a member.
    if (player) player->ChangeCurrentControlScriptIndex(choiceVisitKey);
    engine::Destroy(&GetGameObject());
}

}  // namespace Tonvale::UI
