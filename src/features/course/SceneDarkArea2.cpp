/*
 * Drives the scene where the player picks a difficulty mode and a set of packs, sees the season
 * standings and opens the play options with that choice. OnInit wires the buttons and starts
 * InitAsync, which loads the bonus, banners, ranking and packs in turn and then fades the UI
 * groups in. Mode changes go through currentDifficultyMode, whose subscription calls
 * SetDifficultyMode; that and the pack setters write the choice to UserConfigs, so it is restored
 * on the next visit. The coroutines can outlive the scene, so those that touch members after a
 * wait hold a Ref to it and test that first.
 */
#include "features/course/SceneDarkArea2.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "features/characters/SceneDarkAreaSkillHelper.h"
#include "features/course/AstralBonusHelper.h"
#include "features/course/ControlAstralBonusUI.h"
#include "features/course/ControlDarkAreaRank.h"
#include "features/course/ControlDarkareaSelectPack.h"
#include "features/course/SceneDarkMoon.h"
#include "features/events/EventBannerHelper.h"
#include "features/lobby/EventPopupHelper.h"
#include "features/lobby/SceneLobby.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "models/course/DarkAreaRecord.h"
#include "models/items/RewardItem.h"
#include "models/play/PlayType.h"
#include "models/shop/MembershipType.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "net/course/ApiDarkAreaRanking.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/tutorial/ControlTutorialAnimation.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::MultiTask;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

