/*
 * Places an event's background and title templates under an anchor and fades its symbol
 * characters. Both placements build a template key from the event's key, share one loading helper
 * and then look for the control on the loaded object. Nothing here keeps state: the caller gets a
 * reference that may be empty and has to test it.
 */
#include "features/events/PopupTeamCompetitionEventStaging.h"

#include <memory>
#include <utility>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "features/events/teamcompetition/ControlTeamCompetitionBackground.h"
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"

namespace Tonvale::UI::TeamCompetitionStaging {

namespace {

// The template's object under `parent`, or none.
engine::Task<engine::Ref<engine::GameObject>> PlaceAsync(std::string key, engine::Ref<engine::RectTransform> parent) {
    // The loader is kept in the coroutine's frame, so it outlives the wait and its result can be
    // read afterwards.
    auto loader = std::make_shared<VodiVoza::InstantiateGameObject>(key);
    auto load = loader->Load();
    co_await load;
    engine::Ref<engine::GameObject> object = loader->ResultGameObject;
    if (!object) {
        Log::Warning("no template " + key + "; the event's screen goes on without it");
        co_return nullptr;
    }
    // The anchor can go away during the load. The object already exists by then and nobody would
    // hold it, so it is destroyed.
    if (!parent) {
        engine::Destroy(object.Get());
        co_return nullptr;
    }
    object->SetParent(&parent->GetGameObject(), false);
    // Set after the parent, since both values are relative to it.
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->GetTransform().SetLocalPosition({0, 0, 0});
    co_return object;
}

}  // namespace

engine::Task<engine::Ref<ControlTeamCompetitionBackground>> PlaceBackgroundAsync(std::string eventKey, engine::Ref<engine::RectTransform> parent) {
    auto place = PlaceAsync(engine::Format("teamcompetition_background_{0}", eventKey), std::move(parent));
    engine::Ref<engine::GameObject> object = co_await place;
    engine::Ref<ControlTeamCompetitionBackground> background = object ? object->GetComponent<ControlTeamCompetitionBackground>() : nullptr;
    // An object without the control is of no use to the caller, who would get only an empty
    // reference, so it is removed here.
    if (object && !background) {
        Log::Warning("the background template of " + eventKey + " has no background");
        engine::Destroy(object.Get());
    }
    co_return background;
}

engine::Task<engine::Ref<ControlTeamCompetitionTitle>> PlaceTitleAsync(std::string eventKey, engine::Ref<engine::RectTransform> parent) {
    auto place = PlaceAsync(engine::Format("teamcompetition_title_{0}", eventKey), std::move(parent));
    engine::Ref<engine::GameObject> object = co_await place;
    co_return object ? engine::Ref<ControlTeamCompetitionTitle>(object->GetComponent<ControlTeamCompetitionTitle>()) : nullptr;
}

engine::Task<void> FadeCharacterAsync(engine::Ref<ControlTeamCompetitionSymbolCharacter> character, engine::Color color, float duration, float offset) {
    // Without a character or its view there is nothing to fade, and the task ends at once.
    engine::Ref<engine::Component> view = character ? Story::CharacterViewHelper::AsView(character->ControlCharacterBase) : nullptr;
    if (!view) co_return;
    auto fade = Story::CharacterViewHelper::FadeShowCharacterAndDecoration(view, color, duration, offset);
    co_await fade;
}

void FadeCharacter(const engine::Ref<ControlTeamCompetitionSymbolCharacter>& character, engine::Color color, float duration, float offset) {
    // The coroutine takes its arguments by value, so the caller's reference needn't last as long
    // as the fade.
    VodiVoza::LoomTaskExtension::Run(FadeCharacterAsync(character, color, duration, offset), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI::TeamCompetitionStaging
