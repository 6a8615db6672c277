"""The rhythm section's controls: the tempo buttons (a tortoise for slow, a
walking child for medium, a hare for fast, each with a lit form), the
start/stop slot's play and stop buttons by theme, the small
screen that shows stopped or playing, and the hint that points at the
rhythms. The intro button shows the pads' drum (animals/pads.py)."""

import math

OUTLINE = "#3E5A73"
REST = "#CFE6F7"       # a tempo button at rest
LIT = "#8EE07A"        # the lit (_yesil) form: clearly brighter, green
LIT_RING = "#FFD93B"
INK = "#3E5A73"        # the figures on the tempo buttons
SHELL = "#6BAF5B"
SKIN = "#F6D365"
FUR = "#F4EFE6"
PINK = "#FF9FB2"

TEMPO = 52            # a tempo button's picture, drawn on a 56 grid and scaled down
TEMPO_GRID = 56
SLOT = 84             # the start and stop buttons
STOP_FRAMES = 12
SCREEN_W, SCREEN_H, SCREEN_FRAMES = 84, 36, 8
HINT_W, HINT_H, HINT_FRAMES = 100, 70, 30

# Slot looks: the name of each theme's picture; 0 is the look with no theme.
START_NAMES = {0: "playv0", 1: "starting", 2: "playv2", 3: "playv3", 4: "playv4"}
STOP_NAMES = {0: "stopv0", 1: "stoping", 2: "stopv2", 3: "stopv3", 4: "stopv4"}


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def shine(cx, cy, rx, ry, opacity=0.4):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#FFFFFF" opacity="{opacity}"/>'


def round_button(size, fill, outline, ring=None):
    c = size / 2
    r = c - 4 - (6 if ring else 0)
    ring_svg = (f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(c - 4)}" fill="none" stroke="{ring}" '
                f'stroke-width="6"/>') if ring else ""
    return (ring_svg + f'<circle cx="{f(c)}" cy="{f(c)}" r="{f(r)}" fill="{fill}" stroke="{outline}" '
            f'stroke-width="5"/>' + shine(c - r * 0.38, c - r * 0.45, r * 0.38, r * 0.22))


# ---- the tempo figures, drawn in a 56 x 56 button around its centre

def tortoise():
    """A tortoise walking right: domed shell with plates, head out, stubby legs."""
    legs = "".join(f'<rect x="{x}" y="33" width="7" height="9" rx="3.5" fill="{SKIN}" '
                   f'stroke="{INK}" stroke-width="2.5"/>' for x in (16, 23, 31, 37))
    shell = (f'<path d="M11 35 Q12 17 27 16 Q42 17 43 35 Z" fill="{SHELL}" stroke="{INK}" '
             f'stroke-width="3" stroke-linejoin="round"/>'
             + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#A6E39A" opacity="0.85"/>'
                       for x, y, rx, ry in ((27, 24, 5, 4), (19, 30, 4, 3), (35, 30, 4, 3))))
    head = (f'<ellipse cx="46" cy="30" rx="6" ry="5" fill="{SKIN}" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="48" cy="28.5" r="1.6" fill="{INK}"/>')
    tail = f'<path d="M11 34 L7 36" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    return legs + tail + shell + head


def walker():
    """A child walking right, one leg forward, arms swinging."""
    limbs = (f'<g fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round">'
             f'<path d="M28 29 L22 36 L20 43"/>'      # back leg
             f'<path d="M28 29 L33 36 L37 42"/>'      # front leg
             f'<path d="M28 20 L21 26"/>'              # back arm
             f'<path d="M28 20 L35 24 L38 20"/></g>')  # front arm
    body = (f'<path d="M28 18 L28 30" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="29" cy="12" r="5.5" fill="{SKIN}" stroke="{INK}" stroke-width="2.5"/>')
    return limbs + body


def hare():
    """A hare leaping right with long ears, speed lines behind it."""
    lines = "".join(f'<path d="M{x} {y} H{x + w}" stroke="{INK}" stroke-width="3" stroke-linecap="round" '
                    f'opacity="0.7"/>' for x, y, w in ((6, 26, 8), (4, 32, 9), (7, 38, 7)))
    body = (f'<ellipse cx="27" cy="33" rx="11" ry="7" fill="{FUR}" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M18 36 L13 41" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M34 38 L41 42" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="16" cy="31" r="3" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>')
    ears = (f'<ellipse cx="36" cy="14" rx="3" ry="9" transform="rotate(-28 36 20)" fill="{FUR}" '
            f'stroke="{INK}" stroke-width="2.5"/>'
            f'<ellipse cx="41" cy="15" rx="3" ry="9" transform="rotate(-12 41 21)" fill="{FUR}" '
            f'stroke="{INK}" stroke-width="2.5"/>'
            f'<ellipse cx="41" cy="15" rx="1.2" ry="6" transform="rotate(-12 41 21)" fill="{PINK}"/>')
    head = (f'<circle cx="40" cy="26" r="6.5" fill="{FUR}" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="42" cy="25" r="1.6" fill="{INK}"/><circle cx="46.2" cy="27.5" r="1.3" fill="{PINK}"/>')
    return lines + ears + body + head


TEMPO_BUTTONS = [("eksi", "eksi_yesil", tortoise), ("orta", "orta_yesil", walker), ("arti", "artiyesil", hare)]


def tempo_button(art, figure, lit):
    if lit:  # the figure shrinks a touch to leave the ring room
        fig = f'<g transform="translate(28 28) scale(0.82) translate(-28 -28)">{figure()}</g>'
    else:
        fig = figure()
    base = round_button(TEMPO_GRID, LIT if lit else REST, OUTLINE, LIT_RING if lit else None)
    return art.svg(TEMPO, TEMPO, f'<g transform="scale({f(TEMPO / TEMPO_GRID)})">{base + fig}</g>')


