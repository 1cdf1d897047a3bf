#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "frame/toasts/ControlToastItem.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastTestKit.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::UI::ControlToastItem;
using Tonvale::UI::ToastMessage;
using Tonvale::UI::ToastMessageManager;
using toasttest::kToastSlack;

class ToastMessages : public toasttest::ToastTest {
protected:
    void SetUp() override {
        ToastTest::SetUp();
        manager = ToastMessageManager::Instance.Get();
        ASSERT_TRUE(manager);
    }
    bool Blocked() const { return manager->ImagePreventTouch->Enabled(); }
    // The item that plays the toasts when only one is ever needed.
    ControlToastItem& OnlyItem() const {
        EXPECT_EQ(manager->ToastQueue.size(), 1u);
        return *manager->ToastQueue.front();
    }

    // Steps until `task` ends, reading the after text of `item` on every frame: the texts in the
    // order shown, each as often as it was set (a text held twice as long counts twice).
    std::vector<std::string> CountedAfterTexts(engine::Task<void> task) {
        host.SetFrameSeconds(0.01);
        bool ended = false;
        Start(std::move(task), ended);
        std::vector<std::pair<std::string, int>> runs;
        ControlToastItem* item = nullptr;
        for (int frame = 0; !ended && frame < 2000; ++frame) {
            host.Step();
            if (!item) item = FindPlayingItem();
            if (!item || !item->TextAfter) continue;
            const std::string text = item->TextAfter->text();
            if (runs.empty() || runs.back().first != text)
                runs.emplace_back(text, 1);
            else
                ++runs.back().second;
        }
        EXPECT_TRUE(ended);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (runs[i].first.empty()) continue;
            // Each counted value stays one 0.05 s wait (5 frames); the last one stays to the end.
            const int copies = i + 1 == runs.size() ? 1 : static_cast<int>(std::lround(runs[i].second / 5.0));
            for (int c = 0; c < copies; ++c) texts.push_back(runs[i].first);
        }
        return texts;
    }
    ControlToastItem* FindPlayingItem() const {
        const engine::GameObject& root = manager->GetGameObject();
        for (int32_t i = 0; i < root.ChildCount(); ++i) {
            engine::GameObject* child = root.GetChild(i);
            auto* item = child->GetComponent<ControlToastItem>();
            if (item && child->ActiveSelf() && item != manager->ToastItemTemplate.Get()) return item;
        }
        return nullptr;
    }

    ToastMessageManager* manager = nullptr;
};

// The stay time of a normal toast, then the fades; the touches are blocked only while it shows, and
// one item serves them all, rebuilding its sequence for a new stay time and replaying it otherwise.
TEST_F(ToastMessages, NormalToastStaysItsDelayBetweenTheFades) {
    EXPECT_FALSE(Blocked());
    struct Case {
        float delay;
        double seconds;
    };
    for (const Case c : {Case{0.5f, 0.9}, Case{-1.0f, 2.4}, Case{2.0f, 2.4}, Case{0.5f, 0.9}}) {
        SCOPED_TRACE(c.delay);
        bool ended = false;
        const double start = engine::TestHost::Now();
        Start(ToastMessageManager::ToastMessageNormal(ToastMessage("saved", c.delay)), ended);
        host.Step();
        EXPECT_TRUE(Blocked());
        EXPECT_EQ(manager->CurrentToastItemCount, 1);
        ASSERT_TRUE(host.StepUntil([&] { return ended; }, 600));
        EXPECT_NEAR(engine::TestHost::Now() - start, c.seconds, kToastSlack);
        EXPECT_FALSE(Blocked());
        EXPECT_EQ(manager->CurrentToastItemCount, 0);
        ControlToastItem& item = OnlyItem();
        EXPECT_FALSE(item.GetGameObject().ActiveSelf());
        EXPECT_EQ(item.TextNormal->text(), "saved");
        EXPECT_NEAR(item.GetTransform().LocalPosition().y, -ControlToastItem::FadePositionY, 0.01);
        EXPECT_FLOAT_EQ(item.TextNormal->color.a, 0.0f);
    }
}

// An arrow toast fades in (0.2 s), pops its after text and stays 2 s before it fades out (0.2 s),
// whatever delay it was given; a normal toast on the same item afterwards keeps its own timing.
TEST_F(ToastMessages, ArrowTextToastIgnoresItsDelay) {
    for (const float delay : {1.0f, 5.0f}) {
        SCOPED_TRACE(delay);
        bool ended = false;
        const double start = engine::TestHost::Now();
        Start(ToastMessageManager::ToastMessageText(ToastMessage("Rank", "B", "A", delay)), ended);
        host.StepSeconds(0.1);
        ControlToastItem* item = FindPlayingItem();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->TextValueTitle->text(), "Rank");
        EXPECT_EQ(item->TextBefore->text(), "B");
        EXPECT_EQ(item->TextAfter->text(), "");  // during the fade-in
        EXPECT_TRUE(item->RectValue->GetGameObject().ActiveSelf());
        EXPECT_FALSE(item->RectNormal->GetGameObject().ActiveSelf());
        host.StepSeconds(0.15);
        EXPECT_EQ(item->TextAfter->text(), "A");
        EXPECT_GT(item->TextAfter->GetTransform().LocalScale().x, 1.0f);
        host.StepSeconds(0.3);
        EXPECT_FLOAT_EQ(item->TextAfter->GetTransform().LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(item->TextAfter->color.a, 1.0f);
        ASSERT_TRUE(host.StepUntil([&] { return ended; }, 600));
        EXPECT_NEAR(engine::TestHost::Now() - start, 0.2 + 2.4, kToastSlack);
        EXPECT_FALSE(Blocked());
    }
    EXPECT_NEAR(RunTimed(ToastMessageManager::ToastMessageNormal(ToastMessage("after", 2.0f))), 2.4, kToastSlack);
    EXPECT_EQ(manager->ToastQueue.size(), 1u);
}

