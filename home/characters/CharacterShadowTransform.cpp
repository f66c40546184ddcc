/*
 * Copies the followed transform's local position plus an offset and zeroes the rotation.
 */
#include "home/characters/CharacterShadowTransform.h"

void CharacterShadowTransform::LateUpdate() {
    auto* follow = transformToFollow.Get();
    if (!follow) return;
    transform()->localPosition = follow->localPosition + offset;
    transform()->SetRotation(0);
}
