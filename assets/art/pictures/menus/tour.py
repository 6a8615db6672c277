"""The guided tour: three pages that show a parent what the play screen does
(the keyboard and the voice buttons; the rhythm buttons and their tempo and
stop buttons; the animal drums and the start button), with those controls
drawn by the play screen's own sources; the yellow bird facing left, right
and front, its pointing hands, its speech bubbles and the continue sign."""
import math

import _borrow as b
import _shapes as s

FRAMES = 4  # the pages, birds and hands breathe slowly (speed 0.03)

PAGES = {
    "tot1": ("bottom-right", "#FFF4C2", "#C99A1E",
             ("Klavye", "Tuşlara dokunun: her tuş bir nota çalar.",
              "Üstteki düğmeler çalgıyı seçer."),
             ("The keyboard", "Tap the keys: each key plays a note.",
              "The buttons above choose the instrument.")),
    "tot2": ("bottom-left", "#DFF3FF", "#3E7AB0",
             ("Ritimler", "Ritim düğmeleri bir ritim başlatır.",
              "Kaplumbağa yavaş, tavşan hızlı çalar;", "kare düğme ritmi durdurur."),
             ("Rhythms", "The rhythm buttons start a beat.",
              "The tortoise plays it slow, the hare fast;", "the square button stops it.")),
    "tot3": ("bottom", "#E9F8E0", "#4E8A3A",
             ("Hayvanlar", "Davullara vurun: her davul bir hayvan getirir.",
              "Başlat düğmesine basın: bir ses bir hayvanı sorar,", "çocuk onu bulur."),
             ("Animals", "Tap a drum: each drum brings an animal.",
              "Press start: a voice names an animal;", "your child finds it.")),
}

# The card stands under a top strip of the screen that holds the continue
# sign and the close button, so neither sits on its edge.
CARD_TOP = 86
# The theme the play screen shows when none is stored, and its button plates.
THEME = 0
PLATE, PLATE_LIT = "duss", "aacikdus"


def card(fill, edge):
    return (f'<rect x="18" y="{CARD_TOP}" width="764" height="{458 - CARD_TOP}" rx="40" fill="{fill}" '
            f'stroke="{edge}" stroke-width="8"/>'
            f'<ellipse cx="170" cy="{CARD_TOP + 22}" rx="110" ry="11" {s.SHINE}/>')


def heading(x, words, edge, anchor="start"):
    head, *lines = words
    out = s.text(x, CARD_TOP + 50, head, 40, edge, anchor, stroke="#FFFFFF", sw=8)
    for i, line in enumerate(lines):
        out += s.text(x, CARD_TOP + 88 + 34 * i, line, 26, "#3B2A20", anchor)
    return out


def play(art, area, source, name, cx, cy, scale=1.0, frame=0, uid=""):
    return b.place(art, area, source, name, cx, cy, scale, frame, uid)


def selector_button(art, icon_source, icon, cx, cy, scale, lit=False):
    """A voice or rhythm button as the play screen draws it: its plate and,
    over it, its instrument or its drum."""
    plate = play(art, "common", "selector_plates", PLATE_LIT if lit else PLATE, cx, cy, scale)
    area, source = icon_source
    return plate + play(art, area, source, icon, cx, cy, scale, uid=f"{int(cx)}_{int(cy)}")


VOICES = ("simge_kaval", "simge_ud", "simge_keman", "simge_gitar")
WHITES = ("lee", "tee", "test_kara", "lee", "tee", "tee", "tersle")  # the third one pressed
BLACK_AFTER = (0, 1, 3, 4, 5)  # the white keys a black key follows


def keyboard(art, x, y, f):
    """The play screen's voice buttons over its keys, the third key pressed
    and notes rising from it."""
    k = 0.8
    keys = ""
    for i, name in enumerate(WHITES):
        keys += play(art, "keyboard", "keys", name, x + (60 * i + 30) * k, y + 137 * k / 2, k)
    for i in BLACK_AFTER:
        keys += play(art, "keyboard", "keys", "siyah_tus", x + (60 * (i + 1) + 3) * k, y + (75 / 2 - 10) * k, k)
    rise = 6 * math.sin(2 * math.pi * f / FRAMES)
    notes = (s.note(x + 360, y + 20 - rise, 36, "#F27BA5", "#8A2E58")
             + s.note(x + 330, y - 30 + rise, 36, "#5DB85C", "#2F6B34", True))
    voices = "".join(selector_button(art, ("play", "voice_pictures"), v, x + 34 + 78 * i, y - 52, 1.5, i == 0)
                     for i, v in enumerate(VOICES))
    return voices + keys + notes


