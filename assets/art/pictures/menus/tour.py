"""The guided tour: three pages that show a parent what the play screen does
(the keyboard; the rhythm buttons and their speeds; the animal pads and the
start button), the yellow bird facing left, right and front, its pointing
hands, its speech bubbles and the continue sign."""
import math

import _shapes as s

FRAMES = 4  # the pages, birds and hands breathe slowly (speed 0.03)

PAGES = {
    "tot1": ("bottom-right", "#FFF4C2", "#C99A1E",
             ("Klavye", "Tuşlara dokunun: her tuş bir nota çalar.",
              "Üstteki düğmeler çalgıyı seçer."),
             ("The keyboard", "Touch the keys: each key plays a note.",
              "The buttons above choose the instrument.")),
    "tot2": ("bottom-left", "#DFF3FF", "#3E7AB0",
             ("Ritimler", "Bir ritim düğmesi bir ritim başlatır.",
              "Yavaş, orta, hızlı; kare düğme durdurur."),
             ("Rhythms", "A rhythm button starts a beat.",
              "Slow, medium, fast; the square stops it.")),
    "tot3": ("bottom", "#E9F8E0", "#4E8A3A",
             ("Hayvanlar", "Pedlere vurun: davul çalar, bir hayvan gelir.",
              "Başla: bir hayvan seslenir, çocuk pedini bulur."),
             ("Animals", "Tap a pad: a drum sounds, an animal comes.",
              "Start: an animal calls, your child finds its pad.")),
}


def card(fill, edge):
    return (f'<rect x="18" y="18" width="764" height="444" rx="40" fill="{fill}" stroke="{edge}" stroke-width="8"/>'
            f'<ellipse cx="170" cy="40" rx="110" ry="11" {s.SHINE}/>')


def heading(x, words, edge, anchor="start"):
    head, line1, line2 = words
    return (s.text(x, 84, head, 40, edge, anchor, stroke="#FFFFFF", sw=8)
            + s.text(x, 130, line1, 26, "#3B2A20", anchor)
            + s.text(x, 166, line2, 26, "#3B2A20", anchor))


def keyboard(x, y, f):
    """A small keyboard, one key lit, notes rising from it."""
    whites = "".join(f'<rect x="{x + 44 * i}" y="{y}" width="40" height="96" rx="7" '
                     f'fill="{"#FFE066" if i == 3 else "#FFFFFF"}" stroke="#5E6B78" stroke-width="4"/>'
                     for i in range(10))
    blacks = "".join(f'<rect x="{x + 28 + 44 * i}" y="{y}" width="24" height="56" rx="5" fill="#3B4250"/>'
                     for i in (0, 1, 3, 4, 5, 7, 8))
    rise = 6 * math.sin(2 * math.pi * f / FRAMES)
    notes = (s.note(x + 150, y - 30 - rise, 40, "#F27BA5", "#8A2E58")
             + s.note(x + 220, y - 60 + rise, 40, "#5DB85C", "#2F6B34", True))
    voices = "".join(f'<circle cx="{x + 40 + 70 * i}" cy="{y - 100}" r="24" fill="{c}" stroke="#3E5A73" '
                     f'stroke-width="5"/>' + s.note(x + 34 + 70 * i, y - 92, 26, "#FFFFFF", "#3E5A73")
                     for i, c in enumerate(("#F29E6D", "#8CC7A1", "#B5D3EC", "#C9A3F2")))
    return voices + whites + blacks + notes