namespace {

// Position i is the clip of group i in UI->AnimationUiContorller, so the two lists must keep the
// same order. The order also sets the stagger: AnimationFadeIn starts with entry 0,
// AnimationFadeOut with the last.
constexpr std::array<std::string_view, 6> kDarkAreaClips = {"CTR_DARKAREA_CIRCLE", "CTR_DARKAREA_PLAY", "CTR_MODEUI",
                                                            "CTR_DARKAREA_RANK",   "CTR_DARKAREA_DECO", "CTR_BACKBUTTON"};
// The modes selected when the player switches between the thumb and multi-finger sets. By
// GetModeOrder they sit at positions 0 and 4, the first button of each set.
constexpr int32_t kNormal = 0;
constexpr int32_t kSHard = 3;

// Matches a saved pack key to the user's packs, whose spelling may differ in case.
bool SameKeyIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes no end for b and would read past it if
    // b were shorter. The characters are unsigned because std::tolower is undefined for negative
    // values other than EOF.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

void SetText(const engine::Ref<CRichText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// "MM.dd HH:mm ~ MM.dd HH:mm" of a season, already in local time.
std::string SeasonPeriod(const Models::DarkAreaSeason& season) {
    const engine::DateTime& s = season.StartDateTime;
    const engine::DateTime& e = season.EndDateTime;
    // Each number is padded to two digits, so a start on 7 March at 9:05 reads "03.07 09:05". The
    // year is left out.
    return engine::Format("{0:D2}.{1:D2} {2:D2}:{3:D2} ~ {4:D2}.{5:D2} {6:D2}:{7:D2}", s.Month(), s.Day(), s.Hour(), s.Minute(), e.Month(), e.Day(),
                          e.Hour(), e.Minute());
}

// Null when there is no metadata or no season with that number. The pointer goes into the
// metadata's own list, so use it at once and don't keep it across a co_await.
const Models::DarkAreaSeason* SeasonOf(int32_t number) {
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (!metaData) return nullptr;
    const auto& seasons = metaData->DarkAreaSeasons;
    const auto found = std::find_if(seasons.begin(), seasons.end(), [number](const Models::DarkAreaSeason& s) { return s.SeasonNumber == number; });
    return found == seasons.end() ? nullptr : &*found;
}

// Type 1 shows a percentile with two decimals, type 0 a plain rank, and -1 or missing info a dash.
// Another type leaves the text as it was.
void SetStanding(const engine::Ref<CRichText>& text, const std::optional<Models::DarkAreaRankingInfo>& info) {
    const int32_t type = info ? info->FormatType : -1;
    if (type == 1) SetText(text, L::Get("scene.darkarea.seasontoprate", engine::Format("{0:N2}", info->MyPercentile)));
    else if (type == 0) SetText(text, L::Get("scene.darkarea.seasonrank", info->MyRanking));
    else if (type == -1) SetText(text, "-");
}

// Changes the height alone; the width is read back and kept. The rank background is resized this
// way between SeasonHeight and NotSeasonHeight.
void SetHeight(const engine::Ref<engine::RectTransform>& rect, float height) {
    if (rect) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

}  // namespace

// ---- Mode selector ----

void ControlDarkAreaModeUI::Awake() {
    // Adds the toast and the sound; the mode change itself comes from the scene's own listeners on
    // the same buttons, added in ButtonInit. Capturing the bare pointer is enough because the
    // texts are string literals, which live as long as the program.
    const auto bind = [this](const engine::Ref<CButton>& button, const char* toast) {
        if (!button) return;
        AddSubscription(ListenTo(*button, button->onClick, [toast] {
            LoomTaskExtension::Run(ToastMessageManager::ToastMessageNormal(ToastMessage(toast, 0.2f)), LoomTaskLevel::LEVEL_0);
            SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
        }));
    };
    // The toast names the mode being switched to, not the one on the button: pressing ButtonThumb
    // ends in multi-finger mode.
    bind(ButtonThumb, "Multi Finger Mode");
    bind(ButtonMultiFinger, "Thumb Mode");
}

// ---- Scene ----

SceneDarkArea2::SceneDarkArea2() : currentDifficultyMode(0) {}

// An index past the table gives an empty name, so extra groups in the UI don't read out of bounds.
std::string SceneDarkArea2::AnimationName(std::size_t index) {
    return index < kDarkAreaClips.size() ? std::string(kDarkAreaClips[index]) : std::string();
}

IndicatorFlags SceneDarkArea2::IndicatorFlags() const {
    return IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR | IndicatorFlags::VISIBLE_MISSION_ALL_INDICATOR;
}

// Turns a mode value into its button position. Modes 0 to 2 stay in place, 6 moves up to position
// 3, and 3, 4 and 5 follow at 4, 5 and 6. Positions up to 3 are therefore the thumb set and those
// above it the multi-finger set. GetModeUI is the exact inverse, so change both together.
int32_t SceneDarkArea2::GetModeOrder(int32_t value) {
    switch (value) {
        case 3: return 4;
        case 4: return 5;
        case 5: return 6;
        case 6: return 3;
        default: return value;
    }
}

// Turns a button position back into its mode value: position 3 gives mode 6, and GetModeOrder(6)
// gives 3 again.
int32_t SceneDarkArea2::GetModeUI(int32_t position) {
    switch (position) {
        case 3: return 6;
        case 4: return 3;
        case 5: return 4;
        case 6: return 5;
        default: return position;
    }
}

// Builds the string stored in UserConfigs::DarkAreaPackList. "pack.abc" and "pack.def" become
// "abc" and "def" with PackSplit between them; SelectPackInit splits them and puts "pack." back.
std::string SceneDarkArea2::PackListSetting(const std::vector<Models::Pack>& packs) {
    std::string saved;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const std::string key = packs[i].PackItemKey.value_or("");
        // Cuts at the first dot alone, so "pack.a.b" is stored as "a.b" and keeps its later dots.
        // A key without a dot is stored whole.
        const std::size_t dot = key.find('.');
        if (i > 0) saved += PackSplit;
        saved += dot == std::string::npos ? key : key.substr(dot + 1);
    }
    return saved;
}

void SceneDarkArea2::SetPreventTouch(bool isOn) {
    if (ImagePreventTouch) ImagePreventTouch->SetActive(isOn);
}

void SceneDarkArea2::OnInit(const VodiVoza::UI::ISceneParameters&) {
    SceneManager::SetBackgroundLoading(L::Get("scene.darkarea.loading"), UI && UI->ImageMainBG ? UI->ImageMainBG->GetSprite() : nullptr);
    SceneDarkAreaSkillHelper::Setup();
    // Touches stay blocked from here until InitAsync has played the fade-in, so no button works on
    // half-loaded state.
    SetPreventTouch(true);
    if (UI)
        for (std::size_t i = 0; i < UI->AnimationUiContorller.size(); ++i)
            if (auto& group = UI->AnimationUiContorller[i]) group->AnimationInit(0, AnimationName(i), -1);
    SceneManager::PlayBGM("bgm/darkarea");
    SceneManager::SetBgmPause(false);
    // The stored mode goes in before the subscription: SetDifficultyMode writes the value it
    // receives back to UserConfigs, so the constructor's 0 must not reach it first.
    currentDifficultyMode.SetValue(UserConfigs::DarkAreaDifficultyMode.Value());
    AddSubscription(currentDifficultyMode.Subscribe([this](int32_t value) { SetDifficultyMode(value); }));
    ButtonInit();
    UiInit();
    LoomTaskExtension::Run(InitAsync(), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneDarkArea2::InitAsync() {
    engine::Ref<SceneDarkArea2> self(*this);
    if (CTR_AstralBonusUI) {
        engine::Task<void> bonus = CTR_AstralBonusUI->InitAstralBonus();
        co_await bonus;
        if (!self) co_return;
    }
    // ControlEventBannerViewer is passed as a raw pointer, and SetupBanner is awaited before the
    // ranking request starts.
    engine::Task<void> banners = EventBannerHelper::SetupBanner(ControlEventBannerViewer.Get());
    co_await banners;
    if (!self) co_return;
    co_await RefreshDarkAreaRanking();
    if (!self) co_return;
    // The loading screen goes away once bonus, banners and ranking are done. The pack rows and
    // icons load after it, still before the fade-in and with touches blocked.
    engine::Task<void> loaded = SceneManager::BackgroundLoadingClose();
    co_await loaded;
    if (!self) co_return;
    if (ControlSelectPack) {
        engine::Task<void> rows = ControlSelectPack->InitAsync();
        co_await rows;
        if (!self) co_return;
    }
    co_await SelectPackInit();
    if (!self) co_return;
    engine::Task<void> fadeIn = AnimationFadeIn(true);
    co_await fadeIn;
    if (self) SetPreventTouch(false);
}

// The back key closes the open panel, the board's other rewards first, else leaves as the back button does;
// while touches are blocked it waits as taps do.
void SceneDarkArea2::OnBackKey() {
    // Tests visibility in the whole hierarchy, so a blocker under an inactive parent does not hold
    // the key back.
    if (ImagePreventTouch && ImagePreventTouch->ActiveInHierarchy()) return;
    if (ControlRank && ControlRank->RectMain && ControlRank->RectMain->ActiveInHierarchy()) {
        if (!CButton::ClickIfShown(ControlRank->ButtonBackOther.Get())) CButton::ClickIfShown(ControlRank->ButtonBack.Get());
        return;
    }
    if (ControlSelectPack && ControlSelectPack->RectMain && ControlSelectPack->RectMain->ActiveInHierarchy()) {
        // Closing goes through the panel's own button, so the key runs the same listeners as a
        // tap.
        CButton::ClickIfShown(ControlSelectPack->ButtonBack.Get());
        return;
    }
    if (UI) CButton::ClickIfShown(UI->ButtonBack.Get());
}

void SceneDarkArea2::ButtonInit() {
    // Adapts a coroutine method to a click listener: each click starts a new run, and the listener
    // does not wait for it to end.
    const auto task = [this](CButton* button, engine::Task<void> (SceneDarkArea2::*action)()) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, [this, action] { LoomTaskExtension::Run((this->*action)(), LoomTaskLevel::LEVEL_0); }));
    };
    if (UI) {
        task(UI->ButtonRankReward.Get(), &SceneDarkArea2::ClickButtonRank);
        task(UI->ButtonPlay.Get(), &SceneDarkArea2::ClickButtonPlay);
        task(UI->ButtonBack.Get(), &SceneDarkArea2::ClickButtonBack);
        task(UI->ButtonTutorial.Get(), &SceneDarkArea2::ClickButtonTutorial);
        task(UI->ButtonSelectPack.Get(), &SceneDarkArea2::ClickSelectPack);
    }
    if (!ModeUI) return;
    if (ModeUI->ButtonThumb) AddSubscription(ListenTo(*ModeUI->ButtonThumb, ModeUI->ButtonThumb->onClick, [this] { ClickButtonThumb(); }));
    if (ModeUI->ButtonMultiFinger)
        AddSubscription(ListenTo(*ModeUI->ButtonMultiFinger, ModeUI->ButtonMultiFinger->onClick, [this] { ClickButtonMultiFinger(); }));
    for (std::size_t p = 0; p < ModeUI->ButtonDifficulty.size(); ++p) {
        auto& button = ModeUI->ButtonDifficulty[p];
        // The loop index is a button position, not a mode, so it is converted once here and the
        // listener keeps the result. The button at position 3 therefore selects mode 6.
        const int32_t target = GetModeUI(static_cast<int32_t>(p));
        if (button) AddSubscription(ListenTo(*button, button->onClick, [this, target] { ClickButtonDifficulty(target); }));
    }
}

