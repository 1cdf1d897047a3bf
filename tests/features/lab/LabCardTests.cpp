/*
 * Runs the lab scene against a loopback server and checks its product cards, mission cards, linked
 * melody lists and two tutorials. A shared fixture scripts the server's replies and fills the
 * user's tables; a test adjusts these first and then opens the scene, which reads them. Scene work
 * is started as tasks, and the host is stepped until the expected state shows, so each check comes
 * after a wait. The screen width, the server hosts and the metadata are set globally, which is why
 * the fixture prepares them before each test. The linked melody and tutorial fixtures build on it
 * with helpers for opening a list or running a tutorial to a given second.
 */
#include "LabSceneTest.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "engine/ui/Image.h"
#include "features/characters/SceneZuzuLabSkillHelper.h"
#include "features/gacha/PopupReward3.h"
#include "features/lab/ControlLinkedMelody.h"
#include "features/lab/ControlLinkedMelodyTrackItem.h"
#include "features/lab/ControlRozezuzInfoTutorial.h"
#include "features/lab/ControlRozezuzTutorial.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "platform/Files.h"
#include "support/WavFiles.h"
#include "support/WornSkill.h"
#include "ui/kit/scroll/UIExtendScrollViewFitCenterBig.h"

namespace {

using namespace labtest;
using Tonvale::UI::ControlLabMissionItem;
using Tonvale::UI::ControlRozezuzTutorial;

// Pack 3 with three missions; the last one has no second goal.
Json ThreeMissions() {
    // The orders 0 to 2 match the stage numbers of tracks 31 to 33 in the same pack, which is how
    // a mission card finds its track title.
    return Json::array({LabMissionNode(21, 0, 100), LabMissionNode(22, 1, 150),
                        nodes::LabMission({{"pk", 23}, {"PackPk", 3}, {"order", 2}, {"price", 200}, {"moneyType", "fragment"},
                                           {"category0", 3}, {"goal0", 4}, {"category1", 0}, {"goal1", 0}, {"hasCuration", false}})});
}

// The position in the list decides the mission: the first state goes to mission 21, the second to
// 22 and so on. {2, 1, 0} thus means 21 paid, 22 cleared but unpaid and 23 still in progress. A
// shorter list leaves the later missions without a record, and an empty one means nothing was
// started.
Json Records(std::initializer_list<int> states) {
    Json records = Json::array();
    int pk = 1;
    for (int state : states) {
        records.push_back(nodes::UserLabMission({{"pk", pk}, {"LabMissionPk", 20 + pk}, {"state", state}}));
        ++pk;
    }
    return records;
}

class LabCards : public LabScene {
protected:
    void SetUp() override {
        // The base set-up has to run first, as the lines below already use its server and user.
        LabScene::SetUp();
        // The screen adaptation of the start-up scene.
        savedWidth = Tonvale::Util::convertedWidth;
        Tonvale::Util::convertedWidth = 1280.0f;
        // Both addresses point at the loopback server, so covers and previews are fetched from the
        // routes scripted below.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        // One image stands for all four covers, since the tests look at requests and layout and
        // not at the artwork.
        const std::string png = platform::Files::ReadAllText(tests::TestFolders::Content() + "/sprite/white.png").Value();
        const tests::TextPairs close{{"Connection", "close"}};
        for (int pk = 31; pk <= 34; ++pk) {
            server.On("GET", "/covfiles/c" + std::to_string(pk) + ".png", {200, png, "image/png", close});
            // The previews are wave data behind an .ogg name and type, so playing them depends on
            // the content being recognised and not the file name.
            server.On("GET", "/audfiles/p" + std::to_string(pk) + ".ogg", {200, tests::MonoWav16(800, 8000, 0), "audio/ogg", close});
        }
        // Track 34 belongs to pack 4, unlike the other three, so a linked list can reach beyond
        // the pack of its product.
        user->Tracks = nodes::Records<Tonvale::Models::Track>(R"([
            {"pk": 31, "PackPk": 3, "title": "Tide", "stageNum": 0, "coverFileName": "c31.png", "audioPreviewFileName": "p31.ogg"},
            {"pk": 32, "PackPk": 3, "title": "Current", "stageNum": 1, "coverFileName": "c32.png", "audioPreviewFileName": "p32.ogg"},
            {"pk": 33, "PackPk": 3, "title": "Reef", "stageNum": 2, "coverFileName": "c33.png", "audioPreviewFileName": "p33.ogg"},
            {"pk": 34, "PackPk": 4, "title": "Shoal", "stageNum": 0, "coverFileName": "c34.png", "audioPreviewFileName": "p34.ogg"}])",
                                                               nodes::Track);
        auto meta = std::make_shared<Tonvale::MetaData>();
        // This price must appear in both linked melody lists, whatever the product or mission
        // itself costs.
        meta->LinkedMelodyPrice = 30;
        Tonvale::Global::SetMetaData(meta);
    }
    // The worn skill and the converted width outlive a single test. Both are put back here, or a
    // later test would see a discount or a width it never asked for.
    void TearDown() override {
        Tonvale::SceneZuzuLabSkillHelper::Reset();
        Tonvale::Util::convertedWidth = savedWidth;
        LabScene::TearDown();
    }
    // Holds the width from before the test until TearDown restores it.
    float savedWidth = 0.0f;
    // The lab offers products 12 (pack 3), 13 (pack 4) and 14 (pack 5, which needs the mission pack 6).
    void Lab(const Json& userLabMissions, const Json& userLabProducts = Json::array(), const Json& product12 = Json::object()) {
        Json first = LabProductNode(12, "pack.sample_open_sea", 0, 3);
        // Fields given by the test are laid over the defaults of product 12, adding new ones or
        // replacing those of the same name, such as its price.
        first.update(product12);
        Json third = LabProductNode(14, "pack.fifth", 2, 5);
        // Pack 6 is not among the packs of the offered products, so this product has its own
        // reason to be locked.
        third["requiredPackPk"] = 6;
        server.On("GET", "/api/lab",
                  Reply({{"labProducts", {first, LabProductNode(13, "pack.second", 1, 4), third}},
                         {"userLabProducts", userLabProducts},
                         {"labMissions", ThreeMissions()},
                         {"userLabMissions", userLabMissions}}));
        // The separate route for mission records gives the same list as the full reply, so the
        // scene gets one consistent state whichever it reads.
        server.On("GET", "/api/lab/userlabmission", Reply({{"userLabMissions", userLabMissions}}));
    }
    void UsePacks() {
        // The keys have to match those of the products in Lab(), and pack 6 has to be present
        // because its key is shown as the requirement of product 14.
        user->Packs = nodes::Records<Tonvale::Models::Pack>(
            R"([{"pk": 1, "packItemKey": "pack.one"}, {"pk": 3, "packItemKey": "pack.sample_open_sea", "title": "Open Sea"},
                {"pk": 4, "packItemKey": "pack.second"}, {"pk": 5, "packItemKey": "pack.fifth"},
                {"pk": 6, "packItemKey": "pack.sixth", "category": 1}])",
            nodes::Pack);
    }
    // Starts the task without waiting for its result. Callers step the host afterwards until the
    // effect they need is visible.
    void Run(engine::Task<void> task) { VodiVoza::LoomTask::RunTask(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }
    // Opens the mission view of pack 3 and waits until its cards have faded in.
    void OpenMissions(SceneZuzuLab& lab) {
        // The argument is the pack, 3, and not the product, 12, that offers it. A failed assertion
        // in this helper ends only the helper, so the calling test still goes on.
        Run(lab.SetStateMission(3));
        ASSERT_TRUE(StepUntil([&] { return lab.labState == LabState::MISSION; }, 600));
        host.StepSeconds(0.6);
    }
    // The index is the mission's order from 0, so index 2 is the card labelled No.3.
    ControlLabMissionItem& MissionCard(SceneZuzuLab& lab, size_t index) { return *lab.labMissionItemList[index]; }
    // Counts how often a preview was fetched, which tells a replay from the pool apart from a
    // second download.
    int AudioRequests(const std::string& file) const {
        const auto requests = server.Requests();
        return static_cast<int>(
            std::count_if(requests.begin(), requests.end(), [&](const auto& request) { return request.Path == "/audfiles/" + file; }));
    }
};

