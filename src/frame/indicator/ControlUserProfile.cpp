/*
 * Draws a player's profile and loads its exchangeable pieces. The icon, border and title loaders
 * all end in PlaceProfileItem, by key through a lookup in the user's items or directly with an
 * item, and a ProfilePlace tells it which kind it handles. The badges go through LoadAquaLevel
 * instead. The failure branches run the end action too, because LoadUserProfile in the indicator
 * counts those calls to know when everything is done.
 */
#include "frame/indicator/ControlUserProfile.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/core/RectTransform.h"
#include "frame/indicator/ControlAquaLevelImage.h"
#include "frame/assets/InstantiateAsset.h"
#include "frame/indicator/ControlProfileItemBase.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

namespace {

// The addresses of these three constants serve as identities: PlaceProfileItem compares them to
// choose the slot, so a copy of one would be taken for a title. The member pointer names the
// parent rect without tying the constant to one drawing.
const ControlUserProfile::ProfilePlace kProfileIconPlace{&ControlUserProfile::RectIcon, "아이콘이 없습니다. {0}"};
const ControlUserProfile::ProfilePlace kProfileBorderPlace{&ControlUserProfile::RectBorder, "보더가 없습니다. {0}"};
const ControlUserProfile::ProfilePlace kProfileTitlePlace{&ControlUserProfile::RectTitle, "타이틀이 없습니다. {0}"};

void SetProfileText(const engine::Ref<CRichText>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// A rating of 7.5 reads 07.50.
std::string RatingText(float value) { return engine::ToString(value, "00.00"); }

void SetProfileRectActive(const engine::Ref<engine::RectTransform>& rect, bool value) {
    if (rect) rect->GetGameObject().SetActive(value);
}

void DestroyPlacedProfileItem(engine::Ref<ControlProfileItemBase>& placed) {
    if (placed) engine::DestroyImmediate(&placed->GetGameObject());
    // The slot is emptied as well, so a later load finds nothing to replace.
    placed = nullptr;
}

}  // namespace

void ControlUserProfile::SetNickname(std::string text) { SetProfileText(TextNickname, std::move(text)); }

void ControlUserProfile::SetPerformerLevel(int32_t level) {
    SetProfileText(TextPerformerLevel, engine::Format("<size=11>Lv</size>{0}", level));
}

void ControlUserProfile::SetThumbAstralRating(float value) { thumbShown.Write(TextThumbAstralRating.Get(), value, RatingText); }

void ControlUserProfile::SetMultiAstralRating(float value) { multiShown.Write(TextMultiAstralRating.Get(), value, RatingText); }

void ControlUserProfile::SetActiveThumbAstralRating(bool value) { SetProfileRectActive(RectThumbAstralRating, value); }

void ControlUserProfile::SetActiveMultiAstralRating(bool value) { SetProfileRectActive(RectMultiAstralRating, value); }

engine::Task<void> ControlUserProfile::LoadByKey(std::string itemKey, const ProfilePlace* place, ActionOnEnd actionOnEnd) {
    const auto user = Global::User();
    const Models::Item* item = user ? FirstOf(user->Items, [&](const Models::Item& candidate) { return candidate.Key == itemKey; })
                                    : nullptr;
    // No user and an unknown key end the same way: logged, with the end action run and the slot
    // left alone.
    if (!item) {
        Log::Error("해당 아이템이 없습니다 : {0}", itemKey);
        if (actionOnEnd) actionOnEnd();
        co_return;
    }
    co_await PlaceProfileItem(*item, place, std::move(actionOnEnd));
}

// The item and the action are taken by value because the coroutine suspends during the load, when
// the caller's arguments may be gone. The place pointer stays valid, as it refers to a constant of
// this file.
engine::Task<void> ControlUserProfile::PlaceProfileItem(Models::Item item, const ProfilePlace* place, ActionOnEnd actionOnEnd) {
    // Tells after the load whether this drawing still exists; no member may be touched before that
    // test.
    engine::Ref<ControlUserProfile> self = this;
    const std::string key = engine::Format("profile_item.{0}", item.Key);
    VodiVoza::InstantiateGameObject loader(key);
    co_await loader.Load();
    engine::Ref<engine::GameObject> instance = loader.ResultGameObject;
    ControlProfileItemBase* placed = instance ? instance->GetComponent<ControlProfileItemBase>() : nullptr;
    // Covers a drawing destroyed during the load, a failed load and a template without the
    // component. Only a drawing that still exists logs, but the end action runs in each case.
    if (!self || !placed) {
        // A template without its component is as good as none.
        if (instance) engine::Destroy(instance.Get());
        if (self) Log::Error(place->missingText, key);
        if (actionOnEnd) actionOnEnd();
        co_return;
    }
    engine::Ref<ControlProfileItemBase>& slot = place == &kProfileIconPlace     ? placedIcon
                                                : place == &kProfileBorderPlace ? placedBorder
                                                                                : placedTitle;
    // The old picture stays until the new one is placed, and goes at the end of the frame.
    if (slot) engine::Destroy(&slot->GetGameObject());
    slot = placed;
    // Without a rect for this kind the template goes directly under the drawing.
    engine::RectTransform* parent = (this->*(place->rect)).Get();
    instance->SetParent(parent ? &parent->GetGameObject() : &GetGameObject(), false);
    // Scale and position are relative to the parent, so they are set after SetParent: full size,
    // at the parent's origin.
    instance->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    instance->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The item is presented only once the template is in place, the order InitItem is promised.
    placed->InitItem(item);
    if (actionOnEnd) actionOnEnd();
}

engine::Task<void> ControlUserProfile::LoadIcon(std::string itemKey, ActionOnEnd actionOnEnd) {
    return LoadByKey(std::move(itemKey), &kProfileIconPlace, std::move(actionOnEnd));
}
engine::Task<void> ControlUserProfile::LoadBorder(std::string itemKey, ActionOnEnd actionOnEnd) {
    return LoadByKey(std::move(itemKey), &kProfileBorderPlace, std::move(actionOnEnd));
}
engine::Task<void> ControlUserProfile::LoadTitle(std::string itemKey, ActionOnEnd actionOnEnd) {
    return LoadByKey(std::move(itemKey), &kProfileTitlePlace, std::move(actionOnEnd));
}
// The overloads with an item skip the lookup, for callers such as LoadUserProfile that have
// already found it.
engine::Task<void> ControlUserProfile::LoadIcon(Models::Item item, ActionOnEnd actionOnEnd) {
    return PlaceProfileItem(std::move(item), &kProfileIconPlace, std::move(actionOnEnd));
}
engine::Task<void> ControlUserProfile::LoadBorder(Models::Item item, ActionOnEnd actionOnEnd) {
    return PlaceProfileItem(std::move(item), &kProfileBorderPlace, std::move(actionOnEnd));
}
engine::Task<void> ControlUserProfile::LoadTitle(Models::Item item, ActionOnEnd actionOnEnd) {
    return PlaceProfileItem(std::move(item), &kProfileTitlePlace, std::move(actionOnEnd));
}

// Picks the badge by isThumb and waits for its load. If that badge is not set, the end action runs
// at once, so a caller that counts ends is not left waiting.
engine::Task<void> ControlUserProfile::LoadAquaLevel(bool isThumb, int32_t level, ActionOnEnd actionOnEnd) {
    engine::Ref<ControlAquaLevelImage> badge = isThumb ? ControlAquaLevelThumb : ControlAquaLevelMulti;
    if (badge) {
        // Hosted on the badge, so a load still running when the drawing goes away ends with it.
        engine::TaskHandle load = badge->StartTask(badge->LoadAquaLevel(isThumb, level));
        co_await load;
    }
    if (actionOnEnd) actionOnEnd();
}

engine::Task<void> ControlUserProfile::LoadAquaLevelThumb(int32_t level, ActionOnEnd actionOnEnd) {
    return LoadAquaLevel(true, level, std::move(actionOnEnd));
}

engine::Task<void> ControlUserProfile::LoadAquaLevelMulti(int32_t level, ActionOnEnd actionOnEnd) {
    return LoadAquaLevel(false, level, std::move(actionOnEnd));
}

// Unlike a replacement, which leaves the old picture until the end of the frame, this removes the
// templates immediately.
void ControlUserProfile::ClearProfileItem() {
    DestroyPlacedProfileItem(placedIcon);
    DestroyPlacedProfileItem(placedBorder);
    DestroyPlacedProfileItem(placedTitle);
    if (ControlAquaLevelThumb) ControlAquaLevelThumb->ClearAqualLevel();
    if (ControlAquaLevelMulti) ControlAquaLevelMulti->ClearAqualLevel();
}

}  // namespace Tonvale::UI
