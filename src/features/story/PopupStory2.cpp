/*
 * Plays a scripted story from localisation keys. SetupAsync collects and sorts the rows, loads the
 * sound bank and the characters, starts Play and then waits for convEnd before closing. Play walks
 * convList through currentControlScriptIndex, which a jump command may move, and hands each
 * awaited or parallel row to PlayChapter, which runs its command and may then hold until
 * ButtonProgress is pressed. isProgressing is that hold and is shared by all running rows; convEnd
 * is the one signal that the story is over, set by Play at the end or by ClickSkip after a yes.
 */
#include "features/story/PopupStory2.h"

#include <algorithm>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBanks.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/story/ControlCharacterBase.h"
#include "features/story/ControlDialogue.h"
#include "features/story/ControlStoryAsset.h"
#include "features/story/InstantiateCharacter.h"
#include "features/story/InstantiateStoryAsset.h"
#include "features/story/ScriptNames.h"
#include "features/story/ScriptString.h"
#include "features/story/StoryCommandHelper.h"
#include "frame/assets/AkBankLoader.h"
#include "frame/data/PoolManager.h"
#include "frame/data/PrefabResourcePool.h"
#include "frame/data/ResourcePoolTemp.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace Tonvale::UI {

namespace {

using S = ScriptString;
using VodiVoza::UI::SceneManager;

// Gives the key the rows are looked up by: "prologue", "0" and 0 become "prologue.0.0".
std::string JoinStoryKey(const std::string& preposition, const std::string& pack, int32_t chapter) {
    return preposition + "." + pack + "." + std::to_string(chapter);
}

// Takes the second piece of the item key, so "pack.x" gives "x". A null pack, an unset key or a
// key without a dot gives an empty string.
std::string StoryPackSegment(const std::shared_ptr<const Models::Pack>& pack) {
    if (!pack || !pack->PackItemKey) return {};
    const std::vector<std::string> segments = engine::strings::Split(*pack->PackItemKey, '.');
    return segments.size() > 1 ? segments[1] : std::string();
}

void ShowStoryPart(engine::Component* part, bool on) {
    if (part) part->GetGameObject().SetActive(on);
}

// Ends with the hosted task, so the frame task runner counts it while it runs.
engine::Task<void> AwaitHosted(engine::TaskHandle handle) { co_await handle; }

// The slot of a position that holds characters: LEFT, CENTER or RIGHT.
std::optional<size_t> SlotOf(CharacterPosition position) {
    // The enum value itself becomes the index, so these three positions must stay within 0 to 2:
    // LightSpeaker uses the result to index a table of three rows.
    if (position == CharacterPosition::LEFT || position == CharacterPosition::CENTER || position == CharacterPosition::RIGHT)
        return static_cast<size_t>(position);
    return std::nullopt;
}

}  // namespace

// Lower-cases the pack key before joining, whereas the overload taking a pack keeps the case of
// its segment.
PopupStory2Args::PopupStory2Args(std::string preposition, std::string packKey, int32_t chapter, bool scenePreview, bool canSkip)
    : StoryKey(JoinStoryKey(preposition, engine::strings::ToLowerInvariant(packKey), chapter)),
      ScenePreview(scenePreview),
      CanSkip(canSkip) {}

PopupStory2Args::PopupStory2Args(std::string preposition, std::shared_ptr<const Models::Pack> pack, int32_t chapter,
                                 bool scenePreview, bool canSkip)
    : StoryKey(JoinStoryKey(preposition, StoryPackSegment(pack), chapter)), ScenePreview(scenePreview), CanSkip(canSkip) {}

// Uses a ready-made key exactly as given, with no joining or change of case.
PopupStory2Args::PopupStory2Args(std::string storyKey, bool scenePreview, bool canSkip)
    : StoryKey(std::move(storyKey)), ScenePreview(scenePreview), CanSkip(canSkip) {}

// ---- Life ----

