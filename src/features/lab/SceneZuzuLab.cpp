/*
 * Runs the lab scene as three views (product choice, product under research, mission list) told
 * apart by labState. OnInit picks the first view and starts InitAsync, which refreshes the
 * account, fills the cards, plays the opening and the tutorial, and may go on to the missions.
 * OnEnterFrame then turns the scroll index into targetProductItem or targetMissionItem, and the
 * button handlers act on that target. Paid or server-side changes go through SendChange, followed
 * by a user update and a refill of the cards. Coroutines that touch members after an await first
 * check a Ref to the scene.
 */
#include "features/lab/SceneZuzuLab.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/characters/SceneZuzuLabSkillHelper.h"
#include "features/lobby/EventPopupHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/gacha/PopupReward3.h"
#include "features/lab/ControlLabMissionItem.h"
#include "features/lab/ControlLabProductItem.h"
#include "features/lab/ControlLinkedMelody.h"
#include "features/lab/ControlProductPackTrackItem.h"
#include "features/lab/ControlRozezuzInfoTutorial.h"
#include "features/lab/ControlRozezuzTutorial.h"
#include "features/lab/RozezuzHelper.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/notices/PopupStoreNotice.h"
#include "features/shop/PopupShopManager.h"
#include "features/story/PopupSimpleEvent.h"
#include "engine/render/Sprite.h"
#include "frame/assets/LoadAsset.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/ISceneParameters.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/characters/Skill.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebRequest.h"
#include "net/WebResponse.h"
#include "net/lab/ApiLabBeginResearch.h"
#include "net/lab/ApiLabCancelResearch.h"
#include "net/lab/ApiLabMissionResearch.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "ui/kit/scroll/UIExtendScrollViewFitZuzuLab.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

constexpr auto kKeepFlags = IndicatorFlags::DO_NOT_OVERRIDE;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ScaleCard(engine::Component* card, float scale, float duration, bool linear) {
    if (!card) return;
    auto tween = engine::tweens::Scale(card->GetTransform(), scale, duration);
    if (linear) tween.SetEase(engine::Ease::Linear);
}

// Copies the card template under `content` until the list holds `count` cards, and hides the cards past it.
template <class Card>
void FitCards(std::vector<engine::Ref<Card>>& cards, std::size_t count, const engine::Ref<Card>& cardTemplate, engine::Component* content) {
    // The list grows but does not shrink: with 5 cards and a count of 3, cards 3 and 4 are hidden
    // and kept for reuse. Without a template or content it can stay shorter than `count`, so
    // callers bound their loops by both sizes. Switching on the cards in use is left to the
    // caller.
    while (cards.size() < count && cardTemplate && content) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(cardTemplate->GetGameObject(), &content->GetGameObject());
        copy->GetTransform().SetLocalScale(engine::Vector3::One());
        cards.push_back(copy->GetComponent<Card>());
    }
    for (std::size_t i = count; i < cards.size(); ++i)
        if (cards[i]) cards[i]->GetGameObject().SetActive(false);
}

engine::Task<void> ShowAlert(std::string text) {
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(text)), true, kKeepFlags);
    co_await alert;
}

engine::Task<bool> Ask(std::string text) {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(std::move(text)), true, kKeepFlags);
    co_await question;
    co_return question.Popup() && question.Popup()->Result;
}

}  // namespace

// The loops over AnimationUi cast their index to AnimationUiType, so the order of that array must
// match the enum's values.
std::string SceneZuzuLab::AnimationUiName(AnimationUiType type) {
    switch (type) {
        case AnimationUiType::CTR_ROZEZUZ_BACKGROUND: return "CTR_ROZEZUZ_BACKGROUND";
        case AnimationUiType::CTR_ROZEZUZ_STEP_PACK: return "CTR_ROZEZUZ_STEP_PACK";
        case AnimationUiType::CTR_BACKBUTTON: return "CTR_BACKBUTTON";
    }
    return {};
}

// The cost labels and the check before paying both take their price from here, which keeps the
// amount shown, asked and compared the same while a discount skill is active.
int64_t SceneZuzuLab::LabPrice(int64_t price) {
    if (!SceneZuzuLabSkillHelper::IsDiscountSkillActive()) return price;
    return SceneZuzuLabSkillHelper::DiscountedPrice(price);
}

void SceneZuzuLab::RunTask(engine::Task<void> task) { LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

// ---- Opening ----

void SceneZuzuLab::OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) {
    SceneManager::PlayBGM("bgm/rozezuz");
    SceneManager::SetBgmPause(false);
    SceneManager::SetBackgroundLoading(L::Get("scene.rozezuz.loading"), ImageBackground ? ImageBackground->GetSprite() : nullptr);
    if (ButtonRozezuzInfoTutorial) ButtonRozezuzInfoTutorial->GetGameObject().SetActive(false);
    SceneZuzuLabSkillHelper::Setup();
    if (ControlCharacterDoctorZuzu) {
        Story::CharacterViewHelper::Setup(*ControlCharacterDoctorZuzu, std::string(DoctorCharacterKey), 0, false);
        Story::CharacterViewHelper::SetCharacterAndDecorationColor(*ControlCharacterDoctorZuzu, Util::ColorTransparentWhite);
    }
    for (size_t i = 0; i < AnimationUi.size(); ++i)
        if (AnimationUi[i]) AnimationUi[i]->AnimationInit(0.0f, AnimationUiName(static_cast<AnimationUiType>(i)), -1.0f);

    // A track handed in by the previous scene sends InitAsync on to the mission list of the
    // track's pack. With play type ROZEZUZ_CURATION the pack is still noted, but the scene stays
    // on the products.
    Models::Track track;
    if (sceneParameters.GetData("track", track)) {
        missionDirecting = true;
        packID = track.PackID;
        Models::PlayType givenPlayType = Models::PlayType::FREE_PLAY;
        if (sceneParameters.GetData("playType", givenPlayType)) {
            playType = givenPlayType;
            if (playType == Models::PlayType::ROZEZUZ_CURATION) missionDirecting = false;
        }
    }
    sceneParameters.GetData("product", dirodivoName);
    sceneParameters.GetData("labProductID", sceneParamlabProductID);

    // The last card must be able to reach the centre.
    if (ScrollViewProduct && ContentProduct && ProductItemTemplate)
        ContentProduct->padding.right =
            engine::RectTransformOf(ScrollViewProduct->GetGameObject())->Width() - engine::RectTransformOf(ProductItemTemplate->GetGameObject())->Width();
    // The mission list gets the same room at its end: a view 1000 wide with cards 300 wide gives a
    // right padding of 700.
    if (ScrollViewMission && ContentMission && MissionItemTemplate)
        ContentMission->padding.right =
            engine::RectTransformOf(ScrollViewMission->GetGameObject())->Width() - engine::RectTransformOf(MissionItemTemplate->GetGameObject())->Width();

    BindButtons();
    const auto user = Global::User();
    const bool researching = user && user->Profile() && user->Profile()->OnResearchLabProductPkOrZero != 0;
    if (researching)
        EnterProductSelected();
    else
        EnterSelectProduct();
    // Started after a view was entered, because CheckTutorial, SetTutorial and the choice of the
    // first card read labState. The labProductTargeted call inside EnterProductSelected has no
    // target card yet at this point and returns at once.
    RunTask(InitAsync());
}

