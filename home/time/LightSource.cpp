#include "home/time/LightSource.h"

#include "home/time/TimeOfDayManager.h"

void LightSource::Start() { TimeOfDayManager::Instance()->RegisterSource(this); }

void LightSource::OnDestroy() {
    // The manager may already be gone when the whole scene goes.
    for (auto* manager : engine::FindObjectsOfType<TimeOfDayManager>(true)) manager->UnregisterSource(this);
}
