"""The play screen's theme layers and logo, one family per theme: the
background far behind everything, the moving layer of little things that
rise slowly from behind the keyboard, the front layer (trims round the
screen's edges, in front of the moving layer and behind every control) and
the logo, whose words follow the language. Theme 0 (no theme stored) has
its own calm look; 1 candy, 2 flower, 3 balloon, 4 gum."""

import math

W, H = 800, 480
BAND_H = 200  # the moving layer: a band of things that rises across the screen
LOGO_W, LOGO_H = 240, 40

BACKGROUNDS = {0: "arka0", 1: "arkaplanim", 2: "arkalar2", 3: "arka3", 4: "arka4"}
MOVING = {0: "pembesi0", 1: "pembesi", 2: "pembesi2", 3: "pembesi3", 4: "pembesi4"}
FRONT = {0: "pembe_onu0", 1: "pembe_onu", 2: "a2", 3: "a3", 4: "a4"}
LOGOS = {1: ("velmo_logo", "velmo_logo1"), 2: ("t2_tr", "t2_ing"), 3: ("t3_tr", "t3_ing"), 4: ("t4_tr", "t4_ing")}
# The theme's own music, in words a parent reads as the screen's name, not a maker's.
LOGO_WORDS = {1: ("Şeker Müziği", "Candy Music"), 2: ("Çiçek Müziği", "Flower Music"),
              3: ("Balon Müziği", "Balloon Music"), 4: ("Sakız Müziği", "Bubblegum Music")}
FONT = 'font-family="Andika" font-weight="bold"'


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def spots(n, w, h, seed, margin=20):
    """n places spread over w x h, the same every build."""
    out = []
    for i in range(n):
        a = (seed * 97 + i * 7919) % 1000 / 1000
        b = (seed * 31 + i * 104729) % 1000 / 1000
        col = (i + a) / n
        out.append((margin + col * (w - 2 * margin), margin + b * (h - 2 * margin), (a + b) % 1))
    return out


def hills(y, amp, period, phase, fill, opacity=1.0, bottom=H):
    pts = [f"M0 {bottom} L0 {f(y)}"]
    for x in range(0, W + 20, 20):
        pts.append(f"L{x} {f(y - amp * math.sin(2 * math.pi * x / period + phase))}")
    pts.append(f"L{W} {bottom} Z")
    return f'<path d="{" ".join(pts)}" fill="{fill}" opacity="{opacity}"/>'


def cloud(x, y, s, fill="#FFFFFF", opacity=0.9):
    return (f'<g opacity="{opacity}" fill="{fill}"><ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(38 * s)}" ry="{f(16 * s)}"/>'
            f'<circle cx="{f(x - 14 * s)}" cy="{f(y - 8 * s)}" r="{f(16 * s)}"/>'
            f'<circle cx="{f(x + 10 * s)}" cy="{f(y - 12 * s)}" r="{f(20 * s)}"/></g>')


def flower(x, y, r, petal, centre, outline, opacity=1.0):
    petals = "".join(f'<circle cx="{f(x + r * math.cos(a))}" cy="{f(y + r * math.sin(a))}" r="{f(r * 0.75)}" '
                     f'fill="{petal}"/>' for a in (2 * math.pi * k / 5 - math.pi / 2 for k in range(5)))
    return (f'<g opacity="{opacity}" stroke="{outline}" stroke-width="{f(max(2, r / 5))}">{petals}'
            f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.6)}" fill="{centre}"/></g>')


def balloon(x, y, r, fill, outline, opacity=1.0):
    return (f'<g opacity="{opacity}"><path d="M{f(x)} {f(y + r * 1.2)} q-6 {f(r * 0.7)} 2 {f(r * 1.6)}" '
            f'fill="none" stroke="{outline}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 1.2)}" fill="{fill}" stroke="{outline}" '
            f'stroke-width="3"/><path d="M{f(x - 4)} {f(y + r * 1.2 + 4)} h8 l-4 -6 Z" fill="{fill}"/>'
            f'<ellipse cx="{f(x - r * 0.35)}" cy="{f(y - r * 0.45)}" rx="{f(r * 0.22)}" ry="{f(r * 0.35)}" '
            f'fill="#FFFFFF" opacity="0.4"/></g>')


