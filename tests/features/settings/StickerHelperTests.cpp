// The sticker layouts: their stored text, the owned stickers of the current preset, the save, the limit
// alert and the sticker list's filter, against a loopback server.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "features/settings/StickerHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/items/Item.h"
#include "models/items/Sticker.h"
#include "models/items/StickerInfoList.h"
#include "models/items/UserItem.h"
#include "models/items/UserStickerInfo.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::StickerHelper;
using Tonvale::UserConfigs;
namespace Models = Tonvale::Models;

// Compared character for character with ToJson, so the field order, the spelling of the names and
// the 0.0 form of the floats are all part of the expectation. Only the key is set here, and the
// remaining values are the ones a default sticker carries.
constexpr const char* StickerOneDefault =
    R"({"ListInfo":[{"Key":"playdeco.combo","Rotataion":0,"Scale":100,"Reversal":false,"PositionX":0.0,"PositionY":0.0,"Alpha":1.0,"Layer":true}]})";

// Keeps the order and any duplicates, so one comparison of vectors checks which stickers are
// present and where they stand.
std::vector<std::string> StickerKeysOf(const Models::StickerInfoList& layout) {
    std::vector<std::string> keys;
    for (const Models::StickerInfo& info : layout.ListInfo) keys.push_back(info.Key);
    return keys;
}

// Checks the written text exactly first, then that a written layout reads back the same, then that
// absent fields are filled with defaults.
TEST(StickerLayoutText, WritesAndReadsTheStoredForm) {
    Models::StickerInfoList layout;
    // A default sticker is added and only its key is set, so the rest of the expected text comes
    // from the default values.
    layout.ListInfo.emplace_back();
    layout.ListInfo[0].Key = "playdeco.combo";
    EXPECT_EQ(layout.ToJson(), StickerOneDefault);
    EXPECT_EQ(Models::StickerInfoList().ToJson(), R"({"ListInfo":[]})");

    // Each value differs from its default, so a field lost in writing or reading would show up as
    // the default. The fractions 0.25, -0.125 and 0.5 have exact binary forms, so the trip through
    // text does not round them.
    layout.ListInfo.emplace_back("playdeco.star", 270, 55, true, 0.25f, -0.125f, 0.5f, false);
    const Models::StickerInfoList back = Models::StickerInfoList::FromJsonText(layout.ToJson(), "test");
    ASSERT_EQ(back.ListInfo.size(), 2u);
    const Models::StickerInfo& star = back.ListInfo[1];
    EXPECT_EQ(star.Key, "playdeco.star");
    EXPECT_EQ(star.Rotataion, 270);
    EXPECT_EQ(star.Scale, 55);
    EXPECT_TRUE(star.Reversal);
    EXPECT_FLOAT_EQ(star.PositionX, 0.25f);
    EXPECT_FLOAT_EQ(star.PositionY, -0.125f);
    EXPECT_FLOAT_EQ(star.Alpha, 0.5f);
    EXPECT_FALSE(star.Layer);

    // A sticker that stores only its key is still valid: the reader fills in the other seven
    // fields, such as Scale 100 and Layer true.
    const Models::StickerInfoList sparse = Models::StickerInfoList::FromJsonText(R"({"ListInfo":[{"Key":"k"}]})", "test");
    ASSERT_EQ(sparse.ListInfo.size(), 1u);
    EXPECT_EQ(sparse.ListInfo[0].ToJson(),
              R"({"Key":"k","Rotataion":0,"Scale":100,"Reversal":false,"PositionX":0.0,"PositionY":0.0,"Alpha":1.0,"Layer":true})");
}

