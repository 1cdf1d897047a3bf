#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/StickerInfo.h"

namespace engine {
class Component;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class ControlSticker;

// Loading a sticker layout into a list of views whose order is the layout's however the loads finish;
// shared by the play screen's sticker manager and the editor's play-field view. The lists belong to
// `owner`: nothing touches them once it is gone.
namespace StickerLayoutLoading {

inline constexpr std::string_view MissingStickerLog = "해당 스티커가 없습니다 : {0}";

// Appends an empty slot, loads the sticker's template and fills the slot with it, parked under `hidden`
// at scale 1, no rotation and position 0. A missing template leaves the slot empty, with a log line.
engine::Task<void> LoadIntoSlot(engine::Ref<engine::Component> owner, std::vector<engine::Ref<ControlSticker>>* views,
                                Models::StickerInfo info, engine::Ref<engine::RectTransform> hidden);
// Destroys the views, then loads every entry of `layout` at once. When all have ended, an empty slot
// goes with its layout entry; every other view moves under the front or back layer by its entry's Layer
// and is placed by it.
engine::Task<void> LoadLayout(engine::Ref<engine::Component> owner, std::vector<engine::Ref<ControlSticker>>* views,
                              std::vector<Models::StickerInfo>* layout, engine::Ref<engine::RectTransform> hidden,
                              engine::Ref<engine::RectTransform> front, engine::Ref<engine::RectTransform> back);
// Parents a view under `parent` at scale 1, no rotation and position 0.
void Park(engine::GameObject& sticker, engine::RectTransform* parent);
// Destroys every view now and empties the list.
void DestroyAll(std::vector<engine::Ref<ControlSticker>>& views);

}  // namespace StickerLayoutLoading

}  // namespace Tonvale::UI