def candy(x, y, s, fill, stripe, outline, turn=0):
    return (f'<g transform="translate({f(x)} {f(y)}) rotate({f(turn)}) scale({f(s)})" stroke="{outline}" '
            f'stroke-width="3" stroke-linejoin="round">'
            f'<path d="M-16 0 L-28 -10 L-28 10 Z" fill="{stripe}"/><path d="M16 0 L28 -10 L28 10 Z" fill="{stripe}"/>'
            f'<ellipse cx="0" cy="0" rx="17" ry="12" fill="{fill}"/>'
            f'<path d="M-8 -10 Q0 0 -8 10 M4 -11 Q12 0 4 11" fill="none" stroke="{stripe}" stroke-width="3.5"/>'
            f'</g>')


def lollipop(x, y, r, fill, swirl, outline, opacity=1.0):
    return (f'<g opacity="{opacity}"><rect x="{f(x - 4)}" y="{f(y)}" width="8" height="{f(r * 2.4)}" rx="4" '
            f'fill="#FFFFFF" stroke="{outline}" stroke-width="3"/>'
            f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}" stroke="{outline}" stroke-width="4"/>'
            f'<path d="M{f(x)} {f(y)} m0 -{f(r * 0.2)} a{f(r * 0.2)} {f(r * 0.2)} 0 1 1 -{f(r * 0.2)} {f(r * 0.2)} '
            f'a{f(r * 0.45)} {f(r * 0.45)} 0 1 1 {f(r * 0.45)} {f(r * 0.45)} a{f(r * 0.7)} {f(r * 0.7)} 0 1 1 '
            f'-{f(r * 0.7)} -{f(r * 0.7)}" fill="none" stroke="{swirl}" stroke-width="{f(r * 0.16)}" '
            f'stroke-linecap="round"/></g>')


def gum_bubble(x, y, r, fill, outline, opacity=1.0):
    return (f'<g opacity="{opacity}"><circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}" stroke="{outline}" '
            f'stroke-width="3"/><path d="M{f(x - r * 0.55)} {f(y - r * 0.2)} a{f(r * 0.6)} {f(r * 0.6)} 0 0 1 '
            f'{f(r * 0.5)} -{f(r * 0.45)}" fill="none" stroke="#FFFFFF" stroke-width="{f(max(2, r * 0.15))}" '
            f'stroke-linecap="round" opacity="0.6"/></g>')


# ---------------------------------------------------------------- background

def background(art, theme):
    p = art.palette(theme)
    if theme == 1:
        body = (f'<rect width="{W}" height="{H}" fill="{p["bg2"]}"/>'
                + "".join(lollipop(x, 150 + 40 * math.sin(i), 34, p["light"], p["accent"], p["accent2"], 0.45)
                          for i, x in enumerate((70, 290, 520, 740)))
                + cloud(180, 60, 1.3, p["accent"], 0.8) + cloud(620, 70, 1.1, p["accent"], 0.8)
                + hills(250, 10, 90, 0, p["accent"]) + hills(282, 8, 70, 1.2, p["light"], 0.8))
    elif theme == 2:
        sun = (f'<circle cx="720" cy="70" r="46" fill="{p["accent"]}" opacity="0.85"/>'
               + "".join(f'<path d="M{f(720 + 56 * math.cos(a))} {f(70 + 56 * math.sin(a))} L{f(720 + 72 * math.cos(a))} '
                         f'{f(70 + 72 * math.sin(a))}" stroke="{p["accent"]}" stroke-width="8" stroke-linecap="round" '
                         f'opacity="0.8"/>' for a in (2 * math.pi * k / 10 for k in range(10))))
        body = (f'<rect width="{W}" height="{H}" fill="#DDF0FF"/>' + sun + cloud(160, 80, 1.2) + cloud(450, 55, 0.9)
                + hills(240, 18, 300, 0.5, p["bg2"]) + hills(275, 12, 180, 2, p["base"], 0.55)
                + "".join(flower(x, y, 9, p["accent3"] if i % 2 else "#FFFFFF", p["accent"], p["outline"], 0.8)
                          for i, (x, y, _) in enumerate(spots(9, W, 40, 2, 10)) for y in [y + 270]))
    elif theme == 3:
        body = (f'<rect width="{W}" height="{H}" fill="{p["bg"]}"/>'
                + cloud(120, 70, 1.4) + cloud(400, 120, 1.0, "#FFFFFF", 0.7) + cloud(690, 60, 1.5)
                + cloud(260, 200, 0.9, "#FFFFFF", 0.6) + cloud(600, 190, 1.1, "#FFFFFF", 0.6)
                + hills(270, 14, 260, 1, p["bg2"]) + hills(292, 9, 160, 0, p["accent3"], 0.5))
    elif theme == 4:
        dots = "".join(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(8 + 10 * s)}" fill="{p["accent"] if i % 3 else p["accent2"]}" '
                       f'opacity="0.35"/>' for i, (x, y, s) in enumerate(spots(22, W, 300, 4)))
        body = (f'<rect width="{W}" height="{H}" fill="{p["bg"]}"/>' + dots
                + hills(262, 16, 200, 0.3, p["bg2"]) + hills(290, 10, 120, 1.5, p["light"], 0.7))
    else:
        waves = "".join(hills(60 + 70 * k, 6, 240, k, p["bg2"], 0.35, 60 + 70 * k + 14) for k in range(3))
        body = (f'<rect width="{W}" height="{H}" fill="{p["bg"]}"/>' + waves
                + hills(262, 12, 260, 0, p["light"], 0.7) + hills(290, 8, 150, 1, p["base"], 0.35))
    return art.svg(W, H, body)