def rhythm_section(x, y, f):
    """Drum buttons, the three speed buttons and the square stop button."""
    beat = 1 + 0.06 * math.sin(2 * math.pi * f / FRAMES)
    drums = ""
    for i, c in enumerate(("#F2433A", "#FFD21F", "#2F8FE0", "#9B5FD6", "#5DB85C")):
        cx, cy = x + 60 * i, y
        drums += (f'<g transform="translate({cx} {cy}) scale({beat if i == 1 else 1:.3f})">'
                  f'<ellipse cx="0" cy="12" rx="24" ry="12" fill="{c}" stroke="#3B2A20" stroke-width="4"/>'
                  f'<rect x="-24" y="-6" width="48" height="18" fill="{c}"/>'
                  f'<ellipse cx="0" cy="-6" rx="24" ry="11" fill="#FFF4E0" stroke="#3B2A20" stroke-width="4"/>'
                  f'<path d="M-24 -6 V12 M24 -6 V12" stroke="#3B2A20" stroke-width="4"/></g>')
    speeds = ""
    for i, arrows in enumerate((1, 2, 3)):
        cx = x + 40 + 80 * i
        chev = "".join(f'<path d="M{cx - 12 + 9 * k - 4 * (arrows - 1)} {y + 76} l9 10 l-9 10" fill="none" '
                       f'stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
                       for k in range(arrows))
        speeds += (f'<circle cx="{cx}" cy="{y + 86}" r="28" fill="#F29E6D" stroke="#9A4E22" stroke-width="5"/>'
                   + chev)
    stop = (f'<rect x="{x + 262}" y="{y + 60}" width="54" height="54" rx="12" fill="#F26D6D" stroke="#9E2F3A" '
            f'stroke-width="5"/><rect x="{x + 279}" y="{y + 77}" width="20" height="20" rx="3" fill="#FFFFFF"/>')
    return drums + speeds + stop


def animal_face(cx, cy, kind):
    if kind == "cat":
        return (f'<path d="M{cx - 24} {cy - 8} l4 -26 l16 14 Z M{cx + 24} {cy - 8} l-4 -26 l-16 14 Z" '
                f'fill="#F2A65A" stroke="#8A5626" stroke-width="4" stroke-linejoin="round"/>'
                f'<circle cx="{cx}" cy="{cy}" r="26" fill="#F2A65A" stroke="#8A5626" stroke-width="5"/>'
                + s.eye(cx - 10, cy - 4, 7) + s.eye(cx + 10, cy - 4, 7)
                + f'<path d="M{cx - 4} {cy + 10} h8 l-4 5 Z" fill="#C2452D"/>')
    if kind == "dog":
        return (f'<ellipse cx="{cx - 26}" cy="{cy}" rx="10" ry="20" fill="#8A5626"/>'
                f'<ellipse cx="{cx + 26}" cy="{cy}" rx="10" ry="20" fill="#8A5626"/>'
                f'<circle cx="{cx}" cy="{cy}" r="26" fill="#E0B080" stroke="#8A5626" stroke-width="5"/>'
                + s.eye(cx - 10, cy - 6, 7) + s.eye(cx + 10, cy - 6, 7)
                + f'<ellipse cx="{cx}" cy="{cy + 10}" rx="8" ry="6" fill="#3B2A20"/>')
    return (f'<circle cx="{cx}" cy="{cy}" r="26" fill="#FFFFFF" stroke="#8E9AAF" stroke-width="5"/>'
            f'<ellipse cx="{cx}" cy="{cy + 4}" rx="16" ry="18" fill="#9C8878"/>'
            + s.eye(cx - 7, cy, 6) + s.eye(cx + 7, cy, 6))


def pads(x, y, f):
    """Three animal pads and the green start button."""
    body = ""
    for i, (c, kind) in enumerate((("#FFB3CF", "cat"), ("#B5D3EC", "dog"), ("#A6E39A", "sheep"))):
        cx = x + 96 * i
        press = 4 if (f % FRAMES) == i else 0
        body += (f'<rect x="{cx - 42}" y="{y - 42 + press}" width="84" height="84" rx="20" fill="{c}" '
                 f'stroke="#3E5A73" stroke-width="5"/>' + animal_face(cx, y + press, kind))
    sx, sy = x + 96, y + 100
    body += (f'<rect x="{sx - 80}" y="{sy - 26}" width="160" height="52" rx="26" fill="#5DB85C" stroke="#2F6B34" '
             f'stroke-width="6"/><path d="M{sx - 54} {sy - 13} l22 13 l-22 13 Z" fill="#FFFFFF"/>')
    return body