void PopupStory2::Awake() {
    // Close asks the skip question while the story is still running, so this button does not shut
    // it outright.
    if (ButtonClose) ButtonClose->onClick.AddListener([this] { Close(); });
    if (ButtonProgress)
        ButtonProgress->onClick.AddListener([this] {
            // Releases the row that PlayChapter is holding. Once the story has ended, the same
            // press closes the popup.
            isProgressing = false;
            if (convEnd) Close();
        });
    if (ButtonSkip) ButtonSkip->onClick.AddListener([this] { StartTask(ClickSkip()); });
    if (ButtonDialogueSkip) ButtonDialogueSkip->onClick.AddListener([this] { ClickDialogSkip(); });
    if (ImageBlind) {
        ImageBlind->color = engine::Color::Black();
        ShowStoryPart(ImageBlind.Get(), true);
    }
    // The three states are read before anything is paused, and OnDestroy resumes just the sounds
    // noted here. Without the flags it would start sounds that were silent when the popup opened.
    isBGMPlaying = SceneManager::IsBGMPlaying();
    isPreviewPlaying = SceneManager::IsPreviewPlaying();
    isSfxLoopPlaying = SceneManager::IsSfxLoopPlaying();
    if (isBGMPlaying) SceneManager::SetBgmPause(true);
    if (isPreviewPlaying) SceneManager::SetPreviewPause(true);
    if (isSfxLoopPlaying) SceneManager::SetSfxLoopPause(true);
}

void PopupStory2::OnDestroy() {
    AkBankLoader::UnloadAllBank();
    _tween.Kill();
    // The pool manager may already be gone when the popup is destroyed, so its pools are cleared
    // only if it still exists.
    if (VodiVoza::PoolManager* pools = VodiVoza::PoolManager::singleton.Get()) {
        if (pools->StoryAssetPrefabResourcePool) pools->StoryAssetPrefabResourcePool->ClearPool();
        if (VodiVoza::PoolManager::storySpritePool) {
            VodiVoza::PoolManager::storySpritePool->ClearPool();
            // Read after ClearPool so that the stored count matches the emptied pool.
            pools->storySpritePoolCount = VodiVoza::PoolManager::storySpritePool->GetPoolCount();
        }
    }
    if (isBGMPlaying) SceneManager::SetBgmPause(false);
    if (isPreviewPlaying) SceneManager::SetPreviewPause(false);
    if (isSfxLoopPlaying) SceneManager::SetSfxLoopPause(false);
    Popup::OnDestroy();
}

// Finishes only when the story is over, so a caller awaiting it waits for the whole playback.
// Arguments of the wrong type leave StoryKey empty, which yields no rows and takes the early close
// below.
engine::Task<void> PopupStory2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupStory2>> popupArgs) {
    const auto* args = dynamic_cast<const PopupStory2Args*>(popupArgs.get());
    ShowStoryPart(ControlLoading.Get(), true);
    currentControlScriptIndex = 0;
    isCanSkip = args && args->CanSkip;
    // Both skip buttons stay hidden during loading; ButtonSkip comes back after PreLoad if the
    // arguments allow skipping.
    ShowStoryPart(ButtonSkip.Get(), false);
    ShowStoryPart(ButtonDialogueSkip.Get(), false);
    StoryKey = args ? args->StoryKey : std::string();
    if (args && args->ScenePreview) {
        isScenePreviewPlaying = true;
        // Awake has paused a playing preview, so a story that plays over its scene preview has to
        // resume it here.
        SceneManager::SetPreviewPause(false);
    }
    AmplitudeManager::Send(AmplitudeEventStoryView(StoryKey, "story"));

    CollectRows(StoryKey);
    if (convList.empty()) {
        Log::Trace("story {0} has no rows; closed", StoryKey);
        ShowStoryPart(ControlLoading.Get(), false);
        // Must be set before Close, which would otherwise ask whether to skip a story that has
        // nothing to play.
        convEnd = true;
        Close();
        co_return;
    }
    // Needs the collected rows, since they tell whether a bank is wanted and which one.
    auto bank = LoadSoundBank();
    co_await bank;
    auto preLoad = PreLoad();
    co_await preLoad;

    ShowStoryPart(ButtonSkip.Get(), isCanSkip);
    ShowStoryPart(ControlLoading.Get(), false);
    // Play is started without being awaited, so that a confirmed skip can end the wait below even
    // while a command is still running.
    RunOnLoom(Play());
    engine::Ref<PopupStory2> self = this;
    // The reference is tested first because the popup may be destroyed during the wait. In that
    // case the wait ends and the coroutine returns before it touches a member.
    engine::WaitUntil ended([self] { return !self || self->convEnd; });
    co_await ended;
    if (!self) co_return;
    if (isWwise && !isWwiseTerminate) engine::SoundBanks::PostEvent(S::W_WISE_TERMINATE, GetGameObject());
    Close();
}

