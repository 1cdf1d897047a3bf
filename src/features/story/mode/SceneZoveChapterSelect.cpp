/*
 * Runs the chapter screen as a set of coroutines started from OnInit and from the buttons.
 * SetupAsync loads the chapter and the user's record into two optional members and draws
 * everything from them, and the unlock, clear and enter flows read those same members. Unlocking
 * therefore ends by running SetupAsync again with the same key. Flows that go on using the scene
 * after an await hold a Ref to it and stop once that Ref is empty.
 */
#include "features/story/mode/SceneZoveChapterSelect.h"

#include <algorithm>
#include <memory>

#include "engine/anim/UiEffects.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/tutorials/PopupGuidePerMode.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "features/story/mode/StoryModeHelper.h"
#include "features/story/mode/ControlZoveChapterCard.h"
#include "features/story/mode/PopupZoveChapterPackIcon.h"
#include "features/story/mode/PopupZoveStoryList.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/localisation/L.h"
#include "frame/popups/Guide.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Pack.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/story/ApiUnlockZoveChapter.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using Helper::StoryModeHelper;
using Models::UserZoveChapterState;
using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

namespace {

constexpr IndicatorFlags kKeep = IndicatorFlags::DO_NOT_OVERRIDE;

}  // namespace

void SceneZoveChapterSelect::OnInit(const VodiVoza::UI::ISceneParameters& parameters) {
    // Has to be read before InitAsync starts, which branches on it.
    parameters.GetData("isChapterClear", isChapterClear);
    BindButtons();
    Start(InitAsync());
}

void SceneZoveChapterSelect::Start(engine::Task<void> task) { LoomTaskExtension::Run(std::move(task), LoomTaskLevel::LEVEL_0); }

void SceneZoveChapterSelect::BindButtons() {
    const auto bind = [this](CButton* button, std::function<void()> action) {
        // A button that isn't set is skipped, so a layout may leave some out.
        if (button) AddSubscription(ListenTo(*button, button->onClick, std::move(action)));
    };
    bind(ButtonBack.Get(), [this] { Start(BackButtonClick()); });
    bind(ButtonHome.Get(), [this] { Start(BackButtonClick()); });
    bind(ButtonGuide.Get(), [] { PopupManager::ShowPopup<PopupGuideZoveChapterSelect>(PopupGuideZoveChapterSelectArgs(0), true, kKeep); });
    bind(ButtonEnter.Get(), [this] { Start(EnterClick()); });
    bind(ButtonUnlock.Get(), [this] { Start(UnlockChapter()); });
    bind(ButtonStory.Get(), [] { PopupManager::ShowPopup<PopupZoveStoryList>(PopupZoveStoryListArgs(), true, kKeep); });
}

std::string SceneZoveChapterSelect::ChapterKey() {
    const auto user = Global::User();
    if (!user || !user->Packs) return {};
    const Models::Pack* chosen = nullptr;
    // Only a strictly smaller id replaces the choice, so the order of the packs doesn't matter:
    // ZOVE packs 12 and 5 give 5 whichever comes first. The title is then lowercased for the key,
    // so "Abc" becomes "pack.abc".
    for (const Models::Pack& pack : *user->Packs)
        if (pack.PackCategory == Models::PackCategory::ZOVE && (!chosen || pack.PackID < chosen->PackID)) chosen = &pack;
    return chosen ? "pack." + engine::strings::ToLowerInvariant(chosen->Title()) : std::string();
}

engine::Task<void> SceneZoveChapterSelect::InitAsync() {
    // The scene can go away while this coroutine is suspended, so the Ref is tested after each
    // wait before any member is touched.
    engine::Ref<SceneZoveChapterSelect> self(*this);
    SceneManager::PlayBGM("bgm/zoveUI");
    Util::CheckAndShowGuide(Guide::ZOVE_CHAPTER_SELECT);
    if (AnimationTitle) AnimationTitle->AnimationInit(0.0f, std::string(TitleClip), 1.0f);
    // ChapterClear takes the pack id and the rewards from ZoveChapter, so this has to finish
    // before it runs.
    auto setup = SetupAsync(ChapterKey());
    co_await setup;
    if (!self) co_return;
    if (isChapterClear) {
        auto clear = ChapterClear();
        co_await clear;
        if (!self) co_return;
    }
    while (self && self->AnimationTitle && self->AnimationTitle->IsPlaying()) co_await engine::NextFrame();
    // Set only once the title clip has stopped and any clear presentation is over.
    if (self) self->isReady = true;
}