// Reads mode, which SetDifficultyMode writes, so OnInit calls this after setting up the
// subscription.
void SceneDarkArea2::UiInit() {
    // Mode 6 has order 3 and counts as thumb; mode 3 has order 4 and counts as multi-finger.
    // Comparing the raw mode value with 3 would put both in the wrong set.
    playListMode = GetModeOrder(mode) > 3 ? PlayListFingerModeType::MULTYFINGER : PlayListFingerModeType::THUMB;
    if (ModeUI) {
        const bool thumb = playListMode == PlayListFingerModeType::THUMB;
        if (ModeUI->RectThumb) ModeUI->RectThumb->SetActive(thumb);
        if (ModeUI->RectMultiFinger) ModeUI->RectMultiFinger->SetActive(!thumb);
        const std::shared_ptr<User> user = Global::User();
        const std::shared_ptr<Models::DarkAreaRecord> best = user ? user->DarkAreaBestRecord : nullptr;
        // Null for an index outside SpriteRank, including negative ones, so a rank without a
        // sprite never reads past the list.
        const auto rankSprite = [this](int32_t index) {
            return index >= 0 && static_cast<std::size_t>(index) < SpriteRank.size() ? SpriteRank[static_cast<std::size_t>(index)] : nullptr;
        };
        if (best) {
            // Two divisions keep two decimals: an integer AvgRate of 987654 becomes 9876, then
            // 98.76. The first one cuts the remaining digits off instead of rounding, so a rate
            // just below 100 is not shown as 100.
            SetText(ModeUI->TextRate, engine::Format("{0}%", engine::ToString(static_cast<float>(best->AvgRate / 100) / 100.0f)));
            SetText(ModeUI->TextScore, engine::Format("{0:#,###}", best->TotalScore));
            if (ModeUI->ImageRank) ModeUI->ImageRank->SetSprite(rankSprite(best->AvgRank));
        } else {
            SetText(ModeUI->TextRate, "-");
            SetText(ModeUI->TextScore, "-");
            SetText(ModeUI->TextMaxCombo, "-");
            if (ModeUI->ImageRank) ModeUI->ImageRank->SetSprite(rankSprite(0));
        }
    }
    SetPriceCostUI();
}

