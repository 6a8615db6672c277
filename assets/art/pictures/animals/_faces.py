"""The six animals' faces, layer by layer, on one 56 x 46 canvas centred on
the face: the pads show the layers as separate idle elements, the figures
draw them all, larger. Each layer function takes the animation phase t
(0 to 1 over its loop) and returns SVG in canvas coordinates."""

import math

W, H = 56, 46
INK = "#4A3222"       # outlines of the animals: a deep warm brown, never black
PUPIL = "#2B2B3A"


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def line(width=2.6):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shine(cx, cy, rx, ry):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#FFFFFF" opacity="0.35"/>'


# ---- eyes, shared by every animal but the dog (its face carries its own)

def eyes(shut, dx=8, y=20, r=5.2):
    out = []
    for x in (28 - dx, 28 + dx):
        ry = max(r * (1 - shut), 0.6)
        out.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(ry)}" fill="#FFFFFF" {line()}/>')
        if shut < 0.5:
            pr = 3.1 * (1 - shut)
            out.append(f'<circle cx="{f(x + 0.6)}" cy="{f(y + 0.6)}" r="{f(pr)}" fill="{PUPIL}"/>')
            out.append(f'<circle cx="{f(x - 0.6)}" cy="{f(y - 0.9)}" r="1.2" fill="#FFFFFF"/>')
    return "".join(out)


# ---- cat

CAT, CAT_DARK, PINK = "#F7A648", "#D77A1E", "#F59AB5"


def cat_ears(t):
    twitch = 10 * math.sin(2 * math.pi * t) if t > 0 else 0
    out = []
    for side, base in ((-1, 14), (1, 42)):
        rot = twitch if side < 0 else -twitch * 0.4
        out.append(f'<g transform="rotate({f(rot)} {base} 16)">'
                   f'<path d="M{base - 8} 18 L{base + side * 2} 1 L{base + 8} 18 Z" fill="{CAT}" {line()}/>'
                   f'<path d="M{base - 4} 16 L{base + side * 1.5} 6 L{base + 4} 16 Z" fill="{PINK}"/></g>')
    return "".join(out)


def cat_face(t=0):
    return (f'<ellipse cx="28" cy="26" rx="19" ry="17" fill="{CAT}" {line()}/>'
            f'<path d="M24 10 V14 M28 9 V14.5 M32 10 V14" stroke="{CAT_DARK}" stroke-width="2.4" stroke-linecap="round"/>'
            + shine(20, 15, 6, 3.5) +
            f'<ellipse cx="28" cy="34" rx="8" ry="5.5" fill="#FFF1DC"/>'
            f'<path d="M25 29 H31 L28 32.5 Z" fill="{PINK}" {line(1.6)}/>'
            f'<path d="M28 32.5 Q28 36 24.5 36 M28 32.5 Q28 36 31.5 36" fill="none" {line(1.8)}/>')


def cat_whiskers(t):
    wiggle = 7 * math.sin(2 * math.pi * t)
    out = []
    for side in (-1, 1):
        x0 = 28 + side * 6
        rot = wiggle * side
        ls = "".join(f'<path d="M{x0} {32 + k * 2} L{x0 + side * 20} {29 + k * 4}" />' for k in range(3))
        out.append(f'<g transform="rotate({f(rot)} {x0} 33)" stroke="{INK}" stroke-width="1.6" '
                   f'stroke-linecap="round" fill="none">{ls}</g>')
    return "".join(out)


# ---- dog: its face, with its eyes, pants with its tongue out from frame 12 on

DOG, DOG_LIGHT, DOG_EAR = "#C98A4E", "#F3D9B1", "#7A4A25"
DOG_FRAMES, DOG_PANT_FROM = 52, 12


