#pragma once
// Every component type of level_flow/ that templates and scene files may name, and the methods their
// buttons call by name, registered from one list (LevelFlowRegistration.cpp). The start-up and the test support
// call it; a second call changes nothing.

namespace Tansy {

void RegisterLevelFlowComponents();

}  // namespace Tansy
