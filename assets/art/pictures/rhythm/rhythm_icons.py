"""The rhythm selector's pictures: on each rhythm button the drum its loop is
played on (a goblet drum, a tall conga, a big davul with its sticks, a frame
drum with jingles), in a colour of the rhythm's own, over a row of beat dots
that groups the rhythm's beats as it is counted (a big dot starts each
group: 2+2+2+3 for a nine). The echo rhythm's drum sends out echo rings."""

OUTLINE = "#3E5A73"
SKIN = "#FFF3D6"
ICON = 36

DARBUKA, CONGA, DAVUL, FRAME = "darbuka", "conga", "davul", "frame"

# Rhythm number: its drum, its grouping of beats, its colour.
RHYTHMS = {
    1: (DARBUKA, "1+1", "#F27BA5"),
    2: (DAVUL, "1+1+1+1", "#E0393E"),
    3: (DARBUKA, "2+2", "#F29E6D"),
    4: (DAVUL, "1+1", "#5DB85C"),
    5: (DARBUKA, "1+1+1+1", "#FFC93C"),
    6: (FRAME, "3+2", "#8EC5F0"),
    7: (CONGA, "2+2", "#9B5FD6"),
    8: (DARBUKA, "1+1+1+1", "#2F8FE0"),
    9: (CONGA, "2+2+2+3", "#F2433A"),
    10: (DARBUKA, "3+3+2", "#7FE3C4"),
    11: (DARBUKA, "3+2+2", "#C85C8E"),
    12: (CONGA, "1+1+1", "#FFD21F"),
    13: (DARBUKA, "3+2", "#A6E39A"),
    14: (CONGA, "3+3", "#F5A3D8"),
    15: (DARBUKA, "2+2+2+3", "#C9844B"),
}
ECHO = 6


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def darbuka(colour):
    """A goblet drum: a wide head on a round bowl, a narrow neck, a flared foot."""
    return (f'<path d="M7 4 H29 C31 10 27 15 21 17 L20.5 22 Q25 23.5 24.5 27 H11.5 Q11 23.5 15.5 22 '
            f'L15 17 C9 15 5 10 7 4 Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="2.5" '
            f'stroke-linejoin="round"/>'
            f'<ellipse cx="18" cy="4.5" rx="11" ry="2.6" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M10 9 Q18 13 26 9" fill="none" stroke="#FFFFFF" stroke-width="1.5" opacity="0.7"/>')


def conga(colour):
    """A tall barrel drum with its head on top and bands round it."""
    return (f'<path d="M11 5 H25 Q29 15 25 26 H11 Q7 15 11 5 Z" fill="{colour}" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M9.5 11 H26.5 M9.5 20 H26.5" stroke="{OUTLINE}" stroke-width="1.6"/>'
            f'<ellipse cx="18" cy="5" rx="7" ry="2.3" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="2"/>')


def davul(colour):
    """A big double-headed drum with its zigzag rope and two sticks."""
    zig = " ".join(f"L{f(8 + i * 2.5)} {12 if i % 2 == 0 else 20}" for i in range(9))
    return (f'<rect x="6" y="9" width="24" height="14" rx="3" fill="{colour}" stroke="{OUTLINE}" '
            f'stroke-width="2.5"/>'
            f'<path d="M7 12 {zig}" fill="none" stroke="#FFFFFF" stroke-width="1.6"/>'
            f'<ellipse cx="6" cy="16" rx="2.5" ry="7" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="M22 2 L29 9 M32 3 L27 10" stroke="{OUTLINE}" stroke-width="2.2" stroke-linecap="round"/>'
            f'<circle cx="22" cy="2.5" r="2" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="1.2"/>'
            f'<circle cx="32" cy="3" r="2" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="1.2"/>')


def frame_drum(colour):
    """A round frame drum seen from the front, with jingles in its rim."""
    jingles = "".join(f'<circle cx="{f(18 + 11 * x)}" cy="{f(15 + 11 * y)}" r="2.2" fill="#FFD93B" '
                      f'stroke="{OUTLINE}" stroke-width="1"/>'
                      for x, y in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    return (f'<circle cx="18" cy="15" r="11" fill="{colour}" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<circle cx="18" cy="15" r="7.5" fill="{SKIN}" stroke="{OUTLINE}" stroke-width="1.5"/>' + jingles)


DRAW = {DARBUKA: darbuka, CONGA: conga, DAVUL: davul, FRAME: frame_drum}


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


def echo():
    return "".join(f'<path d="M{f(30 + d)} {f(9 - d * 0.4)} Q{f(33 + d)} 15 {f(30 + d)} {f(21 + d * 0.4)}" '
                   f'fill="none" stroke="{OUTLINE}" stroke-width="1.6" stroke-linecap="round" opacity="{o}"/>'
                   for d, o in ((0, 0.9), (3, 0.5)))


def pictures(art):
    pics = []
    for number, (drum, grouping, colour) in RHYTHMS.items():
        body = DRAW[drum](colour) + beat_dots(grouping) + (echo() if number == ECHO else "")
        pics.append(art.Picture(f"simge_ritim_{number}", ICON, ICON, "center", [art.svg(ICON, ICON, body)]))
    return pics