def page(art, name, spec, lang, f):
    _, fill, edge, tr, en = spec
    words = tr if lang == "tr" else en
    start = "Başla" if lang == "tr" else "Start"
    body = card(fill, edge)
    if name == "tot1":
        body += heading(60, words, edge) + keyboard(70, 330, f)
    elif name == "tot2":
        body += heading(670, words, edge, "end") + rhythm_section(380, 250, f)
    else:
        body += heading(670, words, edge, "end") + pads(420, 270, f)
        body += s.text(530, 379, start, 24, "#FFFFFF")
    return art.svg(800, 480, body)


# ---- the bird, after the menus' yellow bird

def side_bird(f, mirror):
    """The bird facing left (or, mirrored, right), lifting its wing now and then."""
    lift = 0.5 + 0.5 * math.sin(2 * math.pi * f / FRAMES)
    inner = f'<g transform="translate(4 2) scale(0.55)">{s.bird(0, 0, wing_lift=lift, shut=1.0 if f == FRAMES - 1 else 0.0)}</g>'
    if mirror:
        inner = f'<g transform="translate(150 0) scale(-1 1)">{inner}</g>'
    return inner


def front_bird(f):
    return f'<g transform="scale(0.6)">{front_bird_full(f)}</g>'


def front_bird_full(f):
    c = s.BIRD
    lift = 8 * math.sin(2 * math.pi * f / FRAMES)
    return (f'<ellipse cx="34" cy="{110 - lift:.1f}" rx="20" ry="40" transform="rotate(-20 34 110)" '
            f'fill="{c["wing"]}" stroke="{c["outline"]}" stroke-width="6"/>'
            f'<ellipse cx="166" cy="{110 + lift:.1f}" rx="20" ry="40" transform="rotate(20 166 110)" '
            f'fill="{c["wing"]}" stroke="{c["outline"]}" stroke-width="6"/>'
            f'<path d="M86 34 Q80 6 100 14 Q104 2 118 16 Q116 28 114 34 Z" fill="{c["wing"]}" '
            f'stroke="{c["outline"]}" stroke-width="6" stroke-linejoin="round"/>'
            f'<ellipse cx="100" cy="108" rx="72" ry="70" fill="{c["body"]}" stroke="{c["outline"]}" stroke-width="7"/>'
            f'<ellipse cx="100" cy="134" rx="44" ry="34" fill="{c["belly"]}"/>'
            f'<ellipse cx="74" cy="64" rx="24" ry="11" {s.SHINE}/>'
            + s.eye(76, 92, 14) + s.eye(124, 92, 14)
            + f'<path d="M86 112 L114 112 L100 130 Z" fill="{c["beak"]}" stroke="{c["beak_edge"]}" stroke-width="5" '
              f'stroke-linejoin="round"/>'
            f'<path d="M84 178 v14 M76 192 h16 M116 178 v14 M108 192 h16" stroke="{c["beak_edge"]}" '
            f'stroke-width="6" stroke-linecap="round"/>')


def pointing_hand(f, mirror):
    """A white glove pointing left (mirrored: right): one finger out, the others curled,
    the thumb on top; the finger nudges forward."""
    nudge = 4 * math.sin(2 * math.pi * f / FRAMES)
    edge = 'stroke="#8E9AAF" stroke-width="5" stroke-linejoin="round"'
    body = (f'<g transform="translate({-nudge:.1f} 0)">'
            f'<rect x="8" y="22" width="62" height="22" rx="11" fill="#FFFFFF" {edge}/>'
            f'<rect x="52" y="18" width="46" height="44" rx="20" fill="#FFFFFF" {edge}/>'
            '<path d="M58 46 h26 M58 56 h24" stroke="#8E9AAF" stroke-width="4" stroke-linecap="round"/>'
            f'<ellipse cx="74" cy="16" rx="16" ry="9" transform="rotate(-15 74 16)" fill="#FFFFFF" {edge}/>'
            '<rect x="96" y="22" width="12" height="36" rx="5" fill="#F27BA5" stroke="#8A2E58" stroke-width="3"/>'
            '</g>')
    if mirror:
        body = f'<g transform="translate(110 0) scale(-1 1)">{body}</g>'
    return body