// Called by UiInit and again by PlayOptionCloseAction, so the price shown is read afresh when the
// scene's UI comes back.
void SceneDarkArea2::SetPriceCostUI() {
    const std::shared_ptr<MetaData> metaData = Global::MetaData();
    if (!UI || !metaData) return;
    if (UI->ImagePriceCost) UI->ImagePriceCost->SetSprite(Util::GetSpriteItemIcon(metaData->DarkAreaDrawMoneyType));
    const Models::RewardItem price = Helper::AstralBonusHelper::GetPlayCostRewardItem();
    SetText(UI->TextPriceCost, std::to_string(price.ItemAmount.TotalAmount));
}

// Runs for changes of currentDifficultyMode. It stores the mode for the next visit, copies it to
// the field that ClickButtonPlay passes on, and then updates the selector. The first two happen
// even without a ModeUI.
void SceneDarkArea2::SetDifficultyMode(int32_t value) {
    UserConfigs::DarkAreaDifficultyMode.SetValue(value);
    mode = value;
    if (!ModeUI) return;
    const auto count = static_cast<int32_t>(ModeUI->ButtonDifficulty.size());
    for (int32_t d = 0; d < count; ++d) {
        // d runs over mode values while the widget lists are ordered by position, hence the
        // conversion before indexing. With mode 6 selected, the widgets at position 3 get the
        // white tint.
        const auto position = static_cast<std::size_t>(GetModeOrder(d));
        const engine::Color tint = d == value ? engine::Color::White() : UnSelectColor;
        if (position < ModeUI->TextDifficulty.size() && ModeUI->TextDifficulty[position]) ModeUI->TextDifficulty[position]->color = tint;
        // The button keeps the theme's colour; only its strength follows the selection.
        if (position < ModeUI->ImageDifficulty.size() && ModeUI->ImageDifficulty[position]) ModeUI->ImageDifficulty[position]->color.a = tint.a;
    }
    const auto at = static_cast<std::size_t>(GetModeOrder(value));
    if (ModeUI->RectArrow && at < ModeUI->ButtonDifficulty.size() && ModeUI->ButtonDifficulty[at]) {
        engine::Transform& arrow = ModeUI->RectArrow->GetTransform();
        // The world position is used because arrow and button need not share a parent. It starts
        // again from the button on each call, so the ArrowDrop taken off below does not add up
        // over repeated selections.
        arrow.SetPosition(ModeUI->ButtonDifficulty[at]->GetGameObject().GetTransform().Position());
        // Under the button, in the selector's own units.
        const engine::Vector3 local = arrow.LocalPosition();
        arrow.SetLocalPosition({local.x, local.y - ArrowDrop, local.z});
        ModeUI->RectArrow->SetActive(true);
    }
}

