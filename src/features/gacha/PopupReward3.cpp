/*
 * Presents a list of rewards in two stages: small items together in slots, then the larger rewards
 * one at a time, each until the player confirms. SetupAsync sorts the list and starts ShowAsync,
 * which loads all assets, runs both stages and closes the popup. The loaders fill pools by reward
 * key and characterList by position, and the picture and text steps read from them. The confirm
 * and blind buttons only set flags, which the coroutines poll and clear. Running tasks and
 * sequences are recorded so that ClosePopup can end them midway.
 */
#include "features/gacha/PopupReward3.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/gacha/PopupSpecialCharacterOpen.h"
#include "features/shop/music/ShopMusicHelper.h"
#include "features/songs/PlayListHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/RewardState.h"
#include "net/User.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using Models::RewardCategory;
using Models::RewardItem;
using VodiVoza::UI::SceneManager;

namespace {

constexpr engine::Color kTransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Rises fast and then settles: t = 0 gives 0 and t = 0.5 already gives 1 - 2^-5 = 0.96875. The
// formula alone would reach only about 0.999 at t = 1, so from there on the result is exactly 1
// and a tween lands on its target.
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }

// Accepts null, so callers can pass Get() of a reference that may be unset without checking it
// first.
void RewardShow(engine::Component* control, bool shown) {
    if (control) control->GetGameObject().SetActive(shown);
}

void RewardInteractable(const engine::Ref<CButton>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// The member name of a category, lower-cased, as the guide texts' keys carry it.
std::string CategoryWord(RewardCategory category) {
    switch (category) {
        case RewardCategory::ICON: return "icon";
        case RewardCategory::ICONBORDER: return "iconborder";
        case RewardCategory::BACKGROUND: return "background";
        case RewardCategory::TITLE: return "title";
        case RewardCategory::PACK: return "pack";
        case RewardCategory::CHARACTER: return "character";
        case RewardCategory::TRACK: return "track";
        case RewardCategory::PLAYDECO: return "playdeco";
        case RewardCategory::MAP: return "map";
        case RewardCategory::TASKEVENT_GAUGE: return "taskevent_gauge";
        // A category without a word of its own puts its number into the text key, so a new
        // category needs a case here before its guide text can be keyed by name.
        default: return engine::Format("{0}", static_cast<int32_t>(category));
    }
}

// Null when no track carries the key, which callers check. The record belongs to the user's
// collection, so they keep the user in a local while reading it.
const Models::Track* TrackByKey(const User& user, const std::string& key) {
    return FirstOf(user.Tracks, [&](const Models::Track& t) { return t.TrackItemKey == key; });
}

const Models::Track* TrackByID(const User& user, int64_t trackID) {
    return FirstOf(user.Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; });
}

const Models::Map* MapByKey(const User& user, const std::string& key) {
    return FirstOf(user.Maps, [&](const Models::Map& m) { return m.MapItemKey() == key; });
}

}  // namespace

// Chooses the stage: true puts a reward into the shared slots of the small item step, false gives
// it a step of its own. LoadAssetAsync and LargeItemStepAsync both ask here, which keeps a reward
// from being loaded for one stage and shown in the other.
bool PopupReward3::IsNotDetailItem(RewardCategory category) {
    switch (category) {
        case RewardCategory::PLAYSKIN:
        case RewardCategory::STORY:
        case RewardCategory::PLAY_SE:
        case RewardCategory::BATTLEPASS_EXP:
        case RewardCategory::VOVIRE_TICKET:
        case RewardCategory::CHARACTER_PIECE:
        case RewardCategory::ROOTCHARACTER_PIECE:
        case RewardCategory::MISSIONCLEARTICKET:
        case RewardCategory::ALBUM: return true;
        // Everything numbered from OTHER upwards counts as a small item without being listed; a
        // category below OTHER has to be named above to count as one.
        default: return static_cast<int32_t>(category) >= static_cast<int32_t>(RewardCategory::OTHER);
    }
}