# ---------------------------------------------------------------- moving layer

def moving(art, theme):
    p = art.palette(theme)
    items = []
    for i, (x, y, s) in enumerate(spots(13, W, BAND_H, theme + 11, 30)):
        if theme == 1:
            items.append(candy(x, y, 0.7 + 0.4 * s, p["light"] if i % 2 else p["accent3"], p["base"], p["accent2"],
                               -30 + 60 * s))
        elif theme == 2:
            items.append(flower(x, y, 7 + 6 * s, "#FFFFFF" if i % 2 else p["accent3"], p["accent"], p["outline"]))
        elif theme == 3:
            items.append(balloon(x, y, 10 + 6 * s, [p["accent"], p["accent2"], p["accent3"], p["base"]][i % 4],
                                 p["outline"]))
        elif theme == 4:
            items.append(gum_bubble(x, y, 9 + 9 * s, p["accent2"] if i % 2 else p["accent"], p["outline"]))
        else:
            items.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(11 + 9 * s)}" fill="#FFFFFF" fill-opacity="0.5" '
                         f'stroke="{p["base"]}" stroke-width="3"/>'
                         f'<circle cx="{f(x - 3)}" cy="{f(y - 3)}" r="{f(2 + 2 * s)}" fill="#FFFFFF"/>')
    return art.svg(W, BAND_H, f'<g opacity="0.75">{"".join(items)}</g>')


# ---------------------------------------------------------------- front layer

