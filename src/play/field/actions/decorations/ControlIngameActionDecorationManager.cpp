/*
 * Loads the stage decorations that the user's server records attach to the current map and keeps
 * them in one list. Init must come first, as it supplies the album, the play type and the screen
 * they attach to. A refresh destroys the previous set, picks the matching records and loads them
 * one after another. Loading waits on assets, so the manager's existence is tested again after
 * each wait.
 */
#include "play/field/actions/decorations/ControlIngameActionDecorationManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "play/field/actions/decorations/ControlIngameActionDecorationBase.h"
#include "play/field/screen/ControlGamePlayUI.h"

namespace Tonvale::UI {

void ControlIngameActionDecorationManager::Init(int32_t albumID, int32_t playType, ControlGamePlayUI& ui) {
    currentAlbumID = albumID;
    currentPlayType = static_cast<Models::PlayType>(playType);
    controlGamePlayUI = &ui;
}

// A record with targets applies only in REZI_ALBUM play and only when its list holds the current
// album: with targets 12 and 30, album 12 passes and album 15 does not.
bool ControlIngameActionDecorationManager::IsCanLoadFromDecorationTarget(const Models::IngameActionByPlayType& record) const {
    if (currentPlayType != Models::PlayType::REZI_ALBUM) return false;
    return std::find(record.TargetIDs.begin(), record.TargetIDs.end(), static_cast<int64_t>(currentAlbumID)) != record.TargetIDs.end();
}

engine::Task<void> ControlIngameActionDecorationManager::RefreshDecorationAsync(Models::Map map) {
    engine::Ref<ControlIngameActionDecorationManager> self = this;
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest || !UserConfigs::IngameAction.Value()) co_return;
    for (const auto& decoration : ControlIngameActionDecorationList)
        if (decoration) engine::DestroyImmediate(&decoration->GetGameObject());
    ControlIngameActionDecorationList.clear();
    // Admin play uses the free-play records. The member itself is changed, so it stays FREE_PLAY
    // until the next Init.
    if (currentPlayType == Models::PlayType::ADMIN) currentPlayType = Models::PlayType::FREE_PLAY;

    // Matching records are copied before the first wait, so the loop does not depend on the user's
    // list staying unchanged while assets load.
    std::vector<Models::IngameActionByPlayType> candidates;
    if (user->IngameActionByPlayTypes)
        for (const auto& record : *user->IngameActionByPlayTypes)
            if (record.State == Models::IngameActionDecorationState::RELEASED && record.MapID == map.MapID() &&
                record.PlayType == currentPlayType)
                candidates.push_back(record);
    for (const auto& record : candidates) {
        // The manager may have been destroyed during the previous load, and the next test reads
        // its members.
        if (!self) co_return;
        if (record.IsTargetExist && !IsCanLoadFromDecorationTarget(record)) continue;
        co_await LoadIngameActionDecoration(record);
    }
}

engine::Task<void> ControlIngameActionDecorationManager::LoadIngameActionDecoration(Models::IngameActionByPlayType record) {
    engine::Ref<ControlIngameActionDecorationManager> self = this;
    const std::string key = engine::Format(DecorationPathFormat, record.IngameActionKey);
    VodiVoza::InstantiateGameObject loader(key);
    co_await loader.Load();
    engine::Ref<engine::GameObject> object = loader.ResultGameObject;
    if (!object) {
        Log::Error(MissingDecorationLog, key);
        co_return;
    }
    engine::Ref<ControlIngameActionDecorationBase> decoration = object->GetComponent<ControlIngameActionDecorationBase>();
    // The loaded object is in no list yet, so it is destroyed here when the manager is gone or the
    // asset lacks the decoration component. Only the missing component is logged.
    if (!self || !decoration) {
        if (!decoration) Log::Error(MissingDecorationLog, key);
        engine::DestroyImmediate(object.Get());
        co_return;
    }
    // Listed before Init, so the next refresh destroys it even if no play screen was set.
    ControlIngameActionDecorationList.push_back(decoration);
    if (controlGamePlayUI) decoration->Init(*controlGamePlayUI);
}

}  // namespace Tonvale::UI
