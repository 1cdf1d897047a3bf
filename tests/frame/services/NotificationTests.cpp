/*
 * Checks the reminder that is due when a player's energy has refilled, from the arithmetic of its
 * delay to its scheduling and cancelling. The fixture puts a player, the energy constants and a
 * fake notification device into global state, then adds the manager component to an object. A test
 * sets the holding and the clock with Hold, calls the manager or pauses the host, and reads the
 * outcome from the fake device. Requests have no effect until a host step has started the
 * component, so the tests that expect a reminder step the host first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "frame/localisation/L.h"
#include "frame/services/MobileNotificationManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/FrameStaticState.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/items/VeziraDovova.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeLocalNotifications.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using VodiVoza::UI::MobileNotificationManager;

constexpr int64_t kReminderRenewed = 1'790'000'000;
constexpr const char* kReminderChannel = "veziradovova_full_channel";

// A signed-in player, the server's energy constants and the reminder component, started.
class EnergyReminder : public ::testing::Test {
protected:
    void SetUp() override {
        Tonvale::ResetFrameStaticState();
        // The fake has to be in place before the component starts, because the channel is
        // registered with the device at that moment.
        platform::DeviceServices::SetNotifications(device);
        meta = std::make_shared<Tonvale::MetaData>();
        SetConstants(10, 600);
        Tonvale::Global::SetMetaData(meta);
        user = std::make_shared<Tonvale::User>();
        // The pk 1 here is what the holding made by Hold refers to through ItemPk, and the key
        // marks the item as energy. Change one side of the link and the manager finds no holding.
        user->Items =
            tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 1, "key": "veziradovova"}])", tests::nodes::Item);
        Tonvale::Global::SetUser(user);
        object = engine::GameObject::Create("Notifications");
        manager = &object->AddComponent<MobileNotificationManager>();
    }
    void TearDown() override {
        engine::Clock::Reset();
        // The destroyed object gets one more host step before the static state is reset, so its
        // removal is not left to run against cleared globals.
        if (object) engine::Destroy(object.Get());
        host.Step();
        Tonvale::ResetFrameStaticState();
    }

    void SetConstants(int64_t max, int64_t regen) {
        // Replaces the constants inside the MetaData that Global already holds, so a test can
        // change them at any point without calling SetMetaData again.
        meta->VeziraDovova.emplace(tests::ParsedJson(
            ("{\"max\": " + std::to_string(max) + ", \"regenTime\": " + std::to_string(regen) + "}").c_str()));
    }
    // `amount` held, renewed at kReminderRenewed, read `secondsLater`.
    void Hold(int64_t amount, int64_t secondsLater) {
        // The whole list is replaced, so a repeated call leaves no earlier amount behind. The
        // amount is what was held at the renewal, not at the fixed time: units regenerated since
        // then are for the manager to add.
        user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
            ("[{\"pk\": 10, \"ItemPk\": 1, \"amount\": " + std::to_string(amount) +
             ", \"renewedDate\": " + std::to_string(kReminderRenewed) + "}]")
                .c_str(),
            tests::nodes::Holding);
        engine::Clock::SetFixed(engine::DateTime::FromUnixTimeSeconds(kReminderRenewed + secondsLater));
    }
    // The delay of the one scheduled reminder, or -1 when none is scheduled.
    int64_t ScheduledDelay() const {
        // Two pending reminders also give -1, so a test that expects a delay fails if an old
        // reminder was left beside the new one.
        if (device->Pending.size() != 1) return -1;
        return device->Pending.begin()->second.Notification.DelaySeconds;
    }

    engine::TestHost host;
    std::shared_ptr<platform::FakeLocalNotifications> device = std::make_shared<platform::FakeLocalNotifications>();
    std::shared_ptr<Tonvale::MetaData> meta;
    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> object;
    MobileNotificationManager* manager = nullptr;
};

TEST_F(EnergyReminder, NothingHappensBeforeTheChannelIsRegistered) {
    Hold(7, 150);
    // Both ways of sending are tried while the component exists but has not started. Energy is
    // short at this point, so a reminder would be due and its absence comes from the missing start
    // alone.
    manager->SendNotification(kReminderChannel, "title", "text", 10);
    manager->SendVeziraDovovaFull();
    EXPECT_TRUE(device->Channels.empty());
    EXPECT_TRUE(device->Pending.empty());
    EXPECT_FALSE(manager->IsInitialized());

    // The component registers the channel once, when it starts.
    host.Step(3);
    // Three steps have run, so a registration repeated in each frame would show up as three
    // channels.
    ASSERT_EQ(device->Channels.size(), 1u);
    EXPECT_EQ(device->Channels[0].Id, kReminderChannel);
    EXPECT_EQ(device->Channels[0].Name, "veziradovova_full");
    EXPECT_EQ(device->Channels[0].Description, "description_default");
    EXPECT_EQ(device->Channels[0].Importance, 3);
    EXPECT_EQ(MobileNotificationManager::Instance.Get(), manager);
}

TEST_F(EnergyReminder, FiresWhenTheLastMissingUnitHasRegenerated) {
    host.Step();
    struct Case {
        int64_t max, regen, held, secondsLater, delay;
    };
    const Case cases[] = {
        {10, 600, 7, 150, 1650},   // three units missing, 150 s into the current one
        {10, 600, 9, 599, 1},      // the last unit is 1 s away
        {10, 600, 5, 1350, 1650},  // two units regenerated since the renewal: 7 held now
        {10, 600, 9, 0, 600},
        // A device clock 100 s behind the renewal: the remainder is negative, the wait 100 s longer.
        {10, 600, 9, -100, 700},
        // Beyond 32 bits of seconds.
        {3, 2'000'000'000, 0, 0, 6'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.held << " of " << c.max << ", " << c.secondsLater << " s later");
        // Each case follows (max - held) * regen - secondsLater. For 5 of 10 after 1350 s that is
        // 5 * 600 - 1350 = 1650, the same as 7 held and 150 s into the current unit.
        SetConstants(c.max, c.regen);
        Hold(c.held, c.secondsLater);
        manager->SendVeziraDovovaFull();
        EXPECT_EQ(ScheduledDelay(), c.delay);
    }
    const auto& scheduled = device->Pending.begin()->second;
    EXPECT_EQ(scheduled.Channel, kReminderChannel);
    EXPECT_EQ(scheduled.Notification.Title, Tonvale::L::Get("global.veziradovova_full"));
    EXPECT_EQ(scheduled.Notification.Text, "");
    // One reminder is pending from the last case, whichever case is looked at, because the loop
    // never clears the device between cases.
    EXPECT_FALSE(scheduled.Notification.ShowInForeground);
    // Every reminder cancelled the one before.
    EXPECT_EQ(device->Cancelled.size(), std::size(cases) - 1);
    // The manager remembers the device's id for each channel; it must be the id of the pending
    // reminder, or a later cancel would miss it.
    EXPECT_EQ(manager->androidChannels.at(kReminderChannel), device->Pending.begin()->first);
}

TEST_F(EnergyReminder, TheOldReminderIsCancelledAndNoneScheduledWhenNoneIsDue) {
    host.Step();
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"alarm setting off", [] { Tonvale::UserConfigs::VeziraDovovaAlarm.SetValue(false); }},
        {"guest", [this] { user->IsGuest = true; }},
        {"energy full", [this] { Hold(10, 0); }},
        {"energy full by regeneration", [this] { Hold(9, 600); }},
        {"no regeneration", [this] { SetConstants(10, 0); }},
        {"no energy constants", [this] { meta->VeziraDovova.reset(); }},
        {"no server constants", [] { Tonvale::Global::SetMetaData(nullptr); }},
        {"no user", [] { Tonvale::Global::SetUser(nullptr); }},
    };
    // Every pass first restores all that an earlier case may have changed, schedules a known
    // reminder of 3 * 600 - 150 = 1650 s, and then applies one reason for having none. A new case
    // that alters other state needs its own line in this reset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tonvale::UserConfigs::VeziraDovovaAlarm.SetValue(true);
        Tonvale::Global::SetUser(user);
        Tonvale::Global::SetMetaData(meta);
        user->IsGuest = false;
        SetConstants(10, 600);
        Hold(7, 150);
        manager->SendVeziraDovovaFull();
        ASSERT_EQ(ScheduledDelay(), 1650);
        const int32_t old = device->Pending.begin()->first;

        c.arrange();
        // The old reminder has to go even though no new one follows, otherwise the player would be
        // told about a refill that no longer applies. The last cases take away the user or the
        // constants, so cancelling must not depend on either.
        manager->SendVeziraDovovaFull();
        EXPECT_TRUE(device->Pending.empty());
        EXPECT_EQ(device->Cancelled.back(), old);
        // The remembered id is dropped with the reminder, so the next pass starts with nothing to
        // cancel.
        EXPECT_TRUE(manager->androidChannels.empty());
    }
}

TEST_F(EnergyReminder, GoingToTheBackgroundSchedulesIt) {
    host.Step();
    // One unit is missing and 599 of its 600 seconds have passed, which leaves 1 s.
    Hold(9, 599);
    host.Pause(true);
    host.Step();
    EXPECT_EQ(ScheduledDelay(), 1);
    // Coming back leaves it; the next pause replaces it.
    host.Pause(false);
    Hold(8, 0);
    host.Pause(true);
    host.Step();
    // Two units missing with no time passed give 2 * 600 = 1200. The single cancellation belongs
    // to the second pause; resuming in between added none.
    EXPECT_EQ(ScheduledDelay(), 1200);
    EXPECT_EQ(device->Cancelled.size(), 1u);
}

TEST_F(EnergyReminder, AFailedScheduleIsIgnoredAndAKnownChannelKeepsItsId) {
    host.Step();
    device->FailSchedules = true;
    manager->SendNotification(kReminderChannel, "title", "text", 10);
    // A schedule that fails leaves no id behind, so a later cancel has nothing false to act on.
    EXPECT_TRUE(manager->androidChannels.empty());
    device->FailSchedules = false;
    manager->SendNotification(kReminderChannel, "title", "text", 10);
    const int32_t first = manager->androidChannels.at(kReminderChannel);
    manager->SendNotification(kReminderChannel, "again", "text", 20);
    // Sending again on a channel reuses its id, and the check of Cancelled below shows that
    // SendNotification does this without a cancel, unlike SendVeziraDovovaFull.
    EXPECT_EQ(manager->androidChannels.at(kReminderChannel), first);

    manager->CancelNotification(kReminderChannel);
    EXPECT_EQ(device->Cancelled, std::vector<int32_t>{first});
    // A second cancel, or one for a channel without a remembered id, does not reach the device.
    manager->CancelNotification(kReminderChannel);
    manager->CancelNotification("other_channel");
    EXPECT_EQ(device->Cancelled.size(), 1u);
    manager->CancelAllNotification();
    EXPECT_EQ(device->CancelAllDisplayedCount, 1);
}

}  // namespace
