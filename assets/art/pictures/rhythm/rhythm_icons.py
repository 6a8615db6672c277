"""The rhythm selector's pictures: on each rhythm button a percussion scene
of its own, drawn in one style (a deep blue-grey outline, flat colours, the
rhythm's own colour on the instrument), over a row of beat dots that groups
the rhythm's beats as it is counted (a big dot starts each group: 2+2+2+3 for
a nine). Fifteen scenes a child tells apart by their shapes: a goblet drum, a
big davul with its sticks, a goblet drum with a tambourine, a kettle drum with
its mallets, finger cymbals, a frame drum sending out echo rings, a tall
conga, a tambourine, bongos, a pair of goblet drums, clapping hands, maracas,
a triangle, a hi-hat and a pair of wooden spoons."""

OUTLINE = "#3E5A73"
SKIN = "#FFF3D6"
BRASS = "#FFD04A"
BRASS_DARK = "#B5820A"
WOOD = "#C9844B"
HAND = "#FFD9B8"
ICON = 36


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def at(x, y, scale, body):
    return f'<g transform="translate({f(x)} {f(y)}) scale({f(scale)})">{body}</g>'


def motion(x, y, flip=False):
    """Two short marks beside a thing that shakes or rings."""
    s = -1 if flip else 1
    return (f'<path d="M{f(x)} {f(y)} l{f(3 * s)} -2 M{f(x)} {f(y + 5)} l{f(3.5 * s)} 0" stroke="{OUTLINE}" '
            f'stroke-width="1.6" stroke-linecap="round"/>')


def darbuka(colour):
    """A goblet drum: a wide head on a round bowl, a narrow neck, a flared foot."""
    return (f'<path d="M7 4 H29 C31 10 27 15 21 17 L20.5 22 Q25 23.5 24.5 27 H11.5 Q11 23.5 15.5 22 '
            f'L15 17 C9 15 5 10 7 4 Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="2.5" '
            f'stroke-linejoin="round"/>'
            f'<ellipse cx="18" cy="4.5" rx="11" ry="2.6" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M10 9 Q18 13 26 9" fill="none" stroke="#FFFFFF" stroke-width="1.5" opacity="0.7"/>')


def davul(colour):
    """A big double-headed drum with its zigzag rope and two sticks."""
    zig = " ".join(f"L{f(8 + i * 2.5)} {13 if i % 2 == 0 else 23}" for i in range(9))
    return (f'<rect x="6" y="10" width="24" height="16" rx="3" fill="{colour}" stroke="{OUTLINE}" '
            f'stroke-width="2.5"/>'
            f'<path d="M7 13 {zig}" fill="none" stroke="#FFFFFF" stroke-width="1.6"/>'
            f'<ellipse cx="6" cy="18" rx="2.8" ry="8" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M20 2 L27 10 M33 3 L27 11" stroke="{OUTLINE}" stroke-width="2.4" stroke-linecap="round"/>'
            f'<circle cx="20" cy="2.5" r="2.2" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="1.2"/>'
            f'<circle cx="33" cy="3" r="2.2" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="1.2"/>')


def tambourine_shape(colour, cx, cy, r):
    """A tambourine seen a little from the front: its rim in the colour, the
    skin, and brass jingles set in the rim."""
    jingles = "".join(f'<ellipse cx="{f(cx + r * x)}" cy="{f(cy + r * 0.8 * y)}" rx="{f(r * 0.28)}" '
                      f'ry="{f(r * 0.2)}" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="1"/>'
                      for x, y in ((1, 0), (-1, 0), (0.6, 0.8), (-0.6, 0.8), (0.6, -0.8), (-0.6, -0.8)))
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r)}" ry="{f(r * 0.8)}" fill="{colour}" '
            f'stroke="{OUTLINE}" stroke-width="2.2"/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r * 0.7)}" ry="{f(r * 0.55)}" fill="{SKIN}" '
            f'stroke="{OUTLINE}" stroke-width="1.4"/>' + jingles)


def darbuka_tambourine(colour):
    """A goblet drum with a tambourine leaning on it."""
    return at(-1, 2, 0.85, darbuka(colour)) + tambourine_shape("#F2C14E", 27, 18, 7.5)


def kettle_drum(colour):
    """A kettle drum: a round copper bowl on short legs, two soft mallets over it."""
    return (f'<path d="M12 22 L10 27 M24 22 L26 27" stroke="{OUTLINE}" stroke-width="2.2" stroke-linecap="round"/>'
            f'<path d="M5 12 H31 Q31 24 18 24 Q5 24 5 12 Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="2.5" '
            f'stroke-linejoin="round"/>'
            f'<ellipse cx="18" cy="12" rx="13" ry="3" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M9 16 Q18 20 27 16" fill="none" stroke="#FFFFFF" stroke-width="1.5" opacity="0.6"/>'
            f'<path d="M8 2 L15 9 M28 2 L21 9" stroke="{OUTLINE}" stroke-width="1.8" stroke-linecap="round"/>'
            f'<circle cx="15.5" cy="9" r="2.6" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="1.3"/>'
            f'<circle cx="20.5" cy="9" r="2.6" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="1.3"/>')


