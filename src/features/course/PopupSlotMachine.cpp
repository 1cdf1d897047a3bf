/*
 * Runs a popup where three reels of track covers and a fourth reel with the astral bonus spin to a
 * drawn course, after which the player starts, cancels or redraws. SlotSetup is one long task that
 * owns this flow and sleeps until a button handler writes SlotMachineResult and raises
 * buttonSelected. A redraw fetches new tracks, charts and a bonus and loads their covers before it
 * sends SlotSetup round again. The spin animations change SlotTurn, from which ApplyReel and
 * ApplyBonusReel place the images. Long tasks check that the popup still exists after they wait.
 */
#include "features/course/PopupSlotMachine.h"

#include <cmath>

#include "engine/anim/Sequence.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "features/course/AstralBonusHelper.h"
#include "features/songs/DifficultyMarkHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/Map.h"
#include "models/play/RestrictionMode.h"
#include "net/MetaData.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/course/ApiDarkAreaRedrawMaps.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::AstralBonusHelper;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// The track reels use places 0 to 2 in SlotTurn and AnimationSlots, and the bonus reel follows
// them.
constexpr std::size_t kBonusReel = 3;

const Models::Track* TrackOf(const User& user, int64_t trackID) {
    return FirstOf(user.Tracks, [trackID](const Models::Track& t) { return t.TrackID == trackID; });
}

// Gives a value from 0 up to but not including 1, below zero too: -0.25 becomes 0.75.
float Frac(float value) { return value - std::floor(value); }

}  // namespace

// ---- Chart cells ----

void ControlSlotMachineRectInfo::Setup(int64_t mapID) {
    // Goes from the chart to its track to fill the cell. If either is not found, title and artist
    // are emptied so that the texts of an earlier draw do not stay.
    const std::shared_ptr<User> user = Global::User();
    const Models::Map* map = user ? FirstOf(user->Maps, [mapID](const Models::Map& m) { return m.MapID() == mapID; }) : nullptr;
    const Models::Track* track = map ? TrackOf(*user, map->TrackID()) : nullptr;
    if (TextTitle) TextTitle->SetText(track ? track->Title : std::string());
    if (TextArtist) TextArtist->SetText(track ? track->Artist.Name : std::string());
    if (map) DifficultyMarkHelper::SetMark(ControlDifficultyMark.Get(), *map, false, RestrictionMode::NONE);
}

// ---- Reel rules ----

float PopupSlotMachine::SlotY(float t, int32_t k, float height) {
    // A growing t moves image k down from `height` towards -height, then it wraps back to the top.
    // The three images stay a third of the path apart: at t = 0 and a height of 300 they sit at
    // 300, 100 and -100.
    return height - 2.0f * height * Frac(t + static_cast<float>(k) / 3.0f);
}

std::size_t PopupSlotMachine::FillerIndex(float t, int32_t k, std::size_t n) {
    if (n == 0) return 0;
    // Counts how often image k has jumped back to the top. Its filler therefore changes only at
    // the jump and not while the image is travelling.
    const auto wraps = static_cast<int64_t>(std::floor(t + static_cast<float>(k) / 3.0f));
    const auto count = static_cast<int64_t>(n);
    // Each wrap moves the image on by one filler: t = 2.5, k = 2 and n = 4 give 3 wraps and (2 +
    // 3) % 4 = 1. Adding `count` before the last remainder keeps the index from going negative
    // when t is below zero.
    return static_cast<std::size_t>(((k + wraps % count) % count + count) % count);
}

std::string PopupSlotMachine::CumulatingText(int32_t percentage) {
    // Values above the default are blue with an up mark, values below it red with a down mark, and
    // the default itself stays plain.
    if (percentage > AstralBonusHelper::DefalutCumulating) return engine::Format("<color=#0080FF>{0}%▲</color>", percentage);
    if (percentage == AstralBonusHelper::DefalutCumulating) return engine::Format("{0}%", percentage);
    return engine::Format("<color=#FF002A>{0}%▼</color>", percentage);
}

