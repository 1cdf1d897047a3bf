/*
 * Fills a row with three plain texts; a text missing from the layout is skipped, and the strings
 * are passed on by move.
 */
#include "features/social/ControlProfileSubjectItem.h"

#include <utility>

#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlProfileSubjectItem::Setup(std::string subject, std::string content, std::string description) {
    if (TextSubject) TextSubject->SetText(std::move(subject));
    if (TextContent) TextContent->SetText(std::move(content));
    if (TextDescription) TextDescription->SetText(std::move(description));
}

}  // namespace Tonvale::UI