BUBBLE_W, BUBBLE_H = 170, 56
# Where the bubble is held: the end its tail points from, towards the bird.
BUBBLE_ORIGIN = {"right": "165 28", "left": "5 28", "down": "5 28"}


def bubble(art, words, tail):
    """A round speech bubble with its tail towards the bird (right, left or down to the left)."""
    w, h = BUBBLE_W, BUBBLE_H
    tails = {"right": "M134 40 L168 54 L122 50 Z", "left": "M36 40 L2 54 L48 50 Z", "down": "M24 40 L6 56 L46 46 Z"}
    body = ('<rect x="5" y="4" width="160" height="44" rx="22" fill="#FFFFFF" stroke="#3E5A73" stroke-width="5"/>'
            + f'<path d="{tails[tail]}" fill="#FFFFFF" stroke="#3E5A73" stroke-width="4" stroke-linejoin="round"/>'
            + '<rect x="9" y="8" width="152" height="36" rx="18" fill="#FFFFFF"/>'
            + s.text(85, 35, words, 24, "#3E5A73"))
    return art.svg(w, h, body)


SPEECH = {
    "yazi_1": ("Dokun!", "Touch!", "right"),
    "yazi_2": ("Ritim!", "Rhythm!", "left"),
    "yazi_3_{}_1": ("Vur!", "Tap!", "down"),
    "yazi_3_{}_2": ("Dinle!", "Listen!", "down"),
    "yazi_3_{}_3": ("Başla!", "Start!", "down"),
}


def sign(art, word, frames=10):
    out = []
    w, h = 210, 64
    for fr in range(frames):
        dx = 6 * math.sin(2 * math.pi * fr / frames)
        body = ('<rect x="6" y="6" width="150" height="52" rx="26" fill="#FFD24A" stroke="#A86B12" stroke-width="5"/>'
                + s.text(81, 42, word, 26, "#7A4E12")
                + f'<path d="M{166 + dx:.1f} 14 L{200 + dx:.1f} 32 L{166 + dx:.1f} 50 Z" fill="#5DB85C" '
                  f'stroke="#2F6B34" stroke-width="5" stroke-linejoin="round"/>')
        out.append(art.svg(w, h, body))
    return out


def pictures(art):
    pics = []
    for name, spec in PAGES.items():
        for lang, suffix in (("tr", "tr"), ("en", "ing")):
            pics.append(art.Picture(name + suffix, 800, 480, spec[0],
                                    [page(art, name, spec, lang, f) for f in range(FRAMES)]))
    pics.append(art.Picture("o_kus_sola1", 150, 112, "145 110",
                            [art.svg(150, 112, side_bird(f, False)) for f in range(FRAMES)]))
    pics.append(art.Picture("o_kus_saga", 150, 112, "5 110",
                            [art.svg(150, 112, side_bird(f, True)) for f in range(FRAMES)]))
    pics.append(art.Picture("o_kus_duz", 120, 120, "60 118", [art.svg(120, 120, front_bird(f)) for f in range(FRAMES)]))
    pics.append(art.Picture("o_sola_el", 110, 76, "100 38",
                            [art.svg(110, 76, pointing_hand(f, False)) for f in range(FRAMES)]))
    pics.append(art.Picture("o_saga_el", 110, 76, "10 38",
                            [art.svg(110, 76, pointing_hand(f, True)) for f in range(FRAMES)]))
    for template, (tr, en, tail) in SPEECH.items():
        for lang, suffix, words in (("tr", "tr", tr), ("en", "ing", en)):
            name = template.format(suffix) if "{}" in template else f"{template}_{suffix}"
            pics.append(art.Picture(name, BUBBLE_W, BUBBLE_H, BUBBLE_ORIGIN[tail], [bubble(art, words, tail)]))
    pics.append(art.Picture("ok_devamtr", 210, 64, "160 10", sign(art, "Devam")))
    pics.append(art.Picture("ok_devaming", 210, 64, "160 10", sign(art, "Next")))
    return pics