void SceneZuzuLab::BindButtons() {
    const auto bind = [this](const engine::Ref<CButton>& button, std::function<void()> action) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([action = std::move(action)](const engine::Unit&) { action(); }));
    };
    bind(ButtonClose, [this] { OnClickClose(); });
    bind(ButtonSelectPack, [this] { RunTask(SelectPack()); });
    bind(ButtonCancelPack, [this] { RunTask(UnSelectPack()); });
    // A locked product is answered with an alert; the two complete-pack buttons below go to the
    // missions without that test.
    bind(ButtonStartPack, [this] {
        if (targetProductItem && targetProductItem->IsLocked) {
            PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.rozezuz.islock")), true, kKeepFlags);
            return;
        }
        if (const auto product = TargetProduct()) RunTask(SetStateMission(product->PackID));
    });
    const auto startComplete = [this] {
        if (const auto product = TargetProduct()) RunTask(SetStateMission(product->PackID));
    };
    bind(ButtonStartCompletePack, startComplete);
    bind(ButtonStartCompletePack2, startComplete);
    bind(ButtonResearchMission, [this] {
        const auto mission = TargetMission();
        if (!mission) return;
        // A mission with a curation opens the linked melody panel in place of the direct question
        // and payment in ResearchMission.
        if (mission->HasCuration)
            RunTask(ActiveLinkedMelody(mission->LabMissionID, Models::ZuzuLabCategory::LAB_MISSION));
        else
            RunTask(ResearchMission());
    });
    bind(ButtonCloseCompletePopup, [this] { CloseCompletePanel(); });
    bind(ButtonRozezuzInfoTutorial, [this] { RunTask(ClickButtonInfoTutorial()); });
}

// The steps are awaited in order because they build on one another: account data, cards, end of
// the loading screen, opening animations, tutorial, then the jump to the missions. The scene can
// be closed during a wait, hence the test of `self` after each one.
engine::Task<void> SceneZuzuLab::InitAsync() {
    engine::Ref<SceneZuzuLab> self(*this);
    const auto user = Global::User();
    ActiveLoading();
    if (user) co_await user->UpdateLabs();
    if (!self) co_return;
    InactiveLoading();
    // Has to follow UpdateLabs, whose missions and unlocks it reads, and come before
    // SetupLabProducts, which would otherwise still choose the card named by dirodivoName.
    CheckTutorial();
    co_await SetupLabProducts(false);
    if (!self) co_return;
    co_await SceneManager::BackgroundLoadingClose();
    if (!self) co_return;
    RunTask(Story::CharacterViewHelper::FadeShowCharacterAndDecoration(ControlCharacterDoctorZuzu, engine::Color::White(), 0.5f, 1.0f));
    // Starts at 1 because entry 0, the background, is played and awaited below; the others run
    // alongside it without being awaited.
    for (size_t i = 1; i < AnimationUi.size(); ++i)
        if (AnimationUi[i])
            RunTask(AnimationUi[i]->ForcePlay(1.0f, AnimationUiName(static_cast<AnimationUiType>(i)), true, nullptr));
    if (!AnimationUi.empty() && AnimationUi[0]) {
        co_await AnimationUi[0]->ForcePlay(1.0f, AnimationUiName(AnimationUiType::CTR_ROZEZUZ_BACKGROUND), true, nullptr);
        if (!self) co_return;
    }
    co_await SetTutorial();
    if (!self) co_return;

    // Both the scroll index and targetProductItem are moved to the pack's card before the missions
    // open, since the mission view takes its product from TargetProduct. Hidden spare cards are
    // passed over by the ActiveSelf test, as they can still hold an older product.
    if (missionDirecting) {
        for (size_t i = 0; i < productItemList.size(); ++i) {
            const auto& card = productItemList[i];
            if (card && card->GetGameObject().ActiveSelf() && card->labProduct && card->labProduct->PackID == packID) {
                if (ScrollViewProduct) ScrollViewProduct->index = static_cast<int32_t>(i);
                targetProductItem = card;
                break;
            }
        }
        co_await SetStateMission(packID);
        if (!self) co_return;
    }

    loaded = true;
    if (SceneZuzuLabSkillHelper::IsDiscountSkillActive()) {
        for (const auto& skill : SceneZuzuLabSkillHelper::DiscountSkills()) {
            co_await ToastMessageManager::SetToastCharacterSkillMessage(skill, 0);
            if (!self) co_return;
        }
        co_await ToastMessageManager::ShowAllToastSkillMessage();
        if (!self) co_return;
    }
    // Set last, after the tutorial, a possible jump to the missions and the skill toasts have been
    // waited for.
    IsOpened = true;
}

