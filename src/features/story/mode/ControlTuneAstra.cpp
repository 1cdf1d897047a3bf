/*
 * Draws one stage node of the stage select scene and runs the action behind a tap on it.
 * SetupAsync copies the stage and the user's record into the node, and SetUI turns a state plus
 * those copies into background, fill, arrows, counter and glow. The copies do not follow the
 * user's data, so after a change the node needs SetupAsync again, or SetUI with a state chosen by
 * the caller. The fill images belong to the scene and are found by this node's index. The endless
 * loops are kept as members so that they can be killed before a restart and on destruction.
 */
#include "features/story/mode/ControlTuneAstra.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Ease.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/songs/ScenePlayList.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "features/story/mode/StoryModeHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Models::ZoveState;
using VodiVoza::UI::SceneManager;

void ControlTuneAstra::Awake() {
    if (ButtonMission)
        AddSubscription(ListenTo(*ButtonMission, ButtonMission->onClick, [this] {
            // The scene has to know the tapped node before the click flow starts, because
            // ControlZoveStageItem::SelectTrack later redraws the node stored here.
            if (SceneZoveStageSelect) SceneZoveStageSelect->selectControlTuneAstra = *this;
            StartTask(ClickTuneAstra());
        }));
}

void ControlTuneAstra::OnDestroy() {
    // These sequences loop with a count of -1, so they do not end by themselves; handles that were
    // not started are skipped.
    for (engine::Sequence* sequence : {&seqLeftArrow, &seqRightArrow, &seqRectImage, &seqCompleteLight})
        if (*sequence) sequence->Kill();
}

// SetUI draws the state it is given without storing it, so the node can show another state than
// this one. A tap goes by this one.
ZoveState ControlTuneAstra::State() const { return UserZoveStage ? UserZoveStage->State : ZoveState::NONE; }

// Runs to its end within the call, despite the name. The index and both records must be set before
// the closing SetUI, which reads them all.
void ControlTuneAstra::SetupAsync(UI::SceneZoveStageSelect& scene, int32_t nodeIndex, int32_t proceeding, int64_t zoveStageID) {
    SceneZoveStageSelect = scene;
    index = nodeIndex;
    proceedingIndex = proceeding;
    const auto user = Global::User();
    const Models::ZoveStage* stage =
        user ? FirstOf(user->ZoveStages, [zoveStageID](const Models::ZoveStage& s) { return s.ID == zoveStageID; }) : nullptr;
    // A copy, so that the node holds no pointer into the user's list.
    ZoveStage = stage ? std::optional<Models::ZoveStage>(*stage) : std::nullopt;
    UserZoveStage = Helper::StoryModeHelper::UserStageOf(zoveStageID);
    if (ImageStageNumber && index >= 0 && index < static_cast<int32_t>(SpriteStages.size()))
        ImageStageNumber->SetSprite(SpriteStages[static_cast<std::size_t>(index)]);
    // Index 0 switches on the scene's first progress object; an index outside the list, or an
    // empty entry, is passed over.
    if (index >= 0 && index < static_cast<int32_t>(scene.RectProgress.size()) && scene.RectProgress[static_cast<std::size_t>(index)])
        scene.RectProgress[static_cast<std::size_t>(index)]->GetGameObject().SetActive(true);
    SetUI(State(), false);
}

void ControlTuneAstra::StopArrows() {
    if (seqLeftArrow) seqLeftArrow.Kill();
    if (seqRightArrow) seqRightArrow.Kill();
}

// Both arrows return to their base before the loops start, so a restart in mid swing does not
// shift them. The left one then swings between -60 and -70 and the right one between 60 and 70,
// 0.3 seconds each way.
void ControlTuneAstra::StartArrows() {
    StopArrows();
    if (ImageLeftArrow) {
        auto& rect = *engine::RectTransformOf(ImageLeftArrow->GetGameObject());
        rect.SetLocalPosition({-TuneAstraLength, 14, 0});
        seqLeftArrow = engine::tweens::NewSequence().Append(engine::tweens::LocalMoveX(rect, -TuneAstraLength - 10.0f, 0.3f).SetEase(engine::Ease::Linear));
        seqLeftArrow.SetLoops(-1, engine::LoopType::Yoyo).SetTarget(rect);
    }
    if (ImageRightArrow) {
        auto& rect = *engine::RectTransformOf(ImageRightArrow->GetGameObject());
        rect.SetLocalPosition({TuneAstraLength, 14, 0});
        seqRightArrow = engine::tweens::NewSequence().Append(engine::tweens::LocalMoveX(rect, TuneAstraLength + 10.0f, 0.3f).SetEase(engine::Ease::Linear));
        seqRightArrow.SetLoops(-1, engine::LoopType::Yoyo).SetTarget(rect);
    }
}