// Each text is read twice, directly and through the constructor of a preset, and each read has to
// give an empty layout and a single error line without throwing.
TEST(StickerLayoutText, ABrokenTextIsAnEmptyLayoutWithOneErrorLine) {
    std::vector<std::string> lines;
    engine::Logger::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // In order: a text cut off in the middle, a field of the wrong type, something that is no JSON
    // at all, and a number outside the float range, whose largest magnitude is about 3.4e38.
    for (const char* text : {R"({"ListInfo":[{"Key":)", R"({"ListInfo":[{"Scale":"big"}]})", "not json", R"({"ListInfo":[{"Key":"a","Alpha":-1e39}]})"}) {
        SCOPED_TRACE(text);
        lines.clear();
        EXPECT_TRUE(Models::StickerInfoList::FromJsonText(text, "slot").ListInfo.empty());
        EXPECT_EQ(lines.size(), 1u);
        // The lines are emptied between the two reads so that the count below belongs to the
        // preset's constructor alone.
        lines.clear();
        const Models::UserStickerInfo preset(tests::ParsedJson(tests::nodes::UserPlayDeco({{"playDecoPlaceData", text}})));
        EXPECT_TRUE(preset.StickerInfoList.ListInfo.empty());
        EXPECT_EQ(lines.size(), 1u);
    }
    // The sink holds a reference to the local lines, so it is removed before they go out of scope;
    // a later log call would otherwise write into a destroyed vector.
    engine::Logger::SetSink(nullptr);
}

// One sticker that does not read among good ones: it is left out with one error line, the others stay in
// their order. A place past the float range reads as infinite, which a written layout cannot hold.
TEST(StickerLayoutText, AStickerThatDoesNotReadIsLeftOutAndTheOthersKept) {
    std::vector<std::string> lines;
    engine::Logger::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The good sticker ends with a comma and the one after begins with a comma, so every bad entry
    // can be dropped between them and the whole text stays well-formed JSON.
    const std::string good = R"({"Key":"playdeco.combo","PositionX":0.25},)";
    const std::string after = R"(,{"Key":"playdeco.moon","Alpha":0.5,"Layer":false})";
    // Covers numbers past the float range, non-finite values written as strings, fields of the
    // wrong type, and list entries that are not objects at all.
    for (const char* bad : {R"({"Key":"playdeco.star","PositionX":1e39})", R"({"Key":"playdeco.star","Alpha":-1e39})",
                            R"({"Key":"playdeco.star","PositionY":"inf"})", R"({"Key":"playdeco.star","PositionX":"nan"})",
                            R"({"Key":"playdeco.star","Scale":"big"})", R"({"Key":"playdeco.star","Reversal":[]})", "5",
                            R"("playdeco.star")"}) {
        SCOPED_TRACE(bad);
        const std::string text = R"({"ListInfo":[)" + good + bad + after + "]}";
        lines.clear();
        const Models::StickerInfoList layout = Models::StickerInfoList::FromJsonText(text, "slot 2");
        EXPECT_EQ(StickerKeysOf(layout), (std::vector<std::string>{"playdeco.combo", "playdeco.moon"}));
        // The size is asserted before the elements are indexed, because reading past the end of
        // the vector would be undefined. The values below show that each kept sticker still has
        // its own fields after the one between them is gone.
        ASSERT_EQ(layout.ListInfo.size(), 2u);
        EXPECT_FLOAT_EQ(layout.ListInfo[0].PositionX, 0.25f);
        EXPECT_FLOAT_EQ(layout.ListInfo[1].Alpha, 0.5f);
        EXPECT_FALSE(layout.ListInfo[1].Layer);
        ASSERT_EQ(lines.size(), 1u);
        // The label given to FromJsonText has to appear in the error line, so that a reader of the
        // log can tell which stored text was at fault.
        EXPECT_NE(lines[0].find("slot 2"), std::string::npos) << lines[0];
        // The position counts from zero in the stored list: the good sticker is 0, the bad one 1
        // and the last one 2, although the last ends up at index 1 of the result.
        EXPECT_NE(lines[0].find("sticker 1"), std::string::npos) << lines[0];
        lines.clear();
        const Models::UserStickerInfo preset(tests::ParsedJson(tests::nodes::UserPlayDeco({{"playDecoPlaceData", text}})));
        EXPECT_EQ(StickerKeysOf(preset.StickerInfoList), (std::vector<std::string>{"playdeco.combo", "playdeco.moon"}));
        EXPECT_EQ(lines.size(), 1u);
    }
    engine::Logger::SetSink(nullptr);
}