// ---- Product list ----

engine::Task<void> SceneZuzuLab::SetupLabProducts(bool resetGraphic) {
    engine::Ref<SceneZuzuLab> self(*this);
    const auto user = Global::User();
    // The products are copied out of the user's list, so the sort leaves that list alone and the
    // copies stay valid while the cards below are awaited one by one.
    std::vector<Models::LabProduct> products;
    if (user && user->LabProducts)
        for (const auto& product : *user->LabProducts)
            if (Helper::RozezuzHelper::IsLabProductReleased(product)) products.push_back(product);
    std::stable_sort(products.begin(), products.end(),
                     [](const Models::LabProduct& a, const Models::LabProduct& b) { return a.Order < b.Order; });

    FitCards(productItemList, products.size(), ProductItemTemplate, ContentProduct.Get());
    for (size_t i = 0; i < products.size() && i < productItemList.size(); ++i) {
        const auto card = productItemList[i];
        if (!card) continue;
        if (resetGraphic) card->SetTransparent();
        card->GetGameObject().SetActive(true);
        co_await card->SetupAsync(products[i], this, static_cast<int32_t>(i));
        if (!self) co_return;
    }
    // Cards past this count are hidden leftovers, so the loops and the clamp that use productCount
    // do not reach them. The smaller size counts because FitCards may have made fewer cards than
    // there are products.
    productCount = static_cast<int32_t>(std::min(products.size(), productItemList.size()));

    // Sets a default index from the view and the last choice; the scene parameters below may
    // replace it.
    SetScrollViewIndexToTargetedProduct();
    if (ScrollViewProduct) {
        int32_t chosen = -1;
        for (int32_t i = 0; i < productCount && chosen < 0; ++i) {
            const auto& card = productItemList[static_cast<size_t>(i)];
            // The name has priority: when one is given, the product ID is not tried, even if no
            // card bears that name. With no match `chosen` stays -1 and the default index stands.
            if (!dirodivoName.empty()) {
                if (card && card->labProduct && card->labProduct->Name() == dirodivoName) chosen = i;
            } else if (sceneParamlabProductID != 0) {
                if (card && card->labProduct && card->labProduct->LabProductID == sceneParamlabProductID) chosen = i;
            }
        }
        if (chosen >= 0) ScrollViewProduct->index = chosen;
        // The range test covers an empty list too: with productCount 0 no index passes and the
        // target is left as it was.
        if (ScrollViewProduct->index < productCount && ScrollViewProduct->index >= 0)
            targetProductItem = productItemList[static_cast<size_t>(ScrollViewProduct->index)];
    }
    loaded = true;
    labProductTargeted(false);
}

// While choosing, the index goes to the pack that labProductTargeted last saved; during research,
// to the product named in the profile. In the mission view it is left alone. A missing product
// gives -1, which max turns into 0, the first card. As the branch depends on labState, enter the
// view before calling SetupLabProducts.
void SceneZuzuLab::SetScrollViewIndexToTargetedProduct() {
    if (!ScrollViewProduct) return;
    const auto user = Global::User();
    const auto indexWhere = [this](const std::function<bool(const Models::LabProduct&)>& matches) {
        for (int32_t i = 0; i < productCount; ++i) {
            const auto& card = productItemList[static_cast<size_t>(i)];
            if (card && card->labProduct && matches(*card->labProduct)) return i;
        }
        return -1;
    };
    if (labState == LabState::SELECT_PRODUCT) {
        const int32_t lastPack = UserConfigs::ZuzuLabLastTargetedPackId.Value();
        ScrollViewProduct->index = std::max(0, indexWhere([&](const Models::LabProduct& p) { return p.PackID == lastPack; }));
    } else if (labState == LabState::PRODUCT_SELECTED) {
        const int64_t researched = user && user->Profile() ? user->Profile()->OnResearchLabProductPkOrZero : 0;
        ScrollViewProduct->index = std::max(0, indexWhere([&](const Models::LabProduct& p) { return p.LabProductID == researched; }));
    }
}

// ---- Targeting ----

void SceneZuzuLab::OnEnterFrame(float) {
    // SetupLabMission clears this flag while it refills the cards, so that no target is taken from
    // a half-filled list.
    if (!loaded) return;
    if (labState != LabState::MISSION) {
        if (!ScrollViewProduct || productCount == 0) return;
        // The scroll index can lie outside the filled cards; an index of 7 with 5 products gives
        // card 4.
        const int32_t index = std::clamp(ScrollViewProduct->index, 0, productCount - 1);
        const auto card = productItemList[static_cast<size_t>(index)];
        // The first target is taken silently, and a later change plays the scroll sound. Comparing
        // card pointers keeps the redraw to frames in which the target has changed.
        if (!targetProductItem) {
            targetProductItem = card;
            labProductTargeted(false);
        } else if (targetProductItem.Get() != card.Get()) {
            targetProductItem = card;
            labProductTargeted(true);
        }
        return;
    }
    if (ScrollViewMission && missionCount > 0) {
        const int32_t index = std::clamp(ScrollViewMission->index, 0, missionCount - 1);
        const auto card = labMissionItemList[static_cast<size_t>(index)];
        // Same scheme as for products: the sound is left out when there was no mission target
        // before.
        if (targetMissionItem.Get() != card.Get()) {
            const bool hadTarget = static_cast<bool>(targetMissionItem);
            targetMissionItem = card;
            labMissionTargeted(hadTarget);
        }
    }
    const auto product = TargetProduct();
    if (!product || !TextMissionRemainTime) return;
    if (product->State == Models::LabProductState::SELLING_UNLIMITED)
        TextMissionRemainTime->SetText(L::Get("scene.rozezuz.labmission.unlimited"));
    else
        TextMissionRemainTime->SetText(
            L::Get("scene.rozezuz.labmission.remaintime", product->CloseDate.Year(), product->CloseDate.Month(), product->CloseDate.Day()));
}

