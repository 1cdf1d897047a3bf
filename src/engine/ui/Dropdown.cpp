#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Set(int32_t newValue, bool notify) {
    int32_t clamped = options.empty() ? 0 : std::clamp(newValue, 0, static_cast<int32_t>(options.size()) - 1);
    if (clamped == value) {
        RefreshShownValue();
        return;
    }
    value = clamped;
    RefreshShownValue();
    if (!notify) return;
    onValueChanged.Invoke(value);
}

void Dropdown::CopyFrom(const Component& original) {
    Selectable::CopyFrom(original);
    const auto& other = static_cast<const Dropdown&>(original);
    options = other.options;
    value = other.value;
    itemHeight = other.itemHeight;
}

void Dropdown::SetValue(int32_t newValue) { Set(newValue, true); }
void Dropdown::SetValueWithoutNotify(int32_t newValue) { Set(newValue, false); }

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = value >= 0 && value < static_cast<int32_t>(options.size()) ? &options[static_cast<std::size_t>(value)] : nullptr;
    if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage.Get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::Show() {
    if (list || !IsActiveAndEnabled() || !IsInteractable()) return;
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    GameObject& root = canvas->RootCanvas()->GetGameObject();
    Ref<Dropdown> self = this;
    auto listObject = GameObject::CreateUI("Dropdown List", &root);
    list = listObject;
    auto* listRect = RectTransformOf(*listObject);
    listRect->Stretch();
    // A clear blocker over everything closes the list when tapped beside it.
    auto blocker = GameObject::CreateUI("Blocker", listObject);
    RectTransformOf(*blocker)->Stretch();
    blocker->AddComponent<Image>().color = Color::Clear();
    blocker->AddComponent<Button>().onClick.AddListener([self]() {
        if (self) self->Hide();
    });
    // The rows start under the dropdown, in its width.
    Vector3 corners[4];
    RectTransformOf(GetGameObject())->GetWorldCorners(corners);
    Affine toList = LocalToWorld(*listRect).Inverse();
    Vector3 bottomLeft = toList.Apply(corners[0]), bottomRight = toList.Apply(corners[3]);
    float width = bottomRight.x - bottomLeft.x;
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto row = GameObject::CreateUI("Item " + std::to_string(i) + ": " + options[i].text, listObject);
        auto* rowRect = RectTransformOf(*row);
        rowRect->SetAnchorMin({0.5f, 0.5f});
        rowRect->SetAnchorMax({0.5f, 0.5f});
        rowRect->SetPivot({0.0f, 1.0f});
        rowRect->SetSizeDelta({width, itemHeight});
        rowRect->SetLocalPosition({bottomLeft.x, bottomLeft.y - itemHeight * static_cast<float>(i), 0.0f});
        if (itemBuilder) {
            itemBuilder(*row, options[i]);
        } else {
            row->AddComponent<Image>().color = i == static_cast<std::size_t>(value) ? Color::FromBytes(220, 220, 220) : Color::White();
            auto label = GameObject::CreateUI("Item Label", row);
            RectTransformOf(*label)->Stretch();
            auto& text = label->AddComponent<Text>();
            text.SetText(options[i].text);
            text.color = Color::Black();
            text.alignment = TextAnchor::MiddleLeft;
            text.raycastTarget = false;
        }
        Button* button = row->GetComponent<Button>();
        if (!button) button = &row->AddComponent<Button>();
        auto index = static_cast<int32_t>(i);
        button->onClick.AddListener([self, index]() {
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
    }
}

void Dropdown::Hide() {
    if (GameObject* open = list.Get()) Destroy(open);
    list = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace engine
