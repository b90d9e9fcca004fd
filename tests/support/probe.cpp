/*
 * Registers the two test components with their fields and operations under the names scenes and
 * bindings use, and holds the journal and action table shared by all probes. Hooks and operations
 * go through record(), which writes the entry and then runs any matching action.
 */
#include "tests/support/probe.h"

#include "engine/core/binding_codec.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/storage/float_text.h"

namespace testing_support {

ENGINE_REGISTER(test_probe)
void test_probe::describe(engine::ClassBuilder<test_probe>& c) {
    c.field("label", &test_probe::label);
    c.field("count", &test_probe::count);
    c.field("amount", &test_probe::amount);
    c.field("flag", &test_probe::flag);
    c.field("offset", &test_probe::offset);
    c.field("target", &test_probe::target);
    c.field("partner", &test_probe::partner);
    c.field("picture", &test_probe::picture);
    c.operation("fn_none", &test_probe::fn_none);
    c.operation("fn_int", &test_probe::fn_int);
    c.operation("fn_float", &test_probe::fn_float);
    c.operation("fn_text", &test_probe::fn_text);
    c.operation("fn_flag", &test_probe::fn_flag);
    c.operation("fn_object", &test_probe::fn_object);
    c.operation("fn_component", &test_probe::fn_component);
}

ENGINE_REGISTER(test_other)
void test_other::describe(engine::ClassBuilder<test_other>& c) {
    c.field("value", &test_other::value);
    c.field("on_tap", &test_other::on_tap);
    c.operation("fire", &test_other::fire);
}

void test_other::fire() {
    // Bindings run in list order, each given the world's log.
    for (const auto& b : on_tap) b.invoke(world().log());
}

// One string for the whole process, so entries carry over from test to test until reset() is
// called.
std::string& test_probe::journal() {
    static std::string text;
    return text;
}

void test_probe::note(std::string_view entry) {
    std::string& j = journal();
    if (!j.empty()) j += ' ';
    j += entry;
}

std::map<std::string, std::function<void(test_probe&)>>& test_probe::actions() {
    static std::map<std::string, std::function<void(test_probe&)>> table;
    return table;
}

// Clears both, since a leftover action would fire for any later probe with the same label and
// hook.
void test_probe::reset() {
    journal().clear();
    actions().clear();
}

void test_probe::fn_float(float v) {
    record("fn_float(" + engine::float_to_text(v) + ")");
}

// A probe labelled "a" in update() gives "a.update", used both as journal entry and as lookup key.
void test_probe::record(const std::string& hook) {
    std::string key = label + "." + hook;
    note(key);
    // find() rather than [], which would add an empty action for every hook.
    auto it = actions().find(key);
    if (it == actions().end()) return;
    // Copied: the action may replace itself in the table.
    auto action = it->second;
    // The last statement, so nothing here reads the probe after its action has run.
    action(*this);
}

}  // namespace testing_support
