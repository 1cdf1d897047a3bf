/*
 * Carries the last step before an album run: it shows the album with its price and options, then
 * either starts the run or hands the screen back to its host. SetupAsync stores the arguments and
 * launches SetupCore, which prepares everything behind a touch block and fades it in. GameStart
 * asks the server for a run and passes the answer to the play scene through param, while
 * CloseAction fades out and lets the host restore itself. Both hold a Ref to the popup and test it
 * after waits, because it may be destroyed meanwhile.
 */
#include "features/album/scene/PopupReziAlbumPlayOption.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/album/constraint/ControlReziAlbumPlayConstraintPopupUI.h"
#include "features/album/list/ControlReziAlbumAquaLevel.h"
#include "features/album/list/ControlReziAlbumItem.h"
#include "features/album/list/ControlReziAlbumLamp.h"
#include "features/album/list/ControlReziAlbumMapItem.h"
#include "features/album/scene/ControlAutoScrollReziAlbum.h"
#include "features/album/scene/ControlReziAlbumCharacterDialogue.h"
#include "features/lobby/tutorials/TutorialHelper.h"
#include "features/settings/PlayOptionWidgetsHelper.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "models/album/AlbumFingerMode.h"
#include "models/play/PlayType.h"
#include "models/play/RestrictionMode.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/play/ApiAlbumPlayStart.h"
#include "play/options/IGlobalPlayOption.h"
#include "play/options/PopupSuggestionOption.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::ReziAlbumHelper;
using VodiVoza::LoomTaskExtension;
using VodiVoza::MultiTask;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

namespace {

// The position here pairs with the position in AnimationControllerUI and with the numbers of
// AnimationUIType, so the three must be reordered together.
constexpr std::array<std::string_view, 2> kPlayOptionClips = {"POPUP_REZI_ALBUM_PLAYOPTION_UI_RIGHT", "CTR_BACKBUTTON"};

}  // namespace

std::string PopupReziAlbumPlayOption::AnimationUIName(std::size_t index) {
    return index < kPlayOptionClips.size() ? std::string(kPlayOptionClips[index]) : std::string();
}

std::string_view PopupReziAlbumPlayOption::LunaticClip(bool on) {
    return on ? "SCENE_LANAALBUM_LUNATIC_ICON_ON" : "SCENE_LANAALBUM_LUNATIC_ICON_OFF";
}

int32_t PopupReziAlbumPlayOption::DiscountPercentage(const Models::Album& album) {
    // MaxPrice is the divisor, so zero has to leave first. Multiplying by 100 before dividing
    // keeps the fraction: a MaxPrice of 300 and a ready price of 200 give 100 * 100 / 300 = 33,
    // whereas dividing first would give 0.
    if (album.MaxPrice == 0) return 0;
    return (album.MaxPrice - ReziAlbumHelper::GetReadyPrice(album)) * 100 / album.MaxPrice;
}

// ---- Creation ----