// Handles the button shown while the thumb set is active, so a press leaves that set: it selects
// mode 3 and swaps the two rects. ClickButtonMultiFinger is the way back, to mode 0.
void SceneDarkArea2::ClickButtonThumb() {
    playListMode = PlayListFingerModeType::MULTYFINGER;
    currentDifficultyMode.SetValue(kSHard);
    if (ModeUI && ModeUI->RectThumb) ModeUI->RectThumb->SetActive(false);
    if (ModeUI && ModeUI->RectMultiFinger) ModeUI->RectMultiFinger->SetActive(true);
}

// The mirror of ClickButtonThumb. The player's last mode within either set is not remembered; a
// switch lands on that set's first button.
void SceneDarkArea2::ClickButtonMultiFinger() {
    playListMode = PlayListFingerModeType::THUMB;
    currentDifficultyMode.SetValue(kNormal);
    if (ModeUI && ModeUI->RectThumb) ModeUI->RectThumb->SetActive(true);
    if (ModeUI && ModeUI->RectMultiFinger) ModeUI->RectMultiFinger->SetActive(false);
}

// Sets the value alone; saving, tinting and moving the arrow follow in SetDifficultyMode through
// the subscription.
void SceneDarkArea2::ClickButtonDifficulty(int32_t value) { currentDifficultyMode.SetValue(value); }

// ---- Animations ----

engine::Task<void> SceneDarkArea2::AnimationUI(int32_t type, float speed) {
    // Callers pass plain group numbers, so a missing UI or an index outside the list ends the task
    // at once and nothing plays. The fades use speed 1 to bring a group in and -1 to take it out.
    if (!UI || type < 0 || static_cast<std::size_t>(type) >= UI->AnimationUiContorller.size()) co_return;
    engine::Ref<::AnimationController> group = UI->AnimationUiContorller[static_cast<std::size_t>(type)];
    if (!group) co_return;
    engine::Task<void> play = group->ForcePlay(speed, AnimationName(static_cast<std::size_t>(type)), true, nullptr);
    co_await play;
}

// Starts the groups one after another and waits for the last one's clip. With six groups and wait
// set there are five pauses of AnimationStagger before it. InitAsync depends on this ending late,
// since it unblocks touches right afterwards.
engine::Task<void> SceneDarkArea2::AnimationFadeIn(bool wait) {
    const auto count = UI ? static_cast<int32_t>(UI->AnimationUiContorller.size()) : 0;
    if (count == 0) co_return;
    engine::Ref<SceneDarkArea2> self(*this);
    for (int32_t i = 0; i + 1 < count; ++i) {
        StartTask(AnimationUI(i, 1));
        if (wait) {
            co_await engine::Delay(AnimationStagger);
            if (!self) co_return;
        }
    }
    engine::Task<void> last = AnimationUI(count - 1, 1);
    co_await last;
}

// Starts the groups in reverse order. With wait set it pauses after each one, the last included,
// but does not wait for a clip to finish. With wait off it starts them all without pausing, as
// ClickButtonRank needs.
engine::Task<void> SceneDarkArea2::AnimationFadeOut(bool wait) {
    const auto count = UI ? static_cast<int32_t>(UI->AnimationUiContorller.size()) : 0;
    engine::Ref<SceneDarkArea2> self(*this);
    for (int32_t i = count - 1; i >= 0; --i) {
        StartTask(AnimationUI(i, -1));
        if (wait) {
            co_await engine::Delay(AnimationStagger);
            if (!self) co_return;
        }
    }
}

// ---- Season ----

