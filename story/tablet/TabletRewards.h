#pragma once
// The day's progress bar on the task tablet: the day label, the fill and its percentage, and a gift at
// each reward's threshold. When the tablet shows, the bar runs to its target and hands out the next
// reward it passes.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/widgets/CustomImageFill.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine


namespace Tansy {

class TabletRewards : public engine::Component {
public:
    engine::Ref<engine::Text> day;
    engine::Ref<engine::Text> percentage;
    engine::Ref<CustomImageFill> progressFill;
    engine::Ref<engine::RectTransform> dayProgressBar;
    std::string present = "Prefabs/Tablet/Gift";
    float lerpProgressDuration = 0.7f;
    std::vector<engine::Ref<engine::GameObject>> presents;

    template <class V>
    void Fields(V& v) {
        v("day", day);
        v("percentage", percentage);
        v("progressFill", progressFill);
        v("dayProgressBar", dayProgressBar);
        v("present", present);
        v("lerpProgressDuration", lerpProgressDuration);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetInitialProgress();
    void SetCurrentDay();
    void SpawnGifts();
    void SetProgress();

    // "45%" for 0.456: the fill in whole percent, rounded down.
    static std::string GetPercentage(float fill);
    // A fraction rounded to two decimals, a half going to the even neighbour.
    static float RoundPercent(float value);
    // "Day 1" for the record's -1 and 0.
    static std::string DayLabel(int currentDay);

private:
    engine::Routine ProgressRoutine();
    void SetFill(float fill);

    engine::ConnectionSet connections_;
};

}  // namespace Tansy
