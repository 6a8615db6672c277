"""The voice selector's pictures: on each voice button the instrument whose
notes the sound bank renders for that voice (a kaval, a mey, a zurna, a ney,
a harp, a grand piano, a kanun, a crystal, a violin, an oud, an accordion, a
marimba, an electric saz, an electric guitar); the instrument screen `ekran`
with the five pictures the plain buttons give it; the voice glow, the voice
particle of theme 1, the voice hint and the particles' barrier."""

import math

OUTLINE = "#4A3526"     # instruments: a deep brown outline
WOOD = "#C9844B"
WOOD_LIGHT = "#E8B27A"
WOOD_DARK = "#8A5530"
REED = "#E9D8A6"
METAL = "#C9CED6"
INK = "#3E5A73"
ICON = 36               # an icon's box, centred on its button
SCREEN_W, SCREEN_H = 88, 44


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def holes(x0, y0, x1, y1, n, r=1.5):
    """Finger holes spread along a pipe from (x0, y0) to (x1, y1)."""
    return "".join(f'<circle cx="{f(x0 + (x1 - x0) * i / (n - 1))}" cy="{f(y0 + (y1 - y0) * i / (n - 1))}" '
                   f'r="{r}" fill="{OUTLINE}"/>' for i in range(n))


def pipe(x0, y0, x1, y1, width, fill):
    return (f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{OUTLINE}" stroke-width="{width + 4}" '
            f'stroke-linecap="round"/>'
            f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{fill}" stroke-width="{width}" stroke-linecap="round"/>')


# ---- the instruments, each in a 36 x 36 box

def kaval():
    """A long shepherd's flute held slanting, with its finger holes."""
    return pipe(6, 31, 30, 5, 5, WOOD_LIGHT) + holes(13, 23.5, 24, 11.5, 5)


def mey():
    """A short thick wooden pipe with its big flat double reed on top."""
    reed = (f'<path d="M20 4 L26 4 L25 12 L21 12 Z" fill="{REED}" stroke="{OUTLINE}" stroke-width="2" '
            f'stroke-linejoin="round"/>'
            f'<rect x="19.5" y="11" width="7" height="3" rx="1" fill="{WOOD_DARK}"/>')
    return (f'<rect x="16" y="13" width="14" height="20" rx="4" fill="{WOOD}" stroke="{OUTLINE}" '
            f'stroke-width="2.5"/>' + reed + holes(23, 17, 23, 29, 4, 1.6))


def zurna():
    """A shawm: a narrow pipe that flares into a wide bell."""
    body = (f'<path d="M16 4 H20 L22 22 Q30 28 31 33 H5 Q6 28 14 22 Z" fill="{WOOD}" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<rect x="15" y="1.5" width="6" height="4" rx="1.5" fill="{METAL}" stroke="{OUTLINE}" '
            f'stroke-width="1.5"/>')
    return body + holes(18, 9, 18, 19, 4, 1.4)


def ney():
    """A long reed flute with its joints and a cap at the top."""
    joints = "".join(f'<path d="M{f(x - 3)} {f(y - 3)} L{f(x + 3)} {f(y + 3)}" stroke="{OUTLINE}" '
                     f'stroke-width="1.8"/>' for x, y in ((11, 25), (18, 18), (25, 11)))
    cap = f'<circle cx="30.5" cy="5.5" r="3.2" fill="{METAL}" stroke="{OUTLINE}" stroke-width="2"/>'
    return pipe(5, 31, 29, 7, 4, REED) + joints + cap + holes(8.5, 27.5, 14.5, 21.5, 3, 1.2)


def harp():
    """A harp: the front pillar, the curved neck on top, the slanting sound
    box, and the strings between neck and box."""
    strings = "".join(f'<path d="M{x} {f(7 + (x - 10) * 0.15)} V{f(31 - (x - 10) * 1.05)}" '
                      f'stroke="{WOOD_DARK}" stroke-width="1.1"/>' for x in (12, 15, 18, 21, 24))
    frame = (f'<path d="M9 32 V7" stroke="{OUTLINE}" stroke-width="5.5" stroke-linecap="round"/>'
             f'<path d="M9 32 V7" stroke="{WOOD}" stroke-width="3" stroke-linecap="round"/>'
             f'<path d="M9 7 Q18 1 28 9 Q30 11 29 13" fill="none" stroke="{OUTLINE}" stroke-width="5.5" '
             f'stroke-linecap="round"/>'
             f'<path d="M9 7 Q18 1 28 9 Q30 11 29 13" fill="none" stroke="{WOOD}" stroke-width="3" '
             f'stroke-linecap="round"/>'
             f'<path d="M10 32 L29 12" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>'
             f'<path d="M10 32 L29 12" stroke="{WOOD_LIGHT}" stroke-width="4" stroke-linecap="round"/>')
    return strings + frame


def piano():
    """A piano from the front: its black case, the keys with their black keys,
    and two legs."""
    case = (f'<rect x="4" y="5" width="28" height="15" rx="3" fill="#2E2A3A" stroke="{INK}" stroke-width="2.5"/>'
            f'<rect x="8" y="8" width="20" height="5" rx="1.5" fill="#6C6780"/>')
    keys = (f'<rect x="3" y="19" width="30" height="8" rx="1.5" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>'
            + "".join(f'<path d="M{x} 19.5 V26.5" stroke="{INK}" stroke-width="0.8"/>' for x in (9, 14, 18, 22, 27))
            + "".join(f'<rect x="{x}" y="19" width="2.2" height="4.5" fill="{INK}"/>' for x in (7.5, 11.5, 20, 24.5)))
    legs = (f'<path d="M7 27 V33 M29 27 V33" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    return legs + case + keys


def kanun():
    """A kanun from above: a trapezoid box, a skin panel and many strings."""
    box = (f'<path d="M3 9 H33 L33 27 L14 27 Z" fill="{WOOD_LIGHT}" stroke="{OUTLINE}" stroke-width="2.5" '
           f'stroke-linejoin="round"/>'
           f'<rect x="25" y="10.5" width="6.5" height="15" fill="#F7EBD2" stroke="{OUTLINE}" stroke-width="1.2"/>')
    strings = "".join(f'<path d="M{f(5 + (i * 0.9))} {f(11 + i * 2)} H31" stroke="{WOOD_DARK}" '
                      f'stroke-width="0.9"/>' for i in range(8))
    rosette = f'<circle cx="17" cy="18" r="2.4" fill="none" stroke="{OUTLINE}" stroke-width="1.2"/>'
    return box + strings + rosette


def crystal():
    """Crystal glasses played with a little mallet: two stemmed glasses with
    water at two heights, a ring of light where the mallet strikes."""
    def glass(x, top, water, w=10):
        m = x + w / 2
        return (f'<path d="M{x} {top} H{x + w} Q{x + w} 18 {f(m)} 19 Q{x} 18 {x} {top} Z" fill="#E9F7FF" '
                f'stroke="#2C6E9E" stroke-width="2" stroke-linejoin="round"/>'
                f'<path d="M{f(x + 0.6)} {water} H{f(x + w - 0.6)} Q{f(x + w - 1)} 17.6 {f(m)} 18.2 '
                f'Q{f(x + 1)} 17.6 {f(x + 0.6)} {water} Z" fill="#7CC8F2"/>'
                f'<path d="M{f(m)} 19 V27" stroke="#2C6E9E" stroke-width="2"/>'
                f'<ellipse cx="{f(m)}" cy="28" rx="4.5" ry="1.8" fill="#E9F7FF" stroke="#2C6E9E" stroke-width="1.8"/>'
                f'<path d="M{x + 2.5} {top + 2} V{top + 6}" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round"/>')
    mallet = (f'<path d="M34 3 L26 10" stroke="{OUTLINE}" stroke-width="2" stroke-linecap="round"/>'
              f'<circle cx="25" cy="11" r="2.6" fill="#F27BA5" stroke="{OUTLINE}" stroke-width="1.4"/>')
    ring = (f'<path d="M27 14.5 Q29.5 16 28.5 19 M30.5 13.5 Q33.5 16 32 20.5" fill="none" stroke="#FFD21F" '
            f'stroke-width="1.6" stroke-linecap="round"/>')
    return glass(2, 9, 12) + glass(15, 9, 15) + mallet + ring


def violin():
    """A violin with its f-holes, neck and scroll, and the bow across it."""
    body = (f'<path d="M18 8 Q26 8 25 15 Q24 18 26 21 Q29 31 18 32 Q7 31 10 21 Q12 18 11 15 Q10 8 18 8 Z" '
            f'fill="#D9772B" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'
            f'<path d="M15 17 Q14 21 15 25 M21 17 Q22 21 21 25" fill="none" stroke="{OUTLINE}" stroke-width="1.4"/>')
    neck = (f'<rect x="16.6" y="1.5" width="2.8" height="15" rx="1.2" fill="#3B2A1E"/>'
            f'<circle cx="18" cy="2.5" r="2" fill="#8A5530" stroke="{OUTLINE}" stroke-width="1.2"/>')
    bow = (f'<path d="M4 30 L32 6" stroke="{OUTLINE}" stroke-width="2.6" stroke-linecap="round"/>'
           f'<path d="M5.5 31.5 L33 8" stroke="#FFF3C4" stroke-width="1"/>')
    return body + neck + bow


def oud():
    """An oud: a round pear-shaped body with a short neck bent back at the top."""
    body = (f'<ellipse cx="15" cy="22" rx="11" ry="11" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M7 18 Q15 14 23 18" fill="none" stroke="{WOOD_DARK}" stroke-width="1.2" opacity="0.6"/>'
            f'<circle cx="15" cy="20" r="2.6" fill="{WOOD_DARK}"/>'
            f'<rect x="9" y="27" width="12" height="2.4" rx="1" fill="{WOOD_DARK}"/>')
    neck = (f'<path d="M20 13 L27 6" stroke="{OUTLINE}" stroke-width="5.5" stroke-linecap="round"/>'
            f'<path d="M20 13 L27 6" stroke="{WOOD_DARK}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M27 6 L33 9" stroke="{OUTLINE}" stroke-width="4.5" stroke-linecap="round"/>')
    return neck + body


def accordion():
    """An accordion: two end boxes with the folded bellows between them."""
    folds = "".join(f'<path d="M{x} 9 L{x + 2} 12 L{x} 15 L{x + 2} 18 L{x} 21 L{x + 2} 24 L{x} 27" '
                    f'fill="none" stroke="{OUTLINE}" stroke-width="1.3"/>' for x in (13, 17, 21))
    bellows = f'<rect x="11" y="8" width="14" height="20" fill="#F2433A" stroke="{OUTLINE}" stroke-width="2"/>'
    ends = (f'<rect x="3" y="6" width="9" height="24" rx="2" fill="#2E2A3A" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<rect x="24" y="6" width="9" height="24" rx="2" fill="#2E2A3A" stroke="{OUTLINE}" stroke-width="2"/>'
            + "".join(f'<rect x="5" y="{y}" width="5" height="2.4" rx="0.8" fill="#FFFFFF"/>' for y in (9, 13, 17, 21, 25))
            + "".join(f'<circle cx="28.5" cy="{y}" r="1.3" fill="#FFFFFF"/>' for y in (10, 14, 18, 22, 26)))
    return bellows + folds + ends


def marimba():
    """A marimba: wooden bars from long to short over their tubes, a mallet."""
    bars = ""
    for i in range(6):
        x = 4 + i * 5
        h = 20 - i * 2
        bars += (f'<rect x="{x + 1.2}" y="{20}" width="2.4" height="{f(10 - i)}" fill="{METAL}" '
                 f'stroke="{OUTLINE}" stroke-width="0.8"/>'
                 f'<rect x="{x}" y="{20 - h * 0.5}" width="4.6" height="{f(h * 0.5 + 2)}" rx="1.2" '
                 f'fill="#B5652E" stroke="{OUTLINE}" stroke-width="1.5"/>')
    mallet = (f'<path d="M20 4 L29 13" stroke="{OUTLINE}" stroke-width="2" stroke-linecap="round"/>'
              f'<circle cx="19" cy="3.5" r="3" fill="#F27BA5" stroke="{OUTLINE}" stroke-width="1.5"/>')
    return bars + mallet


def electric_saz():
    """An electric saz: a deep pear-shaped bowl, a very long fretted neck with
    its pegs, and a cable to a little amplifier."""
    neck = (f'<path d="M9 23 L29 3" stroke="{OUTLINE}" stroke-width="4.4" stroke-linecap="round"/>'
            f'<path d="M9 23 L29 3" stroke="{WOOD_LIGHT}" stroke-width="2" stroke-linecap="round"/>'
            + "".join(f'<path d="M{f(x - 1.6)} {f(y - 1.6)} L{f(x + 1.6)} {f(y + 1.6)}" stroke="{OUTLINE}" '
                      f'stroke-width="0.9"/>' for x, y in ((16, 16), (19, 13), (22, 10), (25, 7)))
            + f'<path d="M27 2 L25 0.5 M30.5 4.5 L32.5 3 M29 1 L30 -0.2" stroke="{OUTLINE}" stroke-width="1.8" '
              f'stroke-linecap="round"/>')
    body = (f'<path d="M3 30 Q0 20 8 17 Q14 15 15 21 Q16 30 3 30 Z" fill="#2F8FE0" stroke="{OUTLINE}" '
            f'stroke-width="2.2" stroke-linejoin="round"/>'
            f'<path d="M5 24 Q7 20 11 20" fill="none" stroke="#FFFFFF" stroke-width="1.3" opacity="0.6"/>'
            f'<rect x="6" y="24.5" width="6" height="2" rx="0.8" fill="{METAL}" stroke="{OUTLINE}" stroke-width="0.8"/>')
    cable = f'<path d="M10 29 Q14 34 19 31 Q22 29 24 30" fill="none" stroke="{OUTLINE}" stroke-width="1.6"/>'
    amp = (f'<rect x="23" y="21" width="12" height="13" rx="2" fill="#3B3550" stroke="{OUTLINE}" stroke-width="1.8"/>'
           f'<circle cx="29" cy="28.5" r="3.4" fill="#6E62A0" stroke="#1E1A2E" stroke-width="1.2"/>'
           f'<circle cx="26" cy="23.5" r="0.9" fill="#FFD21F"/><circle cx="29" cy="23.5" r="0.9" fill="#FFD21F"/>')
    return neck + body + cable + amp


def electric_guitar():
    """An electric guitar: a red double-cut body with pickups and a long neck."""
    neck = (f'<path d="M20 16 L31 3" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M20 16 L31 3" stroke="{WOOD_LIGHT}" stroke-width="2.6" stroke-linecap="round"/>')
    body = (f'<path d="M14 14 Q18 10 20 15 Q24 13 25 18 Q22 22 24 27 Q18 35 9 31 Q3 26 8 20 Q6 15 14 14 Z" '
            f'fill="#E0393E" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'
            f'<rect x="11" y="20" width="7" height="2.4" rx="0.8" fill="#2E2A3A" transform="rotate(-40 14.5 21)"/>'
            f'<rect x="9" y="24" width="7" height="2.4" rx="0.8" fill="#2E2A3A" transform="rotate(-40 12.5 25)"/>'
            f'<circle cx="18" cy="28" r="1.5" fill="{METAL}"/>')
    return neck + body


# Icon name, what it draws, and the instrument screen's picture of the same
# instrument where a plain button gives the screen one.
INSTRUMENTS = [
    ("simge_kaval", kaval, None), ("simge_mey", mey, None), ("simge_zurna", zurna, None),
    ("simge_ney", ney, None), ("simge_arp", harp, None), ("simge_piyano", piano, None),
    ("simge_kanun", kanun, None), ("simge_kristal", crystal, None),
    ("simge_keman", violin, "kemano"), ("simge_ud", oud, "udo"), ("simge_akordeon", accordion, "akedeo"),
    ("simge_marimba", marimba, "macuno"), ("simge_elektro_saz", electric_saz, "ele_saz"),
    ("simge_gitar", electric_guitar, None),
]


def icon(art, draw):
    return art.svg(ICON, ICON, draw())


def screen(art, draw):
    """The instrument screen: a little display with the instrument large on it;
    with no instrument it shows a note on its empty display."""
    frame = (f'<rect x="2.5" y="2.5" width="{SCREEN_W - 5}" height="{SCREEN_H - 5}" rx="9" fill="#2E3F57" '
             f'stroke="{INK}" stroke-width="4"/>'
             f'<rect x="9" y="7" width="{SCREEN_W - 18}" height="{SCREEN_H - 14}" rx="5" fill="#E9F6FF"/>')
    if draw:
        inner = f'<g transform="translate({SCREEN_W / 2 - 18 * 0.85} {SCREEN_H / 2 - 18 * 0.85}) scale(0.85)">{draw()}</g>'
    else:
        inner = (f'<ellipse cx="40" cy="27" rx="5" ry="4" fill="{INK}" transform="rotate(-20 40 27)"/>'
                 f'<path d="M44.2 26 V13 Q49 15 50 19" fill="none" stroke="{INK}" stroke-width="2.4" '
                 f'stroke-linecap="round"/>')
    shine = f'<ellipse cx="20" cy="11" rx="9" ry="2.5" fill="#FFFFFF" opacity="0.45"/>'
    return art.svg(SCREEN_W, SCREEN_H, frame + inner + shine)


def voice_glow(art):
    """A soft white-blue light behind the chosen voice button."""
    size = 64
    c = size / 2
    body = ('<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
            '<stop offset="0.55" stop-color="#BDEBFF" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#7CC4FF" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/>')
    return art.Picture("sayi_isik", size, size, "center", [art.svg(size, size, body)])


def voice_particle(art):
    """The voice particle of theme 1: a little note-head bubble."""
    p = art.palette(1)
    body = (f'<circle cx="11" cy="11" r="8.5" fill="{p["light"]}" stroke="{p["outline"]}" stroke-width="3"/>'
            f'<circle cx="8" cy="8" r="2.5" fill="{p["shine"]}" opacity="0.8"/>')
    return art.Picture("mavi_yuvarlak1", 22, 22, "center", [art.svg(22, 22, body)])


def voice_hint(art):
    """A hand pointing left, at the voice buttons: a sleeve on the right, the
    fist, and one long finger whose tip is the picture's left end; a note
    under the finger says what it shows."""
    w, h = 48, 46
    skin, skin_dark = "#FFD9B8", "#C98A5E"
    sleeve = (f'<rect x="37" y="11" width="9" height="24" rx="3" fill="#3A8EE6" stroke="{OUTLINE}" '
              f'stroke-width="2.5"/>')
    fist = (f'<rect x="21" y="12" width="18" height="22" rx="7" fill="{skin}" stroke="{OUTLINE}" '
            f'stroke-width="2.5"/>'
            f'<path d="M25 24 H33 M25 29 H33" stroke="{skin_dark}" stroke-width="1.8" stroke-linecap="round"/>')
    finger = (f'<path d="M27 13 H8 Q4 13 4 16.5 Q4 20 8 20 H27" fill="{skin}" stroke="{OUTLINE}" '
              f'stroke-width="2.5" stroke-linejoin="round"/>'
              f'<rect x="22" y="14.2" width="8" height="4.6" fill="{skin}"/>')
    note = (f'<ellipse cx="12" cy="38" rx="4" ry="3" fill="{INK}" transform="rotate(-20 12 38)"/>'
            f'<path d="M15.5 37 V27 Q19 28 20 31" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>')
    return art.Picture("o_ses_tanit", w, h, "center", [art.svg(w, h, sleeve + fist + finger + note)])


def barrier(art):
    """The invisible band above the screen that sends particles back: tall, so
    that a particle risen fast cannot pass it in one frame."""
    body = '<rect x="0" y="0" width="800" height="240" fill="#FFFFFF" opacity="0.5"/>'
    return art.Picture("mavi_top_carpici", 800, 240, "bottom", [art.svg(800, 240, body)])


def pictures(art):
    pics = [art.Picture(name, ICON, ICON, "center", [icon(art, draw)]) for name, draw, _ in INSTRUMENTS]
    pics += [art.Picture(look, SCREEN_W, SCREEN_H, "center", [screen(art, draw)])
             for _, draw, look in INSTRUMENTS if look]
    pics.append(art.Picture("ekran", SCREEN_W, SCREEN_H, "center", [screen(art, None)]))
    pics += [voice_glow(art), voice_particle(art), voice_hint(art), barrier(art)]
    return pics
