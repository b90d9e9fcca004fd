/*
 * Reads a text script of taps and drags and replays it as touches on numbered frames, the first
 * being frame 0. load() splits each line into words, parse_command() checks them and appends a
 * command, and the first bad line ends the load with its reason. feed() keeps no state between
 * calls: it works out from the frame number alone which touch is due. It therefore has to run once
 * for each frame, in step and before the world's tick; a skipped number loses its touches.
 */
#include "app/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "engine/core/world.h"
#include "engine/render/render.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/float_text.h"
#include "engine/ui/ui_rect.h"

namespace {
// Scripted touches all carry this one id, so commands in a script should not overlap: a tap holds
// the finger for its own frame and the next.
constexpr int script_finger = 7;

void touch(engine::World& world, engine::RawInputEvent::Kind kind, engine::Vec2 at) {
    world.input().queue({kind, script_finger, at, engine::Key::none});
}

// Past these a script is surely a typo, and the frame sums in feed() stay far from overflow.
constexpr long last_frame = 100'000'000;  // about 19 days at 60 frames a second
constexpr long longest_drag = 1'000'000;
constexpr float farthest_point = 1e6f;

// The whole word has to be used up: "12x" stops at the x and is refused. out may already be
// overwritten when this returns false, so callers drop the command.
bool whole_number(const std::string& word, long low, long high, long& out) {
    auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size() && out >= low && out <= high;
}

bool screen_number(const std::string& word, float& out) {
    auto v = engine::text_to_float(word);
    // NaN needs the isfinite test, since comparing it with the limit is false and would let it
    // through.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > farthest_point) return false;
    out = *v;
    return true;
}

// One command from the words of a line; "" when it is good, else what is wrong.
std::string parse_command(const std::vector<std::string>& words, const std::string& line,
                          std::vector<InputScript::Command>& out) {
    InputScript::Command c;
    // words[0] exists because load() skips lines without words.
    if (!whole_number(words[0], 0, last_frame, c.frame))
        return "the frame \"" + words[0] + "\" is not a whole number from 0 to " +
               std::to_string(last_frame);
    if (words.size() < 2) return "no command after the frame";
    const std::string& kind = words[1];
    if (kind == "tap-object") {
        c.kind = InputScript::Command::Kind::tap_object;
        // The rest of the line: object names may hold spaces ("Toys Sprite_18").
        std::size_t at = line.find("tap-object") + std::strlen("tap-object");
        // Cut from the line rather than joined from the words, so that spaces inside a name stay
        // as written. The first word is a number by now, so the first match is the command itself.
        c.object = line.substr(at);
        while (!c.object.empty() && (c.object.front() == ' ' || c.object.front() == '\t'))
            c.object.erase(0, 1);
        // A file with Windows line endings leaves a carriage return here; the other commands lose
        // it when the line is split into words.
        while (!c.object.empty() &&
               (c.object.back() == ' ' || c.object.back() == '\t' || c.object.back() == '\r'))
            c.object.pop_back();
        if (c.object.empty()) return "no object name";
    } else if (kind == "tap" || kind == "drag") {
        const std::size_t numbers = kind == "tap" ? 2 : 5;
        if (words.size() != 2 + numbers)
            return kind + " takes " + std::to_string(numbers) + " numbers, not " +
                   std::to_string(words.size() - 2);
        float* points[] = {&c.from.x, &c.from.y, &c.to.x, &c.to.y};
        // A tap fills only the first two, its from point. In "10 drag 0 0 100 50 4" the four
        // coordinates land here and the 4, words[6], is read below as the length in frames.
        for (std::size_t k = 0; k < std::min<std::size_t>(numbers, 4); ++k)
            if (!screen_number(words[2 + k], *points[k]))
                return "\"" + words[2 + k] + "\" is not a screen position";
        if (kind == "drag") {
            c.kind = InputScript::Command::Kind::drag;
            if (!whole_number(words[6], 1, longest_drag, c.frames))
                return "the drag's frames \"" + words[6] + "\" are not a whole number from 1 to " +
                       std::to_string(longest_drag);
        }
    } else {
        return "unknown command \"" + kind + "\"";
    }
    out.push_back(c);
    return {};
}

}  // namespace

std::optional<engine::Vec2> screen_point_of(engine::World& world, const std::string& name) {
    engine::Object* object = world.find(name);
    if (!object) return std::nullopt;
    // A UI object is touched at the centre of its rectangle: x 100 with width 40 gives 120.
    // Anything else is placed by projecting its world position.
    if (auto* rect = object->get_component<engine::UiRect>()) {
        engine::Rect r = rect->screen_rect();
        return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
    }
    return world.service<engine::Render>().world_to_screen(object->position().xy());
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file,
                                             std::string& error) {
    // Read whole and without waiting, so a pipe named by mistake cannot hold the start.
    std::string read_error;
    const auto text = engine::read_file(file, &read_error, 16 << 20);
    if (!text) {
        error = "cannot read the input script: " + read_error;
        return std::nullopt;
    }
    InputScript script;
    std::istringstream lines(*text);
    std::string line;
    for (long number = 1; std::getline(lines, line); ++number) {
        // Kept so that the error can quote the line with its comment, which is cut off next.
        const std::string as_written = line;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;  // blank or comment line
        std::string why = parse_command(words, line, script.commands_);
        if (!why.empty()) {
            error = file.string() + ":" + std::to_string(number) + ": " + why + " in \"" +
                    as_written +
                    "\" (expected \"FRAME tap X Y\", \"FRAME tap-object NAME\" or "
                    "\"FRAME drag X1 Y1 X2 Y2 FRAMES\")";
            return std::nullopt;
        }
    }
    return script;
}

void InputScript::feed(engine::World& world, long frame) {
    using Kind = engine::RawInputEvent::Kind;
    for (const Command& c : commands_) {
        if (c.kind == Command::Kind::drag) {
            // A drag of 4 frames from frame 10 presses at 10, moves on 11 to 14 and lifts at 15,
            // hence the one extra step.
            long step = frame - c.frame;
            if (step < 0 || step > c.frames + 1) continue;
            // Held at 1 on the lifting step, so the finger lifts exactly at the end point; step 2
            // of 4 gives 0.5, halfway. The parser's minimum of 1 frame keeps the divisor from
            // being zero.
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
        // A tap presses on its frame and lifts on the next.
        if (frame != c.frame && frame != c.frame + 1) continue;
        std::optional<engine::Vec2> at = c.from;
        if (c.kind == Command::Kind::tap_object) {
            // Looked up on both frames, so the lift follows an object that has moved since the
            // press.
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
