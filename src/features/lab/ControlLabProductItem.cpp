/*
 * Turns a lab product into a card's text, flags and pictures, judging ownership, lock and progress
 * from the current user's data. Setup stores the product first, because the badge, the countdown
 * and the click handlers read it later. It then fills in what is known at once, waits for the pack
 * picture, attaches the clicks and finally fades the images in. The countdown runs separately on
 * each frame and does nothing until a product is stored.
 */
#include "features/lab/ControlLabProductItem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/lab/IZuzuLabPackPreview.h"
#include "features/lab/LabCardParts.h"
#include "features/lab/RozezuzHelper.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Pack.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

const Models::Pack* ProductPackOf(const User& user, int64_t packID) {
    return FirstOf(user.Packs, [&](const Models::Pack& p) { return p.PackID == packID; });
}

}  // namespace

// Picks the text from the state of the required pack and does not check whether the product is
// locked. Setup therefore writes the text in either case and lets RectLocked decide whether it
// shows. Without a user, or with a required pack missing from the user's list, the text is empty.
std::string ControlLabProductItem::LockText(const Models::LabProduct& product) {
    const auto user = Global::User();
    if (!user) return {};
    if (user->GetPackUnlock(product.RequiredPackID)) return L::Get("scene.rozezuz.alreadyresearch");
    const Models::Pack* required = ProductPackOf(*user, product.RequiredPackID);
    if (!required) return {};
    const std::string packKey = required->PackItemKey.value_or(std::string());
    switch (required->PackCategory) {
        case Models::PackCategory::ZOVE: return L::Get("scene.rozezuz.requiredpack.zove", packKey);
        case Models::PackCategory::MISSION: return L::Get("scene.rozezuz.requiredpack.mission", packKey);
        case Models::PackCategory::NORMAL: return L::Get("scene.rozezuz.requiredpack.normal", packKey);
        default: return {};
    }
}

// Counts the user's lab missions that belong to the product's pack and those whose record is
// COMPLETED; a mission without a record counts as not completed. With 2 of 3 completed, 66.67 is
// cut to 66. A pack without missions gives 0, which also avoids dividing by zero.
int32_t ControlLabProductItem::ProgressPercent(const Models::LabProduct& product) {
    const auto user = Global::User();
    if (!user || !user->LabMissions) return 0;
    int32_t missions = 0;
    int32_t completed = 0;
    for (const auto& mission : *user->LabMissions) {
        if (mission.PackID != product.PackID) continue;
        ++missions;
        const auto* record = Helper::RozezuzHelper::FindUserLabMission(mission.LabMissionID);
        if (record && record->State == Models::UserLabMissionState::COMPLETED) ++completed;
    }
    if (missions == 0) return 0;
    return static_cast<int32_t>(static_cast<float>(completed) / static_cast<float>(missions) * 100.0f);
}

