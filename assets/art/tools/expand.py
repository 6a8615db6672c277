#!/usr/bin/env python3
"""Turns the art sources into one plain SVG per picture frame and a manifest.

    expand.py SOURCE_DIR OUT_DIR

SOURCE_DIR holds palettes.ini, parts/ and pictures/<area>/; OUT_DIR receives
work/<name>/<frame>.svg and manifest.txt, which the packer renders.
The source conventions are described in assets/art/README.md.
"""

import configparser
import importlib.util
import math
import os
import re
import shutil
import sys
import xml.etree.ElementTree as ET

# Helper modules are imported from the source tree: leave no bytecode there.
sys.dont_write_bytecode = True

LANG_SUFFIX = {"tr": "tr", "en": "ing"}
NAME_RE = re.compile(r"^[A-Za-z0-9_]+$")
ROOT_RE = re.compile(r"<svg\b[^>]*>", re.S)
ATTR_RE = re.compile(r"([\w:.\-]+)\s*=\s*\"([^\"]*)\"")
FIELD_RE = re.compile(r"\{\{\s*(=?)\s*(.*?)\s*\}\}", re.S)
INCLUDE_RE = re.compile(r"\{\{\s*include\s+([\w\-]+)\s*\}\}")
ORIGINS = {
    "top-left": (0, 0), "top": (0.5, 0), "top-right": (1, 0),
    "left": (0, 0.5), "center": (0.5, 0.5), "right": (1, 0.5),
    "bottom-left": (0, 1), "bottom": (0.5, 1), "bottom-right": (1, 1),
}


METADATA = {"name", "names", "themes", "langs", "frames", "origin", "hitbox", "group"}


class _Written:
    """A number as the source wrote it: arithmetic in {{= }}, its own text in {{KEY}}."""
    def __new__(cls, value, text):
        number = super().__new__(cls, value)
        number.text = text
        return number


class WrittenFloat(_Written, float):
    pass


class WrittenInt(_Written, int):
    pass


def number_or_text(value):
    try:
        return WrittenFloat(value, value) if "." in value else WrittenInt(value, value)
    except ValueError:
        return value


class ArtError(Exception):
    pass


def load_palettes(path):
    ini = configparser.ConfigParser()
    ini.optionxform = str
    if not ini.read(path, encoding="utf-8"):
        raise ArtError(f"{path}: missing")
    palettes = {}
    for section in ini.sections():
        m = re.fullmatch(r"theme(\d+)", section)
        if not m:
            raise ArtError(f"{path}: unexpected section [{section}]")
        palettes[int(m.group(1))] = dict(ini[section])
    return palettes


# ---- helpers a frame expression may call ------------------------------------

def lerp(a, b, t):
    return a + (b - a) * t


def clamp(x, lo=0.0, hi=1.0):
    return max(lo, min(hi, x))


def wave(t):
    """0 at t=0, 1 at t=0.5, back to 0 at t=1: one smooth breath per loop."""
    return 0.5 - 0.5 * math.cos(2 * math.pi * t)


def blink(f, at, length):
    """How closed an eye is at frame f for a blink starting at `at`: 0 open, 1 shut."""
    if length <= 0 or f < at or f >= at + length:
        return 0.0
    half = length / 2
    return 1 - abs((f - at) - half) / half


EXPR_NAMES = {name: getattr(math, name) for name in
              ("sin", "cos", "tan", "pi", "sqrt", "floor", "ceil", "radians", "degrees", "atan2")}
EXPR_NAMES.update(lerp=lerp, clamp=clamp, wave=wave, blink=blink, abs=abs, min=min, max=max,
                  round=round, int=int)


def fmt(value):
    if isinstance(value, _Written):  # "08" on a label stays "08"
        return value.text
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, float):
        text = f"{value:.3f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


class Expander:
    def __init__(self, src_dir):
        self.src_dir = src_dir
        self.palettes = load_palettes(os.path.join(src_dir, "palettes.ini"))
        self.parts = {}
        parts_dir = os.path.join(src_dir, "parts")
        if os.path.isdir(parts_dir):
            for entry in sorted(os.listdir(parts_dir)):
                if entry.endswith(".svg"):
                    with open(os.path.join(parts_dir, entry), encoding="utf-8") as fh:
                        self.parts[entry[:-4]] = fh.read()

    def palette(self, theme):
        if theme not in self.palettes:
            raise ArtError(f"no palette for theme {theme}")
        return self.palettes[theme]

    def include(self, text, where, depth=0):
        if depth > 8:
            raise ArtError(f"{where}: parts include each other too deeply")

        def one(m):
            name = m.group(1)
            if name not in self.parts:
                raise ArtError(f"{where}: no part named '{name}' in parts/")
            return self.include(self.parts[name], where, depth + 1)
        return INCLUDE_RE.sub(one, text)

    def fill(self, text, values, where):
        """Replaces {{name}} by a value and {{= expression}} by its result."""
        text = self.include(text, where)

        def one(m):
            is_expr, body = m.group(1), m.group(2)
            if is_expr:
                try:
                    return fmt(eval(body, {"__builtins__": {}}, {**EXPR_NAMES, **values}))
                except Exception as exc:  # the author's typo: name the place
                    raise ArtError(f"{where}: cannot work out '{{{{= {body}}}}}': {exc}") from None
            if body not in values:
                raise ArtError(f"{where}: unknown placeholder '{{{{{body}}}}}'")
            return fmt(values[body])
        return FIELD_RE.sub(one, text)


