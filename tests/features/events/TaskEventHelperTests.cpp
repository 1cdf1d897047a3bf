#include <gtest/gtest.h>

#include <string>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "features/events/TaskEventHelper.h"
#include "models/events/TaskEvent.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::Helper::TaskEventHelper;

Tonvale::Models::TaskEvent MakeTaskEvent(int state, const std::string& key = "taskevent.first") {
    return Tonvale::Models::TaskEvent(tests::ParsedJson(tests::nodes::TaskEvent(
        {{"state", state}, {"key", key}, {"startDate", "2025-05-01T00:00:00Z"}, {"endDate", "2025-05-10T00:00:00Z"}})));
}

TEST(TaskEventHelper, AReleasedEventRunsFromItsOpenToItsCloseBothIncluded) {
    const engine::DateTime opens(2025, 5, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::DateTime closes(2025, 5, 10, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
    const std::pair<engine::DateTime, bool> times[] = {
        {opens - second, false}, {opens, true}, {closes, true}, {closes + second, false}};
    for (const auto& [now, released] : times) {
        SCOPED_TRACE(now.ToString("o"));
        engine::Clock::SetFixed(now);
        EXPECT_EQ(TaskEventHelper::IsTaskEventReleased(MakeTaskEvent(1)), released);
        EXPECT_FALSE(TaskEventHelper::IsTaskEventReleased(MakeTaskEvent(0)));
    }
    engine::Clock::Reset();
}

TEST(TaskEventHelper, OnlyTheSkyHollowEventHasItsOwnLobbyMusic) {
    EXPECT_EQ(TaskEventHelper::GetPlayBgmPath(MakeTaskEvent(1, "taskevent.skyhollow")), "bgm/lobby_Shw");
    EXPECT_EQ(TaskEventHelper::GetPlayBgmPath(MakeTaskEvent(1, "taskevent.first")), "bgm/lobby");
}

}  // namespace