def zil(cx, cy):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="7" ry="5" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="2"/>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy - 0.5)}" rx="2.6" ry="2" fill="#FFE9A0" stroke="{BRASS_DARK}" '
            f'stroke-width="1.2"/>')


def finger_cymbals(colour):
    """Finger cymbals: two little brass discs on loops of the rhythm's colour, ringing."""
    return (f'<path d="M11 8 Q18 -3 25 8" fill="none" stroke="{colour}" stroke-width="2.6" '
            f'stroke-linecap="round"/>'
            + zil(11, 12) + zil(25, 12)
            + motion(3, 18, True) + motion(33, 18))


def frame_drum(colour):
    """A round frame drum seen from the front, its rim in the colour, with echo rings."""
    rings = "".join(f'<path d="M{f(30 + d)} {f(7 - d * 0.4)} Q{f(34 + d)} 14 {f(30 + d)} {f(21 + d * 0.4)}" '
                    f'fill="none" stroke="{OUTLINE}" stroke-width="1.6" stroke-linecap="round" opacity="{o}"/>'
                    for d, o in ((0, 0.9), (3, 0.5)))
    return (f'<circle cx="16" cy="14" r="12" fill="{colour}" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<circle cx="16" cy="14" r="8.5" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="1.5"/>'
            f'<ellipse cx="13" cy="11" rx="3.5" ry="2" fill="#FFFFFF" opacity="0.7"/>' + rings)


def conga(colour):
    """A tall barrel drum with its head on top and bands round it."""
    return (f'<path d="M11 5 H25 Q29 15 25 27 H11 Q7 15 11 5 Z" fill="{colour}" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M9.5 11 H26.5 M9.5 21 H26.5" stroke="{OUTLINE}" stroke-width="1.6"/>'
            f'<ellipse cx="18" cy="5" rx="7" ry="2.3" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M13 8 Q12 15 13.5 24" fill="none" stroke="#FFFFFF" stroke-width="1.4" opacity="0.6"/>')


def tambourine(colour):
    """A tambourine held up with a ribbon, shaking."""
    return (tambourine_shape(colour, 17, 14, 11)
            + f'<path d="M7 22 Q4 26 7 28" fill="none" stroke="#F2433A" stroke-width="2" stroke-linecap="round"/>'
            + motion(30, 4) + motion(4, 4, True))


def bongos(colour):
    """Bongos: a small and a larger drum joined by a block."""
    def drum(x, w, top):
        return (f'<path d="M{f(x)} {top} H{f(x + w)} L{f(x + w - 2)} 26 H{f(x + 2)} Z" fill="{colour}" '
                f'stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round"/>'
                f'<ellipse cx="{f(x + w / 2)}" cy="{top}" rx="{f(w / 2)}" ry="2.4" fill="{SKIN}" '
                f'stroke="{OUTLINE}" stroke-width="1.8"/>'
                f'<path d="M{f(x + 1.5)} {top + 6} H{f(x + w - 1.5)}" stroke="{BRASS_DARK}" stroke-width="1.6"/>')
    return (f'<rect x="14" y="16" width="8" height="5" rx="1.5" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="1.6"/>'
            + drum(3, 12, 10) + drum(20, 14, 7))


def two_darbukas(colour):
    """A pair of goblet drums, a big one and a small one, side by side."""
    return at(-2, 1, 0.9, darbuka(colour)) + at(19, 9, 0.55, darbuka("#FFFFFF"))


def clapping_hands(colour):
    """Two open hands clapping, fingers up and thumbs out, in cuffs of the
    rhythm's colour."""
    def hand(flip):
        s = -1 if flip else 1
        return (f'<g transform="translate(18 0) scale({s} 1) rotate(8 1 24)">'
                f'<rect x="1" y="3" width="8" height="20" rx="3.6" fill="{HAND}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<ellipse cx="10.5" cy="14" rx="2.4" ry="5" transform="rotate(30 10.5 14)" fill="{HAND}" '
                f'stroke="{OUTLINE}" stroke-width="1.8"/>'
                f'<path d="M3.7 4.5 V9 M6.3 4.5 V9" stroke="#C98A5E" stroke-width="1.1" stroke-linecap="round"/>'
                f'<rect x="0.5" y="21" width="9" height="5.5" rx="1.5" fill="{colour}" stroke="{OUTLINE}" '
                f'stroke-width="1.8"/></g>')
    return hand(True) + hand(False) + motion(4, 8, True) + motion(32, 8)


