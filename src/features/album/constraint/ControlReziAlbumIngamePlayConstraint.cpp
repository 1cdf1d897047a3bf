/*
 * Runs the constraint panel of a play in three stages. Setup copies the constraints into the
 * template rows, keeps icons and descriptions transparent and remembers which row belongs to which
 * counter. AnimationPlayConstraint then opens a centre band, fades the rows in, moves them to
 * their slots and writes their start values. After that the Set...Item methods pass live numbers
 * to the remembered rows. Setup has to run first, because the animation takes its row count from
 * itemIndex and the setters do nothing while no row is bound.
 */
#include "features/album/constraint/ControlReziAlbumIngamePlayConstraint.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/constraint/ControlReziAlbumPlayConstraintItem.h"
#include "frame/assets/ControlAddressableImageLoader.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Util.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

// The icon of a row, or null.
engine::Graphic* IngameConstraintIcon(ControlReziAlbumPlayConstraintItem& row) {
    // Both the loader and its image may be unset, so callers have to test the result.
    return row.ImageLoader && row.ImageLoader->ImageSelf ? row.ImageLoader->ImageSelf.Get() : nullptr;
}

// The template lists may differ in length or hold empty entries, and both cases give null. A
// negative index turns into a huge size_t and also fails the range check.
template <class T>
T* IngameConstraintAt(const std::vector<engine::Ref<T>>& list, int32_t index) {
    return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace

void ControlReziAlbumIngamePlayConstraint::Setup(std::vector<Models::AlbumPlayConstraint> list) {
    using Helper::ReziAlbumHelper;
    // The rows below are filled from the member, so the move has to come first; the parameter must
    // not be read after it.
    albumPlayConstraintList = std::move(list);
    const int32_t count = static_cast<int32_t>(albumPlayConstraintList.size());
    for (int32_t i = 0; i < static_cast<int32_t>(ControlReziAlbumPlayConstraintItemList.size()); ++i) {
        ControlReziAlbumPlayConstraintItem* row = IngameConstraintAt(ControlReziAlbumPlayConstraintItemList, i);
        CRichText* description = IngameConstraintAt(TextDescriptionList, i);
        if (row == nullptr) continue;
        if (i < count) {
            const Models::AlbumPlayConstraint& constraint = albumPlayConstraintList[static_cast<size_t>(i)];
            // The row's own Setup writes a value text, which is why the text is cleared after this
            // call and not before it. It stays empty until the end of the animation.
            row->Setup(constraint);
            if (description != nullptr) {
                description->SetText(constraint.Description());
                // Transparent white leaves only the alpha to change when the animation later
                // tweens to opaque white.
                description->color = Util::ColorTransparentWhite;
            }
            if (row->TextValue) row->TextValue->SetText("");
            if (engine::Graphic* icon = IngameConstraintIcon(*row)) icon->color = Util::ColorTransparentWhite;
            // A key that matches none of the four is still shown but gets no live updates. If two
            // constraints share a key, the later row is the one bound.
            const std::string& key = constraint.ConditionKey;
            if (key == ReziAlbumHelper::CONSTRAINT_MISS_COUNT) MissItem = row;
            else if (key == ReziAlbumHelper::CONSTRAINT_GREAT_UNDER_COUNT) GreatItem = row;
            else if (key == ReziAlbumHelper::CONSTRAINT_GOOD_UNDER_COUNT) GoodItem = row;
            else if (key == ReziAlbumHelper::CONSTRAINT_RATE_OVER) RateItem = row;
        } else {
            row->HideItem();
            if (engine::RectTransform* container = IngameConstraintAt(RectDescriptionList, i)) container->GetGameObject().SetActive(false);
        }
    }
    // This is the full number of constraints, which can exceed the rows: with 5 constraints and 4
    // rows it is 5, and ShownCount brings it down to 4.
    itemIndex = count;
}

int32_t ControlReziAlbumIngamePlayConstraint::ShownCount() const {
    return std::min(itemIndex, static_cast<int32_t>(ControlReziAlbumPlayConstraintItemList.size()));
}

engine::Task<void> ControlReziAlbumIngamePlayConstraint::AnimationPlayConstraint() {
    // The coroutine is suspended twice, and the component may be gone when it resumes. This
    // reference is tested after each wait before any member is touched.
    engine::Ref<ControlReziAlbumIngamePlayConstraint> self(this);
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_skill", 1.0f);
    GetGameObject().SetActive(true);
    const int32_t shown = ShownCount();
    if (RectCenter) {
        RectCenter->GetGameObject().SetActive(true);
        // The band starts with zero width at its initial height, so the first tween opens it
        // sideways from nothing.
        RectCenter->SetSizeDelta(startSize);
    }

    engine::Sequence open = engine::tweens::NewSequence();
    if (RectCenter) {
        // The width grows from 0 to 0.3 s and the height from 0.3 to 0.6 s. Icons and descriptions
        // fade in from 0.5 to 0.8 s, and the callback at 1.0 s hands the rows over to their slots.
        open.Insert(0.0f, engine::tweens::SizeDelta(*RectCenter, {centerWidth, startSize.y}, 0.3f));
        open.Insert(0.3f, engine::tweens::SizeDelta(*RectCenter, {centerWidth, centerHeight}, 0.3f));
    }
    for (int32_t i = 0; i < shown; ++i) {
        ControlReziAlbumPlayConstraintItem* row = IngameConstraintAt(ControlReziAlbumPlayConstraintItemList, i);
        if (row == nullptr) continue;
        if (engine::Graphic* icon = IngameConstraintIcon(*row)) open.Insert(0.5f, engine::tweens::ColorTo(*icon, engine::Color::White(), 0.3f));
        if (CRichText* description = IngameConstraintAt(TextDescriptionList, i))
            open.Insert(0.5f, engine::tweens::ColorTo(*description, engine::Color::White(), 0.3f));
    }
    open.InsertCallback(1.0f, [self, shown] {
        if (!self) return;
        // The grid would go on placing its children, so it is switched off before the rows leave
        // it.
        if (self->GridLayoutGroup) self->GridLayoutGroup->SetEnabled(false);
        for (int32_t i = 0; i < shown; ++i) {
            ControlReziAlbumPlayConstraintItem* row = IngameConstraintAt(self->ControlReziAlbumPlayConstraintItemList, i);
            engine::RectTransform* slot = IngameConstraintAt(self->RectUI, i);
            // Each row becomes a child of its slot here, which makes local zero the slot's origin
            // for the move in the second sequence.
            if (row != nullptr && slot != nullptr) row->GetGameObject().SetParent(&slot->GetGameObject(), true);
        }
    });
    auto opened = open.WaitForCompletion();
    co_await opened;
    if (!self) co_return;

    engine::Sequence settle = engine::tweens::NewSequence();
    if (RectCenter) {
        // The first 0.7 s hold the opened band for reading. It then closes in reverse order,
        // height until 1.0 s and width until 1.3 s, while the rows travel from 0.7 to 1.2 s.
        settle.Insert(0.7f, engine::tweens::SizeDelta(*RectCenter, {centerWidth, startSize.y}, 0.3f));
        settle.Insert(1.0f, engine::tweens::SizeDelta(*RectCenter, startSize, 0.3f));
    }
    for (int32_t i = 0; i < shown; ++i) {
        ControlReziAlbumPlayConstraintItem* row = IngameConstraintAt(ControlReziAlbumPlayConstraintItemList, i);
        if (row == nullptr) continue;
        engine::Transform& transform = row->GetTransform();
        settle.Insert(0.7f, engine::tweens::LocalMove(transform, {0.0f, 0.0f, 0.0f}, 0.5f));
        settle.Insert(0.7f, engine::tweens::Scale(transform, 1.0f, 0.5f));
        if (CRichText* description = IngameConstraintAt(TextDescriptionList, i))
            settle.Insert(0.7f, engine::tweens::ColorTo(*description, Util::ColorTransparentWhite, 0.2f));
    }
    auto settled = settle.WaitForCompletion();
    co_await settled;
    if (!self) co_return;

    if (RectCenter) RectCenter->GetGameObject().SetActive(false);
    // The allowed amount serves as the first live value, so a miss limit of 20 reads "20/20". For
    // the rate row the value equals the threshold, which keeps its marker off.
    for (int32_t i = 0; i < shown; ++i)
        if (ControlReziAlbumPlayConstraintItem* row = IngameConstraintAt(ControlReziAlbumPlayConstraintItemList, i); row && row->albumPlayConstraint)
            row->SetIngameValue(row->albumPlayConstraint->ConditionValue1);
}

void ControlReziAlbumIngamePlayConstraint::SetMissItem(int32_t remaining) {
    if (MissItem) MissItem->SetIngameValue(remaining);
}

void ControlReziAlbumIngamePlayConstraint::SetGreatItem(int32_t remaining) {
    if (GreatItem) GreatItem->SetIngameValue(remaining);
}

void ControlReziAlbumIngamePlayConstraint::SetGoodItem(int32_t remaining) {
    if (GoodItem) GoodItem->SetIngameValue(remaining);
}

// The rate must use the same scale as the row's ConditionValue1, since the row compares the two
// directly.
void ControlReziAlbumIngamePlayConstraint::SetRateItem(int32_t rate) {
    if (RateItem) RateItem->SetIngameValue(rate);
}

IAlbumPlayConstraintPanel& AddAlbumPlayConstraintPanel(engine::GameObject& object) {
    return object.AddComponent<ControlReziAlbumIngamePlayConstraint>();
}

}  // namespace Tonvale::UI
