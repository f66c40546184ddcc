#pragma once
// The one list of the story's action classes: each is registered under its "ThisClassType" name
// ("Tansy.TaskActions.ActionDelay"), grouped like the folders under story/actions/.

namespace Tansy {

void RegisterTaskActions();

}  // namespace Tansy
