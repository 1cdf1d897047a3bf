/*
 * Runs the ready panel: it holds the current row and a list of cost lines, draws both, and hands
 * the row to the owner's action when the button is tapped. SetReady redraws everything from the
 * row, while the cost methods change the list and redraw only the cost area. Cost drawing and the
 * lunatic fade are left to static helpers of ControlPlayListReady.
 */
#include "features/songs/adplay/ControlAdPlayListReady.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/songs/AdPlayListHelper.h"
#include "features/songs/ControlPlayEventToggle.h"
#include "features/songs/PlayListTrack.h"
#include "frame/util/Util.h"
#include "models/items/RewardItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlAdPlayListReady::Awake() {
    if (ButtonReady)
        AddSubscription(ListenTo(*ButtonReady, ButtonReady->onClick, [this] {
            if (actionReady) actionReady(currentPlayListTrack);
        }));
}

void ControlAdPlayListReady::Init(ActionReady action) { actionReady = std::move(action); }

// The toggle calls back on a change so that the cost lines are drawn again with its share
// included.
void ControlAdPlayListReady::InitEvent() {
    if (ControlPlayEventToggle) ControlPlayEventToggle->InitEvent([this] { RefreshUICost(); });
}

void ControlAdPlayListReady::SetReady(std::shared_ptr<PlayListTrack> playListTrack) {
    currentPlayListTrack = std::move(playListTrack);
    // A null row is stored but not drawn, because RefreshUITitle dereferences the row without a
    // test of its own.
    if (!currentPlayListTrack) return;
    RefreshUITitle();
    RefreshUICost();
}

void ControlAdPlayListReady::RefreshUITitle() {
    const PlayListTrack& row = *currentPlayListTrack;
    const int32_t mode = row.CurrentMode;
    if (ImageLunatic) ImageLunatic->color = isLunatic && ImageReady ? ImageReady->color : Util::ColorTransparentWhite;
    const bool canPlay = row.Track && AdPlayListHelper::IsCanPlay(*row.Track, mode);
    const engine::Color tint = canPlay ? engine::Color::White() : colorLock;
    if (ImageReady) ImageReady->color = tint;
    if (ImageReadyTitle) ImageReadyTitle->color = tint;
    // canPlay is true only when the row has a track, so testing it first guards the dereference
    // after it.
    if (RectAD) RectAD->SetActive(canPlay && AdPlayListHelper::IsAdMap(*row.Track, mode));
    if (TextADCount) TextADCount->SetText(AdPlayListHelper::GetAdCountText());
}

void ControlAdPlayListReady::AddReadyCost(const Models::RewardItem& rewardItem) {
    ControlPlayListReady::AddCostLine(costRewardItemList, rewardItem, ControlPlayEventToggle.Get());
    RefreshUICost();
}

// Empties only the lines kept here; the event toggle is not reset and still takes part in the
// redraw.
void ControlAdPlayListReady::RemoveAllCost() {
    costRewardItemList.clear();
    RefreshUICost();
}

void ControlAdPlayListReady::RefreshUICost() {
    ControlPlayListReady::DrawCostLines(costRewardItemList, ControlPlayEventToggle.Get(), RectCost.Get(), RectCostList);
}

// Without a toggle in the layout the play counts as having no event: type NONE and, below, ID 0.
EventType ControlAdPlayListReady::GetEventType() const {
    return ControlPlayEventToggle ? ControlPlayEventToggle->GetEventType() : EventType::NONE;
}

int32_t ControlAdPlayListReady::GetEventID() const { return ControlPlayEventToggle ? ControlPlayEventToggle->GetEventID() : 0; }

engine::Task<void> ControlAdPlayListReady::AnimationLunaticOn() {
    // The overlay fades to the button's present colour, so without a button image there is no
    // colour to take.
    if (!ImageReady) return ControlPlayListReady::FadeLunatic(nullptr, engine::Color::White());
    return ControlPlayListReady::FadeLunatic(ImageLunatic, ImageReady->color);
}

engine::Task<void> ControlAdPlayListReady::AnimationLunaticOff() {
    return ControlPlayListReady::FadeLunatic(ImageLunatic, Util::ColorTransparentWhite);
}

}  // namespace Tonvale::UI
