"""The animals: each face's idle layers as the pads carry them (one canvas per
face, see _faces), and the six figures with their names, which draw every
layer of the face larger over a name plate."""

import _faces as F

GOZ_SHUT = [0, 0.5, 1, 1, 0.5, 0, 0]  # the blink, from open; the still look is frame 0

# Idle layers: picture name -> (frames, drawing of frame i). Frame 0 is the still look.
LAYERS = {
    "goz": (len(GOZ_SHUT), lambda i: F.eyes(GOZ_SHUT[i])),
    "kedi_kulak": (12, lambda i: F.cat_ears(i / 12)),
    "kedi_biyik": (8, lambda i: F.cat_whiskers(i / 8)),
    "kopek_surat": (F.DOG_FRAMES, F.dog_face),
    "kop_kulak": (24, lambda i: F.dog_ears(i / 24)),
    "inek_kulak": (20, lambda i: F.cow_ears(i / 20)),
    "kuzu_kulak": (20, lambda i: F.sheep_ears(i / 20)),
    "may_agiz": (12, lambda i: F.monkey_mouth(i / 12)),
    "may_sac": (24, lambda i: F.monkey_hair(i / 24)),
}
# Still faces of our own, under (or over) the idle layers.
FACES = {
    "yuz_kedi": F.cat_face,
    "yuz_inek": F.cow_face,
    "yuz_civciv": F.chick_face,
    "yuz_koyun": F.sheep_face,
    "yuz_maymun": F.monkey_face,
}

# The figures: names and the face's layers back to front.
FIGURES = [
    ("h_kedi_tr", "h_kedi_ing", "Kedi", "Cat", "#F7A648",
     lambda: F.cat_ears(0) + F.cat_face() + F.eyes(0) + F.cat_whiskers(0)),
    ("h_kopek", "h_kopek_ing", "Köpek", "Dog", "#C98A4E",
     lambda: F.dog_face(20) + F.dog_ears(0.1)),
    ("h_inek_tr", "h_inek_ing", "İnek", "Cow", "#3B3B46",
     lambda: F.cow_ears(0) + F.cow_face() + F.eyes(0)),
    ("h_civciv_tr", "h_civciv_ing", "Civciv", "Chick", "#E0A800",
     lambda: F.chick_face() + F.eyes(0)),
    ("h_koyun_tr", "h_koyun_ing", "Koyun", "Sheep", "#7A6A64",
     lambda: F.sheep_ears(0) + F.sheep_face() + F.eyes(0)),
    ("h_maymun_tr", "h_maymun_ing", "Maymun", "Monkey", "#9A6234",
     lambda: F.monkey_face() + F.eyes(0) + F.monkey_mouth(0) + F.monkey_hair(0.1)),
]
FIG, SCALE = 150, 2.3


def figure(art, face, name, colour):
    left = (FIG - F.W * SCALE) / 2
    body = (f'<ellipse cx="75" cy="112" rx="46" ry="7" fill="#000000" opacity="0.12"/>'
            f'<g transform="translate({F.f(left)} 6) scale({SCALE})">{face}</g>'
            # The plate is wide enough for the longest name with room at both ends.
            f'<rect x="9" y="108" width="132" height="40" rx="20" fill="#FFFFFF" stroke="{colour}" stroke-width="5"/>'
            f'<text x="75" y="137" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="24" '
            f'fill="{F.INK}">{name}</text>')
    return art.svg(FIG, FIG, body)


def pictures(art):
    pics = []
    for name, (count, draw) in LAYERS.items():
        pics.append(art.Picture(name, F.W, F.H, "center", [art.svg(F.W, F.H, draw(i)) for i in range(count)]))
    for name, draw in FACES.items():
        pics.append(art.Picture(name, F.W, F.H, "center", [art.svg(F.W, F.H, draw())]))
    for tr, en, tr_text, en_text, colour, face in FIGURES:
        for pic, text in ((tr, tr_text), (en, en_text)):
            pics.append(art.Picture(pic, FIG, FIG, "center", [figure(art, face(), text, colour)]))
    return pics
