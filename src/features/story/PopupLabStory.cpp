/*
 * Runs the lab story popup. SetupAsync turns the arguments into a story key, collects that story's
 * text keys and starts PlayLog, which clones a row for each key and plays the rows one after
 * another. CurrentItem and isProgressing are set around each entry's play: the fast button works
 * through the first, and Update scrolls by the second. ClosePopup stops the entry and the log task
 * before the base class closes the popup.
 */
#include "features/story/PopupLabStory.h"

#include <utility>

#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/ScrollRect.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/ControlLabText.h"
#include "frame/localisation/L.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/util/Log.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

// The second dot-separated part of "pack.x"; a key without a dot is taken whole.
std::string LabPackPart(const std::string& packKey) {
    const size_t dot = packKey.find('.');
    if (dot == std::string::npos) return packKey;
    const size_t next = packKey.find('.', dot + 1);
    // In "pack.abc.2" the dots are at 4 and 8, so 8 - 4 - 1 = 3 characters from position 5 give
    // "abc".
    return packKey.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
}

}  // namespace

PopupLabStoryArgs::PopupLabStoryArgs(std::string preposition, std::string packKey, int32_t chapter, bool useCalmBGM)
    : Preposition(std::move(preposition)), PackKey(LabPackPart(packKey)), Chapter(chapter), UseCalmBGM(useCalmBGM) {}

// Preposition "lab", pack part "Moon" and chapter 3 give "lab.moon.3".
std::string PopupLabStory::StoryKey(const PopupLabStoryArgs& args) {
    return args.Preposition + "." + engine::strings::ToLowerInvariant(args.PackKey) + "." + std::to_string(args.Chapter);
}

// For the same arguments this gives "lab.moon.title.3", which does not start with "lab.moon.3."
// and so is not taken for an entry.
std::string PopupLabStory::TitleKey(const PopupLabStoryArgs& args) {
    return args.Preposition + "." + engine::strings::ToLowerInvariant(args.PackKey) + ".title." + std::to_string(args.Chapter);
}

std::vector<std::string> PopupLabStory::EntryKeys(const std::string& storyKey) {
    // Containment alone would also take chapter 10's entries into chapter 1 and keys that merely end
    // with the story key.
    const std::string prefix = storyKey + ".";
    // The entries play in the order of this list.
    std::vector<std::string> keys = L::GetKeyList(prefix);
    std::erase_if(keys, [&](const std::string& key) { return !key.starts_with(prefix); });
    return keys;
}

std::string PopupLabStory::Heading(const std::string& entryKey) {
    const std::vector<std::string> segments = engine::strings::Split(entryKey, '.');
    // The fourth segment names the speaker: "lab.moon.3.zuzu.1" looks up "character.zuzu". This
    // position holds only while the preposition has no dot of its own. Shorter keys and the
    // narrator get no heading.
    if (segments.size() <= 3 || segments[3] == Narrator) return {};
    return L::Get("character." + segments[3]) + " : ";
}

void PopupLabStory::Awake() {
    Popup::Awake();
    if (ControlCharacterZuzu) ControlCharacterZuzu->Setup("", 0, false);
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClosePopup(); }));
    if (ButtonFast)
        AddSubscription(ButtonFast->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // Invoking the row's own button makes this the same as a tap on the row: faster
            // typing, or an end to the wait.
            if (CurrentItem && CurrentItem->ButtonAccel) CurrentItem->ButtonAccel->onClick.Invoke();
        }));
}

engine::Task<void> PopupLabStory::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupLabStory>> popupArgs) {
    const auto* args = dynamic_cast<const PopupLabStoryArgs*>(popupArgs.get());
    // Null arguments or those of another type leave the popup without a log.
    if (!args) co_return;
    OpenedWith = popupArgs;
    const std::string storyKey = StoryKey(*args);
    Log::Debug("lab story " + storyKey);
    AmplitudeManager::Send(AmplitudeEventStoryView(storyKey, std::string(Category)));
    if (TMPUITitle) TMPUITitle->SetText(L::Get(TitleKey(*args)));
    // Must be filled before PlayLog starts, because PlayLog copies the list at its beginning.
    textList = EntryKeys(storyKey);
    coroutin = StartTask(PlayLog());
}

engine::Task<void> PopupLabStory::PlayLog() {
    engine::Ref<PopupLabStory> self = this;
    if (ButtonFast) ButtonFast->GetGameObject().SetActive(true);
    // The loop holds references into this local copy, so they stay valid even if the popup and its
    // textList go away during an await.
    const std::vector<std::string> keys = textList;
    for (const std::string& key : keys) {
        if (!self || !self->PrefabLabText || !self->RectContent) break;
        engine::Ref<engine::GameObject> row = engine::Instantiate(self->PrefabLabText->GetGameObject(), &self->RectContent->GetGameObject());
        if (!row) continue;
        row->SetActive(true);
        row->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        row->GetTransform().SetLocalScale(engine::Vector3::One());
        engine::Ref<ControlLabText> entry = row->GetComponent<ControlLabText>();
        if (!entry) continue;
        entry->Setup(Heading(key), L::Get(key));
        // Set before Play, so that the fast button reaches the entry as soon as it types.
        self->CurrentItem = entry;
        self->isProgressing = true;
        auto played = entry->Play();
        co_await played;
        if (!self) co_return;
        self->CurrentItem = nullptr;
        self->isProgressing = false;
    }
    if (self && self->ButtonFast) self->ButtonFast->GetGameObject().SetActive(false);
}

void PopupLabStory::Update() {
    Popup::Update();
    // Position 0 is the bottom, which keeps the growing entry in view. After the last entry the
    // flag is false and the log can be scrolled back.
    if (isProgressing && ScrollView) ScrollView->SetVerticalNormalizedPosition(0.0f);
}

void PopupLabStory::ClosePopup() {
    // The entry goes first: it started its keyboard loop as a task of its own, which stopping the
    // log task alone would not end.
    if (CurrentItem) CurrentItem->DestroyAction();
    CurrentItem = nullptr;
    isProgressing = false;
    if (coroutin.IsValid()) coroutin.Stop();
    coroutin = engine::TaskHandle();
    Popup::ClosePopup();
}

}  // namespace Tonvale::UI
