#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "features/characters/SkillManager.h"
#include "engine/anim/SkeletonFigure.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "features/story/characters/ControlCharacterSpineGraphic.h"
#include "ui/kit/deco/ControlSkeletonGraphic.h"
#include "ui/kit/effects/ControlCharacterEffectBase.h"
#include "frame/toasts/ControlToastAsset.h"
#include "features/story/characters/ControlToastAssetCharacterSpine.h"
#include "frame/toasts/ControlToastSkillItem.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastTestKit.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/characters/Skill.h"
#include "models/characters/SkillTriggered.h"
#include "models/characters/Skills.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::Models::Skill;
using Tonvale::Models::SkillTriggered;
using Tonvale::UI::ControlToastAsset;
using Tonvale::UI::ControlToastSkillItem;
using Tonvale::UI::ToastMessage;
using Tonvale::UI::ToastMessageManager;
using toasttest::kToastSlack;

Skill SkillRecord(int64_t id, const char* key) {
    return Skill(tests::ParsedJson(nlohmann::json{{"pk", id}, {"skillItemKey", key}, {"isPassive", false},
                                                  {"sourceItemKey", "rootcharacter.oruna"}, {"conditionKey", "combo"}}));
}

// A picture template: its image under the root, with the given strip time.
void BuildSkillPicture(engine::GameObject& root, float skillTime) {
    root.AddComponent<engine::RectTransform>();
    auto& asset = root.AddComponent<ControlToastAsset>();
    asset.SkillTime = skillTime;
    asset.position = {5.0f, 6.0f, 0.0f};
    auto picture = engine::GameObject::CreateUI("Picture", &root);
    asset.ImageSelf = &picture->AddComponent<engine::Image>();
}

// The user's skin is "oruna"; it has one skill, "skill.ocean"; the pictures "toastasset.oruna_2" and
// "toastasset.oruna_3" (whose strip stays 3 s) exist, and a skeletal "toastasset.oruna".
class SkillToasts : public toasttest::ToastTest {
protected:
    void SetUp() override {
        ToastTest::SetUp();
        auto& registry = engine::TemplateRegistry::Main();
        registry.Register("toastasset.oruna_2", [](engine::GameObject& root) { BuildSkillPicture(root, 2.0f); });
        registry.Register("toastasset.oruna_3", [](engine::GameObject& root) { BuildSkillPicture(root, 3.0f); });
        registry.Register("toastasset.oruna", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto& asset = root.AddComponent<Tonvale::UI::ControlToastAssetCharacterSpine>();
            asset.Emotion = 3;
            asset.Pose = 2;
            asset.isEffectUse = true;
            asset.Effect = 1;
            auto view = engine::GameObject::CreateUI("Character", &root);
            asset.ControlCharacterSpineGraphic = &dynamic_cast<Tonvale::UI::ControlCharacterSpineGraphic&>(
                Tonvale::Story::CharacterViewHelper::BuildCharacterView(*view, "character.oruna"));
        });
        user = std::make_shared<Tonvale::User>();
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(7, "nick", "icon", "title", "border", "background", "oruna"));
        user->Skills = std::make_shared<const std::vector<Skill>>(std::vector<Skill>{SkillRecord(31, "skill.ocean")});
        Tonvale::Global::SetUser(user);
        manager = ToastMessageManager::Instance.Get();
        ASSERT_TRUE(manager);
        CacheSfx("sfx/sfx_skill");
    }
    bool Blocked() const { return manager->ImagePreventTouch->Enabled(); }
    // Prepares the toast of "skill.ocean" with `option` and steps until it is ready.
    void Prepare(int32_t option) {
        EXPECT_GE(RunTimed(ToastMessageManager::SetToastSkillMessage(SkillTriggered(true, "skill.ocean", 12, option))), 0.0);
    }
    int SkillItemObjects() const {
        int count = 0;
        const engine::GameObject& root = manager->GetGameObject();
        for (int32_t i = 0; i < root.ChildCount(); ++i) {
            auto* item = root.GetChild(i)->GetComponent<ControlToastSkillItem>();
            if (item && item != manager->ToastSkillItemTemplate.Get() && !item->IsDestroyed()) ++count;
        }
        return count;
    }

    std::shared_ptr<Tonvale::User> user;
    ToastMessageManager* manager = nullptr;
};

