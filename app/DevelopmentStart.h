#pragma once

namespace Tansy::App {

// A run that starts in another scene than the start-up one (--scene) gets what the start-up scene would
// have left it: the save system, the language, and the start-up scene's persistent managers (scene
// changes, popups, audio, analytics, the deferred queue, ads), built from that scene's own file.
void StartPersistentServices();

}  // namespace Tansy::App
