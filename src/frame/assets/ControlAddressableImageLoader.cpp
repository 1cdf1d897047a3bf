#include "frame/assets/ControlAddressableImageLoader.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/assets/LoadAsset.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/routes/Routes.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/catalogue/Track.h"
#include "net/User.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

using Models::RewardCategory;

std::shared_ptr<engine::Sprite> BuiltInItemIcon(std::string_view key, std::string& path) {
    path = engine::Format(ControlAddressableImageLoader::BuiltInIconFormat, key);
    return engine::Content::LoadResource<engine::Sprite>(path);
}

// The addressable key of a sprite picture; empty for a track, whose cover file is found in `coverFile`.
std::string AddressableKeyOf(const Models::RewardItem& item, bool isPreview, std::optional<std::string>& coverFile) {
    const std::string& key = item.Key();
    switch (item.Category) {
        case RewardCategory::ICON:
        case RewardCategory::ICONBORDER:
        case RewardCategory::TITLE:
            return engine::Format("profile_image.{0}", key);
        case RewardCategory::BACKGROUND:
            return engine::Format("profile{0}", key);
        case RewardCategory::PLAYSKIN:
        case RewardCategory::PLAY_SE:
            return engine::Format("preview_{0}", key);
        case RewardCategory::PACK:
            return engine::Format("dirodivopack.{0}", key);
        case RewardCategory::CHARACTER:
        case RewardCategory::ROOTCHARACTER:
            return isPreview ? engine::Format("profile{0}", Routes::CharacterKeyOfRootCharacterKey(key))
                             : engine::Format("characterskin.preview.{0}", key);
        case RewardCategory::TRACK: {
            auto user = Global::User();
            const Models::Track* track =
                user ? FirstOf(user->Tracks, [&](const Models::Track& candidate) { return candidate.TrackItemKey == key; })
                     : nullptr;
            if (track) coverFile = isPreview ? track->ThumbnailFileName : track->CoverFileName;
            return {};
        }
        case RewardCategory::PLAYDECO:
            return engine::Format("preview_sticker_{0}", key);
        default:
            return key;
    }
}

}  // namespace

engine::Task<void> ControlAddressableImageLoader::LoadImageFromRewardItem(Models::RewardItem rewardItem) {
    engine::Ref<ControlAddressableImageLoader> self = this;
    auto transparent = Util::SpriteTransparent();
    if (ImageSelf) ImageSelf->SetSprite(transparent);
    if (RawImageSelf) RawImageSelf->texture = transparent ? transparent->GetTexture() : nullptr;
    ShowImage(false, false);

    const std::string loadKey = GetLoadKeyFromCategory(rewardItem);
    if (!IsAssetLoad(rewardItem.Category)) {
        std::string path;
        if (auto icon = BuiltInItemIcon(loadKey, path)) {
            if (ImageSelf) ImageSelf->SetSprite(std::move(icon));
            ShowImage(true, false);
        } else {
            if (ImageSelf) ImageSelf->SetSprite(engine::Content::LoadResource<engine::Sprite>(BuiltInTransparent));
            Log::Error("이미지가 없습니다 : {0}", path);
        }
        co_return;
    }

    std::optional<std::string> coverFile;
    const std::string key = AddressableKeyOf(rewardItem, IsPreview, coverFile);
    const bool isRaw = rewardItem.Category == RewardCategory::TRACK;
    if (isRaw && !coverFile) {
        // A track the user does not have: nothing to show.
        Log::Error("트랙이 없습니다 : {0}", rewardItem.Key());
        co_return;
    }

    SetLoading(true);
    if (isRaw) {
        co_await PlayPoolingHelper::LoadCover(*coverFile);
        if (!self) co_return;
        if (RawImageSelf) RawImageSelf->texture = PlayPoolingHelper::GetCoverTexture2D(*coverFile);
    } else {
        co_await LoadSpriteOrBuiltIn(key);
        if (!self) co_return;
    }
    SetLoading(false);
    ShowImage(!isRaw, isRaw);
}

engine::Task<void> ControlAddressableImageLoader::LoadSpriteOrBuiltIn(std::string key) {
    engine::Ref<ControlAddressableImageLoader> self = this;
    VodiVoza::LoadAssetSprite loader(key);
    co_await loader.Load();
    if (!self || !ImageSelf) co_return;
    if (loader.Result) {
        ImageSelf->SetSprite(loader.Result);
        co_return;
    }
    std::string path;
    if (auto icon = BuiltInItemIcon(key, path))
        ImageSelf->SetSprite(std::move(icon));
    else
        Log::Error("이미지가 없습니다 : {0}", path);
}

engine::Task<void> ControlAddressableImageLoader::LoadImageFromKey(std::string key, std::function<void()> actionFinish) {
    engine::Ref<ControlAddressableImageLoader> self = this;
    SetLoading(true);
    if (RawImageSelf) RawImageSelf->SetEnabled(false);
    VodiVoza::LoadAssetSprite loader(std::move(key));
    co_await loader.Load();
    if (!self) co_return;
    if (loader.Result && ImageSelf) ImageSelf->SetSprite(loader.Result);
    SetLoading(false);
    if (actionFinish) actionFinish();
}

void ControlAddressableImageLoader::SetLoading(bool value) {
    if (RectLoading) RectLoading->GetGameObject().SetActive(value);
}

void ControlAddressableImageLoader::SetNativeMaxSize(float size) {
    if (!ImageSelf) return;
    ImageSelf->SetNativeMaxSize(size);
    engine::RectTransform* imageRect = ImageSelf->GetRectTransform();
    engine::RectTransform* rawRect = RawImageSelf ? RawImageSelf->GetRectTransform() : nullptr;
    if (imageRect && rawRect) rawRect->SetSizeDelta(imageRect->SizeDelta());
}

bool ControlAddressableImageLoader::IsAssetLoad(Models::RewardCategory category) {
    const auto value = static_cast<int32_t>(category);
    if (category == RewardCategory::STORY || category == RewardCategory::MAP) return false;
    return (value >= 0 && value <= 12) || category == RewardCategory::CHARACTER_PIECE ||
           category == RewardCategory::ROOTCHARACTER_PIECE;
}

std::string ControlAddressableImageLoader::GetLoadKeyFromCategory(const Models::RewardItem& rewardItem) {
    switch (rewardItem.Category) {
        case RewardCategory::STORY:
            return "story";
        case RewardCategory::BATTLEPASS_EXP:
            return "battlepassexp.global";
        case RewardCategory::VOVIRE_TICKET:
            return "cosmicticket.global";
        case RewardCategory::ALBUM:
            return "album.global";
        default:
            return rewardItem.Key();
    }
}

void ControlAddressableImageLoader::ShowImage(bool sprite, bool raw) {
    if (ImageSelf) ImageSelf->SetEnabled(sprite);
    if (RawImageSelf) RawImageSelf->SetEnabled(raw);
}

}  // namespace Tonvale::UI
