/*
 * Exercises a list that builds one toggle item for each value, and a pool that hides and reuses
 * views. The list tests record selections and deselections in one sequence, so both the events and
 * their order are checked through rebuilds, filtering and repeated invocation. A shared toggle
 * group keeps the items exclusive, and the list carries the selected position over to the new
 * items. The pool test follows three rows through hiding and reuse and counts how often their
 * initialiser runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/kit/lists/ControlItemPooling.h"
#include "ui/kit/lists/ControlList.h"
#include "ui/kit/lists/ControlListItem.h"

using namespace engine;

namespace {

// Keeps the value handed to OnInit, so a test can see which value an item was built from.
class NameItem : public Tonvale::UI::ControlListItem<std::string> {
public:
    std::string shown;

protected:
    void OnInit(const std::string& itemValue) override { shown = itemValue; }
};

class NameList : public Tonvale::UI::ControlList<std::string, NameItem> {};

class ControlListTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        auto& listObject = uikit::MakeImage(*canvas, "Names", {}, {300, 500}).GetGameObject();
        auto& scroll = listObject.AddComponent<ScrollRect>();
        scroll.content = &uikit::RectOf(uikit::MakeRect(listObject, "Content", {}, {300, 500}));
        // Lets the group have no toggle on, the state the list is in after a rebuild that loses
        // the selected position.
        listObject.AddComponent<ToggleGroup>().allowSwitchOff = true;
        list = &listObject.AddComponent<NameList>();
        // An active template outside the canvas, as a stored template is: its copies start active.
        auto itemTemplate = Build("NameItem", [](GameObject& root) {
            root.AddComponent<RectTransform>().SetSizeDelta({300, 50});
            root.AddComponent<Image>();
            // The template's toggle starts off without raising an event, so copies don't begin as
            // selected.
            root.AddComponent<Toggle>().SetIsOnWithoutNotify(false);
            root.AddComponent<NameItem>();
        });
        list->ItemTemplate = itemTemplate->GetComponent<NameItem>();
        // Both streams write to one list, with + for a selection and - for a deselection, which
        // makes their order visible.
        subscriptions.push_back(list->OnSelectedAsObservable().Subscribe([this](const std::string& name) { heard.push_back("+" + name); }));
        subscriptions.push_back(list->OnDeSelectedAsObservable().Subscribe([this](const std::string& name) { heard.push_back("-" + name); }));
    }
    static std::vector<std::string> Names(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back("n" + std::to_string(i));
        return names;
    }
    int SelectedPosition() const {
        // Gives -1 when nothing is on and -2 when two or more are, so a broken exclusive group
        // can't pass for a valid position.
        int selected = -1;
        for (size_t i = 0; i < list->items.size(); ++i)
            if (list->items[i]->Toggle()->IsOn()) selected = selected == -1 ? static_cast<int>(i) : -2;
        return selected;
    }

    TestHost host;
    GameObject* canvas = nullptr;
    NameList* list = nullptr;
    std::vector<Subscription> subscriptions;
    std::vector<std::string> heard;
};

TEST_F(ControlListTest, ARebuildKeepsTheSelectedPositionAndReportsItOnce) {
    list->Setup(Names(5));
    // Nothing was selected: the first item is, and it is reported.
    EXPECT_EQ(SelectedPosition(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"+n0"}));
    ASSERT_EQ(list->items.size(), 5u);
    EXPECT_EQ(list->items[4]->shown, "n4");
    EXPECT_EQ(list->items[4]->GetGameObject().Parent(), &list->ScrollRect()->content->GetGameObject());

    // Choosing another reports the old one's deselection and the new one's selection.
    list->items[3]->Toggle()->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"+n0", "-n0", "+n3"}));

    heard.clear();
    auto names = Names(8);
    // Renames the value at the selected place: if the selection followed the value it would be
    // lost, but position 3 stays selected and now reports m3.
    names[3] = "m3";
    list->Setup(names);
    EXPECT_EQ(list->items.size(), 8u);
    EXPECT_EQ(SelectedPosition(), 3);
    // The rebuild reports no deselection of the old n3, just the new value, once.
    EXPECT_EQ(heard, (std::vector<std::string>{"+m3"}));
    EXPECT_EQ(list->lastInvokedItem, "m3");
    // Exactly eight children means that the five old items left the content without waiting for a
    // frame.
    EXPECT_EQ(canvas->Find("Names/Content")->ChildCount(), 8);

    heard.clear();
    // Position 3 no longer exists. The list then selects nothing and stays silent, unlike the
    // first setup, which falls back to the first item.
    list->Setup(Names(2));
    EXPECT_EQ(SelectedPosition(), -1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ControlListTest, TheFilterHidesItemsWithoutTouchingTheSelection) {
    list->Setup(Names(4));
    list->items[2]->Toggle()->SetIsOn(true);
    heard.clear();
    // The filter returns true for values to show. The selected n2 is among the hidden ones, yet
    // its toggle stays on and no event is raised.
    list->SetFilter([](const std::string& name) { return name != "n2" && name != "n3"; });
    EXPECT_FALSE(list->items[2]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(list->items[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(list->items[2]->Toggle()->IsOn());
    EXPECT_TRUE(heard.empty());
    // It survives a rebuild.
    list->Setup(Names(4));
    EXPECT_FALSE(list->items[3]->GetGameObject().ActiveSelf());
    // An empty function removes the filter, and the hidden items come back without a rebuild.
    list->SetFilter({});
    EXPECT_TRUE(list->items[3]->GetGameObject().ActiveSelf());
}

TEST_F(ControlListTest, InvokeAgainRepeatsTheLastSelectionExceptDuringARebuild) {
    list->Setup(Names(3));
    list->items[1]->Toggle()->SetIsOn(true);
    heard.clear();
    list->InvokeAgain();
    EXPECT_EQ(heard, (std::vector<std::string>{"+n1"}));
    // Set by hand to imitate a rebuild in progress: neither a repeat nor a direct invocation may
    // be heard, so the count stays at 1.
    list->isInitiating = true;
    list->InvokeAgain();
    list->InvokeSelected("n2");
    EXPECT_EQ(heard.size(), 1u);
    list->isInitiating = false;

    // An item outside any list reports nothing; ClearItem destroys the items at once.
    list->items[0]->List = nullptr;
    list->items[0]->Toggle()->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"+n1", "-n1"}));
    GameObject* content = canvas->Find("Names/Content");
    list->ClearItem();
    EXPECT_TRUE(list->GetItemList().empty());
    // No frame is stepped before this check, so the children must be gone when ClearItem returns.
    EXPECT_EQ(content->ChildCount(), 0);
}

// Counts its own initialisations, so a second run on a reused row would be noticed.
class PooledRow : public Component {
public:
    int initialised = 0;
};

TEST(ControlItemPoolingTest, HiddenViewsComeBackFirstInFirstOutAndAreMadeOnce) {
    TestHost host;
    GameObject& canvas = uikit::MakeCanvas();
    auto rowTemplate = Build("PooledRow", [](GameObject& root) {
        root.AddComponent<RectTransform>();
        root.AddComponent<PooledRow>();
    });
    auto& content = uikit::RectOf(uikit::MakeRect(canvas, "Rows", {}, {300, 500}));
    // Declared before the pool, because the pool's callback refers to it.
    int inits = 0;
    VodiVoza::UI::ControlItemPooling<PooledRow> pool(rowTemplate->GetComponent<PooledRow>(), &content, [&inits](PooledRow& row) {
        ++inits;
        ++row.initialised;
    });

    std::vector<PooledRow*> first;
    for (int i = 0; i < 3; ++i) first.push_back(pool.GetItem());
    EXPECT_EQ(inits, 3);
    EXPECT_EQ(content.GetGameObject().ChildCount(), 3);
    EXPECT_EQ(first[0]->GetGameObject().Parent(), &content.GetGameObject());
    // Hidden rows are switched off and move from the list in use to the pooled one; they are not
    // destroyed.
    pool.HideAllItems();
    EXPECT_TRUE(pool.GetItemList().empty());
    for (PooledRow* row : first) EXPECT_FALSE(row->GetGameObject().ActiveSelf());

    // Rows come back in the order they were hidden: the first two requests return the first two
    // rows, and the third waits.
    PooledRow* a = pool.GetItem();
    PooledRow* b = pool.GetItem();
    EXPECT_EQ(a, first[0]);
    EXPECT_EQ(b, first[1]);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first[2]->GetGameObject().ActiveSelf());
    // A reused view goes last among its siblings, after the one still pooled.
    EXPECT_EQ(content.GetGameObject().LastChild(), &b->GetGameObject());
    EXPECT_EQ(pool.GetItemList().size(), 2u);
    EXPECT_EQ(pool.pooledItemList.size(), 1u);
    // Reuse doesn't run the initialiser, so what it sets up must hold for the row's whole life,
    // whichever entry it shows.
    EXPECT_EQ(inits, 3);
    EXPECT_EQ(a->initialised, 1);
    // The pool runs dry before it makes a fourth.
    EXPECT_EQ(pool.GetItem(), first[2]);
    // The pooled list is empty now, so this request makes a fourth row and runs the initialiser
    // once more.
    pool.GetItem();
    EXPECT_EQ(inits, 4);
}

}  // namespace