// The same rule on the writing side. JSON has no form for infinity or NaN, so b, with an infinite
// PositionX, and c, with a NaN Alpha, must not reach the text, while a and d stay in order.
TEST(StickerLayoutText, AStickerOfAPlaceThatIsNotFiniteIsLeftOutOfTheWrittenLayout) {
    std::vector<std::string> lines;
    engine::Logger::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Models::StickerInfoList layout;
    layout.ListInfo.emplace_back("playdeco.a", 0, 100, false, 0.25f, 0.0f, 1.0f, true);
    layout.ListInfo.emplace_back("playdeco.b", 0, 100, false, std::numeric_limits<float>::infinity(), 0.0f, 1.0f, true);
    layout.ListInfo.emplace_back("playdeco.c", 0, 100, false, 0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), true);
    layout.ListInfo.emplace_back("playdeco.d", 0, 100, false, 0.0f, -0.25f, 0.5f, false);
    const Models::StickerInfoList back = Models::StickerInfoList::FromJsonText(layout.ToJson(), "test");
    EXPECT_EQ(StickerKeysOf(back), (std::vector<std::string>{"playdeco.a", "playdeco.d"}));
    // The count spans both the writing and the reading back, so two lines means one for each of
    // the two dropped stickers and none from parsing the result.
    EXPECT_EQ(lines.size(), 2u);
    engine::Logger::SetSink(nullptr);
}

// A sticker can be built from typed values or from texts, and both ways must give the same record.
// Words for true and false are accepted in differing case, as "True" and "false" show.
TEST(StickerRecord, TextAndTypedFormsFillEveryMember) {
    const Models::StickerInfo typed("k", 90, 60, true, 0.5f, -0.5f, 0.25f, false);
    const Models::StickerInfo texts("k", "90", "60", "True", "0.5", "-0.5", "0.25", "false");
    EXPECT_EQ(texts.ToJson(), typed.ToJson());
    // Unlike the layout reader, which logs and carries on, the text constructor throws. It refuses
    // words in place of numbers, any flag other than true or false such as "yes", and the
    // non-finite "inf" and "nan" that number parsers often accept.
    EXPECT_THROW(Models::StickerInfo("k", "ninety", "60", "true", "0", "0", "1", "true"), std::invalid_argument);
    EXPECT_THROW(Models::StickerInfo("k", "0", "60", "yes", "0", "0", "1", "true"), std::invalid_argument);
    EXPECT_THROW(Models::StickerInfo("k", "0", "60", "true", "inf", "0", "1", "true"), std::invalid_argument);
    EXPECT_THROW(Models::StickerInfo("k", "0", "60", "true", "0", "nan", "1", "true"), std::invalid_argument);
    Models::StickerInfo copy;
    copy.CopyStickerInfo(typed);
    EXPECT_EQ(copy.ToJson(), typed.ToJson());
    // Every value differs from the one copied just before, so a field that SetSticker left alone
    // would still show its old value in the text.
    copy.SetSticker("j", 1, 2, false, 3.0f, 4.0f, 0.0f, true);
    EXPECT_EQ(copy.ToJson(), R"({"Key":"j","Rotataion":1,"Scale":2,"Reversal":false,"PositionX":3.0,"PositionY":4.0,"Alpha":0.0,"Layer":true})");
}

