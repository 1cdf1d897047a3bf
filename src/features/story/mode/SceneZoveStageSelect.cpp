/*
 * Runs the screen on which the stages of one zove part are laid out as nodes around its cover, and
 * the paid step that completes the part. OnInit takes the track and pack ids from the scene
 * parameters, looks up the part, and starts InitAsync, which loads the cover, places the nodes and
 * plays the opening in that order. RecoverClick spends the price, reloads the user's data, reveals
 * the cover and moves on to the part selection. Every coroutine that uses the scene after a wait
 * holds a Ref to it and tests that Ref first, because the scene can be gone by then.
 */
#include "features/story/mode/SceneZoveStageSelect.h"

#include <cmath>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/tutorials/PopupGuidePerMode.h"
#include "features/story/mode/ControlTuneAstra.h"
#include "features/story/mode/ControlZoveStageMission.h"
#include "features/story/mode/PopupZoveStoryList.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "features/story/mode/StoryModeHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Guide.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/story/ApiZovePartComplete.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::StoryModeHelper;
using Models::UserZovePartState;
using Models::ZoveState;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

namespace {

constexpr IndicatorFlags kStageSelectKeep = IndicatorFlags::DO_NOT_OVERRIDE;
// How long RotateDecoEvent takes to ramp a gear's speed, both when opening and when closing.
constexpr float kGearSeconds = 2.0f;
// Length of one glow half-cycle and of each of the two steps in RecoverAnim, which therefore lasts
// about 1.4 seconds.
constexpr float kRevealSeconds = 0.7f;

// A stage without a user record counts as NONE, so it adds nothing to the progress and keeps
// RecoverClick from going ahead.
ZoveState StageState(const Models::ZoveStage& stage) {
    const auto progress = StoryModeHelper::UserStageOf(stage.ID);
    return progress ? progress->State : ZoveState::NONE;
}

}  // namespace

// The back, home and recover taps run through here, while the opening and the gears use StartTask.
void SceneZoveStageSelect::Start(engine::Task<void> task) { LoomTaskExtension::Run(std::move(task), LoomTaskLevel::LEVEL_0); }

