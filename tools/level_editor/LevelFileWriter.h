#pragma once
// Writes a level record as a level file in the layout the shipped files use: one top-level member per
// line, indented by four blanks, nested values on that member's line. Over an existing file it keeps the
// file's member order and the text of every value that did not change, leaves out members the file did
// not have while they hold what a missing member reads as, and keeps members the record does not know:
// a designer's save then shows in a diff as exactly the values that were edited.

#include <string>

#include "chain/WLevel.h"
#include "engine/core/Json.h"

namespace Tansy::DevelopmentHelpers {

class LevelFileWriter {
public:
    // original: the file's current document, or nullptr for a new file (every member is written).
    static std::string Write(const WLevel& level, const engine::Json* original);
    // The shipped layout of any JSON object.
    static std::string Format(const engine::Json& document);
    // What a level file without a member reads as; asPlayed: after the level scene's own fixes (a
    // speed-up percentage of 0 plays as 15), so either value leaves the member out.
    static engine::Json Defaults(bool asPlayed);
};

}  // namespace Tansy::DevelopmentHelpers
