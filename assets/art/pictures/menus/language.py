"""The language screen: the bird, its speech bubble asking which language,
the two flag buttons, the bird's blinking eye, the veil and the sky."""
import _shapes as s

EYE_FRAMES = 130  # the eye plays frames 103 to 125, then holds 104


def bubble(art, frame):
    """A speech bubble from the bird: a Turkish and a British flag and a bobbing question mark."""
    w, h = 150, 116
    bob = [0, -2, 0, 2][frame]
    tilt = [-6, 0, 6, 0][frame]
    body = (f'<path d="M14 14 H126 Q140 14 140 28 V60 L148 70 L138 76 V88 Q138 102 124 102 H28 '
            f'Q14 102 14 88 V28 Q14 14 28 14 Z" fill="#FFFFFF" stroke="#3E5A73" stroke-width="6" '
            f'stroke-linejoin="round"/>'
            + s.turkish_flag(22, 62, 46, 30)
            + s.union_flag(80, 62, 46, 30, f"b{frame}")
            + f'<g transform="rotate({tilt} 75 34)">'
            + s.text(75, 51 + bob, "?", 34, "#F26D3D", stroke="#FFFFFF", sw=4)
            + '</g>')
    return art.svg(w, h, body)


def flag_button(art, which):
    w, h = 146, 100
    flag = (s.turkish_flag(21, 11, 104, 44) if which == "tr" else s.union_flag(21, 11, 104, 44, "btn"))
    word = "Türkçe" if which == "tr" else "English"
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="20" fill="#FFFFFF" stroke="#3E5A73" '
            f'stroke-width="6"/>' + flag
            + s.text(w / 2, 84, word, 24, "#3E5A73"))
    return art.svg(w, h, body)


def eye_frame(art, f):
    shut = art.blink(f, 110, 12)
    body = s.eye(20, 20, s.BIRD_EYE[2], shut=shut, look=(-0.6, 0))
    return art.svg(40, 40, body)


def sky(art):
    hills = ('<path d="M0 420 Q140 370 300 410 T620 400 T800 396 V480 H0 Z" fill="#8CC7A1"/>'
             '<path d="M0 450 Q200 420 420 452 T800 440 V480 H0 Z" fill="#6DB386"/>')
    sun = ('<circle cx="712" cy="78" r="44" fill="#FFE066" stroke="#F2B53A" stroke-width="6"/>'
           '<circle cx="698" cy="64" r="14" fill="#FFFFFF" opacity="0.4"/>')
    flowers = "".join(s.star(x, y, 10, c, inner=0.55, points=5) + f'<circle cx="{x}" cy="{y}" r="4" fill="#FFFFFF"/>'
                      for x, y, c in [(60, 440, "#FF8FB8"), (150, 458, "#FFD93B"), (660, 446, "#C9A3F2"), (740, 462, "#FF8FB8"), (240, 448, "#FFFFFF")])
    body = (hills + sun + s.cloud(120, 90, 150) + s.cloud(300, 50, 110, opacity=0.9)
            + s.cloud(560, 110, 130, opacity=0.9) + flowers)
    return art.svg(800, 480, body)


def pictures(art):
    ex, ey, _ = s.BIRD_EYE
    # The eye is drawn by its own element once it is there; the bird keeps its
    # own eye open beneath so the first 60 frames show it too.
    pics = [
        art.Picture("o_dilkus", 260, 200, "center", [art.svg(260, 200, s.bird())]),
        art.Picture("o_dilsec", 150, 116, "center", [bubble(art, i) for i in range(4)]),
        # The buttons stand at (343, 394) and (502, 367); held by these points
        # they line up in one row under the bird's feet, apart from each other.
        art.Picture("o_diltr", 146, 100, (83, 40), [flag_button(art, "tr")]),
        art.Picture("o_dileng", 146, 100, (53, 13), [flag_button(art, "en")]),
        art.Picture("o_intro_goz", 40, 40, "center", [eye_frame(art, f) for f in range(EYE_FRAMES)]),
        art.Picture("dil_zemin", 800, 480, "top-left", [sky(art)]),
    ]
    black = art.svg(800, 480, '<rect width="800" height="480" fill="#000000"/>')
    pics.append(art.Picture("o_karalik2", 800, 480, "top-left", [black]))
    for pic in pics:  # the first screen of a first start
        pic.group = s.FIRST_SCREENS
    return pics
