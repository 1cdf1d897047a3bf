/*
 * Drives the popup manager inside a started game and checks the popup stack, the indicator bar,
 * the loading views and the answers callers receive. The fixture registers small probe popups,
 * starts the game and switches to a scene that counts its refreshes; a test then opens popups and
 * acts on them by direct call, by tapping a button's path or by the back key. Work that resumes in
 * coroutines or ends with an object's destruction needs frames, so many checks come only after the
 * host has stepped. The bar, the blinder and the loading views are shared by all popups, so tests
 * that loop over cases empty the stack before the next case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Content.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "features/shop/PopupShopManager.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/popups/PopupBrambulNotice.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupUseItemYesNo.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/util/ClientActionHelper.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace {

using Tonvale::UI::Indicator;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupAlertArgs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupYesNo;
using Tonvale::UI::PopupYesNoArgs;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// A scene that counts how often the last popup over it closed.
class SceneRefreshProbe : public frametest::ProbeScene {
public:
    static constexpr std::string_view TypeName = "SceneRefreshProbe";
    std::string Label() const override { return "refreshProbe"; }
    void RefreshScene() override { ++refreshes; }
    int32_t refreshes = 0;
};

// Declared ahead because the args type names its popup as a template parameter, while the popup's
// own SetupAsync takes args of that same parameter. The popups below repeat the pattern.
class PopupProbe;
struct PopupProbeArgs : VodiVoza::IPopupArgs<PopupProbe> {};

// A popup that counts its Close and AfterRefresh calls; its template shows the setting button.
class PopupProbe : public Tonvale::UI::Popup, public VodiVoza::IPopupSetupAsync<PopupProbe> {
public:
    static constexpr std::string_view TypeName = "PopupProbe";
    // Handed to the template in SetUp; it takes effect only when the popup is opened with
    // DO_NOT_OVERRIDE, which is OpenProbe's default.
    static constexpr VodiVoza::UI::IndicatorFlags TemplateFlags = VodiVoza::UI::IndicatorFlags::VISIBLE_SETTING;
    std::string PopupTitle() const override { return "probe"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupProbe>>) override { co_return; }
    // Has to pass on to Popup::Close, which takes the popup off the stack and is refused while the
    // manager is loading.
    void Close() override {
        ++closes;
        Popup::Close();
    }
    // Runs on the popup that comes back to the top when the one above it closes.
    void AfterRefresh() override { ++afterRefreshes; }
    int32_t closes = 0;
    int32_t afterRefreshes = 0;
};

// SetUp leaves this class out when it registers the other three popups, so opening it takes the
// path where no template is found.
class PopupNowhere;
struct PopupNowhereArgs : VodiVoza::IPopupArgs<PopupNowhere> {};
class PopupNowhere : public Tonvale::UI::Popup, public VodiVoza::IPopupSetupAsync<PopupNowhere> {
public:
    static constexpr std::string_view TypeName = "PopupNowhere";
    std::string PopupTitle() const override { return "nowhere"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupNowhere>>) override { co_return; }
};

class PopupSlow;
struct PopupSlowArgs : VodiVoza::IPopupArgs<PopupSlow> {};

// A popup whose setup takes a frame.
class PopupSlow : public Tonvale::UI::Popup, public VodiVoza::IPopupSetupAsync<PopupSlow> {
public:
    static constexpr std::string_view TypeName = "PopupSlow";
    std::string PopupTitle() const override { return "slow"; }
    // Suspends until the next frame, so the setup is still unfinished when ShowPopupAsync returns
    // to its caller.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSlow>>) override { co_await engine::NextFrame(); }
};

class PopupChoice;
struct PopupChoiceArgs : VodiVoza::IPopupArgs<PopupChoice> {};

// A popup with an answer of its own and no code to carry it past its closing; it counts how many of
// it are in memory.
class PopupChoice : public Tonvale::UI::Popup, public VodiVoza::IPopupSetupAsync<PopupChoice> {
public:
    static constexpr std::string_view TypeName = "PopupChoice";
    PopupChoice() { ++alive; }
    ~PopupChoice() override { --alive; }
    std::string PopupTitle() const override { return "choice"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupChoice>>) override { co_return; }
    // The answer is stored before Close, so whoever is woken by the closing finds it complete.
    void Choose(int32_t choice, std::string note) {
        Choice = choice;
        Note = std::move(note);
        Close();
    }
    int32_t Choice = 0;
    std::string Note;
    // Raised in the constructor and lowered in the destructor, so it follows the C++ object
    // itself, which can outlive the popup's game object while an operation holds it.
    static inline int32_t alive = 0;
};

// What the bar shows for a popup opened with no flags: 0x7FFFFFFF less 0x5BE, that is every one of
// the 31 bits except the eight taken from the popup (2, 4, 8, 16, 32, 128, 256 and 1024). Tests
// add the expected ones on top, such as 32 for the setting button.
constexpr int32_t kPopupBar = 0x7FFFFA41;

// Each test gets a started game with the probe scene current, an empty popup stack and a record of
// the errors logged so far.
class Popups : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        SceneManager::RegisterSceneTemplate<SceneRefreshProbe>(registry);
        PopupManager::RegisterPopupTemplate<PopupProbe>(registry, {}, PopupProbe::TemplateFlags);
        PopupManager::RegisterPopupTemplate<PopupSlow>(registry);
        PopupManager::RegisterPopupTemplate<PopupChoice>(registry);
        // Set before the game starts, so errors logged during the start are collected as well; a
        // test that expects exactly one error thus also relies on a quiet start.
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        StartGame();
        SwitchTo<SceneRefreshProbe>();
        scene = Current<SceneRefreshProbe>();
        // No test passes the mission flag alone to a popup, so finding exactly this value on the
        // bar shows that it has returned to the scene's own flags.
        scene->flags = IndicatorFlags::VISIBLE_MISSION_INDICATOR;
        host.Step();
        bar = Indicator::singleton.Get();
    }

    // Null when the popup on top is of another type, and also when none is open, so it serves to
    // check that a popup is absent as well as present.
    template <class T>
    T* Top() const {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // The popup is on the stack as soon as ShowPopup returns, so it can be fetched without
    // stepping a frame. A bar expectation that depends on the template's flags must leave the
    // flags argument at its default.
    PopupProbe* OpenProbe(bool blind, IndicatorFlags flags = IndicatorFlags::DO_NOT_OVERRIDE) {
        PopupManager::ShowPopup<PopupProbe>(PopupProbeArgs(), blind, flags);
        return Top<PopupProbe>();
    }
    // There is one blinder for the whole stack, shown or hidden by the setting of the popup on
    // top.
    static bool BlinderShown() { return PopupManager::Instance()->Blinder->ActiveSelf(); }
    // Two frames follow the key so that the closing and the coroutines waiting on it can run
    // before the test looks.
    void Back() {
        host.TapKey(engine::KeyCode::Escape);
        host.Step(2);
    }
    // For "yesNo" and "ButtonYes" this gives Root/Canvas/PopupManager/POPUP.yesNo/Panel/ButtonYes.
    // The popup's part is the template name, not the class name.
    static std::string ButtonPath(std::string_view popup, std::string_view button) {
        return "Root/Canvas/PopupManager/POPUP." + std::string(popup) + "/Panel/" + std::string(button);
    }

    SceneRefreshProbe* scene = nullptr;
    Indicator* bar = nullptr;
    // Error lines only; other levels are dropped by the sink.
    std::vector<std::string> errors;
};

TEST(PopupTemplateName, DerivedFromTheClassName) {
    struct Case {
        const char* typeName;
        const char* expected;
    };
    const Case cases[] = {
        {"PopupAlert", "alert"},       {"PopupYesNo", "yesNo"},     {"PopupShopManager", "shopManager"},
        {"PopupPopupX", "x"},          {"MyPopupView", "myView"},   {"Popup", ""},
        {"PopupÉclair", "éclair"},     {"PopupIstanbul", "istanbul"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeName);
        EXPECT_EQ(PopupManager::GetTemplateName(c.typeName), c.expected);
    }
    EXPECT_EQ(PopupManager::GetTemplateKey("alert"), "prefab/popup/POPUP.alert");
}

// Flags passed when opening replace the template's, except DO_NOT_OVERRIDE; the bar gets the popup's
// currency, setting, profile, rating and mission bits with every other bit set.
TEST_F(Popups, PopupFlagsReachTheBar) {
    struct Case {
        IndicatorFlags passed;
        IndicatorFlags popupFlags;
        int32_t bar;
        bool currencyIn;
        bool profileIn;
    };
    // The first row's 2147482239 is 0x7FFFFA7F, that is kPopupBar plus 62: the bits 2 to 32 are
    // on, while 128, 256 and 1024 stay clear. This is why the currency part fades in and the
    // profile part stays out. With ALL nothing is left clear, giving 0x7FFFFFFF.
    const Case cases[] = {
        {IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR, IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR, 2147482239, true, false},
        {IndicatorFlags::DO_NOT_OVERRIDE, PopupProbe::TemplateFlags, kPopupBar | 32, false, false},
        {IndicatorFlags::ALL, IndicatorFlags::ALL, 0x7FFFFFFF, true, true},
        {IndicatorFlags::NONE, IndicatorFlags::NONE, kPopupBar, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.passed));
        PopupProbe* popup = OpenProbe(true, c.passed);
        ASSERT_TRUE(popup);
        host.Step();
        EXPECT_EQ(popup->IndicatorFlags(), c.popupFlags);
        EXPECT_EQ(static_cast<int32_t>(bar->shownFlags), c.bar);
        EXPECT_EQ(bar->partFadedIn[0], c.currencyIn);
        EXPECT_EQ(bar->partFadedIn[1], c.profileIn);
        EXPECT_EQ(SceneManager::IndicatorFlags(), IndicatorFlags::VISIBLE_MISSION_INDICATOR);  // the scene's value stays
        // Each case starts from an empty stack, so the flags of one popup cannot mix with those of
        // the next.
        PopupManager::CloseAllPopup();
    }
    // The last case, opened with NONE, had faded both parts out; going back to the scene must fade
    // them in again.
    host.Step();
    EXPECT_EQ(bar->shownFlags, IndicatorFlags::VISIBLE_MISSION_INDICATOR);
    EXPECT_TRUE(bar->partFadedIn[0] && bar->partFadedIn[1]);
}

TEST_F(Popups, ClosingTheSecondRestoresTheFirstAndClosingTheLastRestoresTheScene) {
    // The two popups differ in both blinder and flags, so each restored value can be told apart
    // from the one it replaces.
    PopupProbe* first = OpenProbe(false, IndicatorFlags::CURRENCY_ENERGY_INDICATOR);
    PopupProbe* second = OpenProbe(true, IndicatorFlags::VISIBLE_SETTING);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(PopupManager::Count(), 2);
    EXPECT_TRUE(BlinderShown());
    EXPECT_EQ(static_cast<int32_t>(bar->shownFlags), kPopupBar | 32);

    second->Close();
    EXPECT_EQ(PopupManager::Count(), 1);
    EXPECT_EQ(first->afterRefreshes, 1);
    EXPECT_FALSE(BlinderShown());  // the first popup's own setting
    // Only the 2 of the first popup's energy flag is added now; the 32 of the closed second one is
    // gone.
    EXPECT_EQ(static_cast<int32_t>(bar->shownFlags), kPopupBar | 2);
    // The scene is refreshed only when the stack becomes empty, not when a popup uncovers another.
    EXPECT_EQ(scene->refreshes, 0);

    first->Close();
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_EQ(bar->shownFlags, IndicatorFlags::VISIBLE_MISSION_INDICATOR);
    EXPECT_EQ(scene->refreshes, 1);
    EXPECT_FALSE(BlinderShown());
    first = OpenProbe(true);
    PopupManager::ClosePopup(first);
    PopupManager::ClosePopup(first);  // no longer open: ignored
    // One refresh from the earlier closing and one from this reopened popup; the repeated
    // ClosePopup must not add a third.
    EXPECT_EQ(scene->refreshes, 2);
}

TEST_F(Popups, CloseAllDestroysEveryPopupWithoutTheirClose) {
    PopupManager::CloseAllPopup();
    EXPECT_EQ(scene->refreshes, 0);  // none open: nothing at all

    // Held as engine::Ref because these turn null once their objects are destroyed, so they can be
    // tested after the closing, where raw pointers would dangle.
    engine::Ref<PopupProbe> popups[] = {OpenProbe(true), OpenProbe(false), OpenProbe(true)};
    PopupManager::ActiveLoading();  // does not stop closing all
    // Counts how often the bar was given flags. Closing three popups must raise it by one, so the
    // bar goes straight to the scene's flags and not through each uncovered popup's.
    const int32_t shown = bar->shownFlagsCount;
    PopupManager::CloseAllPopup();
    for (const auto& popup : popups) EXPECT_FALSE(popup);
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_EQ(scene->refreshes, 1);
    EXPECT_EQ(bar->shownFlags, IndicatorFlags::VISIBLE_MISSION_INDICATOR);
    EXPECT_EQ(bar->shownFlagsCount, shown + 1);
    EXPECT_FALSE(BlinderShown());
    PopupManager::InActiveLoading();
}

// Three ways of closing are tried and all must be refused: the popup's own Close, the manager's
// CloseFirstPopup and the back key. The same CloseFirstPopup works once the loading has ended,
// which shows that the loading was what held it back.
TEST_F(Popups, WhileLoadingNothingCloses) {
    PopupProbe* popup = OpenProbe(true);
    PopupManager::ActiveLoading();
    EXPECT_TRUE(PopupManager::IsLoading());
    EXPECT_TRUE(PopupManager::Instance()->ControlLoading->GetGameObject().ActiveSelf());
    popup->Close();
    PopupManager::CloseFirstPopup();
    host.TapKey(engine::KeyCode::Escape);
    host.Step(2);
    EXPECT_EQ(PopupManager::Count(), 1);
    PopupManager::InActiveLoading();
    EXPECT_FALSE(PopupManager::Instance()->ControlLoading->GetGameObject().ActiveSelf());
    PopupManager::CloseFirstPopup();
    EXPECT_EQ(PopupManager::Count(), 0);
}

// While loading, the loading view lies over the top popup and takes its taps: a yes tapped then never
// reaches the question, which a back key after the loading answers with no.
TEST_F(Popups, WhileLoadingTheLoadingViewCoversAndBlocksTheTopPopup) {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs("sure?"), true, IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(question.Popup());
    PopupManager::ActiveLoading();
    const engine::GameObject& loading = PopupManager::Instance()->ControlLoading->GetGameObject();
    // A higher sibling index lies over a lower one, so this asserts that the loading view covers
    // the question.
    EXPECT_GT(loading.SiblingIndex(), question.Popup()->GetGameObject().SiblingIndex());
    // Tap reports success although the loading view takes the touch, so it is the check on Result
    // that shows the yes did not arrive.
    ASSERT_TRUE(host.Tap(ButtonPath("yesNo", "ButtonYes")));
    host.Step();
    EXPECT_FALSE(question.Popup()->Result);
    // A popup opened while loading opens under the loading view too.
    const PopupProbe* probe = OpenProbe(true);
    ASSERT_TRUE(probe);
    EXPECT_GT(loading.SiblingIndex(), probe->GetGameObject().SiblingIndex());

    PopupManager::InActiveLoading();
    // Two presses are needed: the probe was opened last and takes the first, and the second
    // reaches the question beneath it.
    Back();
    Back();
    ASSERT_TRUE(question.IsFinished());
    EXPECT_FALSE(question.Popup()->Result);
}

// The scene manager's spinner covers the popups while a request runs; a dialog opened under it, as a
// failed request's alert is, lies over it and is answered by touch, and the spinner covers the popups
// again once no dialog is on top.
TEST_F(Popups, ADialogOpenedUnderTheSpinnerIsAnsweredByTouch) {
    const PopupProbe* probe = OpenProbe(true);
    ASSERT_TRUE(probe);
    SceneManager::SetLoading(true, Tonvale::UI::LoadingType::BASIC);
    const engine::GameObject& spinner = SceneManager::singleton->ControlLoading->GetGameObject();
    // The spinner belongs to the scene manager, so its order is compared with the popup manager's
    // whole object and not with a single popup.
    const engine::GameObject& popups = PopupManager::Instance()->GetGameObject();
    ASSERT_TRUE(spinner.ActiveInHierarchy());
    EXPECT_GT(spinner.SiblingIndex(), popups.SiblingIndex());
    // Runs once with an alert and once with a yes/no question, since both kinds have to lift the
    // popups over the spinner. No frame is stepped between opening, tapping and checking: the
    // reordering and the answer must happen within the calls themselves.
    for (const bool question : {false, true}) {
        SCOPED_TRACE(question);
        if (question) {
            auto asked = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs("again?"), true, IndicatorFlags::DO_NOT_OVERRIDE);
            EXPECT_LT(spinner.SiblingIndex(), popups.SiblingIndex());
            ASSERT_TRUE(host.Tap(ButtonPath("yesNo", "ButtonYes")));
            ASSERT_TRUE(asked.IsFinished());
            EXPECT_TRUE(asked.Popup()->Result);
        } else {
            auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs("failed"), true, IndicatorFlags::DO_NOT_OVERRIDE);
            EXPECT_LT(spinner.SiblingIndex(), popups.SiblingIndex());
            ASSERT_TRUE(host.Tap(ButtonPath("alert", "ButtonOk")));
            EXPECT_TRUE(alert.IsFinished());
        }
        EXPECT_GT(spinner.SiblingIndex(), popups.SiblingIndex()) << "back over the popups";
        // Only the dialog was closed; the popup that was there before it is on top again.
        EXPECT_EQ(Top<PopupProbe>(), probe);
    }
    SceneManager::SetLoading(false, Tonvale::UI::LoadingType::BASIC);
}

// The answer of any popup is read after it closed, with no code of the popup's own to keep it: the
// closed popup stays in memory while its caller holds the operation, and no longer.
TEST_F(Popups, AnswersAreReadAfterTheCloseWhileTheCallerHoldsTheOperation) {
    {
        auto choice = PopupManager::ShowPopupAsync<PopupChoice>(PopupChoiceArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
        auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs("sure?"), true, IndicatorFlags::DO_NOT_OVERRIDE);
        // Watches the popup's object without keeping it, so it turns null on destruction while the
        // operation still gives access to the answer.
        engine::Ref<PopupChoice> open = choice.Popup();
        // The question was opened second and lies on top, so it is answered first; the choice
        // below is then closed from code.
        ASSERT_TRUE(host.Tap(ButtonPath("yesNo", "ButtonYes")));
        ASSERT_TRUE(open);
        open->Choose(3, "third");
        host.Step(3);
        EXPECT_FALSE(open);  // its object is gone
        ASSERT_TRUE(choice.IsFinished() && question.IsFinished());
        EXPECT_EQ(choice.Popup()->Choice, 3);
        EXPECT_EQ(choice.Popup()->Note, "third");
        EXPECT_TRUE(question.Popup()->Result);
        // One instance is left, held by the operation alone. It must go when the operation leaves
        // this scope, which the check after the block confirms.
        EXPECT_EQ(PopupChoice::alive, 1);
    }
    EXPECT_EQ(PopupChoice::alive, 0);
}

// A class without a template ends its caller's wait at once, with no popup and an error line.
TEST_F(Popups, MissingTemplateEndsTheWaitWithoutAPopup) {
    // A popup is already open so that the count of 1 further down shows the failed opening neither
    // added to the stack nor removed from it.
    OpenProbe(true);
    auto operation = PopupManager::ShowPopupAsync<PopupNowhere>(PopupNowhereArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    EXPECT_TRUE(operation.IsFinished());
    EXPECT_EQ(operation.Popup(), nullptr);
    EXPECT_EQ(PopupManager::Count(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("popup not found: prefab/popup/POPUP.nowhere"), std::string::npos) << errors[0];
}

// The popup is on top while its setup runs, and reported once the setup has ended; one destroyed from
// outside leaves the stack and ends its wait.
TEST_F(Popups, ThePopupIsReportedAfterItsSetup) {
    auto operation = PopupManager::ShowPopupAsync<PopupSlow>(PopupSlowArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    EXPECT_TRUE(Top<PopupSlow>());
    EXPECT_EQ(operation.Popup(), nullptr);
    // One frame lets the setup go past its NextFrame and end, and only then does the operation
    // hand out the popup.
    host.Step();
    ASSERT_EQ(operation.Popup(), Top<PopupSlow>());
    // Destroys the object without going through Close. The stack drops it at once, while the
    // waiting operation is given two frames to finish.
    engine::DestroyImmediate(&operation.Popup()->GetGameObject());
    EXPECT_EQ(PopupManager::Count(), 0);
    host.Step(2);
    EXPECT_TRUE(operation.IsFinished());
}

// The answer of a yes/no question by the way it was closed, read after the popup's object is gone.
TEST_F(Popups, YesNoAnswers) {
    struct Case {
        const char* name;
        // At 60 frames a second, 30 frames are 0.5 s and 72 are 1.2 s, on either side of the
        // second during which the back button does nothing. The yes and no buttons and the back
        // key have no such wait.
        int32_t framesBefore;
        const char* button;  // null: the back key
        bool closed;
        bool result;
    };
    const Case cases[] = {
        {"yes at once", 0, "ButtonYes", true, true},
        {"no", 0, "ButtonNo", true, false},
        {"back button after 0.5 s", 30, "ButtonBack", false, false},
        {"back button after 1.2 s", 72, "ButtonBack", true, false},
        {"back key", 0, nullptr, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto operation = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs("sure?"), true, IndicatorFlags::DO_NOT_OVERRIDE);
        ASSERT_TRUE(operation.Popup());
        EXPECT_EQ(operation.Popup()->TxtContent->text(), "sure?");
        host.Step(c.framesBefore);
        if (c.button)
            ASSERT_TRUE(host.Tap(ButtonPath("yesNo", c.button)));
        else
            host.TapKey(engine::KeyCode::Escape);
        host.Step(2);
        EXPECT_EQ(operation.IsFinished(), c.closed);
        EXPECT_EQ(PopupManager::Count(), c.closed ? 0 : 1);
        // The row whose back button came too early leaves the question open, so there is no answer
        // to compare; CloseAllPopup below takes it down.
        if (c.closed) {
            ASSERT_TRUE(operation.Popup());
            EXPECT_EQ(operation.Popup()->Result, c.result);
        }
        PopupManager::CloseAllPopup();
    }
}

TEST_F(Popups, AlertOkClosesAtOnceAndItsBackButtonWaitsASecond) {
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs("hello"), true, IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(Top<PopupAlert>());
    EXPECT_EQ(Top<PopupAlert>()->PopupTitle(), "alert");
    // Pressed in the alert's first second, so it must be ignored, while the OK button right after
    // it works with no wait.
    ASSERT_TRUE(host.Tap(ButtonPath("alert", "ButtonBack")));
    EXPECT_EQ(PopupManager::Count(), 1);
    ASSERT_TRUE(host.Tap(ButtonPath("alert", "ButtonOk")));
    EXPECT_EQ(PopupManager::Count(), 0);

    // The wait is counted for each opening, so a fresh alert is needed to show the back button
    // working after a full second.
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs("hello"), true, IndicatorFlags::DO_NOT_OVERRIDE);
    host.StepSeconds(1.0);
    ASSERT_TRUE(host.Tap(ButtonPath("alert", "ButtonBack")));
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(Popups, BigAlertTitleFallsBackToNotice) {
    for (const char* title : {"", "Maintenance"}) {
        SCOPED_TRACE(title);
        PopupManager::ShowPopup<Tonvale::UI::PopupBigAlert>(Tonvale::UI::PopupBigAlertArgs("body", title), true,
                                                           IndicatorFlags::DO_NOT_OVERRIDE);
        auto* popup = Top<Tonvale::UI::PopupBigAlert>();
        ASSERT_TRUE(popup);
        // An empty title is replaced by the localised word for a notice, while a given one is
        // shown as it is.
        EXPECT_EQ(popup->TxtTitle->text(), *title ? std::string(title) : Tonvale::L::Get("word.notice"));
        EXPECT_EQ(popup->TxtContent->text(), "body");
        ASSERT_TRUE(host.Tap(ButtonPath("bigAlert", "ButtonClose")));
        EXPECT_EQ(PopupManager::Count(), 0);
    }
}

// Both sides show the item's icon; a holding of 3 at a cost of 5 shows 3 before and -2 after; the
// derived question answers like a yes/no question.
TEST_F(Popups, UseItemQuestionShowsTheIconAndTheHoldingBeforeAndAfter) {
    // The built-in content with an icon for the item.
    const std::filesystem::path content = tests::TestFolders::Root() + "/content";
    // The icon is added to a copy in the test's own folder, so the content shared by other tests
    // stays unchanged. Any picture will do as the icon, hence the reuse of the white one.
    std::filesystem::copy(tests::TestFolders::Content(), content, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(content / "sprite/itemicon");
    std::filesystem::copy_file(content / "sprite/white.png", content / "sprite/itemicon/itemicon_fragment.png");
    engine::Content::SetContentFolder(content.string());
    auto user = std::make_shared<Tonvale::User>();
    // The popup is given only the key "fragment". The key leads to the item with pk 4, and the
    // holding that refers to ItemPk 4 supplies the amount 3. The user must be set before the popup
    // opens.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 4, "key": "fragment"}])", tests::nodes::Item);
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 40, "ItemPk": 4, "amount": 3}])",
                                                                         tests::nodes::Holding);
    Tonvale::Global::SetUser(user);

    auto operation = PopupManager::ShowPopupAsync<Tonvale::UI::PopupUseItemYesNo>(
        Tonvale::UI::PopupUseItemYesNoArgs("spend?", "fragment", 5), true, IndicatorFlags::DO_NOT_OVERRIDE);
    auto* popup = operation.Popup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->PopupTitle(), "yesno");
    EXPECT_EQ(popup->TxtContent->text(), "spend?");
    const auto icon = Tonvale::Util::GetSpriteItemIcon("fragment");
    ASSERT_TRUE(icon);
    // If the icon were just the transparent sprite, the two comparisons below would not show that
    // the item's picture reached the popup.
    EXPECT_NE(icon, Tonvale::Util::SpriteTransparent());
    EXPECT_EQ(popup->ImageUseItemBefore->GetSprite(), icon);
    EXPECT_EQ(popup->ImageUseItemAfter->GetSprite(), icon);
    EXPECT_EQ(popup->TxtUseItemBefore->text(), "3");
    EXPECT_EQ(popup->TxtUseItemBefore2->text(), "3");
    // 3 held less a cost of 5: the result is shown as it is, negative and not held at zero.
    EXPECT_EQ(popup->TxtUseItemAfter->text(), "-2");
    EXPECT_EQ(popup->TxtUseItemAfter2->text(), "-2");
    // errors.front() is evaluated only when the check fails, so it is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(host.Tap(ButtonPath("useItemYesNo", "ButtonYes")));
    host.Step();
    ASSERT_TRUE(operation.IsFinished());
    EXPECT_TRUE(operation.Popup()->Result);
}

// The offer jumps up 50 and grows by a fifth while it shakes, lands at 0.4 s and stands upright at 0.5 s.
TEST_F(Popups, BrambulNoticeJumpsInShakingAndLandsUpright) {
    PopupManager::ShowPopup<Tonvale::UI::PopupBrambulNotice>(Tonvale::UI::PopupBrambulNoticeArgs("play?"), true,
                                                            IndicatorFlags::DO_NOT_OVERRIDE);
    auto* popup = Top<Tonvale::UI::PopupBrambulNotice>();
    ASSERT_TRUE(popup && popup->RectMain);
    EXPECT_EQ(popup->TxtContent->text(), "play?");
    engine::RectTransform& rect = *popup->RectMain;
    // Larger frames make the times easy to reach: 4 frames of 0.05 s are 0.2 s, and 8 more bring
    // it to 0.6 s.
    host.SetFrameSeconds(0.05);
    host.Step(4);  // 0.2 s: the top of the jump
    EXPECT_NEAR(rect.LocalScale().x, 1.2f, 0.02f);
    EXPECT_NEAR(rect.LocalPosition().y, 50.0f, 1.0f);
    host.Step(8);  // 0.6 s: landed and settled
    EXPECT_NEAR(rect.LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(rect.LocalPosition().y, 0.0f, 1e-3f);
    const float angle = rect.LocalEulerAngles().z;
    // Euler angles may come back as 0 to 360, so a tiny tilt to the other side would read as about
    // 359.9; taking 360 off turns that into -0.1 before it is compared with zero.
    EXPECT_NEAR(angle > 180.0f ? angle - 360.0f : angle, 0.0f, 1e-3f);
    host.Step(4);
    EXPECT_NEAR(rect.LocalEulerAngles().z, angle, 1e-4f);  // the shake has ended
}

// Running out of energy only tells the player so, in an alert. Running out of darkmatter asks
// whether to recharge, and a yes leads to the shop's currency tab with that currency as its
// target.
TEST_F(Popups, NotEnoughOfACurrency) {
    auto energy = PopupManager::ShowItemLessPopup("energy.green");
    engine::Run(std::move(energy));
    ASSERT_TRUE(Top<PopupAlert>());
    EXPECT_EQ(Top<PopupAlert>()->TxtContent->text(), Tonvale::L::Get("scene.dirodivo.less", Tonvale::L::Get("word.energy.green")));
    PopupManager::CloseAllPopup();

    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        auto darkmatter = PopupManager::ShowItemLessPopup("darkmatter");
        engine::Run(std::move(darkmatter));
        ASSERT_TRUE(Top<PopupYesNo>());
        EXPECT_EQ(Top<PopupYesNo>()->TxtContent->text(),
                  Tonvale::L::Get("scene.dirodivo.less", Tonvale::L::Get("word.darkmatter")) + "\n" + Tonvale::L::Get("scene.dirodivo.recharge"));
        ASSERT_TRUE(host.Tap(ButtonPath("yesNo", yes ? "ButtonYes" : "ButtonNo")));
        // Gives the coroutine waiting on the question time to resume and open the shop. After a no
        // it opens nothing, and Top then returns null.
        host.Step(2);
        auto* shop = Top<Tonvale::UI::PopupShopManager>();
        EXPECT_EQ(shop != nullptr, yes);
        if (shop) {
            auto* args = dynamic_cast<const Tonvale::UI::PopupShopManagerArgs*>(shop->OpenedWith.get());
            ASSERT_TRUE(args);
            EXPECT_EQ(args->ShopTabType, Tonvale::ShopTabType::CURRENCY);
            EXPECT_EQ(args->TargetAction, "currency_darkmatter");
            EXPECT_FALSE(shop->GetBgBlinder());
        }
        PopupManager::CloseAllPopup();
    }
}

// The store prompts wait for their popup: the alert's store opens once it closed, the question's on yes only.
TEST_F(Popups, StorePromptsWaitForTheirAnswer) {
    std::vector<std::string> opened;
    // Collects the addresses in place of opening them, so the size of the list tells how often the
    // store was opened.
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    engine::Run(ClientActionHelper::ShowPopupYesNoStore("update?"));
    // Stepping with the question still open shows that nothing is opened before an answer is
    // given.
    host.Step(3);
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(host.Tap(ButtonPath("yesNo", "ButtonNo")));
    host.Step(3);
    EXPECT_TRUE(opened.empty());
    engine::Run(ClientActionHelper::ShowPopupYesNoStore("update?"));
    ASSERT_TRUE(host.Tap(ButtonPath("yesNo", "ButtonYes")));
    host.Step(3);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], ClientActionHelper::StorePageUrl());

    engine::Run(ClientActionHelper::ShowPopupAlertStore("must update"));
    host.Step(3);
    // Still the one address from the earlier yes: the alert has not been closed yet.
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_TRUE(host.Tap(ButtonPath("alert", "ButtonOk")));
    host.Step(3);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Popups, MembershipRouteSwitchesAnOpenShop) {
    engine::Run(PopupManager::ShowPopupFromPopupRoot(Tonvale::PopupRoot::POPUP_TRADE_SHOP));
    auto* shop = Top<Tonvale::UI::PopupShopManager>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->CurrentTab, Tonvale::ShopTabType::TRADE);
    engine::Run(PopupManager::ShowPopupFromPopupRoot(Tonvale::PopupRoot::POPUP_MEMBERSHIP));
    // The count stays at 1 and the same shop object changes its tab, so the route reuses the open
    // shop and does not stack a second one.
    EXPECT_EQ(PopupManager::Count(), 1);
    EXPECT_EQ(shop->CurrentTab, Tonvale::ShopTabType::MEMBERSHIP);
    // None of these roots opens anything here, including 42, a number cast to the enum to see how
    // a root without a case is handled.
    for (auto root : {Tonvale::PopupRoot::NONE, Tonvale::PopupRoot::POPUP_BATTLEPASS, static_cast<Tonvale::PopupRoot>(42)})
        engine::Run(PopupManager::ShowPopupFromPopupRoot(root));
    EXPECT_EQ(PopupManager::Count(), 1);
}

TEST_F(Popups, FirstPopupOverALoopingSoundPausesItAndTheLastRestartsIt) {
    SceneManager::PlaySfxLoop("sfx/sfx_popup_misc", 1.0f);
    // Without a playable clip the loop never starts and the checks below would have nothing to
    // observe, so the test is skipped, not failed.
    if (!SceneManager::IsSfxLoopPlaying()) GTEST_SKIP() << "no clip to loop";
    PopupProbe* first = OpenProbe(true);
    EXPECT_FALSE(SceneManager::IsSfxLoopPlaying());
    // The manager remembers here that it was the one to stop a loop, which tells it to start the
    // loop again when the last popup closes.
    EXPECT_TRUE(PopupManager::Instance()->isSfxLoopPlay);
    PopupProbe* second = OpenProbe(true);
    // The first popup is still open, so closing this one must leave the sound paused.
    second->Close();
    EXPECT_FALSE(SceneManager::IsSfxLoopPlaying());
    first->Close();
    EXPECT_TRUE(SceneManager::IsSfxLoopPlaying());
    EXPECT_FALSE(PopupManager::Instance()->isSfxLoopPlay);
}

}  // namespace