std::vector<RewardItem> PopupReward3::SortedRewardList(const std::vector<RewardItem>& lines) {
    std::vector<RewardItem> sorted = lines;
    // The enum's numeric order is the display order. The sort is stable, so two tracks granted as
    // A then B are still shown as A then B.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RewardItem& a, const RewardItem& b) { return static_cast<int32_t>(a.Category) < static_cast<int32_t>(b.Category); });
    // These categories are dropped altogether: they are neither loaded nor shown in either stage.
    std::erase_if(sorted, [](const RewardItem& line) {
        return line.Category == RewardCategory::ROOTCHARACTER || line.Category == RewardCategory::BATTLEPASS_ROYALTICKET ||
               line.Category == RewardCategory::VOVIRE_TICKET;
    });
    return sorted;
}

void PopupReward3::Awake() {
    if (ControlLoading) {
        ControlLoading->GetGameObject().SetActive(true);
        ControlLoading->SetLoading(true, LoadingType::SIMPLE);
    }
    // The content stays hidden and the confirm button locked while the loading indicator runs; the
    // display steps bring both back.
    RewardShow(RectMain.Get(), false);
    RewardInteractable(ButtonOk, false);
    // Both confirm buttons feed the same flag. A press is remembered until a step clears it, so it
    // acts on whichever wait reads the flag next.
    for (const engine::Ref<CButton>* confirm : {&ButtonOk, &ButtonOk2})
        if (*confirm) AddSubscription((*confirm)->OnClickAsObservable().Subscribe([this](const engine::Unit&) { pressButtonOk = true; }));
    if (ButtonBlind) AddSubscription(ButtonBlind->OnClickAsObservable().Subscribe([this](const engine::Unit&) { touchBlind = true; }));
    if (ButtonSkip) AddSubscription(ButtonSkip->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ClosePopup(); }));
}

engine::Task<void> PopupReward3::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReward3>> popupArgs) {
    // Arguments of another type, or none, give null here. The list is then empty, and ShowAsync
    // passes through both stages without waiting for a press and closes the popup.
    OpenedWith = std::dynamic_pointer_cast<const PopupReward3Args>(popupArgs);
    RewardItemList = OpenedWith ? SortedRewardList(OpenedWith->RewardItemList) : std::vector<RewardItem>();
    IsSpecialCharacter = OpenedWith && OpenedWith->IsSpecialCharacter;
    if (IsSpecialCharacter) {
        const auto character = std::find_if(RewardItemList.begin(), RewardItemList.end(),
                                            [](const RewardItem& line) { return line.Category == RewardCategory::CHARACTER; });
        // Started without being recorded, so ClosePopup does not stop the dialogue. If the list
        // holds no character, the dialogue gets an empty key.
        StartTask(SpecialDialogueAsync(character != RewardItemList.end() ? character->Key() : std::string()));
    }
    // Setup finishes without waiting for the show, which runs on as a recorded task.
    StartRecorded(ShowAsync());
    co_return;
}

// May be called at any moment, by the skip button as well as at the end of ShowAsync. Tasks are
// stopped before the sequences are killed, so that no task records a new sequence in between.
void PopupReward3::ClosePopup() {
    for (const engine::TaskHandle& task : coroutinList) task.Stop();
    coroutinList.clear();
    for (engine::Sequence& sequence : seqList) sequence.Kill();
    seqList.clear();
    seq.Kill();
    SceneManager::StopAllSfx();
    // Raising both flags lets any wait that still polls them pass instead of hanging.
    pressButtonOk = true;
    touchBlind = true;
    Popup::ClosePopup();
}

engine::TaskHandle PopupReward3::StartRecorded(engine::Task<void> task) {
    engine::TaskHandle handle = StartTask(std::move(task));
    coroutinList.push_back(handle);
    return handle;
}

// Returns a reference to the newest entry of seqList. Callers insert all their tweens before
// another sequence is recorded, and should keep to that, since the entry lives inside the
// container.
engine::Sequence& PopupReward3::NewRecordedSequence() {
    seqList.push_back(engine::tweens::NewSequence());
    seqList.back().SetTarget(*this);
    return seqList.back();
}