TEST_F(LabCards, TheProductCardShowsTheShareOfPaidMissionsAndTheLastMissionCarriesTheReport) {
    UsePacks();
    struct Case {
        std::initializer_list<int> states;
        const char* progress;
    };
    // Only paid missions count. One of three gives 33%, and two of three give 66.67, shown as 66%,
    // so the share is cut off and not rounded. The cleared mission in either case adds nothing.
    const Case cases[] = {{{2, 1, 0}, "33%"}, {{2, 2, 1}, "66%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // The lab has to be left first, so that it opens again and reads the new records.
        SwitchTo<frametest::SceneAlpha>();
        Lab(Records(c.states));
        auto* lab = Open();
        ASSERT_TRUE(lab);
        auto& card = *lab->productItemList[0];
        EXPECT_TRUE(card.RectProgress->ActiveSelf());
        EXPECT_EQ(card.TextProgress->GetText(), c.progress);
        EXPECT_FALSE(lab->productItemList[1]->RectProgress->ActiveSelf()) << "research on pack 4 never started";
    }
    // The lab of the last pass is still open, so everything below rests on the states {2, 2, 1}.
    // Adding or reordering cases above would change what these checks see.
    auto* lab = Current<SceneZuzuLab>();
    OpenMissions(*lab);
    ASSERT_EQ(lab->missionCount, 3);
    for (size_t i = 0; i < 2; ++i) EXPECT_FALSE(MissionCard(*lab, i).ObjectLastMission->ActiveSelf()) << i;
    ControlLabMissionItem& last = MissionCard(*lab, 2);
    EXPECT_TRUE(last.ObjectLastMission->ActiveSelf());
    EXPECT_EQ(last.TextMissionNumber->GetText(), "No.3");
    EXPECT_EQ(last.TextTrackTitle->GetText(), "Reef") << "the track whose stage number is the mission's order";
    EXPECT_TRUE(last.TextCategory0->GetGameObject().ActiveSelf());
    EXPECT_EQ(last.TextProgress0->GetText(), "1/4");
    EXPECT_FALSE(last.TextCategory1->GetGameObject().ActiveSelf()) << "goal 1 is EMPTY";
    EXPECT_FALSE(last.TextProgress1->GetGameObject().ActiveSelf());
    EXPECT_TRUE(last.ImageDisableReport->GetGameObject().ActiveSelf()) << "the last mission is not paid yet";
    EXPECT_TRUE(last.RectMoneyPass->ActiveSelf());
    // Missions 0 and 1 paid, 2 cleared.
    EXPECT_TRUE(MissionCard(*lab, 1).RectCompleted->ActiveSelf());
    EXPECT_TRUE(last.RectReward->ActiveSelf());
    EXPECT_TRUE(last.ImageBackgroundGlow->GetGameObject().ActiveSelf());
    EXPECT_FALSE(last.RectLocked->ActiveSelf()) << "mission 1 is paid";
}

TEST_F(LabCards, WhileAnotherProductIsResearchedEveryOtherCardIsLockedWithItsReason) {
    UsePacks();
    Lab(Records({0}));
    // Product 12 is the first card, so this makes it the one being researched and the other two
    // the ones that have to wait.
    user->Profile()->OnResearchLabProductPkOrZero = 12;
    auto* lab = Open();
    ASSERT_TRUE(lab);
    ASSERT_EQ(lab->productCount, 3);
    struct Case {
        size_t card;
        bool locked;
        std::string reason;
    };
    // The card under research already carries the text but does not show it as a lock. The third
    // card is blocked for two reasons, and the missing pack is the one that is named.
    const Case cases[] = {
        {0, false, Tonvale::L::Get("scene.rozezuz.alreadyresearch")},
        {1, true, Tonvale::L::Get("scene.rozezuz.alreadyresearch")},
        {2, true, Tonvale::L::Get("scene.rozezuz.requiredpack.mission", "pack.sixth")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        auto& card = *lab->productItemList[c.card];
        EXPECT_EQ(card.IsLocked, c.locked);
        EXPECT_EQ(card.RectLocked->ActiveSelf(), c.locked);
        EXPECT_EQ(card.TextLocked->GetText(), c.reason);
    }
    // The checks above compare two results of the same lookup, so they would also agree if the
    // text dropped its argument. This one makes sure the pack name really is in the sentence.
    EXPECT_NE(Tonvale::L::Get("scene.rozezuz.requiredpack.mission", "pack.sixth").find("pack.sixth"), std::string::npos);
}

TEST_F(LabCards, WithTheDiscountTheReportCostsLessAndThePromotionItsFullPrice) {
    UsePacks();
    Lab(Records({2, 2, 2}), Json::array(), {{"price", 300}, {"buyMoneyType", "fragment"}, {"buyPrice", 1000}});
    // 250 lies between the discounted price of 240 and the full 300, so the report can be paid
    // only if the discount is applied to the check as well as to the label.
    user->UserItems = nodes::Records<Tonvale::Models::UserItem>(R"([{"pk": 1, "ItemPk": 101}, {"pk": 2, "ItemPk": 200, "amount": 250}])",
                                                                nodes::Holding);
    // 20 percent off 300 gives the 240 expected on the report button. The promotion keeps its
    // 1000, which shows that the discount does not reach it.
    tests::WearSkill(SceneZuzuLab::DiscountSkillKey, {{"all_cost_discount_except_vizi_help", {{"valueType", "percent"}, {"value", 20}}}});
    auto* lab = Open();
    ASSERT_TRUE(lab);
    OpenMissions(*lab);
    ControlLabMissionItem& last = MissionCard(*lab, 2);
    EXPECT_EQ(last.TextReportPrice->GetText(), "240");
    EXPECT_EQ(last.TextPassMoneyPrice->GetText(), "1000");
    EXPECT_TRUE(last.ImageCaution->GetGameObject().ActiveSelf()) << "every mission paid: the report is possible";

    // 250 fragments pay the discounted 240, not the full 300.
    server.On("POST", "/api/lab/product/12/report", Reply(Json::object(), 500));
    // The scripted failure makes the report end in an alert. The product therefore stays unowned,
    // and the promotion can be tried next on the same card.
    Run(last.Report(12));
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 120));
    EXPECT_EQ(Top<Tonvale::UI::PopupYesNo>()->TxtContent->GetText(),
              Tonvale::L::Get("scene.rozezuz.excutereport", Tonvale::L::Get("word.fragment"), 240));
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }, 300));
    EXPECT_TRUE(Sent("POST", "/api/lab/product/12/report"));
    Tap(*Top<Tonvale::UI::PopupAlert>()->ButtonOk);

    // The promotion asks its full 1000, which 250 fragments do not reach: the shop is offered, nothing is sent.
    Run(last.PassMoney(12));
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 120));
    EXPECT_EQ(Top<Tonvale::UI::PopupYesNo>()->TxtContent->GetText(),
              Tonvale::L::Get("scene.rozezuz.excutepromotion", Tonvale::L::Get("word.fragment"), 1000));
    // Agreeing leads to a second question about the shortage, which is told apart from the first
    // by its text.
    Answer(true);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }, 120));
    EXPECT_EQ(Top<Tonvale::UI::PopupYesNo>()->TxtContent->GetText(), Tonvale::L::Get("global.lessitem", Tonvale::L::Get("word.fragment")));
    Answer(false);
    // Checked at the very end, after both questions have been answered, as agreeing to the first
    // one alone must not send the purchase.
    EXPECT_FALSE(Sent("POST", "/api/lab/product/12/buy"));
}

