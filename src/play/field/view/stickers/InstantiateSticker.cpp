/*
 * Turns a sticker key into its template path, so key "a" asks for "sticker_a" from the prefab
 * pool, and once loaded picks the ControlSticker out of the result for the caller.
 */
#include "play/field/view/stickers/InstantiateSticker.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "frame/data/PoolManager.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace VodiVoza {

InstantiateSticker::InstantiateSticker(std::string key)
    : InstantiateAsset(engine::Format(PathFormat, key), key, &PoolManager::PrefabResourcePool) {}
engine::Task<void> InstantiateSticker::Finished() {
    ResultSticker = ComponentOfResult<Tonvale::UI::ControlSticker>(Result);
    co_return;
}

}  // namespace VodiVoza