engine::Task<void> PopupReward3::SpecialDialogueAsync(std::string characterKey) {
    engine::Ref<PopupReward3> self = this;
    auto dialogue = PopupManager::ShowPopupAsync<PopupSpecialCharacterOpen>(PopupSpecialCharacterOpenArgs(std::move(characterKey)), false,
                                                                            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await dialogue;
    // Releases CharacterRevealAsync, which holds a special character back until the dialogue has
    // finished. The popup may have gone by then, hence the check.
    if (self) self->specialCharacterEnd = true;
}

// Drives the whole popup in a fixed order: load, small items, large items, close. After each await
// it checks self, because the popup can disappear while the coroutine is suspended.
engine::Task<void> PopupReward3::ShowAsync() {
    engine::Ref<PopupReward3> self = this;
    pressButtonOk = false;
    // The batch runner is shared: another screen's batch ends before this one is filled.
    co_await engine::WaitWhile([] { return VodiVoza::MultiTask::IsTaskRunning(); });
    if (!self) co_return;
    // Each line becomes one task of the batch, and the indicator is removed only after the batch
    // has been awaited, so the display steps find the pools already filled.
    for (const RewardItem& line : RewardItemList) VodiVoza::MultiTask::AddTask(LoadAssetAsync(line));
    co_await VodiVoza::MultiTask::RunMultiTask();
    if (!self) co_return;
    if (ControlLoading) {
        ControlLoading->SetLoading(false, LoadingType::SIMPLE);
        ControlLoading->GetGameObject().SetActive(false);
    }
    co_await SmallItemStepAsync();
    if (!self) co_return;
    co_await LargeItemStepAsync();
    if (!self) co_return;
    ClosePopup();
}

// Takes the line by value, since the task goes on after the loop that created it has moved to the
// next line. The category decides which pool or list receives the result.
engine::Task<void> PopupReward3::LoadAssetAsync(RewardItem line) {
    const std::string& key = line.Key();
    const auto user = Global::User();
    switch (line.Category) {
        case RewardCategory::ICON:
        case RewardCategory::ICONBORDER:
        case RewardCategory::TITLE: co_await LoadSpriteAsync(key, engine::Format("profile_image.{0}", key)); co_return;
        case RewardCategory::BACKGROUND: co_await LoadSpriteAsync(key, "profile" + key); co_return;
        case RewardCategory::PLAYDECO: co_await LoadSpriteAsync(key, engine::Format("preview_sticker_{0}", key)); co_return;
        case RewardCategory::CHARACTER: {
            const std::string characterKey = engine::strings::ToLowerInvariant(key);
            AmplitudeManager::Send(AmplitudeEventGetCharacter(characterKey));
            // The place in the list is taken before loading suspends. With two characters the
            // first started gets place 0 and the second place 1, even if the second finishes
            // loading first; PictureStepAsync depends on this order.
            characterList.emplace_back();
            co_await LoadCharacterAsync(characterKey, characterList.size() - 1);
            co_return;
        }
        case RewardCategory::TRACK: {
            const Models::Track* track = user ? TrackByKey(*user, key) : nullptr;
            // A track the catalogue does not know shows without a cover.
            if (!track) {
                Log::Warning("reward track not in the catalogue : {0}", key);
                co_return;
            }
            co_await LoadCoverAsync(key, track->CoverFileName);
            co_return;
        }
        case RewardCategory::MAP: {
            const Models::Map* map = user ? MapByKey(*user, key) : nullptr;
            // The map is found only when there is a user, so the second lookup can dereference
            // user without testing it again.
            const Models::Track* track = map ? TrackByID(*user, map->TrackID()) : nullptr;
            if (!track) {
                Log::Warning("reward chart or its track not in the catalogue : {0}", key);
                co_return;
            }
            // Pooled under the chart's key, not the track's, because the display steps look covers
            // up by the reward's own key.
            co_await LoadCoverAsync(key, track->CoverFileName);
            co_return;
        }
        // Nothing to load in advance: a pack's track list is built in TextStep.
        case RewardCategory::PACK:
        case RewardCategory::NOTSHOW: co_return;
        default: break;
    }
    if (IsNotDetailItem(line.Category)) {
        // The line can be moved from here because nothing reads it or key afterwards.
        co_await LoadSmallItemAsync(std::move(line));
        co_return;
    }
    // Only logged. A category that ends up here still gets its large step, without a picture
    // loaded for it.
    Log::Error("no asset for the reward category {0} : {1}", static_cast<int32_t>(line.Category), key);
}

engine::Task<void> PopupReward3::LoadSpriteAsync(std::string itemKey, std::string path) {
    // Two lines of one key share one pooled picture.
    if (AssetSpritePool.contains(itemKey)) co_return;
    // The empty entry reserves the key before the load suspends, so a second line with the same
    // key returns above instead of loading again. If the load fails the entry stays null and the
    // picture is shown without a sprite.
    AssetSpritePool.emplace(itemKey, nullptr);
    engine::Ref<PopupReward3> self = this;
    VodiVoza::LoadAssetSprite loader(std::move(path));
    co_await loader.Load();
    if (self && loader.Result) self->AssetSpritePool[itemKey] = loader.Result;
}

engine::Task<void> PopupReward3::LoadCoverAsync(std::string poolKey, std::string coverFileName) {
    if (TextureCoverPool.contains(poolKey)) co_return;
    // Reserved before the download for the same reason as in LoadSpriteAsync; a failed download
    // leaves a null texture, which the cover then receives.
    TextureCoverPool.emplace(poolKey, nullptr);
    engine::Ref<PopupReward3> self = this;
    const auto user = Global::User();
    // Without a user the request goes out with no token at all rather than with an empty one.
    Api::ApiDownloadImageV2 download(std::move(coverFileName), user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    if (self && download.IsSucceed()) self->TextureCoverPool[poolKey] = download.Texture;
}

engine::Task<void> PopupReward3::LoadSmallItemAsync(RewardItem line) {
    // Lines with the same key share one slot: after a line with value 10, a second with value 5
    // adds 5 to the existing slot and creates no new one.
    for (const engine::Ref<ControlItem>& slot : ControlItemList)
        if (slot && slot->RewardItemKey() == line.Key()) {
            slot->AddAmount(line.Value);
            co_return;
        }
    // Without a template or a parent no slot is created, and if that leaves the list empty the
    // small item step is skipped.
    if (!ItemTemplate || !RectParent) co_return;
    engine::Ref<engine::GameObject> object = engine::Instantiate(ItemTemplate->GetGameObject(), &RectParent->GetGameObject());
    object->SetActive(true);
    engine::Transform& place = object->GetTransform();
    // Position, scale and rotation are reset so that the copy does not keep the template's own
    // placement under the new parent.
    place.SetLocalPosition({0.0f, 0.0f, 0.0f});
    place.SetLocalScale(engine::Vector3::One());
    place.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    engine::Ref<ControlItem> slot = object->GetComponent<ControlItem>();
    if (!slot) co_return;
    // Listed before its setup is awaited, so that a later line of the batch can already find the
    // slot.
    ControlItemList.push_back(slot);
    // Only key and value are handed on; the category has done its work by choosing this loader.
    co_await slot->SetupAsync(RewardItem(line.Key(), line.Value), Models::RewardState::REWARD, nullptr);
}

engine::Task<void> PopupReward3::LoadCharacterAsync(std::string characterKey, std::size_t place) {
    engine::Ref<PopupReward3> self = this;
    engine::Ref<engine::GameObject> holder = RectCharacterControl ? &RectCharacterControl->GetGameObject() : nullptr;
    engine::Ref<engine::Component> view = co_await Story::CharacterViewHelper::InstantiateCharacterAsync(characterKey, holder);
    // If the view could not be created, its place in characterList stays null. The later
    // characters keep their places, and the reveal runs without a figure.
    if (!self || !view) co_return;
    Story::CharacterViewHelper::Setup(*view, characterKey, 0, false);
    // Prepared as a black silhouette and hidden; CharacterRevealAsync shows it and brightens it to
    // full colour.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(*view, kBlack);
    view->GetGameObject().SetActive(false);
    if (place < characterList.size()) characterList[place] = view;
}

// Waits for the flag but does not clear it. The caller has to reset it afterwards, or its next
// wait would pass at once.
engine::Task<void> PopupReward3::WaitForConfirm() {
    co_await engine::WaitUntil([this] { return pressButtonOk; });
}

engine::Task<void> PopupReward3::SmallItemStepAsync() {
    // With no slots the step ends without asking for a press, so the first large reward follows
    // directly.
    if (ControlItemList.empty()) co_return;
    engine::Ref<PopupReward3> self = this;
    RewardShow(RectMain.Get(), true);
    RewardShow(RectOthers.Get(), false);
    TextFadeIn();
    if (RectCurrency) {
        RewardShow(RectCurrency.Get(), true);
        RectCurrency->color = kTransparentWhite;
        NewRecordedSequence().Insert(0.0f, engine::tweens::ColorTo(*RectCurrency, engine::Color::White(), 0.5f));
    }
    // The first argument grows by 0.1 per slot, so three slots receive 0, 0.1 and 0.2.
    for (std::size_t i = 0; i < ControlItemList.size(); ++i)
        if (ControlItemList[i]) ControlItemList[i]->RewardFadeIn(0.1f * static_cast<float>(i), nullptr);
    // As long as the fade of RectCurrency, so the confirm button unlocks when that fade is over.
    co_await engine::Delay(0.5);
    if (!self) co_return;
    RewardInteractable(ButtonOk, true);
    co_await WaitForConfirm();
    if (!self) co_return;
    // Cleared here so that the press that ended this step does not also confirm the first large
    // reward.
    pressButtonOk = false;
    RewardShow(RectCurrency.Get(), false);
}

engine::Task<void> PopupReward3::LargeItemStepAsync() {
    engine::Ref<PopupReward3> self = this;
    for (std::size_t i = 0; i < RewardItemList.size(); ++i) {
        // A copy in the coroutine's frame: PictureStepAsync takes it by reference, and TextStep
        // reads it again after the await.
        const RewardItem line = RewardItemList[i];
        // Already shown in a slot by the small item step.
        if (IsNotDetailItem(line.Category)) continue;
        // Locked while the picture is exchanged, then unlocked once the texts of the new reward
        // are set.
        RewardInteractable(ButtonOk, false);
        co_await StartRecorded(PictureStepAsync(line));
        if (!self) co_return;
        TextStep(line);
        RewardInteractable(ButtonOk, true);
        co_await WaitForConfirm();
        if (!self) co_return;
        RewardShow(ImageCharacterBack.Get(), false);
        pressButtonOk = false;
    }
}

engine::Task<void> PopupReward3::PictureStepAsync(const RewardItem& line) {
    // Hides what the previous reward left visible. The new panel is switched on later by TextStep,
    // after its picture has been set here.
    for (const auto& panel : RectRewardType) RewardShow(panel.Get(), false);
    RewardShow(ImageCover.Get(), false);
    const auto pooled = [this](const std::string& key) {
        const auto found = AssetSpritePool.find(key);
        // A missing entry gives null, which replaces the previous reward's sprite instead of
        // leaving it in place.
        return found != AssetSpritePool.end() ? found->second : nullptr;
    };
    const auto setSprite = [&](const engine::Ref<CImage>& image) {
        if (image) image->SetSprite(pooled(line.Key()));
    };
    switch (line.Category) {
        case RewardCategory::ICON: setSprite(ImageIcon); break;
        case RewardCategory::ICONBORDER: setSprite(ImageIconBorder); break;
        case RewardCategory::BACKGROUND: setSprite(ImageBackground); break;
        case RewardCategory::PLAYDECO: setSprite(ImageSticker); break;
        case RewardCategory::TITLE: {
            setSprite(ImageTitle);
            const auto user = Global::User();
            const Models::Item* item = user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == line.Key(); }) : nullptr;
            // The name is written only for a known item that does not hide it; otherwise the text
            // is emptied, so that no earlier title's name remains.
            if (TextTitleName) TextTitleName->SetText(item && !item->IsNameHiddenInTitle ? item->Name() : std::string());
            break;
        }
        case RewardCategory::TRACK: {
            const auto cover = TextureCoverPool.find(line.Key());
            if (ImageCover) ImageCover->texture = cover != TextureCoverPool.end() ? cover->second : nullptr;
            break;
        }
        case RewardCategory::CHARACTER:
            // The previous character has to be hidden before its reference is dropped, or its view
            // would stay on screen beside the new one.
            RewardShow(ControlCharacter.Get(), false);
            ControlCharacter = nullptr;
            if (!characterList.empty()) {
                // One entry is taken from the front for each character reward, null ones included,
                // which keeps list and rewards in step.
                ControlCharacter = characterList.front();
                characterList.erase(characterList.begin());
            }
            break;
        default: break;
    }
    co_return;
}