class Picture:
    """One catalogue entry: name, size, origin, hit box and its frames' SVG text."""

    def __init__(self, name, width, height, origin, frames, hitbox=None, group="common",
                 source=""):
        self.name, self.group, self.source = name, group, source
        self.width, self.height = width, height
        self.origin = parse_origin(origin, width, height, f"{source} ({name})")
        self.hitbox = tuple(hitbox) if hitbox else (0, 0, width, height)
        self.frames = list(frames)


def parse_origin(text, width, height, where):
    if isinstance(text, (tuple, list)):
        return float(text[0]), float(text[1])
    text = text.strip()
    if text in ORIGINS:
        fx, fy = ORIGINS[text]
        return fx * width, fy * height
    try:
        x, y = (float(v) for v in text.split())
        return x, y
    except ValueError:
        raise ArtError(f"{where}: tb:origin must be one of {', '.join(ORIGINS)} or 'X Y', "
                       f"not '{text}'") from None


def numbers(text, count, where, what):
    try:
        vals = [float(v) for v in text.replace(",", " ").split()]
    except ValueError:
        vals = []
    if len(vals) != count:
        raise ArtError(f"{where}: {what} needs {count} numbers, not '{text}'")
    return vals


def strip_root(root_tag, width, height):
    """The root tag without our tb: metadata, with a viewBox so it scales to 2x."""
    attrs = [(k, v) for k, v in ATTR_RE.findall(root_tag)
             if not k.startswith("tb:") and k != "xmlns:tb"]
    if not any(k == "viewBox" for k, _ in attrs):
        attrs.append(("viewBox", f"0 0 {fmt(width)} {fmt(height)}"))
    if not any(k == "xmlns" for k, _ in attrs):
        attrs.insert(0, ("xmlns", "http://www.w3.org/2000/svg"))
    return "<svg " + " ".join(f'{k}="{v}"' for k, v in attrs) + ">"


def variant_key(theme, lang, themes):
    """'3.en', '3', 'en' or '': how tb:names and tb:KEY.variant address a variant."""
    return ".".join(k for k in (str(theme) if len(themes) > 1 or theme else None, lang) if k)


