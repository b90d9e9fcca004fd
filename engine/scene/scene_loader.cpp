/*
 * Turns parsed JSON into detached object trees in two passes. build() walks a node recursively,
 * creating the object, its transform, components and children, while field loaders may queue work
 * through defer(). resolve_all() then runs that queue once the roots are registered with
 * add_top(), so a reference can point at an object that comes later in the file. A template gets a
 * reader of its own, which builds and resolves its tree before the outer node's keys are applied
 * over it. A failure at any depth records one message and unwinds as false or null to the public
 * functions.
 */
#include "engine/scene/scene_loader.h"

#include "engine/core/content_number.h"
#include "engine/core/describe.h"
#include "engine/core/object_template.h"
#include "engine/core/world_internals.h"

namespace engine {

namespace {

using nlohmann::json;

// One lookup per key (contains() then operator[] would search the object twice).
const json* member(const json& node, const char* key) {
    // find() gives end() for a node that is not an object too, so both cases come back as null.
    // The pointer refers into the document and is valid as long as that is.
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

// One reader per file: builds the tree, then resolves the references of the whole file.
class FileReader final : public LoadContext {
  public:
    FileReader(World& world, std::string_view file) : world_(world), file_(file) {}

    Object* self() const override { return self_; }
    // Copies path_, key_ and self_ as they stand now, so they must be set before each
    // field->load(). The fixup can then report its error against that field and resolve "." from
    // its object.
    void defer(std::function<bool(std::string&)> fixup) override {
        fixups_.push_back({std::move(fixup), path_, key_, self_});
    }
    // Relative paths depend on resolving_self_, which resolve_all() sets for each fixup; before
    // that they give null. For "/tab/tab_bg" the slash is found at 3, top is "tab" and find_path()
    // gets "tab_bg"; "/tab" has no second slash and gives the root itself.
    Object* resolve(std::string_view path) override {
        if (path == ".") return resolving_self_;
        if (path.rfind("./", 0) == 0)
            return resolving_self_ ? resolving_self_->find_path(path.substr(2)) : nullptr;
        if (path.empty() || path[0] != '/') return nullptr;
        path.remove_prefix(1);
        std::size_t slash = path.find('/');
        std::string_view top = path.substr(0, slash);
        // The first root with the name decides. If two share it and the path does not exist under
        // the first, the second is not tried.
        for (Object* o : tops_)
            if (o->name() == top)
                return slash == std::string_view::npos ? o : o->find_path(path.substr(slash + 1));
        return nullptr;
    }
    // Quiet lookups: a missing asset makes the file fail with its own single line.
    const Sprite* sprite(std::string_view p) override { return world_.assets().sprite(p, false); }
    const AudioClip* clip(std::string_view p) override { return world_.assets().clip(p, false); }
    const ObjectTemplate* object_template(std::string_view p) override {
        return world_.assets().object_template(p, false);
    }

    std::unique_ptr<Object> build(const json& node, const std::string& parent_path, int depth);
    bool resolve_all();
    void add_top(Object* o) { tops_.push_back(o); }
    const std::string& error() const { return error_; }

  private:
    // Keeps the first message and returns false, so a caller can report and leave in one
    // statement; build() adds a comma and nullptr for the same purpose. An empty path is printed
    // as "/".
    bool fail(const std::string& path, const std::string& key, const std::string& what) {
        if (error_.empty())
            error_ = "[" + file_ + "] " + (path.empty() ? "/" : path) +
                     (key.empty() ? "" : ": " + key) + ": " + what;
        return false;
    }
    bool read_transform(Object& o, const json& node, const std::string& path);
    bool read_component(Object& o, const json& node, const std::string& path, std::size_t index);
    bool apply_overrides(Object& o, const json& set, const std::string& path);

    // self is a plain pointer, so the object has to stay alive until resolve_all() has run.
    struct Fixup {
        std::function<bool(std::string&)> run;
        std::string path, key;
        Object* self;
    };
    World& world_;
    std::string file_;
    // Not owned: the trees belong to whoever called build().
    std::vector<Object*> tops_;
    std::vector<Fixup> fixups_;
    std::string error_;
    // The field being loaded, read by defer() and self(); resolving_self_ plays the same part
    // while fixups run.
    std::string path_, key_;
    Object* self_ = nullptr;
    Object* resolving_self_ = nullptr;
    // The templates being expanded around this file, outermost first: one that names any of
    // them again would expand for ever.
    std::vector<std::string> including_;
};

// A key that is absent leaves the transform alone, so an object made from a template keeps the
// template's value. A key that is present replaces the whole vector: f starts from fixed defaults,
// not from the current transform.
bool FileReader::read_transform(Object& o, const json& node, const std::string& path) {
    std::string err;
    if (const json* p = member(node, "position")) {
        float f[3] = {0, 0, 0};
        if (!load_floats(*p, f, 2, 3, err)) return fail(path, "position", err);
        o.transform.position = {f[0], f[1], f[2]};
    }
    if (const json* r = member(node, "rotation")) {
        if (!r->is_number()) return fail(path, "rotation", "expected a number of degrees");
        if (!read_content_number(*r, o.transform.rotation, err)) return fail(path, "rotation", err);
    }
    if (const json* scale = member(node, "scale")) {
        const json& s = *scale;
        // A single number scales x and y alike and leaves z at 1: 2 becomes {2, 2, 1}.
        if (s.is_number()) {
            float v = 1;
            if (!read_content_number(s, v, err)) return fail(path, "scale", err);
            o.transform.scale = {v, v, 1};
        } else {
            float f[3] = {1, 1, 1};
            if (!load_floats(s, f, 2, 3, err)) return fail(path, "scale", err);
            o.transform.scale = {f[0], f[1], f[2]};
        }
    }
    return true;
}

bool FileReader::read_component(Object& o, const json& node, const std::string& path,
                                std::size_t index) {
    // Errors name the component by position until its type is known, and by type after that.
    std::string at = "components[" + std::to_string(index) + "]";
    const json* type_node = node.is_object() ? member(node, "type") : nullptr;
    if (!type_node || !type_node->is_string())
        return fail(path, at, "expected an object with a \"type\"");
    const std::string& type = type_node->get_ref<const std::string&>();
    const ClassInfo* info = Registry::global().find(type);
    if (!info) return fail(path, at, "unknown behaviour \"" + type + "\"");
    if (!info->create) return fail(path, at, "\"" + type + "\" cannot be created");
    // Attached before its fields are read, so a bad field leaves a half-loaded component on the
    // object. That is harmless because build() then drops the whole object.
    Component* c = detail::WorldInternals::add_component(world_, o, info->create());
    // nlohmann::json keeps object keys sorted, so fields load in alphabetical order and not in the
    // order written in the file.
    for (auto& [key, value] : node.items()) {
        if (key == "type") continue;
        if (key == "enabled") {
            if (!value.is_boolean()) return fail(path, type + ".enabled", "expected true or false");
            detail::WorldInternals::set_component_enabled(world_, *c, value.get<bool>());
            continue;
        }
        const FieldInfo* field = info->find_field(key);
        if (!field) return fail(path, type, "unknown field \"" + key + "\"");
        path_ = path;
        key_ = type + "." + key;
        self_ = &o;
        std::string err;
        if (!field->load(*c, value, *this, err)) return fail(path, type + "." + key, err);
    }
    return true;
}

// "set": {"Type": {"field": value}} changes fields of the first component of that type,
// for objects made from a template.
bool FileReader::apply_overrides(Object& o, const json& set, const std::string& path) {
    if (!set.is_object()) return fail(path, "set", "expected {\"Type\": {\"field\": value}}");
    for (auto& [type, fields] : set.items()) {
        const ClassInfo* info = Registry::global().find(type);
        if (!info) return fail(path, "set", "unknown behaviour \"" + type + "\"");
        Component* target = nullptr;
        // is_a() lets a base type's name select a component of a derived type; the first match in
        // component order is the one changed.
        for (auto& c : o.components())
            if (c->class_info().is_a(*info)) {
                target = c.get();
                break;
            }
        if (!target) return fail(path, "set." + type, "no such component on the object");
        if (!fields.is_object()) return fail(path, "set." + type, "expected an object of fields");
        for (auto& [key, value] : fields.items()) {
            if (key == "enabled" && value.is_boolean()) {
                detail::WorldInternals::set_component_enabled(world_, *target, value.get<bool>());
                continue;
            }
            // Looked up on the component's actual class and not on info, so a derived class's own
            // fields can be set under the base type's name.
            const FieldInfo* field = target->class_info().find_field(key);
            if (!field) return fail(path, "set." + type, "unknown field \"" + key + "\"");
            path_ = path;
            key_ = type + "." + key;
            self_ = &o;
            std::string err;
            if (!field->load(*target, value, *this, err))
                return fail(path, "set." + type + "." + key, err);
        }
    }
    return true;
}

// Returns null once an error is recorded, and the partly built object is freed with its
// unique_ptr. Roots are built with an empty parent_path, so their paths read "/tab" and a child's
// "/tab/tab_bg".
std::unique_ptr<Object> FileReader::build(const json& node, const std::string& parent_path,
                                          int depth) {
    static const std::string_view known[] = {"name",     "tag",   "active",     "position",
                                             "rotation", "scale", "components", "children",
                                             "template", "set",   "comment"};
    // Children and templates both pass depth + 1, so they share one limit: depth 64 is still
    // built, 65 fails.
    if (depth > 64) return fail(parent_path, "children", "nested too deeply"), nullptr;
    if (!node.is_object()) return fail(parent_path, "", "expected an object"), nullptr;
    const json* name_node = member(node, "name");
    if (!name_node || !name_node->is_string())
        return fail(parent_path, "name", "every object needs a name"), nullptr;
    const std::string& name = name_node->get_ref<const std::string&>();
    std::string path = parent_path + "/" + name;
    // Checked before anything is created, so a misspelt key fails the file instead of being
    // ignored.
    for (auto& [key, value] : node.items()) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || key == k;
        if (!ok) return fail(path, key, "unknown key"), nullptr;
    }

    std::unique_ptr<Object> object;
    if (const json* tp = member(node, "template")) {
        if (!tp->is_string()) return fail(path, "template", "expected a template path"), nullptr;
        const std::string& wanted = tp->get_ref<const std::string&>();
        for (const std::string& outer : including_)
            if (outer == wanted)
                return fail(path, "template", "\"" + wanted + "\" includes itself"), nullptr;
        std::string why;
        const ObjectTemplate* t = world_.assets().object_template(wanted, false, &why);
        if (!t) return fail(path, "template", "template \"" + wanted + "\": " + why), nullptr;
        // The template's own references are resolved inside the template, like a copy.
        FileReader inner(world_, t->path);
        // The inner reader gets its own copy of the list, so two siblings may use the same
        // template; naming it again inside itself is what gets refused.
        inner.including_ = including_;
        inner.including_.push_back(t->path);
        object = inner.build(t->tree, "", depth + 1);
        // Resolved before the outer node adds children or overrides, so the template's absolute
        // paths search its own tree alone. If this fails, the inner message, with its own file and
        // path, becomes the last part of the outer one.
        if (object) {
            inner.add_top(object.get());
            if (!inner.resolve_all()) object.reset();
        }
        if (!object) return fail(path, "template", inner.error()), nullptr;
        // Renamed after the inner references are resolved, since their absolute paths start with
        // the root name written in the template.
        object->set_name(name);
    } else {
        object = detail::WorldInternals::make_detached_object(world_, name);
    }
    if (const json* tag = member(node, "tag")) {
        if (!tag->is_string()) return fail(path, "tag", "expected a string"), nullptr;
        object->set_tag(tag->get<std::string>());
    }
    if (const json* active = member(node, "active")) {
        if (!active->is_boolean()) return fail(path, "active", "expected true or false"), nullptr;
        object->set_active(active->get<bool>());
    }
    if (!read_transform(*object, node, path)) return nullptr;
    if (const json* components = member(node, "components")) {
        const json& list = *components;
        if (!list.is_array()) return fail(path, "components", "expected a list"), nullptr;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!read_component(*object, list[i], path, i)) return nullptr;
    }
    // These join the children that came with a template; nothing here removes those.
    if (const json* children = member(node, "children")) {
        const json& list = *children;
        if (!list.is_array()) return fail(path, "children", "expected a list"), nullptr;
        for (const auto& child : list) {
            auto built = build(child, path, depth + 1);
            if (!built) return nullptr;
            object->adopt_child(std::move(built));
        }
    }
    // Applied last, so it can reach components from the template as well as those listed on this
    // node.
    if (const json* set = member(node, "set"); set && !apply_overrides(*object, *set, path))
        return nullptr;
    return object;
}

// Call it after add_top() has been given every root, or absolute paths to the others come back
// null. Stops at the first fixup that fails.
bool FileReader::resolve_all() {
    for (auto& f : fixups_) {
        resolving_self_ = f.self;
        std::string err;
        if (!f.run(err)) return fail(f.path, f.key, err);
    }
    fixups_.clear();
    return true;
}

}  // namespace

