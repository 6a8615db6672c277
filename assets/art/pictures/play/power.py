"""The play screen's power-off button and the dark look it gives the buttons,
the two small screens (a sound-wave display under the voice buttons, a beat
display among the rhythm buttons), the frame round the instrument screen and
the picture toggle: a music box that opens, plays, and closes."""

import math

OUTLINE = "#3E5A73"
INK = "#2E3F57"
SCREEN_GLASS = "#1F3B4D"
GLOW_GREEN = "#7CF2A5"
GLOW_YELLOW = "#FFE75C"
WOOD = "#C9844B"
WOOD_DARK = "#7A4A25"
GOLD = "#F2C14E"

POWER = 48
DARK = 44  # the selector buttons' size
SCREEN_W, SCREEN_H = 88, 40  # `ekrani`
RIM = 44  # `ekran_rim`, one grid cell
FRAME_W, FRAME_H = 100, 56  # round the 88 x 44 instrument screen
BOX = 56
OPEN_FRAMES, PLAY_FRAMES, WIND_FRAMES = 8, 8, 6


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def power_button(art):
    """A grown-up's switch: small, flat and grey, so that it draws no child's
    eye; the picture (and its touch area) stays 48 x 48 round it."""
    c = POWER / 2
    arc_r = 7
    # The power symbol: a ring open at the top with a bar through the gap.
    a0, a1 = math.radians(55), math.radians(125)  # the gap at the top
    x0, y0 = c + arc_r * math.cos(a0), c - arc_r * math.sin(a0)
    x1, y1 = c + arc_r * math.cos(a1), c - arc_r * math.sin(a1)
    grey, edge, ink = "#D5D9DE", "#9AA3AD", "#7A848F"
    symbol = (f'<path d="M{f(x1)} {f(y1)} A{arc_r} {arc_r} 0 1 0 {f(x0)} {f(y0)}" fill="none" stroke="{ink}" '
              f'stroke-width="3" stroke-linecap="round"/>'
              f'<path d="M{c} {c - 9.5} V{c - 1.5}" stroke="{ink}" stroke-width="3" stroke-linecap="round"/>')
    body = f'<rect x="{c - 15}" y="{c - 15}" width="30" height="30" rx="9" fill="{grey}" stroke="{edge}" stroke-width="3"/>'
    return art.svg(POWER, POWER, body + symbol)


def dark_plate(art):
    """A selector plate switched off: grey, flat, no highlight."""
    p = art.palette(0)
    body = (f'<rect x="3" y="3" width="38" height="38" rx="11" fill="{p["dark"]}" stroke="#4A4E52" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="22" cy="22" r="15.5" fill="#4A4E52" opacity="0.5"/>')
    return art.svg(DARK, DARK, body)


def bezel(w, h):
    return (f'<rect x="2.5" y="2.5" width="{w - 5}" height="{h - 5}" rx="9" fill="{INK}" stroke="{OUTLINE}" '
            f'stroke-width="4"/>'
            f'<rect x="8" y="7" width="{w - 16}" height="{h - 14}" rx="5" fill="{SCREEN_GLASS}"/>')


def wave_screen(art):
    """A little display with a sound wave running across it."""
    pts = []
    for i in range(33):
        x = 12 + i * (SCREEN_W - 24) / 32
        y = SCREEN_H / 2 + 8 * math.sin(i / 32 * 4 * math.pi) * math.sin(i / 32 * math.pi)
        pts.append(f"{'M' if i == 0 else 'L'}{f(x)} {f(y)}")
    body = (bezel(SCREEN_W, SCREEN_H)
            + f'<path d="{" ".join(pts)}" fill="none" stroke="{GLOW_GREEN}" stroke-width="3" stroke-linecap="round" '
              f'stroke-linejoin="round"/>'
            + f'<ellipse cx="22" cy="10" rx="9" ry="2" fill="#FFFFFF" opacity="0.35"/>')
    return art.svg(SCREEN_W, SCREEN_H, body)


def beat_screen(art):
    """Where the rhythm comes out: a little wooden loudspeaker with its cone
    and its little tweeter, warm wood, so it reads as the rhythms' speaker and not
    as one more rhythm button in the grid's free cell."""
    c = RIM / 2
    body = (f'<rect x="5" y="3" width="34" height="38" rx="9" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="3.5"/>'
            f'<circle cx="{c}" cy="25" r="11" fill="#4A3A30" stroke="{WOOD_DARK}" stroke-width="2"/>'
            f'<circle cx="{c}" cy="25" r="7" fill="#8A7A6E"/>'
            f'<circle cx="{c}" cy="25" r="3.2" fill="#D9CFC5"/>'
            f'<circle cx="{c}" cy="9.5" r="3" fill="#4A3A30"/>'
            f'<ellipse cx="{c - 5}" cy="7" rx="5" ry="1.6" fill="#FFFFFF" opacity="0.35"/>')
    return art.svg(RIM, RIM, body)


