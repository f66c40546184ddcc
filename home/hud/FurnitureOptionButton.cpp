/*
 * Shows whether an option is chosen by swapping its background sprite.
 */
#include "home/hud/FurnitureOptionButton.h"

namespace Tansy {

void FurnitureOptionButton::SetSelected(bool selected) {
    if (optionBkg) optionBkg->sprite = selected ? selectedBg : normalBg;
}

}  // namespace Tansy
