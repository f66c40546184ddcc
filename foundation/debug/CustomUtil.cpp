/*
 * Holds the out-of-line helpers for e-mail checks, editor detection and animation clip lengths.
 */
#include "foundation/debug/CustomUtil.h"

#include <regex>

#include "engine/anim/Animator.h"
#include "foundation/debug/WUtil.h"

namespace Tansy {

bool CustomUtil::IsValidEmailAddress(const std::string& email) {
    static const std::regex pattern(
        R"(^[a-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@([a-z0-9]([a-z0-9-]*[a-z0-9])?\.)+[a-z0-9]([a-z0-9-]*[a-z0-9])?$)",
        std::regex::icase | std::regex::ECMAScript);
    return std::regex_match(email, pattern);
}

bool CustomUtil::IsEditor() { return WUtil::IsEditor(); }

float CustomUtil::AnimationClipLength(const engine::Animator* animator, const std::string& clipName) {
    return animator ? animator->GetClipLength(clipName) : 0.f;
}

}  // namespace Tansy