void ControlTuneAstra::StartGlow() {
    if (!ImageGlowLight) return;
    ImageGlowLight->GetGameObject().SetActive(true);
    // Full white first, because a killed loop can leave a lower alpha behind; the pulse then runs
    // between 1 and 0.5.
    ImageGlowLight->color = engine::Color::White();
    if (seqCompleteLight) seqCompleteLight.Kill();
    seqCompleteLight = engine::tweens::NewSequence().Append(
        engine::tweens::ColorTo(*ImageGlowLight, engine::Color{1.0f, 1.0f, 1.0f, 0.5f}, 0.7f).SetEase(engine::Ease::Linear));
    seqCompleteLight.SetLoops(-1, engine::LoopType::Yoyo).SetTarget(*ImageGlowLight);
}

// Can be called again and again with different states, so it sets each element for the new state
// instead of relying on what the last call left.
void ControlTuneAstra::SetUI(ZoveState state, bool reset) {
    if (reset) {
        StopArrows();
    } else if (RectImage && !seqRectImage) {
        RectImage->SetLocalPosition({0, 0, 0});
        // The float starts once and later calls leave it running. The random length of 1.2 to 2.6
        // seconds keeps neighbouring nodes from moving in step.
        const float seconds = engine::Random::Range(1.2f, 2.6f);
        seqRectImage = engine::tweens::NewSequence().Append(engine::tweens::LocalMoveY(*RectImage, 5.0f, seconds).SetEase(engine::Ease::Linear));
        seqRectImage.SetLoops(-1, engine::LoopType::Yoyo).SetTarget(*RectImage);
    }

    // Without a record the count is 0, and without a stage the goal is 0, which makes `reached`
    // below true.
    const int64_t current = UserZoveStage ? UserZoveStage->Current : 0;
    const int32_t goal = ZoveStage ? ZoveStage->Goal : 0;
    const auto fill = [this](float value) {
        if (!SceneZoveStageSelect || index < 0 || index >= static_cast<int32_t>(SceneZoveStageSelect->ImageProgress.size())) return;
        if (auto& image = SceneZoveStageSelect->ImageProgress[static_cast<std::size_t>(index)]) image->SetFillAmount(value);
    };
    // Shows the given image and hides the other two; a null argument hides all that exist.
    const auto background = [this](engine::Image* shown) {
        for (engine::Image* image : {ImageBackgroundComplete.Get(), ImageBackgroundProgress.Get(), ImageBackgroundLocked.Get()})
            if (image) image->GetGameObject().SetActive(image == shown);
    };
    if (state == ZoveState::NONE) {
        background(ImageBackgroundLocked.Get());
        if (ImageBackgroundLocked)
            ImageBackgroundLocked->color = engine::Color{1.0f, 1.0f, 1.0f, Helper::StoryModeHelper::LockedNodeAlpha(index, proceedingIndex)};
        fill(0.0f);
    } else {
        // A goal of 0 counts as reached rather than filling with an undefined share.
        fill(goal > 0 ? static_cast<float>(current) / static_cast<float>(goal) : 1.0f);
    }
    // Glow and effect go off for every state first; the lines further down switch them on again
    // for the one state that needs each.
    if (ImageGlowLight) ImageGlowLight->GetGameObject().SetActive(false);
    if (seqCompleteLight) seqCompleteLight.Kill();
    if (RectAstraEffect) RectAstraEffect->GetGameObject().SetActive(false);

    const bool arrows = state == ZoveState::PROCEEDING || state == ZoveState::CAN_BE_COMPLETE || state == ZoveState::RECALLED;
    if (RectArrow) RectArrow->GetGameObject().SetActive(arrows);
    if (arrows) StartArrows();
    if (ImageStageNumber) ImageStageNumber->GetGameObject().SetActive(state != ZoveState::NONE && state != ZoveState::PROCEEDING);
    // While proceeding, the counter and RectTuneAstra exclude each other: 4 of 5 shows the text
    // "4/5", 5 of 5 hides it and shows RectTuneAstra.
    const bool reached = current >= goal;
    if (RectTuneAstra)
        RectTuneAstra->GetGameObject().SetActive((state == ZoveState::PROCEEDING && reached) || state == ZoveState::CAN_BE_COMPLETE ||
                                                 state == ZoveState::RECALLED);
    if (TextProgress) {
        TextProgress->SetText(engine::Format("{0}/{1}", current, goal));
        TextProgress->GetGameObject().SetActive(state == ZoveState::PROCEEDING && !reached);
    }
    if (state == ZoveState::CAN_BE_COMPLETE) StartGlow();
    if (state == ZoveState::RECALLED && RectAstraEffect) RectAstraEffect->GetGameObject().SetActive(true);
    // NONE is left out here because its background was set in the first branch.
    if (state == ZoveState::COMPLETED) background(ImageBackgroundComplete.Get());
    else if (state != ZoveState::NONE) background(ImageBackgroundProgress.Get());
}

