#pragma once
// The level clock the HUD shows and a timed level ends by: it counts up on a clear-all level and an
// untimed collect level and down from the level's time otherwise, where 0 ends the level. The level HUD
// steps it once a frame, and so does the headless test driver, so both keep the same time.

namespace Tansy::LevelFlow::LevelClock {

// Whether the clock moves this frame: a level started and unpaused, its chains neither standing nor
// rolling back, no rewind running.
bool Runs();
// One frame of dt on the clock (unless the level's timer blocks it); a countdown that reaches 0 stays
// there and sets the level's time-up flag.
void Step(float& seconds, float dt);

}  // namespace Tansy::LevelFlow::LevelClock