engine::Task<void> SceneDarkArea2::RefreshDarkAreaRanking() {
    engine::Ref<SceneDarkArea2> self(*this);
    // Both season panels are hidden first, so neither state shows while the request is under way.
    if (UI && UI->RectSeasonOn) UI->RectSeasonOn->SetActive(false);
    if (UI && UI->RectSeasonOff) UI->RectSeasonOff->SetActive(false);
    const std::shared_ptr<User> user = Global::User();
    // Created even without a user, but sent only with one. The code below then reads the request's
    // initial fields instead of needing a separate path.
    auto request = std::make_shared<Api::ApiDarkAreaRanking>(user ? user->Token : std::string());
    if (user) {
        co_await request->Send();
        if (!self) co_return;
    }
    const bool running = request->SeasonProgressing;
    // Published on AstralBonusHelper as well, so code outside this scene sees the same season
    // state.
    Helper::AstralBonusHelper::SeasonProgressing = running;
    if (UI) {
        if (UI->ButtonRankReward) UI->ButtonRankReward->GetGameObject().SetActive(running);
        if (UI->RectSeasonOn) UI->RectSeasonOn->SetActive(running);
        if (UI->RectSeasonOff) UI->RectSeasonOff->SetActive(!running);
    }
    if (running) {
        ApplyRankingTexts(*request);
        if (ControlRank) {
            engine::Task<void> board = ControlRank->InitAsync(request);
            co_await board;
        }
        // Nothing of the scene is used after the board is ready, so no check of self is needed
        // before leaving.
        co_return;
    }
    IsCloseSeason = false;
    if (!UI) co_return;
    // Season numbers from CloseSeasonNumber up stand for a close season, not a regular one. With
    // no regular season to announce, the whole rank panel is hidden.
    if (request->NextSeason >= CloseSeasonNumber) {
        if (UI->RectRank) UI->RectRank->SetActive(false);
        co_return;
    }
    if (UI->RectRank) UI->RectRank->SetActive(true);
    SetHeight(UI->ImageRankBG, NotSeasonHeight);
    SetText(UI->TextSeason, std::to_string(request->NextSeason));
    const Models::DarkAreaSeason* next = SeasonOf(request->NextSeason);
    // A next season that the metadata does not list still shows its number, with the
    // "nonextseason" text in place of a period.
    SetText(UI->TextPeriodNotSeason, next ? SeasonPeriod(*next) : L::Get("scene.darkarea.nonextseason"));
}

// Fills the rank panel while a season is running. From CloseSeasonNumber on, the title is a fixed
// text, the period is blank and IsCloseSeason is set. The three standings are filled in either
// case.
void SceneDarkArea2::ApplyRankingTexts(const Api::ApiDarkAreaRanking& request) {
    if (!UI) return;
    if (UI->RectRank) UI->RectRank->SetActive(true);
    SetHeight(UI->ImageRankBG, SeasonHeight);
    if (request.CurrentSeason < CloseSeasonNumber) {
        SetText(UI->TextSeason, L::Get("scene.darkarea.season", request.CurrentSeason));
        IsCloseSeason = false;
        const Models::DarkAreaSeason* season = SeasonOf(request.CurrentSeason);
        SetText(UI->TextPeriodSeason, season ? SeasonPeriod(*season) : std::string());
    } else {
        SetText(UI->TextSeason, L::Get("scene.darkarea.closeseason"));
        SetText(UI->TextPeriodSeason, "");
        IsCloseSeason = true;
    }
    SetStanding(UI->TextAccumulateRank, request.AccInfo);
    SetStanding(UI->TextThumbRank, request.ThumbInfo);
    SetStanding(UI->TextMultiFingerRank, request.MultiFingerInfo);
}

// ---- Packs ----

engine::Task<void> SceneDarkArea2::SelectPackInit() {
    const std::string saved = UserConfigs::DarkAreaPackList.Value();
    // Nothing was saved, so the icons and the setting are left untouched.
    if (saved.empty()) co_return;
    const std::shared_ptr<User> user = Global::User();
    std::vector<Models::Pack> resolved;
    std::size_t start = 0;
    // The bound is inclusive so that the last entry is read as well. For two three-letter entries
    // the size is 7: the first ends at 3 and moves start to 4. The second search finds no
    // separator, std::min turns that into 7, and start becomes 8, which ends the loop.
    while (start <= saved.size()) {
        const std::size_t end = std::min(saved.find(PackSplit, start), saved.size());
        const std::string key = "pack." + saved.substr(start, end - start);
        // Moved on before the checks below, because their continue would otherwise read the same
        // entry for ever.
        start = end + 1;
        if (PlayPoolingHelper::IsLackDarkAreaTrackCount(key)) continue;
        // The membership pack is tied to the BASIC membership benefit, not to an unlock, so it has
        // its own test.
        if (key == PlayPoolingHelper::MembershipPackItemKey) {
            if (!Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::BASIC)) continue;
        } else if (!user || !user->GetPackUnlock(key)) {
            continue;
        }
        const Models::Pack* pack =
            user ? FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackItemKey && SameKeyIgnoringCase(*p.PackItemKey, key); }) : nullptr;
        // Copies the pack out of the user's list, so later code does not depend on that list. The
        // key it carries is the list's spelling, and that is what gets saved.
        if (pack) resolved.push_back(*pack);
    }
    engine::Task<void> icons = SetPackIconAsync(std::move(resolved));
    co_await icons;
}

