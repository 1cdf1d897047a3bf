#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"
#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"
#include "models/events/TaskEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/TeamCompetitionEventRankingInfo.h"
#include "models/items/Item.h"
#include "models/items/PlaySkinInfo.h"
#include "models/items/RewardItem.h"
#include "models/items/UserItem.h"
#include "models/items/UserPlaySkin.h"
#include "models/items/UserStickerInfo.h"
#include "models/missions/UserMission.h"
#include "models/shop/UserMembershipRecord.h"
#include "models/shop/UserProduct.h"
#include "net/ApiTestKit.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"
#include "support/RecordCollections.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"

namespace userrefreshtest {

using Tonvale::User;
using Tonvale::UI::PopupManager;
using tests::ScriptedReply;
using Task = engine::Task<void>;

// Empty arrays under every key.
inline nlohmann::json RefreshEmptyLists(std::initializer_list<const char*> keys) {
    nlohmann::json data = nlohmann::json::object();
    for (const char* key : keys) data[key] = nlohmann::json::array();
    return data;
}

// A failed reply; a compressed request's still carries compressed data, so it reads as an envelope.
inline ScriptedReply RefreshFailure(bool compressed) {
    ScriptedReply reply = compressed ? apitest::CompressedReply(nlohmann::json::object(), {{"message", "server text"}})
                                     : apitest::Reply(nullptr);
    reply.Status = 500;
    return reply;
}

// A stored play-skin preset with every part key.
inline nlohmann::json RefreshPlaySkin(int preset, const char* note) {
    nlohmann::json node = {{"presetNumber", preset}};
    for (const char* key : {"backgroundItemKey", "scouterItemKey", "comboJudgeItemKey", "gearItemKey", "pulseEffectItemKey",
                            "offsetSignItemKey", "speedChangeMarkerItemKey", "hitEffectItemKey"})
        node[key] = "";
    node["noteItemKey"] = note;
    return node;
}

class UserRefresh : public apitest::ApiTest {
protected:
    static std::string AlertText() {
        auto* alert = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>();
        return alert && alert->TxtContent ? alert->TxtContent->text() : std::string();
    }
    void CloseAlert() {
        ASSERT_TRUE(host.Tap("Root/Canvas/PopupManager/POPUP.alert/Panel/ButtonOk"));
        host.Step(2);
    }
};

// Each task of the family: its request, and the members that a successful reply fills; a failed
// reply leaves them unfilled.

}  // namespace userrefreshtest