// Signs a user in with five catalogue items, a to e, that differ in how they are held and grouped,
// and with two presets. The tests change the user through the shared pointer, and StickerHelper
// works on that same user.
class StickerPresets : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        // The clock is fixed because holdings can expire: at noon on 10 March 2025 b's holding,
        // which ended on 9 March, is over whatever day the tests run.
        engine::Clock::SetFixed(engine::DateTime(2025, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc));
        user = SignedInUser();
        user->Items = tests::nodes::Records<Models::Item>(R"([
            {"pk": 1, "key": "playdeco.a", "category": 450}, {"pk": 2, "key": "playdeco.b", "category": 450},
            {"pk": 3, "key": "playdeco.c", "category": 450}, {"pk": 4, "key": "playdeco.d", "category": 450},
            {"pk": 5, "key": "playdeco.e", "category": 450}])", tests::nodes::Item);
        // b's holding has ended, d is not held, e is deleted.
        user->UserItems = tests::nodes::Records<Models::UserItem>(R"([
            {"pk": 11, "ItemPk": 1, "state": 0},
            {"pk": 12, "ItemPk": 2, "state": 1, "startDate": "2025-03-01T00:00:00Z", "endDate": "2025-03-09T00:00:00Z"},
            {"pk": 13, "ItemPk": 3, "state": 0}, {"pk": 15, "ItemPk": 5, "state": 4}])", tests::nodes::Holding);
        // The groups decide the filter test: b is in two groups at once, and e has no record here,
        // so it belongs to none.
        user->Stickers = tests::nodes::Records<Models::Sticker>(R"([
            {"stickerItemKey": "playdeco.a", "belongs": [0]}, {"stickerItemKey": "playdeco.b", "belongs": [1, 99]},
            {"stickerItemKey": "playdeco.c", "belongs": [5]}, {"stickerItemKey": "playdeco.d", "belongs": [3]}])",
                                                                tests::nodes::Sticker);
        // The first preset mixes owned stickers a and c with the expired b, the unheld d and x,
        // which is not in the catalogue. The second holds the single default sticker.
        SetPresets({R"({"ListInfo":[{"Key":"playdeco.a"},{"Key":"playdeco.b"},{"Key":"playdeco.x"},{"Key":"playdeco.c"},{"Key":"playdeco.d"}]})",
                    StickerOneDefault});
    }
    // Replaces the whole list with new presets built from their JSON form, numbered from zero in
    // the order given. The layout texts go in as they are, so a test can also pass an empty one.
    void SetPresets(const std::vector<std::string>& layouts) {
        auto presets = std::make_shared<std::vector<Models::UserStickerInfo>>();
        for (size_t i = 0; i < layouts.size(); ++i)
            presets->emplace_back(tests::ParsedJson(nlohmann::json{{"playDecoPlaceData", layouts[i]}, {"presetNumber", i}}));
        user->UserStickerInfo = presets;
    }
    // Returns a copy; the index follows the order in SetUp, so 0 is a and 4 is e.
    Models::Item Catalogue(size_t index) const { return (*user->Items)[index]; }

    std::shared_ptr<Tonvale::User> user;
};

// Of a, b, x, c and d only a and c survive: b has expired, x is unknown to the catalogue and d is
// not held.
TEST_F(StickerPresets, StickersNotOwnedDropOutInPlaceAndInOrder) {
    const Models::StickerInfoList layout = StickerHelper::GetUserStickerData();
    EXPECT_EQ(StickerKeysOf(layout), (std::vector<std::string>{"playdeco.a", "playdeco.c"}));
    // The preset itself lost them; the second preset is untouched.
    EXPECT_EQ(StickerKeysOf((*user->UserStickerInfo)[0].StickerInfoList), StickerKeysOf(layout));
    // The sticker in the second preset is not owned either, so its staying there shows that only
    // the current preset is cleaned.
    EXPECT_EQ((*user->UserStickerInfo)[1].StickerInfoList.ListInfo.size(), 1u);
}

TEST_F(StickerPresets, AGuestAndAMissingPresetGetAnEmptyLayout) {
    // There are two presets, at 0 and 1, so 5 lies past the end and -1 before the start. Neither
    // may be used to index the list.
    UserConfigs::UserStickerInfoIndex.SetValue(5);
    EXPECT_TRUE(StickerHelper::GetUserStickerData().ListInfo.empty());
    UserConfigs::UserStickerInfoIndex.SetValue(-1);
    EXPECT_TRUE(StickerHelper::GetUserStickerData().ListInfo.empty());
    // Back to a valid index, so that the next results come from the null list and the empty text
    // and not from the index.
    UserConfigs::UserStickerInfoIndex.SetValue(0);
    user->UserStickerInfo = nullptr;
    EXPECT_TRUE(StickerHelper::GetUserStickerData().ListInfo.empty());
    SetPresets({"", StickerOneDefault});
    EXPECT_TRUE(StickerHelper::GetUserStickerData().ListInfo.empty());
    user->IsGuest = true;
    SetPresets({StickerOneDefault});
    EXPECT_TRUE(StickerHelper::GetUserStickerData().ListInfo.empty());
}

