/*
 * Plays a story from a sorted list of script rows. SetupAsync collects the rows for StoryKey,
 * loads the sound bank and characters, starts Play and waits for convEnd. Play walks convList
 * through currentControlScriptIndex and gives rows to PlayChapter, which runs the command that
 * CommandOf finds, or else the generic helper. Two shared flags steer this: isProgressing holds a
 * chapter until something clears it, and convEnd stops the walk and lets Close through. Commands
 * may change the index, which is how jumps work.
 */
#include "features/story/player/PopupStory2.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBanks.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "features/story/characters/ControlCharacterBase.h"
#include "features/story/player/ControlChoice.h"
#include "features/story/player/ControlDialogue.h"
#include "features/story/assets/ControlStoryAsset.h"
#include "features/story/characters/InstantiateCharacter.h"
#include "features/story/assets/InstantiateStoryAsset.h"
#include "features/story/player/ScriptNames.h"
#include "features/story/player/ScriptNumbers.h"
#include "features/story/player/ScriptString.h"
#include "features/story/player/StoryCommandHelper.h"
#include "frame/assets/AkBankLoader.h"
#include "frame/assets/AssetHelper.h"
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
#include "frame/util/Util.h"
#include "models/catalogue/Pack.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace Tonvale::UI {

namespace {

using S = ScriptString;
using VodiVoza::UI::SceneManager;

// Builds keys such as "story.abc.3" from "story", "abc" and 3.
std::string JoinStoryKey(const std::string& preposition, const std::string& pack, int32_t chapter) {
    return preposition + "." + pack + "." + std::to_string(chapter);
}

// Takes the second dotted segment, so "x.abc.y" gives "abc". A null pack, a missing key or a key
// without a dot gives an empty string, which leaves an empty segment in the story key.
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
    // The enum value itself becomes the array index, so these three positions must stay numbered 0
    // to 2; LightSpeaker indexes a table of three rows with it.
    if (position == CharacterPosition::LEFT || position == CharacterPosition::CENTER || position == CharacterPosition::RIGHT)
        return static_cast<size_t>(position);
    return std::nullopt;
}

// The row's first `count` fields as the missing-asset lines give them: segments 0 to 6, then the action,
// the file name and the slot word.
std::string AssetRowFields(const ControlScriptItem2& row, size_t count) {
    // Missing optional fields become empty strings, so each field keeps its place between the
    // dots. A count of 9 leaves out the slot word and 10 includes it.
    const std::string fields[] = {row.ScriptMajorDepartment, row.ScriptMinorDepartment, row.ScriptMajorIndex,
                                  std::to_string(row.ScriptMinorIndex), row.ScriptGoStop, row.ScriptParallel,
                                  row.ScriptActionType, row.AssetAction.value_or(std::string()), row.AssetFileName.value_or(std::string()),
                                  row.AssetTransform.value_or(std::string())};
    std::string joined;
    for (size_t i = 0; i < count && i < std::size(fields); ++i) joined += (i ? "." : "") + fields[i];
    return joined;
}

}  // namespace

// Lowercases the pack key before joining; the overload that takes a Pack uses its key segment as
// it stands.
PopupStory2Args::PopupStory2Args(std::string preposition, std::string packKey, int32_t chapter, bool scenePreview, bool canSkip)
    : StoryKey(JoinStoryKey(preposition, engine::strings::ToLowerInvariant(packKey), chapter)),
      ScenePreview(scenePreview),
      CanSkip(canSkip) {}

PopupStory2Args::PopupStory2Args(std::string preposition, std::shared_ptr<const Models::Pack> pack, int32_t chapter,
                                 bool scenePreview, bool canSkip)
    : StoryKey(JoinStoryKey(preposition, StoryPackSegment(pack), chapter)), ScenePreview(scenePreview), CanSkip(canSkip) {}

PopupStory2Args::PopupStory2Args(std::string storyKey, bool scenePreview, bool canSkip)
    : StoryKey(std::move(storyKey)), ScenePreview(scenePreview), CanSkip(canSkip) {}

// ---- Life ----

void PopupStory2::Awake() {
    if (ButtonClose) ButtonClose->onClick.AddListener([this] { Close(); });
    if (ButtonProgress)
        ButtonProgress->onClick.AddListener([this] {
            // One tap does two jobs: it releases a chapter waiting in PlayChapter and, once the
            // story is over, closes the popup.
            isProgressing = false;
            if (convEnd) Close();
        });
    if (ButtonSkip) ButtonSkip->onClick.AddListener([this] { StartTask(ClickSkip()); });
    if (ButtonDialogueSkip) ButtonDialogueSkip->onClick.AddListener([this] { ClickDialogSkip(); });
    // The cover starts black and opaque, so the stage stays hidden until a blind row turns it off.
    if (ImageBlind) {
        ImageBlind->color = engine::Color::Black();
        ShowStoryPart(ImageBlind.Get(), true);
    }
    // What was playing is read before anything is paused, so that OnDestroy resumes only what was
    // playing when the popup opened.
    isBGMPlaying = SceneManager::IsBGMPlaying();
    isPreviewPlaying = SceneManager::IsPreviewPlaying();
    isSfxLoopPlaying = SceneManager::IsSfxLoopPlaying();
    if (isBGMPlaying) SceneManager::SetBgmPause(true);
    if (isPreviewPlaying) SceneManager::SetPreviewPause(true);
    if (isSfxLoopPlaying) SceneManager::SetSfxLoopPause(true);
}

void PopupStory2::OnDestroy() {
    // Releases what the story loaded and stops the stored tween before the base class finishes,
    // then undoes the pauses made in Awake.
    AkBankLoader::UnloadAllBank();
    _tween.Kill();
    if (VodiVoza::PoolManager* pools = VodiVoza::PoolManager::singleton.Get()) {
        if (pools->StoryAssetPrefabResourcePool) pools->StoryAssetPrefabResourcePool->ClearPool();
        if (VodiVoza::PoolManager::storySpritePool) {
            VodiVoza::PoolManager::storySpritePool->ClearPool();
            // The manager keeps its own copy of the count, so it is refreshed after the pool is
            // emptied.
            pools->storySpritePoolCount = VodiVoza::PoolManager::storySpritePool->GetPoolCount();
        }
    }
    if (isBGMPlaying) SceneManager::SetBgmPause(false);
    if (isPreviewPlaying) SceneManager::SetPreviewPause(false);
    if (isSfxLoopPlaying) SceneManager::SetSfxLoopPause(false);
    Popup::OnDestroy();
}

