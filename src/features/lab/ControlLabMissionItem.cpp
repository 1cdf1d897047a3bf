/*
 * Fills one lab mission card from the global User's data, wires its buttons and runs the purchases
 * that complete a product. Both SetupAsync overloads lead to Setup, which finds the product, track
 * and lock state, writes the texts and marks, renews the click subscriptions, then loads the cover
 * and fades the card in. Report and PassMoney differ only in price, currency and request, and
 * share CompleteProduct for the question, the balance check, the sending and the report to the
 * owner. Coroutines that use the card after a wait hold a Ref to it and test that Ref first, since
 * the card may be gone by then.
 */
#include "features/lab/ControlLabMissionItem.h"

#include <utility>

#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/lab/IZuzuLabProductComplete.h"
#include "features/lab/RozezuzHelper.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/songs/ScenePlayList.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebRequest.h"
#include "net/WebResponse.h"
#include "net/lab/ApiLabProductBuy.h"
#include "net/lab/ApiLabProductReport.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// Click callbacks return void and cannot await, so they hand their task over here.
void RunCardTask(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

std::shared_ptr<engine::Sprite> LabMoneyIcon(const std::string& moneyType) { return Theme::Picture("sprite/itemicon/itemicon_" + moneyType); }

}  // namespace

void ControlLabMissionItem::Awake() {
    // The file name is read from track when the lambda is called, so one binding serves each later
    // Setup; without a track it yields an empty string.
    preview.Bind(*this, ImagePlay, SpritePlay, SpritePause, [this] { return track ? track->AudioPreviewFileName : std::string(); });
}

void ControlLabMissionItem::OnDisable() { preview.Stop(); }

void ControlLabMissionItem::SetStatusDefault() { preview.isPlaying.SetValue(false); }

// Both interfaces are kept as raw pointers that the card does not own, so they must stay valid for
// as long as the card can use them. They are stored before Setup wires the buttons that read them.
engine::Task<void> ControlLabMissionItem::SetupAsync(Models::LabMission mission, IZuzuLabProductComplete* complete,
                                                     ITrackPlayList* trackPlayList) {
    iZuzuLabProductComplete = complete;
    iTrackPlayList = trackPlayList;
    return Setup(std::move(mission), false);
}

// Leaves the owner and playlist pointers as they are; on a new card they are null, so a click on
// play does nothing.
engine::Task<void> ControlLabMissionItem::SetupAsync(Models::LabMission mission) { return Setup(std::move(mission), true); }

