/*
 * Appends a dot to the label at each delay, starting anew on enable, and resets the text after
 * three.
 */
#include "foundation/widgets/LoadingDots.h"

#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"

namespace Tansy {

void LoadingDots::OnEnable() { StartRoutine(Dots()); }

engine::Routine LoadingDots::Dots() {
    localizedText = Localization::LocalizationManager::Get("loading");
    while (true) {
        ++dotsCounter;
        // The counter begins at 0, so the first three dots extend the label's existing text; the
        // fourth pass swaps in the localised text with one dot.
        if (dotsCounter > 3) {
            if (loadingText) loadingText->text = localizedText;
            dotsCounter = 1;
        }
        if (loadingText) loadingText->text += ".";
        co_await engine::Wait::Seconds(delayBetweenDots);
    }
}

}  // namespace Tansy
