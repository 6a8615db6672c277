"""Piano keys of the keyboard surface and the touch note keys: white keys in
their three shapes, black keys, pressed looks, highlights, the key bed and the
note-name and letter labels."""

W, H = 60, 137          # a white key, its top 10 below the black keys' top
# Where a neighbouring black key bites into it: a black key's region starts 20
# left of the boundary between two white keys and is 46 wide, so the notch on
# a key's left is 26 deep and on its right 20; the notch's edge lies on the
# black key's, so what shows white is what a touch key answers on.
NOTCH_L, NOTCH_R, NOTCH_D = 27, 21, 66
BW, BH = 46, 75         # a black key, as large as its region
GW, GH = 40, 60         # a black key's highlight

OUTLINE = "#3E5A73"
IVORY = "#FFF7E3"
PRESSED = "#FFD966"
BED = "#3B3550"
BED_OUTLINE = "#25203A"

# (name, notch on the left, notch on the right, fill)
WHITE_KEYS = [
    ("lee", False, True, IVORY),
    ("tee", True, True, IVORY),
    ("tersle", True, False, IVORY),
    ("le_kara", False, True, PRESSED),
    ("tee_kara", True, True, PRESSED),
    ("test_kara", True, False, PRESSED),
]

# The three random looks of a white-key and of a black-key highlight.
WHITE_GLOWS = [("le_isik_1", "#FFD93B"), ("le_isik_2", "#FF8FB8"), ("le_isik_3", "#7FE3C4")]
BLACK_GLOWS = [("siyah_isik_1", "#8EC5F0"), ("siyah_isik_2", "#C9A3F2"), ("siyah_isik_3", "#FFB27A")]

NOTE_NAMES = {
    "CD": ["C", "D", "E", "F", "G", "A", "B", "C", "D", "E", "F", "G", "A"],
    "DORE": ["Do", "Re", "Mi", "Fa", "Sol", "La", "Si", "Do", "Re", "Mi", "Fa", "Sol", "La"],
}
LETTERS = ["A", "S", "D", "F", "G", "H", "J", "Q", "W", "E", "R", "T", "Y"]


def key_outline(left, right, x0=3, x1=57, top=3, bottom=134, r=14):
    """A white key with rounded bottom corners and its top cut where black keys sit."""
    xl = NOTCH_L if left else x0
    xr = W - NOTCH_R if right else x1
    d = [f"M{xl} {top}", f"H{xr}"]
    if right:
        d += [f"V{NOTCH_D}", f"H{x1}"]
    d += [f"V{bottom - r}", f"Q{x1} {bottom} {x1 - r} {bottom}", f"H{x0 + r}",
          f"Q{x0} {bottom} {x0} {bottom - r}"]
    if left:
        d += [f"V{NOTCH_D}", f"H{xl}"]
    return " ".join(d) + " Z"


def white_key(art, left, right, fill):
    shape = key_outline(left, right)
    pressed = fill == PRESSED
    lip = "" if pressed else (
        f'<path d="M6 118 H54 V{134 - 14} Q54 131 42 131 H18 Q6 131 6 120 Z" fill="#EADBB8"/>')
    shine_x = (NOTCH_L if left else 3) + 4
    body = (f'<path d="{shape}" fill="{fill}"/>{lip}'
            f'<rect x="{shine_x}" y="8" width="6" height="{NOTCH_D + 30}" rx="3" '
            f'fill="#FFFFFF" opacity="0.45"/>'
            f'<path d="{shape}" fill="none" stroke="{OUTLINE}" stroke-width="5" '
            f'stroke-linejoin="round"/>')
    return art.svg(W, H, body)


def corner_fill(art, fill):
    """High La's free top-right corner, drawn over the key: there is no black
    key right of it, so its notch is filled in the key's colour and its outer
    edge drawn on, and it reads as one whole key, not as a cut-off one."""
    xr = W - NOTCH_R
    body = (f'<rect x="{xr - 3}" y="0" width="{W - xr + 3}" height="{NOTCH_D + 3}" fill="{fill}"/>'
            f'<path d="M{xr - 4} 3 H57 V{NOTCH_D + 4}" fill="none" stroke="{OUTLINE}" stroke-width="5" '
            f'stroke-linejoin="round"/>')
    return art.svg(W, H, body)


