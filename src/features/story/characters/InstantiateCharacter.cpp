/*
 * Loads a character template through the big-prefab pool, passing its one key for both asset
 * arguments, then exposes the character component as ResultCharacter and logs an error when no
 * object came back.
 */
#include "features/story/characters/InstantiateCharacter.h"

#include "engine/core/GameObject.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "frame/data/PoolManager.h"
#include "frame/util/Log.h"

namespace VodiVoza {

InstantiateCharacter::InstantiateCharacter(std::string key)
    : InstantiateAsset(key, key, &PoolManager::BigSizePrefabResourcePool) {}
engine::Task<void> InstantiateCharacter::Finished() {
    ResultCharacter = ComponentOfResult<Tonvale::UI::ControlCharacterBase>(Result);
    if (!Result) Tonvale::Log::Error("캐릭터를 불러올 수 없습니다 : {0}", Key);
    co_return;
}

}  // namespace VodiVoza