// Starts the clip from its first frame, or jumps to its last pose; a missing component or clip
// leaves the node as it is.
void ControlTuneAstra::PlayOpenClip(bool toEnd) {
    if (!Animation) return;
    engine::AnimationState* clip = Animation->GetState(clipName);
    if (!clip) return;
    clip->speed = 1.0f;
    clip->time = toEnd ? clip->Length() : 0.0f;
    Animation->Play(clipName);
    // Sampling applies the end pose within this call instead of waiting for the next animation
    // update.
    if (toEnd) Animation->Sample();
}

void ControlTuneAstra::OpenAnim() {
    const ZoveState state = State();
    // The sound's number is the stage order plus one, so order 0 plays number 1. NONE and
    // PROCEEDING open without a sound.
    if (ZoveStage && (state == ZoveState::CAN_BE_COMPLETE || state == ZoveState::RECALLED || state == ZoveState::COMPLETED))
        SceneManager::PlaySfx(engine::Format("sfx/sfx_noahopenstage{0}", ZoveStage->Order + 1));
    PlayOpenClip(false);
}

void ControlTuneAstra::EndAnim() { PlayOpenClip(true); }

void ControlTuneAstra::AnimClear() {
    if (UiParticleClearEffect) UiParticleClearEffect->Play();
}

engine::Task<void> ControlTuneAstra::ClickTuneAstra() {
    engine::Ref<ControlTuneAstra> self(*this);
    // A local reference, so that nothing after a wait reads a member of this node; the scene is
    // checked again after each wait because it can go away meanwhile.
    engine::Ref<UI::SceneZoveStageSelect> scene = SceneZoveStageSelect;
    if (!scene || !ZoveStage) co_return;
    switch (State()) {
        case ZoveState::PROCEEDING: {
            // The blind stays on while the question is open. A refusal takes it off, while a yes
            // leaves it on through the closing animation and the scene change.
            if (scene->ImageBlindLoading) scene->ImageBlindLoading->GetGameObject().SetActive(true);
            auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.noahstage.notenuoughplaycount")), true,
                                                                    VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
            co_await question;
            if (!scene) co_return;
            const PopupYesNo* answered = question.Popup();
            // A popup that is gone or has no positive result counts as a no.
            if (!answered || !answered->Result) {
                if (scene->ImageBlindLoading) scene->ImageBlindLoading->GetGameObject().SetActive(false);
                co_return;
            }
            auto close = scene->CloseAinm();
            co_await close;
            if (scene) SceneManager::SceneTo<ScenePlayList>(nullptr, VodiVoza::UI::SceneLoadingType::NONE);
            co_return;
        }
        case ZoveState::CAN_BE_COMPLETE: scene->SetStageMission(*ZoveStage); co_return;
        case ZoveState::RECALLED: {
            const auto user = Global::User();
            // RECALLED can only come from a record, so this is the record's pick. If that track is
            // not in the user's list, the tap does nothing.
            const int64_t picked = UserZoveStage ? UserZoveStage->PickedTrackPk : 0;
            const Models::Track* track = user ? FirstOf(user->Tracks, [picked](const Models::Track& t) { return t.TrackID == picked; }) : nullptr;
            if (track) scene->BasicPlaySetup(*ZoveStage, *track, Models::RewardItem(ZoveStage->MoneyType, ZoveStage->Price));
            co_return;
        }
        case ZoveState::NONE:
        case ZoveState::COMPLETED: co_return;
    }
}

}  // namespace Tonvale::UI