std::string PopupSlotMachine::CumulatingLine() {
    // The line is meant for the time after the bonus is over; until then the empty string leaves
    // the text blank.
    if (!AstralBonusHelper::GetIsBonusOver()) return {};
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    const std::shared_ptr<User> user = Global::User();
    if (!metaData) return {};
    const int32_t played = user && user->Profile() ? user->Profile()->DarkAreaPlayCount : 0;
    const auto& byCount = metaData->CumulativeScorePercentageByPlayCount;
    // A count past the table takes the value after it.
    const bool listed = played >= 1 && static_cast<std::size_t>(played) <= byCount.size();
    const int32_t percentage =
        AstralBonusHelper::GetIsAfterOver() || !listed ? metaData->CumulativeScorePercentageAfterOver : byCount[static_cast<std::size_t>(played - 1)];
    return L::Get("popup.slotmachine.cumulatingscore", CumulatingText(percentage));
}

// ---- Creation and setup ----

void PopupSlotMachine::Awake() {
    Popup::Awake();
    IndicatorFlags(IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR | IndicatorFlags::CURRENCY_ENERGY_INDICATOR);
    if (ButtonCancel)
        AddSubscription(ListenTo(*ButtonCancel, ButtonCancel->onClick, [this] { LoomTaskExtension::Run(ClickButtonCancel(), LoomTaskLevel::LEVEL_0); }));
    if (ButtonStart) AddSubscription(ListenTo(*ButtonStart, ButtonStart->onClick, [this] { ClickButtonStart(); }));
    if (ButtonRedraw)
        AddSubscription(ListenTo(*ButtonRedraw, ButtonRedraw->onClick, [this] { LoomTaskExtension::Run(ClickButtonRedraw(), LoomTaskLevel::LEVEL_0); }));
    // The end buttons and chart cells stay hidden until SlotSetup has finished a spin and calls
    // SetInfoActive(true).
    SetButtonActive(false);
    if (ControlSlotMachineRect1) ControlSlotMachineRect1->GetGameObject().SetActive(false);
    if (ControlSlotMachineRect2) ControlSlotMachineRect2->GetGameObject().SetActive(false);
    if (ControlSlotMachineRect3) ControlSlotMachineRect3->GetGameObject().SetActive(false);
}

engine::Task<void> PopupSlotMachine::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSlotMachine>> popupArgs) {
    // Arguments of another type give null, and the members then keep the values they already had.
    const auto* args = dynamic_cast<const PopupSlotMachinArgs*>(popupArgs.get());
    if (args) {
        CourseTracks = args->CourseTracks;
        mapIDList = args->mapIDList;
        TexturePool = args->TexturePool;
        sendList = args->SendList;
        mode = args->mode;
        astralBonusIndex = args->astralBonusIndex;
        isAstralInjected = args->isAstralInjected;
    }
    // LoadCover gives up at once without a pool, so one is made here to let covers loaded by a
    // redraw be kept.
    if (!TexturePool) TexturePool = std::make_shared<SlotTexturePool>();
    if (ImageBonusSlot) ImageBonusSlot->SetSprite(AstralBonusHelper::GetIsBonusOver() ? SpriteAstralBonusOverSlot : SpriteAstralBonusSlot);
    for (auto& slot : AnimationSlots)
        if (slot) slot->AnimationInit(0, std::string(ClipSlot), -1);
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (metaData) {
        if (TextRedrawPrice) TextRedrawPrice->SetText(std::to_string(metaData->DarkAreaRedrawPrice));
        if (ImageRedrawCost) ImageRedrawCost->SetSprite(Util::GetSpriteItemIcon(metaData->DarkAreaRedrawMoneyType));
    }
    // Started as a task of its own because SlotSetup runs until the popup closes; waiting for it
    // would hold up the setup until then.
    StartTask(SlotSetup());
    co_return;
}

// Null means either an unknown file or one whose download has not succeeded, since LoadCover
// enters a null before it starts. ApplyReel draws both as a dark tile.
std::shared_ptr<engine::Texture> PopupSlotMachine::GetCover(std::string_view filename) const {
    if (!TexturePool) return nullptr;
    const auto found = TexturePool->find(filename);
    return found == TexturePool->end() ? nullptr : found->second;
}

void PopupSlotMachine::SetPreventTouch(bool on) {
    if (ImagePreventTouch) ImagePreventTouch->SetActive(on);
}

void PopupSlotMachine::SetButtonActive(bool on) {
    if (RectDrawEndUi) RectDrawEndUi->SetActive(on);
}