// Looks the reward up in the user's catalogue, sets its three texts, then shows its panel. A
// record that is not found leaves its texts empty or partly filled instead of stopping the step.
void PopupReward3::TextStep(const RewardItem& line) {
    const auto user = Global::User();
    const std::string& key = line.Key();
    // For a title reward this gives "popup.reward.guide.title".
    const std::string guideKey = engine::Format("popup.reward.guide.{0}", CategoryWord(line.Category));
    std::string title;
    std::string content;
    std::string guide;
    if (line.Category == RewardCategory::MAP) {
        const Models::Map* map = user ? MapByKey(*user, key) : nullptr;
        const Models::Track* track = map ? TrackByID(*user, map->TrackID()) : nullptr;
        if (track) title = track->Title;
        const std::size_t mode = map ? map->Mode() : 0;
        // The index is checked against the table, so a mode beyond its end yields an empty
        // difficulty name.
        const std::string difficulty = mode < PlayListHelper::DifficultyTitle.size() ? std::string(PlayListHelper::DifficultyTitle[mode]) : "";
        guide = L::Get(guideKey, difficulty);
    } else if (line.Category == RewardCategory::TRACK) {
        const Models::Track* track = user ? TrackByKey(*user, key) : nullptr;
        const Models::Pack* pack = track ? FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track->PackID; }) : nullptr;
        if (track) title = track->Title;
        guide = L::Get(guideKey, pack ? pack->Title() : std::string());
    } else if (line.Category == RewardCategory::PACK) {
        const Models::Pack* pack = user ? FirstOf(user->Packs, [&](const Models::Pack& p) {
            // Only the catalogue's key is lower-cased, so a reward key has to arrive in lower case
            // to match. Packs without an item key are passed over before the value is read.
            return p.PackItemKey && engine::strings::ToLowerInvariant(*p.PackItemKey) == key;
        }) : nullptr;
        title = L::Get("word.musicpack") + " : " + (pack ? pack->Title() : std::string());
        ShowPackTracks(key);
    } else {
        const Models::Item* item = user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.Key == key; }) : nullptr;
        if (item) {
            title = item->Name();
            content = item->Description();
            // Turns a backslash followed by the letter n, two characters in the stored text, into
            // a real line break. In a\nb the pair at index 1 becomes one character, and the search
            // resumes at index 2.
            for (std::size_t at = content.find("\\n"); at != std::string::npos; at = content.find("\\n", at + 1)) content.replace(at, 2, "\n");
        }
        guide = L::Get(guideKey);
    }
    if (TextTitle) TextTitle->SetText(title);
    // A character's description is left out even when its item has one.
    if (TextContent) TextContent->SetText(line.Category == RewardCategory::CHARACTER ? std::string() : content);
    if (TextGuide) TextGuide->SetText(guide);

    if (line.Category == RewardCategory::CHARACTER) {
        ShowRewardTypePanel(line.Category);
        // Not awaited: TextStep returns while the reveal is still running, and the reveal itself
        // fades the texts in after the player's touch. Other rewards fade theirs in at once below.
        StartRecorded(CharacterRevealAsync());
    } else {
        if (line.Category == RewardCategory::MAP || line.Category == RewardCategory::TRACK) {
            const auto cover = TextureCoverPool.find(key);
            // This is where a chart reward gets its cover, since PictureStepAsync sets one only
            // for tracks.
            if (ImageCover) ImageCover->texture = cover != TextureCoverPool.end() ? cover->second : nullptr;
        }
        // A category without a panel (a task-event gauge) shows its texts only.
        ShowRewardTypePanel(line.Category);
        TextFadeIn();
        RewardShow(RectMain.Get(), true);
    }
    RewardShow(TextTouch.Get(), true);
    RewardShow(ButtonOk.Get(), true);
    RewardShow(RectOthers.Get(), true);
}