TEST_F(LabCards, ABuyAndAReportEndInTheCompletionPanel) {
    UsePacks();
    struct Case {
        const char* name;
        const char* path;
        bool report;
    };
    // Reporting and buying use different buttons and routes but must end the same way, so both run
    // through one body.
    const Case cases[] = {{"report", "/api/lab/product/12/report", true}, {"buy", "/api/lab/product/12/buy", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchTo<frametest::SceneAlpha>();
        // This first reply has no owned product, so the buttons of the last card are still on
        // offer when the missions open.
        Lab(Records({2, 2, 2}), Json::array(), {{"buyMoneyType", "fragment"}, {"buyPrice", 500}});
        auto* lab = Open();
        ASSERT_TRUE(lab);
        OpenMissions(*lab);
        server.On("POST", c.path,
                  Reply({{"onResearchLabProductPkOrZero", 0}, {"onResearchLabMissionPkOrZero", 0},
                         {"userLabProduct", nodes::UserLabProduct({{"pk", 5}, {"LabProductPk", 12}})}}));
        // After the change the lab reports the product owned.
        Lab(Records({2, 2, 2}), Json::array({nodes::UserLabProduct({{"pk", 5}, {"LabProductPk", 12}})}),
            {{"buyMoneyType", "fragment"}, {"buyPrice", 500}});
        ControlLabMissionItem& last = MissionCard(*lab, 2);
        (c.report ? last.ButtonReport : last.ButtonPassMoney)->onClick.Invoke();
        Answer(true);
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupReward3>() != nullptr; }, 900));
        EXPECT_TRUE(Sent("POST", c.path));
        // Ownership must have reached the user's own data by the time the reward popup appears,
        // not just the cards.
        EXPECT_TRUE(user->GetLabProductUnlock(12));
        // The completion panel is awaited only after the reward popup has been closed.
        Top<Tonvale::UI::PopupReward3>()->ClosePopup();
        ASSERT_TRUE(StepUntil([&] { return lab->RectCompleteLabProduct->ActiveSelf(); }, 300));
        // The card is looked up again and not taken from the earlier reference, so the check does
        // not depend on that card surviving the reload.
        EXPECT_TRUE(MissionCard(*lab, 2).ImageReportComplete->GetGameObject().ActiveSelf());
    }
}

