/*
 * Keeps the single cheat panel, the lobby character override and a numbered list of switchable
 * objects. Awake registers the instance that the static methods go through, and OnDestroy
 * withdraws it. ShowPopupCheatList hides the panel, waits for a number, flips the object at that
 * place and shows the panel again.
 */
#include "features/developer/CheatManager.h"

#include <cstddef>
#include <optional>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupInputString.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupSetNumber.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

constexpr const char* kCheatLine = "{0}. {1} ({2})";
constexpr const char* kCheatOn = "<color=#0000FF>ON</color>";
constexpr const char* kCheatOff = "<color=#FF0000>OFF</color>";
constexpr const char* kAskForNumber = "번호를 입력해주세요";

}  // namespace

void CheatManager::Awake() { singleton = this; }

void CheatManager::Start() { StartTask(RefreshTextsWhenLoaded()); }

engine::Task<void> CheatManager::RefreshTextsWhenLoaded() {
    co_await engine::WaitUntil([] { return L::IsInitialized(); });
    // Inactive children are included, so hidden captions are filled too; texts that are not
    // localization entries keep what they have.
    for (CRichText* text : GetGameObject().GetComponentsInChildren<CRichText>(true))
        if (text->m_IsLocalizationEntry) text->SetTextFromLocalizationEntryKey();
}

void CheatManager::OnDestroy() {
    // Only the registered instance clears the reference, so destroying an older one leaves a newer
    // one in place.
    if (singleton.Get() == this) singleton = nullptr;
}

std::string CheatManager::HomeCharacterKey() { return singleton ? singleton->homeCharacterKey : std::string(); }

void CheatManager::SetCheatManagerActive(bool onOff) {
    if (singleton) singleton->GetGameObject().SetActive(onOff);
}

std::string CheatManager::CheatListPrompt() const {
    std::string prompt;
    for (std::size_t i = 0; i < CheatList.size(); ++i) {
        // An empty entry still gets a line, without a name, so the printed numbers stay in step
        // with the list's indexes.
        const engine::Ref<engine::GameObject>& cheat = CheatList[i];
        const bool on = cheat && cheat->ActiveSelf();
        if (i > 0) prompt += "\n";
        prompt += engine::Format(kCheatLine, i + 1, cheat ? cheat->name : std::string(), on ? kCheatOn : kCheatOff);
    }
    return prompt + "\n" + kAskForNumber;
}

engine::Task<void> CheatManager::ShowPopupCheatList() {
    // The flag stays set for as long as the prompt is open, so a second call cannot stack another
    // one.
    if (isShowCheatList) co_return;
    engine::Ref<CheatManager> self = this;
    SetCheatManagerActive(false);
    isShowCheatList = true;
    auto prompt = PopupManager::ShowPopupAsync<PopupInputString>(
        PopupInputStringArgs(CheatListPrompt(), PopupInputStringArgs::IntegerNumber), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await prompt;
    if (!self) co_return;
    isShowCheatList = false;
    std::optional<int32_t> number;
    if (const PopupInputString* answer = prompt.Popup(); answer && answer->Result && answer->ResultString)
        number = PopupSetNumber::ParseNumber(*answer->ResultString);
    // The lower bound is tested before the cast, which would turn a negative number into a huge
    // index. Answer 2 flips CheatList[1].
    if (number && *number >= 1 && static_cast<std::size_t>(*number) <= CheatList.size()) {
        if (const engine::Ref<engine::GameObject>& cheat = CheatList[static_cast<std::size_t>(*number - 1)])
            cheat->SetActive(!cheat->ActiveSelf());
    }
    // Reached after a cancelled or out-of-range answer too, so the panel comes back either way.
    SetCheatManagerActive(true);
}

}  // namespace Tonvale::UI