// out is appended to only after every object is built and every reference resolved. On failure it
// is left as it was, error is set and the trees built so far are destroyed.
bool build_scene_objects(World& world, const json& document, std::string_view file,
                         std::vector<std::unique_ptr<Object>>& out, std::string& error) {
    // Declared first and so released last: the guard is still held when a failed build destroys
    // its objects.
    detail::WorldInternals::BuildGuard guard(world);
    FileReader reader(world, file);
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) when a short
        // literal is assigned or prepended to a string here.
        error.clear();
        error += '[';
        error += file;
        error += "] /: objects: expected {\"objects\": [...]}";
        return false;
    }
    std::vector<std::unique_ptr<Object>> built;
    for (const auto& node : document["objects"]) {
        auto o = reader.build(node, "", 0);
        if (!o) {
            error = reader.error();
            return false;
        }
        // The pointer stays good when built grows or is moved into out, since that moves the
        // unique_ptr and not the object.
        reader.add_top(o.get());
        built.push_back(std::move(o));
    }
    if (!reader.resolve_all()) {
        error = reader.error();
        return false;
    }
    for (auto& o : built) out.push_back(std::move(o));
    return true;
}

// The tree's single root is registered like a scene's, so its own absolute paths begin with the
// root's name. Returns null with error set on failure; on success error is not touched.
std::unique_ptr<Object> build_object_tree(World& world, const json& tree, std::string_view file,
                                          std::string& error) {
    detail::WorldInternals::BuildGuard guard(world);
    FileReader reader(world, file);
    auto o = reader.build(tree, "", 0);
    if (o) {
        reader.add_top(o.get());
        if (!reader.resolve_all()) o.reset();
    }
    if (!o) error = reader.error();
    return o;
}

}  // namespace engine