void SceneZoveStageSelect::OnInit(const VodiVoza::UI::ISceneParameters& parameters) {
    Util::CheckAndShowGuide(Guide::ZOVE_STAGE_SELECT);
    parameters.GetData("zoveTrackID", zoveTrackID);
    parameters.GetData("zovePackID", zovePackID);
    parameters.GetData("isBackGame", isBackGame);
    parameters.GetData("isClear", isClear);
    // The flag on the user works once: it is copied into the scene and cleared, so the next visit
    // does not replay the node effect in LoadAnim.
    if (const auto user = Global::User(); user && user->isZoveStageClearEffect) {
        isPlayCountClear = true;
        user->isZoveStageClearEffect = false;
    }
    SceneManager::PlayBGM("bgm/zoveUI");

    const auto user = Global::User();
    const int64_t trackID = zoveTrackID;
    const Models::ZovePart* part = user ? FirstOf(user->ZoveParts, [trackID](const Models::ZovePart& p) { return p.TrackID == trackID; }) : nullptr;
    // FirstOf gives a pointer into the user's list. The scene keeps a copy instead, so it does not
    // depend on that list staying put when UpdateZove reloads the data.
    ZovePart = part ? std::optional<Models::ZovePart>(*part) : std::nullopt;
    UserZovePart = ZovePart ? StoryModeHelper::UserPartOf(ZovePart->ID) : std::nullopt;
    BindButtons();
    // Needs ZovePart and UserZovePart from the lines above. After a game the tree's fill is set at
    // once instead of being tweened.
    SetUI(isBackGame);

    if (isBackGame) {
        if (anim) {
            anim->AnimationInit(1.0f, std::string(clipName), 1.0f);
        }
    } else {
        // The blind stays up through the whole opening; InitAsync lowers it as one of its last
        // steps.
        if (ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(true);
        if (anim) anim->AnimationInit(0.0f, std::string(clipName), 1.0f);
        SceneManager::PlaySfx("sfx/sfx_startgear_0.5s");
        for (std::size_t i = 0; i < RotateDeco.size(); ++i) StartTask(RotateDecoEvent(i, true));
    }
    StartTask(InitAsync());
}

void SceneZoveStageSelect::BindButtons() {
    // A button missing from the layout is skipped, so the bindings below need no checks of their
    // own.
    const auto bind = [this](CButton* button, std::function<void()> action) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
    };
    bind(ButtonBack.Get(), [this] {
        if (ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(true);
        Start(BackButtonClick());
    });
    bind(ButtonHome.Get(), [this] {
        engine::Ref<SceneZoveStageSelect> self(*this);
        // The Ref goes in as a parameter, not a capture. A coroutine's parameters are copied into
        // its frame, while captures live in the lambda object, which is gone once this statement
        // ends.
        Start([](engine::Ref<SceneZoveStageSelect> scene) -> engine::Task<void> {
            auto close = scene->CloseAinm();
            co_await close;
            if (scene) SceneManager::SceneTo<SceneLobby>(nullptr, SceneLoadingType::NONE);
        }(self));
    });
    bind(ButtonStory.Get(), [] { PopupManager::ShowPopup<PopupZoveStoryList>(PopupZoveStoryListArgs(), true, kStageSelectKeep); });
    bind(ButtonRecover.Get(), [this] { Start(RecoverClick()); });
    bind(ButtonGuide.Get(), [] { PopupManager::ShowPopup<PopupGuideZoveStageSelect>(PopupGuideZoveStageSelectArgs(0), true, kStageSelectKeep); });
}

// Goes through the button itself, so the key takes the same path as a tap: closing animation
// first, then the change of scene.
void SceneZoveStageSelect::OnBackKey() { CButton::ClickIfShown(ButtonBack.Get()); }

void SceneZoveStageSelect::OnDestroy() {
    // The glow tween loops without end, so it has to be stopped here or it would outlive its
    // image.
    if (ImageCompleteGlow) engine::TweenManager::Kill(*ImageCompleteGlow);
    Scene::OnDestroy();
}

// Swaps the sound back from the song preview to the scene's music. It has nothing to wait for and
// completes at once.
engine::Task<void> SceneZoveStageSelect::PlayOptionCloseAction() {
    SceneManager::SetBgmPause(false);
    SceneManager::SetPreviewPause(true);
    co_return;
}

std::vector<Models::ZoveStage> SceneZoveStageSelect::Stages() const { return StoryModeHelper::StagesOfTrack(zoveTrackID); }

// UserZovePart is a snapshot, not a live view. Whoever reloads the zove data has to read it again,
// as RecoverClick does, or this keeps giving the old answer. No record means not complete.
bool SceneZoveStageSelect::PartComplete() const { return UserZovePart && UserZovePart->State == UserZovePartState::COMPLETE; }

// Draws progress, price and subtitle from the data the user object holds right now; it requests
// nothing itself.
void SceneZoveStageSelect::SetUI(bool immediately) {
    const std::vector<Models::ZoveStage> stages = ZovePart ? StoryModeHelper::StagesOfTrack(ZovePart->TrackID) : std::vector<Models::ZoveStage>{};
    const auto total = static_cast<int32_t>(stages.size());
    for (const auto& spoke : RectProgress)
        if (spoke) spoke->GetGameObject().SetActive(false);
    int32_t count = 0;
    for (const Models::ZoveStage& stage : stages)
        if (StageState(stage) == ZoveState::COMPLETED) ++count;
    // percent feeds both the progress text and the tree's fill further down, where 60 becomes a
    // fill of 0.6.
    percent = StoryModeHelper::StagePercent(count, total);
    isZovePartClear = count >= total;

    const bool complete = PartComplete();
    if (RectPrice) RectPrice->GetGameObject().SetActive(!complete);
    if (complete) {
        if (ButtonRecover) ButtonRecover->SetInteractable(false);
        if (ImageCompleteText) ImageCompleteText->GetGameObject().SetActive(false);
    } else {
        if (TextProgress) TextProgress->SetText(engine::Format("{0}%", percent));
        if (ButtonRecover) ButtonRecover->SetInteractable(isZovePartClear);
        if (ZovePart) {
            if (TextPrice) TextPrice->SetText(engine::Format("{0}", ZovePart->Price));
            if (ImageMoneyType) ImageMoneyType->SetSprite(Util::GetSpriteItemIcon(ZovePart->MoneyType));
        }
        if (count == total && ImageCompleteGlow) {
            ImageCompleteGlow->GetGameObject().SetActive(true);
            // Ends a loop left from an earlier call; otherwise two tweens would drive the same
            // colour.
            engine::TweenManager::Kill(*ImageCompleteGlow);
            engine::tweens::ColorTo(*ImageCompleteGlow, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, kRevealSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(*ImageCompleteGlow);
        }
    }
    if (TextSubtitle && ZovePart) {
        // Order counts from zero while the text keys count from one: Order 0 reads "roman1" and
        // "zove.initium-1.title".
        const std::string n = std::to_string(ZovePart->Order + 1);
        TextSubtitle->SetText(L::Get("scene.noahstageselect.subtitle", L::Get("roman" + n), L::Get("zove.initium-" + n + ".title")));
    }
    if (TextMessage) TextMessage->SetText(complete ? std::string() : L::Get("scene.noahstageselect.completemessage"));
    if (ImageTree) {
        const float fill = static_cast<float>(percent) / 100.0f;
        engine::TweenManager::Kill(*ImageTree);
        if (immediately) {
            ImageTree->SetFillAmount(fill);
        } else {
            engine::Ref<engine::Image> tree = ImageTree;
            // The getter and setter hold their own Ref to the image and test it, since the tween
            // runs on after this method has returned. It starts from the current fill, so a
            // repeated call carries on without a jump.
            engine::tweens::To<float>([tree] { return tree ? tree->FillAmount() : 0.0f; },
                                      [tree](float value) {
                                          if (tree) tree->SetFillAmount(value);
                                      },
                                      fill, 0.5f)
                .SetTarget(*ImageTree);
        }
    }
}

// The steps depend on their order: LoadAnim plays on the nodes that RefreshAstras creates and uses
// the indices it records. isReady turns true only after all of them. A failed cover download does
// not stop the opening, as LoadCover simply returns.
engine::Task<void> SceneZoveStageSelect::InitAsync() {
    engine::Ref<SceneZoveStageSelect> self(*this);
    const auto user = Global::User();
    const int64_t trackID = ZovePart ? ZovePart->TrackID : 0;
    const Models::Track* track = user ? FirstOf(user->Tracks, [trackID](const Models::Track& t) { return t.TrackID == trackID; }) : nullptr;
    if (track) {
        // The file name is passed by value, so the track pointer is not needed once the wait
        // begins.
        auto cover = LoadCover(track->CoverFileName);
        co_await cover;
        if (!self) co_return;
    }
    auto refresh = RefreshAstras();
    co_await refresh;
    if (!self) co_return;
    auto open = LoadAnim();
    co_await open;
    if (!self) co_return;
    if (ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(false);
    isReady = true;
}

engine::Task<void> SceneZoveStageSelect::LoadCover(std::string filename) {
    engine::Ref<SceneZoveStageSelect> self(*this);
    const auto user = Global::User();
    Api::ApiDownloadImageV2 download(std::move(filename), user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    if (!self || !download.IsSucceed()) co_return;
    if (RawImageCover) {
        RawImageCover->texture = download.Texture;
        RawImageCover->GetGameObject().SetActive(true);
    }
    // A completed part shows its cover in full straight away, in the same white that RecoverAnim
    // fades both images to.
    if (PartComplete()) {
        if (RawImageCover) RawImageCover->color = engine::Color::White();
        if (ImageCoverMask) ImageCoverMask->color = engine::Color::White();
    }
}

// Node position and spoke angle come from the same direction entry, so spoke i points along the
// line on which RefreshAstras puts node i.
void SceneZoveStageSelect::SetControlVec(int32_t count) {
    const auto directions = StoryModeHelper::NodeDirections(count);
    for (std::size_t i = 0; i < directions.size(); ++i) {
        controlVec[i] = {directions[i].x, directions[i].y};
        if (i < RectProgress.size() && RectProgress[i]) RectProgress[i]->SetLocalEulerAngles({0.0f, 0.0f, directions[i].spokeAngle});
    }
}

engine::Task<void> SceneZoveStageSelect::RefreshAstras() {
    engine::Ref<SceneZoveStageSelect> self(*this);
    if (const auto user = Global::User()) {
        // The reload comes before the stages are read, so the nodes show the progress just
        // fetched.
        auto reload = user->UpdateZove();
        co_await reload;
        if (!self) co_return;
    }
    const std::vector<Models::ZoveStage> stages = Stages();
    SetControlVec(static_cast<int32_t>(stages.size()));
    int32_t proceedingIndex = 0;
    engine::GameObject* parent = RectAstraParent ? &RectAstraParent->GetGameObject() : nullptr;
    for (std::size_t i = 0; i < stages.size() && i < MaxStages && PrefabItem && parent; ++i) {
        // Nodes from an earlier call are used again; a new one is made only where the list is too
        // short. If the prefab yields no node component the loop ends, and no empty entry is
        // added.
        if (ControlTuneAstras.size() < i + 1) {
            engine::Ref<engine::GameObject> object = engine::Instantiate(PrefabItem->GetGameObject(), parent);
            auto* node = object ? object->GetComponent<ControlTuneAstra>() : nullptr;
            if (!node) break;
            object->SetActive(true);
            ControlTuneAstras.emplace_back(*node);
        }
        ControlTuneAstra& node = *ControlTuneAstras[i];
        const auto index = static_cast<int32_t>(i);
        // proceedingIndex is still the value from the stages before this one. With states
        // COMPLETED, CAN_BE_COMPLETE, NONE the three nodes receive 0, 0 and 1.
        node.SetupAsync(*this, index, proceedingIndex, stages[i].ID);
        const engine::Vector2 v = controlVec[i];
        const float length = std::sqrt(v.x * v.x + v.y * v.y);
        // Only the direction of the vector counts, so every node lies at the same distance: (3, 4)
        // has length 5 and gives (0.6, 0.8) times TuneAstraLength. A vector of almost no length
        // would divide by zero, so it puts the node at the centre.
        const engine::Vector2 d = length < 0.00001f ? engine::Vector2{0, 0} : engine::Vector2{v.x / length, v.y / length};
        node.GetTransform().SetLocalPosition({d.x * TuneAstraLength, d.y * TuneAstraLength, 0.0f});
        node.GetTransform().SetLocalScale({1, 1, 1});
        node.GetTransform().SetLocalEulerAngles({0, 0, 0});
        const ZoveState state = node.State();
        // Later stages overwrite earlier ones, so each index ends on the last stage with that
        // state. LoadAnim uses them to choose the node for the clear effect.
        if (state == ZoveState::CAN_BE_COMPLETE) playCountIndex = index;
        if (state == ZoveState::COMPLETED) completeIndex = index;
        if (state != ZoveState::NONE) proceedingIndex = index;
    }
}

engine::Task<void> SceneZoveStageSelect::LoadAnim() {
    engine::Ref<SceneZoveStageSelect> self(*this);
    // After a game the nodes jump to their end pose; otherwise they open one by one,
    // TuneAstraOpenDelay apart.
    if (isBackGame) {
        for (const auto& node : ControlTuneAstras)
            if (node) node->EndAnim();
    } else {
        co_await engine::Delay(AnimOpenDelay);
        for (std::size_t i = 0; self && i < self->ControlTuneAstras.size(); ++i) {
            if (auto& node = self->ControlTuneAstras[i]) node->OpenAnim();
            co_await engine::Delay(TuneAstraOpenDelay);
        }
        if (!self) co_return;
    }
    // A cleared stage takes precedence over a filled play count, so at most one node plays the
    // effect. With Order 1 and completeIndex 2 the sound is "sfx/zove.initium/p2s3complete".
    if (isClear && completeIndex >= 0 && ZovePart) {
        SceneManager::PlaySfx(engine::Format("sfx/zove.initium/p{0}s{1}complete", ZovePart->Order + 1, completeIndex + 1));
        if (completeIndex < static_cast<int32_t>(ControlTuneAstras.size())) ControlTuneAstras[static_cast<std::size_t>(completeIndex)]->AnimClear();
    } else if (isPlayCountClear && playCountIndex >= 0 && playCountIndex < static_cast<int32_t>(ControlTuneAstras.size())) {
        ControlTuneAstras[static_cast<std::size_t>(playCountIndex)]->AnimClear();
    }
    while (self && self->anim && self->anim->IsPlaying()) co_await engine::NextFrame();
    // The gear loop waits until the opening clip has ended. CloseAinm pauses it again.
    if (self) SceneManager::PlaySfxLoop("sfx/sfx_noahgear");
}

engine::Task<void> SceneZoveStageSelect::RotateDecoEvent(std::size_t index, bool start) {
    engine::Ref<SceneZoveStageSelect> self(*this);
    if (index >= RotateDeco.size() || !RotateDeco[index]) co_return;
    engine::Ref<UI::Rotate> gear = RotateDeco[index];
    // The resting speed is read from the gear when the task starts, and both ramps are built on
    // it. At 10, opening goes from 200 to 10, and closing goes from 10 to -200.
    const float base = gear->Speed.z;
    const float from = start ? 20.0f * base : gear->Speed.z;
    const float to = start ? base : -20.0f * base;
    // InBack first moves away from its target, so an opening gear briefly turns even faster than
    // 20 times its base before it slows down.
    const engine::Ease ease = start ? engine::Ease::InBack : engine::Ease::OutQuart;
    float elapsed = 0.0f;
    while (gear && elapsed < kGearSeconds) {
        const float t = engine::EaseValue(ease, elapsed / kGearSeconds);
        gear->Speed = {0.0f, 0.0f, from + (to - from) * t};
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
    // Writes the exact base speed back, because the last eased frame stops just short of the
    // target and a closing ramp ends far from it.
    if (gear) gear->Speed = {0.0f, 0.0f, base};
}

// Waits for the clip played backwards but not for the gears, which run as separate tasks. Callers
// change scene only after this returns; without an animation that is at once.
engine::Task<void> SceneZoveStageSelect::CloseAinm() {
    engine::Ref<SceneZoveStageSelect> self(*this);
    SceneManager::SetSfxLoopPause(true);
    SceneManager::PlaySfx("sfx/sfx_stopgear_1s");
    if (ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(true);
    for (std::size_t i = 0; i < RotateDeco.size(); ++i) StartTask(RotateDecoEvent(i, false));
    if (engine::Ref<::AnimationController> animation = anim) {
        auto backwards = animation->ForcePlay(-1.0f, std::string(clipName), true, nullptr);
        co_await backwards;
    }
}

engine::Task<void> SceneZoveStageSelect::BackButtonClick() {
    engine::Ref<SceneZoveStageSelect> self(*this);
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    // Filled before the wait, while the scene is sure to exist. The part selection needs both ids
    // to return to the same pack and track.
    parameters->AddData("zovePackID", zovePackID).AddData("zoveTrackID", zoveTrackID);
    auto close = CloseAinm();
    co_await close;
    if (self) SceneManager::SceneTo<SceneZovePartSelect>(std::move(parameters), SceneLoadingType::NONE);
}

void SceneZoveStageSelect::SetStageMission(const Models::ZoveStage& stage) {
    if (!ControlZoveStageMission) return;
    ControlZoveStageMission->Open();
    // The setup task is started on the panel, not on the scene, after the panel has been opened.
    ControlZoveStageMission->StartTask(ControlZoveStageMission->SetupAsync(*this, stage));
}

// Opens the play options for a stage. The track is copied into shared ownership, so the popup does
// not rely on the caller's reference, and the extra parameters use the same two keys that OnInit
// reads.
void SceneZoveStageSelect::BasicPlaySetup(const Models::ZoveStage& zoveStage, const Models::Track& track, Models::RewardItem cost) {
    auto extra = VodiVoza::UI::SceneParameters::Create();
    extra->AddData("zoveTrackID", zoveTrackID).AddData("zovePackID", zovePackID);
    PopupManager::ShowPopup<PopupGlobalPlayOption2>(
        PopupGlobalPlayOption2Args(zoveStage.MissionCategory, std::make_shared<const Models::Track>(track), 0, Models::PlayType::ZOVE_CURATION,
                                   this, SceneRoot::SCENE_ZOVE_STAGESELECT, std::move(cost), std::move(extra)),
        false, kStageSelectKeep);
}

engine::Task<void> SceneZoveStageSelect::RecoverClick() {
    engine::Ref<SceneZoveStageSelect> self(*this);
    // isZovePartClear dates from the last SetUI, which in OnInit runs before the zove data is
    // reloaded. The loop below therefore checks every stage again against the current progress.
    if (!ZovePart || PartComplete() || !isZovePartClear) co_return;
    for (const Models::ZoveStage& stage : StoryModeHelper::StagesOfTrack(ZovePart->TrackID))
        if (StageState(stage) != ZoveState::COMPLETED) co_return;
    // A copy, because the id, price and order are needed across many waits.
    const Models::ZovePart part = *ZovePart;
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(
        PopupYesNoArgs(L::Get("popup.noahstage.stagecomplete", L::Get(engine::Format("word.{0}", part.MoneyType)), part.Price)), true,
        kStageSelectKeep);
    co_await question;
    if (!self) co_return;
    // A popup that is gone or was not answered with yes counts as a refusal, and nothing is spent.
    const PopupYesNo* answered = question.Popup();
    if (!answered || !answered->Result) co_return;
    const auto user = Global::User();
    if (!user) co_return;
    // Holding exactly the price is enough: with a price of 100, an amount of 100 goes on and 99
    // opens the shortage popup.
    if (user->GetItemAmount(part.MoneyType) < part.Price) {
        auto less = PopupManager::ShowItemLessPopup(part.MoneyType);
        co_await less;
        co_return;
    }

    // The loading overlay belongs to the SceneManager, not to this scene, so every way out from
    // here has to switch it off, even when the scene is gone.
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    auto request = std::make_shared<Api::ApiZovePartComplete>(part.ID, user->Token);
    auto send = request->Send();
    co_await send;
    if (!self) {
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        co_return;
    }
    if (!request->Response || !request->Response->IsSucceed) {
        SceneManager::SetLoading(false, LoadingType::SIMPLE);
        // The server may have completed it and charged all the same: the part takes no tap before the
        // story and the holdings are read again.
        auto told = ShowFailedSpend(request->Response.get(), SpendHoldings::ITEMS | SpendHoldings::ZOVE, user->UpdateUserVeziraDovova());
        co_await told;
        // If the reload shows the part as complete after all, PartComplete turns true and the
        // check at the top of this method turns away another tap.
        if (self) UserZovePart = StoryModeHelper::UserPartOf(part.ID);
        co_return;
    }
    auto items = user->UpdateItems();
    co_await items;
    auto melody = user->UpdateUserVeziraDovova();
    co_await melody;
    auto zove = user->UpdateZove();
    co_await zove;
    // Comes before the test of self so that the overlay goes away even if the scene was closed
    // during the reloads.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    // Must follow UpdateZove, otherwise the snapshot would still hold the state from before the
    // purchase.
    UserZovePart = StoryModeHelper::UserPartOf(part.ID);
    if (ButtonRecover) ButtonRecover->SetInteractable(false);
    if (ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(true);

    auto reveal = RecoverAnim();
    co_await reveal;
    if (!self) co_return;
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    // isPartClear tells the part selection that it is entered right after a completion.
    parameters->AddData("zovePackID", zovePackID).AddData("zoveTrackID", zoveTrackID).AddData("isPartClear", true);
    auto close = CloseAinm();
    co_await close;
    if (!self) co_return;
    const auto nodes = static_cast<int32_t>(ControlTuneAstras.size());
    // Both arguments count from one, and the second is one past the last node: for Order 0 with 5
    // nodes the call is (1, 6). The story runs after the closing animation and before the change
    // of scene.
    auto ending = StoryModeHelper::PlayStoryOnce(part.Order + 1, nodes + 1);
    co_await ending;
    if (self) SceneManager::SceneTo<SceneZovePartSelect>(std::move(parameters), SceneLoadingType::NONE);
}

// Reveals in two steps, first the mask and then the cover. The tweens are not awaited; a delay of
// the same length stands for each, so the caller continues when the second fade is due to end.
engine::Task<void> SceneZoveStageSelect::RecoverAnim() {
    engine::Ref<SceneZoveStageSelect> self(*this);
    if (ZovePart) SceneManager::PlaySfx(engine::Format("sfx/zove.initium/p{0}complete", ZovePart->Order + 1));
    if (ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(true);
    if (RectPrice) RectPrice->GetGameObject().SetActive(false);
    if (UIParticleCompleteEffect) UIParticleCompleteEffect->Play();
    if (ImageCoverMask) engine::tweens::ColorTo(*ImageCoverMask, engine::Color::White(), kRevealSeconds).SetTarget(*ImageCoverMask);
    co_await engine::Delay(kRevealSeconds);
    if (!self) co_return;
    if (RawImageCover) engine::tweens::ColorTo(*RawImageCover, engine::Color::White(), kRevealSeconds).SetTarget(*RawImageCover);
    co_await engine::Delay(kRevealSeconds);
    // The blind is lowered only briefly, as RecoverClick goes straight on to CloseAinm, which
    // raises it again.
    if (self && ImageBlindLoading) ImageBlindLoading->GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
