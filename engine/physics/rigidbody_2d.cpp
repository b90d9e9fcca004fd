/*
 * Holds the settings of a physics body and passes them to the Physics service. Setters store the
 * value first and call Physics only while body_ is set, so settings made earlier wait in the
 * fields. Enabling hands the component to Physics; disabling or detaching takes it out again.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace engine {

template <>
struct FieldCodec<BodyType> {
    static bool load(BodyType& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        // The scene's "static" maps to BodyType::fixed because static is a C++ keyword.
        return load_choice(v, j,
                           {{"dynamic", BodyType::dynamic},
                            {"kinematic", BodyType::kinematic},
                            {"static", BodyType::fixed}},
                           error);
    }
    static void copy(BodyType& d, const BodyType& s, const CopyContext&) { d = s; }
};

ENGINE_REGISTER(Rigidbody2D)
void Rigidbody2D::describe(ClassBuilder<Rigidbody2D>& c) {
    c.field("body_type", &Rigidbody2D::body_type_);
    c.field("velocity", &Rigidbody2D::velocity_);
    c.field("gravity_scale", &Rigidbody2D::gravity_scale_);
    c.field("freeze_rotation", &Rigidbody2D::freeze_rotation_);
}

void Rigidbody2D::set_body_type(BodyType type) {
    body_type_ = type;
    // body_type_ is already updated here, so Physics can read the new type from the component.
    if (body_) world().service<Physics>().rigidbody_changed(*this);
}

Vec2 Rigidbody2D::velocity() const {
    // Gravity and contacts change a simulated body without going through set_velocity, so the live
    // value is asked of Physics.
    return body_ ? world().service<Physics>().body_velocity(*this) : velocity_;
}

void Rigidbody2D::set_velocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) world().service<Physics>().set_body_velocity(*this, velocity);
}

void Rigidbody2D::set_gravity_scale(float scale) {
    gravity_scale_ = scale;
    if (body_) world().service<Physics>().rigidbody_changed(*this);
}

void Rigidbody2D::set_freeze_rotation(bool freeze) {
    freeze_rotation_ = freeze;
    if (body_) world().service<Physics>().rigidbody_changed(*this);
}

void Rigidbody2D::on_enable() {
    world().service<Physics>().enable_rigidbody(*this);
}
void Rigidbody2D::on_disable() {
    if (body_) world().service<Physics>().disable_rigidbody(*this);
}
void Rigidbody2D::detached() {
    if (body_) world().service<Physics>().disable_rigidbody(*this);
}

}  // namespace engine
