/*
 * Turns string keys into object trees by running builder functions, and clones existing objects. A
 * key is normalised, looked up among exact entries and then among prefix families, and the builder
 * found is run on a fresh GameObject. That object keeps a shared pointer to its builder, which is
 * what makes cloning possible: Instantiate runs the same builder again and then copies state
 * across the two matching trees.
 */
#include "engine/core/Templates.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Logger.h"
#include "engine/core/World.h"

namespace engine {

// Strips the prefix and the suffix at most once each, so "Assets/res/ui/Button.prefab" and
// "ui/Button" both become "ui/Button". The match is case-sensitive.
std::string TemplateRegistry::NormalizeKey(std::string_view key) {
    constexpr std::string_view prefix = "Assets/res/";
    constexpr std::string_view suffix = ".prefab";
    if (key.substr(0, prefix.size()) == prefix) key.remove_prefix(prefix.size());
    // The size test must come first: for a shorter key the subtraction would wrap and substr would
    // throw.
    if (key.size() >= suffix.size() && key.substr(key.size() - suffix.size()) == suffix)
        key.remove_suffix(suffix.size());
    return std::string(key);
}

// A second registration under the same normalised key replaces the first; objects already built
// still share the old builder.
void TemplateRegistry::Register(std::string_view key, TemplateBuilder builder) {
    builders[NormalizeKey(key)] = std::make_shared<const TemplateBuilder>(std::move(builder));
}

// Lists exact entries only, sorted; keys that a family would accept do not appear.
std::vector<std::string> TemplateRegistry::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(builders.size());
    for (const auto& [key, builder] : builders) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void TemplateRegistry::RegisterFamily(std::string_view prefix, TemplateFamily family) {
    const std::string normal = NormalizeKey(prefix);
    auto same = std::find_if(families.begin(), families.end(), [&](const auto& entry) { return entry.first == normal; });
    if (same != families.end()) {
        // Replaced in place, so the family keeps its rank in the search order of Find.
        same->second = std::move(family);
        return;
    }
    families.emplace_back(normal, std::move(family));
}

bool TemplateRegistry::Contains(std::string_view key) const { return Find(key) != nullptr; }

// An exact entry wins over families, which are tried in registration order. A family's builder is
// made anew on each call and not stored, so Contains also runs the family function.
std::shared_ptr<const TemplateBuilder> TemplateRegistry::Find(std::string_view key) const {
    const std::string normal = NormalizeKey(key);
    if (auto it = builders.find(normal); it != builders.end()) return it->second;
    for (const auto& [prefix, family] : families) {
        // The key must be longer than the prefix: with prefix "ui/", "ui/Button" passes "Button"
        // on, while "ui/" alone is skipped.
        if (normal.size() <= prefix.size() || normal.compare(0, prefix.size(), prefix) != 0 || !family) continue;
        // An empty builder means the family declines, and the next one is tried. The view points
        // into a local string, so a family must copy the text if its builder needs it later.
        if (TemplateBuilder builder = family(std::string_view(normal).substr(prefix.size())))
            return std::make_shared<const TemplateBuilder>(std::move(builder));
    }
    return nullptr;
}

Ref<GameObject> TemplateRegistry::Instantiate(std::string_view key, GameObject* parent) const {
    auto builder = Find(key);
    if (!builder) return {};
    std::string name = NormalizeKey(key);
    // The object is named after the last path segment: "ui/Button" gives "Button".
    if (auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    return BuildObject(std::move(name), std::move(builder), parent);
}

TemplateRegistry& TemplateRegistry::Main() {
    static TemplateRegistry registry;
    return registry;
}

Ref<GameObject> BuildObject(std::string name, std::shared_ptr<const TemplateBuilder> builder, GameObject* parent) {
    World::BuildScope scope;
    auto object = GameObject::Create(std::move(name), parent);
    // Recorded before the builder runs; a null or empty builder leaves a bare object.
    object->builder = builder;
    if (builder && *builder) (*builder)(*object);
    return object;
}

Ref<GameObject> Build(std::string name, TemplateBuilder builder, GameObject* parent) {
    return BuildObject(std::move(name), std::make_shared<const TemplateBuilder>(std::move(builder)), parent);
}

struct TemplateAccess {
    static void CopyFrom(Component& copy, const Component& original) { copy.CopyFrom(original); }
};

namespace {

// Walks two trees made by the same builder side by side and lets each copy take the original's state.
void CopyState(const GameObject& original, GameObject& copy) {
    const auto& from = original.Components();
    const auto& to = copy.Components();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        const Component& originalPart = *from[i];
        Component& copyPart = *to[i];
        // Parts are paired by index, so after the first type mismatch the later pairs can no
        // longer be relied on. With A, C against A, B, C only A is copied.
        if (typeid(originalPart) != typeid(copyPart)) break;
        TemplateAccess::CopyFrom(copyPart, originalPart);
    }
    // Children pair by index too; extra ones on either side are left alone.
    for (int32_t i = 0; i < original.ChildCount() && i < copy.ChildCount(); ++i)
        CopyState(*original.GetChild(i), *copy.GetChild(i));
}

}  // namespace

// Components or children added to the original after it was built are not recreated, since the
// copy's structure comes from the builder alone.
Ref<GameObject> Instantiate(const GameObject& original, GameObject* parent, Placement placement) {
    if (!original.Builder()) Logger::Warning("instantiating \"" + original.name + "\", which no builder made: empty copy");
    World::BuildScope scope;
    auto copy = BuildObject(original.name, original.Builder(), parent);
    CopyState(original, *copy);
    Transform& transform = copy->GetTransform();
    switch (placement) {
    case Placement::ResetLocal: transform.ResetLocal(); break;
    case Placement::KeepLocal: transform.CopyLocalFrom(original.GetTransform()); break;
    // The two parents may differ, so local values cannot be taken over as they are; without a
    // parent, One stands in for the parent's scale.
    case Placement::KeepWorld:
        transform.SetPosition(original.GetTransform().Position());
        transform.SetRotation(original.GetTransform().Rotation());
        transform.SetLocalScale(Vector3::InverseScale(
            original.GetTransform().LossyScale(), parent ? parent->GetTransform().LossyScale() : Vector3::One()));
        break;
    }
    copy->SetActive(original.ActiveSelf());
    return copy;
}

}  // namespace engine
