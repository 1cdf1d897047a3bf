/*
 * Tints the page dot's image by its selection; without an image it does nothing.
 */
#include "ui/kit/scroll/ControlGridPointer.h"

#include "engine/ui/Image.h"

namespace Tonvale::UI::Extend {

void ControlGridPointer::SetImageColor(bool select) {
    if (ImagePointer) ImagePointer->color = select ? colorSelected : colorUnSelected;
}

}  // namespace Tonvale::UI::Extend