engine::Task<void> ControlLabProductItem::SetupAsync(Models::LabProduct product, IZuzuLabPackPreview* owner, int32_t index) {
    // The card can be destroyed while the task is suspended, so this reference is tested after a
    // wait before members are used again.
    engine::Ref<ControlLabProductItem> self(*this);
    labProduct = std::make_shared<const Models::LabProduct>(std::move(product));
    iZuzuLabPackPreview = owner;
    Index = index;
    if (TextTitle) TextTitle->SetText(labProduct->Name());
    const auto user = Global::User();

    const bool owned = user && user->GetLabProductUnlock(labProduct->LabProductID);
    // Zero means that no product is under research, or that there is no user or profile.
    const int64_t researched = user && user->Profile() ? user->Profile()->OnResearchLabProductPkOrZero : 0;
    const bool requiredUnlocked = user && user->GetPackUnlock(labProduct->RequiredPackID);
    // The required pack decides alone when the product is owned, when nothing is researched, or
    // when this product is the one researched. If product 7 is under research, an unowned product
    // 9 is locked even with its required pack unlocked.
    if (owned || researched == 0 || researched == labProduct->LabProductID)
        IsLocked = !requiredUnlocked;
    else
        IsLocked = true;
    if (TextLocked) TextLocked->SetText(LockText(*labProduct));
    LabCards::Show(RectLocked, IsLocked);
    LabCards::Show(RectCleared, owned);
    LinkedMelodyOpened = labProduct->HasLinkedMelody && owned;
    LabCards::Show(RectLinkedMelody, LinkedMelodyOpened);
    RefreshAlarm();

    // The first mission of the pack, in list order, stands for the whole pack: a user record for
    // it means research has started. The percentage shows just for started products that are not
    // yet owned.
    const Models::LabMission* first =
        user ? FirstOf(user->LabMissions, [&](const Models::LabMission& m) { return m.PackID == labProduct->PackID; }) : nullptr;
    const bool started = first && Helper::RozezuzHelper::FindUserLabMission(first->LabMissionID);
    if (!owned && started) {
        LabCards::Show(RectProgress, true);
        if (TextProgress) TextProgress->SetText(engine::Format("{0}%", ProgressPercent(*labProduct)));
    } else {
        LabCards::Show(RectProgress, false);
    }

    std::string packKey;
    if (const Models::Pack* pack = user ? ProductPackOf(*user, labProduct->PackID) : nullptr) packKey = pack->PackItemKey.value_or(std::string());
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(packKey.begin(), packKey.end(), packKey.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto picture = std::make_shared<VodiVoza::LoadAssetSprite>("dirodivopack." + packKey);
    co_await picture->Load(nullptr);
    if (!self) co_return;
    // Without a result both images keep their present sprite, and setup still goes on to the
    // clicks and the fade.
    if (picture->Result) {
        if (ImageProduct) ImageProduct->SetSprite(picture->Result);
        if (ImageLock) ImageLock->SetSprite(picture->Result);
    }

    // Setup can run again on the same card, so the old subscriptions go first; otherwise one tap
    // would call the owner twice.
    clickSelf.Dispose();
    clickLinkedMelody.Dispose();
    if (ButtonSelf)
        clickSelf = ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // Index is read at the time of the tap, so the owner gets the card's current position.
            if (iZuzuLabPackPreview) iZuzuLabPackPreview->PreviewPack(Index);
        });
    if (ButtonLinkedMelody)
        clickLinkedMelody = ButtonLinkedMelody->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (iZuzuLabPackPreview && labProduct)
                VodiVoza::LoomTaskExtension::Run(iZuzuLabPackPreview->ActiveLinkedMelody(labProduct->LabProductID, Models::ZuzuLabCategory::LAB_PRODUCT),
                                                 VodiVoza::LoomTaskLevel::LEVEL_0);
        });

    // The fades run one after the other, about a second in total when both images exist. They
    // bring back the alpha that SetTransparent sets to 0.
    if (ImageProduct) co_await engine::tweens::ColorTo(*ImageProduct, engine::Color::White(), 0.5f).AsTask();
    if (!self) co_return;
    if (ImageStamp) co_await engine::tweens::ColorTo(*ImageStamp, engine::Color::White(), 0.5f).AsTask();
}

void ControlLabProductItem::Update() {
    if (!labProduct || !TextDueDate) return;
    const engine::TimeSpan left = labProduct->CloseDate - engine::Clock::UtcNow();
    // Past the closing date the label is no longer written and keeps its last text.
    if (left.Ticks() < 0) return;
    if (labProduct->State == Models::LabProductState::SELLING_UNLIMITED)
        TextDueDate->SetText(L::Get("scene.rozezuz.labproduct.infinite"));
    else
        TextDueDate->SetText(L::Get("scene.rozezuz.remaintime", left.Days(), left.Hours(), left.Minutes()));
}

void ControlLabProductItem::RefreshAlarm() {
    // Does nothing before a product is stored, which is why setup calls it after the assignment.
    if (RectAlarm && labProduct) RectAlarm->SetActive(Helper::RozezuzHelper::IsLabPorductShowAlarm(*labProduct));
}

void ControlLabProductItem::SetTransparent() {
    if (ImageProduct) ImageProduct->color = engine::Color{1, 1, 1, 0};
    if (ImageStamp) ImageStamp->color = engine::Color{1, 1, 1, 0};
}

}  // namespace Tonvale::UI