def front(art, theme):
    p = art.palette(theme)
    if theme == 1:
        drips = "".join(f'<path d="M{x} 0 v14 q0 12 8 12 q8 0 8 -12 V0 Z" fill="#FFFFFF" stroke="{p["light"]}" '
                        f'stroke-width="3"/>' for x in range(8, W, 64))
        icing = f'<rect x="0" y="0" width="{W}" height="10" fill="#FFFFFF"/>'
        stripes = "".join(f'<path d="M{x} 340 l24 -22 h16 l-24 22 Z" fill="{p["base"]}"/>' for x in range(-20, W, 40))
        ground = (f'<rect x="0" y="318" width="{W}" height="22" fill="#FFFFFF" stroke="{p["accent2"]}" '
                  f'stroke-width="4"/>' + stripes)
        body = icing + drips + ground
    elif theme == 2:
        tufts = "".join(f'<path d="M{x} 340 q4 -26 10 -30 q-2 16 6 24 q4 -22 12 -26 q-4 18 4 32 Z" fill="{p["base"]}" '
                        f'stroke="{p["outline"]}" stroke-width="3" stroke-linejoin="round"/>' for x in range(-6, W, 34))
        blooms = "".join(flower(x, 318, 7, p["accent3"] if i % 2 else p["accent"], "#FFFFFF", p["outline"])
                         for i, x in enumerate(range(40, W, 120)))
        vines = "".join(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="12" ry="6" fill="{p["base"]}" stroke="{p["outline"]}" '
                        f'stroke-width="3" transform="rotate({rot} {f(cx)} {f(cy)})"/>'
                        for cx, cy, rot in ((14, 70, -60), (26, 110, -40), (786, 70, 60), (774, 110, 40)))
        body = tufts + blooms + vines
    elif theme == 3:
        colours = [p["accent"], p["accent2"], p["accent3"], "#FFFFFF"]
        rope = f'<path d="M0 6 Q200 26 400 6 Q600 26 800 6" fill="none" stroke="{p["outline"]}" stroke-width="3"/>'
        flags = []
        for i, x in enumerate(range(10, W, 40)):
            t = (x % 400) / 400
            y = 6 + 20 * 4 * t * (1 - t)
            flags.append(f'<path d="M{x} {f(y)} h22 l-11 20 Z" fill="{colours[i % 4]}" stroke="{p["outline"]}" '
                         f'stroke-width="2.5" stroke-linejoin="round"/>')
        bank = "".join(cloud(x, 330, 0.9, "#FFFFFF", 1) for x in range(20, W + 40, 80))
        body = rope + "".join(flags) + bank
    elif theme == 4:
        drops = "".join(f'<path d="M{x} 340 v-14 q0 -16 16 -16 q16 0 16 16 v14 Z" '
                        f'fill="{[p["accent"], p["accent2"], p["light"], p["accent3"]][i % 4]}" '
                        f'stroke="{p["outline"]}" stroke-width="3"/>' for i, x in enumerate(range(-4, W, 36)))
        sprinkles = "".join(f'<rect x="{f(x)}" y="{f(y)}" width="12" height="4" rx="2" '
                            f'fill="{[p["accent"], p["accent2"], p["accent3"]][i % 3]}" '
                            f'transform="rotate({int(s * 180)} {f(x + 6)} {f(y + 2)})"/>'
                            for i, (x, y, s) in enumerate(spots(10, 60, 120, 9, 6) + [(x + 740, y, s) for x, y, s in spots(10, 60, 120, 5, 6)]))
        body = drops + sprinkles
    else:
        scallops = "".join(f'<circle cx="{x}" cy="336" r="16" fill="{p["light"]}" stroke="{p["base"]}" '
                           f'stroke-width="3"/>' for x in range(0, W + 20, 28))
        corners = (f'<path d="M0 0 H60 Q20 20 0 60 Z" fill="{p["accent"]}" opacity="0.7"/>'
                   f'<path d="M800 0 H740 Q780 20 800 60 Z" fill="{p["accent2"]}" opacity="0.7"/>')
        body = scallops + corners
    return art.svg(W, H, body)


# ---------------------------------------------------------------- logo

def logo(art, theme, words):
    # One line between the banner strip and an animal figure's top, so a
    # figure at the figure spot is never drawn under it.
    p = art.palette(theme)
    plate = (f'<rect x="3" y="3" width="{LOGO_W - 6}" height="{LOGO_H - 6}" rx="16" fill="{p["light"]}" '
             f'stroke="{p["outline"]}" stroke-width="4"/>'
             f'<ellipse cx="60" cy="10" rx="34" ry="3.5" fill="{p["shine"]}" opacity="0.4"/>')
    note = (f'<g fill="{p["outline"]}"><ellipse cx="22" cy="26" rx="5.5" ry="4.2" transform="rotate(-20 22 26)"/>'
            f'<path d="M26 25 V12 Q33 14 35 19" fill="none" stroke="{p["outline"]}" stroke-width="3" '
            f'stroke-linecap="round"/></g>')
    if words:
        text = f'<text x="135" y="26" text-anchor="middle" {FONT} font-size="22" fill="{p["outline"]}">{words}</text>'
    else:
        text = f'<text x="135" y="26" text-anchor="middle" {FONT} font-size="24" fill="{p["outline"]}">tinyband</text>'
    return art.svg(LOGO_W, LOGO_H, plate + note + text)


def pictures(art):
    pics = []
    for theme in range(5):
        pics.append(art.Picture(BACKGROUNDS[theme], W, H, "top-left", [background(art, theme)]))
        pics.append(art.Picture(MOVING[theme], W, BAND_H, "top", [moving(art, theme)],
                                hitbox=(0, BAND_H - 4, W, 4)))
        pics.append(art.Picture(FRONT[theme], W, H, "top-left", [front(art, theme)]))
    pics.append(art.Picture("velmo_logo0", LOGO_W, LOGO_H, "center", [logo(art, 0, None)]))
    for theme, (tr, en) in LOGOS.items():
        pics.append(art.Picture(tr, LOGO_W, LOGO_H, "center", [logo(art, theme, LOGO_WORDS[theme][0])]))
        pics.append(art.Picture(en, LOGO_W, LOGO_H, "center", [logo(art, theme, LOGO_WORDS[theme][1])]))
    return pics