engine::Task<void> ControlLabMissionItem::Setup(Models::LabMission mission, bool forNotice) {
    // Tested after the cover load below, during which the card may be destroyed.
    engine::Ref<ControlLabMissionItem> self(*this);
    labMission = std::make_shared<const Models::LabMission>(std::move(mission));
    // Hidden first because a card set up again may still show the block from its earlier mission;
    // SetupLastMissionUI shows it again when it applies.
    LabCards::Show(ObjectLastMission, false);
    const auto user = Global::User();
    // Cleared so that a missing user or a failed lookup leaves nothing of the previous mission on
    // the card.
    labProduct = nullptr;
    track = nullptr;
    const Models::Pack* pack = nullptr;
    int32_t packMissions = 0;
    IsLocked = false;
    if (user) {
        // Product and track are copied, so the card does not depend on the User's lists later. The
        // pack stays a plain pointer and is therefore used only before the first co_await.
        if (const auto* product = FirstOf(user->LabProducts, [&](const Models::LabProduct& p) { return p.PackID == labMission->PackID; }))
            labProduct = std::make_shared<const Models::LabProduct>(*product);
        pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == labMission->PackID; });
        if (const auto* found = FirstOf(user->Tracks, [&](const Models::Track& t) {
                return t.PackID == labMission->PackID && t.StageNum == labMission->Order;
            }))
            track = std::make_shared<const Models::Track>(*found);
        if (user->LabMissions)
            for (const auto& other : *user->LabMissions) {
                if (other.PackID != labMission->PackID) continue;
                ++packMissions;
                // Order counts from 0 within a pack. A mission of Order 2 looks at the one of
                // Order 1 and is locked if that has no record or is not COMPLETED. Order 0 is
                // never locked, and neither is a mission whose predecessor is not in the list.
                if (other.Order == labMission->Order - 1 && labMission->Order > 0) {
                    const auto* record = Helper::RozezuzHelper::FindUserLabMission(other.LabMissionID);
                    IsLocked = !record || record->State != Models::UserLabMissionState::COMPLETED;
                }
            }
    }
    const auto* record = Helper::RozezuzHelper::FindUserLabMission(labMission->LabMissionID);
    // A mission without a user record counts as just begun.
    const auto state = record ? record->State : Models::UserLabMissionState::PROCEEDING;

    // The notice ignores the recorded state: the card is unlocked, with glow and reward mark on,
    // whatever the user's records say.
    if (forNotice) {
        IsLocked = false;
        LabCards::Show(ImageBackgroundNormal, true);
        LabCards::Show(ImageBackgroundGlow, true);
        LabCards::Show(ImageBackgroundComplete, false);
        LabCards::Show(RectReward, true);
        LabCards::Show(RectProceeding, true);
        LabCards::Show(RectCompleted, false);
        LabCards::Show(RectLocked, false);
    } else {
        // COMPLETED swaps the normal background and progress area for the completed ones. REWARD
        // keeps the normal ones and adds glow and reward mark on top. The lock mark depends on the
        // previous mission alone, not on this state.
        const bool completed = state == Models::UserLabMissionState::COMPLETED;
        const bool reward = state == Models::UserLabMissionState::REWARD;
        LabCards::Show(ImageBackgroundNormal, !completed);
        LabCards::Show(RectProceeding, !completed);
        LabCards::Show(ImageBackgroundComplete, completed);
        LabCards::Show(RectCompleted, completed);
        LabCards::Show(ImageBackgroundGlow, reward);
        LabCards::Show(RectReward, reward);
        LabCards::Show(RectLocked, IsLocked);
    }
    if (ButtonStory) ButtonStory->SetInteractable(labMission->StoryCategory != Models::LabMissionStoryCategory::NONE);

    if (TextPackTitle) TextPackTitle->SetText(pack ? pack->Title() : std::string());
    // Order 0 is shown as "No.1".
    if (TextMissionNumber) TextMissionNumber->SetText(engine::Format("No.{0}", labMission->Order + 1));
    if (TextTrackTitle) TextTrackTitle->SetText(track ? track->Title : std::string());
    if (TextArtist) TextArtist->SetText(track ? track->Artist.Name : std::string());
    // The notice shows each goal as reached, so a goal of 10 reads "10/10"; in the list a missing
    // record reads "0/10".
    const int64_t current0 = forNotice ? labMission->Goal0 : (record ? record->Current0 : 0);
    const int64_t current1 = forNotice ? labMission->Goal1 : (record ? record->Current1 : 0);
    const auto showGoal = [](const engine::Ref<CRichText>& category, const engine::Ref<CRichText>& progress, Models::LabMissionCategory kind,
                             const std::string& name, int64_t current, int64_t goal) {
        // An EMPTY category means the mission does not use this goal slot, so both its texts are
        // hidden.
        const bool shown = kind != Models::LabMissionCategory::EMPTY;
        if (category) {
            category->SetText(name);
            category->GetGameObject().SetActive(shown);
        }
        if (progress) {
            progress->SetText(engine::Format("{0}/{1}", current, goal));
            progress->GetGameObject().SetActive(shown);
        }
    };
    showGoal(TextCategory0, TextProgress0, labMission->Category0, labMission->CategoryString0(), current0, labMission->Goal0);
    showGoal(TextCategory1, TextProgress1, labMission->Category1, labMission->CategoryString1(), current1, labMission->Goal1);

    // Setup may run again on the same card, so old handlers go first; otherwise a card that no
    // longer shows a last mission would keep its report and pass handlers. This must come before
    // SetupLastMissionUI, which subscribes clickPassMoney anew.
    clickStory.Dispose();
    clickPlay.Dispose();
    clickGoPlaylist.Dispose();
    clickPreview.Dispose();
    clickReport.Dispose();
    clickPassMoney.Dispose();
    // With Orders running from 0, the last of five missions has Order 4, and 5 == 4 + 1. The block
    // also needs a product to sell and is left out of the notice.
    if (!forNotice && labProduct && packMissions == labMission->Order + 1) {
        SetupLastMissionUI();
        if (ButtonReport)
            clickReport = ButtonReport->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
                if (labProduct) RunCardTask(Report(labProduct->LabProductID));
            });
    }
    if (ButtonGoPlaylist) clickGoPlaylist = ButtonGoPlaylist->OnClickAsObservable().Subscribe([this](const engine::Unit&) { RunCardTask(GoPlaylist()); });
    if (ButtonPlay)
        clickPlay = ButtonPlay->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // Needs both an owner to start the play and a track found for this mission.
            if (iZuzuLabProductComplete && track) iZuzuLabProductComplete->ActiveTempPlay(*track);
        });
    if (ButtonStory)
        clickStory = ButtonStory->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (labMission) RunCardTask(Util::ShowStoryPopup(*labMission));
        });
    if (ButtonPlayPreview) clickPreview = ButtonPlayPreview->OnClickAsObservable().Subscribe([this](const engine::Unit&) { preview.Toggle(iTrackPlayList); });

    if (RawImageCover) {
        std::string coverFile;
        // Without a track the name stays empty, and LoadCover is still called with it.
        if (track) coverFile = track->CoverFileName;
        auto cover = LabCards::LoadCover(engine::Ref<engine::Component>(*this), RawImageCover, std::move(coverFile), true);
        co_await cover;
        if (!self) co_return;
    }
    // The backgrounds keep the theme's tint and only become opaque.
    if (ImageBackgroundNormal) engine::tweens::Fade(*ImageBackgroundNormal, 1.0f, 0.5f);
    if (ImageBackgroundComplete) engine::tweens::Fade(*ImageBackgroundComplete, 1.0f, 0.5f);
    // Only the cover's fade is awaited. The background fades were started just before with the
    // same 0.5 duration, so the task ends about when the whole card is visible.
    if (RawImageCover) co_await engine::tweens::ColorTo(*RawImageCover, engine::Color::White(), 0.5f).AsTask();
}

