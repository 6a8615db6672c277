"""Pictures another area draws, set into a menu picture: the tour shows the
play screen's controls exactly as the play screen draws them, so a change to
a button there shows in the tour too."""
import importlib.util
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_sources = {}


def _from_here(module):
    origin = getattr(module, "__file__", None) or ""
    return os.path.dirname(os.path.abspath(origin)) == HERE


def _load(art, area, source):
    """The pictures the area's source makes, by name; its own helpers (its
    _shapes) load beside it while the menus' helpers of the same name step
    aside, for as long as it runs."""
    folder = os.path.join(os.path.dirname(HERE), area)
    ours = {name: m for name, m in sys.modules.items() if _from_here(m)}
    for name in ours:
        del sys.modules[name]
    before = set(sys.modules)
    sys.path.insert(0, folder)
    try:
        spec = importlib.util.spec_from_file_location(f"tb_borrowed_{area}_{source}",
                                                      os.path.join(folder, source + ".py"))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        made = {p.name: p for p in module.pictures(art)}
    finally:
        sys.path.pop(0)
        for name in set(sys.modules) - before:
            del sys.modules[name]
        sys.modules.update(ours)
    return made


def picture(art, area, source, name):
    """The picture NAME that pictures/AREA/SOURCE.py makes."""
    key = (area, source)
    if key not in _sources:
        _sources[key] = _load(art, area, source)
    try:
        return _sources[key][name]
    except KeyError:
        raise KeyError(f"{area}/{source}.py makes no picture {name}") from None


ROOT = re.compile(r"^\s*<svg\b[^>]*>|</svg>\s*$")
IDS = re.compile(r'\bid="([^"]+)"')


def place(art, area, source, name, cx, cy, scale=1.0, frame=0, uid=""):
    """The picture drawn with its centre at (cx, cy), scaled; its ids get a
    prefix of their own so two copies never share a clip path."""
    pic = picture(art, area, source, name)
    body = ROOT.sub("", pic.frames[frame % len(pic.frames)])
    prefix = f"b{uid}_{name}_"
    for ident in set(IDS.findall(body)):
        body = (body.replace(f'id="{ident}"', f'id="{prefix}{ident}"')
                .replace(f"url(#{ident})", f"url(#{prefix}{ident})")
                .replace(f'href="#{ident}"', f'href="#{prefix}{ident}"'))
    x, y = cx - pic.width * scale / 2, cy - pic.height * scale / 2
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({scale:.3f})">{body}</g>'
