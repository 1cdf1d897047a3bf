/*
 * Shows one team's symbol character: it looks the team up in the user's data, loads the figure
 * under a pivot, writes its name and, on request, runs its dialogue rows. SetupAsync takes these
 * steps in that order because the name and the character scripts both read the view that the load
 * stores. Team is the shared starting point of the loader and the dialogue, and State has to be
 * set before SetupAsync when dialogue is wanted.
 */
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/characters/CharacterHelper.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;

engine::Task<void> ControlTeamCompetitionSymbolCharacter::SetupAsync(int32_t teamID, bool doDialogue) {
    engine::Ref<ControlTeamCompetitionSymbolCharacter> self = this;
    SetDialogueActive(false);
    // Clearing Team first keeps an unknown id from reusing the former team: the loader then only
    // removes the old figure, and DoDialogue returns at once.
    Team.reset();
    if (const std::shared_ptr<User> user = Global::User(); user && user->CompetitionTeams) {
        const auto found = std::find_if(user->CompetitionTeams->begin(), user->CompetitionTeams->end(), [teamID](const auto& team) { return team.ID == teamID; });
        if (found != user->CompetitionTeams->end()) Team = *found;
    }
    auto load = LoadSymbolCharacterAsync();
    co_await load;
    // The component can be destroyed while the load is suspended; self then tests false and no
    // member may be touched.
    if (!self) co_return;
    SetCharacterName();
    if (doDialogue) DoDialogue();
}

engine::Task<void> ControlTeamCompetitionSymbolCharacter::LoadSymbolCharacterAsync() {
    engine::Ref<ControlTeamCompetitionSymbolCharacter> self = this;
    if (engine::GameObject* previous = Story::CharacterViewHelper::ObjectOf(ControlCharacterBase)) engine::DestroyImmediate(previous);
    // The old figure and its reference go before the checks below, so leaving at any of them shows
    // no character instead of the previous team's.
    ControlCharacterBase.Reset();
    const std::shared_ptr<User> user = Global::User();
    if (!Team || !user || !user->Items) co_return;
    // Copied because Team can be replaced during the await, while Setup further down must get the
    // same key the view was instantiated from.
    const std::string itemKey = Team->SymbolItemKey;
    const bool inCatalogue = std::any_of(user->Items->begin(), user->Items->end(), [&](const auto& item) { return item.Key == itemKey; });
    if (!inCatalogue) co_return;
    auto instantiate = Story::CharacterViewHelper::InstantiateCharacter(itemKey);
    engine::Ref<UI::ControlCharacterBase> view = co_await instantiate;
    engine::GameObject* object = Story::CharacterViewHelper::ObjectOf(view);
    if (!object) co_return;
    // The new object is not yet attached or stored here, so leaving without destroying it would
    // strand it.
    if (!self || !RectCharacterFacePivot) {
        engine::Destroy(object);
        co_return;
    }
    Story::CharacterViewHelper::SetNotSetupScale(view, true);
    object->SetParent(&RectCharacterFacePivot->GetGameObject(), false);
    // The team screens frame the whole figure on its pivot: a face close-up offset (sized for the close-up
    // frames of the album and the lottery cards) would push a figure that has one out of the frame.
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->GetTransform().SetLocalPosition({0, 0, 0});
    Story::CharacterViewHelper::Setup(view, itemKey, 0, false);
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(view, Util::ColorTransparentWhite);
    ControlCharacterBase = view;
}

void ControlTeamCompetitionSymbolCharacter::SetCharacterName() {
    if (!TextCharacterName) return;
    const std::string key = Story::CharacterViewHelper::CharacterKey(ControlCharacterBase);
    // An empty key clears the text, so a former name does not linger beside a missing character.
    TextCharacterName->SetText(key.empty() ? std::string() : Helper::CharacterHelper::GetCharacterNameFromCharacterKey(key));
}

void ControlTeamCompetitionSymbolCharacter::DoDialogue() {
    if (!Team) return;
    const std::vector<std::string> keys = Helper::TeamCompetitionEventHelper::GetSymbolCharacterDialogue(Team->ID, State);
    // Every row is read before any runs.
    std::vector<StoryRowText> rows;
    rows.reserve(keys.size());
    for (const auto& key : keys)
        if (auto row = Story::CharacterViewHelper::ReadRow(key)) rows.push_back(std::move(*row));
    // Rows are handled in order but nothing is awaited. With the types dialogue, character,
    // dialogue, the bubble ends on the third row's text while the script started by the second may
    // still be running.
    for (const auto& row : rows) {
        if (row.ScriptActionType == "dialogue") {
            if (TextDialogue) TextDialogue->SetText(row.Script);
            if (TextDialogueShadow) TextDialogueShadow->SetText(row.Script);
        } else if (row.ScriptActionType == "character") {
            LoomTaskExtension::Run(Story::CharacterViewHelper::HomeDoScript(ControlCharacterBase, row.Key), LoomTaskLevel::LEVEL_0);
        } else {
            LoomTaskExtension::Run(Story::CharacterViewHelper::DoScript(row.Key), LoomTaskLevel::LEVEL_0);
        }
    }
}

void ControlTeamCompetitionSymbolCharacter::SetDialogueActive(bool on) {
    if (RectDialogue) RectDialogue->GetGameObject().SetActive(on);
}

void ControlTeamCompetitionSymbolCharacter::SetCharacterNameActive(bool on) {
    if (RectCharacterName) RectCharacterName->GetGameObject().SetActive(on);
}

}  // namespace Tonvale::UI