void PopupSlotMachine::SetTrackInfoActive(bool on) {
    const std::array<ControlSlotMachineRectInfo*, 3> cells = {ControlSlotMachineRect1.Get(), ControlSlotMachineRect2.Get(), ControlSlotMachineRect3.Get()};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        // A cell without a chart in the list passes 0. Cells are filled before they are shown, and
        // hiding them leaves their content alone.
        if (on) cells[i]->Setup(i < mapIDList.size() ? mapIDList[i] : 0);
        cells[i]->GetGameObject().SetActive(on);
    }
}

void PopupSlotMachine::SetInfoActive(bool on) {
    SetButtonActive(on);
    SetTrackInfoActive(on);
}

// ---- Slot run ----

engine::Task<void> PopupSlotMachine::SlotSetup() {
    // Guards the members: each wait below may outlast the popup, so `self` is tested before
    // anything is touched again.
    engine::Ref<PopupSlotMachine> self(*this);
    while (self) {
        // Forgets the track of the previous draw. Otherwise a redraw whose first track is not in
        // the catalogue would start the old one.
        StartTrack.reset();
        const std::shared_ptr<User> user = Global::User();
        for (std::size_t i = 0; i < CourseTracks.size() && i < SlotSprite.size(); ++i) {
            const Models::CourseTrack& course = CourseTracks[i];
            SlotSprite[i].clear();
            TrackCover[i] = nullptr;
            const Models::Track* drawn = user ? TrackOf(*user, course.TrackID) : nullptr;
            if (!drawn) continue;
            // Only the first course track is kept for starting, and as a copy, so it does not
            // depend on the user's list during the wait for a button.
            if (i == 0) StartTrack = *drawn;
            TrackCover[i] = GetCover(drawn->CoverFileName);
            if (!user->Tracks) continue;
            // Fillers are covers of other tracks from the drawn track's pack, at most
            // MaxFillerCount of them. The drawn track is left out so that its cover appears only
            // where ApplyReel places it as the result.
            for (const Models::Track& track : *user->Tracks) {
                if (SlotSprite[i].size() >= MaxFillerCount) break;
                if (track.PackID == course.PackID && track.TrackID != course.TrackID) SlotSprite[i].push_back(GetCover(track.CoverFileName));
            }
        }
        // Must come before the spin, as the bonus reel only moves its items and does not change
        // what they show.
        SetAstralBonusUI();
        co_await slotMachineAnim();
        if (!self) co_return;
        SetInfoActive(true);
        engine::WaitUntil chosen([this] { return buttonSelected; });
        co_await chosen;
        if (!self) co_return;
        // ClickButtonRedraw has already stored the new draw, hidden the info and loaded the
        // covers, so going round again is enough. Without resetting the flag, the next wait would
        // end at once and still read REDRAW.
        if (SlotMachineResult == Result::REDRAW) {
            buttonSelected = false;
            continue;
        }
        SetInfoActive(false);
        if (SlotMachineResult == Result::START) {
            // Waits for the loading before the popup closes. Without a start track it closes
            // straight away.
            if (StartTrack) {
                engine::Task<void> loading = SceneManager::GamePlayLoading(*StartTrack);
                co_await loading;
                if (!self) co_return;
            }
        } else {
            co_await SlotMachineFadeAnim();
            if (!self) co_return;
        }
        Close();
        co_return;
    }
}

void PopupSlotMachine::SetAstralBonusUI() {
    if (TextCumulatingScore) TextCumulatingScore->SetText(CumulatingLine());
    // Slot 0 carries the bonus that was really drawn. The other two get random ones just to fill
    // the reel, and the list starts with the real index so that the helper knows it is taken.
    ShowBonus(0, astralBonusIndex);
    std::vector<int32_t> drawn = {astralBonusIndex};
    for (std::size_t slot = 1; slot < 3; ++slot) {
        const AstralBonusInfo other = AstralBonusHelper::GetRandomOtherBonus(drawn);
        if (slot < ImageBonusItem.size() && ImageBonusItem[slot]) ImageBonusItem[slot]->SetSprite(Theme::Picture(other.ItemKey));
        if (slot < TextBonusValue.size() && TextBonusValue[slot]) TextBonusValue[slot]->SetText(other.ItemValueString);
    }
}