engine::Task<void> PopupStory2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupStory2>> popupArgs) {
    // Null or foreign arguments give nullptr here: skipping is then off and StoryKey is empty, so
    // no rows are found and the popup closes at once.
    const auto* args = dynamic_cast<const PopupStory2Args*>(popupArgs.get());
    ShowStoryPart(ControlLoading.Get(), true);
    currentControlScriptIndex = 0;
    isCanSkip = args && args->CanSkip;
    ShowStoryPart(ButtonSkip.Get(), false);
    ShowStoryPart(ButtonDialogueSkip.Get(), false);
    StoryKey = args ? args->StoryKey : std::string();
    // A scene preview plays along with the story, so the pause Awake put on the preview is lifted
    // again.
    if (args && args->ScenePreview) {
        isScenePreviewPlaying = true;
        SceneManager::SetPreviewPause(false);
    }
    AmplitudeManager::Send(AmplitudeEventStoryView(StoryKey, "story"));

    CollectRows(StoryKey);
    if (convList.empty()) {
        Log::Trace("story {0} has no rows; closed", StoryKey);
        ShowStoryPart(ControlLoading.Get(), false);
        // Must be set before Close, which otherwise asks the skip question instead of closing.
        convEnd = true;
        Close();
        co_return;
    }
    auto bank = LoadSoundBank();
    co_await bank;
    auto preLoad = PreLoad();
    co_await preLoad;

    // Skipping is offered only from here on, when loading is over and rows are about to play.
    ShowStoryPart(ButtonSkip.Get(), isCanSkip);
    ShowStoryPart(ControlLoading.Get(), false);
    // Play runs as its own task; this one only watches for the end, whether it comes from the last
    // row or from a skip.
    RunOnLoom(Play());
    engine::Ref<PopupStory2> self = this;
    // The Ref is tested before convEnd is read, so the wait also ends when the popup is destroyed.
    engine::WaitUntil ended([self] { return !self || self->convEnd; });
    co_await ended;
    if (!self) co_return;
    // Posted only if a bank load was begun and no row has already posted the terminate event.
    if (isWwise && !isWwiseTerminate) engine::SoundBanks::PostEvent(S::W_WISE_TERMINATE, GetGameObject());
    Close();
}

void PopupStory2::CollectRows(const std::string& storyKey) {
    convList.clear();
    if (storyKey.empty()) return;
    // The closing dot keeps chapter 1 apart from chapter 10: "story.abc.1." is no prefix of
    // "story.abc.10.5".
    const std::string prefix = storyKey + ".";
    for (const std::string& key : L::GetKeyList(prefix)) {
        if (!engine::strings::StartsWith(key, prefix)) continue;
        std::string fault;
        // A key that does not parse costs only its own row; the story plays on with the others.
        std::optional<ControlScriptItem2> row = ControlScriptItem2::TryBuild(key, &fault);
        if (!row) {
            Log::Error("story {0}: the key {1} is no script row ({2}); skipped", storyKey, key, fault);
            continue;
        }
        convList.push_back(std::move(*row));
    }
    // The index is compared as a number, so 10 comes after 9. Being stable, the sort leaves rows
    // with the same index in the order of the key list.
    std::stable_sort(convList.begin(), convList.end(), [](const ControlScriptItem2& a, const ControlScriptItem2& b) {
        return a.ScriptMinorIndex < b.ScriptMinorIndex;
    });
}

engine::Task<void> PopupStory2::LoadSoundBank() {
    // The bank is loaded only if some row posts a sound event; a bank row alone does nothing.
    const auto hasEvents = std::any_of(convList.begin(), convList.end(),
                                       [](const ControlScriptItem2& row) { return row.ScriptActionType == S::W_WISE; });
    if (!hasEvents) co_return;
    // The first bank row in play order decides; later ones are not looked at.
    auto bankRow = std::find_if(convList.begin(), convList.end(),
                                [](const ControlScriptItem2& row) { return row.ScriptActionType == S::W_WISE_LOAD_BANK; });
    if (bankRow == convList.end()) {
        Log::Error("story {0} posts sound events but has no \"wwiseloadbank\" row: no bank is loaded", StoryKey);
        co_return;
    }
    const std::string bankKey = bankRow->WWiseCommand.value_or(std::string());
    // Returning here leaves isWwise false, so SetupAsync posts no terminate event at the end.
    if (!ScriptNames::ContentKey("", bankKey, "sound bank")) co_return;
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
        // Each key is kept once, so a character who appears in twenty rows is loaded one time.
        if (key && std::find(keys.begin(), keys.end(), *key) == keys.end()) keys.push_back(std::move(*key));
    }
    // Shared by the load tasks and the wait below, so it lives as long as any of them needs it.
    auto loaded = std::make_shared<int32_t>(0);
    for (const std::string& key : characterKeys) {
        auto load = std::make_shared<VodiVoza::InstantiateCharacter>(key);
        // The lambda holds the load object too, so its result can still be asked for after this
        // loop has moved on.
        StartTask(PreLoadOne(load, [load] { return static_cast<bool>(load->ResultCharacter); }, "해당 캐릭터가 없습니다 ", loaded));
    }
    for (const std::string& key : assetKeys) {
        auto load = std::make_shared<VodiVoza::InstantiateStoryAsset>(key);
        // Without a counter, these loads do not hold up the start of the story.
        StartTask(PreLoadOne(load, [load] { return static_cast<bool>(load->ResultStoryAsset); }, "해당 에셋 없습니다 ", nullptr));
    }
    // With no characters this is 0, and the wait is over at its first test.
    const auto wanted = static_cast<int32_t>(characterKeys.size());
    engine::WaitUntil done([loaded, wanted] { return *loaded >= wanted; });
    co_await done;
}

