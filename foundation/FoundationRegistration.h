#pragma once
// Every component type of foundation/ that templates and scene files may name, and the methods their
// buttons call by name, registered from one list (FoundationRegistration.cpp). The start-up and the test support
// call it; a second call changes nothing.

namespace Tansy {

void RegisterFoundationComponents();

}  // namespace Tansy