def picture_frame(art, lit):
    """A gold frame with four studs round the instrument screen; the second
    frame has its studs lit."""
    studs = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{GLOW_YELLOW if lit else "#B08A3A"}" '
                    f'stroke="{WOOD_DARK}" stroke-width="2"/>'
                    for x, y in ((7, 7), (FRAME_W - 7, 7), (7, FRAME_H - 7), (FRAME_W - 7, FRAME_H - 7)))
    body = (f'<rect x="3" y="3" width="{FRAME_W - 6}" height="{FRAME_H - 6}" rx="12" fill="none" stroke="{GOLD}" '
            f'stroke-width="6"/>'
            f'<rect x="3" y="3" width="{FRAME_W - 6}" height="{FRAME_H - 6}" rx="12" fill="none" '
            f'stroke="{WOOD_DARK}" stroke-width="1.5" opacity="0.6"/>' + studs)
    return art.svg(FRAME_W, FRAME_H, body)


def music_box(lid_angle, notes=0.0, key_turn=0.0):
    """A wooden box seen from the front, its lid hinged at the back left;
    `notes` (0..1) floats two notes up out of an open box."""
    box = (f'<rect x="8" y="34" width="40" height="18" rx="5" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="4"/>'
           f'<rect x="14" y="39" width="28" height="4" rx="2" fill="{GOLD}"/>')
    lid = (f'<g transform="rotate({f(-lid_angle)} 9 35)"><rect x="6" y="26" width="42" height="10" rx="5" '
           f'fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="4"/>'
           f'<circle cx="27" cy="31" r="2.5" fill="{GOLD}"/></g>')
    key = (f'<g transform="rotate({f(key_turn)} 52 43)"><path d="M48 43 H52" stroke="{WOOD_DARK}" stroke-width="3"/>'
           f'<ellipse cx="53" cy="43" rx="2.5" ry="5" fill="{GOLD}" stroke="{WOOD_DARK}" stroke-width="1.5"/></g>')
    floating = ""
    if notes > 0:
        for k, (x0, phase) in enumerate(((22, 0.0), (34, 0.5))):
            t = (notes + phase) % 1
            y = 30 - 22 * t
            op = 1 - t
            floating += (f'<g opacity="{f(op)}" fill="{INK}"><ellipse cx="{x0}" cy="{f(y)}" rx="3.6" ry="2.8" '
                         f'transform="rotate(-20 {x0} {f(y)})"/><path d="M{f(x0 + 3)} {f(y)} V{f(y - 10)}" '
                         f'stroke="{INK}" stroke-width="2" stroke-linecap="round"/></g>')
    return box + lid + key + floating


def pictures(art):
    def box_frames(count, **kw):
        return [art.svg(BOX, BOX, music_box(**{k: v(i) for k, v in kw.items()})) for i in range(count)]

    return [
        art.Picture("povero", POWER, POWER, "center", [power_button(art)]),
        art.Picture("sonuk", DARK, DARK, "center", [dark_plate(art)]),
        art.Picture("ekrani", SCREEN_W, SCREEN_H, "center", [wave_screen(art)]),
        art.Picture("ekran_rim", RIM, RIM, "center", [beat_screen(art)]),
        art.Picture("cerceves", FRAME_W, FRAME_H, "center", [picture_frame(art, False), picture_frame(art, True)]),
        # Opening, then open and playing, then closed with its key turning.
        art.Picture("baslar_cal", BOX, BOX, "center",
                    box_frames(OPEN_FRAMES, lid_angle=lambda i: 52 * i / (OPEN_FRAMES - 1))),
        art.Picture("bas_aacik", BOX, BOX, "center",
                    box_frames(PLAY_FRAMES, lid_angle=lambda i: 52, notes=lambda i: i / PLAY_FRAMES)),
        art.Picture("baslar_kap", BOX, BOX, "center",
                    box_frames(WIND_FRAMES, lid_angle=lambda i: 0, key_turn=lambda i: 180 * i / WIND_FRAMES)),
    ]