TEST_F(LabCards, TheNoticeCardShowsItsMissionReadyToPayWithoutTheLastBlock) {
    UsePacks();
    // Missions 22 and 23 are both unpaid and in progress. In the normal view the third card would
    // be locked and short of its goal, so any difference below comes from the notice.
    Lab(Records({2, 0, 0}));
    auto* lab = Open();
    ASSERT_TRUE(lab);
    // The after-play notice sets a card up without an owner.
    engine::Ref<engine::GameObject> copy = engine::Instantiate(lab->MissionItemTemplate->GetGameObject(), &lab->GetGameObject());
    copy->SetActive(true);
    // The copy is never entered in the lab's own card list, so nothing but the call below fills
    // it.
    ControlLabMissionItem& card = *copy->GetComponent<ControlLabMissionItem>();
    bool done = false;
    // The wrapper sets the flag when the set-up task ends. Index 2 is mission 23, the last of its
    // pack, with a goal of 4.
    Run(frametest::Flagging(card.SetupAsync((*user->LabMissions)[2]), &done));
    ASSERT_TRUE(StepUntil([&] { return done; }, 300));
    EXPECT_TRUE(card.RectReward->ActiveSelf());
    EXPECT_TRUE(card.RectProceeding->ActiveSelf());
    EXPECT_TRUE(card.ImageBackgroundGlow->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card.RectCompleted->ActiveSelf());
    EXPECT_FALSE(card.RectLocked->ActiveSelf()) << "mission 1 is unpaid, but the notice shows no lock";
    EXPECT_EQ(card.TextProgress0->GetText(), "4/4") << "the goal shown as reached";
    EXPECT_FALSE(card.ObjectLastMission->ActiveSelf()) << "the pack's last mission, without its block";
    EXPECT_EQ(card.TextMissionNumber->GetText(), "No.3");
}

