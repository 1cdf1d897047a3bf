#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/gacha/items/ItemHelper.h"
#include "frame/assets/LoadAsset.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/catalogue/Track.h"
#include "models/items/RewardItem.h"
#include "net/User.h"

namespace Tonvale {

namespace {

using Models::RewardCategory;

// The categories whose preview comes from content (a sprite by key, or a track's cover).
bool IsContentPreviewCategory(RewardCategory category) {
    switch (category) {
        case RewardCategory::ICON:
        case RewardCategory::ICONBORDER:
        case RewardCategory::BACKGROUND:
        case RewardCategory::TITLE:
        case RewardCategory::PLAYSKIN:
        case RewardCategory::PACK:
        case RewardCategory::CHARACTER:
        case RewardCategory::TRACK:
        case RewardCategory::PLAYDECO:
        case RewardCategory::PLAY_SE:
            return true;
        default:
            return false;
    }
}

std::string PreviewSpriteKeyOf(const Models::RewardItem& rewardItem) {
    const std::string& key = rewardItem.Key();
    switch (rewardItem.Category) {
        case RewardCategory::PLAYSKIN:
        case RewardCategory::PLAY_SE:
            return engine::Format("preview_{0}", key);
        case RewardCategory::PACK:
            return engine::Format("dirodivopack.{0}", key);
        case RewardCategory::CHARACTER:
            return engine::Format("profile{0}", key);
        case RewardCategory::PLAYDECO:
            return engine::Format("preview_sticker_{0}", key);
        default:
            return key;
    }
}

// The built-in icon key of a category outside the content ones: a few kinds share one icon.
std::string PreviewIconKeyOf(const std::string& key) {
    const std::string_view word = std::string_view(key).substr(0, key.find('.'));
    if (word == "story" || word == "connection" || word == "skill") return std::string(word);
    return key;
}

// The track id of a key "track.<id>"; none when the second part is missing or no whole number.
std::optional<int64_t> PreviewTrackIDOf(std::string_view key) {
    const size_t first = key.find('.');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view part = key.substr(first + 1);
    part = part.substr(0, part.find('.'));
    int64_t id = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
    return id;
}

// The cover file of the track that the key names; none when there is no such track, and with an error
// line when the key holds no track id.
std::optional<std::string> PreviewCoverFileOf(std::string_view key) {
    const std::optional<int64_t> trackID = PreviewTrackIDOf(key);
    if (!trackID) {
        Log::Error("no track id in the preview key : {0}", key);
        return std::nullopt;
    }
    const auto user = Global::User();
    const Models::Track* track = user ? FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == *trackID; }) : nullptr;
    if (track == nullptr) return std::nullopt;
    return track->CoverFileName;
}

}  // namespace

engine::Task<void> ItemHelper::SetImageItemPreviewSprite(Models::RewardItem rewardItem, engine::Ref<engine::Image> image) {
    if (!IsContentPreviewCategory(rewardItem.Category)) {
        if (image) image->SetSprite(Util::GetSpriteItemIcon(PreviewIconKeyOf(rewardItem.Key())));
        co_return;
    }
    if (rewardItem.Category == RewardCategory::TRACK) {
        const std::optional<std::string> cover = PreviewCoverFileOf(rewardItem.Key());
        if (!cover) co_return;
        co_await PlayPoolingHelper::LoadCover(*cover);
        if (image) image->SetSprite(PlayPoolingHelper::GetCoverSprite(*cover));
        co_return;
    }
    const std::string assetKey = PreviewSpriteKeyOf(rewardItem);
    VodiVoza::LoadAssetSprite loader(assetKey);
    co_await loader.Load();
    if (!image) co_return;
    image->SetSprite(loader.Result ? loader.Result : Util::GetSpriteItemIcon(assetKey));
}

}  // namespace Tonvale