void PopupSlotMachine::ShowBonus(std::size_t slot, int32_t index) {
    const AstralBonusInfo info = AstralBonusHelper::GetAstralBonusFromIndex(index);
    if (slot < ImageBonusItem.size() && ImageBonusItem[slot]) ImageBonusItem[slot]->SetSprite(Theme::Picture(info.ItemKey));
    if (slot < TextBonusValue.size() && TextBonusValue[slot]) TextBonusValue[slot]->SetText(info.ItemValueString);
}

engine::Task<void> PopupSlotMachine::slotMachineAnim() {
    engine::Ref<PopupSlotMachine> self(*this);
    SceneManager::PlaySfx("sfx/sfx_da_shuffle");
    // The track reels start SlotDelay apart and are not waited for. The bonus reel starts last and
    // takes as long as the others, so waiting for it alone covers all four.
    for (int32_t reel = 0; reel < 3; ++reel) {
        if (static_cast<std::size_t>(reel) < AnimationSlots.size() && AnimationSlots[static_cast<std::size_t>(reel)])
            StartTask(AnimationSlots[static_cast<std::size_t>(reel)]->ForcePlay(1, std::string(ClipSlot), true, nullptr));
        StartTask(SlotMachinMove(reel));
        co_await engine::Delay(SlotDelay);
        if (!self) co_return;
    }
    if (AnimationSlots.size() > kBonusReel && AnimationSlots[kBonusReel]) StartTask(AnimationSlots[kBonusReel]->ForcePlay(1, std::string(ClipSlot), true, nullptr));
    co_await SlotBonusMove();
}

namespace {

// One spin of `turn`: to MoveTime, an overshoot and back, in one second.
// The sequence is bound to the popup and dies with it, so its steps may hold the popup itself.
engine::Sequence SpinSequence(PopupSlotMachine& popup, std::size_t reel, engine::Ease firstEase, std::function<void()> apply) {
    PopupSlotMachine* owner = &popup;
    // The tweens read and write SlotTurn through these two, so the animated value and the one that
    // ApplyReel reads are the same.
    const auto getter = [owner, reel] { return owner->SlotTurn[reel]; };
    const auto setter = [owner, reel](float value) { owner->SlotTurn[reel] = value; };
    engine::Sequence sequence = engine::tweens::NewSequence();
    // Insert takes absolute start times, so each must equal the sum of the lengths before it:
    // 0.44, then 0.44 + 0.22 = 0.66, ending at 0.96. Changing one length means moving the later
    // starts and the 0.96 below. Only this first part uses the ease passed in.
    sequence.Insert(0.0f, engine::tweens::To<float>(getter, setter, PopupSlotMachine::MoveTime, 0.44f).SetEase(firstEase));
    // By SlotY, 0.05 of a turn is a tenth of the height: with a height of 300 the images run 30
    // past their resting place before the last tween brings them back.
    sequence.Insert(0.44f, engine::tweens::To<float>(getter, setter, PopupSlotMachine::MoveTime + 0.05f, 0.22f).SetEase(engine::Ease::OutCubic));
    sequence.Insert(0.66f, engine::tweens::To<float>(getter, setter, PopupSlotMachine::MoveTime, 0.3f).SetEase(engine::Ease::InCubic));
    // Pads the sequence to the full Duration, so the reel rests for a moment before anyone waiting
    // for it goes on.
    sequence.AppendInterval(PopupSlotMachine::Duration - 0.96f);
    sequence.OnUpdate(std::move(apply));
    sequence.SetTarget(popup);
    return sequence;
}

}  // namespace

// Called on every update of the spin and once before it. It works from SlotTurn alone, so calling
// it twice with the same turn changes nothing.
void PopupSlotMachine::ApplyReel(int32_t reel) {
    const auto r = static_cast<std::size_t>(reel);
    const float t = SlotTurn[r];
    const auto& images = RawImageSlots[r];
    const auto& fillers = SlotSprite[r];
    for (std::size_t k = 0; k < images.size(); ++k) {
        engine::RawImage* image = images[k].Get();
        if (!image) continue;
        engine::Transform& transform = image->GetGameObject().GetTransform();
        const engine::Vector3 at = transform.LocalPosition();
        // Keeps x from the layout and changes only the height.
        transform.SetLocalPosition({at.x, SlotY(t, static_cast<int32_t>(k), SlotHeight), 0});
        // Without fillers the reel shows its drawn cover throughout.
        const bool drawn = fillers.empty() || (k == 0 && ShowsDrawnCover(t));
        image->texture = drawn ? TrackCover[r] : fillers[FillerIndex(t, static_cast<int32_t>(k), fillers.size())];
        // A cover that is missing leaves the texture null, and the dark colour then shows an empty
        // tile instead of a white one.
        image->color = image->texture ? engine::Color::White() : engine::Color{0.1f, 0.1f, 0.16f, 1.0f};
    }
}