def dog_face(frame):
    out = [f'<ellipse cx="28" cy="25" rx="17" ry="17" fill="{DOG}" {line()}/>',
           shine(21, 14, 6, 3.5),
           f'<ellipse cx="21" cy="20" rx="7" ry="7.5" fill="{DOG_EAR}" opacity="0.55"/>',
           f'<ellipse cx="28" cy="33" rx="10" ry="7.5" fill="{DOG_LIGHT}" {line(2)}/>']
    out.append(eyes(0, dx=7, y=20, r=4.8))
    if frame >= DOG_PANT_FROM:
        p = (frame - DOG_PANT_FROM) / (DOG_FRAMES - DOG_PANT_FROM)
        drop = 4 + 3 * abs(math.sin(2 * math.pi * 4 * p))
        out.append(f'<path d="M24 35 Q24 {f(37 + drop)} 28 {f(37 + drop)} Q32 {f(37 + drop)} 32 35 Z" '
                   f'fill="#F2677F" {line(1.8)}/>'
                   f'<path d="M28 36 V{f(35 + drop)}" stroke="#C9425A" stroke-width="1.4"/>')
    out.append(f'<ellipse cx="28" cy="29.5" rx="4.5" ry="3.2" fill="{PUPIL}"/>'
               f'<circle cx="26.6" cy="28.6" r="1.1" fill="#FFFFFF"/>'
               f'<path d="M28 32.5 V35 M22.5 35 Q28 38.5 33.5 35" fill="none" {line(1.8)}/>')
    return "".join(out)


def dog_ears(t):
    """Two floppy ears hanging from the top of the head; the right one is the
    left one mirrored."""
    sway = 9 * math.sin(2 * math.pi * t)
    ear = f'<path d="M18 9 Q5 3 5 19 Q5 33 12 31 Q17 24 18 9 Z" fill="{DOG_EAR}" {line()}/>'
    left = f'<g transform="rotate({f(sway)} 17 10)">{ear}</g>'
    right = f'<g transform="translate(56 0) scale(-1 1)"><g transform="rotate({f(sway)} 17 10)">{ear}</g></g>'
    return left + right


# ---- cow

COW_PATCH, MUZZLE, HORN = "#3B3B46", "#F7B7C3", "#F3E3B5"


def sideways_ears(angle, fill, xs, y, rx, ry):
    """A pair of ears standing out sideways with a pink inside, each turned
    by `angle` about where it meets the head (mirrored on the right)."""
    out = []
    for side, x in ((-1, xs[0]), (1, xs[1])):
        pivot = x - side * (rx - 2)
        out.append(f'<g transform="rotate({f(angle * side)} {f(pivot)} {y})">'
                   f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}" {line()}/>'
                   f'<ellipse cx="{x}" cy="{y}" rx="{f(rx * 0.56)}" ry="{f(ry * 0.48)}" fill="{MUZZLE}"/></g>')
    return "".join(out)


def cow_ears(t):
    return sideways_ears(22 * math.sin(2 * math.pi * t) ** 3, "#FFFFFF", (10, 46), 16, 8, 4.5)


def cow_face(t=0):
    return (f'<path d="M18 10 Q14 2 19 1 M38 10 Q42 2 37 1" fill="none" stroke="{INK}" stroke-width="6.5" stroke-linecap="round"/>'
            f'<path d="M18 10 Q14 2 19 1 M38 10 Q42 2 37 1" fill="none" stroke="{HORN}" stroke-width="3" stroke-linecap="round"/>'
            f'<ellipse cx="28" cy="23" rx="16" ry="17" fill="#FFFFFF" {line()}/>'
            f'<path d="M33 8 Q44 10 42 22 Q36 20 33 8 Z" fill="{COW_PATCH}"/>'
            f'<ellipse cx="28" cy="35" rx="13" ry="8.5" fill="{MUZZLE}" {line()}/>'
            f'<ellipse cx="23" cy="35" rx="2" ry="2.6" fill="{INK}"/><ellipse cx="33" cy="35" rx="2" ry="2.6" fill="{INK}"/>'
            + shine(20, 13, 5, 3))


# ---- chick

CHICK, BEAK = "#FFD93B", "#F28A1E"