TEST_F(StickerPresets, ASavePostsTheLayoutAsTheCurrentPresetAndReportsTheOutcome) {
    // The index selects the second preset, and the request is expected on the path ending in that
    // same number.
    UserConfigs::UserStickerInfoIndex.SetValue(1);
    server.On("POST", "/api/userplaydeco/update/1",
              apitest::Reply({{"userPlayDeco", {{"presetNumber", 1}, {"playDecoPlaceData", StickerOneDefault}}}}));
    Models::StickerInfoList layout;
    layout.ListInfo.emplace_back();
    layout.ListInfo[0].Key = "playdeco.combo";
    StickerHelper::SaveOutcome outcome;
    // The lambda captures nothing and takes the layout and the result pointer as parameters,
    // because parameters are kept in the coroutine's frame while captures would die with the
    // temporary lambda at the first suspension.
    ASSERT_TRUE(RunTask([](Models::StickerInfoList sent, StickerHelper::SaveOutcome* result) -> engine::Task<void> {
        *result = co_await StickerHelper::SaveSticker(std::move(sent));
    }(layout, &outcome)));
    EXPECT_TRUE(outcome.IsSucceed);
    EXPECT_EQ(outcome.Message, "server text");
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.LastRequest().Field("playDecoPlaceData"), StickerOneDefault);
    EXPECT_EQ(StickerKeysOf((*user->UserStickerInfo)[1].StickerInfoList), (std::vector<std::string>{"playdeco.combo"}));

    // A refusal keeps the preset and hands the server's message back.
    server.On("POST", "/api/userplaydeco/update/1",
              tests::ScriptedReply{400, nlohmann::json{{"state", 1}, {"message", "too many"}, {"data", nullptr}}.dump(), "application/json"});
    // An empty layout is sent this time, so the one sticker still found in the preset afterwards
    // proves that the refused layout was not stored.
    layout.ListInfo.clear();
    ASSERT_TRUE(RunTask([](Models::StickerInfoList sent, StickerHelper::SaveOutcome* result) -> engine::Task<void> {
        *result = co_await StickerHelper::SaveSticker(std::move(sent));
    }(layout, &outcome)));
    EXPECT_FALSE(outcome.IsSucceed);
    EXPECT_EQ(outcome.Message, "too many");
    EXPECT_EQ((*user->UserStickerInfo)[1].StickerInfoList.ListInfo.size(), 1u);

    // A guest sends nothing.
    user->IsGuest = true;
    // Earlier requests are cleared so that the count of zero speaks for the guest's save alone.
    server.ClearRequests();
    ASSERT_TRUE(RunTask([](Models::StickerInfoList sent, StickerHelper::SaveOutcome* result) -> engine::Task<void> {
        *result = co_await StickerHelper::SaveSticker(std::move(sent));
    }(layout, &outcome)));
    EXPECT_FALSE(outcome.IsSucceed);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// A sticker passes when the switch for its ownership state is on and at least one of its groups is
