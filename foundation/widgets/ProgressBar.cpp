/*
 * Shows a percentage on both fill and label, starting from 0.
 */
#include "foundation/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "foundation/widgets/CustomImageFill.h"

void ProgressBar::Start() { SetProgress(0); }

void ProgressBar::SetProgress(int value) {
    value = std::min(value, 100);
    // Divided as a float, since integer division would give 0 for everything from 0 to 99.
    if (progressBarFill) progressBarFill->SetFillAmmount(static_cast<float>(value) / 100.f);
    if (progressBarText) progressBarText->text = std::to_string(value) + "%";
    progress = value;
}