def chick_face(t=0):
    return (f'<path d="M25 9 Q23 2 27.5 4 Q30 0 31 5.5 Q34.5 4 31.5 10" fill="{CHICK}" {line()}/>'
            f'<circle cx="28" cy="25" r="18" fill="{CHICK}" {line()}/>'
            + shine(20, 14, 6, 4) +
            f'<path d="M22 29 L28 38 L34 29 Q28 26 22 29 Z" fill="{BEAK}" {line()}/>'
            f'<path d="M22.5 29.5 Q28 32 33.5 29.5" fill="none" {line(1.6)}/>'
            f'<circle cx="15" cy="29" r="3" fill="#FF9AA8" opacity="0.7"/><circle cx="41" cy="29" r="3" fill="#FF9AA8" opacity="0.7"/>')


# ---- sheep

WOOL, SHEEP_FACE = "#FAF7F0", "#5A4A44"


def sheep_ears(t):
    return sideways_ears(14 * math.sin(2 * math.pi * t), SHEEP_FACE, (9, 47), 22, 8, 4)


def sheep_face(t=0):
    puffs = [(14, 12, 7), (21, 6, 7.5), (29, 4, 8), (37, 6, 7.5), (43, 12, 7), (12, 21, 6), (44, 21, 6)]
    wool = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WOOL}" {line()}/>' for x, y, r in puffs)
    wool_top = "".join(f'<circle cx="{x}" cy="{y}" r="{r - 1.4}" fill="{WOOL}"/>' for x, y, r in puffs)
    return (wool + wool_top +
            f'<ellipse cx="28" cy="26" rx="12.5" ry="15" fill="{SHEEP_FACE}" {line()}/>'
            + shine(23, 17, 4, 3) +
            f'<path d="M24 35 Q28 38.5 32 35" fill="none" stroke="#F3E3D6" stroke-width="2" stroke-linecap="round"/>'
            f'<ellipse cx="28" cy="31" rx="2.6" ry="1.8" fill="#2A1F1B"/>')


# ---- monkey

MONKEY, MONKEY_LIGHT = "#9A6234", "#F2D3A8"


def monkey_face(t=0):
    ears = "".join(f'<circle cx="{x}" cy="24" r="8" fill="{MONKEY}" {line()}/>'
                   f'<circle cx="{x}" cy="24" r="4.5" fill="{MONKEY_LIGHT}"/>' for x in (8, 48))
    return (ears +
            f'<circle cx="28" cy="24" r="17.5" fill="{MONKEY}" {line()}/>'
            + shine(20, 12, 5, 3) +
            f'<path d="M28 16 Q20 9 16 16 Q12 23 17 30 Q19 40 28 40 Q37 40 39 30 Q44 23 40 16 Q36 9 28 16 Z" '
            f'fill="{MONKEY_LIGHT}" {line(2)}/>'
            f'<ellipse cx="25.5" cy="28" rx="1.3" ry="1.1" fill="{INK}"/><ellipse cx="30.5" cy="28" rx="1.3" ry="1.1" fill="{INK}"/>')


def monkey_mouth(t):
    o = math.sin(math.pi * t)  # 0 smile, 1 a round "ooh"
    if o < 0.2:
        return (f'<path d="M19 30 Q28 43 37 30 Q28 35 19 30 Z" fill="#7A2E2E" {line(2)}/>'
                f'<path d="M24.5 35.5 Q28 38.5 31.5 35.5" fill="none" stroke="#F2677F" stroke-width="2.2" '
                f'stroke-linecap="round"/>')
    rx, ry = 3.5 + 2 * o, 2 + 3.5 * o
    return f'<ellipse cx="28" cy="34" rx="{f(rx)}" ry="{f(ry)}" fill="#7A2E2E" {line(2)}/>'


def monkey_hair(t):
    sway = 12 * math.sin(2 * math.pi * t)
    strands = []
    for k, dx in enumerate((-4, 0, 4)):
        rot = sway + (k - 1) * 14
        strands.append(f'<path d="M{28 + dx} 9 Q{28 + dx - 2} 4 {28 + dx + 3} 1.5" transform="rotate({f(rot)} {28 + dx} 9)"/>')
    return f'<g fill="none" stroke="{INK}" stroke-width="2.6" stroke-linecap="round">{"".join(strands)}</g>'
