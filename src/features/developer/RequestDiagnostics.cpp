/*
 * Measures request loss by sending numbered requests and listing the numbers without a success.
 * APITest starts one SendLoss task per number without awaiting it, and each task writes its
 * outcome into the LossRun they share. Once the reply count reaches the number sent, LossReport
 * turns the list of successes into the alert text.
 */
#include "features/developer/RequestDiagnostics.h"

#include <algorithm>
#include <memory>

#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "net/WebResponse.h"
#include "net/developer/ApiDiagnostics.h"

namespace Tonvale {

namespace {

// A run's own state, so that runs may overlap.
struct LossRun {
    int32_t replies = 0;
    std::vector<int32_t> succeeded;
};

// The shared pointer is held by this task and by the callback, so the run's state lives as long as
// either needs it.
engine::Task<void> SendLoss(std::shared_ptr<LossRun> run, int32_t testNum, int32_t number) {
    Api::ApiLossTest request(testNum, number, std::string());
    auto send = request.Send([run, number](VodiVoza::WebResponse& response) {
        if (response.IsSucceed) run->succeeded.push_back(number);
    });
    co_await send;
    // Counted here, not in the callback: a reply handed over to the client's own action calls nothing back.
    ++run->replies;
}

}  // namespace

std::string RequestDiagnostics::LossReport(int32_t cnt, const std::vector<int32_t>& succeeded) {
    std::string text = "test end.";
    // With cnt 3 and successes 0 and 2, only 1 is missing and the text is "test end.err : 1 ".
    for (int32_t i = 0; i < cnt; ++i)
        if (std::find(succeeded.begin(), succeeded.end(), i) == succeeded.end()) text += "err : " + std::to_string(i) + " ";
    return text;
}

engine::Task<void> RequestDiagnostics::APITest(int32_t testNum, int32_t cnt, float term) {
    auto run = std::make_shared<LossRun>();
    for (int32_t i = 0; i < cnt; ++i) {
        VodiVoza::LoomTaskExtension::Run(SendLoss(run, testNum, i), VodiVoza::LoomTaskLevel::LEVEL_0);
        co_await engine::Delay(term);
    }
    // A cnt of zero or less sends nothing and meets this condition at once, so the alert shows
    // "test end." alone.
    auto all = engine::WaitUntil([run, cnt] { return run->replies >= cnt; });
    co_await all;
    UI::PopupManager::ShowPopup<UI::PopupAlert>(UI::PopupAlertArgs(LossReport(cnt, run->succeeded)), true,
                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> RequestDiagnostics::GZipTest() {
    Api::ApiGZipTest request;
    auto send = request.Send();
    co_await send;
}

}  // namespace Tonvale
