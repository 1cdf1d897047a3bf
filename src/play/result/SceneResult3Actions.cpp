// The result screen's buttons: OK back to where the play started, retry with a new play start, and the
// ad-play panel's way back and obtain flow.
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/characters/SceneCollection.h"
#include "features/course/SceneDarkMoon.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/lobby/SceneLobby.h"
#include "features/missions/PopupMissionResearchable2.h"
#include "features/shop/ProductHelper.h"
#include "features/songs/ScenePlayList.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/AstralBoost.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "frame/routes/Routes.h"
#include "frame/util/Util.h"
#include "net/play/ApiPlayStart.h"
#include "play/result/SceneResult3.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

}  // namespace

// Meant to run once for a scene: each call subscribes again, so after a second call one tap would
// run its action twice.
void SceneResult3::BindButtons() {
    // A button absent from the template is passed over. The actions capture a bare this, so the
    // subscriptions must not outlive the scene.
    const auto bind = [this](const engine::Ref<CButton>& button, std::function<void()> action) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([action = std::move(action)](engine::Unit) { action(); }));
    };
    bind(ButtonOK, [this] { StartTask(OkAsync()); });
    bind(ButtonRetry, [this] { VodiVoza::LoomTaskExtension::Run(SyncedRetry(), VodiVoza::LoomTaskLevel::LEVEL_0); });
    bind(ButtonNotRecord, [this] { OnClickNotRecord(); });
    bind(ButtonBuy, [this] { VodiVoza::LoomTaskExtension::Run(BuyCurrentTrackAsync(), VodiVoza::LoomTaskLevel::LEVEL_0); });
    bind(ButtonSaveRecord, [this] { VodiVoza::LoomTaskExtension::Run(ShowRewardAsOnSaveRecordAsync(), VodiVoza::LoomTaskLevel::LEVEL_0); });
}

