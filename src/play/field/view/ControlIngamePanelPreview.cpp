// The play-field view's live preview: the option toggles, the skin-part loaders and the demo loop.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "frame/tasks/MultiTask.h"
#include "models/items/ItemCategoryType.h"
#include "play/field/IngameLogicConfig.h"
#include "play/field/IngameNoteInfoStatus.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboBase.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/hud/ControlIngameGearVisualDecoration.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameNotePanelLaneBase.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/ControlIngameSpeedChangeMarkerBase.h"
#include "play/field/view/ControlPlayEffectAsset.h"
#include "play/field/view/ControlPulseItemBase.h"

namespace Tonvale::UI {

namespace {

using Models::ItemCategoryType;

// A preview copy at position 0, scale 1 and no rotation under `parent`.
void PlacePreviewPart(engine::GameObject& object, engine::Transform* parent) {
    // Parented without keeping the world placement, then reset, so that nothing of the original's
    // own position, scale or rotation is left. A null parent puts the object at the top of the
    // scene.
    object.SetParent(parent ? &parent->GetGameObject() : nullptr, false);
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

// How a lane's part fills its fifth of the field.
enum class PreviewLaneFit { KeepSize, ZeroSize, ZeroOffsets };

// Lane i of five: anchored across its fifth from the bottom to `top`.
void AnchorPreviewLane(engine::GameObject& object, size_t lane, float top, PreviewLaneFit fit) {
    // Lane 2, for example, spans 0.4 to 0.6 of the parent's width. With `top` 0 both anchors lie
    // on the parent's bottom edge, so the height comes from the part's size. Objects without a
    // RectTransform are left as they are.
    engine::RectTransform* rect = engine::RectTransformOf(object);
    if (!rect) return;
    const float left = static_cast<float>(lane) / 5.0f;
    rect->SetAnchorMin({left, 0.0f});
    rect->SetAnchorMax({static_cast<float>(lane + 1) / 5.0f, top});
    if (fit == PreviewLaneFit::ZeroOffsets) {
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    } else if (fit == PreviewLaneFit::ZeroSize) {
        rect->SetSizeDelta({0.0f, 0.0f});
    }
}

// Destroys the objects and empties the list, so that a loader can append a fresh set and the demo
// meets no leftovers while the new part loads.
template <class T>
void DestroyPreviewParts(std::vector<engine::Ref<T>>& parts) {
    for (const auto& part : parts)
        if (part) engine::Destroy(&part->GetGameObject());
    parts.clear();
}

template <class T>
void DestroyPreviewPart(engine::Ref<T>& part) {
    if (part) engine::Destroy(&part->GetGameObject());
    part = nullptr;
}

// Five copies of a part's object under the parents `parentOf` gives, each kept as its T.
template <class T, class Parent>
void CopyPreviewParts(const engine::GameObject& original, std::vector<engine::Ref<T>>& copies, Parent&& parentOf) {
    // Appends, so the caller clears the list first. A copy that can't be made is skipped and one
    // without a T leaves an empty entry, so the users of these lists check both the size and each
    // entry.
    for (size_t i = 0; i < 5; ++i) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(original);
        if (!copy) continue;
        copy->SetActive(true);
        PlacePreviewPart(*copy, parentOf(i));
        copies.emplace_back(copy->GetComponent<T>());
    }
}

// Pressed and released in one go, so the lane ends up released and the preview shows the light
// without holding it.
void FlashPreviewLane(ControlIngameNotePanelLaneBase* lane) {
    if (!lane) return;
    lane->SetPress(true);
    lane->SetPress(false);
}

void PressPreviewLane(std::vector<engine::Ref<ControlIngameNotePanelLaneBase>>& lanes, size_t lane, bool down) {
    if (lane < lanes.size() && lanes[lane]) lanes[lane]->SetPress(down);
}

}  // namespace

// The side-touch sequence is kept after it ends, so it has to be stopped by hand before the images
// it works on go away with the view.
void ControlIngamePanel::OnDestroy() { seqSideTouch.Kill(); }

void ControlIngamePanel::SetLaneLight(bool on) {
    isLaneLight = on;
    // Switching off just stores the option; HitNoteUpdate and SetSideTouch read it before they
    // light lanes.
    if (!on) return;
    for (const auto& lane : VfxLaneList) FlashPreviewLane(lane.Get());
}

// Plays a short-note hit on each lane's effect as a sample, or clears them through Miss. The first
// argument of Hit is true for the demo's long notes, the second when a hold ends.
void ControlIngamePanel::SetHitEffect(bool on) {
    isHitEffect = on;
    for (const auto& effect : HitEffectBaseList) {
        if (!effect) continue;
        if (on)
            effect->Hit(false, false);
        else
            effect->Miss();
    }
}

void ControlIngamePanel::SetBackground(bool on) {
    isBackground = on;
    SetBackgroundState();
}

// Also called by UIBackgroundLoad, so a newly loaded background takes the stored option at once.
// The state's number is the index of its sprite; the interface image takes that sprite when the
// list reaches that far and the entry is set.
void ControlIngamePanel::SetBackgroundState() {
    ControlIngameBackground* background = ControlIngamePlaySkinParts ? ControlIngamePlaySkinParts->ControlIngameBackground.Get() : nullptr;
    if (!background) return;
    const BackgroundState state = isBackground ? BackgroundState::STATE_100 : BackgroundState::STATE_0;
    const size_t index = static_cast<size_t>(state);
    if (UI && UI->ImageBackground && index < background->SpriterendererBackground.size() && background->SpriterendererBackground[index])
        UI->ImageBackground->SetSprite(background->SpriterendererBackground[index]->sprite);
    background->SetBackgroundState(state, true);
}

void ControlIngamePanel::SetPulseEffect(bool on) {
    isPulseEffect = on;
    if (!PulseEffectBase) return;
    if (on)
        PulseEffectBase->Show();
    else
        PulseEffectBase->Hide();
}

// Lanes 0, 2 and 4 show one side of the sign and lanes 1 and 3 the other, so that the player sees
// both kinds at once.
void ControlIngamePanel::SetOffsetSign(bool on) {
    isOffsetSign = on;
    for (size_t i = 0; i < OffsetSignBaseList.size(); ++i) {
        if (!OffsetSignBaseList[i]) continue;
        if (on)
            OffsetSignBaseList[i]->ShowJudgePanelUI(i % 2 == 0);
        else
            OffsetSignBaseList[i]->HideJudgePanel();
    }
}

// The option is stored even when no marker is loaded yet; UISpeedChangeMarkerLoad applies it when
// the part arrives.
void ControlIngamePanel::SetSpeedChangeMarker(bool on) {
    isSpeedChangeMarker = on;
    if (SpeedChangeMarkerBase) SpeedChangeMarkerBase->GetGameObject().SetActive(on);
}

// Unlike the other toggles, this one has no field to remember its value; it just acts on the two
// side images.
void ControlIngamePanel::SetSideTouch(bool on) {
    engine::Image* left = UI ? UI->ImageRectLeft.Get() : nullptr;
    engine::Image* right = UI ? UI->ImageRectRight.Get() : nullptr;
    if (!on) {
        for (engine::Image* side : {left, right})
            if (side) side->GetGameObject().SetActive(false);
        return;
    }
    // The side areas belong to the outer lanes, so lanes 0 and 4 flash along with them when lane
    // lights are on.
    if (!VfxLaneList.empty() && isLaneLight) {
        FlashPreviewLane(VfxLaneList.front().Get());
        if (VfxLaneList.size() > 4) FlashPreviewLane(VfxLaneList[4].Get());
    }
    // Shown and coloured again on every call, because the previous run ended with both images
    // transparent and hidden.
    for (engine::Image* side : {left, right}) {
        if (!side) continue;
        side->GetGameObject().SetActive(true);
        side->color = engine::Color{0.0f, 0.5f, 1.0f, 0.3f};
    }
    // The sequence doesn't remove itself when it ends, so after the first use it is replayed
    // instead of built again. A second touch during the fade starts it over.
    if (seqSideTouch.IsActive()) {
        seqSideTouch.Restart();
        return;
    }
    seqSideTouch = engine::tweens::NewSequence();
    for (engine::Image* side : {left, right})
        if (side) seqSideTouch.Insert(0.0f, engine::tweens::ColorTo(*side, engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, 0.5f));
    // The callback runs half a second later, so it holds Refs and checks them instead of keeping
    // raw pointers to images that may be gone by then.
    engine::Ref<engine::Image> leftRef = left;
    engine::Ref<engine::Image> rightRef = right;
    seqSideTouch.InsertCallback(0.5f, [leftRef, rightRef] {
        for (const auto& side : {leftRef, rightRef})
            if (side) side->GetGameObject().SetActive(false);
    });
    seqSideTouch.SetAutoKill(false).SetTarget(*this);
}

// An empty key leaves the stored choice alone, which is how the loaders are asked for the part
// already equipped.
void ControlIngamePanel::StorePreviewKey(int32_t itemCategory, const std::string& key) {
    if (!key.empty() && ControlIngamePlaySkinParts)
        ControlIngamePlaySkinParts->SetPlaySkinKey(static_cast<ItemCategoryType>(itemCategory), key);
}

// The nine loaders fill separate members. The demo reset that ends the note loader checks the
// lanes, effects, combo and progress for null, so it also works when those parts are still
// loading.
engine::Task<void> ControlIngamePanel::SetupPlaySkinUiAsync() {
    VodiVoza::MultiTask::AddTask(UIScouterLoad(""));
    VodiVoza::MultiTask::AddTask(UIComboJudgeLoad(""));
    VodiVoza::MultiTask::AddTask(UIGearLoad(""));
    VodiVoza::MultiTask::AddTask(UINoteLoad(""));
    VodiVoza::MultiTask::AddTask(UIBackgroundLoad(""));
    VodiVoza::MultiTask::AddTask(UICircleEffectLoad(""));
    VodiVoza::MultiTask::AddTask(UIOffsetSignLoad(""));
    VodiVoza::MultiTask::AddTask(UISpeedChangeMarkerLoad(""));
    VodiVoza::MultiTask::AddTask(UIHitEffectLoad(""));
    co_await VodiVoza::MultiTask::RunMultiTask();
}

// The key goes on to the one loader that stores it. For an unknown category the task simply ends
// and the key is not stored.
engine::Task<void> ControlIngamePanel::UIPlayPartsLoad(int32_t itemCategory, std::string key) {
    switch (static_cast<ItemCategoryType>(itemCategory)) {
        case ItemCategoryType::PLAY_NOTE: co_await UINoteLoad(std::move(key)); break;
        case ItemCategoryType::PLAY_BACKGROUND: co_await UIBackgroundLoad(std::move(key)); break;
        case ItemCategoryType::PLAY_SCOUTER: co_await UIScouterLoad(std::move(key)); break;
        case ItemCategoryType::PLAY_COMBOJUDGE: co_await UIComboJudgeLoad(std::move(key)); break;
        case ItemCategoryType::PLAY_GEAR: co_await UIGearLoad(std::move(key)); break;
        case ItemCategoryType::PLAY_PULSEEFFECT: co_await UICircleEffectLoad(std::move(key)); break;
        case ItemCategoryType::PLAY_OFFSETSIGN: co_await UIOffsetSignLoad(std::move(key)); break;
        case ItemCategoryType::PLAY_SPEEDCHANGEMARKER: co_await UISpeedChangeMarkerLoad(std::move(key)); break;
        case ItemCategoryType::PLAY_HITEFFECT: co_await UIHitEffectLoad(std::move(key)); break;
        default: break;
    }
}

// The pattern of all nine loaders: store the key, wait for the skin part, then check that the view
// still exists. The view may be destroyed during the wait, so `self` has to be tested before any
// member is read.
engine::Task<void> ControlIngamePanel::UIScouterLoad(std::string key) {
    engine::Ref<ControlIngamePanel> self = this;
    StorePreviewKey(static_cast<int32_t>(ItemCategoryType::PLAY_SCOUTER), key);
    if (!ControlIngamePlaySkinParts) co_return;
    co_await ControlIngamePlaySkinParts->InstantiateControlScouter();
    if (!self || !ControlIngamePlaySkinParts || !ControlIngamePlaySkinParts->ControlIngameScouter) co_return;
    // The progress bar is the scouter's own, not a copy; PlaceDemoNotes moves it from here on.
    ControlIngameProgress = ControlIngamePlaySkinParts->ControlIngameScouter->ControlIngameProgress;
    if (ControlIngameProgress) ControlIngameProgress->ResetProgress();
}

engine::Task<void> ControlIngamePanel::UIComboJudgeLoad(std::string key) {
    engine::Ref<ControlIngamePanel> self = this;
    StorePreviewKey(static_cast<int32_t>(ItemCategoryType::PLAY_COMBOJUDGE), key);
    if (!ControlIngamePlaySkinParts) co_return;
    co_await ControlIngamePlaySkinParts->InstantiateComboJudge();
    if (!self || !ControlIngamePlaySkinParts || !ControlIngamePlaySkinParts->ControlIngameComboJudge) co_return;
    // Borrowed from the part as well, so the demo's combo steps play on the loaded counter itself.
    ControlIngameCombo = ControlIngamePlaySkinParts->ControlIngameComboJudge->ControlIngameCombo;
}

engine::Task<void> ControlIngamePanel::UIGearLoad(std::string key) {
    engine::Ref<ControlIngamePanel> self = this;
    StorePreviewKey(static_cast<int32_t>(ItemCategoryType::PLAY_GEAR), key);
    // The old lanes and effects go before the wait, so the lists are empty while the gear loads
    // and the demo skips them.
    DestroyPreviewParts(ControlPlayEffectPanelUIList);
    DestroyPreviewParts(VfxLaneList);
    if (!ControlIngamePlaySkinParts) co_return;
    co_await ControlIngamePlaySkinParts->InstantiateGear();
    if (!self || !ControlIngamePlaySkinParts || !ControlIngamePlaySkinParts->ControlIngameGear) co_return;
    ControlIngameGear& gear = *ControlIngamePlaySkinParts->ControlIngameGear;
    if (ControlIngameGearVisualDecoration) ControlIngameGearVisualDecoration->SetGearVisualDecoration(gear);
    if (gear.LaneTemplate && UI && UI->RectLanes) {
        for (size_t i = 0; i < 5; ++i) {
            engine::Ref<engine::GameObject> lane = engine::Instantiate(gear.LaneTemplate->GetGameObject());
            if (!lane) continue;
            lane->SetActive(true);
            PlacePreviewPart(*lane, UI->RectLanes.Get());
            // Zero offsets make each lane fill its fifth of the width and the lower half of the
            // parent's height.
            AnchorPreviewLane(*lane, i, 0.5f, PreviewLaneFit::ZeroOffsets);
            VfxLaneList.emplace_back(lane->GetComponent<ControlIngameNotePanelLaneBase>());
        }
    }
    for (const auto& panel : gear.ControlPlayEffectPanels) {
        if (!panel) continue;
        engine::Ref<engine::GameObject> copy = engine::Instantiate(panel->GetGameObject(), &GetGameObject());
        ControlPlayEffectAsset* asset = copy ? copy->GetComponent<ControlPlayEffectAsset>() : nullptr;
        if (!asset) continue;
        asset->InitPlayEffect(*this, false);
        ControlPlayEffectPanelUIList.emplace_back(asset);
    }
    // Last, once the lanes and effect panels of this gear stand in place.
    SetPanelGear(gear);
}

engine::Task<void> ControlIngamePanel::UINoteLoad(std::string key) {
    engine::Ref<ControlIngamePanel> self = this;
    StorePreviewKey(static_cast<int32_t>(ItemCategoryType::PLAY_NOTE), key);
    DestroyPreviewParts(ControlIngameNoteList);
    if (!ControlIngamePlaySkinParts) co_return;
    co_await ControlIngamePlaySkinParts->InstantiateNote();
    if (!self || !ControlIngamePlaySkinParts || !ControlIngamePlaySkinParts->ControlIngameNote) co_return;
    CopyPreviewParts(ControlIngamePlaySkinParts->ControlIngameNote->GetGameObject(), ControlIngameNoteList,
                     [this](size_t) { return UI ? UI->RectNoteParent.Get() : nullptr; });
    // Notes 0 to 2 are short and notes 3 and 4 are long, a split that the demo's methods share
    // through `i >= 3`.
    for (size_t i = 0; i < ControlIngameNoteList.size(); ++i) {
        ControlIngameNote* note = ControlIngameNoteList[i].Get();
        if (!note) continue;
        note->Setup(isVertical);
        AnchorPreviewLane(note->GetGameObject(), i, 0.0f, PreviewLaneFit::ZeroSize);
        // The short notes stand 100 ms apart around the hit moment: at a speed of 800 their
        // heights are -80, 0 and 80. The long notes start at 0.
        const float y = i < 3 ? (-100.0f + 100.0f * static_cast<float>(i)) * NoteSpeed / 1000.0f : 0.0f;
        note->GetTransform().SetLocalPosition({0.0f, y, 0.0f});
        note->SetPage(static_cast<int32_t>(i), IngameNoteInfoStatus::IDLE, i >= 3);
    }
    // Puts the new notes and the clock at the start of a cycle, and gives the long notes their
    // full length.
    ResetNoteUpdate();
}

engine::Task<void> ControlIngamePanel::UIBackgroundLoad(std::string key) {
    engine::Ref<ControlIngamePanel> self = this;
    StorePreviewKey(static_cast<int32_t>(ItemCategoryType::PLAY_BACKGROUND), key);
    DestroyPreviewPart(RectPlayBackgroundEffectUI);
    if (!ControlIngamePlaySkinParts) co_return;
    co_await ControlIngamePlaySkinParts->InstantiateBackground(true);
    if (!self || !ControlIngamePlaySkinParts || !ControlIngamePlaySkinParts->ControlIngameBackground) co_return;
    // The background's own interface object is moved under the image, not copied, so the next load
    // destroys it through this Ref.
    RectPlayBackgroundEffectUI = ControlIngamePlaySkinParts->ControlIngameBackground->RectPlayBackgroundAssetUI;
    if (RectPlayBackgroundEffectUI && UI && UI->ImageBackground) {
        PlacePreviewPart(RectPlayBackgroundEffectUI->GetGameObject(), &UI->ImageBackground->GetTransform());
        RectPlayBackgroundEffectUI->GetGameObject().SetActive(true);
    }
    // The sprite and state are set before the image is switched on, so it doesn't appear with the
    // previous background's picture.
    SetBackgroundState();
    if (UI && UI->ImageBackground) UI->ImageBackground->GetGameObject().SetActive(true);
}

engine::Task<void> ControlIngamePanel::UICircleEffectLoad(std::string key) {
    engine::Ref<ControlIngamePanel> self = this;
    StorePreviewKey(static_cast<int32_t>(ItemCategoryType::PLAY_PULSEEFFECT), key);
    DestroyPreviewPart(PulseEffectBase);
    if (!ControlIngamePlaySkinParts) co_return;
    co_await ControlIngamePlaySkinParts->InstantiatePulseEffect(true);
    if (!self || !ControlIngamePlaySkinParts || !ControlIngamePlaySkinParts->ControlIngamePulseEffect) co_return;
    ControlPulseItemBase* source = ControlIngamePlaySkinParts->ControlIngamePulseEffect->PulseUITemplate.Get();
    if (!source) co_return;
    engine::Ref<engine::GameObject> copy = engine::Instantiate(source->GetGameObject());
    if (!copy) co_return;
    copy->SetActive(true);
    PlacePreviewPart(*copy, UI ? UI->RectCircle.Get() : nullptr);
    PulseEffectBase = copy->GetComponent<ControlPulseItemBase>();
    if (!PulseEffectBase) co_return;
    // Starts hidden whatever the option says; the demo's next hit shows it if the option is on.
    PulseEffectBase->SetInit(false);
    PulseEffectBase->Hide();
}

engine::Task<void> ControlIngamePanel::UIOffsetSignLoad(std::string key) {
    engine::Ref<ControlIngamePanel> self = this;
    StorePreviewKey(static_cast<int32_t>(ItemCategoryType::PLAY_OFFSETSIGN), key);
    DestroyPreviewParts(OffsetSignBaseList);
    if (!ControlIngamePlaySkinParts) co_return;
    co_await ControlIngamePlaySkinParts->InstantiateIngameOffsetSign();
    if (!self || !ControlIngamePlaySkinParts || !ControlIngamePlaySkinParts->ControlIngameOffsetSign) co_return;
    // Each sign goes under its own lane's judgement panel, so no lane anchors are set here. The
    // signs stay as copied until the demo's hit or the toggle shows them.
    CopyPreviewParts(ControlIngamePlaySkinParts->ControlIngameOffsetSign->GetGameObject(), OffsetSignBaseList,
                     [this](size_t i) -> engine::Transform* {
                         return UI && i < UI->RectJudgePanel.size() ? UI->RectJudgePanel[i].Get() : nullptr;
                     });
}

engine::Task<void> ControlIngamePanel::UISpeedChangeMarkerLoad(std::string key) {
    engine::Ref<ControlIngamePanel> self = this;
    StorePreviewKey(static_cast<int32_t>(ItemCategoryType::PLAY_SPEEDCHANGEMARKER), key);
    DestroyPreviewPart(SpeedChangeMarkerBase);
    if (!ControlIngamePlaySkinParts) co_return;
    co_await ControlIngamePlaySkinParts->InstantiateIngameSpeedChangeMarker();
    if (!self || !ControlIngamePlaySkinParts || !ControlIngamePlaySkinParts->ControlIngameSpeedChangeMarker) co_return;
    engine::GameObject& marker = ControlIngamePlaySkinParts->ControlIngameSpeedChangeMarker->GetGameObject();
    SpeedChangeMarkerBase = marker.GetComponent<ControlIngameSpeedChangeMarkerBase>();
    if (!SpeedChangeMarkerBase) co_return;
    // The part itself is moved, not copied. Under the note parent it falls along with the demo's
    // notes.
    PlacePreviewPart(marker, UI ? UI->RectNoteParent.Get() : nullptr);
    // Stretched across the field's full width on the parent's bottom edge, with no extra size of
    // its own.
    if (engine::RectTransform* rect = engine::RectTransformOf(marker)) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    SpeedChangeMarkerBase->ShowMarkerUI();
    marker.SetActive(isSpeedChangeMarker);
}

engine::Task<void> ControlIngamePanel::UIHitEffectLoad(std::string key) {
    engine::Ref<ControlIngamePanel> self = this;
    StorePreviewKey(static_cast<int32_t>(ItemCategoryType::PLAY_HITEFFECT), key);
    DestroyPreviewParts(HitEffectBaseList);
    if (!ControlIngamePlaySkinParts) co_return;
    co_await ControlIngamePlaySkinParts->InstantiateIngameHitEffect();
    if (!self || !ControlIngamePlaySkinParts || !ControlIngamePlaySkinParts->ControlIngameHitEffect) co_return;
    ControlIngameHitEffectBase& part = *ControlIngamePlaySkinParts->ControlIngameHitEffect;
    CopyPreviewParts(part.GetGameObject(), HitEffectBaseList, [this](size_t) { return UI ? UI->RectVfxs.Get() : nullptr; });
    for (size_t i = 0; i < HitEffectBaseList.size(); ++i) {
        if (!HitEffectBaseList[i]) continue;
        // KeepSize sets just the anchors, so an effect may be larger than its lane.
        AnchorPreviewLane(HitEffectBaseList[i]->GetGameObject(), i, 0.0f, PreviewLaneFit::KeepSize);
        HitEffectBaseList[i]->InitHitEffect();
    }
    // Passing the part picks the overload that places the effects in front of or behind the field,
    // not the on/off toggle.
    SetHitEffect(part);
}

// The clock runs down from 2: at 0 the notes are hit, from 0 to -1 the long ones are held, at -1
// they end, and below -2 the cycle restarts. The two flags make the hit and the end happen once
// per cycle. A slow frame from 0.1 to -1.5 still runs both, in order.
void ControlIngamePanel::PanelUINoteUpdate() {
    if (!IsNoteReady) return;
    const float deltaTime = engine::Time::DeltaTime();
    NoteMoveTime -= deltaTime;
    if (NoteMoveTime <= HitTime && !noteHit) HitNoteUpdate();
    if (NoteMoveTime <= HitTime && NoteMoveTime > HitTime - LongNoteHeight && !longNoteHitEnd)
        HitLongNoteUpdate(deltaTime);
    else if (NoteMoveTime <= HitTime - LongNoteHeight && !longNoteHitEnd)
        HitLongNoteEnd();
    if (NoteMoveTime < ResetTime) ResetNoteUpdate();
    // After the reset check, so that a restarted cycle is placed at the top in the same frame.
    PlaceDemoNotes();
}

// At a speed of 800 the parent falls from 1600 through 0 at the hit to -1600. The factor 0.25 is
// one over the four-second cycle, so the progress runs from 0 through 0.5 at the hit to 1.
void ControlIngamePanel::PlaceDemoNotes() {
    if (UI && UI->RectNoteParent) UI->RectNoteParent->SetAnchoredPosition({0.0f, NoteMoveTime * NoteSpeed});
    if (ControlIngameProgress) ControlIngameProgress->SetProgressNormalize((StartTime - NoteMoveTime) * 0.25f);
}

void ControlIngamePanel::HitNoteUpdate() {
    // Set first, since the clock stays at or below zero for the rest of the cycle and the hit
    // would otherwise repeat every frame.
    noteHit = true;
    for (size_t i = 0; i < ControlIngameNoteList.size(); ++i) {
        if (!ControlIngameNoteList[i]) continue;
        const bool isLong = i >= 3;
        ControlIngameNoteList[i]->SetPage(static_cast<int32_t>(i), isLong ? IngameNoteInfoStatus::PRESS : IngameNoteInfoStatus::HIT, isLong);
    }
    // Each step releases one lane and presses the next, so lanes 0 to 2 just flash. Lane 3 stays
    // pressed from the last step and lane 4 is pressed after it: the two long notes, held until
    // HitLongNoteEnd.
    if (!VfxLaneList.empty() && isLaneLight) {
        PressPreviewLane(VfxLaneList, 0, true);
        for (size_t lane = 0; lane < 3; ++lane) {
            PressPreviewLane(VfxLaneList, lane, false);
            PressPreviewLane(VfxLaneList, lane + 1, true);
        }
        PressPreviewLane(VfxLaneList, 4, true);
    }
    // Lanes 0 and 2 show the two kinds of sign; the note between them, exactly on the hit moment,
    // gets none.
    if (!OffsetSignBaseList.empty() && isOffsetSign) {
        if (OffsetSignBaseList[0]) OffsetSignBaseList[0]->ShowJudgePanelUI(true);
        if (OffsetSignBaseList.size() > 2 && OffsetSignBaseList[2]) OffsetSignBaseList[2]->ShowJudgePanelUI(false);
    }
    if (!HitEffectBaseList.empty() && isHitEffect) {
        for (size_t i = 0; i < HitEffectBaseList.size(); ++i)
            if (HitEffectBaseList[i]) HitEffectBaseList[i]->Hit(i >= 3, false);
    }
    if (ControlIngameCombo) {
        // Three short notes hit at once make the combo 3, which the hold then counts up from.
        currentCombo = 3;
        ControlIngameCombo->PlayCombo(currentCombo, IngameLogicConfig::GradeConfig{}, 0, false);
    }
    if (PulseEffectBase && isPulseEffect) PulseEffectBase->Show();
}

void ControlIngamePanel::HitLongNoteUpdate(float deltaTime) {
    // Whole milliseconds are added and the rest of each frame is dropped. At 60 frames a second
    // that is 16 a frame, so the eighth frame reaches 128, passes 125 and adds 2 to the combo; the
    // count then starts again from 0.
    currentTerm += static_cast<int32_t>(deltaTime * 1000.0f);
    if (currentTerm > longTerm) {
        currentTerm = 0;
        currentCombo += 2;
        if (ControlIngameCombo) ControlIngameCombo->PlayCombo(currentCombo, IngameLogicConfig::GradeConfig{}, 0, false);
    }
    // The parent keeps falling during the hold, so the second value lifts the note by the same
    // amount while the first shortens it. At -0.25 s and a speed of 800, 600 of the 800 is left
    // and the lift is 200, which keeps the lower end on the hit line.
    for (size_t i = 3; i < 5 && i < ControlIngameNoteList.size(); ++i)
        if (ControlIngameNoteList[i])
            ControlIngameNoteList[i]->UiPosition((NoteMoveTime + LongNoteHeight) * NoteSpeed, -NoteMoveTime * NoteSpeed);
}

// Marks the long notes as hit, lets go of the two lanes that HitNoteUpdate left pressed and plays
// the hold's closing effect. The flag stops PanelUINoteUpdate from coming back here until the
// reset.
void ControlIngamePanel::HitLongNoteEnd() {
    longNoteHitEnd = true;
    for (size_t i = 3; i < 5 && i < ControlIngameNoteList.size(); ++i)
        if (ControlIngameNoteList[i]) ControlIngameNoteList[i]->SetPage(static_cast<int32_t>(i), IngameNoteInfoStatus::HIT, true);
    PressPreviewLane(VfxLaneList, 3, false);
    PressPreviewLane(VfxLaneList, 4, false);
    for (size_t i = 3; i < 5 && i < HitEffectBaseList.size(); ++i)
        if (HitEffectBaseList[i]) HitEffectBaseList[i]->Hit(true, true);
}

// Puts the whole demo back to the start of a cycle, both when the clock runs out and after new
// notes load. IsNoteReady is left alone, so a running demo goes on and a stopped one stays
// stopped.
void ControlIngamePanel::ResetNoteUpdate() {
    noteHit = false;
    longNoteHitEnd = false;
    currentTerm = 0;
    currentCombo = 0;
    // Set to the start value, not raised by a cycle's length, so time overrun by the last frame
    // isn't carried over.
    NoteMoveTime = StartTime;
    for (size_t i = 0; i < ControlIngameNoteList.size(); ++i) {
        ControlIngameNote* note = ControlIngameNoteList[i].Get();
        if (!note) continue;
        note->SetPage(static_cast<int32_t>(i), IngameNoteInfoStatus::IDLE, i >= 3);
        // The hold shortened the long notes, so they get their full length back: at a speed of
        // 800, 800 pixels with no lift.
        if (i >= 3) note->UiPosition(NoteSpeed * LongNoteHeight, 0.0f);
    }
    // Clears lanes, combo and effects whatever the options say, so nothing from the last cycle
    // stays lit when an option was changed in the middle of it.
    for (const auto& lane : VfxLaneList)
        if (lane) lane->SetPress(false);
    if (ControlIngameCombo) ControlIngameCombo->HideAllUi();
    for (const auto& effect : HitEffectBaseList)
        if (effect) effect->Miss();
    PlaceDemoNotes();
}

}  // namespace Tonvale::UI