void PopupReziAlbumPlayOption::Awake() {
    IndicatorFlags(IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    // Both settings are read once. Later presses change only the member isAlbumLunaticMode;
    // writing the setting is left to the host's callback, as SceneReziAlbum does in
    // PopupLunaticAction.
    isAlbumLunaticMode = UserConfigs::AlbumLunaticMode.Value();
    isAlbumChallenge = UserConfigs::AlbumShowChallengeMode.Value();
    param = VodiVoza::UI::SceneParameters::Create();
    const auto bind = [this](CButton* button, std::function<void()> action) {
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
    };
    bind(ButtonPlay.Get(), [this] { LoomTaskExtension::Run(GameStart(), VodiVoza::LoomTaskLevel::LEVEL_0); });
    bind(ButtonLunatic.Get(), [this] { OnClickLunatic(); });
    bind(ButtonBack.Get(), [this] { OnClickBack(); });
    bind(ButtonSuggestion.Get(), [this] { OnClickSuggestionOption(); });
    bind(ButtonLampShow.Get(), [this] {
        ButtonLampShow->GetGameObject().SetActive(false);
        if (RectLamp) RectLamp->SetActive(true);
    });
    bind(ButtonLampHide.Get(), [this] {
        if (ButtonLampShow) ButtonLampShow->GetGameObject().SetActive(true);
        if (RectLamp) RectLamp->SetActive(false);
    });
    PlayOptionWidgets customise;
    customise.ControlUserPlaySkin = ControlUserPlaySkin;
    customise.ControlPlayCustomizationShortCutSticker = ControlPlayCustomizationShortCutSticker;
    customise.ControlPlayCustomizationShortCutDetail = ControlPlayCustomizationShortCutDetail;
    PlayOptionWidgetsHelper::SetRefreshAction(customise, [this] { RefreshAfterUI(); });
    if (AnimationLunaticIcon) AnimationLunaticIcon->AnimationInit(1.0f, std::string(LunaticClip(isAlbumLunaticMode)), 1.0f);
    for (std::size_t i = 0; i < AnimationControllerUI.size(); ++i)
        if (auto& panel = AnimationControllerUI[i]) panel->AnimationInit(0.0f, AnimationUIName(i), -1.0f);
}

// ---- Opening ----

engine::Task<void> PopupReziAlbumPlayOption::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReziAlbumPlayOption>> popupArgs) {
    // Arguments of another type, or none, make the cast null; then nothing is stored and the
    // opening is not started.
    const auto* args = dynamic_cast<const PopupReziAlbumPlayOptionArgs*>(popupArgs.get());
    if (args == nullptr) co_return;
    currentAlbum = args->Album;
    iGlobalPlayOption = args->IGlobalPlayOption;
    // A raw interface pointer cannot tell whether its object still exists. For a host that is also
    // an engine object a Ref is kept, and hostIsObject remembers that an empty Ref later means the
    // host was destroyed.
    hostObject = dynamic_cast<engine::Object*>(iGlobalPlayOption);
    hostIsObject = hostObject.Get() != nullptr;
    actionLunatic = args->ActionLunatic;
    // The album has to be stored before this, since SetupCore dereferences currentAlbum without a
    // check.
    StartTask(SetupCore());
}

engine::Task<void> PopupReziAlbumPlayOption::SetupCore() {
    engine::Ref<PopupReziAlbumPlayOption> self(*this);
    const Models::Album& album = *currentAlbum;
    if (ControlReziAlbumItem) ControlReziAlbumItem->Setup(std::make_shared<const Models::Album>(album), 0);
    if (ControlReziAlbumLamp) ControlReziAlbumLamp->Setup(album);
    SetUIReady();
    SetBlock(true);
    // The timer runs beside the loading, so the two overlap. With the 0.3 s delay, loading that
    // takes 0.2 s waits another 0.1 s before the fade, and loading that takes 0.5 s goes on at
    // once.
    auto opening = std::make_shared<bool>(false);
    // The flag is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
    // while captures live in the lambda object, which may be gone when the delay ends.
    auto wait = [](std::shared_ptr<bool> done) -> engine::Task<void> {
        co_await engine::Delay(WaitOpenPlayOptionDuration);
        *done = true;
    };
    StartTask(wait(opening));

    co_await PrepareDialogue();
    if (!self) co_return;
    co_await DrawOptions();
    if (!self) co_return;
    auto opened = engine::WaitUntil([opening] { return *opening; });
    co_await opened;
    if (!self) co_return;
    co_await FadeIn();
    if (self) SetBlock(false);
}

engine::Task<void> PopupReziAlbumPlayOption::PrepareDialogue() {
    engine::Ref<PopupReziAlbumPlayOption> self(*this);
    if (!ControlReziAlbumCharacterDialogue) co_return;
    auto& dialogue = *ControlReziAlbumCharacterDialogue;
    dialogue.SetReziAlbumScriptItem(currentAlbum->AlbumKey, "ready");
    auto character = dialogue.SetCharacter(dialogue.CharacterKey(), false, nullptr);
    co_await character;
    if (!self || !ControlReziAlbumCharacterDialogue) co_return;
    // Makes the loaded character transparent, so that it stays unseen until FadeIn brings it up
    // with ShowCharacterFadeIn.
    Story::CharacterViewHelper::SetCharacterAndDecorationColor(ControlReziAlbumCharacterDialogue->ControlCharacter(), Util::ColorTransparentWhite);
}

