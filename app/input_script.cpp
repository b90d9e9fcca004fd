#include "app/input_script.h"

#include <fstream>
#include <sstream>

#include "engine/core/world.h"
#include "engine/render/render.h"
#include "engine/ui/ui_rect.h"

namespace {
constexpr int script_finger = 7;

void touch(engine::World& world, engine::RawInputEvent::Kind kind, engine::Vec2 at) {
    world.input().queue({kind, script_finger, at, engine::Key::none});
}

std::optional<engine::Vec2> screen_point_of(engine::World& world, const std::string& name) {
    engine::Object* object = world.find(name);
    if (!object) return std::nullopt;
    if (auto* rect = object->get_component<engine::UiRect>()) {
        engine::Rect r = rect->screen_rect();
        return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
    }
    return world.service<engine::Render>().world_to_screen(object->position().xy());
}
}  // namespace

std::optional<InputScript> InputScript::load(const std::filesystem::path& file,
                                             std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the input script " + file.string();
        return std::nullopt;
    }
    InputScript script;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Command c;
        std::string kind;
        if (!(words >> c.frame)) continue;  // blank or comment line
        bool ok = static_cast<bool>(words >> kind) && c.frame >= 0;
        if (ok && kind == "tap") {
            c.kind = Command::Kind::tap;
            ok = static_cast<bool>(words >> c.from.x >> c.from.y);
        } else if (ok && kind == "tap-object") {
            c.kind = Command::Kind::tap_object;
            // The rest of the line: object names may hold spaces ("Toys Sprite_18").
            std::getline(words >> std::ws, c.object);
            while (!c.object.empty() && (c.object.back() == ' ' || c.object.back() == '\r'))
                c.object.pop_back();
            ok = !c.object.empty();
        } else if (ok && kind == "drag") {
            c.kind = Command::Kind::drag;
            ok = static_cast<bool>(words >> c.from.x >> c.from.y >> c.to.x >> c.to.y >> c.frames) &&
                 c.frames >= 1;
        } else {
            ok = false;
        }
        if (!ok) {
            error = file.string() + ":" + std::to_string(number) +
                    ": expected \"FRAME tap X Y\", \"FRAME tap-object NAME\" or \"FRAME drag X1 Y1 "
                    "X2 Y2 FRAMES\"";
            return std::nullopt;
        }
        script.commands_.push_back(c);
    }
    return script;
}

void InputScript::feed(engine::World& world, long frame) {
    using Kind = engine::RawInputEvent::Kind;
    for (const Command& c : commands_) {
        if (c.kind == Command::Kind::drag) {
            long step = frame - c.frame;
            if (step < 0 || step > c.frames + 1) continue;
            float t = static_cast<float>(step > c.frames ? c.frames : step) /
                      static_cast<float>(c.frames);
            engine::Vec2 at = c.from + (c.to - c.from) * t;
            if (step == 0)
                touch(world, Kind::touch_down, at);
            else if (step <= c.frames)
                touch(world, Kind::touch_move, at);
            else
                touch(world, Kind::touch_up, at);
            continue;
        }
        if (frame != c.frame && frame != c.frame + 1) continue;
        std::optional<engine::Vec2> at = c.from;
        if (c.kind == Command::Kind::tap_object) {
            at = screen_point_of(world, c.object);
            if (!at) {
                if (frame == c.frame)
                    world.log().write("script: no active object \"" + c.object + "\" to tap");
                continue;
            }
        }
        touch(world, frame == c.frame ? Kind::touch_down : Kind::touch_up, *at);
    }
}
