#pragma once
// Every component type of shooter/ that templates and scene files may name, and the methods their
// buttons call by name, registered from one list (ShooterRegistration.cpp). The start-up and the test support
// call it; a second call changes nothing.

namespace Tansy {

void RegisterShooterComponents();

}  // namespace Tansy