def svg_pictures(expander, path, group):
    with open(path, encoding="utf-8") as fh:
        text = fh.read()
    where = os.path.relpath(path, expander.src_dir)
    m = ROOT_RE.search(text)
    if not m:
        raise ArtError(f"{where}: no <svg> root element")
    attrs = dict(ATTR_RE.findall(m.group(0)))
    try:
        width, height = int(attrs["width"]), int(attrs["height"])
    except (KeyError, ValueError):
        raise ArtError(f"{where}: the root needs whole-pixel width and height") from None
    if "tb:origin" not in attrs:
        raise ArtError(f"{where}: the root needs tb:origin")
    stem = os.path.splitext(os.path.basename(path))[0]
    try:
        themes = [int(t) for t in attrs.get("tb:themes", "0").split()]
        frame_count = int(attrs.get("tb:frames", "1"))
    except ValueError:
        raise ArtError(f"{where}: tb:themes and tb:frames take whole numbers") from None
    for theme in themes:
        if theme not in expander.palettes:
            raise ArtError(f"{where}: no palette for theme {theme} in palettes.ini")
    langs = attrs.get("tb:langs", "").split() or [None]
    for lang in langs:
        if lang is not None and lang not in LANG_SUFFIX:
            raise ArtError(f"{where}: tb:langs takes tr and en, not '{lang}'")
    if frame_count < 1:
        raise ArtError(f"{where}: tb:frames must be at least 1")
    pairs = attrs.get("tb:names", "").split()
    if any("=" not in pair for pair in pairs):
        raise ArtError(f"{where}: tb:names takes VARIANT=NAME pairs, not '{attrs['tb:names']}'")
    explicit = dict(pair.split("=", 1) for pair in pairs)
    variant_keys = {variant_key(theme, lang, themes) for theme in themes for lang in langs}
    for key in explicit:
        if key not in variant_keys:  # a typo here would silently keep the template name
            made = " ".join(sorted(k for k in variant_keys if k)) or "none: one picture"
            raise ArtError(f"{where}: tb:names names variant '{key}', which this picture does "
                           f"not make (its variants: {made})")
    name_template = attrs.get("tb:name", stem)
    group = attrs.get("tb:group", group)
    body = text[:m.start()] + strip_root(m.group(0), width, height) + text[m.end():]
    hitbox_text = attrs.get("tb:hitbox")
    hitbox = numbers(hitbox_text, 4, where, "tb:hitbox") if hitbox_text else None

    for theme in themes:
        for lang in langs:
            key = variant_key(theme, lang, themes)
            name = explicit.get(key) or name_template.format(
                theme=theme, lang=LANG_SUFFIX.get(lang, ""))
            values = {"p." + role: colour for role, colour in expander.palette(theme).items()}
            values.update(theme=theme, lang=lang or "", n=frame_count)
            # tb:lift="8" is {{lift}} everywhere; tb:text.tr="..." is {{text}} in Turkish.
            for attr, value in attrs.items():
                if attr.startswith("tb:") and "." not in attr and attr[3:] not in METADATA:
                    values[attr[3:]] = number_or_text(value)
            # The most specific value wins: tb:text.4.en over tb:text.en.
            specific = []
            for attr, value in attrs.items():
                if attr.startswith("tb:") and "." in attr:
                    field, variant = attr[3:].split(".", 1)
                    if variant in (lang, str(theme), key):
                        specific.append((variant.count("."), field, value))
            for _, field, value in sorted(specific, key=lambda item: item[0]):
                values[field] = number_or_text(value)
            frames = []
            for f in range(frame_count):
                values.update(f=f, frame=f, t=f / frame_count)
                frames.append(expander.fill(body, values, f"{where} [{name} frame {f}]"))
            yield Picture(name, width, height, attrs["tb:origin"], frames, hitbox, group, where)


def python_pictures(expander, path, group):
    where = os.path.relpath(path, expander.src_dir)
    spec = importlib.util.spec_from_file_location("tb_art_source", path)
    module = importlib.util.module_from_spec(spec)
    # Helpers beside the source (_shapes.py) import by name.
    sys.path.insert(0, os.path.dirname(path))
    before = set(sys.modules)
    try:
        spec.loader.exec_module(module)
        pictures = list(module.pictures(ArtApi(expander, group, where))) \
            if hasattr(module, "pictures") else None
    finally:
        sys.path.pop(0)
        here = os.path.dirname(os.path.abspath(path))
        for name in set(sys.modules) - before:  # another area may have its own _shapes
            origin = getattr(sys.modules[name], "__file__", None) or ""
            if os.path.dirname(os.path.abspath(origin)) == here:
                del sys.modules[name]
    if pictures is None:
        raise ArtError(f"{where}: a parametric source defines pictures(art)")
    return pictures


def star_points(cx, cy, r, inner=0.45):
    """The points of a five-pointed star (one point up) for an SVG polygon."""
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return " ".join(pts)


class ArtApi:
    """What a parametric source's pictures(art) receives."""

    def __init__(self, expander, group, source):
        self._expander, self.group, self.source = expander, group, source
        self.Picture = self._picture
        self.lerp, self.clamp, self.wave, self.blink, self.fmt = lerp, clamp, wave, blink, fmt
        self.star_points = star_points

    def palette(self, theme):
        return self._expander.palette(theme)

    def part(self, name, **values):
        """A parts/ fragment with its placeholders filled."""
        return self._expander.fill("{{include " + name + "}}", values, self.source)

    @staticmethod
    def svg(width, height, body):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">{body}</svg>')

    def _picture(self, name, width, height, origin, frames, hitbox=None, group=None):
        return Picture(name, width, height, origin, frames, hitbox, group or self.group,
                       self.source)


