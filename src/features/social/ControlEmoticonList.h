#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class ControlEmoticonBase;
class ControlLoading;

// The emoticons a friend room offers: released catalogue items of the emoticon category. A key the
// other player sends is shown only when it is one of them.
struct EmoticonCatalogue {
    // "emticon_item.{key}": the template of an emoticon's view.
    static std::string TemplateKey(std::string_view key);
    static bool IsEmoticonKey(std::string_view key);
    // The emoticon's view placed under `parent` at position 0 and scale 1; none when its template is missing
    // or `parent` went meanwhile.
    static engine::Task<engine::Ref<ControlEmoticonBase>> LoadView(std::string key, engine::Ref<engine::GameObject> parent);
};

class ControlEmoticonListItem : public engine::Component {
public:
    using ActionClick = std::function<void(ControlEmoticonListItem&)>;

    // Places the emoticon's view under the item; a key without a template hides the item.
    engine::Task<void> SetEmoticionAsync(std::string key, ActionClick handler);

    engine::Ref<CButton> ButtonSelf;
    std::string EmoticonKey;
    engine::Ref<ControlEmoticonBase> Emoticon;
    ActionClick actionClick;

protected:
    void Awake() override;
};

// The picker of the player's emoticons: a show and a hide button over a list filled once, on its first show.
class ControlEmoticonList : public engine::Component {
public:
    using ActionClickItem = std::function<void(const std::string& key)>;

    void SetAction(ActionClickItem handler) { actionClickItem = std::move(handler); }
    void OnClickShowEmoticonList();
    void OnClickHideEmoticonList() { HideList(); }
    // Nothing before the first fill has completed.
    void HideList();
    engine::Task<void> InitEmotionListAsync();
    // A hidden view shown again, or a new copy of the template.
    ControlEmoticonListItem* GetEmoticonListItem();
    ControlEmoticonListItem* GetEmoticonListItem(const std::string& key);
    void OnClickEmoticonItem(ControlEmoticonListItem& item);

    engine::Ref<CButton> ButtonShowEmoticonList;
    engine::Ref<CButton> ButtonHideEmoticonList;
    engine::Ref<engine::RectTransform> RectList;
    engine::Ref<ControlLoading> ControlLoadingList;
    engine::Ref<engine::ScrollRect> ScrollEmoticon;
    engine::Ref<engine::GameObject> ControlEmoticonListItemTemplate;
    std::vector<engine::Ref<ControlEmoticonListItem>> controlEmoticonListItemList;
    bool isInitialized = false;
    ActionClickItem actionClickItem;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