// Fills the report and promotion block and makes it visible as its last step, so an early return
// leaves it hidden.
void ControlLabMissionItem::SetupLastMissionUI() {
    const auto user = Global::User();
    if (!user || !labProduct || !labMission) return;
    if (ControlPackIconLoader)
        if (const auto* pack = FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == labMission->PackID; }))
            ControlPackIconLoader->SetPackIconImage(*pack);
    // The report price goes through LabPrice, here and in Report, so the card and the question
    // show the same amount. The promotion price is used as stored in both places.
    if (TextReportPrice) TextReportPrice->SetText(std::to_string(SceneZuzuLab::LabPrice(labProduct->Price)));
    if (ImageMoneyType) ImageMoneyType->SetSprite(LabMoneyIcon(labProduct->MoneyType));
    if (TextPassMoneyPrice) TextPassMoneyPrice->SetText(std::to_string(labProduct->BuyPrice));
    if (ImageMoneyPassMoneyType) ImageMoneyPassMoneyType->SetSprite(LabMoneyIcon(labProduct->BuyMoneyType));
    const auto* record = Helper::RozezuzHelper::FindUserLabMission(labMission->LabMissionID);
    const bool owned = user->GetLabProductUnlock(labProduct->LabProductID);
    // Exactly one of three looks results. An owned product shows the complete mark, whatever the
    // mission's state. If it is not owned and this mission is not COMPLETED, reporting is covered
    // and the promotion offer appears. If it is not owned but the mission is COMPLETED, only the
    // caution mark shows.
    const bool pending = (!record || record->State != Models::UserLabMissionState::COMPLETED) && !owned;
    LabCards::Show(ImageDisableReport, pending);
    LabCards::Show(RectMoneyPass, pending);
    LabCards::Show(ImageReportComplete, owned);
    LabCards::Show(ImageCaution, !pending && !owned);
    if (ButtonPassMoney)
        clickPassMoney = ButtonPassMoney->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (labProduct) RunCardTask(PassMoney(labProduct->LabProductID));
        });
    LabCards::Show(ObjectLastMission, true);
}

engine::Task<void> ControlLabMissionItem::Report(int64_t labProductID) {
    const auto user = Global::User();
    // This function is not a coroutine itself, as it returns the task of CompleteProduct; with no
    // user or product it returns an empty task, so callers can await either result alike.
    if (!user || !labProduct) return [] () -> engine::Task<void> { co_return; }();
    // The request is built here but sent only after the user has agreed and the balance check has
    // passed.
    return CompleteProduct("scene.rozezuz.excutereport", labProduct->MoneyType, SceneZuzuLab::LabPrice(labProduct->Price),
                           std::make_shared<Api::ApiLabProductReport>(labProductID, user->Token));
}

