/*
 * Drives three editor lists (genres, artists, inventory items) against a scripted server or the
 * signed-in user's items, and reads back the rows they build. MakeList assembles in code what a
 * list needs: a scroll rect with content, a toggle group and a row template whose texts and image
 * are bound through member pointers. Each test sets its data first, runs RefreshAsync to its end
 * and then looks at list.items. A failed refresh still ends normally, so it shows only in the log
 * and in rows that stay as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/developer/editor/EditorLists.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "net/ApiTestKit.h"
#include "net/User.h"

namespace {

using namespace Tonvale::UI;
using nlohmann::json;

// A list of `List` on the scene with a row template of `Row` whose texts the `texts` members name.
template <class List, class Row>
List& MakeList(engine::GameObject& parent, std::vector<engine::Ref<engine::Text> Row::*> texts, engine::Ref<engine::Image> Row::*image = nullptr) {
    // The trailing operator*() dereferences what Build returns, as the leading * does for Content
    // below.
    engine::GameObject& object = engine::Build("List", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({400, 600});
    }, &parent).operator*();
    auto& scroll = object.AddComponent<engine::ScrollRect>();
    engine::GameObject& content = *engine::Build("Content", [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); }, &object);
    scroll.content = engine::RectTransformOf(content);
    object.AddComponent<engine::ToggleGroup>();
    List& list = object.AddComponent<List>();
    // Built without a parent argument, so the template does not hang under Content as a row. The
    // member pointers are captured by value.
    auto row = engine::Build("Row", [texts, image](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({400, 50});
        root.AddComponent<engine::Toggle>().SetIsOnWithoutNotify(false);
        Row& item = root.AddComponent<Row>();
        // With {TextName, TextID}, child "Text0" is bound to TextName and "Text1" to TextID.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            engine::GameObject& child = *engine::Build("Text" + std::to_string(i), [](engine::GameObject& text) {
                text.AddComponent<engine::RectTransform>();
            }, &root);
            item.*texts[i] = &child.AddComponent<engine::Text>();
        }
        // The image sits on the row's root, not on a child. With a null member pointer the row
        // gets none.
        if (image) item.*image = &root.AddComponent<engine::Image>();
    });
    list.ItemTemplate = row->template GetComponent<Row>();
    return list;
}

class EditorLists : public apitest::ApiTest {
protected:
    // The scene pointer is taken last because Current gives SceneAlpha only after the switch to
    // it.
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SignedInUser();
        SwitchTo<frametest::SceneAlpha>();
        scene = &Current<frametest::SceneAlpha>()->GetGameObject();
    }
    engine::GameObject* scene = nullptr;
};

TEST_F(EditorLists, TheGenreListNamesEachGenreAndKeepsItsRowsWhenTheRequestFails) {
    auto& list = MakeList<ControlGenreList, ControlGenreListItem>(*scene, {&ControlGenreListItem::TextName});
    // The rows keep the reply's order, 6 before 0, and 0 counts as a genre like the others.
    server.On("GET", "/api/track/genre", tests::ScriptedReply{200, "[6, 0]", "application/json"});
    ASSERT_TRUE(RunTask(list.RefreshAsync()));
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0]->ItemValue, 6);
    EXPECT_EQ(list.items[0]->TextName->GetText(), Tonvale::L::Get("word.genre.6"));
    // The equality above would also hold if the lookup merely echoed its key; this rules that out.
    EXPECT_NE(list.items[0]->TextName->GetText(), "word.genre.6");

    // 300 does not fit in a byte, so this reply fails despite its status 200. The two rows for 6
    // and 0 stay.
    server.On("GET", "/api/track/genre", tests::ScriptedReply{200, "[300]", "application/json"});
    ASSERT_TRUE(RunTask(list.RefreshAsync()));
    EXPECT_EQ(list.items.size(), 2u);
    EXPECT_NE(log.find("장르 목록을 불러오는데 실패했습니다."), std::string::npos);
}

TEST_F(EditorLists, TheArtistListKeepsItsRowsWhenTheRequestFails) {
    auto& list = MakeList<ControlArtistList, ControlArtistListItem>(*scene, {&ControlArtistListItem::TextName, &ControlArtistListItem::TextID});
    server.On("GET", "/api/artist", apitest::Reply({{"artists", {{{"pk", 40}, {"name", "Mira"}}}}}));
    ASSERT_TRUE(RunTask(list.RefreshAsync()));
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0]->TextID->GetText(), "40");
    // Here the status is the failure, not the content as in the genre test. The row for artist 40
    // must survive it.
    server.On("GET", "/api/artist", apitest::Reply(json::object(), 500));
    ASSERT_TRUE(RunTask(list.RefreshAsync()));
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0]->TextName->GetText(), "Mira");
    EXPECT_NE(log.find("아티스트 목록을 불러오는데 실패했습니다."), std::string::npos);
}

TEST_F(EditorLists, TheInventoryListShowsOnlyItemsWithAnAmount) {
    auto& list = MakeList<ControlInventoryItemList, ControlInventoryItemListItem>(*scene, {&ControlInventoryItemListItem::TextAmount},
                                                                                &ControlInventoryItemListItem::ImageIcon);
    const auto user = Tonvale::Global::User();
    const auto item = [](int64_t id, int64_t amount) {
        Tonvale::Models::Item record;
        record.ItemID = id;
        record.Amount = amount;
        return record;
    };
    // Zero and negative amounts are both left out, so two records give no rows at all. The vector
    // is const, so a change means setting a new one.
    user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::vector{item(1, 0), item(2, -3)});
    ASSERT_TRUE(RunTask(list.RefreshAsync()));
    EXPECT_TRUE(list.items.empty());

    // Item 1 has amount 0 and drops out; items 2 and 3 become rows 0 and 1 in the user's order.
    user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::vector{item(1, 0), item(2, 5), item(3, 1)});
    ASSERT_TRUE(RunTask(list.RefreshAsync()));
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0]->TextAmount->GetText(), "5");
    EXPECT_EQ(list.items[1]->ItemValue->ItemID, 3);
    // The row keeps its record after the collection is replaced.
    user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>();
    EXPECT_EQ(list.items[0]->ItemValue->Amount, 5);
    // Steps on with the collection already replaced, so that row work still pending runs inside
    // the test.
    host.Step(3);
}

}  // namespace