engine::Task<void> PopupReziAlbumPlayOption::DrawOptions() {
    const Models::Album& album = *currentAlbum;
    if (ControlReziAlbumAquaLevel) ControlReziAlbumAquaLevel->SetUI(album.AlbumFingerMode == Models::AlbumFingerMode::THUMB);
    // The fixed speed goes in before SetNoteSpeedUI draws the control.
    if (ReziAlbumHelper::IsAlbumNoteSpeedFixedPlayConstraint(album))
        PlayOptionWidgetsHelper::SetFixedNoteSpeed(ControlOptionNoteSpeed, ReziAlbumHelper::GetAlbumNoteSpeedFixedValue(album));
    PlayOptionWidgetsHelper::SetNoteSpeedUI(ControlOptionNoteSpeed);
    PlayOptionWidgetsHelper::SetPatternModeUI(ControlOptionGamePatternMode, static_cast<GameMode>(UserConfigs::GameMode.Value()));
    PlayOptionWidgetsHelper::SetFixedRestrictionMode(ControlOptionGameRestrictionMode, RestrictionMode::REZI_ALBUM, Models::PlayType::REZI_ALBUM);
    PlayOptionWidgetsHelper::SetCharmingFix(ControlOptionCharming, false);
    const std::size_t count = album.MapIDList.size();
    // The rows come from the template and the album fills them from the start. With 4 rows and 3
    // charts the row at index 3 is hidden; with 5 charts the fifth gets no row, yet GameStart
    // still passes the full MapIDList.
    for (std::size_t i = 0; i < ControlReziAlbumMapItemList.size(); ++i) {
        auto& row = ControlReziAlbumMapItemList[i];
        if (!row) continue;
        if (i < count) LoomTaskExtension::Run(row->SetupAsync(album, static_cast<int32_t>(i)), VodiVoza::LoomTaskLevel::LEVEL_0);
        else row->HideItem();
    }
    if (ControlReziAlbumPlayConstraintPopupUI) MultiTask::AddTask(ControlReziAlbumPlayConstraintPopupUI->Setup(album));
    MultiTask::AddTask(PlayOptionWidgetsHelper::SetupCharmingAsync(ControlOptionCharming));
    MultiTask::AddTask(PlayOptionWidgetsHelper::SetPlaySkinUIAsync(ControlUserPlaySkin));
    co_await MultiTask::RunMultiTask();
    // No cover is dimmed here; a chart whose pack is not owned keeps its lock mark.
    for (std::size_t i = 0; i < count && i < ControlReziAlbumMapItemList.size(); ++i)
        if (auto& row = ControlReziAlbumMapItemList[i]) row->SetCoverColorByLock(true);
}

engine::Task<void> PopupReziAlbumPlayOption::FadeIn() {
    if (ControlReziAlbumCharacterDialogue) {
        ControlReziAlbumCharacterDialogue->ShowAutoScrollDialogue();
        MultiTask::AddTask(ControlReziAlbumCharacterDialogue->ShowCharacterFadeIn());
    }
    for (auto& panel : AnimationControllerUI)
        if (panel) MultiTask::AddTask(panel->ForcePlay(1.0f, "", true, nullptr));
    co_await MultiTask::RunMultiTask();
}

void PopupReziAlbumPlayOption::SetUIReady() {
    const Models::Album& album = *currentAlbum;
    if (ImagePlay) ImagePlay->SetSprite(isAlbumChallenge ? SpritePlayChallenge : SpritePlayGeneral);
    if (ImageCost) ImageCost->SetSprite(Util::GetSpriteItemIcon(album.PlayMoneyKey));
    if (TextCost) TextCost->SetText(std::to_string(ReziAlbumHelper::GetReadyPrice(album)));
    const bool discounted = ReziAlbumHelper::IsDiscountAlbum(album);
    if (RectCostDiscount) RectCostDiscount->SetActive(discounted);
    if (!discounted) return;
    const std::string text = L::Get("scene.lanaalbum.discountpercentage", DiscountPercentage(album));
    if (TextDiscount) TextDiscount->SetText(text);
    if (TextDiscountSecond) TextDiscountSecond->SetText(text);
}