void PopupStory2::CollectRows(const std::string& storyKey) {
    convList.clear();
    if (storyKey.empty()) return;
    // The closing dot keeps chapters apart: "prologue.0.1." does not match a key of
    // "prologue.0.10".
    const std::string prefix = storyKey + ".";
    for (const std::string& key : L::GetKeyList(prefix)) {
        if (!engine::strings::StartsWith(key, prefix)) continue;
        std::string fault;
        // A key that cannot be read as a row is logged and left out, and the remaining rows still
        // play.
        std::optional<ControlScriptItem2> row = ControlScriptItem2::TryBuild(key, &fault);
        if (!row) {
            Log::Error("story {0}: the key {1} is no script row ({2}); skipped", storyKey, key, fault);
            continue;
        }
        convList.push_back(std::move(*row));
    }
    // The sort is stable, so rows with equal minor indexes keep the order of the key list: 2, 1, 2
    // becomes 1, 2, 2 with the first 2 still ahead of the second. Play and the jumps use positions
    // in this sorted list.
    std::stable_sort(convList.begin(), convList.end(), [](const ControlScriptItem2& a, const ControlScriptItem2& b) {
        return a.ScriptMinorIndex < b.ScriptMinorIndex;
    });
}

engine::Task<void> PopupStory2::LoadSoundBank() {
    // A story that posts no sound events loads no bank, even if it has a row naming one.
    const auto hasEvents = std::any_of(convList.begin(), convList.end(),
                                       [](const ControlScriptItem2& row) { return row.ScriptActionType == S::W_WISE; });
    if (!hasEvents) co_return;
    // The first bank row in sorted order decides; later ones are not looked at here.
    auto bankRow = std::find_if(convList.begin(), convList.end(),
                                [](const ControlScriptItem2& row) { return row.ScriptActionType == S::W_WISE_LOAD_BANK; });
    if (bankRow == convList.end()) {
        Log::Error("story {0} posts sound events but has no \"wwiseloadbank\" row: no bank is loaded", StoryKey);
        co_return;
    }
    const std::string bankKey = bankRow->WWiseCommand.value_or(std::string());
    if (!ScriptNames::ContentKey("", bankKey, "sound bank")) co_return;
    // Reached only with an accepted bank key. SetupAsync reads this flag to decide whether a
    // terminate event is due at the end.
    isWwise = true;
    auto load = AkBankLoader::LoadAkBankAsync(bankKey);
    co_await load;
    SceneManager::SetBgmPause(true);
}

// The characters' loads are waited for; the assets' only fill their template pool.
engine::Task<void> PopupStory2::PreLoad() {
    std::vector<std::string> characterKeys;
    std::vector<std::string> assetKeys;
    for (const ControlScriptItem2& row : convList) {
        const bool character = row.ScriptActionType == S::CHARACTER;
        if (!character && row.ScriptActionType != S::ASSET) continue;
        const std::string name = (character ? row.CharacterKey : row.AssetFileName).value_or(std::string());
        std::optional<std::string> key =
            character ? ScriptNames::ContentKey("character.", name, "character") : ScriptNames::ContentKey("storyasset_", name, "asset");
        std::vector<std::string>& keys = character ? characterKeys : assetKeys;
        // Each key is loaded once however many rows use it: characters a, b, a give two loads and
        // a wanted count of 2.
        if (key && std::find(keys.begin(), keys.end(), *key) == keys.end()) keys.push_back(std::move(*key));
    }
    // Shared ownership keeps the counter alive for the separately started load tasks as well as
    // for the wait.
    auto loaded = std::make_shared<int32_t>(0);
    for (const std::string& key : characterKeys) {
        auto load = std::make_shared<VodiVoza::InstantiateCharacter>(key);
        StartTask(PreLoadOne(load, [load] { return static_cast<bool>(load->ResultCharacter); }, "해당 캐릭터가 없습니다 ", loaded));
    }
    for (const std::string& key : assetKeys) {
        auto load = std::make_shared<VodiVoza::InstantiateStoryAsset>(key);
        StartTask(PreLoadOne(load, [load] { return static_cast<bool>(load->ResultStoryAsset); }, "해당 에셋 없습니다 ", nullptr));
    }
    // With no characters the wait is for 0 and is met at once.
    const auto wanted = static_cast<int32_t>(characterKeys.size());
    engine::WaitUntil done([loaded, wanted] { return *loaded >= wanted; });
    co_await done;
}

engine::Task<void> PopupStory2::PreLoadOne(std::shared_ptr<VodiVoza::InstantiateAsset> load, std::function<bool()> madeView,
                                           std::string missing, std::shared_ptr<int32_t> counter) {
    auto loading = load->Load();
    co_await loading;
    // A load can produce an object without the expected view. It is reported and destroyed rather
    // than kept; a good one is parked under RectHiden when that is set.
    if (!madeView()) {
        Log::Error("{0}{1}", missing, load->Key);
        if (load->Result) engine::Destroy(load->Result.Get());
    } else if (RectHiden) {
        load->Result->SetParent(&RectHiden->GetGameObject(), false);
    }
    // Failed loads count too, otherwise one missing character would keep PreLoad waiting forever.
    // Asset loads pass no counter.
    if (counter) ++*counter;
}