void PopupReward3::ShowRewardTypePanel(RewardCategory category) {
    // The track and chart panels share the one cover.
    RewardShow(ImageCover.Get(), category == RewardCategory::TRACK || category == RewardCategory::MAP);
    // The panels are indexed by the category's number, so the list must follow the enum's order. A
    // number past the end shows no panel, and a negative one becomes a huge index and is rejected
    // as well.
    const auto index = static_cast<std::size_t>(category);
    if (index < RectRewardType.size()) RewardShow(RectRewardType[index].Get(), true);
}

void PopupReward3::ShowPackTracks(const std::string& packKey) {
    if (!TrackItemTemplate || !ScrollTrackItem || !ScrollTrackItem->content) return;
    const auto user = Global::User();
    const Models::Pack* pack = user ? FirstOf(user->Packs, [&](const Models::Pack& p) {
        return p.PackItemKey && engine::strings::ToLowerInvariant(*p.PackItemKey) == packKey;
    }) : nullptr;
    // An unknown pack passes on an empty list of tracks.
    const std::vector<Models::Track> tracks = pack ? Shop::ShopMusicHelper::ReleasedTracksOfPack(pack->PackID) : std::vector<Models::Track>();
    Shop::ShopMusicHelper::ShowMusicTrackItems(*TrackItemTemplate, ScrollTrackItem->content->GetGameObject(), trackItemList, tracks);
}

