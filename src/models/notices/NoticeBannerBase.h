#pragma once

#include <cstdint>
#include <string>

#include "models/catalogue/StateType.h"

namespace Tonvale::Models {

class JsonReader;

enum class NoticeBannerType : int32_t { IMAGE = 0, TEXT = 1, CUSTOM_PREFAB = 2 };

// What a tap on a notice or a banner does.
enum class NoticeBannerActionType : int32_t {
    NONE = 0,
    OPEN_URL = 1,
    OPEN_SCENE = 2,
    OPEN_POPUP = 3,
    TARGET_SHOP_PRODUCT = 10,
    TARGET_SHOP_DETAIL_PACK = 11,
    TARGET_STAGEMODE = 12,
    TARGET_TASKEVENT = 13,
    TARGET_PLAYLIST_PACK = 14,
    TARGET_GACHA = 15,
    TARGET_PLAYLIST_MEMBERSHIP = 16,
    TARGET_PLAYLIST_TRACK = 17,
};

// What notices and event banners share: how they are drawn and what a tap on them opens.
class NoticeBannerBase {
public:
    explicit NoticeBannerBase(const JsonReader& node);

    StateType State = StateType::UNRELEASED;
    Models::NoticeBannerType NoticeBannerType = Models::NoticeBannerType::IMAGE;
    Models::NoticeBannerActionType NoticeBannerActionType = Models::NoticeBannerActionType::NONE;
    // The id the action opens.
    int64_t ActionTargetID = 0;
    // The address that OPEN_URL opens.
    std::string HyperLink;
    // The image file of an image banner.
    std::string FileName;
};

}  // namespace Tonvale::Models
