"""Small builders for the objects and components of scene files, shared by the generators."""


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