engine::Task<void> SceneDarkArea2::SetPackIconAsync(std::vector<Models::Pack> list) {
    // Keeps the first pack for each key and the original order. The search over the kept packs is
    // quadratic, which is no matter for a short selection. Packs without a key compare equal, so
    // one of them at most stays.
    std::vector<Models::Pack> unique;
    for (Models::Pack& pack : list)
        if (std::none_of(unique.begin(), unique.end(), [&](const Models::Pack& kept) { return kept.PackItemKey == pack.PackItemKey; }))
            unique.push_back(std::move(pack));
    selectedPackList = std::move(unique);
    UserConfigs::DarkAreaPackList.SetValue(PackListSetting(selectedPackList));
    // The icon slots don't limit the selection: packs beyond the last slot have no icon but stay
    // in selectedPackList and go into play.
    for (std::size_t i = 0; i < ControlDarkAreaPackIconItems.size(); ++i) {
        auto& slot = ControlDarkAreaPackIconItems[i];
        if (!slot) continue;
        if (i < selectedPackList.size()) MultiTask::AddTask(slot->LoadPackIcon(selectedPackList[i].PackItemKey.value_or("")));
        else slot->GetGameObject().SetActive(false);
    }
    // The icon loads queued above run here together, so InitAsync does not start the fade-in
    // before they are done.
    co_await MultiTask::RunMultiTask();
}

// The variant for callers that can't wait: each icon load starts by itself and the method returns
// at once. Unlike SetPackIconAsync it keeps the list as given, so duplicates must be removed
// beforehand.
void SceneDarkArea2::SetPackIcon(std::vector<Models::Pack> list) {
    selectedPackList = std::move(list);
    UserConfigs::DarkAreaPackList.SetValue(PackListSetting(selectedPackList));
    for (std::size_t i = 0; i < ControlDarkAreaPackIconItems.size(); ++i) {
        auto& slot = ControlDarkAreaPackIconItems[i];
        if (!slot) continue;
        if (i < selectedPackList.size()) LoomTaskExtension::Run(slot->LoadPackIcon(selectedPackList[i].PackItemKey.value_or("")), LoomTaskLevel::LEVEL_0);
        else slot->GetGameObject().SetActive(false);
    }
}

// ---- Buttons ----

engine::Task<void> SceneDarkArea2::ClickButtonPlay() {
    engine::Ref<SceneDarkArea2> self(*this);
    // A missing bonus panel counts as an expired bonus. After the alert the player is sent to
    // SceneDarkMoon instead of the play options.
    if (!CTR_AstralBonusUI || CTR_AstralBonusUI->GetRemainTimeIsEnd()) {
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("popup.astralbonus.timeover")), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        if (!self) co_return;
        engine::Task<void> leave = FadeOutScene();
        co_await leave;
        if (self) SceneManager::SceneTo<SceneDarkMoon>(nullptr, SceneLoadingType::NONE, true);
        co_return;
    }
    std::vector<std::string> packs;
    for (const Models::Pack& pack : selectedPackList) packs.push_back(pack.PackItemKey.value_or(""));
    if (packs.empty()) {
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("scene.darkarea.packunselectd")), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        co_return;
    }
    // Touches are blocked while the groups leave, so a second tap on play can't open the options
    // twice. They are allowed again just before the popup opens.
    SetPreventTouch(true);
    SceneManager::PlaySfx("sfx/sfx_playoption_in");
    const auto groups = UI ? static_cast<int32_t>(UI->AnimationUiContorller.size()) : 0;
    // Goes out from group 0 upwards, unlike AnimationFadeOut, which starts with the last group.
    for (int32_t i = 0; i < groups; ++i) {
        StartTask(AnimationUI(i, -1));
        co_await engine::Delay(AnimationStagger);
        if (!self) co_return;
    }
    SetPreventTouch(false);
    // Read after the animation, so the popup gets the cost as it stands when it opens.
    const Models::RewardItem price = Helper::AstralBonusHelper::GetPlayCostRewardItem();
    PopupGlobalPlayOption2Args args(std::move(packs), mode, Models::PlayType::DARK_AREA, this, Tonvale::SceneRoot::SCENE_DARK_MOON, price, nullptr);
    auto options = PopupManager::ShowPopupAsync<PopupGlobalPlayOption2>(std::move(args), false, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await options;
    // A static call that needs no scene, so it is made without checking self.
    Indicator::RefreshMultiPurposeSlot();
}

