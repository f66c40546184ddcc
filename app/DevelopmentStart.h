#pragma once

namespace Tansy::App {

// A run that starts in another scene than the start-up one (--scene) gets what the start-up scene would
// have left it: the save system, the language, and the start-up scene's persistent managers (scene
// changes, popups, audio, analytics, the deferred queue, the story's task system, ads), built from that
// scene's own file, so the map after a development start's level plays the story as after a normal start.
void StartPersistentServices();

}  // namespace Tansy::App
