#pragma once
// Furniture that reacts to characters walking into it: two pictures of the piece, cross-faded while
// anyone stands in its trigger area. A bed shows its sleeper under the blanket (and the character who
// lies down fades out), a door stands open for whoever walks through it.
//
// The trigger is a collider on the component's own object marked as a trigger; a character is any collider that carries
// an OverlapHandler (the character's feet). Contacts are compared with the last frame's, as the
// characters' own depth sorting does.

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Tansy {

class FurnitureCrossFade : public engine::Component {
public:
    static constexpr float kBlendSeconds = 0.3f;

    // 0 shows the first picture, 1 the second.
    float blend = 0;
    // Characters in the trigger area.
    int inside = 0;

    void Start() override;
    void LateUpdate() override;

    void OnTriggerEnter2D(engine::Collider2D* other);
    // other may be gone already (a character removed while it stood inside).
    void OnTriggerExit2D(engine::Collider2D* other);
    // Shows a blend value: the first picture at 1 - a, the second at a.
    void SetBlend(float a);
    bool Blending() const { return engine::Routines::IsRunning(blendRoutine_); }

protected:
    virtual engine::SpriteRenderer* FirstPicture() const = 0;
    virtual engine::SpriteRenderer* SecondPicture() const = 0;
    virtual void CharacterEntered(engine::Collider2D& /*character*/) {}
    virtual void CharacterLeft(engine::Collider2D* /*character*/) {}

private:
    void BlendTo(float target);
    engine::Routine Blend(float from, float to);

    engine::RoutineHandle blendRoutine_;
    engine::Ref<engine::Collider2D> trigger_;
    std::vector<engine::Ref<engine::Collider2D>> touching_;
};

// A bed: the awake picture (made) and the sleeping one (someone under the blanket).
class FurnitureBedBehaviour : public FurnitureCrossFade {
public:
    engine::Ref<engine::SpriteRenderer> sleeping;
    engine::Ref<engine::SpriteRenderer> awake;

    template <class V>
    void Fields(V& v) {
        v("sleeping", sleeping);
        v("awake", awake);
    }

protected:
    engine::SpriteRenderer* FirstPicture() const override { return awake.Get(); }
    engine::SpriteRenderer* SecondPicture() const override { return sleeping.Get(); }
    void CharacterEntered(engine::Collider2D& character) override;
    void CharacterLeft(engine::Collider2D* character) override;
};

// A door: closed, and open while someone walks through.
class FurnitureDoorBehaviour : public FurnitureCrossFade {
public:
    engine::Ref<engine::SpriteRenderer> opened;
    engine::Ref<engine::SpriteRenderer> closed;

    template <class V>
    void Fields(V& v) {
        v("opened", opened);
        v("closed", closed);
    }

protected:
    engine::SpriteRenderer* FirstPicture() const override { return closed.Get(); }
    engine::SpriteRenderer* SecondPicture() const override { return opened.Get(); }
};

}  // namespace Tansy
