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
#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/load_context.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace engine {

// Reading and copying one field type. Specialise for new field types. The readers of the
// common types live in describe.cpp, so that a behaviour's source need not compile the JSON
// library; a codec of its own that reads JSON includes <nlohmann/json.hpp> itself.
template <class T, class Enable = void>
struct FieldCodec;

// A field type read by a function in describe.cpp and copied by assignment.
template <class T>
struct PlainFieldCodec {
    static bool load(T& v, const nlohmann::json& j, LoadContext& ctx, std::string& error);
    static void copy(T& d, const T& s, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<int> : PlainFieldCodec<int> {};
template <>
struct FieldCodec<float> : PlainFieldCodec<float> {};
template <>
struct FieldCodec<bool> : PlainFieldCodec<bool> {};
template <>
struct FieldCodec<std::string> : PlainFieldCodec<std::string> {};
template <>
struct FieldCodec<Vec2> : PlainFieldCodec<Vec2> {};
template <>
struct FieldCodec<Vec3> : PlainFieldCodec<Vec3> {};
// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> : PlainFieldCodec<Color> {};
template <>
struct FieldCodec<const Sprite*> : PlainFieldCodec<const Sprite*> {};
template <>
struct FieldCodec<const AudioClip*> : PlainFieldCodec<const AudioClip*> {};
template <>
struct FieldCodec<const ObjectTemplate*> : PlainFieldCodec<const ObjectTemplate*> {};

// The readers, declared here so that every source sees them as specialisations; their
// definitions are in describe.cpp.
template <>
bool PlainFieldCodec<int>::load(int& v, const nlohmann::json& j, LoadContext& ctx,
                                std::string& error);
template <>
bool PlainFieldCodec<float>::load(float& v, const nlohmann::json& j, LoadContext& ctx,
                                  std::string& error);
template <>
bool PlainFieldCodec<bool>::load(bool& v, const nlohmann::json& j, LoadContext& ctx,
                                 std::string& error);
template <>
bool PlainFieldCodec<std::string>::load(std::string& v, const nlohmann::json& j, LoadContext& ctx,
                                        std::string& error);
template <>
bool PlainFieldCodec<Vec2>::load(Vec2& v, const nlohmann::json& j, LoadContext& ctx,
                                 std::string& error);
template <>
bool PlainFieldCodec<Vec3>::load(Vec3& v, const nlohmann::json& j, LoadContext& ctx,
                                 std::string& error);
template <>
bool PlainFieldCodec<Color>::load(Color& v, const nlohmann::json& j, LoadContext& ctx,
                                  std::string& error);
template <>
bool PlainFieldCodec<const Sprite*>::load(const Sprite*& v, const nlohmann::json& j,
                                          LoadContext& ctx, std::string& error);
template <>
bool PlainFieldCodec<const AudioClip*>::load(const AudioClip*& v, const nlohmann::json& j,
                                             LoadContext& ctx, std::string& error);
template <>
bool PlainFieldCodec<const ObjectTemplate*>::load(const ObjectTemplate*& v, const nlohmann::json& j,
                                                  LoadContext& ctx, std::string& error);

// "[i]: error", built out of line: g++ 12 at -O3 sees a false overlap (-Wrestrict) in the
// inlined chain of string additions.
std::string prefix_index(std::size_t index, const std::string& error);

// A list of min_count to max_count numbers, into out.
bool load_floats(const nlohmann::json& j, float* out, int min_count, int max_count,
                 std::string& error);

// One of a fixed set of words: the index of the word `j` holds, or false with an error that
// lists them ("expected "a", "b" or "c"").
bool load_word(const nlohmann::json& j, const char* const* words, std::size_t count, int& index,
               std::string& error);

// An enum field written as one of a fixed set of words.
template <class E>
bool load_choice(E& v, const nlohmann::json& j,
                 std::initializer_list<std::pair<const char*, E>> choices, std::string& error) {
    std::vector<const char*> words;
    for (const auto& c : choices) words.push_back(c.first);
    int index = 0;
    if (!load_word(j, words.data(), words.size(), index, error)) return false;
    v = (choices.begin() + index)->second;
    return true;
}

// An object path ("/root/child" from the top of the file, "." for the carrier) resolved once
// the whole tree exists; null leaves `found` unset and calls nothing.
bool load_object_path(
    const nlohmann::json& j, LoadContext& ctx, bool& is_null,
    std::function<bool(Object*, const std::string& path, std::string& error)> found,
    std::string& error);

// A JSON list of at most max_size entries: its size, and its entries one by one.
bool check_list(const nlohmann::json& j, std::size_t max_size, std::size_t& size,
                std::string& error);
const nlohmann::json& list_entry(const nlohmann::json& j, std::size_t index);

// A reference to an object, by path, or null.
template <>
struct FieldCodec<Ref<Object>> {
    static bool load(Ref<Object>& v, const nlohmann::json& j, LoadContext& ctx, std::string& error);
    static void copy(Ref<Object>& d, const Ref<Object>& s, const CopyContext& ctx) {
        d = ctx.remap(s.get());
    }
};

// A reference to a component: the path of its object; the first component of the field's
// type on that object is taken.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool load(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
        Ref<T>* slot = &v;
        bool is_null = false;
        bool ok = load_object_path(
            j, ctx, is_null,
            [slot](Object* o, const std::string& path, std::string& err) {
                T* c = o->get_component<T>();
                if (!c)
                    return err = "no " + T::static_class_info().name + " on \"" + path + "\"",
                           false;
                *slot = c;
                return true;
            },
            error);
        if (is_null) v.reset();
        return ok;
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
        std::size_t size = 0;
        if (!check_list(j, static_cast<std::size_t>(-1), size, error)) return false;
        // Sized before loading: deferred references point into the elements.
        v.clear();
        v.resize(size);
        for (std::size_t i = 0; i < size; ++i)
            if (!FieldCodec<T>::load(v[i], list_entry(j, i), ctx, error))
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
        std::size_t size = 0;
        if (!check_list(j, N, size, error)) return false;
        for (std::size_t i = 0; i < size; ++i)
            if (!FieldCodec<T>::load(v[i], list_entry(j, i), ctx, error))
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