def collect(src_dir):
    expander = Expander(src_dir)
    pictures_dir = os.path.join(src_dir, "pictures")
    found = []
    for dirpath, dirnames, filenames in os.walk(pictures_dir):
        dirnames[:] = sorted(d for d in dirnames if d != "__pycache__")
        area = os.path.relpath(dirpath, pictures_dir).split(os.sep)[0]
        group = "common" if area == "." else area
        for entry in sorted(filenames):
            if entry.startswith("_"):  # a helper module, not a source
                continue
            path = os.path.join(dirpath, entry)
            try:
                if entry.endswith(".svg"):
                    found.extend(svg_pictures(expander, path, group))
                elif entry.endswith(".py"):
                    found.extend(python_pictures(expander, path, group))
            except ArtError:
                raise
            except Exception as exc:  # a parametric source's own fault
                raise ArtError(f"{os.path.relpath(path, src_dir)}: {type(exc).__name__}: {exc}") from None
    seen = {}
    for pic in found:
        where = f"{pic.source} ({pic.name})"
        if not NAME_RE.match(pic.name):
            raise ArtError(f"{where}: picture names use letters, digits and _ only")
        if pic.name in seen:
            raise ArtError(f"{where}: the name is already used by {seen[pic.name]}")
        seen[pic.name] = pic.source
        if not NAME_RE.match(pic.group):
            raise ArtError(f"{where}: group names use letters, digits and _ only")
        if not pic.frames:
            raise ArtError(f"{where}: no frames")
        if not all(isinstance(v, int) and v > 0 for v in (pic.width, pic.height)):
            raise ArtError(f"{where}: width and height are whole pixels above 0")
        if len(pic.hitbox) != 4 or not all(isinstance(v, (int, float)) for v in pic.hitbox):
            raise ArtError(f"{where}: the hit box is four numbers X Y W H")
        hx, hy, hw, hh = pic.hitbox
        if hw <= 0 or hh <= 0:
            raise ArtError(f"{where}: the hit box is empty")
        for i, frame in enumerate(pic.frames):
            try:
                root = ET.fromstring(frame.encode("utf-8"))
            except ET.ParseError as exc:
                raise ArtError(f"{where} frame {i}: not well-formed SVG: {exc}") from None
            # The packer fits each frame to the catalogued size: a frame drawn
            # at another size would come out stretched.
            size = (root.get("width"), root.get("height"))
            if size != (str(pic.width), str(pic.height)):
                raise ArtError(f"{where} frame {i}: drawn {size[0]} x {size[1]}, "
                               f"but the picture is {pic.width} x {pic.height}")
    return found


def write(pictures, out_dir):
    work = os.path.join(out_dir, "work")
    os.makedirs(work, exist_ok=True)
    lines = ["# name group width height origin_x origin_y hit_x hit_y hit_w hit_h frames"]
    for pic in pictures:
        folder = os.path.join(work, pic.name)
        os.makedirs(folder, exist_ok=True)
        fields = [pic.name, pic.group, pic.width, pic.height, *pic.origin, *pic.hitbox,
                  len(pic.frames)]
        lines.append("picture " + " ".join(fmt(v) for v in fields))
        for i, frame in enumerate(pic.frames):
            path = os.path.join(folder, f"{i}.svg")
            old = None
            if os.path.exists(path):
                with open(path, encoding="utf-8") as fh:
                    old = fh.read()
            if old != frame:
                with open(path, "w", encoding="utf-8") as fh:
                    fh.write(frame)
            lines.append("frame " + os.path.relpath(path, out_dir))
    names = {pic.name for pic in pictures}
    for entry in os.listdir(work):
        if entry not in names:  # a picture since renamed or removed
            shutil.rmtree(os.path.join(work, entry), ignore_errors=True)
    write_texts(pictures, out_dir)
    tmp = os.path.join(out_dir, "manifest.txt.tmp")
    with open(tmp, "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")
    os.replace(tmp, os.path.join(out_dir, "manifest.txt"))


SVG_NS = "{http://www.w3.org/2000/svg}"
FAMILY_RE = re.compile(r"font-family\s*:\s*([^;]+)")


def text_runs(svg_text):
    """(font family, letters) of every text element; the family inherits as in SVG."""
    runs = []

    def walk(node, family):
        style = FAMILY_RE.search(node.get("style", ""))
        family = (style.group(1) if style else node.get("font-family", family)).strip().strip("'\"")
        tag = node.tag.replace(SVG_NS, "")
        if tag in ("text", "tspan") and (node.text or "").strip():
            runs.append((family, node.text.strip()))
        for child in node:
            walk(child, family)
            if tag in ("text", "tspan") and (child.tail or "").strip():
                runs.append((family, child.tail.strip()))
    walk(ET.fromstring(svg_text.encode("utf-8")), "")
    return runs


def write_texts(pictures, out_dir):
    """texts.txt: NAME<TAB>FAMILY<TAB>LETTERS for every run of text, for the font checks."""
    lines = []
    for pic in pictures:
        seen = set()
        for frame in pic.frames:
            for family, letters in text_runs(frame):
                if (family, letters) not in seen:
                    seen.add((family, letters))
                    lines.append(f"{pic.name}\t{family}\t{letters}")
    with open(os.path.join(out_dir, "texts.txt"), "w", encoding="utf-8") as fh:
        fh.write("".join(line + "\n" for line in lines))


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    src_dir, out_dir = argv[1], argv[2]
    os.makedirs(out_dir, exist_ok=True)
    try:
        write(collect(src_dir), out_dir)
    except ArtError as exc:
        print(f"art: {exc}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
