#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Sprite;
class Text;

// A choice among options: the caption shows the chosen one; a click opens a list of the options
// over the canvas, and choosing one closes it. Listeners hear every change of the value.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // Builds one row of the open list into `row` (a rect transform object); by default a button
    // with a text child named "Item Label".
    std::function<void(GameObject& row, const OptionData& option)> itemBuilder;
    float itemHeight = 40.0f;
    UiEvent<int32_t> onValueChanged;

    int32_t Value() const { return value; }
    void SetValue(int32_t newValue);
    void SetValueWithoutNotify(int32_t newValue);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list); }
    // The open list's root, or null.
    GameObject* List() const { return list.Get(); }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Start() override { RefreshShownValue(); }
    void CopyFrom(const Component& original) override;
    void OnDisable() override;

private:
    void Set(int32_t newValue, bool notify);

    int32_t value = 0;
    Ref<GameObject> list;
};

}  // namespace engine
