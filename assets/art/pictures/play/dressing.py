"""The play screen's dressing that the rhythm section acts on: the signal
effect (a white star burst, tinted by the code), the light strip with its
chasing bulbs, the tempo light (a metronome swinging, and standing still),
the rhythm ring by theme, the rising particles by theme and the rhythm glow."""

import math

OUTLINE = "#3E5A73"
WOOD = "#C9844B"
WOOD_DARK = "#7A4A25"
BULB_OFF = "#6E7378"
BULB_ON = "#FFD93B"

STRIP_W, STRIP_H, BULBS = 96, 24, 6  # fits between the banner strip and the power button
METRONOME_W, METRONOME_H, SWING_FRAMES = 48, 66, 8
RING, RING_FRAMES = 110, 6
# The fading ring starts 5 left and 15 up of the stop button, yet circles it.
RING_ORIGIN = (RING / 2 - 5, RING / 2 - 15)
PARTICLE = 22
GLOW = 84

RING_NAMES = {0: "halka0", 1: "halka", 2: "halka2", 3: "halka3", 4: "halka4"}
PARTICLE_NAMES = {0: "mavi_yuvarlak0", 1: "mavi_yuvarlak", 2: "mavi_yuvarlak2", 3: "mavi_yuvarlak3",
                  4: "mavi_yuvarlak4"}


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def signal(art):
    """Drawn white and pale grey, so that its tint shows as the colour."""
    c = 50
    rays = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        r1, r2 = 30, 46 if i % 2 == 0 else 40
        rays.append(f'<path d="M{f(c + r1 * math.cos(a))} {f(c + r1 * math.sin(a))} '
                    f'L{f(c + r2 * math.cos(a))} {f(c + r2 * math.sin(a))}" />')
    body = (f'<g stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.9">{"".join(rays)}</g>'
            f'<circle cx="{c}" cy="{c}" r="28" fill="#FFFFFF" opacity="0.55"/>'
            f'<circle cx="{c}" cy="{c}" r="28" fill="none" stroke="#E6E6E6" stroke-width="5"/>')
    return art.svg(100, 100, body)


def light_strip(art, frame):
    wire = (f'<path d="M6 8 Q{STRIP_W / 2} 16 {STRIP_W - 6} 8" fill="none" stroke="{OUTLINE}" '
            f'stroke-width="3" stroke-linecap="round"/>')
    bulbs = []
    for i in range(BULBS):
        x = 14 + i * (STRIP_W - 28) / (BULBS - 1)
        y = 8 + 8 * (1 - ((x - STRIP_W / 2) / (STRIP_W / 2 - 6)) ** 2) * 0.9
        on = i == frame or i == (frame + BULBS // 2) % BULBS
        glow = f'<circle cx="{f(x)}" cy="{f(y + 5)}" r="9" fill="{BULB_ON}" opacity="0.4"/>' if on else ""
        bulbs.append(glow + f'<ellipse cx="{f(x)}" cy="{f(y + 5)}" rx="5.5" ry="6.5" '
                     f'fill="{BULB_ON if on else BULB_OFF}" stroke="{OUTLINE}" stroke-width="2.5"/>')
    return art.svg(STRIP_W, STRIP_H, wire + "".join(bulbs))


def metronome(art, angle, lit):
    w, h = METRONOME_W, METRONOME_H
    body = (f'<path d="M14 6 H34 L44 62 H4 Z" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M18 12 H30 L36 50 H12 Z" fill="#FFF7E3"/>')
    ticks = "".join(f'<path d="M{f(20 + k * 0.6)} {18 + k * 7} H{f(28 - k * 0.6)}" stroke="{WOOD_DARK}" '
                    f'stroke-width="2" opacity="0.5" stroke-linecap="round"/>' for k in range(4))
    tip = "#FFD93B" if lit else "#B5D3EC"
    arm = (f'<g transform="rotate({f(angle)} 24 52)">'
           f'<path d="M24 52 V12" stroke="{OUTLINE}" stroke-width="3.5" stroke-linecap="round"/>'
           f'<rect x="19" y="26" width="10" height="8" rx="2" fill="{OUTLINE}"/>'
           f'<circle cx="24" cy="11" r="5" fill="{tip}" stroke="{OUTLINE}" stroke-width="2"/></g>')
    base = f'<rect x="2" y="56" width="44" height="8" rx="4" fill="{WOOD_DARK}"/>'
    return art.svg(w, h, body + ticks + arm + base)


def ring(art, theme, frame):
    p = art.palette(theme)
    c = RING / 2
    turn = 90 * frame / RING_FRAMES  # four sparkles: a quarter turn is the whole loop
    sparkles = "".join(
        f'<circle cx="{f(c + 46 * math.cos(math.radians(turn + k * 90)))}" '
        f'cy="{f(c + 46 * math.sin(math.radians(turn + k * 90)))}" r="5" fill="{p["shine"]}" '
        f'stroke="{p["outline"]}" stroke-width="2"/>' for k in range(4))
    body = (f'<circle cx="{c}" cy="{c}" r="46" fill="none" stroke="{p["ring"]}" stroke-width="8"/>'
            f'<circle cx="{c}" cy="{c}" r="46" fill="none" stroke="{p["outline"]}" stroke-width="2" '
            f'opacity="0.5"/>' + sparkles)
    return art.svg(RING, RING, body)


def particle(art, theme):
    p = art.palette(theme)
    c = PARTICLE / 2
    body = (f'<circle cx="{c}" cy="{c}" r="8.5" fill="{p["light"]}" stroke="{p["base"]}" stroke-width="3"/>'
            f'<circle cx="{c - 3}" cy="{c - 3}" r="2.5" fill="{p["shine"]}" opacity="0.8"/>')
    return art.svg(PARTICLE, PARTICLE, body)


def glow(art):
    c = GLOW / 2
    body = ('<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF7C2" stop-opacity="1"/>'
            '<stop offset="0.6" stop-color="#FFE75C" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#FFE75C" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/>')
    return art.svg(GLOW, GLOW, body)


def pictures(art):
    pics = [
        art.Picture("satarinf_efekt", 100, 100, "center", [signal(art)]),
        art.Picture("isiklraa", STRIP_W, STRIP_H, "center", [light_strip(art, i) for i in range(BULBS)]),
        art.Picture("ektaharake", METRONOME_W, METRONOME_H, "center",
                    [metronome(art, 28 * math.sin(2 * math.pi * i / SWING_FRAMES), True)
                     for i in range(SWING_FRAMES)]),
        art.Picture("ritim_sans", METRONOME_W, METRONOME_H, "center", [metronome(art, 0, False)]),
        art.Picture("ritim_isik", GLOW, GLOW, "center", [glow(art)]),
    ]
    for theme, name in RING_NAMES.items():
        pics.append(art.Picture(name, RING, RING, RING_ORIGIN, [ring(art, theme, i) for i in range(RING_FRAMES)]))
    for theme, name in PARTICLE_NAMES.items():
        pics.append(art.Picture(name, PARTICLE, PARTICLE, "center", [particle(art, theme)]))
    return pics
