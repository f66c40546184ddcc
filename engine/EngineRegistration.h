#pragma once
// The engine's component types, registered by name for templates and scene files. The list lives in
// EngineRegistration.cpp; Engine::Init calls it, and a second call changes nothing.

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