engine::Task<void> ControlLabMissionItem::PassMoney(int64_t labProductID) {
    const auto user = Global::User();
    if (!user || !labProduct) return [] () -> engine::Task<void> { co_return; }();
    return CompleteProduct("scene.rozezuz.excutepromotion", labProduct->BuyMoneyType, labProduct->BuyPrice,
                           std::make_shared<Api::ApiLabProductBuy>(labProductID, user->Token));
}

// Asks, checks the balance, sends under the owner's loading state, refreshes the lab data, then
// tells the owner. The parameters are taken by value because the coroutine goes on after its
// caller's locals are gone.
engine::Task<void> ControlLabMissionItem::CompleteProduct(std::string questionKey, std::string moneyType, int64_t price,
                                                          std::shared_ptr<VodiVoza::WebRequest> request) {
    engine::Ref<ControlLabMissionItem> self(*this);
    const auto user = Global::User();
    if (!user || !labProduct) co_return;
    // Copied before the first wait, because another Setup could replace labProduct while the
    // question is open.
    const int64_t productID = labProduct->LabProductID;
    const bool yes = co_await LabCards::AskYesNo(L::Get(questionKey, L::Get("word." + moneyType), price));
    if (!self || !yes) co_return;
    // Checked before anything is sent. Holding exactly the price is enough: with a price of 100,
    // 100 goes on and 99 leads to the message about lacking money.
    if (user->GetItemAmount(moneyType) < price) {
        co_await SceneZuzuLab::ShowLessMoney(moneyType);
        co_return;
    }
    // Read once, so the same owner gets the start and end of loading even if a later SetupAsync
    // changes the field. It may be null, in which case the purchase runs without loading state or
    // completion call.
    IZuzuLabProductComplete* owner = iZuzuLabProductComplete;
    if (owner) owner->ActiveLoading();
    co_await request->Send();
    if (!self) co_return;
    if (!request->Response || !request->Response->IsSucceed) {
        // The server may have completed it all the same: what it holds is read again under the spinner, and a
        // product it granted is shown as completed, with its rewards.
        co_await ShowFailedSpend(request->Response.get(), SpendHoldings::ACCOUNT);
        if (!self || !owner) co_return;
        owner->InactiveLoading();
        if (user->GetLabProductUnlock(productID)) co_await owner->ProductCompleted(productID);
        co_return;
    }
    // The lab data is refreshed before the owner is told, so ProductCompleted works after the
    // update and not on the holdings from before the purchase.
    co_await user->UpdateLabs();
    if (!self) co_return;
    if (owner) {
        // Loading ends before ProductCompleted is awaited, so whatever that shows is not held
        // under the spinner.
        owner->InactiveLoading();
        co_await owner->ProductCompleted(productID);
    }
}

// Offers the song list only for a FREE_PLAY goal that is still open. The first slot wins: if both
// are FREE_PLAY, only Goal0 is looked at. With 3 of 10 plays the question appears; with 10 of 10,
// or no such goal, the click ends silently.
engine::Task<void> ControlLabMissionItem::GoPlaylist() {
    engine::Ref<ControlLabMissionItem> self(*this);
    if (!labMission) co_return;
    const auto* record = Helper::RozezuzHelper::FindUserLabMission(labMission->LabMissionID);
    int64_t current = 0;
    int64_t goal = 0;
    if (labMission->Category0 == Models::LabMissionCategory::FREE_PLAY) {
        current = record ? record->Current0 : 0;
        goal = labMission->Goal0;
    } else if (labMission->Category1 == Models::LabMissionCategory::FREE_PLAY) {
        current = record ? record->Current1 : 0;
        goal = labMission->Goal1;
    } else {
        co_return;
    }
    if (current >= goal) co_return;
    const bool yes = co_await LabCards::AskYesNo(L::Get("scene.rozezuz.gotoplaylist"));
    if (!self || !yes) co_return;
    SceneManager::SceneTo<ScenePlayList>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
}

// Only the backgrounds' alpha is changed, which keeps their tint, while the cover becomes
// transparent white. The fades at the end of Setup bring all three back, so this belongs before
// they start.
void ControlLabMissionItem::SetTransparent() {
    if (ImageBackgroundNormal) ImageBackgroundNormal->color.a = 0.0f;
    if (ImageBackgroundComplete) ImageBackgroundComplete->color.a = 0.0f;
    if (RawImageCover) RawImageCover->color = engine::Color{1, 1, 1, 0};
}

}  // namespace Tonvale::UI
