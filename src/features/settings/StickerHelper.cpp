#include "features/settings/StickerHelper.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/items/UserStickerInfo.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"
#include "net/User.h"

namespace Tonvale {

Models::StickerInfoList StickerHelper::GetUserStickerData() {
    if (Util::IsFestival()) return GetFestivalStickerData(UserConfigs::FestivalStickerSlotIndex.Value());
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest || !user->UserStickerInfo) return {};
    const int32_t index = UserConfigs::UserStickerInfoIndex.Value();
    if (index < 0 || static_cast<size_t>(index) >= user->UserStickerInfo->size()) return {};
    Models::StickerInfoList layout = (*user->UserStickerInfo)[static_cast<size_t>(index)].StickerInfoList;
    std::erase_if(layout.ListInfo, [&](const Models::StickerInfo& info) { return !user->GetItemUnlocked(info.Key); });
    return layout;
}

Models::StickerInfoList StickerHelper::GetFestivalStickerData(int32_t index) {
    UserConfig::UserConfigString* const slots[] = {&UserConfigs::FestivalUserStickerSlot1, &UserConfigs::FestivalUserStickerSlot2,
                                                  &UserConfigs::FestivalUserStickerSlot3, &UserConfigs::FestivalUserStickerSlot4};
    if (index < 0 || index >= 4) return {};
    const std::string text = slots[index]->Value();
    if (text.empty()) return {};
    const std::optional<Models::JsonDocument> document = Models::JsonDocument::Parse(text);
    if (!document) {
        Log::Error("exhibition sticker slot {0} is not a layout", index);
        return {};
    }
    try {
        return Models::StickerInfoList(document->Root());
    } catch (const std::exception& error) {
        Log::Error("exhibition sticker slot {0} is not a layout: {1}", index, std::string(error.what()));
        return {};
    }
}

}  // namespace Tonvale