void SceneZuzuLab::labProductTargeted(bool sfx) {
    const auto product = TargetProduct();
    if (!product) return;
    // With the preview open, the track list has to follow the new target. Callers set
    // targetProductItem first, as the product is read from it.
    if (isShowPreview && RectPreview && RectPreview->ActiveSelf()) SetTracks();
    const auto user = Global::User();
    const bool owned = user && user->GetLabProductUnlock(product->LabProductID);
    const bool researched = user && user->Profile() && product->LabProductID == user->Profile()->OnResearchLabProductPkOrZero;
    // Ownership comes before research: an owned product shows the completed parts and neither
    // progress part. If it is not owned, RectProgress or RectNotProgress shows, depending on
    // whether it is the product in the profile.
    SetActive(RectProgress, researched && !owned);
    SetActive(RectNotProgress, !researched && !owned);
    SetActive(RectCompletedPack, owned);
    SetActive(RectCompletedPack2, owned);
    SetActive(RectNotCompletedPack, !owned);
    // Saved for SetScrollViewIndexToTargetedProduct, which returns to this pack when the product
    // choice is filled again.
    UserConfigs::ZuzuLabLastTargetedPackId.SetValue(static_cast<int32_t>(product->PackID));
    if (sfx) SceneManager::PlaySfx("sfx/sfx_scroll_zuzu");
}

// ---- Track preview ----

void SceneZuzuLab::PreviewPack(int32_t index) {
    // Read before the target moves, because it decides between toggling and centring. With card 2
    // targeted, a tap on 2 flips isShowPreview and opens the preview, and another tap on 2 closes
    // it. A tap on 4 makes 4 the target and takes the closing path. Passing -1 keeps the target
    // and so counts as a tap on it.
    const int32_t previous = targetProductItem ? targetProductItem->Index : -1;
    if (index != -1 && index < productCount) {
        if (ScrollViewProduct) ScrollViewProduct->index = index;
        targetProductItem = productItemList[static_cast<size_t>(index)];
    }
    labProductTargeted(false);
    const auto card = targetProductItem;
    if (!card) return;
    // Locked until the fade has ended, so that a quick second tap cannot start the opposite fade;
    // `opened` and `closed` both unlock it.
    if (card->ButtonSelf) card->ButtonSelf->SetInteractable(false);
    engine::Ref<SceneZuzuLab> self(*this);

    if (previous == card->Index) isShowPreview = !isShowPreview;
    if (previous == card->Index && isShowPreview) {
        // The product is saved as seen before the refresh, so that the badge is worked out with
        // that already known.
        Helper::RozezuzHelper::SaveLabProductShown(*card->labProduct);
        card->RefreshAlarm();
        SceneManager::PlaySfx("sfx/sfx_mission_select");
        SetActive(RectPreview, true);
        SetTracks();
        // The rows are filled straight away, but their parent is switched on when the background
        // has faded in. Without a background image the same step runs at once. The linked melody
        // part is hidden while the preview is open.
        const auto opened = [self, card] {
            if (!self) return;
            SetActive(self->RectTrackParent, true);
            if (card && card->ButtonSelf) card->ButtonSelf->SetInteractable(true);
            if (card) SetActive(card->RectLinkedMelody, false);
        };
        if (ImagePreviewBackground)
            engine::tweens::ColorTo(*ImagePreviewBackground, engine::Color::White(), 0.5f).OnComplete(opened);
        else
            opened();
        return;
    }
    if (previous != card->Index) isShowPreview = false;
    Helper::RozezuzHelper::SaveLabProductShown(*card->labProduct);
    card->RefreshAlarm();
    SceneManager::PlaySfx("sfx/sfx_mission_unsel");
    SetActive(RectPreviewItems, false);
    // Takes back the 1.1 scale that SetTracks gave the targeted card.
    ScaleCard(card.Get(), 1.0f, 0.15f, false);
    // RectPreview stays active until the fade is over, and the linked melody part returns if the
    // card had it open.
    const auto closed = [self, card] {
        if (!self) return;
        SetActive(self->RectPreview, false);
        if (card && card->ButtonSelf) card->ButtonSelf->SetInteractable(true);
        if (card) SetActive(card->RectLinkedMelody, card->LinkedMelodyOpened);
    };
    if (ImagePreviewBackground)
        engine::tweens::ColorTo(*ImagePreviewBackground, Util::ColorTransparentWhite, 0.5f).OnComplete(closed);
    else
        closed();
}

void SceneZuzuLab::SetTracks() {
    const auto card = targetProductItem;
    if (!card || !card->labProduct) return;
    // The last target may still be enlarged, so the other cards go back to 1.0 before this one
    // grows to 1.1.
    for (const auto& other : productItemList)
        if (other && other.Get() != card.Get()) ScaleCard(other.Get(), 1.0f, 0.15f, false);
    ScaleCard(card.Get(), 1.1f, 0.1f, true);
    Helper::RozezuzHelper::SaveLabProductShown(*card->labProduct);
    card->RefreshAlarm();
    const auto user = Global::User();
    std::vector<Models::Track> tracks;
    const int64_t productPack = card->labProduct->PackID;
    // If the pack is not among the user's packs, the track list stays empty and the loop below
    // hides all rows.
    const bool packKnown = user && FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == productPack; });
    if (packKnown && user->Tracks)
        for (const auto& track : *user->Tracks)
            if (track.PackID == productPack) tracks.push_back(track);
    engine::GameObject* parent = RectTrackParent.Get();
    while (productPackTrackItems.size() < tracks.size() && TrackItemTemplate && parent) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(TrackItemTemplate->GetGameObject(), parent);
        copy->GetTransform().SetLocalScale(engine::Vector3::One());
        productPackTrackItems.push_back(copy->GetComponent<ControlProductPackTrackItem>());
    }
    // Rows are reused between products: with 6 rows and 4 tracks, rows 0 to 3 are filled and rows
    // 4 and 5 are hidden.
    for (size_t i = 0; i < productPackTrackItems.size(); ++i) {
        const auto& item = productPackTrackItems[i];
        if (!item) continue;
        item->GetGameObject().SetActive(i < tracks.size());
        if (i < tracks.size()) item->Setup(tracks[i], this, true, true);
    }
    // The rows now stand for other tracks, so their play state is reset once they are filled.
    SetTracksStatusDefault();
}

