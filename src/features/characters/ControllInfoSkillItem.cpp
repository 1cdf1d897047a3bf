/*
 * Fills a character panel's skill texts from the first skill in the account whose source item is
 * the character's root key. A fill hides the title and description rows, sets the position
 * counters back to zero and then asks for one row of each kind, which is either an existing row or
 * a clone of the template. The layout is rebuilt last, so that it works on the new texts.
 */
#include "features/characters/ControllInfoSkillItem.h"

#include <memory>

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/characters/Skill.h"
#include "net/User.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControllInfoSkillItem::InitInfoSkill(const Models::ConstellationCharacter& character, InfoSkillType /*infoSkillType*/) {
    const std::shared_ptr<User> user = Global::User();
    const Models::Skill* skill = user ? FirstOf(user->Skills, [&](const Models::Skill& s) { return s.SourceItemKey == character.RootCharacterKey; })
                                      : nullptr;
    // The effect rows are reused as they are: one is shown at most.
    for (auto* rows : {&TitleList, &DescriptionList})
        for (const engine::Ref<CRichText>& row : *rows)
            if (row) row->GetGameObject().SetActive(false);
    TitleIndex = DescriptionIndex = EffectDescriptionIndex = 0;
    if (skill) {
        if (CRichText* title = NextRow(TitleList, TitleIndex, TemplateTitle))
            title->SetText(engine::Format("{0}: {1}", L::Get("scene.constellation.skill"), skill->Title()));
        if (CRichText* description = NextRow(DescriptionList, DescriptionIndex, TemplateDescription)) description->SetText(skill->Description());
        if (CRichText* effect = NextRow(EffectDescriptionList, EffectDescriptionIndex, TemplateEffectDescription))
            effect->SetText(skill->EffectDescription());
    }
    if (RectRebuildLayout) RectRebuildLayout->Rebuild();
}

CRichText* ControllInfoSkillItem::NextRow(std::vector<engine::Ref<CRichText>>& rows, int32_t& index, const engine::Ref<CRichText>& rowTemplate) {
    // The counter is a position in the list: with one row made earlier, index 0 returns that row
    // and moves the counter to 1, and a second request would clone the template.
    if (index < static_cast<int32_t>(rows.size())) {
        CRichText* row = rows[static_cast<size_t>(index++)].Get();
        if (row) row->GetGameObject().SetActive(true);
        return row;
    }
    if (!rowTemplate || !Content) return nullptr;
    engine::Ref<engine::GameObject> clone = engine::Instantiate(rowTemplate->GetGameObject(), &Content->GetGameObject());
    clone->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    clone->SetActive(true);
    engine::Ref<CRichText> row = clone->GetComponent<CRichText>();
    rows.push_back(row);
    // Done only for a new clone, so a reused row does not enter the rebuild list a second time.
    if (RectRebuildLayout)
        if (engine::RectTransform* rect = engine::RectTransformOf(*clone)) RectRebuildLayout->RectRebuild.push_back(rect);
    ++index;
    return row.Get();
}

}  // namespace Tonvale::UI
