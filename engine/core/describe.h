#pragma once
// How a component class describes itself to the registry. Include this in the source file of
// a component class, never in headers:
//
//   ENGINE_REGISTER(scr_tab)
//   void scr_tab::describe(engine::ClassBuilder<scr_tab>& c) {
//       c.field("stage", &scr_tab::stage);
//       c.operation("fn_scaleUp", &scr_tab::fn_scaleUp);
//   }
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/load_context.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace engine {

// Reading and copying one field type. Specialise for new field types.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<int> {
    static bool load(int& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        if (!j.is_number_integer()) return error = "expected an integer", false;
        v = j.get<int>();
        return true;
    }
    static void copy(int& d, const int& s, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<float> {
    static bool load(float& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        if (!j.is_number()) return error = "expected a number", false;
        v = j.get<float>();
        return true;
    }
    static void copy(float& d, const float& s, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<bool> {
    static bool load(bool& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        if (!j.is_boolean()) return error = "expected true or false", false;
        v = j.get<bool>();
        return true;
    }
    static void copy(bool& d, const bool& s, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static bool load(std::string& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        if (!j.is_string()) return error = "expected a string", false;
        v = j.get<std::string>();
        return true;
    }
    static void copy(std::string& d, const std::string& s, const CopyContext&) { d = s; }
};

// "[i]: error", built out of line: g++ 12 at -O3 sees a false overlap (-Wrestrict) in the
// inlined chain of string additions.
std::string prefix_index(std::size_t index, const std::string& error);

bool load_floats(const nlohmann::json& j, float* out, int min_count, int max_count,
                 std::string& error);

template <>
struct FieldCodec<Vec2> {
    static bool load(Vec2& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        float f[2] = {v.x, v.y};
        if (!load_floats(j, f, 2, 2, error)) return false;
        v = {f[0], f[1]};
        return true;
    }
    static void copy(Vec2& d, const Vec2& s, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<Vec3> {
    static bool load(Vec3& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        float f[3] = {v.x, v.y, v.z};
        if (!load_floats(j, f, 2, 3, error)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
    static void copy(Vec3& d, const Vec3& s, const CopyContext&) { d = s; }
};

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static bool load(Color& v, const nlohmann::json& j, LoadContext&, std::string& error);
    static void copy(Color& d, const Color& s, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<const Sprite*> {
    static bool load(const Sprite*& v, const nlohmann::json& j, LoadContext& ctx,
                     std::string& error);
    static void copy(const Sprite*& d, const Sprite* const& s, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<const AudioClip*> {
    static bool load(const AudioClip*& v, const nlohmann::json& j, LoadContext& ctx,
                     std::string& error);
    static void copy(const AudioClip*& d, const AudioClip* const& s, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<const ObjectTemplate*> {
    static bool load(const ObjectTemplate*& v, const nlohmann::json& j, LoadContext& ctx,
                     std::string& error);
    static void copy(const ObjectTemplate*& d, const ObjectTemplate* const& s, const CopyContext&) {
        d = s;
    }
};

// A reference to an object, by path: "/root/child" from the top of the file, "." for the
// object that carries the component, or null.
template <>
struct FieldCodec<Ref<Object>> {
    static bool load(Ref<Object>& v, const nlohmann::json& j, LoadContext& ctx,
                     std::string& error) {
        if (j.is_null()) return v.reset(), true;
        if (!j.is_string()) return error = "expected an object path", false;
        std::string path = j.get<std::string>();
        Ref<Object>* slot = &v;
        ctx.defer([slot, path, &ctx](std::string& err) {
            Object* o = ctx.resolve(path);
            if (!o) return err = "no object at \"" + path + "\"", false;
            *slot = o;
            return true;
        });
        return true;
    }
    static void copy(Ref<Object>& d, const Ref<Object>& s, const CopyContext& ctx) {
        d = ctx.remap(s.get());
    }
};

// A reference to a component: the path of its object; the first component of the field's
// type on that object is taken.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool load(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        if (j.is_null()) return v.reset(), true;
        if (!j.is_string()) return error = "expected an object path", false;
        std::string path = j.get<std::string>();
        Ref<T>* slot = &v;
        ctx.defer([slot, path, &ctx](std::string& err) {
            Object* o = ctx.resolve(path);
            if (!o) return err = "no object at \"" + path + "\"", false;
            T* c = o->get_component<T>();
            if (!c)
                return err = "no " + T::static_class_info().name + " on \"" + path + "\"", false;
            *slot = c;
            return true;
        });
        return true;
    }
    static void copy(Ref<T>& d, const Ref<T>& s, const CopyContext& ctx) {
        Component* c = ctx.remap(static_cast<Component*>(s.get()));
        d = static_cast<T*>(c);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool load(std::vector<T>& v, const nlohmann::json& j, LoadContext& ctx,
                     std::string& error) {
        if (!j.is_array()) return error = "expected a list", false;
        // Sized before loading: deferred references point into the elements.
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<T>::load(v[i], j[i], ctx, error))
                return error = prefix_index(i, error), false;
        return true;
    }
    static void copy(std::vector<T>& d, const std::vector<T>& s, const CopyContext& ctx) {
        d.clear();
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<T>::copy(d[i], s[i], ctx);
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static bool load(std::array<T, N>& v, const nlohmann::json& j, LoadContext& ctx,
                     std::string& error) {
        if (!j.is_array() || j.size() > N)
            return error = "expected a list of at most " + std::to_string(N), false;
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<T>::load(v[i], j[i], ctx, error))
                return error = prefix_index(i, error), false;
        return true;
    }
    static void copy(std::array<T, N>& d, const std::array<T, N>& s, const CopyContext& ctx) {
        for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::copy(d[i], s[i], ctx);
    }
};

namespace detail {
template <class A>
struct ArgumentOf;
template <>
struct ArgumentOf<int> {
    static constexpr ArgumentKind kind = ArgumentKind::integer;
    static bool get(const Argument& a, int& out) {
        if (auto* v = std::get_if<int>(&a)) return out = *v, true;
        return false;
    }
};
template <>
struct ArgumentOf<float> {
    static constexpr ArgumentKind kind = ArgumentKind::real;
    static bool get(const Argument& a, float& out) {
        if (auto* v = std::get_if<float>(&a)) return out = *v, true;
        if (auto* v = std::get_if<int>(&a)) return out = static_cast<float>(*v), true;
        return false;
    }
};
template <>
struct ArgumentOf<bool> {
    static constexpr ArgumentKind kind = ArgumentKind::boolean;
    static bool get(const Argument& a, bool& out) {
        if (auto* v = std::get_if<bool>(&a)) return out = *v, true;
        return false;
    }
};
template <>
struct ArgumentOf<std::string> {
    static constexpr ArgumentKind kind = ArgumentKind::text;
    static bool get(const Argument& a, std::string& out) {
        if (auto* v = std::get_if<std::string>(&a)) return out = *v, true;
        return false;
    }
};
template <>
struct ArgumentOf<Object*> {
    static constexpr ArgumentKind kind = ArgumentKind::object;
    static bool get(const Argument& a, Object*& out) {
        if (auto* v = std::get_if<Ref<Object>>(&a)) return out = v->get(), true;
        if (std::holds_alternative<std::monostate>(a)) return out = nullptr, true;
        return false;
    }
};
template <class T>
requires std::is_base_of_v<Component, T>
struct ArgumentOf<T*> {
    static constexpr ArgumentKind kind = ArgumentKind::component;
    static bool get(const Argument& a, T*& out) {
        if (auto* v = std::get_if<Ref<Component>>(&a)) {
            Component* c = v->get();
            out = c ? dynamic_cast<T*>(c) : nullptr;
            return c == nullptr || out != nullptr;
        }
        if (std::holds_alternative<std::monostate>(a)) return out = nullptr, true;
        return false;
    }
};
}  // namespace detail

template <class C>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // Inherit the fields and operations of a registered base class.
    template <class B>
    ClassBuilder& base() {
        static_assert(std::is_base_of_v<B, C>);
        info_.base = &B::static_class_info();
        return *this;
    }

    template <class T>
    ClassBuilder& field(const char* name, T C::*member) {
        FieldInfo f;
        f.name = name;
        f.load = [member](Component& c, const nlohmann::json& j, LoadContext& ctx,
                          std::string& error) {
            return FieldCodec<T>::load(static_cast<C&>(c).*member, j, ctx, error);
        };
        f.copy = [member](Component& target, const Component& source, const CopyContext& ctx) {
            FieldCodec<T>::copy(static_cast<C&>(target).*member,
                                static_cast<const C&>(source).*member, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R>
    ClassBuilder& operation(const char* name, R (C::*fn)()) {
        OperationInfo op;
        op.name = name;
        op.call = [fn](Component& c, const Argument&) {
            (static_cast<C&>(c).*fn)();
            return true;
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    template <class R, class A>
    ClassBuilder& operation(const char* name, R (C::*fn)(A)) {
        using Plain = std::remove_cvref_t<A>;
        OperationInfo op;
        op.name = name;
        op.argument = detail::ArgumentOf<Plain>::kind;
        if constexpr (std::is_pointer_v<Plain> &&
                      std::is_base_of_v<Component, std::remove_pointer_t<Plain>>)
            op.component_class = &std::remove_pointer_t<Plain>::static_class_info;
        op.call = [fn](Component& c, const Argument& a) {
            Plain value{};
            if (!detail::ArgumentOf<Plain>::get(a, value)) return false;
            (static_cast<C&>(c).*fn)(value);
            return true;
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

  private:
    ClassInfo& info_;
};

template <class T>
const ClassInfo& register_class(const char* name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    if constexpr (!std::is_abstract_v<T>)
        info->create = [] { return std::unique_ptr<Component>(new T()); };
    info->is_instance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    using Hook = void (Component::*)();
    if constexpr (!std::is_same_v<decltype(&T::update), Hook>) info->hooks |= hook_update;
    if constexpr (!std::is_same_v<decltype(&T::late_update), Hook>) info->hooks |= hook_late_update;
    if constexpr (!std::is_same_v<decltype(&T::fixed_update), Hook>)
        info->hooks |= hook_fixed_update;
    if constexpr (!std::is_same_v<decltype(&T::on_input_event), Hook>)
        info->hooks |= hook_input_event;
    ClassInfo& stored = Registry::global().add(std::move(info));
    ClassBuilder<T> builder(stored);
    T::describe(builder);
    return stored;
}

}  // namespace engine

#define ENGINE_JOIN_INNER(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_INNER(a, b)
#define ENGINE_REGISTER(Type)                                                                      \
    const ::engine::ClassInfo& Type::static_class_info() {                                         \
        static const ::engine::ClassInfo& info = ::engine::register_class<Type>(#Type);            \
        return info;                                                                               \
    }                                                                                              \
    namespace {                                                                                    \
    [[maybe_unused]] const ::engine::ClassInfo& ENGINE_JOIN(engine_registered_,                    \
                                                            __LINE__) = Type::static_class_info(); \
    }
