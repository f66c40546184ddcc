/*
 * Checks only the answer's text key; playing the branch is left to the inherited list.
 */
#include "story/actions/dialogue/Choice.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

std::string Choice::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckTextKey(choiceText);
}

}  // namespace Tansy::TaskActions