TEST_F(ToastMessages, FloatToastCountsThroughTwelveValuesToTheExactEnd) {
    const std::vector<std::string> texts = CountedAfterTexts(
        ToastMessageManager::ToastMessageFloat(ToastMessage("Rate", "{0}%", "{0}%", 10.0f, 23.0f, "N2", 1.0f)));
    std::vector<std::string> expected;
    for (int v = 11; v <= 22; ++v) expected.push_back(std::to_string(v) + ".00%");
    expected.push_back("23.00%");
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(OnlyItem().TextBefore->text(), "10%");
}

// Counted integers round towards the start value, so a downward count holds some values twice.
TEST_F(ToastMessages, IntegerToastCountsDownRoundingUp) {
    ToastMessage message("Rank", "#{0}", "#{0}", 0.0f);
    message.BeforeInt = 10;
    message.AfterInt = 0;
    const std::vector<std::string> texts = CountedAfterTexts(ToastMessageManager::ToastMessageInt(message));
    const std::vector<std::string> expected = {"#10", "#9", "#8", "#7", "#7", "#6", "#5", "#4", "#4", "#3", "#2", "#1", "#0"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(OnlyItem().TextBefore->text(), "#10");
}

// Direct toasts started together play at once on items of their own; the touches stay blocked
// until the last has gone.
TEST_F(ToastMessages, TwoDirectToastsUnblockOnlyAfterBoth) {
    bool shortEnded = false;
    bool longEnded = false;
    Start(ToastMessageManager::ToastMessageNormal(ToastMessage("short", 0.5f)), shortEnded);
    Start(ToastMessageManager::ToastMessageNormal(ToastMessage("long", 1.5f)), longEnded);
    host.Step();
    EXPECT_EQ(manager->CurrentToastItemCount, 2);
    ASSERT_TRUE(host.StepUntil([&] { return shortEnded; }, 120));
    EXPECT_FALSE(longEnded);
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(host.StepUntil([&] { return longEnded; }, 120));
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(manager->ToastQueue.size(), 2u);  // the pool grew to the two shown at once
}

// The queue plays its messages one after another on one item, each with its sound when asked, and
// takes a message added while it runs.
TEST_F(ToastMessages, QueuedMessagesPlayInTurnOnOneItem) {
    CacheSfx("sfx/sfx_toast_test");
    ToastMessage first("first", 0.5f);
    first.PlaySFX_ON = true;
    first.PlaySFX = "sfx/sfx_toast_test";
    ToastMessageManager::AddMessage(first);
    ToastMessageManager::AddMessage(ToastMessage("second", "1", "2", 0.5f));
    ToastMessage unknown("skipped", 0.5f);
    unknown.MessageType = static_cast<Tonvale::UI::ToastMessageType>(7);
    ToastMessageManager::AddMessage(unknown);
    bool ended = false;
    const double start = engine::TestHost::Now();
    Start(ToastMessageManager::ShowToastMessage(), ended);
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx/sfx_toast_test"});
    host.StepSeconds(0.5);
    ToastMessageManager::AddMessage(ToastMessage("late", 0.5f));
    bool blockedThroughout = true;
    while (!ended && engine::TestHost::Now() - start < 10.0) {
        host.Step();
        if (!ended && manager->CurrentToastItemCount > 1) blockedThroughout = false;
        if (!ended && engine::TestHost::Now() - start < 4.3 && !Blocked()) blockedThroughout = false;
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(blockedThroughout);
    EXPECT_NEAR(engine::TestHost::Now() - start, 0.9 + 2.6 + 0.9, 3 * kToastSlack);
    EXPECT_EQ(OnlyItem().TextNormal->text(), "late");
    EXPECT_TRUE(manager->MessageQueue.empty());
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(Played().empty());
}

// A 403 or 406 reply stops every running task before anything else; a toast whose task is stopped on
// screen takes itself off, the taps are free again, and its item serves the next toast as before.
TEST_F(ToastMessages, AToastStoppedOnScreenLeavesNoBlockerBehind) {
    ToastMessage counted("Rank", "#{0}", "#{0}", 1.0f);
    counted.BeforeInt = 1;
    counted.AfterInt = 9;
    const std::pair<const char*, engine::Task<void> (*)(ToastMessage)> kinds[] = {
        {"normal", &ToastMessageManager::ToastMessageNormal},
        {"text", &ToastMessageManager::ToastMessageText},
        {"float", &ToastMessageManager::ToastMessageFloat},
        {"int", &ToastMessageManager::ToastMessageInt},
    };
    for (const auto& [name, show] : kinds) {
        SCOPED_TRACE(name);
        bool ended = false;
        Start(show(counted), ended);
        host.StepSeconds(0.3);
        ASSERT_TRUE(Blocked());
        ASSERT_NE(FindPlayingItem(), nullptr);
        VodiVoza::LoomTask::StopAllTasks();
        host.Step();
        EXPECT_FALSE(ended);
        EXPECT_FALSE(Blocked());
        EXPECT_EQ(manager->CurrentToastItemCount, 0);
        EXPECT_EQ(FindPlayingItem(), nullptr);
    }
    EXPECT_NEAR(RunTimed(ToastMessageManager::ToastMessageNormal(ToastMessage("after", 0.5f))), 0.9, kToastSlack);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(OnlyItem().TextNormal->text(), "after");
}

}  // namespace