def rhythm_section(art, x, y, f):
    """Rhythm buttons in the play screen's columns, its tempo buttons down
    their right (the medium one lit, as while a rhythm plays) and the stop
    button in its slot."""
    beat = f % FRAMES
    body = ""
    for i in range(8):
        cx, cy = x + 64 * (i % 4), y + 64 * (i // 4)
        body += selector_button(art, ("rhythm", "rhythm_icons"), f"simge_ritim_{i + 1}", cx, cy, 1.3, i == 1)
    for i, name in enumerate(("eksi", "orta_yesil", "arti")):
        body += play(art, "rhythm", "controls", name, x + 290, y - 32 + 62 * i, 1.1)
    body += play(art, "rhythm", "controls", f"stopv{THEME}", x + 380, y + 30, 0.9, beat * 3)
    return body


PAD_FACES = {  # a pad's face, its layers back to front
    "cat": ("kedi_kulak", "yuz_kedi", "goz", "kedi_biyik"),
    "dog": ("kopek_surat", "kop_kulak"),
    "chick": ("yuz_civciv", "goz"),
}


def pads(art, x, y, f):
    """The play screen's animal drums round its start button, one struck."""
    body = ""
    for i, (cx, kind) in enumerate(((x, "cat"), (x + 100, "dog"), (x + 300, "chick"))):
        hit = (f % FRAMES) == i
        body += play(art, "animals", "pads", "davul0", cx, y + 22 * 1.3, 1.3)
        for layer in PAD_FACES[kind]:
            body += play(art, "animals", "faces", layer, cx, y - 4 * hit, 1.3, uid=f"{i}")
    return body + play(art, "rhythm", "controls", f"playv{THEME}", x + 200, y + 14, 1.1)


def page(art, name, spec, lang, f):
    _, fill, edge, tr, en = spec
    words = tr if lang == "tr" else en
    body = card(fill, edge)
    if name == "tot1":
        body += heading(60, words, edge) + keyboard(art, 60, 320, f)
    elif name == "tot2":
        body += heading(670, words, edge, "end") + rhythm_section(art, 330, 330, f)
    else:
        body += heading(670, words, edge, "end") + pads(art, 390, 360, f)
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
# The side bubbles stand over their pointing hands; the first two bubbles on
# the front bird's page stack up without touching.
BUBBLE_ORIGIN = {"right": "165 44", "left": "5 44", "down": "5 28"}
STACKED = {"yazi_3_{}_2": "5 42"}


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
    "yazi_1": ("Dokun!", "Tap!", "right"),
    "yazi_2": ("Ritim!", "Rhythm!", "left"),
    "yazi_3_{}_1": ("Vur!", "Tap!", "down"),
    "yazi_3_{}_2": ("Dinle!", "Listen!", "down"),
    "yazi_3_{}_3": ("Başla!", "Start!", "down"),
}


SIGN_ORIGIN = "196 10"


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
    pics.append(art.Picture("o_kus_sola1", 150, 112, "145 118",
                            [art.svg(150, 112, side_bird(f, False)) for f in range(FRAMES)]))
    pics.append(art.Picture("o_kus_saga", 150, 112, "5 124",
                            [art.svg(150, 112, side_bird(f, True)) for f in range(FRAMES)]))
    pics.append(art.Picture("o_kus_duz", 120, 120, "60 126", [art.svg(120, 120, front_bird(f)) for f in range(FRAMES)]))
    pics.append(art.Picture("o_sola_el", 110, 76, "100 52",
                            [art.svg(110, 76, pointing_hand(f, False)) for f in range(FRAMES)]))
    pics.append(art.Picture("o_saga_el", 110, 76, "10 52",
                            [art.svg(110, 76, pointing_hand(f, True)) for f in range(FRAMES)]))
    for template, (tr, en, tail) in SPEECH.items():
        for lang, suffix, words in (("tr", "tr", tr), ("en", "ing", en)):
            name = template.format(suffix) if "{}" in template else f"{template}_{suffix}"
            origin = STACKED.get(template, BUBBLE_ORIGIN[tail])
            pics.append(art.Picture(name, BUBBLE_W, BUBBLE_H, origin, [bubble(art, words, tail)]))
    # Held well left of its place, so it keeps clear of the close button.
    pics.append(art.Picture("ok_devamtr", 210, 64, SIGN_ORIGIN, sign(art, "Devam")))
    pics.append(art.Picture("ok_devaming", 210, 64, SIGN_ORIGIN, sign(art, "Next")))
    return pics