void SceneZuzuLab::SetTracksStatusDefault() {
    for (const auto& item : productPackTrackItems)
        if (item) item->SetStatusDefault();
    for (const auto& item : labMissionItemList)
        if (item) item->SetStatusDefault();
}

// ---- Research ----

engine::Task<bool> SceneZuzuLab::SendChange(std::shared_ptr<VodiVoza::WebRequest> request) {
    // On success the spinner is left on, and the caller must call InactiveLoading once it has
    // updated the user data. On failure the message, the redraw and the spinner are dealt with
    // here, so the caller just returns. False can also mean that the scene is gone, which is why
    // callers test their own Ref as well.
    engine::Ref<SceneZuzuLab> self(*this);
    ActiveLoading();
    co_await request->Send();
    if (!self) co_return false;
    if (request->Response->IsSucceed) co_return true;
    // The server may have acted all the same: the account, the research under way with it, is read again and
    // the lab drawn from it, under the spinner, before the player can tap again.
    co_await ShowFailedSpend(request->Response.get(), SpendHoldings::ACCOUNT);
    if (!self) co_return false;
    co_await DrawWhatTheServerHolds();
    if (self) InactiveLoading();
    co_return false;
}

engine::Task<void> SceneZuzuLab::DrawWhatTheServerHolds() {
    engine::Ref<SceneZuzuLab> self(*this);
    const auto product = TargetProduct();
    const auto user = Global::User();
    if (!product || !user) co_return;
    // In the mission view the list is filled again and the view kept; a change of view is needed
    // just for the two product views.
    if (labState == LabState::MISSION) {
        co_await SetupLabMission(product->PackID);
        if (self) labMissionTargeted(false);
        co_return;
    }
    // The view is entered before the cards are filled, because labState tells SetupLabProducts
    // which card to scroll to.
    if (user->Profile() && user->Profile()->OnResearchLabProductPkOrZero == product->LabProductID)
        EnterProductSelected();
    else
        EnterSelectProduct();
    co_await SetupLabProducts(false);
}

engine::Task<void> SceneZuzuLab::SelectPack() {
    engine::Ref<SceneZuzuLab> self(*this);
    const auto product = TargetProduct();
    const auto user = Global::User();
    if (!product || !user) co_return;
    // A locked required pack: the card already shows why, and research does not start.
    if (!user->GetPackUnlock(product->RequiredPackID)) co_return;
    const bool yes = co_await Ask(L::Get("scene.rozezuz.startresearch"));
    if (!self || !yes) co_return;
    auto request = std::make_shared<Api::ApiLabBeginResearch>(product->LabProductID, user->Token);
    const bool sent = co_await SendChange(request);
    if (!self || !sent) co_return;
    // The button goes back under its own parent before the views are rebuilt. ClickNext follows
    // further down, when the new view is drawn, so the walk-through does not run on over the old
    // one.
    if (IsTutorialShowing()) ControlTutorial->ResetButton();
    // The records must be fresh before the cards are set up.
    co_await user->UpdateUserLabMissions();
    if (!self) co_return;
    EnterProductSelected();
    co_await SetupLabProducts(false);
    if (!self) co_return;
    InactiveLoading();
    if (IsTutorialShowing()) ControlTutorial->ClickNext = true;
    SceneManager::PlaySfx("sfx/sfx_rsrch_start");
    labState = LabState::PRODUCT_SELECTED;
}

engine::Task<void> SceneZuzuLab::UnSelectPack() {
    engine::Ref<SceneZuzuLab> self(*this);
    const auto product = TargetProduct();
    const auto user = Global::User();
    if (!product || !user) co_return;
    const bool yes = co_await Ask(L::Get("scene.rozezuz.cancelresearch"));
    if (!self || !yes) co_return;
    auto request = std::make_shared<Api::ApiLabCancelResearch>(product->LabProductID, user->Token);
    const bool sent = co_await SendChange(request);
    if (!self || !sent) co_return;
    co_await user->UpdateUserLabMissions();
    if (!self) co_return;
    InactiveLoading();
    // Entered before the refill, so that SetupLabProducts scrolls to the last targeted pack and
    // not to a product under research.
    EnterSelectProduct();
    co_await SetupLabProducts(false);
    if (!self) co_return;
    labProductTargeted(false);
    SceneManager::PlaySfx("sfx/sfx_rsrch_cancel");
    labState = LabState::SELECT_PRODUCT;
}

// ---- Mission view ----

engine::Task<void> SceneZuzuLab::SetStateMission(int64_t missionPackID) {
    engine::Ref<SceneZuzuLab> self(*this);
    SetActive(StepPack, false);
    SetActive(StepMission, true);
    if (IsTutorialShowing()) {
        // The lifted button belongs to the view just hidden, so it is put back at once; setting
        // ClickNext then ends the wait in WaitNext.
        ControlTutorial->ResetButton();
        ControlTutorial->ClickNext = true;
    }
    co_await SetupLabMission(missionPackID);
    if (!self) co_return;
    labMissionTargeted(false);
    // Set after the list is filled. Until then OnEnterFrame stays in its product branch and does
    // not touch the mission cards.
    labState = LabState::MISSION;
}