// Plays in two parts separated by a touch: the silhouette shrinks into place and lights up, then
// the figure moves aside and the texts appear.
engine::Task<void> PopupReward3::CharacterRevealAsync() {
    engine::Ref<PopupReward3> self = this;
    TextFadeOut();
    RewardShow(ControlCharacter.Get(), true);
    RewardShow(ImageCharacterBack.Get(), true);
    RewardShow(ImageBlind.Get(), true);
    RewardShow(RectMain.Get(), true);
    if (IsSpecialCharacter) {
        // Set by SpecialDialogueAsync and not cleared here, so a further character in the same
        // popup does not wait again.
        co_await engine::WaitUntil([this] { return specialCharacterEnd; });
        if (!self) co_return;
    }
    if (AnimationCharacter) AnimationCharacter->AnimationInit(0.0f, std::string(clipCharacter), 1.0f);
    if (UIParticleBackEffect) UIParticleBackEffect->Play();
    // Locked until 1.7 seconds into the sequence, after the figure has reached full colour at 1.6,
    // so a touch cannot cut the reveal short.
    RewardInteractable(ButtonBlind, false);
    SceneManager::PlaySfx(engine::Format("sfx/sfx_rewardchar{0}", 1));

    // The callbacks keep this reference of their own, because PictureStepAsync changes
    // ControlCharacter for the next character.
    engine::Ref<engine::Component> character = ControlCharacter;
    if (RectCharacterControl) {
        RectCharacterControl->SetLocalScale({1.5f, 1.5f, 1.5f});
        if (RectCharacterStartPivot) RectCharacterControl->SetPosition(RectCharacterStartPivot->Position());
    }
    if (character) Story::CharacterViewHelper::SetCharacterAndDecorationColor(*character, kBlack);
    engine::Sequence& show = NewRecordedSequence();
    if (RectCharacterControl)
        show.Insert(0.0f, engine::tweens::Scale(*RectCharacterControl, 1.1f, 0.8f).SetEase(engine::EaseFunction(OutExpo)));
    show.InsertCallback(1.4f, [self, character] {
        if (!self) return;
        if (self->UIParticleFrontEffect) self->UIParticleFrontEffect->Play();
        if (character) Story::CharacterViewHelper::SetDecoration(*character, true);
        SceneManager::PlaySfx(engine::Format("sfx/sfx_rewardchar{0}", 2));
    });
    if (character)
        show.Insert(1.4f, engine::tweens::To<float>(
                              [character] { return character ? Story::CharacterViewHelper::CharacterAndDecorationColor(*character).r : 1.0f; },
                              [character](float value) {
                                  // One value drives all three channels, so the figure passes from
                                  // black through an even darkening to its own colours; alpha
                                  // stays at 1.
                                  if (character) Story::CharacterViewHelper::SetCharacterAndDecorationColor(*character, {value, value, value, 1.0f});
                              },
                                                    1.0f, 0.2f));
    show.InsertCallback(1.7f, [self] {
        if (self) RewardInteractable(self->ButtonBlind, true);
    });
    co_await engine::WaitUntil([this] { return touchBlind; });
    if (!self) co_return;

    SceneManager::PlaySfx("sfx/sfx_noahmove", 1.0f, 0.2f);
    RewardInteractable(ButtonBlind, false);
    // Cleared so that the next character waits for a touch of its own.
    touchBlind = false;
    engine::Sequence& move = NewRecordedSequence();
    if (RectCharacterControl) {
        if (RectCharacterEndPivot)
            move.Insert(0.0f, engine::tweens::Move(*RectCharacterControl, RectCharacterEndPivot->Position(), 1.0f)
                                  .SetEase(engine::EaseFunction(OutExpo)));
        move.Insert(0.0f, engine::tweens::Scale(*RectCharacterControl, 0.5f, 1.0f).SetEase(engine::EaseFunction(OutExpo)));
    }
    // The texts start halfway through the one-second move; the blind goes when the move ends.
    move.InsertCallback(0.5f, [self] {
        if (self) self->TextFadeIn();
    });
    move.InsertCallback(1.0f, [self] {
        if (self) RewardShow(self->ImageBlind.Get(), false);
    });
    co_await engine::WaitWhile([this] { return AnimationCharacter && AnimationCharacter->IsPlaying(); });
}