void PopupReziAlbumPlayOption::RefreshAfterUI() {
    PlayOptionWidgetsHelper::RefreshPlaySkin(ControlUserPlaySkin);
    PlayOptionWidgetsHelper::SetNoteSpeedUI(ControlOptionNoteSpeed);
}

// ---- The start ----

engine::Task<void> PopupReziAlbumPlayOption::GameStart() {
    engine::Ref<PopupReziAlbumPlayOption> self(*this);
    if (!currentAlbum) co_return;
    // A copy, not a reference, so the price check, the request and the data for the play scene
    // describe the same album across the waits below.
    const Models::Album album = *currentAlbum;
    auto tutorial = Helper::TutorialHelper::ShowFirstGamePlayTutorial();
    co_await tutorial;
    if (!self) co_return;
    // Read after the tutorial wait, so the balance is current. A missing user counts as holding 0:
    // a priced album then ends in the item popup, while a free one passes 0 < 0 and is caught by
    // the user check.
    const std::shared_ptr<User> user = Global::User();
    const int64_t held = user ? user->GetItemAmount(album.PlayMoneyKey) : 0;
    if (held < ReziAlbumHelper::GetReadyPrice(album)) {
        auto itemLess = PopupManager::ShowItemLessPopup(album.PlayMoneyKey);
        co_await itemLess;
        co_return;
    }
    if (!user) co_return;
    SceneManager::PlaySfx("sfx/sfx_playstart");
    SetBlock(true);
    Indicator::SetPreventTouchIndiciatorAll(true);
    Api::ApiAlbumPlayStart start(album.AlbumID, user->Token);
    co_await start.Send();
    // The indicator's block is not part of this popup, so it has to be lifted even when the popup
    // was destroyed during the request.
    if (!self) {
        Indicator::SetPreventTouchIndiciatorAll(false);
        co_return;
    }
    // A start without the key could never send its result, so it counts as failed.
    const bool started = start.Response && start.Response->IsSucceed && start.PublicKey && !start.PublicKey->empty();
    if (!started) {
        Indicator::SetPreventTouchIndiciatorAll(false);
        SetBlock(false);
        // The tests go from no usable network answer, to a refusal in the server's own words, to
        // an accepted start without a key. Message is read only once a response is known to exist.
        std::string message;
        if (!start.Response || !start.Response->IsNetworkSucceed) message = L::Get("scene.message.networkerror");
        else if (!start.Response->IsSucceed) message = start.Response->Message;
        else message = L::Get("rezi_album.playoption.startfailed");
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(message), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        co_return;
    }
    // The play scene receives these values under string keys, so a renamed key must change on both
    // sides. The pattern mode is read from its control only now, so the last choice counts.
    param->AddData("pubKey", *start.PublicKey);
    param->AddData("playType", Models::PlayType::REZI_ALBUM);
    param->AddData("gameMode", PlayOptionWidgetsHelper::GetPatternMode(ControlOptionGamePatternMode));
    param->AddData("albumMapIDs", album.MapIDList);
    param->AddData("lunaticMode", isAlbumLunaticMode);
    param->AddData("restrictionMode", RestrictionMode::REZI_ALBUM);
    param->AddData("albumID", album.AlbumID);
    auto presentation = ReziAlbumHelper::ReziAlbumStart(album.AlbumID);
    co_await presentation;
    if (!self) co_return;
    // Close is called directly, not CloseAction, so the host's PlayOptionCloseAction does not run
    // and its panels are not brought back as the play scene takes over.
    SceneManager::SceneTo<SceneGamePlay>(param, SceneLoadingType::NONE, true);
    Close();
}

// ---- Options ----