// Chooses the next scene in a fixed order: festival, pending notice, playType, then sceneRoot. A
// ZOVE_CURATION play that has SCENE_COLLECTION as its root therefore goes to the stage select,
// because playType is tried first.
engine::Task<void> SceneResult3::OkAsync() {
    // Starts from this, so if it later tests false, the scene went away during a co_await. The
    // test comes before any field is touched again.
    engine::Ref<SceneResult3> self = this;
    SetBlind(true);
    // The kiosk goes back to its questions for the next visitor.
    if (Util::IsFestival()) {
        Routes::SceneToFestival();
        co_return;
    }
    const auto user = Global::User();
    // One notice serves both flags, but only the data whose flag is set is fetched, and that is
    // done before the popup opens.
    if (user && (user->isMissionResearchable || user->isZoveStageRecallable)) {
        if (user->isMissionResearchable) co_await user->UpdateUserLabMissions();
        if (!self) co_return;
        if (user->isZoveStageRecallable) co_await user->UpdateZove();
        if (!self) co_return;
        auto notice = PopupManager::ShowPopupAsync<PopupMissionResearchable2>(PopupMissionResearchable2Args(), true,
                                                                              VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await notice;
        if (!self) co_return;
        // Cleared once the popup has closed, whatever the answer, so the next tap on OK skips this
        // block and goes straight to routing.
        user->isMissionResearchable = false;
        user->isZoveStageRecallable = false;
        // Only a popup closed by its back button lets the routing below go on. Any other close, or
        // a popup that no longer exists, ends here with the screen usable again.
        if (!notice.Popup() || !notice.Popup()->isBackButtonClick) {
            SetBlind(false);
            co_return;
        }
    }
    using Models::PlayType;
    // Reads the fields through this at the moment it is called, so it must be called after the
    // self test that follows a co_await.
    const auto zoveStageBag = [this] {
        auto bag = VodiVoza::UI::SceneParameters::Create();
        bag->AddData("zoveTrackID", zoveTrackID)
            .AddData("zovePackID", zovePackID)
            .AddData("isBackGame", true)
            .AddData("isClear", endState >= IngameEndState::CLEAR);
        return bag;
    };
    const auto zovePartBag = [this] {
        auto bag = VodiVoza::UI::SceneParameters::Create();
        bag->AddData("zovePackID", zovePackID);
        return bag;
    };
    // Play types with a scene of their own return from inside this switch. The rest break out and
    // are routed by sceneRoot.
    switch (playType) {
        case PlayType::FREE_PLAY:
        case PlayType::MISSION_TRIAL: SceneManager::SceneTo<ScenePlayList>(); co_return;
        case PlayType::ROZEZUZ_CURATION: {
            auto bag = VodiVoza::UI::SceneParameters::Create();
            bag->AddData("track", track).AddData("playType", playType);
            SceneManager::SceneTo<SceneZuzuLab>(bag);
            co_return;
        }
        case PlayType::ROZEZUZ_LINKED_MELODY: SceneManager::SceneTo<SceneZuzuLab>(); co_return;
        case PlayType::ZOVE_FREE_PLAY: SceneManager::SceneTo<SceneZovePartSelect>(zovePartBag()); co_return;
        case PlayType::ZOVE_CURATION:
            // The stage select opens only after this update has finished. With no user there is
            // nothing to wait for and it opens at once.
            if (user) co_await user->UpdateZove();
            if (!self) co_return;
            SceneManager::SceneTo<SceneZoveStageSelect>(zoveStageBag());
            co_return;
        default: break;
    }
    switch (sceneRoot) {
        case SceneRoot::SCENE_ROZEZUZ_MISSION:
        case SceneRoot::SCENE_ROZEZUZ_LINKEDMELODY: SceneManager::SceneTo<SceneZuzuLab>(); co_return;
        case SceneRoot::SCENE_COLLECTION: SceneManager::SceneTo<SceneCollection>(); co_return;
        // The same steps as for ZOVE_CURATION, for other play types that were started from the
        // stage select.
        case SceneRoot::SCENE_ZOVE_STAGESELECT:
            if (user) co_await user->UpdateZove();
            if (!self) co_return;
            SceneManager::SceneTo<SceneZoveStageSelect>(zoveStageBag());
            co_return;
        case SceneRoot::SCENE_ZOVE_PARTSELECT: SceneManager::SceneTo<SceneZovePartSelect>(zovePartBag()); co_return;
        case SceneRoot::SCENE_DARK_MOON: SceneManager::SceneTo<SceneDarkMoon>(); co_return;
        case SceneRoot::SCENE_PLAYLIST: SceneManager::SceneTo<ScenePlayList>(); co_return;
        // Any root not listed above, NONE included, leads to the lobby, so OK has a destination
        // for every value.
        default: SceneManager::SceneTo<SceneLobby>(); co_return;
    }
}

engine::Task<void> SceneResult3::SyncedRetry() {
    engine::Ref<SceneResult3> self = this;
    // A copy of the handle in the coroutine's own frame. After Retry the scene may be gone, and
    // reading ButtonRetry through this would then touch a dead object.
    engine::Ref<CButton> button = ButtonRetry;
    if (button) button->SetInteractable(false);
    co_await Retry();
    // Runs however Retry ended, so a refused start leaves a button that can be tapped again.
    if (button) button->SetInteractable(true);
    (void)self;
}

// The balance check comes before input is blocked, so its early return has nothing to undo.
engine::Task<void> SceneResult3::Retry() {
    engine::Ref<SceneResult3> self = this;
    const auto user = Global::User();
    if (astralBoostStep > 0 && user) {
        const Models::AstralBoost* boost = FirstOf(user->AstralBoosts, [&](const Models::AstralBoost& b) { return b.Step == astralBoostStep; });
        // The balance may equal the cost: with a cost of 30, owning 30 passes and owning 29 opens
        // the popup. A step with no matching entry in AstralBoosts is not stopped here.
        if (boost && user->GetItemAmount("veziradovova") < boost->Cost) {
            co_await Helper::ProductHelper::ShowPopupNotEnoughMoney("veziradovova");
            co_return;
        }
    }
    // Both blocks stay on through the request and the loading. The refusal path lifts them, while
    // the successful path leaves them on as the scene changes.
    Indicator::SetPreventTouchIndiciatorAll(true);
    SetBlind(true);
    auto bag = VodiVoza::UI::SceneParameters::Create();
    // The next play gets the settings of this one. The coverTexture key is added even without an
    // ImageCover, with an empty pointer as its value.
    bag->AddData("playType", playType)
        .AddData("track", track)
        .AddData("map", map)
        .AddData("restrictionMode", restrictionMode)
        .AddData("lunaticMode", lunaticMode)
        .AddData("rankingMode", rankingMode)
        .AddData("gameMode", gameMode)
        .AddData("coverTexture", ImageCover ? ImageCover->texture : std::shared_ptr<engine::Texture>())
        .AddData("sceneRoot", sceneRoot)
        .AddData("astralBoostStep", astralBoostStep);
    // Guests, a missing user or a missing map skip the request. The play still opens, but its bag
    // then has no playToken, pubKey or skillTriggered entry. The map test also guards the
    // dereference below.
    if (user && !user->IsGuest && map) {
        Api::ApiPlayStart start(playType, gameMode, restrictionMode, lunaticMode, track, *map, user->Token, EventType::NONE, 0, astralBoostStep);
        co_await start.Send();
        if (!self) co_return;
        // No response at all counts as a refusal too, and the alert then gets an empty message.
        if (!start.Response || !start.Response->IsSucceed) {
            auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(start.Response ? start.Response->Message : std::string()), true,
                                                                  VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
            co_await alert;
            if (!self) co_return;
            SetBlind(false);
            Indicator::SetPreventTouchIndiciatorAll(false);
            co_return;
        }
        // Values absent from a successful answer become an empty string or default Skills, so the
        // three keys exist after every accepted start.
        bag->AddData("playToken", start.PlayToken.value_or(std::string()))
            .AddData("pubKey", start.PublicKey.value_or(std::string()))
            .AddData("skillTriggered", start.TriggeredSkills.value_or(Models::Skills()));
    }
    // Sent after the request block, so a refused start is not reported as a play.
    AmplitudeManager::SendLazy(AmplitudeEventPlayStart(Models::PlayTypeName(playType), track.PackID, track.TrackID, mode,
                                                       map ? map->Difficulty() : 0));
    // Loading has to finish before the play scene opens, and if this scene has gone by then, no
    // scene change is made.
    co_await SceneManager::GamePlayLoading(track);
    if (!self) co_return;
    SceneManager::SceneTo<SceneGamePlay>(bag);
}

// Goes to the play list whatever playType and sceneRoot say. Nothing suspends here, so no Ref to
// the scene is needed.
void SceneResult3::OnClickNotRecord() {
    SetBlind(true);
    SceneManager::SceneTo<ScenePlayList>();
}

// Follows the track's PackID to a pack, the pack's PackItemKey to an item, and hands that item to
// the obtain flow. A missing link anywhere ends the method without a message.
engine::Task<void> SceneResult3::BuyCurrentTrackAsync() {
    const auto user = Global::User();
    if (!user) co_return;
    const Models::Pack* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track.PackID; });
    // PackItemKey can be empty, so it is tested here before the item search dereferences it.
    if (!pack || !pack->PackItemKey) co_return;
    const Models::Item* item = FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == *pack->PackItemKey; });
    if (!item) co_return;
    co_await ItemHelper::ObtainCategoryAskAndResult(*item, nullptr);
}

}  // namespace Tonvale::UI