engine::Task<void> SceneZuzuLab::SetupLabMission(int64_t missionPackID) {
    engine::Ref<SceneZuzuLab> self(*this);
    // Stops OnEnterFrame from choosing a target while the cards are reused across the awaits
    // below; set again at the end.
    loaded = false;
    const auto user = Global::User();
    std::vector<Models::LabMission> missions;
    if (user && user->LabMissions)
        for (const auto& mission : *user->LabMissions)
            if (mission.PackID == missionPackID) missions.push_back(mission);
    FitCards(labMissionItemList, missions.size(), MissionItemTemplate, ContentMission.Get());
    const size_t used = std::min(missions.size(), labMissionItemList.size());
    // The used cards are cleared in a pass of their own, because the next loop waits at each card
    // and the later ones would meanwhile show their old contents.
    for (size_t i = 0; i < used; ++i)
        if (labMissionItemList[i]) labMissionItemList[i]->SetTransparent();
    for (size_t i = 0; i < used; ++i) {
        const auto card = labMissionItemList[i];
        if (!card) continue;
        card->GetGameObject().SetActive(true);
        co_await card->SetupAsync(missions[i], this, this);
        if (!self) co_return;
    }
    missionCount = static_cast<int32_t>(used);
    // Looks for the first listed mission that is not COMPLETED, one without a record included, and
    // takes its Order as the card index. With all of them completed the index stays where it was.
    for (const auto& mission : missions) {
        const auto* record = Helper::RozezuzHelper::FindUserLabMission(mission.LabMissionID);
        if (!record || record->State != Models::UserLabMissionState::COMPLETED) {
            if (ScrollViewMission) ScrollViewMission->index = mission.Order;
            break;
        }
    }
    if (ScrollViewMission && missionCount > 0) {
        // Keeps the index inside the list: an Order of 6 with 5 cards gives 4. The target is set
        // here so that labMissionTargeted can be called right after.
        ScrollViewMission->index = std::clamp(ScrollViewMission->index, 0, missionCount - 1);
        targetMissionItem = labMissionItemList[static_cast<size_t>(ScrollViewMission->index)];
    }
    loaded = true;
}

void SceneZuzuLab::labMissionTargeted(bool sfx) {
    const auto mission = TargetMission();
    const auto user = Global::User();
    if (!mission || !targetMissionItem) return;
    const auto* record = Helper::RozezuzHelper::FindUserLabMission(mission->LabMissionID);
    // A mission without a record is treated as PROCEEDING, and so cannot be paid.
    const auto state = record ? record->State : Models::UserLabMissionState::PROCEEDING;
    SetActive(RectMissionProgress, !targetMissionItem->IsLocked);
    SetActive(RectMissionNotProgress, targetMissionItem->IsLocked);
    // COMPLETED overrides the choice made from IsLocked just above: both progress parts are hidden
    // and the completed part shows.
    if (state == Models::UserLabMissionState::COMPLETED) {
        SetActive(RectMissionProgress, false);
        SetActive(RectMissionNotProgress, false);
        SetActive(RectMissionCompleted, true);
    } else {
        SetActive(RectMissionCompleted, false);
    }
    // Payment is open in the REWARD state alone. Before it the mission is still to be cleared, and
    // after it the state is COMPLETED.
    const bool payable = state == Models::UserLabMissionState::REWARD;
    if (ButtonResearchMission) ButtonResearchMission->SetInteractable(payable);
    if (ImageMissionDisabled) ImageMissionDisabled->GetGameObject().SetActive(!payable);
    if (ImageResearchMoneyType) ImageResearchMoneyType->SetSprite(Theme::Picture("sprite/itemicon/itemicon_" + mission->MoneyType));
    // Both labels get the price, and HasCuration decides which of the two is visible.
    const std::string price = std::to_string(LabPrice(mission->Price));
    if (TextMissionResearchCost) {
        TextMissionResearchCost->SetText(price);
        TextMissionResearchCost->GetGameObject().SetActive(!mission->HasCuration);
    }
    if (TextMissionResearchCostCuration) {
        TextMissionResearchCostCuration->SetText(price);
        TextMissionResearchCostCuration->GetGameObject().SetActive(mission->HasCuration);
    }
    if (sfx) SceneManager::PlaySfx("sfx/sfx_scroll_zuzu");
}

engine::Task<void> SceneZuzuLab::ResearchMission() {
    engine::Ref<SceneZuzuLab> self(*this);
    const auto mission = TargetMission();
    const auto user = Global::User();
    if (!mission || !user) co_return;
    // Worked out once, so the question and the check of the player's holdings use the same amount
    // even if the discount changes while the dialog is open.
    const int64_t price = LabPrice(mission->Price);
    const bool yes = co_await Ask(L::Get("scene.rozezuz.excuteresearch", L::Get("word." + mission->MoneyType), price));
    if (!self || !yes) co_return;
    // Checked here to lead the player to a way of getting more without sending a request. The
    // amount is read after the answer, as it may have changed during the dialog.
    if (user->GetItemAmount(mission->MoneyType) < price) {
        co_await ShowLessMoney(mission->MoneyType);
        co_return;
    }
    auto request = std::make_shared<Api::ApiLabMissionResearch>(mission->LabMissionID, user->Token);
    const bool sent = co_await SendChange(request);
    if (!self || !sent) co_return;
    SceneManager::PlaySfx("sfx/sfx_achievement");
    // The new record has to be loaded first: SetupLabMission reads it to move on to the next open
    // mission, and labMissionTargeted reads it for the button.
    co_await user->UpdateUserLabMissions();
    if (!self) co_return;
    InactiveLoading();
    if (const auto product = TargetProduct()) {
        co_await SetupLabMission(product->PackID);
        if (!self) co_return;
    }
    labMissionTargeted(false);
    // The alert is awaited before the story opens, so the two popups do not overlap.
    co_await ShowAlert(L::Get("scene.rozezuz.labproduct.completeresearch"));
    if (!self) co_return;
    SceneManager::PlaySfx("sfx/sfx_open");
    co_await Util::ShowStoryPopup(*mission);
    if (!self) co_return;
    labState = LabState::MISSION;
}

