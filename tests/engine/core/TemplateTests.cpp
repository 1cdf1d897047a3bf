/*
 * Builds object trees from builder functions registered under string keys and checks lookup, the
 * timing of Awake, and copying. Each test gets its own registry, in which SetUp registers
 * BuildPanel, while the shared awakeLog, cleared there too, records which components woke and in
 * what order. A copy is made by running the original's builder again and then carrying component
 * state over through CopyFrom, so only what that hook copies survives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string> awakeLog;

// Reads the tree in Awake: the builder must have finished wiring it by then.
class Panel : public Component {
public:
    Ref<GameObject> title;  // wired by the builder
    int32_t clicks = 0;
    bool sawTitleInAwake = false;

protected:
    void Awake() override {
        awakeLog.push_back("Panel");
        // The null test comes first: without it, a title that was never wired would match a null
        // result from Find and pass for success.
        sawTitleInAwake = title && GetGameObject().Find("Body/Title") == title.Get();
    }
    // Copies clicks alone. The title belongs to the original's tree, and the copy's builder has
    // already wired its own, so copying it would point across trees. The cast relies on being
    // handed another Panel.
    void CopyFrom(const Component& original) override { clicks = static_cast<const Panel&>(original).clicks; }
};

class Label : public Component {
protected:
    void Awake() override { awakeLog.push_back("Label"); }
};

void BuildPanel(GameObject& root) {
    // Panel is added while the tree is still empty, and title is set only further down. An Awake
    // run at this point would find nothing, so it has to wait until the builder returns.
    auto& panel = root.AddComponent<Panel>();
    auto body = GameObject::Create("Body", &root);
    auto title = GameObject::Create("Title", body);
    title->AddComponent<Label>();
    panel.title = title;
    // A row template inside the tree: it can be copied on its own later.
    auto row = Build("Row", [](GameObject& r) { r.AddComponent<Label>(); }, body);
    // Comes after the nested Build has returned, yet the row's label hasn't woken by then: Awake
    // calls inside a nested build wait for the outer builder, and an inactive object then stays
    // asleep.
    row->SetActive(false);
}

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        awakeLog.clear();
        registry.Register("prefab/popup/POPUP.panel", BuildPanel);
    }
    TemplateRegistry registry;
    TestHost host;
};

TEST_F(TemplateTest, BothKeyFormsNameOneTemplate) {
    EXPECT_TRUE(registry.Contains("prefab/popup/POPUP.panel"));
    // The long form loses its leading \"Assets/res/\" and trailing \".prefab\"; the dot within
    // \"POPUP.panel\" is part of the name and stays.
    EXPECT_TRUE(registry.Contains("Assets/res/prefab/popup/POPUP.panel.prefab"));
    EXPECT_FALSE(registry.Contains("prefab/popup/POPUP.other"));
    EXPECT_FALSE(registry.Instantiate("prefab/popup/POPUP.other"));
    EXPECT_EQ(TemplateRegistry::NormalizeKey("Assets/res/a/b.prefab"), "a/b");
}

TEST_F(TemplateTest, AFamilyBuildsItsMembersByNameAndYieldsToKeysOfTheirOwn) {
    std::vector<std::string> asked;
    // The callback gets the part after the prefix, \"star\" for \"item.star\", and refuses a name
    // by returning an empty builder. The returned lambda owns a string copy because name is only a
    // view.
    registry.RegisterFamily("item.", [&](std::string_view name) -> TemplateBuilder {
        asked.emplace_back(name);
        if (name.starts_with("none")) return {};
        return [tag = std::string(name)](GameObject& root) { root.tag = tag; };
    });
    registry.Register("item.own", [](GameObject& root) { root.tag = "own"; });

    struct Case {
        const char* key;
        const char* tag;  // nullptr: no template
    };
    // The callback would accept an empty name, so the null for \"item.\" has to come from the
    // registry itself. \"items.star\" fails because the dot belongs to the prefix.
    for (const Case& c : {Case{"item.star", "star"}, Case{"Assets/res/item.moon.prefab", "moon"}, Case{"item.own", "own"},
                          Case{"item.none", nullptr}, Case{"item.", nullptr}, Case{"items.star", nullptr}}) {
        Ref<GameObject> made = registry.Instantiate(c.key);
        EXPECT_EQ(registry.Contains(c.key), c.tag != nullptr) << c.key;
        ASSERT_EQ(static_cast<bool>(made), c.tag != nullptr) << c.key;
        if (made) {
            EXPECT_EQ(made->tag, c.tag) << c.key;
        }
    }
    // The family is asked only for keys under its prefix that have no template of their own.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "own"), 0);
    // One request comes from Instantiate and one from Contains, so the family's answer isn't
    // remembered between them. Keys lists registered templates only, not names a family could
    // build.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "star"), 2);
    EXPECT_EQ(registry.Keys(), (std::vector<std::string>{"item.own", "prefab/popup/POPUP.panel"}));
}

TEST_F(TemplateTest, AwakeRunsAfterTheBuilderInCreationOrder) {
    auto popup = registry.Instantiate("Assets/res/prefab/popup/POPUP.panel.prefab");
    ASSERT_TRUE(popup);
    // The object is named after the last segment of its key.
    EXPECT_EQ(popup->name, "POPUP.panel");
    EXPECT_TRUE(popup->GetComponent<Panel>()->sawTitleInAwake);
    // The inactive row's label waits for its activation.
    EXPECT_EQ(awakeLog, (std::vector<std::string>{"Panel", "Label"}));
}

TEST_F(TemplateTest, InstantiateRebuildsFromTheOriginalsBuilder) {
    auto parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalPosition({100, 0, 0});
    auto original = registry.Instantiate("prefab/popup/POPUP.panel");
    original->GetComponent<Panel>()->clicks = 7;
    original->GetTransform().SetLocalPosition({5, 6, 0});
    original->GetTransform().SetLocalScale({2, 2, 2});

    // Without a placement the copy starts at local zero with unit scale under its parent, whatever
    // the original's transform was.
    auto reset = Instantiate(*original, parent);
    EXPECT_EQ(reset->Parent(), parent.Get());
    EXPECT_EQ(reset->GetComponent<Panel>()->clicks, 7);  // carried by the copy hook
    EXPECT_TRUE(reset->GetComponent<Panel>()->sawTitleInAwake);
    EXPECT_EQ(reset->GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(reset->GetTransform().LocalScale(), Vector3::One());

    // Keeps the original's world placement instead: world x stays 5, and under a parent at x = 100
    // that makes local x 5 - 100 = -95.
    auto kept = Instantiate(*original, parent, Placement::KeepWorld);
    EXPECT_NEAR(kept->GetTransform().Position().x, 5.0f, 1e-4);
    EXPECT_NEAR(kept->GetTransform().LocalPosition().x, -95.0f, 1e-4);
    EXPECT_NEAR(kept->GetTransform().LossyScale().y, 2.0f, 1e-5);
}

TEST_F(TemplateTest, ARowTemplateInsideATreeCopiesOnItsOwn) {
    auto popup = registry.Instantiate("prefab/popup/POPUP.panel");
    GameObject* row = popup->Find("Body/Row");
    ASSERT_NE(row, nullptr);
    awakeLog.clear();
    // The row came from its own Build call, so it has a builder to run again. That builder doesn't
    // deactivate it; the inactive state is taken from the original.
    auto copy = Instantiate(*row, popup);
    EXPECT_FALSE(copy->ActiveSelf());  // as the template
    EXPECT_TRUE(awakeLog.empty());
    copy->SetActive(true);
    EXPECT_EQ(awakeLog, (std::vector<std::string>{"Label"}));
    EXPECT_NE(copy->GetComponent<Label>(), nullptr);
}

TEST_F(TemplateTest, CopyOfAnUnbuiltObjectIsEmptyAndLogged) {
    std::vector<std::string> warnings;
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    // Made with Create, so there is no builder to run: the copy gets the name but no Label, and
    // one warning tells of it.
    auto plain = GameObject::Create("plain");
    plain->AddComponent<Label>();
    auto copy = Instantiate(*plain);
    EXPECT_EQ(copy->name, "plain");
    EXPECT_EQ(copy->GetComponent<Label>(), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(TemplateTest, DestroyingDuringABuildIsSafe) {
    auto object = Build("outer", [](GameObject& root) {
        auto child = GameObject::Create("doomed", &root);
        child->AddComponent<Label>();
        // The doomed label is still waiting for its Awake here. It must be dropped from the
        // pending ones, which leaves the root's label as the only entry in the log.
        DestroyImmediate(child);
        root.AddComponent<Label>();
    });
    EXPECT_EQ(object->ChildCount(), 0);
    EXPECT_EQ(awakeLog, (std::vector<std::string>{"Label"}));
}

}  // namespace