// The task is hosted by this popup, and the frame runner gets only a wrapper that waits on its
// handle. The caller does not wait for either.
void PopupStory2::RunOnLoom(engine::Task<void> task) {
    VodiVoza::LoomTaskExtension::Run(AwaitHosted(StartTask(std::move(task))), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// ---- Closing and skipping ----

void PopupStory2::Close() {
    // While the story runs, closing only asks the question. A yes sets convEnd, which wakes
    // SetupAsync, and its own call to Close then gets past this test.
    if (!convEnd) {
        StartTask(ClickSkip());
        return;
    }
    SceneManager::SetBgmPause(isBgmPause);
    if (isScenePreviewPlaying && SceneManager::singleton && SceneManager::singleton->AudioSourcePreview)
        SceneManager::singleton->AudioSourcePreview->SetClip(nullptr);
    Popup::Close();
}

void PopupStory2::ClosePopup() {
    // Ignored for a story that may not be skipped; such a story still closes through Close when it
    // ends.
    if (isCanSkip) Close();
}

engine::Task<void> PopupStory2::ClickSkip() {
    const std::string question = L::Get("popup.skip");
    auto ask = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(question), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await ask;
    const PopupYesNo* answer = ask.Popup();
    // A missing popup or a refusal changes nothing, and the story simply goes on.
    if (!answer || !answer->Result) co_return;
    isStorySkiped = true;
    // Clearing the hold lets a waiting PlayChapter return, and convEnd then stops Play from taking
    // another row.
    isProgressing = false;
    convEnd = true;
}

void PopupStory2::ClickDialogSkip() {
    // Hidden at once so that a line is skipped by one press; CommandDialogue decides again for the
    // next line.
    ShowStoryPart(ButtonDialogueSkip.Get(), false);
    if (ControlDialogue) ControlDialogue->SkipDiologue();
}

void PopupStory2::ProgressOnOff(bool on) { ShowStoryPart(ButtonProgress.Get(), on); }

// ---- Playing ----

engine::Task<void> PopupStory2::Play() {
    int32_t position = 0;
    while (position >= 0 && position < static_cast<int32_t>(convList.size()) && !convEnd) {
        currentControlScriptIndex = position;
        // Works on a copy, since the row is moved into its command and convList must keep it whole
        // for a jump back.
        ControlScriptItem2 row = convList[static_cast<size_t>(position)];
        if (row.ScriptParallel == S::PARALLEL) {
            RunOnLoom(PlayChapter(std::move(row)));
        } else if (row.ScriptParallel == S::AWAIT) {
            auto chapter = PlayChapter(std::move(row));
            co_await chapter;
            isProgressing = false;
        }
        // Read back from the member because an awaited command may have moved it. If row 4 jumps
        // to a visit key found at row 9, the member becomes 9 and play resumes at row 10, the one
        // after the match.
        position = currentControlScriptIndex + 1;
    }
    // Parallel rows that are still running are not waited for.
    convEnd = true;
}

engine::Task<void> PopupStory2::PlayChapter(ControlScriptItem2 row) {
    if (convEnd) co_return;
    const bool awaited = row.ScriptParallel == S::AWAIT;
    const bool parallel = row.ScriptParallel == S::PARALLEL;
    // Copied out beforehand because the row is moved into RunCommand below.
    const std::string goStop = row.ScriptGoStop;
    // Blocks the progress button while an awaited command runs, so a press cannot release the hold
    // before it begins.
    if (awaited) SetButtonInteractable(ButtonProgress.Get(), false);
    auto command = RunCommand(std::move(row));
    co_await command;
    // Without this test a STOP row could set isProgressing again after ClickSkip had cleared it,
    // and then sit waiting for a press.
    if (convEnd) co_return;
    if (goStop == S::GO) {
        // A parallel GO row leaves the flag alone, because clearing it would release another row
        // that is holding for a press.
        if (!parallel) isProgressing = false;
    } else if (goStop == S::STOP) {
        isProgressing = true;
    }
    if (awaited) SetButtonInteractable(ButtonProgress.Get(), true);
    while (isProgressing) co_await engine::NextFrame();
}

PopupStory2::Command PopupStory2::CommandOf(std::string_view actionType) {
    struct Entry {
        std::string_view word;
        Command command;
    };
    // The commands of the story popup by action word; every other word goes to the generic routine.
    static const Entry kCommands[] = {
        {S::CHANGEINDEX, &PopupStory2::CommandChangeIndex},
        {S::DIALOGUE, &PopupStory2::CommandDialogue},
    };
    for (const Entry& entry : kCommands)
        if (entry.word == actionType) return entry.command;
    return nullptr;
}

engine::Task<void> PopupStory2::RunCommand(ControlScriptItem2 row) {
    // Looked up before the row is moved. The member function returned is called on this popup, and
    // a null result sends the row to the generic routine.
    if (Command command = CommandOf(row.ScriptActionType)) {
        auto run = (this->*command)(std::move(row));
        co_await run;
        co_return;
    }
    auto generic = StoryCommandHelper::DoScript(std::move(row), nullptr);
    co_await generic;
}

void PopupStory2::ChangeCurrentControlScriptIndex(const ControlScriptItem2& row) {
    ChangeCurrentControlScriptIndex(row.ChoiceVisitKey.value_or(std::string()));
}

void PopupStory2::ChangeCurrentControlScriptIndex(std::string_view visitKey) {
    for (size_t i = 0; i < convList.size(); ++i) {
        // The first match in sorted order wins, and it may lie before the current row, which makes
        // a loop possible. Without a match the index stays put and play continues with the next
        // row.
        if (convList[i].VisitKey && *convList[i].VisitKey == visitKey) {
            currentControlScriptIndex = static_cast<int32_t>(i);
            return;
        }
    }
    Log::Error("해당 도착 키값이 없습니다 : {0}", visitKey);
}

engine::Task<void> PopupStory2::CommandChangeIndex(ControlScriptItem2 row) {
    ChangeCurrentControlScriptIndex(row);
    co_return;
}

engine::Task<void> PopupStory2::CommandDialogue(ControlScriptItem2 row) {
    if (row.CharacterKey != S::NONE && row.CharacterPosition != CharacterPosition::NONE) LightSpeaker(row);
    EmphasiseSpeaker(row.CharacterPosition);
    // Everything read from the row has to be read before it is moved into Dialogue below.
    ShowStoryPart(ButtonDialogueSkip.Get(), row.DialogueType == S::NONE);
    if (ControlDialogue) {
        if (ControlDialogue->TMPUIDialogue) ControlDialogue->TMPUIDialogue->color = engine::Color::White();
        // The popup may be destroyed while the line plays, so the reference is checked before the
        // button is touched again.
        engine::Ref<PopupStory2> self = this;
        auto line = ControlDialogue->Dialogue(std::move(row));
        co_await line;
        if (!self) co_return;
    }
    ShowStoryPart(ButtonDialogueSkip.Get(), false);
}

void PopupStory2::LightSpeaker(const ControlScriptItem2& row) {
    const std::optional<size_t> speaker = SlotOf(row.CharacterPosition);
    if (!speaker) return;
    // The speaker first, then the other slots in this order.
    static constexpr size_t kOthers[3][2] = {{1, 2}, {0, 2}, {1, 0}};
    // Speaker 1 gives the order 1, 0, 2 and speaker 2 gives 2, 1, 0.
    const size_t order[3] = {*speaker, kOthers[*speaker][0], kOthers[*speaker][1]};
    for (size_t slot : order) {
        if (slot >= ControlCharacters.size() || !ControlCharacters[slot]) continue;
        ControlCharacterBase& view = *ControlCharacters[slot];
        const bool lit = slot == *speaker;
        // Started on each character's own view and not awaited, so the fades overlap with one
        // another and with the line. Only the speaker receives the row's second action.
        view.StartTask(view.FadeCharacter(lit, lit ? row.CharacterAction2.value_or(std::string()) : std::string()));
    }
}

void PopupStory2::EmphasiseSpeaker(CharacterPosition position) {
    const std::optional<size_t> speaker = SlotOf(position);
    if (!speaker) return;
    // Earlier scalings are stopped first, or a quick change of speaker would leave two tweens
    // driving the same slot. With speaker 0 the slots then head for 1.1, 1.0 and 1.0.
    for (const engine::Tween& tween : seqCharacter) tween.Kill();
    seqCharacter.clear();
    for (size_t slot = 0; slot < RectCharacters.size(); ++slot) {
        if (!RectCharacters[slot]) continue;
        seqCharacter.push_back(engine::tweens::Scale(*RectCharacters[slot], slot == *speaker ? 1.1f : 1.0f, 0.2f));
    }
    if (*speaker < RectCharacters.size() && RectCharacters[*speaker]) RectCharacters[*speaker]->GetGameObject().SetSiblingIndex(3);
}

void PopupStory2::SetButtonInteractable(CButton* button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace Tonvale::UI