// Two money types have an alert and an event popup of their own; for the others the player is
// asked and a yes opens the shop on its currency tab. No member is used, so the awaits need no
// check of the scene.
engine::Task<void> SceneZuzuLab::ShowLessMoney(std::string moneyType) {
    if (moneyType == "energy.green") {
        co_await ShowAlert(L::Get("global.lessenergy"));
        auto event = PopupManager::ShowPopupAsync<PopupSimpleEvent>(PopupSimpleEventArgs(EventKey::LESS_ENERGY), true, kKeepFlags);
        co_await event;
        co_return;
    }
    if (moneyType == "darkmatter") {
        co_await ShowAlert(L::Get("global.lessdarkmatter"));
        auto event = PopupManager::ShowPopupAsync<PopupSimpleEvent>(PopupSimpleEventArgs(EventKey::LESS_DARKMATTER), true, kKeepFlags);
        co_await event;
        co_return;
    }
    const bool yes = co_await Ask(L::Get("global.lessitem", L::Get("word." + moneyType)));
    if (yes) PopupManager::ShowPopup<PopupShopManager>(PopupShopManagerArgs(ShopTabType::CURRENCY, "none", 0), true, kKeepFlags);
}

// ---- Completion ----

engine::Task<void> SceneZuzuLab::ProductCompleted(int64_t) {
    engine::Ref<SceneZuzuLab> self(*this);
    // The work is done on the targeted product; the ID passed in is not read. The shared pointer
    // keeps this product alive for its RewardItems, though the cards are filled again before the
    // reward popup opens.
    const auto product = TargetProduct();
    const auto user = Global::User();
    if (!product || !user) co_return;
    ActiveLoading();
    if (const auto* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == product->PackID; })) {
        std::string key = pack->PackItemKey.value_or(std::string());
        // A key such as "ABC" gives "dirodivopack.abc". The lambda takes an unsigned char because
        // std::tolower is undefined for negative values other than EOF.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        auto cover = std::make_shared<VodiVoza::LoadAssetSprite>("dirodivopack." + key);
        co_await cover->Load(nullptr);
        if (!self) co_return;
        // A pack without a cover of its own keeps the lab's product picture.
        if (ImageCompleteLabProductCover && cover->Result) ImageCompleteLabProductCover->SetSprite(cover->Result);
    }
    co_await SetupLabMission(product->PackID);
    if (!self) co_return;
    co_await SetupLabProducts(false);
    if (!self) co_return;
    InactiveLoading();
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(product->RewardItems), true, kKeepFlags);
    co_await reward;
    if (!self) co_return;
    // Shown after the reward popup has closed, so that the panel does not appear behind it.
    SetActive(RectCompleteLabProduct, true);
}

void SceneZuzuLab::CloseCompletePanel() {
    SetActive(RectCompleteLabProduct, false);
    SceneManager::SetBgmPause(false);
    if (UserConfigs::ClickStoreReview.Value())
        PopupManager::ShowPopup<PopupStoreNotice>(PopupStoreNoticeArgs(std::string()), true, kKeepFlags);
}

// ---- Plays ----

void SceneZuzuLab::ActiveTempPlay(const Models::Track& track) {
    // The track is copied into shared ownership, because the popup outlives this call and the
    // caller's reference may not.
    PopupManager::ShowPopup<PopupGlobalPlayOption2>(
        PopupGlobalPlayOption2Args(std::make_shared<const Models::Track>(track), 0, Models::PlayType::ROZEZUZ_FREE_PLAY, this,
                                   SceneRoot::SCENE_ROZEZUZ_MISSION, std::nullopt, nullptr),
        false, kKeepFlags);
}

engine::Task<void> SceneZuzuLab::ActiveLinkedMelody(int64_t id, Models::ZuzuLabCategory category) {
    engine::Ref<SceneZuzuLab> self(*this);
    // Running previews are stopped before the panel is loaded over the cards.
    SetTracksStatusDefault();
    ActiveLoading();
    if (ControlLinkedMelody) co_await ControlLinkedMelody->SetupAsync(id, category);
    if (!self) co_return;
    InactiveLoading();
}

engine::Task<void> SceneZuzuLab::PlayOptionCloseAction() {
    SceneManager::SetPreviewPause(true);
    SceneManager::SetBgmPause(false);
    co_return;
}

void SceneZuzuLab::ActiveLoading() {
    // This is a plain switch and not a counter: when two operations overlap, the first
    // InactiveLoading hides the spinner for both.
    if (ControlLoading) ControlLoading->GetGameObject().SetActive(true);
}

void SceneZuzuLab::InactiveLoading() {
    if (ControlLoading) ControlLoading->GetGameObject().SetActive(false);
}

// ---- Tutorials ----

void SceneZuzuLab::CheckTutorial() {
    const auto user = Global::User();
    // The conditions from here on match those in SetTutorial and have to stay in step with them.
    // If they differed, the scene could open the missions although the walk-through is due, or
    // drop the requested jump without showing it.
    if (!user || labState != LabState::SELECT_PRODUCT) return;
    const auto* product =
        FirstOf(user->LabProducts, [](const Models::LabProduct& p) { return p.LabProductKey == TutorialLabProductKey; });
    if (!product) return;
    const auto* mission = FirstOf(user->LabMissions, [&](const Models::LabMission& m) { return m.PackID == product->PackID; });
    if (!mission || Helper::RozezuzHelper::FindUserLabMission(mission->LabMissionID) || user->GetLabProductUnlock(product->LabProductID)) return;
    // With the walk-through coming up, the requested jump to a pack or named product is given up,
    // since the walk-through starts from its own product.
    missionDirecting = false;
    dirodivoName.clear();
}