def star(art, cx, cy, r, fill):
    return (f'<polygon points="{art.star_points(cx, cy, r)}" fill="{fill}" stroke="#FFFFFF" '
            f'stroke-width="3" stroke-linejoin="round"/>')


def white_glow(art, colour):
    shape = key_outline(True, True)
    body = (f'<path d="{shape}" fill="{colour}" opacity="0.9"/>'
            f'<rect x="{NOTCH_L + 2}" y="8" width="5" height="{NOTCH_D}" rx="2.5" '
            f'fill="#FFFFFF" opacity="0.45"/>'
            f'{star(art, 30, 98, 18, "#FFFFFF")}'
            f'<path d="{shape}" fill="none" stroke="#FFFFFF" stroke-width="5" '
            f'stroke-linejoin="round" opacity="0.8"/>')
    return art.svg(W, H, body)


def black_glow(art, colour):
    body = (f'<rect x="3" y="3" width="{GW - 6}" height="{GH - 6}" rx="12" fill="{colour}" '
            f'stroke="#FFFFFF" stroke-width="5"/>'
            f'{star(art, 20, 30, 12, "#FFFFFF")}')
    return art.svg(GW, GH, body)


def black_key(art, pressed):
    fill = "#6E62A0" if pressed else BED
    top = 6 if pressed else 3
    body = (f'<path d="M2.5 {top} H43.5 V61 Q43.5 72.5 32 72.5 H14 Q2.5 72.5 2.5 61 Z" fill="{fill}" '
            f'stroke="{BED_OUTLINE}" stroke-width="5" stroke-linejoin="round"/>'
            f'<rect x="10" y="{top + 6}" width="8" height="40" rx="4" fill="#FFFFFF" opacity="0.35"/>')
    return art.svg(BW, BH, body)


def backing(art):
    """What shows through a white key's cut corner where no black key stands."""
    shape = key_outline(False, False)
    body = (f'<path d="{shape}" fill="#F1E4C4" stroke="{OUTLINE}" stroke-width="5" '
            f'stroke-linejoin="round"/>')
    return art.svg(W, H, body)


NAMES_H, LETTERS_H = 40, 32  # the label rows' heights
BED_W, BED_H = 790, 150  # the keyboard's case, behind the thirteen white keys


def key_bed(art):
    w, h = BED_W, BED_H
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h + 20}" rx="16" fill="{BED}" '
            f'stroke="{BED_OUTLINE}" stroke-width="5"/>')
    return art.svg(w, h, body)


def names_row(art, names, width, colour, size, h, baseline):
    texts = "".join(
        f'<text x="{30 + 60 * i}" y="{baseline}" text-anchor="middle" font-family="Andika" '
        f'font-weight="bold" font-size="{size}" fill="{colour}">{n}</text>'
        for i, n in enumerate(names))
    return art.svg(width, h, texts)


def pictures(art):
    pics = [art.Picture(name, W, H, "top-left", [white_key(art, l, r, fill)])
            for name, l, r, fill in WHITE_KEYS]
    pics += [art.Picture(name, W, H, "top-left", [white_glow(art, c)]) for name, c in WHITE_GLOWS]
    pics += [art.Picture(name, GW, GH, "top-left", [black_glow(art, c)]) for name, c in BLACK_GLOWS]
    pics.append(art.Picture("siyah_tus", BW, BH, "top-left", [black_key(art, False)]))
    pics.append(art.Picture("siyah_tus_kara", BW, BH, "top-left", [black_key(art, True)]))
    pics.append(art.Picture("bolsuk", W, H, "top-left", [backing(art)]))
    pics.append(art.Picture("tus_yatagi", BED_W, BED_H, "top-left", [key_bed(art)]))
    pics.append(art.Picture("incela_kose", W, H, "top-left", [corner_fill(art, IVORY)]))
    pics.append(art.Picture("incela_kose_kara", W, H, "top-left", [corner_fill(art, PRESSED)]))
    # The note names, large, on the keys' lower part.
    for name, names in NOTE_NAMES.items():
        pics.append(art.Picture(name, 780, NAMES_H, "top-left",
                                [names_row(art, names, 780, OUTLINE, 30, NAMES_H, 33)]))
    # The computer keys' legend over them, softer, shown once a computer key is used.
    pics.append(art.Picture("tus_harfleri", 780, LETTERS_H, "top-left",
                            [names_row(art, LETTERS, 780, "#7F92A8", 22, LETTERS_H, 25)]))
    return pics