TEST_F(LabCards, TheMissionView) {
    UsePacks();
    Lab(Records({2, 1, 0}));
    auto* lab = Open();
    ASSERT_TRUE(lab);
    OpenMissions(*lab);
    // Setting the index moves the list to the second card, and the second of stepping lets the
    // movement settle before the picture is taken.
    lab->ScrollViewMission->index = 1;
    host.StepSeconds(1.0);
    auto shot = Capture("lab-mission-view.png");
    // This asserts only that a picture was taken; its content is not compared with anything.
    ASSERT_TRUE(shot);
    // The centred card is the REWARD mission: its glow is drawn.
    EXPECT_TRUE(MissionCard(*lab, 1).ImageBackgroundGlow->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(MissionCard(*lab, 1).TextMissionNumber->GetText(), "No.2");
}

// ---- Linked melodies ----

class LinkedMelodies : public LabCards {
protected:
    // The wait is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    // Both conditions count: the list must be visible and its content loaded before its items are
    // read.
    VodiVoza::UI::ControlLinkedMelody& OpenList(SceneZuzuLab& lab, int64_t id, Tonvale::Models::ZuzuLabCategory category) {
        Run(lab.ActiveLinkedMelody(id, category));
        EXPECT_TRUE(StepUntil([&] { return lab.ControlLinkedMelody->loaded && lab.ControlLinkedMelody->GetGameObject().ActiveSelf(); }, 600));
        return *lab.ControlLinkedMelody;
    }
    // Gives the clip assigned to the preview source, or null without a scene manager or source. It
    // does not tell whether the clip is sounding.
    static std::shared_ptr<engine::AudioClip> Playing() {
        auto* manager = VodiVoza::UI::SceneManager::singleton.Get();
        return manager && manager->AudioSourcePreview ? manager->AudioSourcePreview->Clip() : nullptr;
    }
};

TEST_F(LinkedMelodies, TheCentredCoverIsFullSizeAndOneHalfAScreenAwayHalf) {
    UsePacks();
    // The product must be owned and have linked melodies, or its card would not offer the button
    // tapped below.
    Lab(Records({2, 2, 2}), Json::array({nodes::UserLabProduct({{"pk", 5}, {"LabProductPk", 12}})}),
        {{"hasLinkedMelody", true}, {"linkedMelodyList", {31, 32, 33, 34}}});
    auto* lab = Open();
    ASSERT_TRUE(lab);
    ASSERT_TRUE(lab->productItemList[0]->RectLinkedMelody->ActiveSelf()) << "owned with linked melodies";
    Tap(*lab->productItemList[0]->ButtonLinkedMelody);
    auto& list = OpenList(*lab, 12, Tonvale::Models::ZuzuLabCategory::LAB_PRODUCT);
    ASSERT_EQ(list.itemCount, 4);
    host.StepSeconds(2.0);
    const auto scale = [&](int i) { return list.ControlLinkedMelodyTrackItems[static_cast<size_t>(i)]->RectChild->LocalScale().x; };
    EXPECT_NEAR(scale(0), 1.0f, 0.02f);
    // The neighbour's exact scale depends on the spacing of the items, so it is only required to
    // be smaller than the centred one.
    EXPECT_LT(scale(1), 1.0f);
    EXPECT_FLOAT_EQ(scale(3), 0.5f) << "three cards away is more than half the screen";
    EXPECT_TRUE(list.ControlLinkedMelodyTrackItems[0]->ImageSelected->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list.ControlLinkedMelodyTrackItems[1]->ImageSelected->GetGameObject().ActiveSelf());
    // The rule itself at the edges: the centre, half a screen away, and beyond.
    EXPECT_FLOAT_EQ(Tonvale::UI::ControlLinkedMelodyTrackItem::ScaleAt(640, 1280, 0), 1.0f);
    // The centre of a 1280 wide view is 640, so position 1280 lies 640 away. That is exactly half
    // a screen, where the scale reaches its lower limit of 0.5.
    EXPECT_FLOAT_EQ(Tonvale::UI::ControlLinkedMelodyTrackItem::ScaleAt(1280, 1280, 0), 0.5f);
    // Position -200 is 840 from the centre, beyond half a screen, and the scale stays at 0.5
    // instead of shrinking further.
    EXPECT_FLOAT_EQ(Tonvale::UI::ControlLinkedMelodyTrackItem::ScaleAt(-200, 1280, 0), 0.5f);
}

TEST_F(LinkedMelodies, ReturningToADownloadedPreviewPlaysItFromThePool) {
    UsePacks();
    Lab(Records({2, 2, 2}), Json::array({nodes::UserLabProduct({{"pk", 5}, {"LabProductPk", 12}})}),
        {{"hasLinkedMelody", true}, {"linkedMelodyList", {31, 32}}});
    auto* lab = Open();
    ASSERT_TRUE(lab);
    auto& list = OpenList(*lab, 12, Tonvale::Models::ZuzuLabCategory::LAB_PRODUCT);
    // The pool and the source are awaited together, as the download has to finish before there is
    // a clip to compare.
    ASSERT_TRUE(StepUntil([&] { return list.AudioPool.count("p31.ogg") == 1 && Playing(); }, 600));
    const auto first = list.AudioPool.at("p31.ogg");
    EXPECT_EQ(Playing(), first);
    // Tapping the second cover centres it and plays its preview.
    Tap(*list.ControlLinkedMelodyTrackItems[1]);
    ASSERT_TRUE(StepUntil([&] { return list.AudioPool.count("p32.ogg") == 1 && Playing() == list.AudioPool.at("p32.ogg"); }, 600));
    list.ScrollView->index = 0;
    // Three steps are enough because the clip is already in the pool and nothing has to be
    // fetched.
    host.Step(3);
    EXPECT_EQ(Playing(), first) << "the pooled clip, not a new decode";
    // One request for each file proves that the return to the first cover did not download it
    // again.
    EXPECT_EQ(AudioRequests("p31.ogg"), 1);
    EXPECT_EQ(AudioRequests("p32.ogg"), 1);
}

TEST_F(LinkedMelodies, BothListsShowTheLinkedMelodyPriceInEnergy) {
    UsePacks();
    Json missions = ThreeMissions();
    Json product = LabProductNode(12, "pack.sample_open_sea", 0, 3);
    product.update({{"hasLinkedMelody", true}, {"linkedMelodyList", {31}}});
    // The mission costs 70 while the linked melody price is 30, so a list that showed the price of
    // its mission by mistake would fail. It replaces mission 21, whose linked tracks come from
    // curationList and not from linkedMelodyList.
    Json curated = nodes::LabMission({{"pk", 21}, {"PackPk", 3}, {"order", 0}, {"price", 70}, {"moneyType", "fragment"},
                                      {"hasCuration", true}, {"curationList", {32, 33}}});
    missions[0] = curated;
    // The reply is scripted directly and not through Lab(), which has no way to change a mission.
    server.On("GET", "/api/lab",
              Reply({{"labProducts", {product}},
                     {"userLabProducts", Json::array()},
                     {"labMissions", missions},
                     {"userLabMissions", Records({1})}}));
    auto* lab = Open();
    ASSERT_TRUE(lab);
    const std::string expected = Tonvale::L::Get("scene.rozezuz.linkedmelody.detail", Tonvale::L::Get("word.energy"), 30);
    struct Case {
        int64_t id;
        Tonvale::Models::ZuzuLabCategory category;
        int32_t count;
    };
    // The product links track 31 alone and the mission links 32 and 33, hence the counts 1 and 2.
    // A wrong category would look the id up in the wrong table.
    const Case cases[] = {{12, Tonvale::Models::ZuzuLabCategory::LAB_PRODUCT, 1}, {21, Tonvale::Models::ZuzuLabCategory::LAB_MISSION, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        auto& list = OpenList(*lab, c.id, c.category);
        EXPECT_EQ(list.TextSub->GetText(), expected);
        EXPECT_EQ(list.itemCount, c.count);
        // Closing the list first means the second pass cannot take the still visible list of the
        // first for its own.
        Tap(*list.ButtonBack);
        EXPECT_FALSE(list.GetGameObject().ActiveSelf());
    }
}

// ---- Tutorials ----

class LabTutorials : public LabCards {
protected:
    // Shows the lab tutorial over an opened lab and runs it to `seconds`.
    ControlRozezuzTutorial& RunTutorialTo(SceneZuzuLab& lab, float seconds) {
        ControlRozezuzTutorial& tutorial = *lab.ControlTutorial;
        // The indicator gets the state of the scene before the tutorial is shown.
        tutorial.SetupIndicator(lab.IndicatorFlags());
        tutorial.Show();
        host.StepSeconds(seconds);
        return tutorial;
    }
    static float Seconds(const ControlRozezuzTutorial& tutorial) {
        // The animator reports its position as a share of the clip, so multiplying by the length
        // gives seconds: 0.25 of a 20 second clip is 5.
        return tutorial.Animator->CurrentClip()->length * tutorial.Animator->CurrentNormalizedTime();
    }
};

TEST_F(LabTutorials, SkippingBeforeTheSkipPointJumpsToItAndAfterItEndsTheTutorial) {
    Lab(Records({}));
    auto* lab = Open();
    ASSERT_TRUE(lab);
    // 2.0 seconds lies before the skip point at 4.4, so the first skip has to jump forward and not
    // end the tutorial.
    ControlRozezuzTutorial& tutorial = RunTutorialTo(*lab, 2.0f);
    ASSERT_NEAR(Seconds(tutorial), 2.0f, 0.05f);
    Run(tutorial.Skip());
    Answer(true);
    EXPECT_NEAR(Seconds(tutorial), ControlRozezuzTutorial::SkipTime, 0.1f);
    host.StepSeconds(0.5);
    EXPECT_TRUE(tutorial.IsShowing()) << "the walk-through goes on from 4.4 s";
    // From 4.4 the half second of stepping leads to about 4.9. Requiring more than 4.7 shows that
    // the animation kept running after the jump.
    EXPECT_GT(Seconds(tutorial), ControlRozezuzTutorial::SkipTime + 0.3f);

    // At 5 s the skip ends it once confirmed.
    ASSERT_NEAR(Seconds(tutorial), 5.0f, 0.1f);
    // The same call now asks from beyond the skip point. Declining must leave the tutorial
    // untouched, so it is asked a second time to confirm.
    Run(tutorial.Skip());
    Answer(false);
    EXPECT_TRUE(tutorial.IsShowing()) << "no keeps it";
    Run(tutorial.Skip());
    Answer(true);
    host.Step(2);
    EXPECT_FALSE(tutorial.IsShowing());
}

TEST_F(LabTutorials, ALiftedButtonGoesBackToItsPlaceWhenTheTutorialGoes) {
    Lab(Records({}));
    auto* lab = Open();
    ASSERT_TRUE(lab);
    engine::GameObject* start = lab->RectNotProgress.Get();
    // The parent and the position among its siblings are noted before the tutorial runs, because
    // lifting the button moves it under another parent.
    engine::GameObject* parent = start->Parent();
    const int32_t place = start->SiblingIndex();
    ControlRozezuzTutorial& tutorial = RunTutorialTo(*lab, 3.5f);
    // The welcome waits for next at 3 s.
    tutorial.ButtonNext->onClick.Invoke();
    // The animation stopped at 3 seconds, so the extra half second above did not advance it. 2.6
    // more lead to 5.6, the moment of the lift.
    host.StepSeconds(2.6f);
    ASSERT_EQ(start->Parent(), tutorial.RectFront.Get()) << "lifted at 5.6 s";
    EXPECT_FALSE(tutorial.ButtonNext->GetGameObject().ActiveSelf());
    EXPECT_EQ(tutorial.Animator->GetFloat("speed"), 0.0f) << "waiting for the research to start";
    // Leaving the lab disables the tutorial first.
    tutorial.GetGameObject().SetActive(false);
    EXPECT_EQ(start->Parent(), parent);
    // The right parent alone is not enough: the position among the siblings also has to be
    // restored, or the layout of the area could change.
    EXPECT_EQ(start->SiblingIndex(), place);
    EXPECT_FALSE(tutorial.ClickNext);
    EXPECT_TRUE(tutorial.ButtonNext->GetGameObject().ActiveSelf());

    // Shown again, the scene's word resumes it and the area goes back.
    tutorial.Show();
    // The second showing starts from the beginning, so the same waits lead to the same lift.
    host.StepSeconds(3.5f);
    tutorial.ButtonNext->onClick.Invoke();
    host.StepSeconds(2.6f);
    ASSERT_EQ(start->Parent(), tutorial.RectFront.Get());
    // Here the test takes the part of the scene, which reports through this flag that the research
    // was started. The tutorial notices it on a following step.
    tutorial.ClickNext = true;
    host.Step(2);
    EXPECT_EQ(start->Parent(), parent);
    EXPECT_EQ(tutorial.Animator->GetFloat("speed"), 1.0f);
}

TEST_F(LabTutorials, TheInfoTutorialsNextWalksItsStepsAndThenEnds) {
    Lab(Records({}));
    auto* lab = Open();
    ASSERT_TRUE(lab);
    bool done = false;
    Run(frametest::Flagging(lab->ClickButtonInfoTutorial(), &done));
    auto& info = *lab->InfoTutorial;
    // The shown line tells the step: the box has one line for each of steps 0, 1, 2, 4, 5 and 7.
    const int lineSteps[] = {0, 1, 2, 4, 5, 7};
    // Turns the visible line into its step, since the two are numbered differently: Line3 belongs
    // to step 4 and Line5 to step 7. It returns -1 if no line is visible.
    const auto shownStep = [&] {
        for (int i = 0; i < 6; ++i)
            if (info.GetGameObject().Find("Box/Line" + std::to_string(i))->ActiveSelf()) return lineSteps[i];
        return -1;
    };
    std::vector<int> steps;
    // Six presses are expected, five that move on and one that ends it. The limit of eight keeps a
    // tutorial that never finishes from looping forever.
    for (int press = 0; press < 8 && !done; ++press) {
        // Next is not always on screen, so each round waits for it to appear or for the tutorial
        // to end.
        ASSERT_TRUE(StepUntil([&] { return done || info.ButtonNext->GetGameObject().ActiveInHierarchy(); }, 900));
        if (done) break;
        info.ButtonNext->onClick.Invoke();
        host.Step(2);
        // The step is noted after the press, and the press that ends the tutorial is left out
        // because no line belongs to it any more.
        if (!done) steps.push_back(shownStep());
    }
    ASSERT_TRUE(StepUntil([&] { return done; }, 120));
    // Step 0 is missing because it is shown before the first press; 3 and 6 are missing because
    // they have no line of their own.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 4, 5, 7}));
    EXPECT_FALSE(info.GetGameObject().ActiveSelf());
}

}  // namespace
