#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}
namespace Tonvale::Models {
class ConstellationCharacter;
}

namespace Tonvale::UI {

class CRichText;
class RectRebuildLayout;

// What a caller shows the skill row for; it does not change what is shown.
enum class InfoSkillType : int32_t { NORMAL_SKILL = 0, RAID_SKILL = 1, SKIN_EFFECT = 2 };

// The skill row of a character panel: the skill's title, description and effect text, each a row made
// from its template under the content area and reused by position.
class ControllInfoSkillItem : public engine::Component {
public:
    // Fills the rows for the character's skill.
    void InitInfoSkill(const Models::ConstellationCharacter& character, InfoSkillType infoSkillType);

    engine::Ref<engine::RectTransform> Content;
    engine::Ref<UI::RectRebuildLayout> RectRebuildLayout;
    engine::Ref<CRichText> TemplateTitle;
    engine::Ref<CRichText> TemplateDescription;
    engine::Ref<CRichText> TemplateEffectDescription;
    std::vector<engine::Ref<CRichText>> TitleList;
    std::vector<engine::Ref<CRichText>> DescriptionList;
    std::vector<engine::Ref<CRichText>> EffectDescriptionList;
    int32_t TitleIndex = 0;
    int32_t DescriptionIndex = 0;
    int32_t EffectDescriptionIndex = 0;

private:
    // The next row of a kind: the row at the counter, or a new one from the template.
    CRichText* NextRow(std::vector<engine::Ref<CRichText>>& rows, int32_t& index, const engine::Ref<CRichText>& rowTemplate);
};

}  // namespace Tonvale::UI
