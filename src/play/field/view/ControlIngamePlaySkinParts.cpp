/*
 * Loads the visual parts of the play field and swaps each one into its member, replacing the
 * instance that was there. Callers may first store asset keys per category; each load then takes
 * its key, falls back to the category's default if the asset cannot be loaded, and places the
 * result under a parent looked up after the load. Stored keys are used once, so they must be set
 * again before a reload that should not use the routed key. A load that yields nothing leaves the
 * current part in place.
 */
#include "play/field/view/ControlIngamePlaySkinParts.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/MultiTask.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngameBackground.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngameHitEffectBase.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameOffsetSignBase.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/hud/ControlIngameTrackInfo.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"

namespace Tonvale::UI {

namespace {

using Models::ItemCategoryType;

// Used for the error text in SetPlaySkinKey. The PLAY_ categories handled there have no case here,
// and a category without a case is printed as its number.
std::string SkinCategoryName(ItemCategoryType category) {
    switch (category) {
        case ItemCategoryType::STAR_FRAGMENT: return "STAR_FRAGMENT";
        case ItemCategoryType::PACK: return "PACK";
        case ItemCategoryType::TRACK: return "TRACK";
        case ItemCategoryType::MAP: return "MAP";
        case ItemCategoryType::BUFF: return "BUFF";
        case ItemCategoryType::ENERGY: return "ENERGY";
        case ItemCategoryType::TASKEVENT_GAUGE: return "TASKEVENT_GAUGE";
        case ItemCategoryType::PERIODICCLEARTICKET_DAILY: return "PERIODICCLEARTICKET_DAILY";
        case ItemCategoryType::PERIODICCLEARTICKET_WEEKLY: return "PERIODICCLEARTICKET_WEEKLY";
        case ItemCategoryType::BATTLEPASS_EXP: return "BATTLEPASS_EXP";
        case ItemCategoryType::UNLOCK_TICKET: return "UNLOCK_TICKET";
        case ItemCategoryType::INGAME_SKIN: return "INGAME_SKIN";
        case ItemCategoryType::INGAME_CHARMING: return "INGAME_CHARMING";
        case ItemCategoryType::PROFILE_TITLE: return "PROFILE_TITLE";
        case ItemCategoryType::PROFILE_ICON: return "PROFILE_ICON";
        case ItemCategoryType::PROFILE_BORDER: return "PROFILE_BORDER";
        case ItemCategoryType::PROFILE_BACKGROUND: return "PROFILE_BACKGROUND";
        case ItemCategoryType::CHARACTER_SKIN: return "CHARACTER_SKIN";
        case ItemCategoryType::CHARACTER_PIECE: return "CHARACTER_PIECE";
        case ItemCategoryType::ROOT_CHARACTER: return "ROOT_CHARACTER";
        case ItemCategoryType::ROOTCHARACTER_PIECE: return "ROOTCHARACTER_PIECE";
        case ItemCategoryType::STORY: return "STORY";
        case ItemCategoryType::EMOTICON: return "EMOTICON";
        case ItemCategoryType::STICKER: return "STICKER";
        case ItemCategoryType::BATTLEPASS_ROYALTICKET: return "BATTLEPASS_ROYALTICKET";
        case ItemCategoryType::ALBUM: return "ALBUM";
        default: return std::to_string(static_cast<int32_t>(category));
    }
}

// Parents a loaded part at position 0, scale 1 and no rotation.
void PlaceSkinPart(engine::GameObject& object, engine::Transform* parent) {
    // A null parent leaves the object without one. Reparenting comes first because the local
    // values set below are relative to the new parent.
    object.SetParent(parent ? &parent->GetGameObject() : nullptr, false);
    engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

// Loads the category's part, destroys the previous instance, keeps the new one and places it.
template <class T>
engine::Task<void> LoadSkinPartInto(engine::Task<engine::Ref<engine::GameObject>> load, engine::Ref<T>& instance,
                                    std::function<void(T&)> destroy, std::function<engine::Transform*()> parent) {
    // The old part stays alive during this wait and is removed only once a replacement exists. The
    // instance parameter refers to a member of the caller's object, which therefore has to outlive
    // the load.
    engine::Ref<engine::GameObject> object = co_await std::move(load);
    if (!object) co_return;
    // The teardown is passed in because some part types have their own destroy method, while
    // others just have their game object destroyed through DestroySkinObject.
    if (instance) destroy(*instance);
    instance = object->GetComponent<T>();
    // The parent callback runs only now, so it sees the UI and scene roots as they are after the
    // load rather than when it was requested.
    PlaceSkinPart(*object, parent());
}

template <class T>
void DestroySkinObject(T& part) {
    engine::Destroy(&part.GetGameObject());
}

}  // namespace

// Stores the key for the next load of that category and loads nothing itself. A category outside
// the nine handled here is logged and changes no key.
void ControlIngamePlaySkinParts::SetPlaySkinKey(ItemCategoryType category, std::string key) {
    switch (category) {
        case ItemCategoryType::PLAY_NOTE: IngameIngameNoteKey = std::move(key); break;
        case ItemCategoryType::PLAY_BACKGROUND: IngameBackgroundKey = std::move(key); break;
        case ItemCategoryType::PLAY_SCOUTER: IngameScouterKey = std::move(key); break;
        case ItemCategoryType::PLAY_COMBOJUDGE: IngameComboJudgeKey = std::move(key); break;
        case ItemCategoryType::PLAY_GEAR: IngameGearKey = std::move(key); break;
        case ItemCategoryType::PLAY_PULSEEFFECT: IngamePulseEffectKey = std::move(key); break;
        case ItemCategoryType::PLAY_OFFSETSIGN: IngameOffsetSignKey = std::move(key); break;
        case ItemCategoryType::PLAY_SPEEDCHANGEMARKER: IngameSpeedChangeMarkerKey = std::move(key); break;
        case ItemCategoryType::PLAY_HITEFFECT: IngameHitEffectKey = std::move(key); break;
        default: engine::Logger::Error("카테고리 입력을 잘못했습니다 : " + SkinCategoryName(category)); break;
    }
}

// Walks the enum by value, so it relies on PLAY_NOTE being the first and PLAY_HITEFFECT the last
// of a gapless run of play categories. A value in between without a case in SetPlaySkinKey would
// end up in its error log.
void ControlIngamePlaySkinParts::SetDefaultPlaySkinKey() {
    for (int32_t value = static_cast<int32_t>(ItemCategoryType::PLAY_NOTE);
         value <= static_cast<int32_t>(ItemCategoryType::PLAY_HITEFFECT); ++value) {
        const auto category = static_cast<ItemCategoryType>(value);
        SetPlaySkinKey(category, Routes::SkinDefaultKey(category));
    }
}

// Queues one load per part and then waits for the queue to run. The loads write to different
// members and take different key fields, so they do not depend on each other's order. Passing
// false puts the background and the pulse effect under their scene roots instead of the hidden
// rect.
engine::Task<void> ControlIngamePlaySkinParts::InstantiateSkinParts() {
    VodiVoza::MultiTask::AddTask(InstantiateControlScouter());
    VodiVoza::MultiTask::AddTask(InstantiateComboJudge());
    VodiVoza::MultiTask::AddTask(InstantiateBackground(false));
    VodiVoza::MultiTask::AddTask(InstantiateNote());
    VodiVoza::MultiTask::AddTask(InstantiateGear());
    VodiVoza::MultiTask::AddTask(InstantiatePulseEffect(false));
    VodiVoza::MultiTask::AddTask(InstantiateIngameOffsetSign());
    VodiVoza::MultiTask::AddTask(InstantiateIngameSpeedChangeMarker());
    VodiVoza::MultiTask::AddTask(InstantiateIngameHitEffect());
    co_await VodiVoza::MultiTask::RunMultiTask();
}

engine::Task<void> ControlIngamePlaySkinParts::InstantiateSkinPartsPlayWithFriend() {
    // Has to be set before the loads are created, since the scouter load takes the key from this
    // field. It replaces a scouter key chosen earlier; the other eight parts keep theirs.
    IngameScouterKey = PlayWithFriendScouterKey;
    co_await InstantiateSkinParts();
}

// Returns the stored key once and empties the field. If the field holds "a", the first call
// returns "a" and the next one returns the routed key for the category, unless SetPlaySkinKey
// stored a new key in between.
std::string ControlIngamePlaySkinParts::TakeSkinKey(ItemCategoryType category, std::string& keyField) {
    std::string key = keyField.empty() ? Routes::SkinPartKey(category) : keyField;
    keyField.clear();
    return key;
}

// Tries the given key, then the category's default, and returns an empty reference when neither
// gives an object. Callers take the empty result as a sign to keep the part they have.
engine::Task<engine::Ref<engine::GameObject>> ControlIngamePlaySkinParts::LoadSkinTemplate(ItemCategoryType category,
                                                                                         std::string key) {
    VodiVoza::InstantiateGameObject loader(key);
    co_await loader.Load();
    if (loader.ResultGameObject) co_return loader.ResultGameObject;
    engine::Logger::Error("스킨파츠를 불러오지 못했습니다.");
    // A part that cannot be loaded falls back to its category's default.
    const std::string fallback = Routes::SkinDefaultKey(category);
    // Without a default, or when the default is the key that has just failed, a second attempt
    // would gain nothing.
    if (fallback.empty() || fallback == key) co_return engine::Ref<engine::GameObject>{};
    VodiVoza::InstantiateGameObject fallbackLoader(fallback);
    co_await fallbackLoader.Load();
    if (!fallbackLoader.ResultGameObject) engine::Logger::Error("스킨파츠를 불러오지 못했습니다.");
    co_return fallbackLoader.ResultGameObject;
}

// Parent for parts that are kept under the panel's hidden rect. Gives null when the panel, its UI
// or the rect is missing, and PlaceSkinPart then leaves the part without a parent.
engine::RectTransform* ControlIngamePlaySkinParts::HiddenRect() const {
    ControlIngamePanelUI* ui = ControlIngamePanelBase ? ControlIngamePanelBase->UI.Get() : nullptr;
    return ui ? ui->RectHiden.Get() : nullptr;
}

// Loads the scouter like the other parts, then places two pieces it refers to, the progress
// display and the track info, under their own rects of the panel. Those pieces therefore sit
// outside RectScouter, and moving the scouter's object does not move them.
engine::Task<void> ControlIngamePlaySkinParts::InstantiateControlScouter() {
    constexpr ItemCategoryType category = ItemCategoryType::PLAY_SCOUTER;
    co_await LoadSkinPartInto<UI::ControlIngameScouter>(
        LoadSkinTemplate(category, TakeSkinKey(category, IngameScouterKey)), ControlIngameScouter,
        [](UI::ControlIngameScouter& scouter) { scouter.DestroyScouter(); }, [this]() -> engine::Transform* {
            ControlIngamePanelUI* ui = ControlIngamePanelBase ? ControlIngamePanelBase->UI.Get() : nullptr;
            return ui ? ui->RectScouter.Get() : nullptr;
        });
    // Read again after the await instead of being held across it. The scouter can still be null
    // here if no load has succeeded yet.
    ControlIngamePanelUI* ui = ControlIngamePanelBase ? ControlIngamePanelBase->UI.Get() : nullptr;
    if (!ControlIngameScouter || !ui) co_return;
    // Both the piece and its target rect must exist; otherwise the progress display stays where
    // the loaded scouter has it.
    if (ControlIngameProgressBase* progress = ControlIngameScouter->ControlIngameProgress.Get(); progress && ui->RectProgress) {
        PlaceSkinPart(progress->GetGameObject(), ui->RectProgress.Get());
        // PlaceSkinPart resets position, scale and rotation but not the rect offsets, so these are
        // cleared separately, after the move to the new parent. The track info below keeps its own
        // offsets.
        if (engine::RectTransform* rect = engine::RectTransformOf(progress->GetGameObject())) {
            rect->SetOffsetMin({0.0f, 0.0f});
            rect->SetOffsetMax({0.0f, 0.0f});
        }
    }
    if (UI::ControlIngameTrackInfo* info = ControlIngameScouter->ControlIngameTrackInfo.Get(); info && ui->RectTrackinfo)
        PlaceSkinPart(info->GetGameObject(), ui->RectTrackinfo.Get());
}

// Goes under RectGradeCombo, or under no parent when the panel or its UI is missing. The previous
// instance is removed through its own destroy method.
engine::Task<void> ControlIngamePlaySkinParts::InstantiateComboJudge() {
    constexpr ItemCategoryType category = ItemCategoryType::PLAY_COMBOJUDGE;
    co_await LoadSkinPartInto<UI::ControlIngameComboJudge>(
        LoadSkinTemplate(category, TakeSkinKey(category, IngameComboJudgeKey)), ControlIngameComboJudge,
        [](UI::ControlIngameComboJudge& part) { part.DestoryIngameComboJudge(); }, [this]() -> engine::Transform* {
            ControlIngamePanelUI* ui = ControlIngamePanelBase ? ControlIngamePanelBase->UI.Get() : nullptr;
            return ui ? ui->RectGradeCombo.Get() : nullptr;
        });
}

// With isHiden the new background waits under the hidden rect; otherwise it goes under the scene's
// BackRoot. Either way the previous background is destroyed as soon as the new one has loaded, so
// the flag does not keep the old one on screen.
engine::Task<void> ControlIngamePlaySkinParts::InstantiateBackground(bool isHiden) {
    constexpr ItemCategoryType category = ItemCategoryType::PLAY_BACKGROUND;
    co_await LoadSkinPartInto<UI::ControlIngameBackground>(
        LoadSkinTemplate(category, TakeSkinKey(category, IngameBackgroundKey)), ControlIngameBackground,
        [](UI::ControlIngameBackground& part) { part.DestroyBackground(); }, [this, isHiden]() -> engine::Transform* {
            if (isHiden) return HiddenRect();
            return VodiVoza::UI::SceneManager::BackRoot ? &VodiVoza::UI::SceneManager::BackRoot->GetTransform() : nullptr;
        });
}

// The note is placed under the hidden rect, not in a visible layer. The speed change marker,
// offset sign, hit effect and gear are placed the same way.
engine::Task<void> ControlIngamePlaySkinParts::InstantiateNote() {
    constexpr ItemCategoryType category = ItemCategoryType::PLAY_NOTE;
    co_await LoadSkinPartInto<UI::ControlIngameNote>(LoadSkinTemplate(category, TakeSkinKey(category, IngameIngameNoteKey)),
                                                     ControlIngameNote, DestroySkinObject<UI::ControlIngameNote>,
                                                     [this] { return HiddenRect(); });
}

engine::Task<void> ControlIngamePlaySkinParts::InstantiateGear() {
    constexpr ItemCategoryType category = ItemCategoryType::PLAY_GEAR;
    // The key is taken while the arguments are built, so the field is already empty when the wait
    // for the asset begins, and a key set during that wait counts for the next load.
    co_await LoadSkinPartInto<UI::ControlIngameGear>(LoadSkinTemplate(category, TakeSkinKey(category, IngameGearKey)),
                                                     ControlIngameGear,
                                                     [](UI::ControlIngameGear& gear) { gear.DestroyGear(); },
                                                     [this] { return HiddenRect(); });
}

// Works like InstantiateBackground, but the visible parent is PortalRoot. A missing root gives a
// null parent, and the part is still loaded and kept.
engine::Task<void> ControlIngamePlaySkinParts::InstantiatePulseEffect(bool isHiden) {
    constexpr ItemCategoryType category = ItemCategoryType::PLAY_PULSEEFFECT;
    co_await LoadSkinPartInto<ControlIngamePulseEffectBase>(
        LoadSkinTemplate(category, TakeSkinKey(category, IngamePulseEffectKey)), ControlIngamePulseEffect,
        DestroySkinObject<ControlIngamePulseEffectBase>, [this, isHiden]() -> engine::Transform* {
            if (isHiden) return HiddenRect();
            return VodiVoza::UI::SceneManager::PortalRoot ? &VodiVoza::UI::SceneManager::PortalRoot->GetTransform() : nullptr;
        });
}

engine::Task<void> ControlIngamePlaySkinParts::InstantiateIngameOffsetSign() {
    constexpr ItemCategoryType category = ItemCategoryType::PLAY_OFFSETSIGN;
    co_await LoadSkinPartInto<ControlIngameOffsetSignBase>(
        LoadSkinTemplate(category, TakeSkinKey(category, IngameOffsetSignKey)), ControlIngameOffsetSign,
        DestroySkinObject<ControlIngameOffsetSignBase>, [this] { return HiddenRect(); });
}

// The template argument is the base type, so whatever the loaded object carries is found through
// ControlIngameTriggerNoteBase, and any skin for this category must provide a component of that
// type.
engine::Task<void> ControlIngamePlaySkinParts::InstantiateIngameSpeedChangeMarker() {
    constexpr ItemCategoryType category = ItemCategoryType::PLAY_SPEEDCHANGEMARKER;
    co_await LoadSkinPartInto<ControlIngameTriggerNoteBase>(
        LoadSkinTemplate(category, TakeSkinKey(category, IngameSpeedChangeMarkerKey)), ControlIngameSpeedChangeMarker,
        DestroySkinObject<ControlIngameTriggerNoteBase>, [this] { return HiddenRect(); });
}

// A failed load of both the chosen key and the default leaves the current hit effect in use,
// because the old object is destroyed only after a new one has arrived.
engine::Task<void> ControlIngamePlaySkinParts::InstantiateIngameHitEffect() {
    constexpr ItemCategoryType category = ItemCategoryType::PLAY_HITEFFECT;
    co_await LoadSkinPartInto<ControlIngameHitEffectBase>(
        LoadSkinTemplate(category, TakeSkinKey(category, IngameHitEffectKey)), ControlIngameHitEffect,
        DestroySkinObject<ControlIngameHitEffectBase>, [this] { return HiddenRect(); });
}

}  // namespace Tonvale::UI