// Undoes what ClickButtonPlay did on its way to the options: it refreshes the price and the bonus,
// which may have changed meanwhile, then brings the groups back in the order they left.
engine::Task<void> SceneDarkArea2::PlayOptionCloseAction() {
    engine::Ref<SceneDarkArea2> self(*this);
    SetPriceCostUI();
    if (CTR_AstralBonusUI) {
        engine::Task<void> bonus = CTR_AstralBonusUI->InitAstralBonus();
        co_await bonus;
        if (!self) co_return;
    }
    const auto groups = UI ? static_cast<int32_t>(UI->AnimationUiContorller.size()) : 0;
    for (int32_t i = 0; i < groups; ++i) {
        StartTask(AnimationUI(i, 1));
        co_await engine::Delay(AnimationStagger);
        if (!self) co_return;
    }
}

engine::Task<void> SceneDarkArea2::ClickButtonBack() {
    engine::Ref<SceneDarkArea2> self(*this);
    engine::Task<void> leave = FadeOutScene();
    co_await leave;
    if (self) SceneManager::SceneTo<SceneLobby>(nullptr, SceneLoadingType::NONE, true);
}

// Shared by the back button and the expired-bonus path. It leaves touches blocked on purpose of
// its use: both callers change the scene straight afterwards.
engine::Task<void> SceneDarkArea2::FadeOutScene() {
    engine::Ref<SceneDarkArea2> self(*this);
    SetPreventTouch(true);
    engine::Task<void> fadeOut = AnimationFadeOut(true);
    co_await fadeOut;
    // self must be tested first, since reading UI would touch a scene that may be gone.
    if (!self || !UI || !UI->AnimationUiFade) co_return;
    engine::Task<void> fade = UI->AnimationUiFade->ForcePlay(1, "CTR_DARKAREA_FADE", true, nullptr);
    co_await fade;
}

engine::Task<void> SceneDarkArea2::ClickButtonRank() {
    engine::Ref<SceneDarkArea2> self(*this);
    // Not awaited, so the groups leave while the rank panel is opening. Touches are blocked until
    // OpenRank has finished.
    StartTask(AnimationFadeOut(false));
    if (Indicator* bar = Indicator::singleton.Get()) LoomTaskExtension::Run(bar->AnimationFadeOutAllIndicator(), LoomTaskLevel::LEVEL_0);
    SetPreventTouch(true);
    if (ControlRank) {
        engine::Task<void> open = ControlRank->OpenRank();
        co_await open;
        if (!self) co_return;
    }
    SetPreventTouch(false);
}

engine::Task<void> SceneDarkArea2::ClickSelectPack() {
    SceneManager::PlaySfx("sfx/sfx_open_po");
    if (!ControlSelectPack) co_return;
    engine::Task<void> open = ControlSelectPack->OpenSelectPack();
    co_await open;
}

engine::Task<void> SceneDarkArea2::ClickButtonTutorial() { co_await ShowTutorial(); }

engine::Task<void> SceneDarkArea2::ShowTutorial() {
    engine::Ref<SceneDarkArea2> self(*this);
    EventPopupHelper::Open(true, true);
    // The toast runs beside the tutorial instead of delaying it.
    LoomTaskExtension::Run(ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("scene.darkareatutorial.toast"), 1.0f)), LoomTaskLevel::LEVEL_0);
    if (Tutorial) {
        engine::Task<void> play = Tutorial->PlayTutorial(true, true);
        co_await play;
    }
    if (!self) co_return;
    EventPopupHelper::Close();
}

}  // namespace Tonvale::UI
