// The story mode's requests against the stand-in server: the sample chapter on the story pack, and what
// unlocking it, recalling its stages and completing its parts change, kept across requests.

#include <gtest/gtest.h>

#include <string>

#include "models/catalogue/Pack.h"
#include "models/catalogue/PackCategory.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "net/User.h"
#include "net/story/ApiUnlockZoveChapter.h"
#include "net/story/ApiUserZoveStage.h"
#include "net/story/ApiZoveGet.h"
#include "net/story/ApiZovePartComplete.h"
#include "models/catalogue/Map.h"
#include "server/StandInServerTestKit.h"

namespace {

using namespace Tonvale::Api;
using standin::StandInServerTest;
namespace M = Tonvale::Models;

class StandInZoveTest : public StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        token = SignUp();
        SignInWithInitialInfo(token, user);
        ASSERT_TRUE(user);
    }
    void Reload() {
        auto reload = user->UpdateZove();
        ASSERT_TRUE(RunTask(std::move(reload)));
        ASSERT_TRUE(user->ZoveChapters && user->UserZoveChapters && user->ZoveParts && user->UserZoveParts && user->ZoveStages &&
                    user->UserZoveStages);
    }
    // A cleared story play of the easy chart of `trackID`, as a recalled stage's play; "" when it ended.
    std::string PlayPicked(int64_t trackID) {
        const auto* map = Tonvale::FirstOf(user->Maps, [&](const M::Map& entry) { return entry.TrackID() == trackID && entry.Mode() == 0; });
        return map ? ClearedPlay(token, M::PlayType::ZOVE_CURATION, map->MapID()) : "no chart";
    }
    M::UserZovePartState PartState(int64_t partID) const {
        return Tonvale::FirstOf(user->UserZoveParts, [&](const M::UserZovePart& p) { return p.ZovePartID == partID; })->State;
    }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(StandInZoveTest, TheChapterUnlocksItsPartsCompleteAndTheChapterWithThem) {
    Reload();
    ASSERT_EQ(user->ZoveChapters->size(), 1u);
    const M::ZoveChapter chapter = user->ZoveChapters->front();
    // The chapter's pack is a story pack of the catalogue.
    ASSERT_TRUE(user->Packs);
    const auto* pack = Tonvale::FirstOf(user->Packs, [&](const M::Pack& p) { return p.PackID == chapter.PackID; });
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->PackCategory, M::PackCategory::ZOVE);
    EXPECT_EQ(chapter.Key, "pack." + std::string("initium"));
    EXPECT_EQ(user->UserZoveChapters->front().State, M::UserZoveChapterState::UNLOCKABLE);

    ApiUserZoveStage early(user->ZoveStages->front().ID, user->ZoveStages->front().CurationList().front(), token);
    Expect(early, "This stage cannot be recalled now.");

    ApiUnlockZoveChapter unlock(chapter.ID, token);
    Expect(unlock);
    // The unlock has reloaded the story mode already.
    EXPECT_EQ(user->UserZoveChapters->front().State, M::UserZoveChapterState::UNLOCKED);
    const M::ZovePart first = user->ZoveParts->front();
    EXPECT_EQ(PartState(first.ID), M::UserZovePartState::UNLOCKED);
    ApiUnlockZoveChapter again(chapter.ID, token);
    Expect(again, "This chapter cannot be unlocked now.");

    ApiZovePartComplete tooSoon(first.ID, token);
    Expect(tooSoon, "Every stage of this part must be completed first.");
    for (const M::ZoveStage& stage : *user->ZoveStages) {
        if (stage.TrackID != first.TrackID) continue;
        ApiUserZoveStage wrongTrack(stage.ID, first.TrackID, token);
        Expect(wrongTrack, "That track is not offered for this stage.");
        ApiUserZoveStage recall(stage.ID, stage.CurationList().front(), token);
        Expect(recall);
    }
    // A recalled stage waits for the play of its picked track, which needs no holding of the track.
    Reload();
    const auto stateOf = [&](const M::ZoveStage& stage) {
        const auto* progress = Tonvale::FirstOf(user->UserZoveStages, [&](const M::UserZoveStage& p) { return p.ZoveStageID == stage.ID; });
        return progress ? progress->State : M::ZoveState::NONE;
    };
    for (const M::ZoveStage& stage : *user->ZoveStages)
        if (stage.TrackID == first.TrackID) EXPECT_EQ(stateOf(stage), M::ZoveState::RECALLED);
    // A recalled stage's play end reloads the story mode: the walk keeps its own copy of the stages.
    const auto recalled = *user->ZoveStages;
    for (const M::ZoveStage& stage : recalled)
        if (stage.TrackID == first.TrackID) EXPECT_EQ(PlayPicked(stage.CurationList().front()), "");
    Reload();
    for (const M::ZoveStage& stage : *user->ZoveStages) {
        if (stage.TrackID != first.TrackID) continue;
        const auto* progress = Tonvale::FirstOf(user->UserZoveStages, [&](const M::UserZoveStage& p) { return p.ZoveStageID == stage.ID; });
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->State, M::ZoveState::COMPLETED);
        EXPECT_EQ(progress->PickedTrackPk, stage.CurationList().front());
    }

    // Each reload replaces the lists: the walk keeps its own copies.
    const auto parts = user->ZoveParts;
    const auto stages = user->ZoveStages;
    for (const M::ZovePart& part : *parts) {
        SCOPED_TRACE(part.ID);
        for (const M::ZoveStage& stage : *stages) {
            if (stage.TrackID != part.TrackID || part.ID == first.ID) continue;
            ApiUserZoveStage recall(stage.ID, stage.CurationList().front(), token);
            Expect(recall);
            EXPECT_EQ(PlayPicked(stage.CurationList().front()), "");
        }
        ApiZovePartComplete complete(part.ID, token);
        Expect(complete);
        Reload();
        EXPECT_EQ(PartState(part.ID), M::UserZovePartState::COMPLETE);
    }
    EXPECT_EQ(user->UserZoveChapters->front().State, M::UserZoveChapterState::COMPLETE);
    EXPECT_EQ(user->UserZoveChapters->front().Currents, chapter.Goals);
}

}  // namespace