// The option picks the picture "toastasset.{skin}_{option}"; it is placed on the character anchor
// with its own position, transparent, behind a closed strip.
TEST_F(SkillToasts, TriggeredSkillWithAnOptionLoadsThatPicture) {
    Prepare(2);
    ASSERT_EQ(ToastMessageManager::GetToastSkillQueueCount(), 1);
    ControlToastSkillItem& item = *manager->ToastSkillItemQueue.front();
    ASSERT_TRUE(item.toastAsset);
    EXPECT_EQ(item.toastAsset->GetGameObject().name, "toastasset.oruna_2");
    EXPECT_EQ(item.toastAsset->GetGameObject().Parent(), &item.RectCharacterPivot->GetGameObject());
    EXPECT_FLOAT_EQ(item.toastAsset->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(item.toastAsset->ImageSelf->GetTransform().LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(item.toastAsset->ImageSelf->color.a, 0.0f);
    EXPECT_EQ(item.RectImageMask->SizeDelta(), (engine::Vector2{0.0f, ControlToastSkillItem::ClosedMaskHeight}));
    EXPECT_FLOAT_EQ(item.RectCharacterPivot->LocalPosition().x, ControlToastSkillItem::CharacterStartX);
    EXPECT_EQ(item.TextSkillTitle->text(), SkillRecord(31, "skill.ocean").GetTitle());
    EXPECT_EQ(item.TextSkillDescription->text(), "");
    EXPECT_FALSE(Blocked());
}

// No skill of the key, or no picture for the key: nothing is prepared and no toast object is left.
TEST_F(SkillToasts, NothingIsPreparedWithoutTheSkillOrItsPicture) {
    EXPECT_GE(RunTimed(ToastMessageManager::SetToastSkillMessage(SkillTriggered(true, "skill.unknown", 12, 2))), 0.0);
    EXPECT_GE(RunTimed(ToastMessageManager::SetToastSkillMessage(SkillTriggered(true, std::nullopt, 12, 2))), 0.0);
    EXPECT_TRUE(errors.empty());
    Prepare(9);
    host.Step();
    EXPECT_EQ(ToastMessageManager::GetToastSkillQueueCount(), 0);
    EXPECT_EQ(SkillItemObjects(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("toastasset.oruna_9"), std::string::npos) << errors[0];
}

// Two prepared toasts play back to back, about 2.1 s each, with the touches blocked throughout;
// each item is destroyed after it has played.
TEST_F(SkillToasts, AllPreparedToastsPlayBackToBackWhileBlocked) {
    Prepare(2);
    Prepare(2);
    ASSERT_EQ(ToastMessageManager::GetToastSkillQueueCount(), 2);
    bool ended = false;
    const double start = engine::TestHost::Now();
    Start(ToastMessageManager::ShowAllToastSkillMessage(), ended);
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx/sfx_skill"});
    bool blockedThroughout = true;
    double firstGone = -1.0;
    while (!ended && engine::TestHost::Now() - start < 10.0) {
        host.Step();
        if (!ended && !Blocked()) blockedThroughout = false;
        if (firstGone < 0.0 && ToastMessageManager::GetToastSkillQueueCount() == 0) firstGone = engine::TestHost::Now() - start;
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(blockedThroughout);
    EXPECT_NEAR(firstGone, 2.1, kToastSlack);  // the second is taken once the first has played
    EXPECT_NEAR(engine::TestHost::Now() - start, 4.2, 2 * kToastSlack);
    EXPECT_FALSE(Blocked());
    host.Step();
    EXPECT_EQ(SkillItemObjects(), 0);
}

// The current toasts are counted when the player starts: two queued play, and one queued meanwhile waits.
TEST_F(SkillToasts, TheCurrentToastsPlayAndOnesQueuedMeanwhileWait) {
    Prepare(2);
    Prepare(2);
    bool ended = false;
    Start(Tonvale::SkillManager::ShowCurrentSkillToast(), ended);
    Prepare(2);
    ASSERT_EQ(ToastMessageManager::GetToastSkillQueueCount(), 2) << "the first is playing";
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 1200));
    EXPECT_EQ(ToastMessageManager::GetToastSkillQueueCount(), 1);

    // A guest plays none.
    user->IsGuest = true;
    EXPECT_GE(RunTimed(Tonvale::SkillManager::ShowCurrentSkillToast()), 0.0);
    EXPECT_EQ(ToastMessageManager::GetToastSkillQueueCount(), 1);
}

// A report queues its toast only when it asks for it to be shown, and never for a guest.
TEST_F(SkillToasts, AReportQueuesItsToastWhenItIsToBeShown) {
    struct Case {
        bool shown;
        bool guest;
        int queued;
    };
    const Case cases[] = {{true, false, 1}, {false, false, 0}, {true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shown " << c.shown << " guest " << c.guest);
        user->IsGuest = c.guest;
        Tonvale::Models::Skills report;
        report.character = SkillTriggered(c.shown, "skill.ocean", 12, 2);
        EXPECT_GE(RunTimed(Tonvale::SkillManager::LoadSkillToast(report)), 0.0);
        EXPECT_EQ(ToastMessageManager::GetToastSkillQueueCount(), c.queued);
        user->IsGuest = false;
        EXPECT_GE(RunTimed(ToastMessageManager::ShowAllToastSkillMessage()), 0.0);
    }
    EXPECT_GE(RunTimed(Tonvale::SkillManager::LoadSkillToast(Tonvale::Models::Skills())), 0.0);
    EXPECT_EQ(ToastMessageManager::GetToastSkillQueueCount(), 0);
}

// The strip opens across the screen and to the picture's height, the character slides in and
// drifts until 2 s; a strip time of 3 closes it at 3 s.
TEST_F(SkillToasts, StripClosesAtTheSkillTimeAfterTheDrift) {
    Prepare(3);
    ASSERT_EQ(ToastMessageManager::GetToastSkillQueueCount(), 1);
    engine::Ref<ControlToastSkillItem> item = manager->ToastSkillItemQueue.front();
    bool ended = false;
    const double start = engine::TestHost::Now();
    Start(ToastMessageManager::ShowToastSkillMessage(), ended);
    host.StepSeconds(1.0);
    EXPECT_EQ(item->RectImageMask->AnchorMin(), (engine::Vector2{0.0f, 0.5f}));
    EXPECT_EQ(item->RectImageMask->AnchorMax(), (engine::Vector2{1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(item->RectImageMask->SizeDelta().y, item->toastAsset->MaskHeight);
    EXPECT_FLOAT_EQ(item->toastAsset->ImageSelf->color.a, 1.0f);
    host.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(item->RectCharacterPivot->LocalPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(item->RectImageMask->SizeDelta().y, item->toastAsset->MaskHeight);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 120));
    EXPECT_NEAR(engine::TestHost::Now() - start, 3.1, kToastSlack);
    EXPECT_FALSE(Blocked());
}

// With nothing prepared, playing one returns at once and leaves the blocker as it was.
TEST_F(SkillToasts, PlayingWithNothingPreparedReturnsAtOnce) {
    for (const bool blocked : {false, true}) {
        ToastMessageManager::SetPreventTouch(blocked);
        bool ended = false;
        Start(ToastMessageManager::ShowToastSkillMessage(), ended);
        EXPECT_TRUE(ended);
        EXPECT_EQ(Blocked(), blocked);
    }
}

// Touches stay blocked while a toast of either kind shows: the end of the one does not unblock
// the other.
TEST_F(SkillToasts, EitherKindKeepsTheTouchesBlocked) {
    Prepare(2);
    Prepare(2);
    bool skillEnded = false;
    bool messageEnded = false;
    Start(ToastMessageManager::ShowToastSkillMessage(), skillEnded);
    Start(ToastMessageManager::ToastMessageNormal(ToastMessage("long", 3.0f)), messageEnded);
    ASSERT_TRUE(host.StepUntil([&] { return skillEnded; }, 300));
    EXPECT_FALSE(messageEnded);
    EXPECT_TRUE(Blocked());
    Start(ToastMessageManager::ShowToastSkillMessage(), skillEnded);
    ASSERT_TRUE(host.StepUntil([&] { return messageEnded; }, 300));
    EXPECT_FALSE(skillEnded);
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(host.StepUntil([&] { return skillEnded; }, 300));
    EXPECT_FALSE(Blocked());
}

// Every task is stopped on a 403 or 406 reply: the skill toast playing then goes, with the taps' block.
TEST_F(SkillToasts, AStoppedSkillToastGoesAndFreesTheTaps) {
    Prepare(2);
    const engine::Ref<ControlToastSkillItem> playing = manager->ToastSkillItemQueue.front();
    bool ended = false;
    Start(ToastMessageManager::ShowAllToastSkillMessage(), ended);
    host.StepSeconds(0.5);
    ASSERT_TRUE(Blocked());
    VodiVoza::LoomTask::StopAllTasks();
    host.Step(2);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(!playing || playing->IsDestroyed());
    EXPECT_EQ(SkillItemObjects(), 0);
}

// A skeletal picture sets its view up unscaled, empty and transparent, and on the fade-in plays its
// emotion in a loop, its pose once and its effect while fading to white; after the pose the figure
// returns to emotion 0 and pose 0.
TEST_F(SkillToasts, SkeletalPictureDrivesItsCharacterView) {
    Prepare(0);
    ASSERT_EQ(ToastMessageManager::GetToastSkillQueueCount(), 1);
    auto* asset = dynamic_cast<Tonvale::UI::ControlToastAssetCharacterSpine*>(manager->ToastSkillItemQueue.front()->toastAsset.Get());
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->GetGameObject().name, "toastasset.oruna");
    Tonvale::UI::ControlCharacterSpineGraphic& view = *asset->ControlCharacterSpineGraphic;
    EXPECT_TRUE(view.IsNotSetupScale);
    EXPECT_EQ(view.CharacterKey, "");
    engine::SkeletonGraphic& figure = *view.SkeletonAnimation->SkeletonAnimation();
    const auto playing = [&](int32_t track) {
        const auto entry = figure.figure.GetCurrent(track);
        return entry ? entry->AnimationName() + (entry->loop ? " loop" : " once") : std::string();
    };
    EXPECT_FLOAT_EQ(figure.color.a, 0.0f);
    EXPECT_EQ(playing(0), "pose_0 loop");
    EXPECT_EQ(view.UI->RectMain->LocalScale().x, 1.0f);
    bool ended = false;
    Start(ToastMessageManager::ShowToastSkillMessage(), ended);
    ASSERT_TRUE(host.StepUntil([&] { return playing(0) == "pose_2 once"; }, 120));
    EXPECT_EQ(playing(1), "emotion_3 loop");
    EXPECT_TRUE(view.ControlCharacterEffectList[1]->GetGameObject().ActiveSelf()) << "its effect plays";
    ASSERT_TRUE(host.StepUntil([&] { return playing(0) == "pose_0 loop"; }, 120)) << "the pose plays once";
    EXPECT_EQ(playing(1), "emotion_0 loop");
    host.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(figure.color.a, 1.0f);
    EXPECT_TRUE(host.StepUntil([&] { return ended; }, 120));
}

}  // namespace
