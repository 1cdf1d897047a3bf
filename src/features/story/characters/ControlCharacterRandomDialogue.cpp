/*
 * Draws one numbered group of a character's localisation keys at random and starts its rows
 * together, each as its own task. Rows report back through a shared counter, which the player
 * polls every frame until it reaches the number of keys. DialogProgressing is set for that whole
 * time: it turns away a second call and keeps a tap from hiding the bubble.
 */
#include "features/story/characters/ControlCharacterRandomDialogue.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "ui/kit/text/ControlCharacterDialog.h"
#include "features/story/player/ControlScriptItem2.h"
#include "features/story/player/StoryCommandHelper.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

void RunLineRow(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

}  // namespace

void ControlCharacterRandomDialogue::Awake() {
    if (!ControlCharacterDialog || !ControlCharacterDialog->ButtonDialog) return;
    AddSubscription(ControlCharacterDialog->ButtonDialog->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        if (!DialogProgressing && ControlCharacterDialog) ControlCharacterDialog->GetGameObject().SetActive(false);
    }));
}

engine::Task<void> ControlCharacterRandomDialogue::CharacterRandomDiologue(std::string characterKey, std::string path) {
    if (DialogProgressing) co_return;
    DialogProgressing = true;
    engine::Ref<ControlCharacterRandomDialogue> self = this;
    const std::string character = path + "." + characterKey + ".";
    const int32_t groups = L::GetNumberOfKeys(character);
    const int32_t group = groups > 0 ? engine::Random::Range(0, groups) : 0;
    // For path "home", character "vizi" and group 1 the prefix is "home.vizi.1."; the closing dot
    // keeps it from also being the start of group 10's keys.
    const std::vector<std::string> keys = L::GetKeyList(character + std::to_string(group) + ".");

    // Shared ownership lets a row's callback still count after this coroutine has ended early.
    auto finished = std::make_shared<size_t>(0);
    const auto finish = [finished] { ++*finished; };
    for (const std::string& key : keys) {
        ControlScriptItem2 row(key);
        if (row.ScriptActionType == "dialogue") {
            // A row without its target counts as finished at once; otherwise the wait below would
            // never reach keys.size().
            if (ControlCharacterDialog)
                RunLineRow(ControlCharacterDialog->Dialog(L::Get(key), finish));
            else
                finish();
        } else if (row.ScriptActionType == "character") {
            if (ControlCharacterBase)
                RunLineRow(ControlCharacterBase->HomeDoScript(std::move(row), finish));
            else
                finish();
        } else {
            RunLineRow(StoryCommandHelper::DoScript(std::move(row), finish));
        }
    }
    while (*finished < keys.size()) {
        co_await engine::NextFrame();
        // The component may be destroyed during the wait, so the handle is tested before a member
        // is touched.
        if (!self) co_return;
    }
    self->DialogProgressing = false;
}

}  // namespace Tonvale::UI
