#pragma once
// The closed table of the game's save record classes.

namespace Pellwick::Save {

// Registers the thirteen record classes with the save store.
void RegisterGameRecordTypes();

}  // namespace Pellwick::Save
