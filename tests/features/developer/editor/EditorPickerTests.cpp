/*
 * Opens the editor's picker popups over a scripted catalogue and checks their rows, search,
 * filters and the selection they hand back. The fixture scripts tracks, packs and charts and signs
 * in a user; Open shows a popup and waits for its list, and Closed waits until its operation has
 * finished. Tests act through the widgets themselves (toggles, buttons, the search field) and step
 * the host's time, because a search takes effect only after a delay. The operation still gives
 * access to the popup after it has closed, which is where the results are read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/developer/editor/EditorLists.h"
#include "features/developer/editor/EditorPickers.h"
#include "features/developer/editor/EditorTemplates.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "frame/util/Global.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using namespace Tonvale::UI;
using nlohmann::json;
using VodiVoza::UI::IndicatorFlags;

// Two packs and five tracks: "Amber" and "Cobalt" in pack 1, "Birch" (not released) and "Dune" in pack 2,
// "Ember" in pack 3, which the catalogue does not hold.
json Tracks() {
    // The titles run from A to E while the keys run 11, 22, 12, 21, 31, so a list sorted by key
    // would differ from one in title order.
    return json::array({
        tests::nodes::Track({{"pk", 11}, {"title", "Amber"}, {"PackPk", 1}}),
        tests::nodes::Track({{"pk", 22}, {"title", "Birch"}, {"PackPk", 2}, {"state", 0}}),
        tests::nodes::Track({{"pk", 12}, {"title", "Cobalt"}, {"PackPk", 1}}),
        tests::nodes::Track({{"pk", 21}, {"title", "Dune"}, {"PackPk", 2}}),
        tests::nodes::Track({{"pk", 31}, {"title", "Ember"}, {"PackPk", 3}}),
    });
}

class EditorPickers : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        // Puts the popup templates into the main registry ahead of the first popup a test opens.
        RegisterEditorTemplates(engine::TemplateRegistry::Main());
        StartGame();
        SignedInUser();
        server.On("GET", "/api/track", apitest::Reply({{"tracks", Tracks()}}));
        // Pack 3 is absent on purpose: the group of "Ember" then has no title to show. State 3 on
        // pack 2 is what the pack picker's test depends on.
        server.On("GET", "/api/pack", apitest::Reply({{"packs", {
            tests::nodes::Pack({{"pk", 1}, {"title", "First Light"}, {"packItemKey", "pack.first"}}),
            tests::nodes::Pack({{"pk", 2}, {"title", "Second Wind"}, {"packItemKey", "pack.second"}, {"state", 3}}),
        }}}));
        // Track 11 has a released chart and an unreleased one. The chart of track 21 is there to
        // be left out when the picker is opened for track 11.
        server.On("GET", "/api/map", apitest::Reply({{"maps", {
            tests::nodes::Map({{"pk", 101}, {"TrackPk", 11}, {"mode", 2}, {"difficulty", 7}, {"state", 1}}),
            tests::nodes::Map({{"pk", 102}, {"TrackPk", 11}, {"mode", 20}, {"difficulty", 12}, {"state", 0}}),
            tests::nodes::Map({{"pk", 201}, {"TrackPk", 21}, {"mode", 2}, {"difficulty", 3}, {"state", 1}}),
        }}}));
        SwitchTo<frametest::SceneAlpha>();
        // The groups take their titles from the catalogue's packs.
        ASSERT_TRUE(RunTask(Tonvale::Global::User()->UpdatePacks()));
    }

    // Opens the picker and steps until its setup (the list's refresh) has ended.
    template <class T, class A>
    T* Open(A args, std::optional<PopupAsyncOperation<T>>& operation) {
        // The operation is placed in the caller's optional because tests go on using it after Open
        // has returned.
        operation.emplace(PopupManager::ShowPopupAsync<T>(std::move(args), true, IndicatorFlags::DO_NOT_OVERRIDE));
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. If
        // no popup comes, the result is null, so callers check it first.
        EXPECT_TRUE(StepUntil([&] { return operation->Popup() != nullptr; }));
        host.Step(2);
        return operation->Popup();
    }
    // Gives back what StepUntil reports, so callers assert it before they read the popup's result.
    template <class T>
    bool Closed(std::optional<PopupAsyncOperation<T>>& operation) {
        return StepUntil([&] { return !operation->KeepWaiting(); });
    }

    // Titles of the visible rows, in list order. ActiveInHierarchy also takes the parents into
    // account, so a row under an inactive object is left out even when the row itself is active.
    template <class Row>
    static std::vector<std::string> Shown(const std::vector<engine::Ref<Row>>& rows) {
        std::vector<std::string> shown;
        for (const auto& row : rows)
            if (row && row->GetGameObject().ActiveInHierarchy()) shown.push_back(row->TextTitle->GetText());
        return shown;
    }
};

TEST_F(EditorPickers, ATrackPickerOpensOnItsFirstRowAndKeepsARowTheSearchHides) {
    std::optional<PopupAsyncOperation<PopupSelectTrack>> operation;
    PopupSelectTrack* popup = Open<PopupSelectTrack>(PopupSelectTrackArgs("Pick a track", std::nullopt, false), operation);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TxtContent->GetText(), "Pick a track");
    ControlTrackList& list = *popup->CtrTrackList;
    // Catalogue title order, each row in its pack's group.
    ASSERT_EQ(list.items.size(), 5u);
    // The flat list ignores the groups: "Amber" (pack 1) is followed by "Birch" (pack 2), then
    // "Cobalt" (pack 1 again).
    EXPECT_EQ(list.items[0]->TextTitle->GetText(), "Amber");
    EXPECT_EQ(list.items[1]->TextTitle->GetText(), "<color=#666666>Birch (미출시)</color>");
    EXPECT_EQ(list.items[0]->TextID->GetText(), "11");
    ASSERT_EQ(list.ParentList.size(), 3u);
    EXPECT_EQ(list.ParentList[0]->TextPackTitle->GetText(), "First Light");
    EXPECT_EQ(list.ParentList[2]->TextPackTitle->GetText(), "");  // a pack the catalogue lacks
    EXPECT_EQ(list.ParentList[0]->ItemList.size(), 2u);
    // "Cobalt" is third in the flat list yet hangs under the first group, so an index in items
    // says nothing about the place in the hierarchy.
    EXPECT_EQ(list.items[2]->GetGameObject().Parent(), &list.ParentList[0]->GetGameObject());

    // Nothing has been clicked yet: opening the picker chose the first row, and that enables the
    // Yes button.
    ASSERT_TRUE(popup->SelectedTrack.has_value());
    EXPECT_EQ(popup->SelectedTrack->TrackID, 11);
    EXPECT_TRUE(popup->ButtonYes->Interactable());

    // The search hides the chosen row, which stays chosen.
    popup->InputSearch->SetText("DUN");
    // 1.2 seconds is past the search delay. "DUN" finds "Dune", so the track search ignores case.
    host.StepSeconds(1.2);
    EXPECT_EQ(Shown(list.items), (std::vector<std::string>{"Dune"}));
    EXPECT_TRUE(popup->ButtonYes->Interactable());
    popup->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(Closed(operation));
    EXPECT_TRUE(operation->Popup()->Result);
    // Only "Dune" was visible when Yes was pressed, but the result is still track 11.
    EXPECT_EQ(operation->Popup()->SelectedTrack->TrackID, 11);
}

TEST_F(EditorPickers, TheSearchAppliesOneSecondAfterTheLastChange) {
    std::optional<PopupAsyncOperation<PopupSelectTrack>> operation;
    PopupSelectTrack* popup = Open<PopupSelectTrack>(PopupSelectTrackArgs("", std::nullopt, false), operation);
    ASSERT_NE(popup, nullptr);
    popup->InputSearch->SetText("a");
    // The change after this step restarts the wait, so the search falls due at about 1.7 s, not at
    // 1.0 s.
    host.StepSeconds(0.7);
    popup->InputSearch->SetText("am");
    host.StepSeconds(0.7);
    EXPECT_EQ(Shown(popup->CtrTrackList->items).size(), 5u);  // 1.4 s after the first change, 0.7 s after the last
    // Now 1.2 s have passed since "am" was set, which is enough for the filter to apply.
    host.StepSeconds(0.5);
    EXPECT_EQ(Shown(popup->CtrTrackList->items), (std::vector<std::string>{"Amber"}));
    // Clearing the text lifts the filter, but only after the same delay.
    popup->InputSearch->SetText("");
    host.StepSeconds(1.1);
    EXPECT_EQ(Shown(popup->CtrTrackList->items).size(), 5u);
}

TEST_F(EditorPickers, AnExtraListIgnoresShowOnlyModifiableAndTheTogglesReplaceTheFilter) {
    std::optional<PopupAsyncOperation<PopupSelectTrack>> operation;
    // Key 99 matches no track and is dropped without an error. Key 22 is unreleased and stays
    // although the last argument is true, so four keys give three rows.
    PopupSelectTrack* popup =
        Open<PopupSelectTrack>(PopupSelectTrackArgs("", std::vector<int64_t>{21, 22, 99, 11}, true), operation);
    ASSERT_NE(popup, nullptr);
    ControlTrackList& list = *popup->CtrTrackList;
    // Exactly the listed tracks the catalogue holds, the unreleased one too, in title order.
    EXPECT_EQ(Shown(list.items), (std::vector<std::string>{"Amber", "<color=#666666>Birch (미출시)</color>", "Dune"}));
    // Only packs with a listed track get a group: pack 1 with "Amber", pack 2 with "Birch" and
    // "Dune", none for pack 3.
    ASSERT_EQ(list.ParentList.size(), 2u);
    EXPECT_EQ(list.ParentList[1]->ItemList.size(), 2u);

    // The toggles act at once; unlike the search, they need no stepping before the rows are read.
    popup->ToggleUnReleased->SetIsOn(true);
    EXPECT_EQ(Shown(list.items), (std::vector<std::string>{"<color=#666666>Birch (미출시)</color>"}));
    popup->ToggleUnReleased->SetIsOn(false);  // turning it off keeps the filter
    EXPECT_EQ(Shown(list.items).size(), 1u);
    popup->ToggleReleased->SetIsOn(true);
    EXPECT_EQ(Shown(list.items), (std::vector<std::string>{"Amber", "Dune"}));
    // All brings back the three listed tracks, not the whole catalogue of five.
    popup->ToggleAll->SetIsOn(true);
    EXPECT_EQ(Shown(list.items).size(), 3u);

    // Without a list, only released tracks may be chosen.
    popup->ButtonNo->onClick.Invoke();
    ASSERT_TRUE(Closed(operation));
    // Leaving with No gives neither a result nor a track.
    EXPECT_FALSE(operation->Popup()->Result);
    EXPECT_FALSE(operation->Popup()->SelectedTrack.has_value());
    // Of the five tracks only "Birch" is unreleased, which leaves four. "Ember" counts although
    // the catalogue lacks its pack.
    EXPECT_EQ(ControlTrackList::ChooseTracks(*Tonvale::Global::User()->Tracks, std::nullopt, true, true).size(), 4u);
}

TEST_F(EditorPickers, AFilterShowsAMatchInsideAClosedGroup) {
    std::optional<PopupAsyncOperation<PopupSelectTrack>> operation;
    PopupSelectTrack* popup = Open<PopupSelectTrack>(PopupSelectTrackArgs("", std::nullopt, false), operation);
    ASSERT_NE(popup, nullptr);
    ControlTrackList& list = *popup->CtrTrackList;
    // The group of "Second Wind", which holds "Birch" and "Dune".
    ControlTrackListItemParent& second = *list.ParentList[1];
    second.ButtonSelf->onClick.Invoke();
    EXPECT_FALSE(second.isOpen);
    EXPECT_EQ(Shown(list.items), (std::vector<std::string>{"Amber", "Cobalt", "Ember"}));
    second.ButtonSelf->onClick.Invoke();
    EXPECT_EQ(Shown(list.items).size(), 5u);
    // With all groups closed no row is visible, so "Dune" can appear below only because the filter
    // overrides the closed state.
    list.AllParentItemClose();
    EXPECT_TRUE(Shown(list.items).empty());
    popup->InputSearch->SetText("dune");
    host.StepSeconds(1.2);
    EXPECT_EQ(Shown(list.items), (std::vector<std::string>{"Dune"}));
}

TEST_F(EditorPickers, AChartSearchComparesTheModeAsWritten) {
    std::optional<PopupAsyncOperation<PopupSelectMapMode>> operation;
    PopupSelectMapMode* popup = Open<PopupSelectMapMode>(PopupSelectMapModeArgs(11, "Pick a chart", false), operation);
    ASSERT_NE(popup, nullptr);
    ControlMapModeList& list = *popup->CtrMapModeList;
    ASSERT_EQ(list.items.size(), 2u);  // the charts of track 11 only
    EXPECT_EQ(list.items[0]->TextName->GetText(), "<color=#eeeeee>Mode 2</color>");
    EXPECT_EQ(list.items[1]->TextName->GetText(), "<color=#666666>Mode 20 (미출시)</color>");
    EXPECT_EQ(list.items[1]->TextDifficulty->GetText(), "난이도 12");
    // Counts the visible rows. The Shown helper reads TextTitle, while the charts are checked by
    // their TextName.
    const auto shown = [&] {
        int count = 0;
        for (const auto& row : list.items) count += row->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        return count;
    };
    struct Case {
        const char* text;
        int shown;
    };
    // The text is compared as a whole with the mode's digits. "2" finds mode 2 but not 20, and
    // "02" and " 2" find nothing although they would parse to 2. Empty text shows both charts
    // again.
    for (const Case& c : {Case{"02", 0}, Case{"2", 1}, Case{"20", 1}, Case{" 2", 0}, Case{"", 2}}) {
        SCOPED_TRACE(c.text);
        popup->InputSearch->SetText(c.text);
        host.StepSeconds(1.1);
        EXPECT_EQ(shown(), c.shown);
    }
    // The first chart stays chosen through all the cases, also through "20", which hides its row.
    EXPECT_EQ(popup->SelectedMap->MapID(), 101);
}

TEST_F(EditorPickers, APlaylistOnlyPackIsMarkedAndLeftOutWithoutIdlePacks) {
    std::optional<PopupAsyncOperation<PopupSelectPack>> operation;
    PopupSelectPack* popup = Open<PopupSelectPack>(PopupSelectPackArgs("Pick a pack"), operation);
    ASSERT_NE(popup, nullptr);
    ControlPackList& list = *popup->CtrPackList;
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0]->TextTitle->GetText(), "First Light");
    EXPECT_EQ(list.items[1]->TextTitle->GetText(), "<color=#666666>Second Wind (미출시)</color>");
    EXPECT_EQ(list.items[1]->TextID->GetText(), "2");
    EXPECT_TRUE(popup->ButtonYes->Interactable());

    // The false argument leaves out "Second Wind"; the refresh rebuilds the rows, so indexes taken
    // before it no longer hold.
    ASSERT_TRUE(RunTask(list.RefreshAsync(false)));
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0]->TextTitle->GetText(), "First Light");

    // The search is on the item key, case-sensitive.
    ASSERT_TRUE(RunTask(list.RefreshAsync(true)));
    // "Second" occurs in the title "Second Wind" but not in the key "pack.second", so a search by
    // title would wrongly keep this row.
    popup->InputSearch->SetText("Second");
    host.StepSeconds(1.1);
    EXPECT_FALSE(list.items[1]->GetGameObject().ActiveInHierarchy());
    popup->InputSearch->SetText("second");
    host.StepSeconds(1.1);
    EXPECT_TRUE(list.items[1]->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(list.items[0]->GetGameObject().ActiveInHierarchy());
}

TEST_F(EditorPickers, TheCheckBoxPickerCollectsTracksInTheOrderTheyAreChecked) {
    std::optional<PopupAsyncOperation<PopupCheckBoxSelectTrack>> operation;
    PopupCheckBoxSelectTrack* popup = Open<PopupCheckBoxSelectTrack>(PopupCheckBoxSelectTrackArgs("Pick tracks"), operation);
    ASSERT_NE(popup, nullptr);
    auto& rows = popup->CtrTrackList->items;
    // The highest pack first, title order within a pack.
    ASSERT_EQ(rows.size(), 5u);
    // The full order is "Ember" (pack 3), "Birch" and "Dune" (pack 2), "Amber" and "Cobalt" (pack
    // 1), as rows 0 to 4. The indexes below rely on it.
    EXPECT_EQ(rows[0]->TextTitle->GetText(), "Ember");
    EXPECT_EQ(rows[1]->TextTitle->GetText(), "<color=#666666>Birch (미출시)</color>");
    EXPECT_EQ(rows[4]->TextTitle->GetText(), "Cobalt");
    // Reads SelectedTracks anew at each call and keeps its order, so the order of checking can be
    // compared.
    const auto chosen = [&] {
        std::vector<int64_t> ids;
        for (const auto& track : *popup->SelectedTracks) ids.push_back(track.TrackID);
        return ids;
    };
    // The first row, "Ember", is checked from the start.
    EXPECT_EQ(chosen(), (std::vector<int64_t>{31}));
    // "Cobalt" (12) is checked before "Dune" (21), so it comes first although its row is further
    // down.
    rows[4]->Toggle()->SetIsOn(true);
    rows[2]->Toggle()->SetIsOn(true);
    EXPECT_EQ(chosen(), (std::vector<int64_t>{31, 12, 21}));
    EXPECT_TRUE(rows[0]->Toggle()->IsOn());  // several rows stay checked
    rows[0]->Toggle()->SetIsOn(false);
    rows[4]->Toggle()->SetIsOn(false);
    rows[2]->Toggle()->SetIsOn(false);
    EXPECT_TRUE(chosen().empty());
    // Yes is tied to a non-empty selection: it goes off with the last unchecked row and comes back
    // once "Amber" is checked.
    EXPECT_FALSE(popup->ButtonYes->Interactable());
    rows[3]->Toggle()->SetIsOn(true);
    EXPECT_TRUE(popup->ButtonYes->Interactable());
    popup->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(Closed(operation));
    EXPECT_TRUE(operation->Popup()->Result);
    ASSERT_EQ(operation->Popup()->SelectedTracks->size(), 1u);
}

TEST_F(EditorPickers, TheTrackPickerWithItsPackGroups) {
    std::optional<PopupAsyncOperation<PopupSelectTrack>> operation;
    PopupSelectTrack* popup = Open<PopupSelectTrack>(PopupSelectTrackArgs("Choose the track to edit", std::nullopt, false), operation);
    ASSERT_NE(popup, nullptr);
    // Moves the choice to "Cobalt", so the picture shows a selected row other than the default
    // one.
    popup->CtrTrackList->items[2]->Toggle()->SetIsOn(true);
    host.StepSeconds(0.5);
    const std::string path = tests::TestFolders::Root() + "/editor-track-picker.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // The picture in the test folder is always taken. A second copy is written only when the
    // variable is set, and its outcome is not checked.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/editor-track-picker.png");
}

}  // namespace