// Moves the bonus items by the same rule as the covers but with their own height. Their pictures
// and texts stay as SetAstralBonusUI set them.
void PopupSlotMachine::ApplyBonusReel() {
    const float t = SlotTurn[kBonusReel];
    for (std::size_t k = 0; k < RectBonus.size(); ++k) {
        if (!RectBonus[k]) continue;
        engine::Transform& transform = RectBonus[k]->GetTransform();
        const engine::Vector3 at = transform.LocalPosition();
        transform.SetLocalPosition({at.x, SlotY(t, static_cast<int32_t>(k), BonusSlotHeight), 0});
    }
}

engine::Task<void> PopupSlotMachine::SlotMachinMove(int32_t reel) {
    // The previous spin left this at MoveTime, and the tweens start from the current value.
    // Without the reset, a redraw would hardly move.
    SlotTurn[static_cast<std::size_t>(reel)] = 0;
    // Places the images for turn 0 at once, so the old position is not seen until the first
    // update.
    ApplyReel(reel);
    engine::Sequence spin = SpinSequence(*this, static_cast<std::size_t>(reel), ease, [this, reel] { ApplyReel(reel); });
    engine::Task<void> spun = spin.WaitForCompletion();
    co_await spun;
}

engine::Task<void> PopupSlotMachine::SlotBonusMove() {
    SlotTurn[kBonusReel] = 0;
    // Same order as in SlotMachinMove: reset the turn, place the items, then spin.
    ApplyBonusReel();
    engine::Sequence spin = SpinSequence(*this, kBonusReel, ease, [this] { ApplyBonusReel(); });
    engine::Task<void> spun = spin.WaitForCompletion();
    co_await spun;
}

// Plays the slot clip with -1 where the opening used 1. All slots run side by side and only slot 0
// is waited for, which is enough because they share one clip.
engine::Task<void> PopupSlotMachine::SlotMachineFadeAnim() {
    for (std::size_t i = 1; i < AnimationSlots.size(); ++i)
        if (AnimationSlots[i]) StartTask(AnimationSlots[i]->ForcePlay(-1, std::string(ClipSlot), true, nullptr));
    if (AnimationSlots.empty() || !AnimationSlots[0]) co_return;
    engine::Task<void> first = AnimationSlots[0]->ForcePlay(-1, std::string(ClipSlot), true, nullptr);
    co_await first;
}

// ---- Buttons ----

void PopupSlotMachine::ClickButtonStart() {
    SceneManager::PlaySfx("sfx/sfx_playstart");
    // The result is written before the flag, because SlotSetup reads it as soon as it sees
    // buttonSelected.
    SlotMachineResult = Result::START;
    buttonSelected = true;
}

engine::Task<void> PopupSlotMachine::ClickButtonCancel() {
    engine::Ref<PopupSlotMachine> self(*this);
    auto ask = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("popup.slotmachine.cancel")), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await ask;
    // Only a yes goes on. After a no, SlotSetup keeps waiting and the buttons stay usable.
    if (!self || !ask.Popup() || !ask.Popup()->Result) co_return;
    SceneManager::PlaySfx("sfx/sfx_noahmove");
    SlotMachineResult = Result::CANCEL;
    buttonSelected = true;
}

