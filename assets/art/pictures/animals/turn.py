"""The guessing turn's pictures: the big question mark, its backdrop over
the centre of the pad band, the invisible cancel area and hidden animal
(a paw), the "Right!" banner, the puff of stars, and the sheep's grass."""

import math

INK = "#4A3222"


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


# ---- question mark: a fat yellow "?" with a smiling face on its bowl

Q_W, Q_H = 72, 86


def question(art):
    curve = "M19 29 Q19 8 37 8 Q55 8 55 26 Q55 37 45 43 Q37 48 37 58"
    body = (f'<path d="{curve}" fill="none" stroke="{INK}" stroke-width="19" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<path d="{curve}" fill="none" stroke="#FFC83A" stroke-width="12" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<path d="M24 22 Q27 13 36 12" fill="none" stroke="#FFFFFF" stroke-width="3.5" opacity="0.6" '
            f'stroke-linecap="round"/>'
            f'<circle cx="37" cy="75" r="9.5" fill="#FFC83A" stroke="{INK}" stroke-width="3.5"/>'
            f'<circle cx="34" cy="72" r="3" fill="#FFFFFF" opacity="0.6"/>'
            f'<circle cx="46" cy="22" r="2.4" fill="{INK}"/><circle cx="53" cy="27" r="2.4" fill="{INK}"/>')
    return art.svg(Q_W, Q_H, body)


# ---- backdrop: a soft panel over the slot and its display, drawn where the
# object at (0, 0) puts it: from (356, 247) to (540, 331)

BACK_X, BACK_Y, BACK_W, BACK_H = 356, 247, 184, 84


def backdrop(art):
    """Beside the question mark, a trail of paws: some animal is hiding."""
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#FFD36E" opacity="0.7"/>'
                   for x, y in ((20, 18), (164, 18), (20, 66), (164, 66)))
    trail = "".join(f'<g transform="translate({x} {y}) rotate(90) scale(0.5) translate(-30 -28)" opacity="0.7">'
                    f'{paw_shapes("#C9844B")}</g>'
                    for x, y in ((102, 54), (128, 32), (154, 54)))
    body = (f'<rect x="3" y="3" width="{BACK_W - 6}" height="{BACK_H - 6}" rx="26" fill="#FFF7E3" '
            f'stroke="#F2B53A" stroke-width="5"/>' + dots + trail)
    return art.svg(BACK_W, BACK_H, body)


# ---- cancel area: invisible; a pale cloud where a long touch ends the turn

CANCEL_W, CANCEL_H = 230, 175


def cancel_area(art):
    puffs = [(60, 70, 50), (120, 55, 58), (180, 75, 45), (90, 120, 50), (160, 120, 48)]
    body = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF"/>' for x, y, r in puffs)
    return art.svg(CANCEL_W, CANCEL_H, body)


# ---- hidden animal: a paw, fitting inside a pad

PAW_W, PAW_H = 60, 56


def paw_shapes(colour):
    toes = "".join(f'<ellipse cx="{x}" cy="{y}" rx="6.5" ry="8" fill="{colour}"/>'
                   for x, y in ((14, 20), (24, 11), (36, 11), (46, 20)))
    return toes + f'<path d="M30 26 Q46 26 46 40 Q46 50 30 48 Q14 50 14 40 Q14 26 30 26 Z" fill="{colour}"/>'


def paw(art):
    return art.svg(PAW_W, PAW_H, paw_shapes("#9A6234"))


# ---- the banner: a green ribbon saying the answer is right, twinkling. Its
# object stands on the start button (405, 255); the ribbon is drawn over the
# logo at the top of the centre column (405, 70), above the figure and its
# name plate and clear of the start button, which comes back at once.

BANNER_W, BANNER_H, BANNER_FRAMES = 276, 44, 4
BANNER_ORIGIN = (BANNER_W / 2, BANNER_H / 2 + 255 - 70)


