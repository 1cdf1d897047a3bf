/*
 * Posts the item keys of one play-skin preset as form fields and keeps the skin that the server
 * returns.
 */
#include "net/profile/ApiUpdateUserPlaySkin.h"

#include "engine/base/Format.h"
#include "models/items/PlaySkinInfo.h"
#include "models/items/UserPlaySkin.h"
#include "models/json/JsonReader.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

ApiUpdateUserPlaySkin::ApiUpdateUserPlaySkin(const Models::PlaySkinInfo& playSkinInfo, int32_t presetNumber,
                                             const std::string& token)
    : WebRequestPost(ApiUrl(engine::Format(URL, presetNumber)), token, TimeoutSeconds, false) {
    // All nine keys are added on every call, with no test for empty or unchanged ones. The field
    // names differ from the member names: PlaySkinNoteKey goes out as noteItemKey. A new skin part
    // needs its own line here, or it is never sent.
    AddFieldText("noteItemKey", playSkinInfo.PlaySkinNoteKey);
    AddFieldText("backgroundItemKey", playSkinInfo.PlaySkinBackgroundKey);
    AddFieldText("scouterItemKey", playSkinInfo.PlaySkinScouterKey);
    AddFieldText("comboJudgeItemKey", playSkinInfo.PlaySkinComboJudgeKey);
    AddFieldText("gearItemKey", playSkinInfo.PlaySkinGearKey);
    AddFieldText("pulseEffectItemKey", playSkinInfo.PlaySkinPulseEffectKey);
    AddFieldText("offsetSignItemKey", playSkinInfo.PlaySkinOffsetSignKey);
    AddFieldText("speedChangeMarkerItemKey", playSkinInfo.PlaySkinSpeedChangeMarkerKey);
    AddFieldText("hitEffectItemKey", playSkinInfo.PlaySkinHitEffectKey);
}

engine::Task<void> ApiUpdateUserPlaySkin::Finished() {
    if (!Response->IsSucceed) co_return;
    // The result comes from the reply, not from the keys that were posted.
    UserPlaySkin = std::make_shared<Models::UserPlaySkin>(
        Response->Data().Record<Models::UserPlaySkin>("userPlaySkin"));
}

}  // namespace Tonvale::Api