def maracas(colour):
    """Two maracas crossed, their round heads dotted."""
    def maraca(angle, fill):
        return (f'<g transform="rotate({angle} 18 26)">'
                f'<path d="M18 26 V15" stroke="{OUTLINE}" stroke-width="4.5" stroke-linecap="round"/>'
                f'<path d="M18 26 V15" stroke="{WOOD}" stroke-width="2" stroke-linecap="round"/>'
                f'<ellipse cx="18" cy="9" rx="6" ry="7.5" fill="{fill}" stroke="{OUTLINE}" stroke-width="2.2"/>'
                f'<circle cx="16.5" cy="7" r="1.2" fill="#FFFFFF"/><circle cx="19.5" cy="10" r="1.2" fill="#FFFFFF"/>'
                f'<circle cx="16.5" cy="12" r="1.2" fill="#FFFFFF"/></g>')
    return maraca(-28, colour) + maraca(28, "#FFD04A") + motion(3, 4, True) + motion(33, 4)


def triangle(colour):
    """A triangle hanging from its loop, a beater striking it."""
    return (f'<path d="M14 2 Q16 -1 18 2" fill="none" stroke="{colour}" stroke-width="2.4" stroke-linecap="round"/>'
            f'<path d="M16 3 L27 24 H5 L14.5 6" fill="none" stroke="{OUTLINE}" stroke-width="5" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M16 3 L27 24 H5 L14.5 6" fill="none" stroke="#D7DEE6" stroke-width="2.4" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M33 8 L22 16" stroke="{OUTLINE}" stroke-width="2.4" stroke-linecap="round"/>'
            + motion(30, 19))


def hi_hat(colour):
    """A hi-hat: two brass cymbals shut on a stand with its three feet."""
    return (f'<path d="M18 10 V25 M18 25 L12 27 M18 25 L24 27 M18 25 V27" stroke="{OUTLINE}" stroke-width="2.2" '
            f'stroke-linecap="round"/>'
            f'<path d="M5 11 Q18 3 31 11 Q18 9 5 11 Z" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="1.8" '
            f'stroke-linejoin="round"/>'
            f'<path d="M5 13 Q18 19 31 13 Q18 15 5 13 Z" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="1.8" '
            f'stroke-linejoin="round"/>'
            f'<circle cx="18" cy="5.5" r="2.4" fill="{colour}" stroke="{OUTLINE}" stroke-width="1.4"/>'
            f'<rect x="16" y="17" width="4" height="3" rx="1" fill="{colour}" stroke="{OUTLINE}" stroke-width="1.2"/>')


def spoons(colour):
    """A pair of wooden spoons held back to back, clicking."""
    def spoon(angle):
        return (f'<g transform="rotate({angle} 18 24)">'
                f'<path d="M18 26 V12" stroke="{OUTLINE}" stroke-width="4.6" stroke-linecap="round"/>'
                f'<path d="M18 26 V12" stroke="{WOOD}" stroke-width="2.2" stroke-linecap="round"/>'
                f'<ellipse cx="18" cy="7" rx="5" ry="6.5" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="2.2"/>'
                f'<ellipse cx="17" cy="6" rx="2" ry="3" fill="#E8B27A"/></g>')
    band = f'<rect x="13" y="19" width="10" height="4" rx="1.5" fill="{colour}" stroke="{OUTLINE}" stroke-width="1.4"/>'
    return spoon(-18) + spoon(18) + band + motion(5, 6, True) + motion(31, 6)


# Rhythm number: its scene, its grouping of beats, its colour.
RHYTHMS = {
    1: (darbuka, "1+1", "#F27BA5"),
    2: (davul, "1+1+1+1", "#E0393E"),
    3: (darbuka_tambourine, "2+2", "#F29E6D"),
    4: (kettle_drum, "1+1", "#D9772B"),
    5: (finger_cymbals, "1+1+1+1", "#E0393E"),
    6: (frame_drum, "3+2", "#8EC5F0"),
    7: (conga, "2+2", "#9B5FD6"),
    8: (tambourine, "1+1+1+1", "#2F8FE0"),
    9: (bongos, "2+2+2+3", "#F2433A"),
    10: (two_darbukas, "3+3+2", "#3FBF9A"),
    11: (clapping_hands, "3+2+2", "#C85C8E"),
    12: (maracas, "1+1+1", "#5DB85C"),
    13: (triangle, "3+2", "#9B5FD6"),
    14: (hi_hat, "3+3", "#F5A3D8"),
    15: (spoons, "2+2+2+3", "#2F8FE0"),
}


def beat_dots(grouping):
    """The beats in a row under the drum, a big dot at the start of each group."""
    groups = [int(g) for g in grouping.split("+")]
    beats = sum(groups)
    step = min(4.2, 30 / beats)
    gap = 1.6
    width = step * (beats - 1) + gap * (len(groups) - 1)
    x = 18 - width / 2
    dots = ""
    for gi, n in enumerate(groups):
        for b in range(n):
            r = 2.2 if b == 0 else 1.4
            dots += f'<circle cx="{f(x)}" cy="31.5" r="{r}" fill="{OUTLINE}"/>'
            x += step
        x += gap
    return dots


def pictures(art):
    pics = []
    for number, (drum, grouping, colour) in RHYTHMS.items():
        body = drum(colour) + beat_dots(grouping)
        pics.append(art.Picture(f"simge_ritim_{number}", ICON, ICON, "center", [art.svg(ICON, ICON, body)]))
    return pics
