#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "features/songs/PlayListTypes.h"
#include "ui/kit/lists/ControlPlayListScrollItemInfoBase.h"

namespace Tonvale {

// One row of the category filter: its category, the pack item key or category word, and its place.
class PlayListFilterSubCategoryInfo : public UI::ControlPlayListScrollItemInfoBase {
public:
    PlayListFilterSubCategoryInfo(Tonvale::PlayListMainCategoryType playListMainCategoryType, std::string filterKey, int32_t order)
        : PlayListMainCategoryType(playListMainCategoryType), FilterKey(std::move(filterKey)), Order(order) {}

    Tonvale::PlayListMainCategoryType PlayListMainCategoryType;
    std::string FilterKey;
    int32_t Order;
};

}  // namespace Tonvale
