#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// The builder of one member of a family of templates, given the rest of its key after the family's
// prefix; an empty builder when the family has no template of that name.
using TemplateFamily = std::function<TemplateBuilder(std::string_view name)>;

// Template builders by name. One builder serves both key forms of a template:
// "prefab/scene/SCENE.lobby" and "Assets/res/prefab/scene/SCENE.lobby.prefab".
class TemplateRegistry {
public:
    void Register(std::string_view key, TemplateBuilder builder);
    // Templates made on demand for keys that start with `prefix` (a catalogue's items, one template
    // each). A key registered on its own stands before its family.
    void RegisterFamily(std::string_view prefix, TemplateFamily family);
    bool Contains(std::string_view key) const;
    // Every key registered on its own, sorted (a family's members are not listed).
    std::vector<std::string> Keys() const;
    std::shared_ptr<const TemplateBuilder> Find(std::string_view key) const;
    // Builds the template under `parent`; an empty handle when no builder has that key.
    Ref<GameObject> Instantiate(std::string_view key, GameObject* parent = nullptr) const;
    void Clear() {
        builders.clear();
        families.clear();
    }

    // "Assets/res/x.prefab" and "x" name the same template.
    static std::string NormalizeKey(std::string_view key);

    // The game's registry; RegisterTemplates functions fill it at start-up.
    static TemplateRegistry& Main();

private:
    std::unordered_map<std::string, std::shared_ptr<const TemplateBuilder>> builders;
    std::vector<std::pair<std::string, TemplateFamily>> families;
};

// Creates an object named `name` under `parent` and builds it with `builder`, which it remembers.
// Awake hooks run once the outermost build has finished.
Ref<GameObject> Build(std::string name, TemplateBuilder builder, GameObject* parent = nullptr);
Ref<GameObject> BuildObject(std::string name, std::shared_ptr<const TemplateBuilder> builder, GameObject* parent);

// A copy of `original` under `parent`, built by the original's builder; its components' CopyFrom hooks
// carry what the builder does not set. The copy takes the original's active flag and name.
Ref<GameObject> Instantiate(const GameObject& original, GameObject* parent = nullptr,
                            Placement placement = Placement::ResetLocal);

}  // namespace engine