engine::Task<void> SceneZoveChapterSelect::SetupAsync(std::string key) {
    // Both members are replaced on every call, so a second call with the same key picks up
    // whatever User holds by then. An unknown key empties both.
    ZoveChapter = StoryModeHelper::ChapterByKey(key);
    UserZoveChapter = ZoveChapter ? StoryModeHelper::UserChapterOf(ZoveChapter->ID) : std::nullopt;
    // Without its chapter or its progress the scene keeps its closed look; back and home still leave.
    const UserZoveChapterState state = UserZoveChapter ? UserZoveChapter->State : UserZoveChapterState::LOCKED;

    const auto user = Global::User();
    if (ZoveChapter && user && ControlPackIconLoader) {
        // Copied to a local so that the lambda can capture the id by value.
        const int64_t packID = ZoveChapter->PackID;
        if (const Models::Pack* pack = FirstOf(user->Packs, [packID](const Models::Pack& p) { return p.PackID == packID; }))
            ControlPackIconLoader->SetPackIconImage(*pack);
    }
    // When this is true both optionals hold a value, which the dereferences for the percentage
    // rely on. A completed chapter shows no progress.
    const bool showProgress = ZoveChapter && UserZoveChapter && state == UserZoveChapterState::UNLOCKED;
    if (RectProgress) RectProgress->GetGameObject().SetActive(showProgress);
    if (TextProgress) {
        TextProgress->SetText(showProgress ? L::Get("scene.home.missionprogress",
                                                    static_cast<double>(StoryModeHelper::ProgressPercent(*ZoveChapter, *UserZoveChapter)))
                                           : std::string());
    }
    // At most one of the two buttons shows: unlock for UNLOCKABLE, enter for UNLOCKED and
    // COMPLETE, and neither for LOCKED.
    if (ButtonUnlock) ButtonUnlock->GetGameObject().SetActive(state == UserZoveChapterState::UNLOCKABLE);
    if (ButtonEnter)
        ButtonEnter->GetGameObject().SetActive(state == UserZoveChapterState::UNLOCKED || state == UserZoveChapterState::COMPLETE);
    // The name shows in every state, whereas the full description replaces the blocked one only
    // once the chapter is complete.
    if (TextName) TextName->SetText(ZoveChapter ? ZoveChapter->Name() : std::string());
    if (TextContent)
        TextContent->SetText(!ZoveChapter                              ? std::string()
                             : state == UserZoveChapterState::COMPLETE ? ZoveChapter->Description()
                                                                       : ZoveChapter->BlockedDescription());
    if (PackIconEffect) PackIconEffect->effectFactor = state == UserZoveChapterState::COMPLETE ? 0.0f : 1.0f;
    if (TextPrice) TextPrice->SetText(ZoveChapter ? engine::Format("{0}", ZoveChapter->UnlockPrice) : std::string());
    if (ImageMoneyType && ZoveChapter) ImageMoneyType->SetSprite(Util::GetSpriteItemIcon(ZoveChapter->UnlockMoneyType));
    if (ControlZoveChapterCard && UserZoveChapter) {
        engine::Ref<UI::ControlZoveChapterCard> card = ControlZoveChapterCard;
        auto cardSetup = card->SetupAsync(*UserZoveChapter);
        // No member is used after this wait, so no check of the scene follows it.
        co_await cardSetup;
    }
}

