/*
 * Starts the game with fake device services and checks that ads, analytics and the reminder
 * channel have all been set up by the time StartGame returns. The fakes are shared with the
 * managers through DeviceServices, so the test reads their records directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/FrameTestKit.h"
#include "frame/services/AdManager.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/services/MobileNotificationManager.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeAnalyticsService.h"
#include "platform/services/FakeLocalNotifications.h"

namespace {

class ServicesAtStartUp : public frametest::FrameTest {};

TEST_F(ServicesAtStartUp, TheStartUpSceneStartsAdsAnalyticsAndTheReminderChannel) {
    auto ads = std::make_shared<platform::FakeAdService>();
    auto analytics = std::make_shared<platform::FakeAnalyticsService>();
    auto notifications = std::make_shared<platform::FakeLocalNotifications>();
    // The fakes must be registered before StartGame, because the managers use the services while
    // the start-up scene is starting.
    platform::DeviceServices::SetAds(ads);
    platform::DeviceServices::SetAnalytics(analytics);
    platform::DeviceServices::SetNotifications(notifications);
    StartGame();

    ASSERT_TRUE(Tonvale::AdManager::Instance);
    EXPECT_TRUE(ads->IsInitializing());
    // The fake leaves initialisation open until told to finish, and the ad units are checked only
    // after that.
    ads->CompleteInitialize();
    // The build's three ad units, each loaded once.
    EXPECT_EQ(ads->Loads.size(), 3u);

    EXPECT_TRUE(Tonvale::AmplitudeManager::isAmplitudeInitiated);
    EXPECT_TRUE(Tonvale::AmplitudeManager::isAmplitudeUserSetted);
    EXPECT_EQ(analytics->InitializeCount, 1);
    EXPECT_EQ(analytics->UserId, "offline");

    ASSERT_TRUE(VodiVoza::UI::MobileNotificationManager::Instance);
    EXPECT_TRUE(VodiVoza::UI::MobileNotificationManager::Instance->IsInitialized());
    ASSERT_EQ(notifications->Channels.size(), 1u);
    EXPECT_EQ(notifications->Channels[0].Id, "veziradovova_full_channel");
}

}  // namespace
