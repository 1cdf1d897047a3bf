/*
 * Offers one candidate track for a stage and, once it is picked, carries out the recall from the
 * question to the play setup. SetupAsync loads the cover and then the preview clip, and
 * SelectTrack plays that clip while it asks the user. A no, too few items or a failed request
 * takes the panel's blind off and brings the background music back. Item and scene are held in
 * references that are checked after waits, since either can go away in between.
 */
#include "features/story/mode/ControlZoveStageItem.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/story/mode/ControlTuneAstra.h"
#include "features/story/mode/ControlZoveStageMission.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "features/story/mode/StoryModeHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "net/story/ApiUserZoveStage.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::StoryModeHelper;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

constexpr std::string_view kRecallKey = "veziradovova";

}  // namespace

void ControlZoveStageItem::Awake() {
    if (ButtonPlay)
        AddSubscription(ListenTo(*ButtonPlay, ButtonPlay->onClick, [this] {
            // Goes on before the flow starts; SelectTrack takes it off again when the user
            // declines or a step fails.
            SetPanelBlind(true);
            // On the frame runner: the flow goes on after the panel, and this item with it, is hidden.
            VodiVoza::LoomTaskExtension::Run(SelectTrack(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
}

// The blind belongs to the mission panel, which is reached through the scene; if either is
// missing, nothing happens.
void ControlZoveStageItem::SetPanelBlind(bool shown) {
    if (!SceneZoveStageSelect || !SceneZoveStageSelect->ControlZoveStageMission) return;
    if (auto& blind = SceneZoveStageSelect->ControlZoveStageMission->ImageBlindLoading) blind->GetGameObject().SetActive(shown);
}

// Undoes the switch to the preview that SelectTrack makes while its question is open.
void ControlZoveStageItem::ResetBGM() {
    SceneManager::SetBgmPause(false);
    SceneManager::SetPreviewPause(true);
}

// Calls `onFinish` on every path, including an unknown track and an item destroyed during a
// download, so a caller can count finished items.
engine::Task<void> ControlZoveStageItem::SetupAsync(UI::SceneZoveStageSelect& scene, int64_t candidate, int64_t stageID,
                                                    std::function<void()> onFinish) {
    engine::Ref<ControlZoveStageItem> self(*this);
    SceneZoveStageSelect = scene;
    zoveStageID = stageID;
    trackID = candidate;
    // Cleared before the downloads, so a tap during loading cannot play the clip of the track
    // shown before; SelectTrack skips the preview when this is null.
    cilp = nullptr;
    const auto user = Global::User();
    const Models::Track* found = user ? FirstOf(user->Tracks, [candidate](const Models::Track& t) { return t.TrackID == candidate; }) : nullptr;
    track = found ? std::optional<Models::Track>(*found) : std::nullopt;
    if (TextTitle) TextTitle->SetText(track ? track->Title : std::string());
    if (TextArtist) TextArtist->SetText(track ? track->Artist.Name : std::string());
    // Without a track nothing is downloaded, and the empty `track` also makes SelectTrack stop at
    // its start.
    if (!track) {
        if (ImageCover) ImageCover->texture = nullptr;
        if (onFinish) onFinish();
        co_return;
    }
    // No callback is passed, because `onFinish` has to wait for the preview as well.
    auto cover = LoadCover(*track, nullptr);
    co_await cover;
    if (!self) {
        if (onFinish) onFinish();
        co_return;
    }
    Api::ApiDownloadTrackMp3 preview(track->AudioPreviewFileName, user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await preview.Send();
    // A failed preview only leaves the item silent; it can still be picked.
    if (self) cilp = preview.IsSucceed() ? preview.Audio : nullptr;
    if (onFinish) onFinish();
}

// Takes the track by value, so the coroutine has its own copy for as long as the download runs.
engine::Task<void> ControlZoveStageItem::LoadCover(Models::Track cover, std::function<void()> onFinished) {
    engine::Ref<ControlZoveStageItem> self(*this);
    const auto user = Global::User();
    Api::ApiDownloadImageV2 download(cover.CoverFileName, user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    // A failed download clears the texture, so no earlier cover stays under the new title.
    if (self && ImageCover) ImageCover->texture = download.IsSucceed() ? download.Texture : nullptr;
    if (onFinished) onFinished();
}

engine::Task<void> ControlZoveStageItem::SelectTrack() {
    engine::Ref<ControlZoveStageItem> self(*this);
    engine::Ref<UI::SceneZoveStageSelect> scene = SceneZoveStageSelect;
    const auto user = Global::User();
    const int64_t stageID = zoveStageID;
    const Models::ZoveStage* found = user ? FirstOf(user->ZoveStages, [stageID](const Models::ZoveStage& s) { return s.ID == stageID; }) : nullptr;
    if (!scene || !found || !track) {
        SetPanelBlind(false);
        co_return;
    }
    // Stage and track are copied before the first wait: SetupAsync could change the members
    // meanwhile, and `found` points into the user's list, which is reloaded further down.
    const Models::ZoveStage stage = *found;
    const Models::Track picked = *track;

    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.noahstage.stagerecalled", stage.VeziraDovova)), true,
                                                            IndicatorFlags::DO_NOT_OVERRIDE);
    // Started after the popup is opened but before the wait for its answer, so the track can be
    // heard while the user decides.
    if (cilp) SceneManager::PlayPreview(cilp);
    co_await question;
    if (!self || !scene) co_return;
    const PopupYesNo* answered = question.Popup();
    if (!answered || !answered->Result) {
        SetPanelBlind(false);
        ResetBGM();
        co_return;
    }
    // Checked before anything is sent. Having exactly the price is enough: at a price of 30, an
    // amount of 30 goes on and 29 opens the popup for missing items.
    if (user->GetItemAmount(kRecallKey) < stage.VeziraDovova) {
        auto less = PopupManager::ShowItemLessPopup(std::string(kRecallKey));
        co_await less;
        if (!self) co_return;
        ResetBGM();
        SetPanelBlind(false);
        co_return;
    }

    auto request = std::make_shared<Api::ApiUserZoveStage>(stage.ID, picked.TrackID, user->Token);
    auto send = request->Send();
    co_await send;
    if (!self || !scene) co_return;
    if (!request->Response || !request->Response->IsSucceed) {
        // The response's own message is shown only if the network call itself worked; otherwise,
        // or without a response, the general network error is shown.
        const bool connected = request->Response && request->Response->IsNetworkSucceed;
        PopupManager::ShowPopup<PopupAlert>(
            PopupAlertArgs(connected ? request->Response->Message : L::Get("scene.message.networkerror")), true, IndicatorFlags::DO_NOT_OVERRIDE);
        SetPanelBlind(false);
        ResetBGM();
        co_return;
    }

    // The reload must come before RefreshAstras and the part lookup, so that both work after the
    // recall has reached the user's data.
    auto reload = user->UpdateZove();
    co_await reload;
    if (!self || !scene) co_return;
    // Started on the scene and not awaited, so the refresh runs beside the rest of this flow.
    scene->StartTask(scene->RefreshAstras());

    const int64_t partTrack = scene->zoveTrackID;
    const Models::ZovePart* part = FirstOf(user->ZoveParts, [partTrack](const Models::ZovePart& p) { return p.TrackID == partTrack; });
    // Story numbers start at 1: part order 0 and stage order 2 give 1 and 3. A part that is not
    // found gives 0.
    const int32_t partNumber = part ? part->Order + 1 : 0;
    if (!UserConfigs::CheckList(UserConfigs::ZoveStoryView, StoryModeHelper::StoryIdentifier(partNumber, stage.Order + 1))) {
        // Both music channels are paused for the story and resumed after it, whether or not a
        // story was played.
        SceneManager::SetBgmPause(true);
        SceneManager::SetPreviewPause(true);
        auto story = StoryModeHelper::PlayStoryOnce(partNumber, stage.Order + 1);
        co_await story;
        if (!self || !scene) co_return;
    }
    // The node is drawn as proceeding while the panel closes and as recalled only afterwards. Both
    // calls pass `reset`, so the arrow loops stop before they are started again.
    if (scene->selectControlTuneAstra) scene->selectControlTuneAstra->SetUI(Models::ZoveState::PROCEEDING, true);
    SceneManager::SetBgmPause(false);
    SceneManager::SetPreviewPause(false);
    if (engine::Ref<UI::ControlZoveStageMission> panel = scene->ControlZoveStageMission) {
        auto close = panel->close();
        co_await close;
    }
    if (!self || !scene) co_return;
    if (scene->selectControlTuneAstra) scene->selectControlTuneAstra->SetUI(Models::ZoveState::RECALLED, true);
    // Uses the copies made at the start, so the play is set up with the track that was confirmed.
    scene->BasicPlaySetup(stage, picked, Models::RewardItem(stage.MoneyType, stage.Price));
}

}  // namespace Tonvale::UI