# ---- the start/stop slot

def start_button(art, theme):
    p = art.palette(theme)
    c = SLOT / 2
    tri = (f'<path d="M{c - 10} {c - 17} L{c + 17} {c} L{c - 10} {c + 17} Z" fill="{p["text"]}" '
           f'stroke="{p["outline"]}" stroke-width="5" stroke-linejoin="round"/>')
    return art.svg(SLOT, SLOT, round_button(SLOT, p["base"], p["outline"]) + tri)


def stop_button(art, theme, frame):
    """A stop square on the theme's button; a ring pulses round it while a rhythm plays."""
    p = art.palette(theme)
    c = SLOT / 2
    t = frame / STOP_FRAMES
    pulse = art.wave(t)
    ring = (f'<circle cx="{c}" cy="{c}" r="{f(34 + 5 * pulse)}" fill="none" stroke="{p["ring"]}" '
            f'stroke-width="6" opacity="{f(1 - 0.6 * pulse)}"/>')
    button = (f'<circle cx="{c}" cy="{c}" r="32" fill="{p["accent2"]}" stroke="{p["outline"]}" stroke-width="5"/>'
              + shine(c - 12, c - 14, 12, 7))
    side = 26 + 2 * pulse
    square = (f'<rect x="{f(c - side / 2)}" y="{f(c - side / 2)}" width="{f(side)}" height="{f(side)}" rx="5" '
              f'fill="{p["text"]}" stroke="{p["outline"]}" stroke-width="5" stroke-linejoin="round"/>')
    return art.svg(SLOT, SLOT, ring + button + square)


# ---- the little screen: a flat line when stopped, dancing bars when playing

def screen_frame():
    return (f'<rect x="3" y="3" width="{SCREEN_W - 6}" height="{SCREEN_H - 6}" rx="9" fill="#3B3550" '
            f'stroke="#25203A" stroke-width="5"/>')


def screen_stopped(art):
    line = (f'<path d="M14 {SCREEN_H / 2} H{SCREEN_W - 32}" stroke="#8EC5F0" stroke-width="4" '
            f'stroke-linecap="round"/>')
    square = f'<rect x="{SCREEN_W - 25}" y="11" width="14" height="14" rx="3" fill="#FF8FB8"/>'
    return art.svg(SCREEN_W, SCREEN_H, screen_frame() + line + square)


def screen_playing(art, frame):
    colours = ["#FFD93B", "#7FE3C4", "#FF8FB8", "#8EC5F0", "#A6E39A", "#FFB27A"]
    bars = []
    for i, colour in enumerate(colours):
        level = 0.5 + 0.5 * math.sin(2 * math.pi * (frame / SCREEN_FRAMES + i * 0.37))
        hgt = 5 + 15 * level
        x = 13 + i * 10.5
        bars.append(f'<rect x="{f(x)}" y="{f(SCREEN_H - 9 - hgt)}" width="7" height="{f(hgt)}" rx="2.5" '
                    f'fill="{colour}"/>')
    return art.svg(SCREEN_W, SCREEN_H, screen_frame() + "".join(bars))


# ---- the rhythm hint: a drum with an arrow that nudges towards the rhythms,
# which stand to its right

def hint(art, frame):
    nudge = 6 * art.wave(frame / HINT_FRAMES)
    arrow = (f'<g transform="translate({f(-nudge)} 0)">'
             f'<path d="M6 35 L26 17 V27 H44 V43 H26 V53 Z" fill="#FFD93B" stroke="{OUTLINE}" '
             f'stroke-width="5" stroke-linejoin="round"/></g>')
    drum = (f'<path d="M56 26 V52 Q75 62 94 52 V26" fill="#F2433A" stroke="{OUTLINE}" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M57 32 L66 50 L75 34 L84 51 L93 32" fill="none" stroke="#FFFFFF" stroke-width="3" '
            f'stroke-linejoin="round" stroke-linecap="round"/>'
            f'<ellipse cx="75" cy="26" rx="19" ry="8" fill="#FFF7E3" stroke="{OUTLINE}" stroke-width="5"/>'
            f'<path d="M62 6 L72 22 M90 6 L80 22" stroke="#B5703A" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="62" cy="6" r="4" fill="#FFE3B3" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<circle cx="90" cy="6" r="4" fill="#FFE3B3" stroke="{OUTLINE}" stroke-width="2"/>')
    return art.svg(HINT_W, HINT_H, f'<g transform="translate({HINT_W} 0) scale(-1 1)">{drum + arrow}</g>')


def pictures(art):
    pics = []
    for normal, lit, figure in TEMPO_BUTTONS:
        pics.append(art.Picture(normal, TEMPO, TEMPO, "center", [tempo_button(art, figure, False)]))
        pics.append(art.Picture(lit, TEMPO, TEMPO, "center", [tempo_button(art, figure, True)]))
    for theme, name in START_NAMES.items():
        pics.append(art.Picture(name, SLOT, SLOT, "center", [start_button(art, theme)]))
    for theme, name in STOP_NAMES.items():
        frames = [stop_button(art, theme, i) for i in range(STOP_FRAMES)]
        pics.append(art.Picture(name, SLOT, SLOT, "center", frames))
    pics.append(art.Picture("ekran_stops", SCREEN_W, SCREEN_H, "center", [screen_stopped(art)]))
    pics.append(art.Picture("palying", SCREEN_W, SCREEN_H, "center",
                            [screen_playing(art, i) for i in range(SCREEN_FRAMES)]))
    pics.append(art.Picture("rit_tanit", HINT_W, HINT_H, "center", [hint(art, i) for i in range(HINT_FRAMES)]))
    return pics