engine::Task<void> SceneZoveChapterSelect::UnlockChapter() {
    engine::Ref<SceneZoveChapterSelect> self(*this);
    // SetupAsync shows the button only in this state, but the check also proves that both
    // optionals hold a value before they are dereferenced below.
    if (!ZoveChapter || !UserZoveChapter || UserZoveChapter->State != UserZoveChapterState::UNLOCKABLE) co_return;
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(L::Get("scene.noahchapterselect.unlockmessage")), true, kKeep);
    co_await question;
    if (!self) co_return;
    const PopupYesNo* answered = question.Popup();
    // A popup that is gone and an answer of no both end here, before anything is sent.
    if (!answered || !answered->Result) co_return;

    const auto user = Global::User();
    if (!user) co_return;
    // Raised only after a yes. The failed and the successful path each lower it again, and a new
    // exit added between them has to do the same.
    if (ImageBlind) ImageBlind->GetGameObject().SetActive(true);
    // Taken as a copy because SetupAsync assigns ZoveChapter anew.
    const std::string key = ZoveChapter->Key;
    auto request = std::make_shared<Api::ApiUnlockZoveChapter>(ZoveChapter->ID, user->Token);
    auto send = request->Send();
    co_await send;
    if (!self) co_return;
    // No response at all counts as a failure, just like a refusal.
    if (!request->Response || !request->Response->IsSucceed) {
        // The server may have opened it and charged all the same: the chapters are drawn from what it
        // holds.
        co_await ShowFailedSpend(request->Response.get(), SpendHoldings::ITEMS | SpendHoldings::ZOVE);
        if (!self) co_return;
        co_await SetupAsync(key);
        if (self && ImageBlind) ImageBlind->GetGameObject().SetActive(false);
        // The failed path ends without the card's unlock, the result message or the opening story.
        co_return;
    }
    if (ControlZoveChapterCard) {
        engine::Ref<UI::ControlZoveChapterCard> card = ControlZoveChapterCard;
        // Runs while the card still has its earlier setup. SetupAsync below then redraws the scene
        // and the card with the new state.
        auto unlock = card->UnlockChapter();
        co_await unlock;
        if (!self) co_return;
    }
    auto setup = SetupAsync(key);
    co_await setup;
    if (!self) co_return;
    // Lowered before the result popup opens, so the cover isn't up while the message waits for its
    // answer.
    if (ImageBlind) ImageBlind->GetGameObject().SetActive(false);
    auto result = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("scene.noahchapterselect.unlockresultmessage")), true, kKeep);
    co_await result;
    if (!self) co_return;
    // Part 0 with stage 0 stands for the mode's opening story, the same number the replay list
    // gives its opening row.
    auto opening = StoryModeHelper::PlayStoryOnce(0, 0);
    co_await opening;
}

engine::Task<void> SceneZoveChapterSelect::ChapterClear() {
    engine::Ref<SceneZoveChapterSelect> self(*this);
    // The closing story is numbered one past the last part: with five parts it is part 6, stage 0.
    auto closing = StoryModeHelper::PlayStoryOnce(StoryModeHelper::FirstChapterPartCount() + 1, 0);
    co_await closing;
    if (!self) co_return;
    // Hidden before the popup opens. The popup is handed the same rect, and this method doesn't
    // show it again itself.
    if (RectIcon) RectIcon->GetGameObject().SetActive(false);
    auto icon = PopupManager::ShowPopupAsync<PopupZoveChapterPackIcon>(
        PopupZoveChapterPackIconArgs(ZoveChapter ? ZoveChapter->PackID : 0, RectIcon), false, kKeep);
    co_await icon;
    // The pack-icon popup opens even without a chapter, with pack id 0, but the rewards popup
    // needs a chapter with at least one reward.
    if (!self || !ZoveChapter || ZoveChapter->RewardItems.empty()) co_return;
    auto rewards = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(ZoveChapter->RewardItems), true, kKeep);
    co_await rewards;
}

// Speed -1 runs the opening clip in reverse, so leaving mirrors the entrance. Without a title
// controller it finishes at once and the caller goes straight on to the scene change.
engine::Task<void> SceneZoveChapterSelect::PlayTitleBackwards() {
    if (engine::Ref<::AnimationController> title = AnimationTitle) {
        auto close = title->ForcePlay(-1.0f, std::string(TitleClip), true, nullptr);
        co_await close;
    }
}

engine::Task<void> SceneZoveChapterSelect::EnterClick() {
    engine::Ref<SceneZoveChapterSelect> self(*this);
    const bool complete = UserZoveChapter && UserZoveChapter->State == UserZoveChapterState::COMPLETE;
    // The sound depends on the state: a completed chapter uses the plain button sound, any other
    // state the special one.
    SceneManager::PlaySfx(complete ? "sfx/sfx_button_enter" : "sfx/sfx_noahmove");
    auto close = PlayTitleBackwards();
    co_await close;
    if (!self) co_return;
    const auto first = StoryModeHelper::FirstChapter();
    auto parameters = VodiVoza::UI::SceneParameters::Create();
    // The part scene reads this key to decide which cards it lists. Without a first chapter it
    // gets 0.
    parameters->AddData("zovePackID", first ? first->PackID : int64_t{0});
    SceneManager::SceneTo<SceneZovePartSelect>(std::move(parameters), SceneLoadingType::NONE);
}

void SceneZoveChapterSelect::OnBackKey() { CButton::ClickIfShown(ButtonBack.Get()); }

engine::Task<void> SceneZoveChapterSelect::BackButtonClick() {
    engine::Ref<SceneZoveChapterSelect> self(*this);
    auto close = PlayTitleBackwards();
    co_await close;
    if (!self) co_return;
    SceneManager::SceneTo<SceneLobby>(nullptr, SceneLoadingType::NONE);
}

}  // namespace Tonvale::UI