void PopupReward3::TextFadeIn() {
    // Resets colours and banner sizes and kills a fade still running, so every call starts from
    // the same state.
    TextFadeOut();
    SceneManager::PlaySfx(engine::Format("sfx/sfx_rewardchar{0}", 0));
    seq = engine::tweens::NewSequence();
    seq.SetTarget(*this);
    // Recorded as well as kept in seq: TextFadeOut uses seq to replace the current fade, and
    // ClosePopup goes through the list.
    seqList.push_back(seq);
    const std::vector<CRichText*> moving{TextTitle.Get(), TextContent.Get(), TextGuide.Get()};
    for (CRichText* text : moving)
        if (text) {
            engine::Vector3 place = text->GetGameObject().GetTransform().LocalPosition();
            // Only x changes. The three texts start 50 units to the left and slide back to 0
            // between 0.2 and 0.7 seconds, in time with their fade.
            place.x = -50.0f;
            text->GetGameObject().GetTransform().SetLocalPosition(place);
        }
    if (ImageRewardBig) {
        // The large banner opens from the height of 200 set by TextFadeOut to 640 in 0.4 seconds,
        // the small one to 400. The texts begin at 0.2, when the banners are midway.
        seq.Insert(0.0f, engine::tweens::ColorTo(*ImageRewardBig, engine::Color::White(), 0.1f));
        if (auto* rect = engine::RectTransformOf(ImageRewardBig->GetGameObject()))
            seq.Insert(0.0f, engine::tweens::SizeDelta(*rect, {1280.0f, 640.0f}, 0.4f));
    }
    if (ImageRewardSmall) {
        seq.Insert(0.0f, engine::tweens::ColorTo(*ImageRewardSmall, engine::Color::White(), 0.1f));
        if (auto* rect = engine::RectTransformOf(ImageRewardSmall->GetGameObject()))
            seq.Insert(0.0f, engine::tweens::SizeDelta(*rect, {1280.0f, 400.0f}, 0.4f));
    }
    for (CRichText* text : {TextTitle.Get(), TextContent.Get(), TextGuide.Get(), TextGetReward.Get(), TextTouch.Get()})
        if (text) seq.Insert(0.2f, engine::tweens::ColorTo(*text, engine::Color::White(), 0.5f));
    for (CRichText* text : moving)
        if (text) seq.Insert(0.2f, engine::tweens::LocalMoveX(text->GetGameObject().GetTransform(), 0.0f, 0.5f));
}

void PopupReward3::TextFadeOut() {
    // The running fade has to end first, or its tweens would go on writing over the values set
    // below. The change itself is immediate, with no animation.
    seq.Kill();
    for (CRichText* text : {TextTitle.Get(), TextContent.Get(), TextGuide.Get(), TextGetReward.Get(), TextTouch.Get()})
        if (text) text->color = kTransparentWhite;
    for (CImage* banner : {ImageRewardBig.Get(), ImageRewardSmall.Get()}) {
        if (!banner) continue;
        banner->color = kTransparentWhite;
        if (auto* rect = engine::RectTransformOf(banner->GetGameObject())) rect->SetSizeDelta({1280.0f, 200.0f});
    }
}

}  // namespace Tonvale::UI