engine::Task<void> PopupStory2::PreLoadOne(std::shared_ptr<VodiVoza::InstantiateAsset> load, std::function<bool()> madeView,
                                           std::string missing, std::shared_ptr<int32_t> counter) {
    auto loading = load->Load();
    co_await loading;
    // A load may yield an object without the expected component; the caller's check decides, and
    // such an object is destroyed.
    if (!madeView()) {
        Log::Error("{0}{1}", missing, load->Key);
        if (load->Result) engine::Destroy(load->Result.Get());
    } else if (RectHiden) {
        load->Result->SetParent(&RectHiden->GetGameObject(), false);
    }
    // Failed loads count as well; otherwise one missing character would keep PreLoad waiting for
    // good.
    if (counter) ++*counter;
}

void PopupStory2::RunOnLoom(engine::Task<void> task) {
    // The task is hosted by the popup, while the loom runner gets a wrapper that lasts just as
    // long.
    VodiVoza::LoomTaskExtension::Run(AwaitHosted(StartTask(std::move(task))), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// ---- Closing and skipping ----

void PopupStory2::Close() {
    // While the story runs, closing becomes the skip question. A yes sets convEnd, SetupAsync's
    // wait ends, and its own call to Close then gets past this test.
    if (!convEnd) {
        StartTask(ClickSkip());
        return;
    }
    // CommandShowIngameLoading raises isBgmPause, so after such a row the music is kept paused
    // here.
    SceneManager::SetBgmPause(isBgmPause);
    if (isScenePreviewPlaying && SceneManager::singleton && SceneManager::singleton->AudioSourcePreview)
        SceneManager::singleton->AudioSourcePreview->SetClip(nullptr);
    Popup::Close();
}

void PopupStory2::ClosePopup() {
    // Unlike Close, this entry does nothing at all when the story may not be skipped.
    if (isCanSkip) Close();
}

engine::Task<void> PopupStory2::ClickSkip() {
    const std::string question = L::Get("popup.skip");
    auto ask = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(question), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await ask;
    const PopupYesNo* answer = ask.Popup();
    // A missing popup counts as a no, and the story simply goes on.
    if (!answer || !answer->Result) co_return;
    isStorySkiped = true;
    // Both flags are needed: this one frees a chapter that waits for a tap, convEnd keeps Play
    // from taking another row.
    isProgressing = false;
    convEnd = true;
}

void PopupStory2::ClickDialogSkip() {
    // Hidden first, so one line takes one skip; the next dialogue row decides whether the button
    // returns.
    ShowStoryPart(ButtonDialogueSkip.Get(), false);
    if (ControlDialogue) ControlDialogue->SkipDiologue();
}

void PopupStory2::ProgressOnOff(bool on) { ShowStoryPart(ButtonProgress.Get(), on); }

// ---- Playing ----

engine::Task<void> PopupStory2::Play() {
    // The frame in which each row last began: reaching a row again in that same frame is a jump back that loops
    // without ever waiting, which would hold the game in this loop, so it ends the story.
    std::vector<int32_t> begun;
    int32_t position = 0;
    while (position >= 0 && position < static_cast<int32_t>(convList.size()) && !convEnd) {
        begun.resize(convList.size(), -1);  // rows may be added while the story plays
        // The reference is good only until the next resize, so it is taken afresh on each pass.
        int32_t& begunIn = begun[static_cast<size_t>(position)];
        if (begunIn == engine::Time::FrameCount()) {
            Log::Error("story {0}: the rows from {1} on loop back without waiting; the story ends", StoryKey, position);
            break;
        }
        begunIn = engine::Time::FrameCount();
        // Published before the row runs, because a jump command overwrites it and the end of the
        // loop reads it back.
        currentControlScriptIndex = position;
        // A copy, so the running row does not depend on convList, which may grow meanwhile.
        ControlScriptItem2 row = convList[static_cast<size_t>(position)];
        // A parallel row is started and the walk goes on at once; an awaited row is finished
        // first. A row with neither word is passed over.
        if (row.ScriptParallel == S::PARALLEL) {
            RunOnLoom(PlayChapter(std::move(row)));
        } else if (row.ScriptParallel == S::AWAIT) {
            auto chapter = PlayChapter(std::move(row));
            co_await chapter;
            isProgressing = false;
        }
        // Without a jump, row 3 leads to row 4. If a command set the index to 7, play goes on at
        // row 8: the row with the visit key is a landing mark and is not itself run.
        position = currentControlScriptIndex + 1;
    }
    convEnd = true;
}

engine::Task<void> PopupStory2::PlayChapter(ControlScriptItem2 row) {
    if (convEnd) co_return;
    // These words are read now because the row is moved into RunCommand below.
    const bool awaited = row.ScriptParallel == S::AWAIT;
    const bool parallel = row.ScriptParallel == S::PARALLEL;
    const std::string goStop = row.ScriptGoStop;
    // The progress button is locked while an awaited command runs, so a tap cannot release the
    // stop that follows it.
    if (awaited) SetButtonInteractable(ButtonProgress.Get(), false);
    auto command = RunCommand(std::move(row));
    co_await command;
    // A skip may have come while the command ran; the flags are then left as ClickSkip set them.
    if (convEnd) co_return;
    if (goStop == S::GO) {
        // A parallel row must not clear the flag, since another row may be holding the story on
        // it.
        if (!parallel) isProgressing = false;
    } else if (goStop == S::STOP) {
        // The loop at the end then waits frame by frame until the progress button, a skip or
        // another row clears the flag. A row with neither word takes the flag as it finds it.
        isProgressing = true;
    }
    if (awaited) SetButtonInteractable(ButtonProgress.Get(), true);
    while (isProgressing) co_await engine::NextFrame();
}

// Returns the handler as a member pointer, so a new action word needs one table entry and one
// method.
PopupStory2::Command PopupStory2::CommandOf(std::string_view actionType) {
    struct Entry {
        std::string_view word;
        Command command;
    };
    // The commands of the story popup by action word; every other word goes to the generic routine.
    static const Entry kCommands[] = {
        {S::BLIND, &PopupStory2::CommandBlind},
        {S::CAMERA_WORK, &PopupStory2::CommandCameraWork},
        {S::NARRATION, &PopupStory2::CommandNarration},
        {S::CHANGEINDEX, &PopupStory2::CommandChangeIndex},
        {S::SHOW_INGAME_LOADING, &PopupStory2::CommandShowIngameLoading},
        {S::CHARACTER, &PopupStory2::CommandCharacter},
        {S::CHOICE, &PopupStory2::CommandChoice},
        {S::DIALOGUE, &PopupStory2::CommandDialogue},
        {S::DIALOGUE_EFFECT, &PopupStory2::CommandDialogueEffect},
        {S::PROGRESS, &PopupStory2::CommandProgress},
        {S::ASSET, &PopupStory2::CommandAsset},
        {S::GLARE, &PopupStory2::CommandGlare},
        {S::DIALOGUE_REMOVE, &PopupStory2::CommandDialogueRemove},
        {S::W_WISE, &PopupStory2::CommandWwise},
    };
    for (const Entry& entry : kCommands)
        if (entry.word == actionType) return entry.command;
    // Null is no error: RunCommand then passes the row to StoryCommandHelper.
    return nullptr;
}

engine::Task<void> PopupStory2::RunCommand(ControlScriptItem2 row) {
    // The handler gets its own copy of the row by move, so it stays valid across the handler's
    // waits.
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

// Points the walk at the first row with this visit key. If there is none, the index is left alone
// and the story continues with the next row.
void PopupStory2::ChangeCurrentControlScriptIndex(std::string_view visitKey) {
    for (size_t i = 0; i < convList.size(); ++i) {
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
    // The key is optional: a row without one also differs from the "none" word and so passes the
    // first test. LightSpeaker itself ignores positions that have no slot.
    if (row.CharacterKey != S::NONE && row.CharacterPosition != CharacterPosition::NONE) LightSpeaker(row);
    EmphasiseSpeaker(row.CharacterPosition);
    // The skip button is offered only for lines whose dialogue type is the "none" word.
    ShowStoryPart(ButtonDialogueSkip.Get(), row.DialogueType == S::NONE);
    if (ControlDialogue) {
        // A narration that was turned off leaves this shared text clear, so it is made white again
        // before a new line.
        if (ControlDialogue->TMPUIDialogue) ControlDialogue->TMPUIDialogue->color = engine::Color::White();
        engine::Ref<PopupStory2> self = this;
        auto line = ControlDialogue->Dialogue(std::move(row));
        co_await line;
        // The popup may be gone once the line has been read; its button must not be touched then.
        if (!self) co_return;
    }
    ShowStoryPart(ButtonDialogueSkip.Get(), false);
}

void PopupStory2::LightSpeaker(const ControlScriptItem2& row) {
    const std::optional<size_t> speaker = SlotOf(row.CharacterPosition);
    if (!speaker) return;
    // The speaker first, then the other slots in this order.
    static constexpr size_t kOthers[3][2] = {{1, 2}, {0, 2}, {1, 0}};
    // Slot 2, for example, gives the order 2, 1, 0.
    const size_t order[3] = {*speaker, kOthers[*speaker][0], kOthers[*speaker][1]};
    for (size_t slot : order) {
        if (slot >= ControlCharacters.size() || !ControlCharacters[slot]) continue;
        ControlCharacterBase& view = *ControlCharacters[slot];
        const bool lit = slot == *speaker;
        // Started on the character and not awaited, so the fades run while the line is already
        // being shown. Only the speaker gets the row's second action word.
        view.StartTask(view.FadeCharacter(lit, lit ? row.CharacterAction2.value_or(std::string()) : std::string()));
    }
}

void PopupStory2::EmphasiseSpeaker(CharacterPosition position) {
    const std::optional<size_t> speaker = SlotOf(position);
    if (!speaker) return;
    // Tweens left from the last line are stopped, or they would pull the same holders towards
    // other sizes.
    for (const engine::Tween& tween : seqCharacter) tween.Kill();
    seqCharacter.clear();
    for (size_t slot = 0; slot < RectCharacters.size(); ++slot) {
        if (!RectCharacters[slot]) continue;
        // The speaker's holder grows to 1.1 and the others go back to 1.0, which also undoes the
        // emphasis of the line before.
        seqCharacter.push_back(engine::tweens::Scale(*RectCharacters[slot], slot == *speaker ? 1.1f : 1.0f, 0.2f));
    }
    if (*speaker < RectCharacters.size() && RectCharacters[*speaker]) RectCharacters[*speaker]->GetGameObject().SetSiblingIndex(3);
}

// ---- Cover, camera and narration ----

engine::Task<void> PopupStory2::CommandBlind(ControlScriptItem2 row) {
    if (!ImageBlind) co_return;
    // A local Ref lives in the coroutine itself, so after the fade it can be tested without going
    // through the popup.
    engine::Ref<engine::Image> blind = ImageBlind;
    if (row.BlindOption == S::ON) {
        // Turning the cover on starts from clear whatever colour it had, and leaves the object
        // active when black.
        blind->color = engine::Color::Clear();
        ShowStoryPart(blind.Get(), true);
        _tween = engine::tweens::ColorTo(*blind, engine::Color::Black(), characterActionSpeed);
        auto fade = _tween.WaitForCompletion();
        co_await fade;
    } else if (row.BlindOption == S::OFF) {
        _tween = engine::tweens::ColorTo(*blind, engine::Color::Clear(), characterActionSpeed);
        auto fade = _tween.WaitForCompletion();
        co_await fade;
        // Switched off only after the fade, as an inactive cover would vanish at once.
        if (blind) ShowStoryPart(blind.Get(), false);
    }
}

engine::Task<void> PopupStory2::CommandCameraWork(ControlScriptItem2 row) {
    const std::string action = row.CameraAction.value_or(std::string());
    const std::string direction = row.CameraDirection.value_or(std::string());
    const std::string speed = row.ActionSpeed.value_or(std::string());
    if (action == S::MOVE) {
        // The stage moves against the named direction: to look at the top it goes down by 60, to
        // look left it goes right by 60.
        static const std::pair<std::string_view, engine::Vector2> kTargets[] = {
            {S::CENTER, {0, 0}}, {S::TOP, {0, -60}}, {S::BOTTOM, {0, 60}}, {S::LEFT, {60, 0}}, {S::RIGHT, {-60, 0}}};
        // An unknown direction keeps this value and so acts like the centre.
        engine::Vector2 target{0, 0};
        for (const auto& entry : kTargets)
            if (entry.first == direction) target = entry.second;
        // Any speed word other than slow and fast means normal.
        const float duration = speed == S::SLOW ? cameraActionSpeedSlow : speed == S::FAST ? cameraActionSpeedFast : cameraActionSpeedNormal;
        auto move = CameraMove(target, duration);
        co_await move;
    } else if (action == S::CUSTOM) {
        // Reads a direction like "120/40": with speed "15" the stage goes to (120, 40) in 15 / 10
        // = 1.5 seconds. Anything but two parts leaves x and y empty and ends in the error below.
        const std::vector<std::string> parts = engine::strings::Split(direction, '/');
        const std::optional<int32_t> x = parts.size() == 2 ? ScriptInteger(parts[0]) : std::nullopt;
        const std::optional<int32_t> y = parts.size() == 2 ? ScriptInteger(parts[1]) : std::nullopt;
        const std::optional<int32_t> tenths = ScriptInteger(speed);
        if (!x || !y || !tenths) {
            Log::Error("story {0}: the custom camera move \"{1}\" at speed \"{2}\" is not two integers and an integer; skipped", StoryKey,
                       direction, speed);
            co_return;
        }
        auto move = CameraMove({static_cast<float>(*x), static_cast<float>(*y)}, static_cast<float>(*tenths) / 10.0f);
        co_await move;
    } else if (action == S::HEAD) {
        auto head = CameraHead(row);
        co_await head;
    } else if (action == S::SHUFFLE) {
        auto shuffle = CameraShuffle();
        co_await shuffle;
    }
}

engine::Task<void> PopupStory2::CameraMove(engine::Vector2 target, float duration) {
    if (!RectCameraMove) co_return;
    // Kept in _tween so that OnDestroy can stop a move still under way.
    _tween = engine::tweens::AnchorPos(*RectCameraMove, target, duration).SetEase(engine::Ease::Linear);
    auto move = _tween.WaitForCompletion();
    co_await move;
}

// Taking the row by reference works because CommandCameraWork keeps it in its own frame while it
// awaits this task.
engine::Task<void> PopupStory2::CameraHead(const ControlScriptItem2& row) {
    const std::string direction = row.CameraDirection.value_or(std::string());
    const std::optional<int32_t> tenths = ScriptInteger(row.ActionSpeed.value_or(std::string()));
    if (!RectCameraMove || (direction != S::NODDING && direction != S::SHAKEHEAD)) co_return;
    if (!tenths) {
        Log::Error("story {0}: the head motion's speed \"{1}\" is not an integer; skipped", StoryKey, row.ActionSpeed.value_or(std::string()));
        co_return;
    }
    engine::RectTransform& stage = *RectCameraMove;
    const float total = static_cast<float>(*tenths) / 10.0f;
    struct Step {
        engine::Vector2 target;
        float length;  // in steps of d
    };
    // Both motions end at the origin, so the stage comes to rest centred.
    static const Step kNodding[] = {{{0, 50}, 2}, {{0, -5}, 2}, {{0, 0}, 1}};
    static const Step kShaking[] = {{{30, 0}, 1}, {{-20, 0}, 2}, {{10, 0}, 2}, {{0, 0}, 1}};
    const bool nodding = direction == S::NODDING;
    // The divisor is the sum of the step lengths: 2 + 2 + 1 for a nod, 1 + 2 + 2 + 1 for a shake.
    // Speed "10" makes a nod of one second with d = 0.2, so its steps take 0.4, 0.4 and 0.2
    // seconds.
    const float d = total / (nodding ? 5.0f : 6.0f);
    engine::Sequence sequence = engine::tweens::NewSequence();
    for (const Step& step : nodding ? std::span<const Step>(kNodding) : std::span<const Step>(kShaking))
        sequence.Append(engine::tweens::AnchorPos(stage, step.target, step.length * d).SetEase(nodding ? engine::Ease::OutSine : engine::Ease::Linear));
    auto motion = sequence.WaitForCompletion();
    co_await motion;
}

engine::Task<void> PopupStory2::CameraShuffle() {
    // Shakes the whole popup, not just the stage that the other camera moves shift.
    engine::Ref<engine::RectTransform> root = engine::RectTransformOf(GetGameObject());
    if (!root) co_return;
    engine::tweens::ShakePosition(*root, ControlCharacterBase::ShuffleDuration, ControlCharacterBase::ShuffleStrength,
                                  ControlCharacterBase::ShuffleVibrato, ControlCharacterBase::ShuffleRandomness, false, true);
    // The shake is not awaited: the row is done after two frames, whatever the length of the
    // shake.
    co_await engine::NextFrame();
    if (!root) co_return;
    engine::tweens::AnchorPos(*root, {0, 0}, 0.1f);
    co_await engine::NextFrame();
}

engine::Task<void> PopupStory2::CommandNarration(ControlScriptItem2 row) {
    const std::string position = row.DialoguePosition.value_or(std::string());
    const bool bottom = position == S::BOTTOM;
    const bool attention = position == S::ATTENTION;
    // A position other than bottom and attention means the centre. The bottom plate has no text of
    // its own; it shares that of the dialogue box.
    engine::Ref<engine::Image> plate = bottom ? ImageBottomNarration : attention ? ImageAttentionNarration : ImageCenterNarration;
    engine::Ref<CRichText> text = bottom ? (ControlDialogue ? ControlDialogue->TMPUIDialogue : engine::Ref<CRichText>())
                                         : attention ? TMPUIAttentionNarration : TMPUICenterNarration;
    // Done for each action, so a plate hidden by an earlier "off" row is visible again before any
    // fade.
    if (plate) ShowStoryPart(plate.Get(), true);
    const std::string action = row.NarrationAction.value_or(std::string());
    if (action == S::ON) {
        // Stops the fade of an earlier narration row, which would go on writing colours over this
        // one.
        seqDialog.Kill();
        if (text) text->SetText("");
        if (!plate) co_return;
        plate->color = engine::Color::Clear();
        seqDialog = engine::tweens::ColorTo(*plate, engine::Color::White(), characterActionSpeed);
        auto fade = seqDialog.WaitForCompletion();
        co_await fade;
    } else if (action == S::OFF) {
        seqDialog.Kill();
        if (bottom && ControlDialogue) ControlDialogue->CloseDialogue();
        engine::Sequence fade = engine::tweens::NewSequence();
        if (plate) fade.Join(engine::tweens::ColorTo(*plate, engine::Color::Clear(), characterActionSpeed));
        if (text) fade.Join(engine::tweens::ColorTo(*text, engine::Color::Clear(), characterActionSpeed));
        // Stored as a plain tween so that the next "on" or "off" row can stop the whole group.
        seqDialog = fade.AsTween();
        auto faded = fade.WaitForCompletion();
        co_await faded;
        // The plate is hidden and the text emptied only after the fade, so neither disappears
        // abruptly.
        if (plate) ShowStoryPart(plate.Get(), false);
        if (text) text->SetText("");
    } else if (action == S::SHOW) {
        if (bottom) {
            // The "off" branch fades this text to clear, so it must be made white before the next
            // line.
            if (ControlDialogue && ControlDialogue->TMPUIDialogue) ControlDialogue->TMPUIDialogue->color = engine::Color::White();
            ShowStoryPart(ButtonDialogueSkip.Get(), row.DialogueType == S::NONE);
            if (ControlDialogue) {
                engine::Ref<PopupStory2> self = this;
                auto line = ControlDialogue->Narration(std::move(row));
                co_await line;
                if (!self) co_return;
            }
            ShowStoryPart(ButtonDialogueSkip.Get(), false);
            // The dialogue box handles bottom lines by itself; what follows is for the centre and
            // attention texts.
            co_return;
        }
        if (!text) co_return;
        text->SetText("");
        ShowStoryPart(text.Get(), true);
        // Made clear before the new words are set, so they are not seen before the fade begins.
        text->color = engine::Color::Clear();
        text->SetText(Util::SetUserNickname(row.Script));
        engine::RectTransform* rect = engine::RectTransformOf(text->GetGameObject());
        // The text starts 10 below its place and rises to it in characterActionSpeed seconds,
        // while the fade takes twice that. The row lasts as long as the fade.
        if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, -10.0f});
        engine::Sequence shown = engine::tweens::NewSequence();
        shown.Join(engine::tweens::ColorTo(*text, engine::Color::White(), 2.0f * characterActionSpeed));
        if (rect) shown.Join(engine::tweens::AnchorPos(*rect, {0, 0}, characterActionSpeed));
        auto done = shown.WaitForCompletion();
        co_await done;
    }
}

engine::Task<void> PopupStory2::CommandGlare(ControlScriptItem2 row) {
    if (!ImageGlare) co_return;
    engine::Ref<engine::Image> glare = ImageGlare;
    if (row.AssetAction == S::ON) {
        glare->color = engine::Color::White().WithAlpha(0.0f);
        ShowStoryPart(glare.Get(), true);
        // The length comes from the row itself, not from the common characterActionSpeed.
        auto fade = engine::tweens::ColorTo(*glare, engine::Color::White(), row.Duration).WaitForCompletion();
        co_await fade;
    } else if (row.AssetAction == S::OFF) {
        auto fade = engine::tweens::ColorTo(*glare, engine::Color::White().WithAlpha(0.0f), row.Duration).WaitForCompletion();
        co_await fade;
        if (glare) ShowStoryPart(glare.Get(), false);
    }
}

// ---- Characters ----

engine::Task<void> PopupStory2::CommandCharacter(ControlScriptItem2 row) {
    const std::optional<size_t> slot = SlotOf(row.CharacterPosition);
    if (!slot || *slot >= RectCharacters.size()) co_return;
    engine::Ref<PopupStory2> self = this;
    // Runs for "hide" rows too, so such a row should name the character who stands there; any
    // other would first be brought in and then faded out.
    auto place = PlaceCharacter(row, *slot);
    const bool placed = co_await place;
    if (!self || !placed) co_return;
    const std::string status = row.CharacterStatus.value_or(std::string());
    if (status == S::SHOW) {
        // Lit before the script runs, as the row is moved away in the next call.
        LightSpeaker(row);
        auto script = RunCharacterScript(*slot, std::move(row));
        co_await script;
        if (self) isProgressing = false;
    } else if (status == S::HIDE) {
        auto remove = RemoveCharacter(*slot);
        co_await remove;
    } else {
        auto script = RunCharacterScript(*slot, std::move(row));
        co_await script;
    }
}

engine::Task<bool> PopupStory2::PlaceCharacter(ControlScriptItem2& row, size_t slot) {
    // The two lists are kept at least equally long, so a slot checked against RectCharacters is
    // also valid for ControlCharacters.
    if (ControlCharacters.size() < RectCharacters.size()) ControlCharacters.resize(RectCharacters.size());
    const std::string characterKey = row.CharacterKey.value_or(std::string());
    // The same character in the same slot is kept as it is, without a reload or a new Setup.
    if (ControlCharacters[slot] && ControlCharacters[slot]->CharacterKey == characterKey) co_return true;
    engine::Ref<PopupStory2> self = this;
    // The character who leaves fades out completely before the new one is loaded.
    if (ControlCharacters[slot]) {
        auto remove = RemoveCharacter(slot);
        co_await remove;
        if (!self) co_return false;
    }
    const std::optional<std::string> key = ScriptNames::ContentKey("character.", characterKey, "character");
    if (!key) co_return false;
    auto load = std::make_shared<VodiVoza::InstantiateCharacter>(*key);
    auto loading = load->Load();
    co_await loading;
    engine::Ref<ControlCharacterBase> view = load->ResultCharacter;
    // Until it is placed, the loaded object belongs to this task, so it must be destroyed here
    // when the popup, its view or the slot is missing.
    if (!self || !view || !RectCharacters[slot]) {
        if (load->Result) engine::Destroy(load->Result.Get());
        if (self && !view) Log::Error("해당 캐릭터가 없습니다 {0}", *key);
        co_return false;
    }
    // A row of the same slot that loaded meanwhile gives way to this one.
    if (ControlCharacters[slot] && ControlCharacters[slot] != view) {
        auto remove = RemoveCharacter(slot);
        co_await remove;
        if (!self || !view) co_return false;
    }
    ControlCharacters[slot] = view;
    engine::RectTransform& holder = *RectCharacters[slot];
    holder.SetLocalScale({1.0f, 1.0f, 1.0f});
    // A holder with children takes the character under its first child, otherwise directly.
    engine::GameObject& parent = holder.GetGameObject().ChildCount() > 0 ? *holder.GetGameObject().GetChild(0) : holder.GetGameObject();
    load->Result->SetParent(&parent, false);
    engine::Transform& transform = load->Result->GetTransform();
    // Reset after the change of parent, so the character sits at the holder's origin at its plain
    // size.
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    // The row is the caller's own, so the default "0" also reaches the script that
    // CommandCharacter runs next. Text that is no integer counts as 0 in Setup.
    if (!row.CharacterAction1) row.CharacterAction1 = "0";
    view->Setup(characterKey, ScriptInteger(*row.CharacterAction1).value_or(0), false);
    co_return true;
}

engine::Task<void> PopupStory2::RemoveCharacter(size_t slot) {
    if (slot >= ControlCharacters.size() || !ControlCharacters[slot]) co_return;
    // Holds the character itself rather than the slot, which another row may fill during the fade.
    engine::Ref<ControlCharacterBase> view = ControlCharacters[slot];
    auto fade = view->StartTask(view->SetCharacterAndDecorationColorAsync(engine::Color::Clear(), characterActionSpeed));
    co_await fade;
    if (view) {
        // A clone is no content instance: the release destroys it.
        VodiVoza::AssetHelper::ReleaseInstance(&view->GetGameObject());
    }
    // Emptied only if it still holds the character removed here, so a newcomer placed during the
    // fade stays.
    if (slot < ControlCharacters.size() && ControlCharacters[slot] == view) ControlCharacters[slot] = nullptr;
}

engine::Task<void> PopupStory2::RunCharacterScript(size_t slot, ControlScriptItem2 row) {
    if (slot >= ControlCharacters.size() || !ControlCharacters[slot]) co_return;
    ControlCharacterBase& view = *ControlCharacters[slot];
    // Hosted by the character, whose own DoScript interprets the row; this command merely waits
    // for it.
    auto script = view.StartTask(view.DoScript(std::move(row), nullptr));
    co_await script;
}

// ---- Dialogue box, tap area, loading and sound events ----

engine::Task<void> PopupStory2::CommandDialogueEffect(ControlScriptItem2 row) {
    if (!ControlDialogue) co_return;
    const bool show = row.DialogueEffectAction == S::SHOW;
    // Other words end here, so below "not show" can only mean "hide".
    if (!show && row.DialogueEffectAction != S::HIDE) co_return;
    if (row.DialogueEffectOption == S::GLITCH) {
        show ? ControlDialogue->DialogueGlitchOn() : ControlDialogue->DialogueGlitchOff();
    } else if (row.DialogueEffectOption == S::RAINBOW) {
        show ? ControlDialogue->DialogueRainbowOn() : ControlDialogue->DialogueRainbowOff();
    }
    co_return;
}

engine::Task<void> PopupStory2::CommandDialogueRemove(ControlScriptItem2 /*row*/) {
    if (ControlDialogue) ControlDialogue->CloseDialogue();
    co_return;
}

engine::Task<void> PopupStory2::CommandProgress(ControlScriptItem2 row) {
    // A word other than on or off leaves the tap area as it is.
    if (row.AssetAction == S::ON) ProgressOnOff(true);
    else if (row.AssetAction == S::OFF) ProgressOnOff(false);
    co_return;
}

engine::Task<void> PopupStory2::CommandShowIngameLoading(ControlScriptItem2 /*row*/) {
    // Raised before the wait, so a Close during the animation already sees it.
    isBgmPause = true;
    auto loading = SceneManager::GamePlayLoaidngAnimation();
    co_await loading;
}

engine::Task<void> PopupStory2::CommandWwise(ControlScriptItem2 row) {
    const std::string command = row.WWiseCommand.value_or(std::string());
    // Remembers that the script ended its own sound, so SetupAsync does not post the terminate
    // event a second time.
    if (command == S::W_WISE_TERMINATE) isWwiseTerminate = true;
    if (ScriptNames::ContentKey("", command, "sound event")) engine::SoundBanks::PostEvent(command, GetGameObject());
    co_return;
}

// ---- Choices ----

ControlChoice* PopupStory2::FindChoice() const {
    if (!RectChoice) return nullptr;
    engine::GameObject& holder = RectChoice->GetGameObject();
    for (int32_t i = 0; i < holder.ChildCount(); ++i) {
        engine::GameObject* child = holder.GetChild(i);
        // An object marked as destroyed may still be listed under its parent, so it is passed
        // over.
        if (!child || child->IsDestroyed()) continue;
        if (auto* choice = child->GetComponent<ControlChoice>()) return choice;
    }
    return nullptr;
}

engine::Task<void> PopupStory2::CommandChoice(ControlScriptItem2 row) {
    const std::string action = row.AssetAction.value_or(std::string());
    if (action == S::SET) {
        if (!RectChoice) co_return;
        engine::Ref<PopupStory2> self = this;
        const std::string key = "storyasset_" + std::string(S::CHOICE);
        auto load = std::make_shared<VodiVoza::InstantiateStoryAsset>(key);
        auto loading = load->Load();
        co_await loading;
        engine::Ref<ControlStoryAsset> asset = load->ResultStoryAsset;
        // If the popup, the asset or the holder is missing after the load, the new object has no
        // place to go and is destroyed; the error is logged only when the asset is what is
        // missing.
        if (!self || !asset || !RectChoice) {
            if (load->Result) engine::Destroy(load->Result.Get());
            if (self && !asset) Log::Error("해당 에셋 없습니다 {0}", key);
            co_return;
        }
        engine::GameObject& object = asset->GetGameObject();
        object.name = std::string(S::CHOICE);
        object.SetParent(&RectChoice->GetGameObject(), false);
        if (engine::RectTransform* rect = engine::RectTransformOf(object)) rect->Stretch();
        object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // The new choice handles the "set" row itself; later rows find it again through
        // FindChoice, under RectChoice.
        auto set = RunOnAsset(*asset, asset->AssetAction(std::move(row)));
        co_await set;
    } else if (action == S::CHOICEADDBUTTON) {
        if (ControlChoice* choice = FindChoice()) choice->AddButton(row);
    } else if (action == S::CHOICEREADY) {
        ControlChoice* choice = FindChoice();
        if (!choice) co_return;
        engine::Ref<PopupStory2> self = this;
        // The tap area is off while the choice is open, so the story is not moved on by a tap
        // beside the buttons; it comes back once the choice is done.
        ProgressOnOff(false);
        auto ready = RunOnAsset(*choice, choice->ReadyChoice(*this, std::move(row)));
        co_await ready;
        if (self) ProgressOnOff(true);
    }
}

// ---- Stage assets ----

engine::Task<void> PopupStory2::RunOnAsset(ControlStoryAsset& asset, engine::Task<void> task) {
    // Runs the task on the asset rather than on the popup, and lets the row wait for it.
    auto hosted = asset.StartTask(std::move(task));
    co_await hosted;
}

engine::RectTransform* PopupStory2::StageSlot(const ControlScriptItem2& row) const {
    const std::string word = row.AssetTransform.value_or(std::string());
    const AssetTransform* fallback = nullptr;
    for (const AssetTransform& entry : AssetTransformList) {
        // The comparison ignores case, so the script may spell a slot word in any mix of capitals.
        if (Util::StringEqualsOrdinalIgnoreCase(AssetRectName(entry.AssetRect), word)) return entry.RectTransfrom.Get();
        // The first front centre entry is remembered as a substitute for unknown words. The error
        // is logged even then, and null comes back only if the list has no such entry or its
        // holder is unset.
        if (entry.AssetRect == AssetRect::FRONT_CENTER && !fallback) fallback = &entry;
    }
    Log::Error("해당 에셋 포지션이 없습니다 : {0}", word);
    return fallback ? fallback->RectTransfrom.Get() : nullptr;
}

ControlStoryAsset* PopupStory2::FindShownAsset(const ControlScriptItem2& row) const {
    const std::string name = row.AssetFileName.value_or(std::string());
    if (engine::RectTransform* slot = StageSlot(row)) {
        engine::GameObject& holder = slot->GetGameObject();
        for (int32_t i = 0; i < holder.ChildCount(); ++i) {
            engine::GameObject* child = holder.GetChild(i);
            // Matches the name CommandAsset gave the object when showing it, so later rows must
            // repeat both the file name and the slot.
            if (!child || child->IsDestroyed() || child->name != name) continue;
            if (auto* asset = child->GetComponent<ControlStoryAsset>()) return asset;
        }
    }
    Log::Error("에셋이 없습니다 {0}", AssetRowFields(row, 10));
    return nullptr;
}

engine::Task<void> PopupStory2::CommandAsset(ControlScriptItem2 row) {
    const std::string action = row.AssetAction.value_or(std::string());
    const std::string name = row.AssetFileName.value_or(std::string());
    engine::Ref<PopupStory2> self = this;
    if (action == S::SHOW) {
        const std::optional<std::string> key = ScriptNames::ContentKey("storyasset_", name, "asset");
        if (!key) co_return;
        auto load = std::make_shared<VodiVoza::InstantiateStoryAsset>(*key);
        auto loading = load->Load();
        co_await loading;
        engine::Ref<ControlStoryAsset> asset = load->ResultStoryAsset;
        // StageSlot reads the popup's list, so it is asked only while the popup still exists.
        engine::RectTransform* slot = self ? StageSlot(row) : nullptr;
        if (!asset || !slot) {
            if (load->Result) engine::Destroy(load->Result.Get());
            co_return;
        }
        engine::GameObject& object = asset->GetGameObject();
        // This name is what FindShownAsset looks for later.
        object.name = name;
        object.SetParent(&slot->GetGameObject(), false);
        // A background goes before its siblings in the slot, ahead of assets already there.
        if (Util::StringEqualsOrdinalIgnoreCase(row.AssetTransform.value_or(std::string()), AssetRectName(AssetRect::BACKGROUND)))
            object.SetAsFirstSibling();
        object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // The row lasts as long as the asset's Show: a hold prompt, for example, keeps it waiting
        // until the hold has succeeded.
        auto show = RunOnAsset(*asset, asset->Show(std::move(row)));
        co_await show;
    } else if (action == S::HIDE) {
        engine::Ref<ControlStoryAsset> asset = FindShownAsset(row);
        if (!asset) {
            Log::Error("에셋이 없습니다 {0}", AssetRowFields(row, 9));
            co_return;
        }
        auto hide = RunOnAsset(*asset, asset->Hide(std::move(row)));
        co_await hide;
        // The asset may have been destroyed while it was hiding; there is nothing left to remove
        // then.
        if (!asset) co_return;
        engine::Ref<engine::GameObject> object = &asset->GetGameObject();
        engine::Destroy(object.Get());
        // Waits until the object is really gone, so the next row does not find it in the slot
        // under the same name.
        engine::WaitUntil gone([object] { return !object; });
        co_await gone;
    } else {
        engine::Ref<ControlStoryAsset> asset = FindShownAsset(row);
        if (!asset) co_return;
        // Any other action word goes to the shown asset, which interprets it itself.
        auto command = RunOnAsset(*asset, asset->AssetAction(std::move(row)));
        co_await command;
    }
}

void PopupStory2::SetButtonInteractable(CButton* button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace Tonvale::UI