void PopupReziAlbumPlayOption::OnClickLunatic() {
    // Host and popup keep separate flags that only toggle, so they agree as long as they started
    // equal: both off becomes both on after one press, and GameStart then passes lunaticMode as
    // true.
    if (actionLunatic) actionLunatic();
    isAlbumLunaticMode = !isAlbumLunaticMode;
    LoomTaskExtension::Run(LunaticIconAsync(isAlbumLunaticMode), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupReziAlbumPlayOption::LunaticIconAsync(bool on) {
    engine::Ref<PopupReziAlbumPlayOption> self(*this);
    SetBlock(true);
    if (AnimationLunaticIcon) {
        auto clip = AnimationLunaticIcon->ForcePlay(1.0f, std::string(LunaticClip(on)), true, nullptr);
        co_await clip;
    }
    if (self) SetBlock(false);
}

void PopupReziAlbumPlayOption::OnClickSuggestionOption() {
    // A speed fixed by the album must not be replaced by a preset, so the press does nothing.
    if (PlayOptionWidgetsHelper::IsFixNoteSpeed(ControlOptionNoteSpeed)) return;
    LoomTaskExtension::Run(SuggestionOptionAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupReziAlbumPlayOption::SuggestionOptionAsync() {
    engine::Ref<PopupReziAlbumPlayOption> self(*this);
    auto presets = PopupManager::ShowPopupAsync<PopupSuggestionOption>(PopupSuggestionOptionArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await presets;
    if (self) PlayOptionWidgetsHelper::SetNoteSpeedUI(ControlOptionNoteSpeed);
}

// ---- Closing ----

void PopupReziAlbumPlayOption::OnClickBack() {
    SceneManager::PlaySfx("sfx/sfx_playoption_out");
    LoomTaskExtension::Run(CloseAction(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupReziAlbumPlayOption::FadeOut() {
    if (ControlReziAlbumCharacterDialogue) MultiTask::AddTask(ControlReziAlbumCharacterDialogue->HideCharacterFadeOut());
    for (auto& panel : AnimationControllerUI)
        if (panel) MultiTask::AddTask(panel->ForcePlay(-1.0f, "", true, nullptr));
    co_await MultiTask::RunMultiTask();
}

// Overlaps two movements: the popup's panels leave, and after 0.3 s the host starts to bring its
// own back. Closing waits for both, so the slower one decides. Without a live host the 0.3 s delay
// still applies.
engine::Task<void> PopupReziAlbumPlayOption::CloseAction() {
    engine::Ref<PopupReziAlbumPlayOption> self(*this);
    SetBlock(true);
    if (ControlReziAlbumCharacterDialogue && ControlReziAlbumCharacterDialogue->ControlAutoScrollDialogue)
        ControlReziAlbumCharacterDialogue->ControlAutoScrollDialogue->GetGameObject().SetActive(false);
    auto fadedOut = std::make_shared<bool>(false);
    // Runs as its own task, so it gets the popup as a Ref parameter. The flag is set even if the
    // popup is gone, which lets a wait on it end.
    auto fade = [](engine::Ref<PopupReziAlbumPlayOption> popup, std::shared_ptr<bool> done) -> engine::Task<void> {
        if (popup) {
            auto step = popup->FadeOut();
            co_await step;
        }
        *done = true;
    };
    StartTask(fade(self, fadedOut));
    co_await engine::Delay(WaitOpenPlayOptionDuration);
    if (!self) co_return;
    if (IsHostAlive()) {
        auto hostClose = iGlobalPlayOption->PlayOptionCloseAction();
        co_await hostClose;
        if (!self) co_return;
    }
    auto faded = engine::WaitUntil([fadedOut] { return *fadedOut; });
    co_await faded;
    if (self) Close();
}

// A host that is not an engine object cannot be watched, so a non-null pointer counts as alive;
// such a host must outlive the popup.
bool PopupReziAlbumPlayOption::IsHostAlive() const { return iGlobalPlayOption && (!hostIsObject || hostObject.Get() != nullptr); }

void PopupReziAlbumPlayOption::SetBlock(bool on) {
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(on);
}

}  // namespace Tonvale::UI
