/*
 * Checks that siblings and roots keep their order while objects are created, destroyed, moved and
 * reordered. OrderOf is the common probe: it reads a list through the index, sibling index and
 * first/last accessors, fails where they disagree, and returns the names for comparison. The fixed
 * scenarios compare these with lists written out by hand, and the last test with plain vectors
 * that get the same operations. When the order is read matters as much as what changes it, so some
 * cases read between departures and others only at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/ChildList.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// The names of a parent's children (or of the roots) read by index, checking that every way of
// reading the order agrees.
std::vector<std::string> OrderOf(const GameObject* parent) {
    // A null parent stands for the roots, and it also serves as the expected Parent() of each of
    // them. An empty list skips the first and last checks, as there is no object to take a name
    // from.
    std::vector<std::string> names;
    const int32_t count = parent ? parent->ChildCount() : World::Roots().Count();
    for (int32_t i = 0; i < count; ++i) {
        GameObject* member = parent ? parent->GetChild(i) : World::Roots().At(i);
        EXPECT_EQ(member->SiblingIndex(), i) << member->name;
        EXPECT_EQ(member->Parent(), parent) << member->name;
        names.push_back(member->name);
    }
    if (count > 0) {
        EXPECT_EQ((parent ? parent->FirstChild() : World::Roots().Front())->name, names.front());
        EXPECT_EQ((parent ? parent->LastChild() : World::Roots().Back())->name, names.back());
    }
    return names;
}

// Gives null when no child has the name. The search reads the children by index up to the match,
// so a lookup is itself a partial read of the order.
Ref<GameObject> ChildNamed(const GameObject& parent, const std::string& name) {
    for (int32_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i)->name == name) return parent.GetChild(i);
    return nullptr;
}

enum class Leave { DestroyNow, DestroyAtFrameEnd, Reparent, ReparentToRoot };

struct LeaveCase {
    const char* name;
    // The order matters: children leave one by one in this sequence, and after a Reparent it is
    // also the order expected under the new parent.
    std::vector<std::string> leaving;
    Leave how;
    // Reads the whole order after each one leaves, instead of only at the end.
    bool readBetween;
    std::vector<std::string> expected;
};

TEST(TreeOrder, ChildrenKeepTheirOrderAsOthersLeave) {
    const LeaveCase cases[] = {
        {"a middle child destroyed", {"c"}, Leave::DestroyNow, false, {"a", "b", "d", "e", "f", "g", "h"}},
        {"the first, the last, then a middle one", {"a", "h", "d"}, Leave::DestroyNow, true, {"b", "c", "e", "f", "g"}},
        {"every other one, unread", {"b", "d", "f", "h"}, Leave::DestroyNow, false, {"a", "c", "e", "g"}},
        {"middle ones, read between", {"e", "c", "f", "b"}, Leave::DestroyNow, true, {"a", "d", "g", "h"}},
        {"from the front past the middle", {"a", "b", "c", "d", "e"}, Leave::DestroyNow, false, {"f", "g", "h"}},
        {"from the back, then the front", {"h", "g", "f", "a"}, Leave::DestroyNow, true, {"b", "c", "d", "e"}},
        {"all of them", {"d", "a", "h", "b", "g", "c", "f", "e"}, Leave::DestroyNow, false, {}},
        {"destroyed at the frame's end", {"b", "g", "e"}, Leave::DestroyAtFrameEnd, false, {"a", "c", "d", "f", "h"}},
        {"moved to another parent", {"c", "a", "f"}, Leave::Reparent, false, {"b", "d", "e", "g", "h"}},
        {"moved to the roots, read between", {"g", "b", "d"}, Leave::ReparentToRoot, true, {"a", "c", "e", "f", "h"}},
    };
    TestHost host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the objects of the previous case, since all cases share one host.
        World::Reset();
        auto parent = GameObject::Create("parent");
        auto other = GameObject::Create("other");
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) GameObject::Create(name, parent);
        for (const auto& name : c.leaving) {
            Ref<GameObject> child = ChildNamed(*parent, name);
            // Stops at a name that isn't a child, before the switch works on a null reference.
            ASSERT_TRUE(child) << name;
            switch (c.how) {
            case Leave::DestroyNow: DestroyImmediate(child); break;
            case Leave::DestroyAtFrameEnd: Destroy(child); break;
            case Leave::Reparent: child->SetParent(other); break;
            case Leave::ReparentToRoot: child->SetParent(nullptr); break;
            }
            if (c.readBetween) OrderOf(parent);
        }
        // Destroy only takes effect when the frame ends, so one step after the loop removes all
        // the leavers together.
        if (c.how == Leave::DestroyAtFrameEnd) host.Step();
        EXPECT_EQ(OrderOf(parent), c.expected);
        if (c.how == Leave::Reparent) {
            // Arrivals are appended: c, a, f leaving in that order read as c, a, f under the other
            // parent, not in their old order.
            EXPECT_EQ(OrderOf(other), c.leaving);
        }

        // A newcomer goes last, after whatever holes the leavers left.
        GameObject::Create("new", parent);
        auto withNewcomer = c.expected;
        withNewcomer.push_back("new");
        EXPECT_EQ(OrderOf(parent), withNewcomer);
    }
    World::Reset();
}

TEST(TreeOrder, ReparentingWhileWalkingByIndex) {
    TestHost host;
    auto from = GameObject::Create("from");
    auto to = GameObject::Create("to");
    for (int32_t i = 0; i < 10; ++i) GameObject::Create(std::to_string(i), from);
    // Moving the child at `i` brings the next one to `i`, as a plain list would.
    for (int32_t i = 0; i < from->ChildCount();) {
        GameObject* child = from->GetChild(i);
        if (std::stoi(child->name) % 3 == 0) {
            child->SetParent(to);
        } else {
            ++i;
        }
    }
    EXPECT_EQ(OrderOf(from), (std::vector<std::string>{"1", "2", "4", "5", "7", "8"}));
    EXPECT_EQ(OrderOf(to), (std::vector<std::string>{"0", "3", "6", "9"}));

    // Walking backwards, each moved child goes to the front of its new parent.
    for (int32_t i = from->ChildCount() - 1; i >= 0; --i) {
        GameObject* child = from->GetChild(i);
        child->SetParent(to);
        child->SetAsFirstSibling();
    }
    EXPECT_EQ(from->ChildCount(), 0);
    EXPECT_EQ(OrderOf(to), (std::vector<std::string>{"1", "2", "4", "5", "7", "8", "0", "3", "6", "9"}));
}

TEST(TreeOrder, RootsKeepTheirOrderAsOthersLeave) {
    TestHost host;
    for (const char* name : {"r0", "r1", "r2", "r3", "r4", "r5"}) GameObject::Create(name);
    // A second object with the name of a root, one level down. The root r2 is the one destroyed
    // next, which leaves this child as the one to be found by that name.
    auto child = GameObject::Create("r2", GameObject::FindByName("r4"));
    DestroyImmediate(host.FindObject("r2"));
    DestroyImmediate(host.FindObject("r0"));
    EXPECT_EQ(OrderOf(nullptr), (std::vector<std::string>{"r1", "r3", "r4", "r5"}));
    // Searches walk the roots in order: the child of r4 is the first "r2" now.
    EXPECT_EQ(GameObject::FindByName("r2"), child.Get());
    host.FindObject("r5")->SetAsFirstSibling();
    // Becoming a root appends it, so it lands after r4 although it was below r4 before.
    child->SetParent(nullptr);
    EXPECT_EQ(OrderOf(nullptr), (std::vector<std::string>{"r5", "r1", "r3", "r4", "r2"}));
}

std::vector<std::string> NamesOf(const std::vector<Ref<GameObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(object->name);
    return names;
}

// Any mix of arrivals, departures, moves and reads leaves the same order as a plain list would.
TEST(TreeOrder, RandomMixMatchesAPlainList) {
    TestHost host;
    auto parent = GameObject::Create("parent");
    auto other = GameObject::Create("other");
    // The expected orders, kept beside the tree so that picking a child reads nothing from it.
    std::vector<Ref<GameObject>> children;
    // Creation order, as these two are the first roots. Objects sent to the roots in the steps
    // below are appended to match.
    std::vector<Ref<GameObject>> roots{parent, other};
    // A fixed seed makes each run perform the same steps, so a failure can be repeated from the
    // step number in the trace.
    std::mt19937 random(12345);
    // The count must not be 0, as the modulo would divide by it; the checks for an empty list
    // below see to that.
    auto pick = [&](std::size_t count) { return static_cast<int32_t>(random() % count); };
    int32_t made = 0;
    for (int32_t step = 0; step < 4000; ++step) {
        // An empty list forces a creation, so the other operations can count on a valid place and
        // target.
        const int32_t op = children.empty() ? 0 : pick(9);
        const int32_t at = children.empty() ? 0 : pick(children.size());
        const auto place = children.begin() + at;
        // A reference of its own, so the object can still be reached after its entry has been
        // erased from the list.
        Ref<GameObject> target = children.empty() ? nullptr : *place;
        SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op));
        switch (op) {
        case 0:
        case 1: children.push_back(GameObject::Create("c" + std::to_string(made++), parent)); break;
        case 2:
            children.erase(place);
            DestroyImmediate(target);
            break;
        case 3:
            target->SetParent(nullptr);
            roots.push_back(target);
            children.erase(place);
            break;
        case 4:
            // Out and back: it leaves its place and comes back last.
            target->SetParent(other);
            target->SetParent(parent);
            // The erase has to come before the push_back, which may reallocate the vector and make
            // place invalid.
            children.erase(place);
            children.push_back(target);
            break;
        case 5: {
            const int32_t to = pick(children.size());
            // The index is the final position, counted after the target has been taken out. With
            // a, b, c, moving a to 2 leaves b, c and inserts at 2, giving b, c, a; the insert
            // position is thus never past the end.
            target->SetSiblingIndex(to);
            children.erase(place);
            children.insert(children.begin() + to, target);
            break;
        }
        case 6: EXPECT_EQ(parent->GetChild(at), target.Get()); break;
        case 7: EXPECT_EQ(target->SiblingIndex(), at); break;
        // Reached only by operation 8, as pick(9) gives 0 to 8. It reads just the two ends, where
        // operations 6 and 7 read a single position.
        default:
            EXPECT_EQ(parent->FirstChild(), children.front().Get());
            EXPECT_EQ(parent->LastChild(), children.back().Get());
            break;
        }
        ASSERT_EQ(parent->ChildCount(), static_cast<int32_t>(children.size()));
        // A full read takes place in 80 of the 4000 steps. In between, departures and moves pile
        // up with only spot reads, so the order also has to come out right after many unread
        // changes.
        if (step % 50 == 0) {
            ASSERT_EQ(OrderOf(parent), NamesOf(children));
            ASSERT_EQ(OrderOf(nullptr), NamesOf(roots));
        }
    }
    EXPECT_EQ(OrderOf(parent), NamesOf(children));
    EXPECT_EQ(OrderOf(nullptr), NamesOf(roots));
}

}  // namespace
