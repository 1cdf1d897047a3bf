#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class CRichText;

// A row of three plain texts in a profile screen.
class ControlProfileSubjectItem : public engine::Component {
public:
    engine::Ref<CRichText> TextSubject;
    engine::Ref<CRichText> TextContent;
    engine::Ref<CRichText> TextDescription;

    void Setup(std::string subject, std::string content, std::string description);
};

// Marks a roster grid in a profile template.
class ControlProfileStellarGrid : public engine::Component {};

}  // namespace Tonvale::UI
