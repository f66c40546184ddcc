#pragma once
// Sorts a character against the map's pictures: while its trigger (at the feet) stands in a picture's
// depth area the model draws just in front of that picture, otherwise behind every sorted picture.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

class OverlapHandler : public engine::Component {
public:
    engine::Ref<engine::Transform> avatar;
    std::vector<engine::Vector3> overlapList;
    float _rootOffsetZ = -0.2f;
    // Characters on one depth draw nearer-lower first: z moves this much per unit of y.
    float depthPerY = 0.001f;

    template <class V>
    void Fields(V& v) {
        v("avatar", avatar);
        v("_rootOffsetZ", _rootOffsetZ);
        v("depthPerY", depthPerY);
    }

    void Start() override;
    void LateUpdate() override;

    // The trigger's enter and exit with another collider (only depth areas count).
    void OnTriggerEnter2D(engine::Collider2D* other);
    void OnTriggerExit2D(engine::Collider2D* other);
    // The leaving of the area that stood at that place (its collider may be gone already).
    void LeaveArea(engine::Vector3 at);
    float baseDepth() const { return baseZ_; }

private:
    void SetAvatarDepth(float z);

    engine::Ref<engine::Collider2D> trigger_;
    struct Contact {
        engine::Ref<engine::Collider2D> collider;
        engine::Vector3 at;
    };
    std::vector<Contact> touching_;
    float baseZ_ = 0;
};
