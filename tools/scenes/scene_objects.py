"""Small builders for the objects and components of scene files, shared by the generators."""
import os

# The content folder the generators write into.
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def sr(sprite, layer="Default", order=0, **kw):
    c = {"type": "SpriteRenderer", "sorting_layer": layer, "order": order}
    if sprite: c["sprite"] = sprite
    c.update(kw)
    return c


def obj(name, pos=None, comps=None, children=None, **kw):
    o = {"name": name}
    if pos is not None: o["position"] = pos
    o.update(kw)
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o


def sound(clip, **kw):
    c = {"type": "AudioSource"}
    if clip: c["clip"] = clip
    c.update(kw)
    return c


def call(target, component, operation, argument=None):
    """One operation binding of a button, tap or animation."""
    b = {"target": target, "component": component, "operation": operation}
    if argument is not None: b["argument"] = argument
    return b


def write_json(path, tree):
    import json
    with open(path, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def write_content(path, tree):
    """Writes a file of the content folder, by its path there ("scenes/Level_Veg.json")."""
    full = os.path.join(CONTENT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    write_json(full, tree)


def tap(*bindings):
    return {"type": "TapTrigger", "on_tap": list(bindings)}


def button(*bindings):
    return {"type": "Button", "on_click": list(bindings)}


# A picture that looks touchable but has no job answers a tap with this wobble on the spot
# (rotation only, so its size stays), so a child who tries it is not left wondering.
TAP_WOBBLE = "anim/tap_wobble.json"
TAP_WOBBLE_CONTROLLER = {
    "comment": "A tap's answer on a picture with no other job: a short wobble on the spot.",
    "default_state": "idle",
    "states": [{"name": "idle", "duration": 0.1},
               {"name": "x", "duration": 0.5, "tracks": [{"property": "rotation", "keys": [
                   {"time": t, "value": a} for t, a in ((0, 0), (0.1, 8), (0.25, -7), (0.4, 4), (0.5, 0))]}]}],
    "transitions": [{"from": "x", "to": "idle"}]}


def tap_wobble(*more, size=None):
    """The components that make an object wobble when tapped, then run `more` bindings; `size`
    is the touch area in local units where the picture's own is too small."""
    collider = {"type": "BoxCollider2D"}
    if size: collider["size"] = [round(v, 3) for v in size]
    return [collider, anim(TAP_WOBBLE), tap(call(".", "Animator", "play", "x"), *more)]


def anim(controller, **kw):
    c = {"type": "Animator", "controller": controller}
    c.update(kw)
    return c


def controller(name, **kw):
    """An animator that plays content/anim/<name>.json."""
    return anim("anim/" + name + ".json", **kw)


def key(t, v):
    """One key of an animation track."""
    return {"time": t, "value": v}


def alpha_key(t, a):
    """One key of a colour track that keeps white and sets only the opacity."""
    return {"time": t, "value": [1, 1, 1, a]}


def ui_picture(sprite, raycast, **kw):
    """An interface image; without a sprite it is a plain rectangle of its colour."""
    c = {"type": "Image", "raycast_target": raycast}
    if sprite: c["sprite"] = sprite
    c.update(kw)
    return c


def anchored(amin, amax, pos=(0, 0), size=(100, 100), pivot=None):
    """An interface rectangle between two anchors, optionally with its own pivot."""
    r = {"type": "UiRect", "anchor_min": list(amin), "anchor_max": list(amax),
         "anchored_position": list(pos), "size": list(size)}
    if pivot: r["pivot"] = list(pivot)
    return r


def department_camera(backdrop, pos=None):
    """A department's camera from its template, fitting the view to the scene's backdrop."""
    return obj("Main Camera", pos, template="templates/department/camera.json",
               set={"CameraScript_ScreenRatio_Height": {"BG_as_Camera_Refrence": backdrop}})


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None):
    return {"type": "UiRect", "anchor_min": list(anchor), "anchor_max": list(anchor_max or anchor),
            "anchored_position": [round(v, 3) for v in pos], "size": list(size)}


def image(sprite, raycast=True, **kw):
    c = {"type": "Image", "sprite": sprite, "raycast_target": raycast}
    c.update(kw)
    return c


def text(t, size, color):
    return {"type": "Text", "text": t, "font_size": size, "color": color}


def track(target, prop, keys, component=None):
    t = {"target": target, "property": prop, "keys": [{"time": k, "value": v} for k, v in keys]}
    if component: t["component"] = component
    return t


def state(name, tracks=(), events=(), duration=None, loop=False):
    s = {"name": name, "loop": loop, "tracks": list(tracks)}
    if events:
        s["events"] = [dict({"time": e[0], "operation": e[1]}, **({"argument": e[2]} if len(e) > 2 else {}))
                       for e in events]
    if duration is not None: s["duration"] = duration
    return s


def replay(target, at):
    """Plays an audio source that waits disabled with play_on_awake: enabling it plays it."""
    return track(target, "enabled", [(0, False), (at, True)], "AudioSource")


# The confetti sprite is white so that each piece can take one of these bright colours.
CONFETTI_COLOURS = ["#ff4d6d", "#ffb627", "#ffe23d", "#3ddc84", "#2ec4f0", "#8f6bff", "#ff7ac8"]


def music(clip, comment):
    """A scene's quiet music loop, started as the scene opens."""
    return obj("aud_music", comment=comment,
               comps=[{"type": "AudioSource", "clip": clip, "volume": 0.4, "loop": True, "play_on_awake": True}])


PRAISE = [f"audio/praise/{n}.ogg" for n in ("well_done", "great_job", "you_did_it", "super", "fantastic")]


def guidance(lines=(), quiet=(), praise=None, pool=PRAISE, say_first=False, idle=9):
    """The scene's spoken guidance (SpokenGuidance): its instruction sources, the first said as
    the scene opens when `say_first` (most scenes say it themselves), the last heard said again
    when the child is idle, never while an object of `quiet` is active; the `praise` source
    changes its clip among `pool` after each time it is heard."""
    c = {"type": "SpokenGuidance", "lines": list(lines), "sayFirst": say_first, "idleSeconds": idle,
         "quietWhile": list(quiet)}
    if praise:
        c.update(praise=praise, praisePool=list(pool))
    return obj("guidance", comps=[c])
