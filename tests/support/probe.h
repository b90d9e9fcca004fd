#pragma once
// A behaviour for engine tests: it writes "label.hook" to one shared journal for every
// lifecycle call and operation, then runs the action scripted for that "label.hook", so a
// test can make a callback destroy, create or activate things at a precise moment.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <vector>

#include "engine/core/binding.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace testing_support {

class test_probe : public engine::Component {
    ENGINE_CLASS(test_probe)
  public:
    // Scene-settable, for scene file tests.
    std::string label;
    int count = 0;
    float amount = 0;
    bool flag = false;
    engine::Vec3 offset;
    engine::Ref<engine::Object> target;
    engine::Ref<test_probe> partner;
    const engine::Sprite* picture = nullptr;

    // The journal, entries separated by one space.
    static std::string& journal();
    static void note(std::string_view entry);
    // Actions by "label.hook" (e.g. "a.update"); run after the hook is written down.
    static std::map<std::string, std::function<void(test_probe&)>>& actions();
    static void reset();

    void awake() override { record("awake"); }
    void start() override { record("start"); }
    void on_enable() override { record("on_enable"); }
    void on_disable() override { record("on_disable"); }
    void on_destroy() override { record("on_destroy"); }
    void update() override { record("update"); }
    void late_update() override { record("late"); }
    void fixed_update() override { record("fixed"); }

    // Operations callable by name, one per argument kind.
    void fn_none() { record("fn_none"); }
    void fn_int(int v) { record("fn_int(" + std::to_string(v) + ")"); }
    void fn_float(float v);
    void fn_text(std::string v) { record("fn_text(" + v + ")"); }
    void fn_flag(bool v) { record(v ? "fn_flag(true)" : "fn_flag(false)"); }
    void fn_object(engine::Object* o) {
        record("fn_object(" + (o ? o->name() : std::string("null")) + ")");
    }
    void fn_component(test_probe* p) {
        record("fn_component(" + (p ? p->label : std::string("null")) + ")");
    }

  private:
    void record(const std::string& hook);
};

// A second class, for "a component of another type" cases.
class test_other : public engine::Component {
    ENGINE_CLASS(test_other)
  public:
    int value = 0;
    std::vector<engine::OperationBinding> on_tap;
    // Calls every binding, as a button would on a click.
    void fire();
};

}  // namespace testing_support