def banner(art, text, frame):
    """The ribbon's plate covers the whole logo (240 x 40) under it."""
    w = BANNER_W
    ribbon = (f'<path d="M4 10 L24 12 L24 36 L4 34 L13 22 Z" fill="#3E9A4A" stroke="#1F5E2A" stroke-width="3" '
              f'stroke-linejoin="round"/>'
              f'<path d="M{w - 4} 10 L{w - 24} 12 L{w - 24} 36 L{w - 4} 34 L{w - 13} 22 Z" fill="#3E9A4A" '
              f'stroke="#1F5E2A" stroke-width="3" stroke-linejoin="round"/>'
              f'<rect x="16" y="2" width="{w - 32}" height="40" rx="16" fill="#5DC26A" stroke="#1F5E2A" '
              f'stroke-width="4"/>'
              f'<rect x="32" y="7" width="110" height="5" rx="2.5" fill="#FFFFFF" opacity="0.35"/>'
              f'<text x="{w / 2}" y="30" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="24" '
              f'fill="#FFFFFF">{text}</text>')
    stars = []
    for k, x in enumerate((44, w - 44)):
        r = 6 + 2 * (1 if (frame + k) % BANNER_FRAMES < 2 else 0)
        stars.append(f'<polygon points="{art.star_points(x, 22, r)}" fill="#FFD93B" stroke="#B5820A" '
                     f'stroke-width="1.2"/>')
    return art.svg(BANNER_W, BANNER_H, ribbon + "".join(stars))


# ---- the puff: a ring of bright stars round a soft cloud

PUFF = 110


def puff(art):
    cloud = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.75"/>'
                    for x, y, r in ((55, 55, 20), (40, 58, 14), (70, 58, 14), (55, 44, 13)))
    colours = ("#FFD93B", "#FF8FB8", "#7CC4FF", "#8EE08A")
    stars = []
    for k in range(8):
        a = 2 * math.pi * k / 8
        x, y = 55 + 40 * math.cos(a), 55 + 40 * math.sin(a)
        stars.append(f'<polygon points="{art.star_points(x, y, 11 if k % 2 == 0 else 8)}" '
                     f'fill="{colours[k % 4]}" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round"/>')
    return art.svg(PUFF, PUFF, cloud + "".join(stars))


# ---- grass: a tuft of blades, swaying

GRASS_W, GRASS_H, GRASS_FRAMES = 30, 26, 8


def grass(art, frame):
    sway = 3 * math.sin(2 * math.pi * frame / GRASS_FRAMES)
    blades = []
    for k, (x, top) in enumerate(((7, 6), (12, 2), (17, 4), (22, 7), (15, 9))):
        tip = x + sway * (1 if k % 2 == 0 else 0.6) + (k - 2) * 1.5
        blades.append(f'<path d="M{x - 3} 24 Q{f(x - 1)} 14 {f(tip)} {top} Q{x + 1} 14 {x + 3} 24 Z" '
                      f'fill="{"#6CC24A" if k % 2 == 0 else "#4FA83A"}" stroke="#2F6B34" stroke-width="1.8" '
                      f'stroke-linejoin="round"/>')
    return art.svg(GRASS_W, GRASS_H, "".join(blades))


def pictures(art):
    return [
        art.Picture("soru_isaret", Q_W, Q_H, "center", [question(art)]),
        art.Picture("soru_isaret_arkasi", BACK_W, BACK_H, (-BACK_X, -BACK_Y), [backdrop(art)]),
        art.Picture("sil_herseyi", CANCEL_W, CANCEL_H, "top-right", [cancel_area(art)]),
        art.Picture("gizli_pati", PAW_W, PAW_H, "center", [paw(art)]),
        art.Picture("dogru", BANNER_W, BANNER_H, BANNER_ORIGIN, [banner(art, "Doğru!", i) for i in range(BANNER_FRAMES)]),
        art.Picture("dogru_eng", BANNER_W, BANNER_H, BANNER_ORIGIN,
                    [banner(art, "Right!", i) for i in range(BANNER_FRAMES)]),
        art.Picture("puf", PUFF, PUFF, "center", [puff(art)]),
        art.Picture("ot", GRASS_W, GRASS_H, "center", [grass(art, i) for i in range(GRASS_FRAMES)]),
    ]