// switched on. Because c's only group answers to none of the switches and e has no group, both
// fail in every row.
TEST_F(StickerPresets, TheFilterNeedsTheOwnershipClassAndOneGroupOn) {
    // a: owned, group 0; b: expired, groups 1 and 99; c: owned, only group 5; d: not held, group 3; e: no record.
    struct Case {
        const char* name;
        // The origin flag drives three group switches in the loop below, so a row can turn those
        // groups on or off together.
        bool possessed, notPossessed, origin, guardians, etc;
        std::vector<bool> pass;  // a, b, c, d, e
    };
    // An expired holding counts as not owned: b passes with only the unowned switch on and fails
    // with only the owned one. In the last row b still passes, since one enabled group out of its
    // two is enough.
    const Case cases[] = {
        {"everything on", true, true, true, true, true, {true, true, false, true, false}},
        {"only stickers not owned", false, true, true, true, true, {false, true, false, true, false}},
        {"only owned", true, false, true, true, true, {true, false, false, false, false}},
        {"all groups off", true, true, false, false, false, {false, false, false, false, false}},
        {"only the other group", true, true, false, false, true, {false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row sets all seven switches, so nothing carries over from the row before it.
        UserConfigs::StickerFilterPossessed.SetValue(c.possessed);
        UserConfigs::StickerFilterNotPossessed.SetValue(c.notPossessed);
        UserConfigs::StickerFilterOriginOfStarts.SetValue(c.origin);
        UserConfigs::StickerFilterGuardians.SetValue(c.guardians);
        UserConfigs::StickerFilterLiveStars.SetValue(c.origin);
        UserConfigs::StickerFilterAnotherWorld.SetValue(c.origin);
        UserConfigs::StickerFilterETC.SetValue(c.etc);
        for (size_t i = 0; i < c.pass.size(); ++i) {
            SCOPED_TRACE(Catalogue(i).Key);
            EXPECT_EQ(StickerHelper::IsStickerPassFilter(Catalogue(i)), c.pass[i]);
        }
    }
}

// The slots are named from one while LoadFestivalSticker counts from zero, so the preset at index
// 1 is kept in slot 2 and loaded with 1. With two presets, slot 3 is left empty.
TEST_F(StickerPresets, TheExhibitionSlotsHoldThePresetTexts) {
    StickerHelper::SaveFestivalSticker();
    EXPECT_EQ(UserConfigs::FestivalUserStickerSlot2.Value(), StickerOneDefault);
    EXPECT_EQ(UserConfigs::FestivalUserStickerSlot3.Value(), "");
    EXPECT_EQ(StickerKeysOf(StickerHelper::LoadFestivalSticker(1)), (std::vector<std::string>{"playdeco.combo"}));
    // Loading a slot does not drop stickers the user lacks: all five come back, where
    // GetUserStickerData would leave two.
    EXPECT_EQ(StickerHelper::LoadFestivalSticker(0).ListInfo.size(), 5u);
    EXPECT_TRUE(StickerHelper::LoadFestivalSticker(2).ListInfo.empty());
    EXPECT_TRUE(StickerHelper::LoadFestivalSticker(4).ListInfo.empty());
    // A slot whose text cannot be parsed loads as an empty layout, just like an empty slot.
    UserConfigs::FestivalUserStickerSlot4.SetValue("{broken");
    EXPECT_TRUE(StickerHelper::LoadFestivalSticker(3).ListInfo.empty());
}

TEST_F(StickerPresets, TheLimitAlertShowsTen) {
    StartGame();
    bool closed = false;
    // The popup task is started without waiting for it, since it ends only once the alert is
    // closed. The flag is set when it ends, which lets the test observe both moments.
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(StickerHelper::PopupMaxSticker(), &closed), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepUntil([] { return Tonvale::UI::PopupManager::IsPopupOpend<Tonvale::UI::PopupAlert>(); }, 60));
    host.Step();
    auto* alert = Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->TxtContent->GetText(), Tonvale::L::Get("popup.livecontrol.decoexceed", 10));
    // The comparison above would also hold if the localised text ignored its argument, so the
    // number itself is looked for as well.
    EXPECT_NE(alert->TxtContent->GetText().find("10"), std::string::npos);
    // The task must still be waiting while the alert is open; closing the alert then lets it
    // finish within the allowed steps.
    EXPECT_FALSE(closed);
    alert->Close();
    ASSERT_TRUE(StepUntil([&] { return closed; }, 120));
}

}  // namespace