engine::Task<void> SceneZuzuLab::SetTutorial() {
    engine::Ref<SceneZuzuLab> self(*this);
    const auto user = Global::User();
    if (!user || labState != LabState::SELECT_PRODUCT || !ControlTutorial) co_return;
    const auto* product =
        FirstOf(user->LabProducts, [](const Models::LabProduct& p) { return p.LabProductKey == TutorialLabProductKey; });
    if (!product) co_return;
    const auto* mission = FirstOf(user->LabMissions, [&](const Models::LabMission& m) { return m.PackID == product->PackID; });
    if (!mission || Helper::RozezuzHelper::FindUserLabMission(mission->LabMissionID) || user->GetLabProductUnlock(product->LabProductID)) co_return;
    // Falls back to the first card if the tutorial's product is not among those shown. Setting the
    // scroll index is enough, as OnEnterFrame then moves the target.
    int32_t index = 0;
    const std::string name = product->Name();
    for (int32_t i = 0; i < productCount; ++i) {
        const auto& card = productItemList[static_cast<size_t>(i)];
        if (card && card->labProduct && card->labProduct->Name() == name) {
            index = i;
            break;
        }
    }
    if (ScrollViewProduct) ScrollViewProduct->index = index;
    // Called before Show because it clears ClickNext; a value left from an earlier run would end
    // the first wait at once.
    ControlTutorial->SetupIndicator(IndicatorFlags());
    ControlTutorial->GetGameObject().SetActive(true);
    ControlTutorial->Show();
    // Holds InitAsync until the walk-through's object is inactive. The lambda also ends the wait
    // when the scene is gone, so it does not read a dead member.
    co_await engine::WaitUntil([self] { return !self || !self->IsTutorialShowing(); });
}

bool SceneZuzuLab::IsTutorialShowing() const { return ControlTutorial && ControlTutorial->IsShowing(); }

engine::Task<void> SceneZuzuLab::ClickButtonInfoTutorial() {
    // Opened before PlayTutorial, which lifts the panel into the touch root, and closed when the
    // tutorial has been waited for. After the await just a static call follows, so the scene is
    // not checked.
    EventPopupHelper::Open(true, true);
    ToastMessageManager::AddMessage(ToastMessage(L::Get("scene.merolabinfotutorial.toast"), 1.0f));
    RunTask(ToastMessageManager::ShowToastMessage());
    if (InfoTutorial) co_await InfoTutorial->PlayTutorial(true, true);
    EventPopupHelper::Close();
}

// ---- Views and closing ----

void SceneZuzuLab::EnterSelectProduct() {
    SetActive(StepPack, true);
    SetActive(RectSelectPack, true);
    SetActive(StepMission, false);
    SetActive(RectPackSelected, false);
    // StepPack is common to both product views, and they differ in which of its two parts shows.
    // The state set here decides how SetupLabProducts scrolls, so a refill comes after it.
    labState = LabState::SELECT_PRODUCT;
}

void SceneZuzuLab::EnterProductSelected() {
    SetActive(StepPack, true);
    SetActive(RectPackSelected, true);
    SetActive(StepMission, false);
    SetActive(RectSelectPack, false);
    labProductTargeted(false);
    labState = LabState::PRODUCT_SELECTED;
}

void SceneZuzuLab::OnClickClose() {
    const auto hideInfo = [this] {
        if (ButtonRozezuzInfoTutorial) ButtonRozezuzInfoTutorial->GetGameObject().SetActive(false);
    };
    // Close goes back one level at a time: from the missions to a product view, then from an open
    // preview to the product choice, and otherwise out to the lobby.
    if (labState == LabState::MISSION) {
        hideInfo();
        const auto user = Global::User();
        const bool researching = user && user->Profile() && user->Profile()->OnResearchLabProductPkOrZero != 0;
        if (researching)
            EnterProductSelected();
        else
            EnterSelectProduct();
        // The cards are made transparent first, so that they do not show their old state while
        // they are filled again.
        RunTask(SetupLabProducts(true));
        return;
    }
    if (labState == LabState::SELECT_PRODUCT) {
        hideInfo();
        if (RectPreview && RectPreview->ActiveSelf()) {
            // Handing over the target's own index makes PreviewPack treat this as a second tap,
            // which flips isShowPreview and closes the preview.
            PreviewPack(targetProductItem ? targetProductItem->Index : -1);
            return;
        }
    }
    RunTask(ClickButtonClose());
}

engine::Task<void> SceneZuzuLab::ClickButtonClose() {
    engine::Ref<SceneZuzuLab> self(*this);
    if (AnimationClose) AnimationClose->AnimationInit(0.0f, std::string(ClipCloseName), 0.0f);
    // The clips start one after another, CloseAnimationDelay apart, without being awaited. The
    // delay also passes for a missing entry, which keeps the timing of the rest.
    for (size_t i = 0; i < AnimationUi.size(); ++i) {
        if (AnimationUi[i]) RunTask(AnimationUi[i]->ForcePlay(-1.0f, AnimationUiName(static_cast<AnimationUiType>(i)), true, nullptr));
        co_await engine::Delay(CloseAnimationDelay);
        if (!self) co_return;
    }
    if (AnimationClose) {
        // Awaited so that the closing clip has ended before the lobby replaces this scene.
        co_await AnimationClose->ForcePlay(1.0f, std::string(ClipCloseName), true, nullptr);
        if (!self) co_return;
    }
    SceneManager::SceneTo<SceneLobby>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
}

std::shared_ptr<const Models::LabProduct> SceneZuzuLab::TargetProduct() const {
    // Hands out shared ownership, so a handler that keeps the result across an await still has its
    // product when the card has been given another one. Without a target the result is null, which
    // callers have to test.
    return targetProductItem ? targetProductItem->labProduct : nullptr;
}

std::shared_ptr<const Models::LabMission> SceneZuzuLab::TargetMission() const {
    return targetMissionItem ? targetMissionItem->labMission : nullptr;
}

}  // namespace Tonvale::UI
