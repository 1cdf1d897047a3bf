/*
 * Keeps the track and position it is given, writes the title, and shows or hides the selection
 * image on request. Unset widgets are skipped.
 */
#include "ui/kit/deco/ControlUnlockPackTrackItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ControlUnlockPackTrackItem::Setup(const Tonvale::Models::Track& value, int32_t position) {
    track = value;
    index = position;
    if (TextTitle) TextTitle->SetText(value.Title);
}

void ControlUnlockPackTrackItem::Selected(bool selected) {
    if (ImageSelected) ImageSelected->GetGameObject().SetActive(selected);
}
