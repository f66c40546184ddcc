/*
 * Rewards a shot that passed between two chains. PopupateGaps records the open stretches of each
 * path as straight chords in one static list, CheckGapNew tests the shot's line against that list,
 * and ClearGaps empties it. The list is a snapshot: chains that move afterwards don't change it,
 * so it has to be filled before the check it serves. A chord also carries the size of its whole
 * gap, which is rounded to a text key and looked up in the settings for the bonus.
 */
#include "chain/WGap.h"

#include <cmath>
#include <cstdio>

#include "chain/WBall.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WMaths.h"
#include "foundation/localization/LocalizationManager.h"

using Tansy::Localization::LocalizationManager;

void WGap::PopupateGaps() {
    if (!listOfGaps) listOfGaps = std::make_unique<std::vector<GapData>>();
    listOfGaps->clear();
    for (WLevelPath* path : WMain::LevelPaths()) {
        auto coc = path->chainOfAllBalls;
        const int n = path->StepCount();
        if (!coc || coc->Count() == 0 || n == 0) continue;
        auto point = [&](int step) {
            const auto& s = path->pathCordinatesArray[static_cast<size_t>(std::clamp(step, 0, n - 1))];
            return engine::Vector2(s[0], s[1]);
        };
        // Chains are linked rear-most first, so a gap lies between the last ball of one chain and
        // the first ball of the next.
        for (auto* a = coc->FirstRaw(); a && a->NextRaw(); a = a->NextRaw()) {
            const WBall* front = a->Value->LastBall();
            const WBall* rear = a->NextRaw()->Value->FirstBall();
            if (!front || !rear) continue;
            // Ball positions may lie off the path, so both ends are cut to it. If from ends up
            // beyond to, the loop adds no chord.
            const int from = std::max(front->positionInPath, 0);
            const int to = std::min(rear->positionInPath, n - 1);
            const int d = std::abs(from - to);
            for (int j = from; j <= to;) {
                listOfGaps->push_back({point(j), point(std::min(to, j + gapStep)), d});
                // A gap from 1000 to 8000 gives the chords 1000-4000, 4000-7000 and 7000-8000,
                // then a closing one with both ends at 8000. All of them carry the distance 7000.
                j = (to < j + gapStep && j < to) ? to : j + gapStep;
            }
        }
    }
}

void WGap::CheckGapNew(engine::Vector3 flyingBallPosition, engine::Vector3 shooterballPosition) {
    if (!listOfGaps || listOfGaps->empty()) return;
    const engine::Vector2 f(flyingBallPosition), s(shooterballPosition);
    for (const GapData& gap : *listOfGaps) {
        const engine::Vector2 p = WMaths::get_line_intersection(f, s, gap.left, gap.right);
        // A zero vector counts as no crossing. A crossing closer to the shot than a ball's radius
        // is passed over too, as the ball itself already covers that spot.
        if (p == engine::Vector2{} || engine::Vector2::Distance(p, f) < WMaths::GetRadiusOfBall()) continue;
        const std::string key = GapKey(round_gap_size(static_cast<float>(gap.distance)));
        auto it = WGameSettings::gapValuesAndSize.find(key);
        const int bonus = it != WGameSettings::gapValuesAndSize.end() ? it->second : 0;
        if (auto* hud = WLevelServices::Hud())
            hud->IncreseScore(bonus, {p.x, p.y, 0}, LocalizationManager::Get("gap_bonus"),
                              engine::Color(0, 0, 1, 1), "", 0);
        // The first chord crossed settles the matter, so one check pays one bonus at most, even
        // when the line crosses several gaps.
        return;
    }
}

// Empties the list but keeps it allocated for the next fill.
void WGap::ClearGaps() {
    if (listOfGaps) listOfGaps->clear();
}

// One ball length, 640 steps, is taken off because positions are one per ball and half a ball
// reaches into the gap at each end. A distance of 7000 gives 9.9 and rounds to 10, while 2240
// gives 2.5 and rounds to 2. Anything up to 1.5, even a negative result, becomes 1.5.
float WGap::round_gap_size(float x) {
    // Both roundings take halves to even, the default rounding mode.
    const double c = std::nearbyint((static_cast<double>(x) - 640.0) / 640.0 * 10.0) / 10.0;
    if (c <= 1.5) return 1.5f;
    return static_cast<float>(std::min(std::nearbyint(c), 10.0));
}

// The exact float comparison works because 1.5 has an exact binary form and is returned as a
// literal. Other sizes are whole, and the cast to int keeps decimals out of the key, giving "2"
// and not "2.000000".
std::string WGap::GapKey(float roundedSize) {
    if (roundedSize == 1.5f) return "1.5";
    return std::to_string(static_cast<int>(roundedSize));
}