engine::Task<void> PopupSlotMachine::ClickButtonRedraw() {
    engine::Ref<PopupSlotMachine> self(*this);
    // Blocks further taps while the price is checked and the request runs, so one redraw cannot be
    // started on top of another. Every way out while the popup lives has to lift the block again.
    SetPreventTouch(true);
    const std::shared_ptr<User> user = Global::User();
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (!user || !metaData) {
        SetPreventTouch(false);
        co_return;
    }
    // Checked before the request, so a player who holds too little sees the shortage popup and
    // nothing is sent. Holding exactly the price is enough.
    if (user->GetItemAmount(metaData->DarkAreaRedrawMoneyType) < metaData->DarkAreaRedrawPrice) {
        engine::Task<void> less = PopupManager::ShowItemLessPopup(metaData->DarkAreaRedrawMoneyType);
        co_await less;
        if (self) SetPreventTouch(false);
        co_return;
    }
    Api::ApiDarkAreaRedrawMaps request(sendList, mode, isAstralInjected ? 1 : 0, user->Token);
    co_await request.Send();
    if (!self) co_return;
    // Success needs the response as well as both lists; the current draw is replaced only once all
    // are there, so a failure leaves the old tracks and charts in place.
    if (!request.Response || !request.Response->IsSucceed || !request.MapIDs || !request.CourseTracks) {
        // The server may have redrawn and charged all the same: the holdings are read again before the next
        // tap.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS);
        if (self) SetPreventTouch(false);
        co_return;
    }
    SceneManager::PlaySfx("sfx/sfx_deco_in");
    SceneManager::PlaySfx("sfx/sfx_noahmove");
    ++RedrawCount;
    CourseTracks = *request.CourseTracks;
    mapIDList = *request.MapIDs;
    astralBonusIndex = request.AstralBonusIndex;
    // Hides the cells and buttons of the old draw before its slots play out.
    SetInfoActive(false);
    // Loading and fading run together, so the player waits for the longer of the two and not for
    // their sum.
    engine::TaskHandle covers = StartTask(LoadSlotMachineCoverResourcePool(CourseTracks));
    engine::TaskHandle fade = StartTask(SlotMachineFadeAnim());
    // The covers have to be in the pool before buttonSelected is raised: SlotSetup looks each one
    // up once per draw and would not notice one that arrives later.
    co_await covers;
    if (!self) co_return;
    co_await fade;
    if (!self) co_return;
    SetPreventTouch(false);
    SlotMachineResult = Result::REDRAW;
    isRedraw = true;
    buttonSelected = true;
}

engine::Task<void> PopupSlotMachine::LoadSlotMachineCoverResourcePool(std::vector<Models::CourseTrack> courseTracks) {
    engine::Ref<PopupSlotMachine> self(*this);
    const std::shared_ptr<User> user = Global::User();
    // Shared with every LoadCover task, so the counter lives on until the last of them has
    // reported.
    auto reported = std::make_shared<int32_t>(0);
    int32_t started = 0;
    if (user && user->Tracks) {
        // Loads the covers of whole packs, because the fillers come from the same packs as the
        // drawn tracks.
        for (std::size_t i = 0; i < courseTracks.size() && i < 3; ++i)
            for (const Models::Track& track : *user->Tracks)
                if (track.PackID == courseTracks[i].PackID) {
                    StartTask(LoadCover(track.CoverFileName, reported));
                    ++started;
                }
    }
    // Built after the loop, when `started` has its final value, which the lambda copies. LoadCover
    // reports once whether it skips, succeeds or fails, so one bad download cannot block the wait;
    // with nothing started, 0 >= 0 ends it at once.
    engine::WaitUntil loaded([reported, started] { return *reported >= started; });
    co_await loaded;
}

engine::Task<void> PopupSlotMachine::LoadCover(std::string filename, std::shared_ptr<int32_t> reported) {
    engine::Ref<PopupSlotMachine> self(*this);
    // A name already in the pool counts as done, even if its entry is still null. Two tracks with
    // the same cover file therefore cause one download but two reports, which matches `started`.
    if (!TexturePool || TexturePool->contains(filename)) {
        ++*reported;
        co_return;
    }
    (*TexturePool)[filename] = nullptr;
    const std::shared_ptr<User> user = Global::User();
    Api::ApiDownloadImageV2 download(filename, user ? std::optional<std::string>(user->Token) : std::nullopt);
    co_await download.Send();
    // The pool is reached through the popup, so `self` is tested first. A failed download leaves
    // the null entry as it is.
    if (self && TexturePool && download.IsSucceed() && download.Texture) (*TexturePool)[filename] = download.Texture;
    ++*reported;
}

}  // namespace Tonvale::UI
