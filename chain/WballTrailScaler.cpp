/*
 * Steps the scale once per frame: with time 5 it runs 0, 0.2 and on to 1 over six frames.
 */
#include "chain/WballTrailScaler.h"


engine::Routine WballTrailScaler::Grow() {
    while (elapsedtime <= time) {
        co_await engine::Wait::EndOfFrame();
        transform()->localScale.x = time > 0 ? elapsedtime / time : 1.f;
        elapsedtime += 1;
    }
}
