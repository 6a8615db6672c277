"""The theme picker: the board and its title, the four theme buttons (candy,
flower, balloon, gum; the balloon and gum ones also locked, with a padlock),
the mark under the chosen one, the confirmation's veil, cheering bird, words
and clapping hands, and the burst over a newly unlocked theme."""
import math

import _shapes as s

# Each theme's word on its button, and the picture names of its looks.
THEMES = {
    1: ("Şeker", "Candy", "tema_seker", "candy1", None, None),
    2: ("Çiçek", "Flower", "tema_pon", "flower2", None, None),
    3: ("Balon", "Balloon", "tema_renk", "baloon3", "balon3_k", "baloon3_k"),
    4: ("Sakız", "Bubblegum", "tema_kedi", "gum4", "sakiz4_k", "gum4_k"),
}
BUTTON = 150  # room for "Bubblegum" at 22 px with its outline


def candy(p):
    """A wrapped sweet with twisted ends."""
    c, o = p["base"], p["outline"]
    stripes = "".join(f'<path d="M{52 + 14 * i} 44 q6 14 0 28" stroke="#FFFFFF" stroke-width="5" fill="none" '
                      f'stroke-linecap="round" opacity="0.8"/>' for i in range(3))
    return (f'<path d="M38 58 L12 38 L16 58 L12 78 Z" fill="{p["accent"]}" stroke="{o}" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M102 58 L128 38 L124 58 L128 78 Z" fill="{p["accent"]}" stroke="{o}" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<ellipse cx="70" cy="58" rx="34" ry="26" fill="{c}" stroke="{o}" stroke-width="6"/>'
            + stripes + f'<ellipse cx="58" cy="44" rx="12" ry="6" {s.SHINE}/>')


def flower(p):
    o = p["outline"]
    petals = "".join(
        f'<ellipse cx="{70 + 22 * math.cos(a):.1f}" cy="{54 + 22 * math.sin(a):.1f}" rx="15" ry="15" '
        f'fill="#FF9EC4" stroke="{o}" stroke-width="5"/>' for a in [i * 2 * math.pi / 6 for i in range(6)])
    return (f'<path d="M70 70 Q66 92 70 100" stroke="{o}" stroke-width="7" fill="none" stroke-linecap="round"/>'
            f'<ellipse cx="86" cy="90" rx="14" ry="7" transform="rotate(-30 86 90)" fill="{p["base"]}" '
            f'stroke="{o}" stroke-width="4"/>'
            + petals + f'<circle cx="70" cy="54" r="14" fill="{p["accent"]}" stroke="{o}" stroke-width="5"/>'
            + f'<circle cx="65" cy="49" r="4" fill="#FFFFFF" opacity="0.6"/>')


def balloon_shape(cx, cy, r, fill, outline, string_to=None, sw=5):
    """A round balloon with its knot, a shine and, when asked, a wavy string."""
    body = (f'<path d="M{cx} {cy + r * 1.18} q-{r * 0.14:.1f} {r * 0.2:.1f} {r * 0.14:.1f} {r * 0.2:.1f}" '
            f'fill="{fill}" stroke="{outline}" stroke-width="{sw - 1}" stroke-linejoin="round"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 1.18:.1f}" fill="{fill}" stroke="{outline}" '
            f'stroke-width="{sw}"/>'
            f'<ellipse cx="{cx - r * 0.38:.1f}" cy="{cy - r * 0.5:.1f}" rx="{r * 0.22:.1f}" ry="{r * 0.34:.1f}" '
            f'transform="rotate(25 {cx - r * 0.38:.1f} {cy - r * 0.5:.1f})" {s.SHINE}/>')
    if string_to:
        x2, y2 = string_to
        y0 = cy + r * 1.38
        body = (f'<path d="M{cx} {y0:.1f} q8 {(y2 - y0) / 3:.1f} 0 {(y2 - y0) * 2 / 3:.1f} t{x2 - cx:.1f} '
                f'{(y2 - y0) / 3:.1f}" stroke="{outline}" stroke-width="3" fill="none" stroke-linecap="round"/>'
                + body)
    return body


def balloons(p):
    return (balloon_shape(48, 46, 20, p["accent"], "#8A1F1A", (66, 104))
            + balloon_shape(92, 42, 20, p["accent2"], "#8A6A00", (70, 104))
            + balloon_shape(70, 56, 22, p["base"], p["outline"], (70, 104)))


def gum(p):
    """A bubble of gum blown from a gum stick."""
    o = p["outline"]
    return (f'<rect x="22" y="70" width="96" height="30" rx="10" fill="{p["accent"]}" stroke="{o}" '
            f'stroke-width="5" transform="rotate(-8 70 85)"/>'
            f'<path d="M30 84 h78" stroke="#FFFFFF" stroke-width="4" opacity="0.7" transform="rotate(-8 70 85)"/>'
            f'<circle cx="76" cy="44" r="32" fill="{p["accent2"]}" stroke="{o}" stroke-width="6"/>'
            f'<ellipse cx="64" cy="32" rx="11" ry="7" {s.SHINE}/>'
            f'<circle cx="92" cy="56" r="5" fill="#FFFFFF" opacity="0.5"/>')


ICONS = {1: candy, 2: flower, 3: balloons, 4: gum}


def theme_button(art, theme, word, locked):
    p = art.palette(theme)
    w = h = BUTTON
    body = (f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="30" fill="{p["light"]}" '
            f'stroke="{p["outline"]}" stroke-width="7"/>'
            f'<ellipse cx="46" cy="22" rx="26" ry="8" {s.SHINE}/>'
            # The icon a little up, so the word and its cedillas stay clear of the outline.
            + f'<g transform="translate(19 4) scale(0.8)">{ICONS[theme](p)}</g>'
            + s.text(w / 2, 122, word, 24 if len(word) <= 7 else 22, "#FFFFFF", stroke=p["outline"],
                     sw=6 if len(word) <= 7 else 5))
    if locked:
        pad = art.part("padlock", lift=0, swing=0, **{"p.lock": p["lock"], "p.shine": p["shine"]})
        body += (f'<rect x="5" y="5" width="{w - 10}" height="{h - 10}" rx="30" fill="#FFFFFF" opacity="0.45"/>'
                 f'<g transform="translate(82 8) scale(0.9)">{pad}</g>')
    return art.svg(w, h, body)


def board(art):
    w, h = 680, 300
    body = (f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="36" fill="#FFE98A" stroke="#C99A1E" '
            f'stroke-width="8"/>'
            f'<rect x="26" y="26" width="{w - 52}" height="{h - 52}" rx="26" fill="none" stroke="#FFFFFF" '
            f'stroke-width="4" stroke-dasharray="14 12" opacity="0.8"/>'
            f'<ellipse cx="150" cy="32" rx="90" ry="10" {s.SHINE}/>')
    return art.svg(w, h, body)


def title(art, word):
    w, h = 360, 76
    body = ('<path d="M14 20 H346 L330 38 L346 56 H14 L30 38 Z" fill="#E85D8A" stroke="#8A2E58" '
            'stroke-width="6" stroke-linejoin="round"/>'
            '<rect x="44" y="6" width="272" height="64" rx="24" fill="#F27BA5" stroke="#8A2E58" stroke-width="6"/>'
            f'<ellipse cx="110" cy="18" rx="50" ry="6" {s.SHINE}/>'
            + s.text(180, 50, word, 34, "#FFFFFF", stroke="#8A2E58", sw=6))
    return art.svg(w, h, body)


def description(art, words):
    w, h = 560, 44
    return art.svg(w, h, s.text(280, 32, words, 24, "#7A4E12", stroke="#FFFFFF", sw=6))


MARK_W, MARK_H = 150, 44
# The mark is placed by its top left as under a button 122 wide: held 14 to the
# left of its own corner, it stays centred under the button.
MARK_ORIGIN = "14 0"


def mark(art, word):
    """A green ribbon with a tick: the theme in use."""
    w, h = MARK_W, MARK_H
    body = (f'<rect x="4" y="4" width="{w - 8}" height="36" rx="18" fill="#5DB85C" stroke="#2F6B34" '
            f'stroke-width="5"/>'
            '<path d="M18 22 L26 30 L40 14" fill="none" stroke="#FFFFFF" stroke-width="6" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            + s.text(92, 30, word, 22, "#FFFFFF"))
    return art.svg(w, h, body)


def veil(art):
    """Translucent even when fully shown: the picked theme's button stays in
    sight. A warm light one: a dark veil over the yellow board turns it olive."""
    body = ('<rect width="800" height="480" fill="#FFF4FA" opacity="0.55"/>'
            + "".join(s.sparkle(x, y, r, "#FFC93C", 0.8)
                      for x, y, r in ((90, 70, 14), (700, 90, 18), (150, 400, 12), (650, 420, 16),
                                      (400, 50, 10), (60, 250, 10), (740, 260, 12))))
    return art.svg(800, 480, body)


def cheering_bird(art):
    """The yellow bird facing us, wings up, beak open in a cheer."""
    c = s.BIRD
    w, h = 240, 210
    body = (
        # raised wings
        f'<ellipse cx="46" cy="82" rx="24" ry="52" transform="rotate(-35 46 82)" fill="{c["wing"]}" '
        f'stroke="{c["outline"]}" stroke-width="6"/>'
        f'<ellipse cx="194" cy="82" rx="24" ry="52" transform="rotate(35 194 82)" fill="{c["wing"]}" '
        f'stroke="{c["outline"]}" stroke-width="6"/>'
        f'<path d="M104 34 Q98 4 118 12 Q122 0 136 14 Q134 26 132 34 Z" fill="{c["wing"]}" '
        f'stroke="{c["outline"]}" stroke-width="6" stroke-linejoin="round"/>'
        f'<ellipse cx="120" cy="118" rx="78" ry="76" fill="{c["body"]}" stroke="{c["outline"]}" stroke-width="7"/>'
        f'<ellipse cx="120" cy="146" rx="48" ry="38" fill="{c["belly"]}"/>'
        f'<ellipse cx="92" cy="72" rx="26" ry="12" {s.SHINE}/>'
        + s.happy_eye(94, 100, 14) + s.happy_eye(146, 100, 14)
        + f'<circle cx="78" cy="128" r="10" fill="{c["cheek"]}" opacity="0.8"/>'
        f'<circle cx="162" cy="128" r="10" fill="{c["cheek"]}" opacity="0.8"/>'
        f'<path d="M102 118 L138 118 L120 150 Z" fill="#C2452D" stroke="{c["beak_edge"]}" stroke-width="5" '
        f'stroke-linejoin="round"/>'
        f'<path d="M100 116 L140 116 L120 128 Z" fill="{c["beak"]}" stroke="{c["beak_edge"]}" stroke-width="5" '
        f'stroke-linejoin="round"/>'
        f'<path d="M100 192 v12 M92 204 h16 M140 192 v12 M132 204 h16" stroke="{c["beak_edge"]}" '
        f'stroke-width="6" stroke-linecap="round"/>'
        + s.star(24, 24, 12, "#FFD24A", "#A86B12", 3) + s.star(216, 20, 10, "#FF9AA8", "#9E2F3A", 3))
    return art.svg(w, h, body)


def cheer_words(art, words):
    w, h = 380, 64
    body = s.text(190, 46, words, 40, "#FFD24A", stroke="#7A3E12", sw=8)
    return art.svg(w, h, body)


def hand(cx, cy, mirror):
    """A white glove seen from the palm, fingers up; mirrored for the left one."""
    t = f'translate({cx} {cy}) scale({-1 if mirror else 1} 1)'
    fingers = "".join(f'<rect x="{x}" y="{y}" width="14" height="34" rx="7" fill="#FFFFFF" stroke="#8E9AAF" '
                      f'stroke-width="4"/>' for x, y in ((-22, -46), (-7, -52), (8, -48)))
    return (f'<g transform="{t}">' + fingers
            + '<ellipse cx="-4" cy="-8" rx="28" ry="26" fill="#FFFFFF" stroke="#8E9AAF" stroke-width="5"/>'
            '<ellipse cx="24" cy="-14" rx="9" ry="18" transform="rotate(35 24 -14)" fill="#FFFFFF" '
            'stroke="#8E9AAF" stroke-width="4"/>'
            '<rect x="-22" y="14" width="36" height="14" rx="6" fill="#F27BA5" stroke="#8A2E58" stroke-width="4"/>'
            '</g>')


def clapping_hands(art, frames=8):
    out = []
    w, h = 240, 110
    for fr in range(frames):
        apart = 0.5 + 0.5 * math.cos(2 * math.pi * fr / frames)  # 1 apart, 0 together
        gap = 14 + 46 * apart
        body = hand(120 - gap, 78, True) + hand(120 + gap, 78, False)
        if apart < 0.3:
            body += "".join(f'<path d="M{120 + dx} {18} l{dx * 0.4:.1f} -12" stroke="#FFD24A" stroke-width="5" '
                            f'stroke-linecap="round"/>' for dx in (-24, 0, 24))
        out.append(art.svg(w, h, body))
    return out


def burst(art, frames=12):
    out = []
    w = h = 180
    for fr in range(frames):
        t = fr / (frames - 1)
        r = 20 + 60 * t
        rays = "".join(
            f'<path d="M{90 + r * 0.5 * math.cos(a):.1f} {90 + r * 0.5 * math.sin(a):.1f} '
            f'L{90 + r * math.cos(a):.1f} {90 + r * math.sin(a):.1f}" stroke="#FFD24A" stroke-width="8" '
            f'stroke-linecap="round" opacity="{1 - 0.6 * t:.2f}"/>' for a in [i * math.pi / 6 for i in range(12)])
        stars = "".join(s.star(90 + r * 0.8 * math.cos(a), 90 + r * 0.8 * math.sin(a), 10, "#FFFFFF", "#F29E6D", 3)
                        for a in [i * math.pi / 3 + t for i in range(6)])
        out.append(art.svg(w, h, rays + stars + s.sparkle(90, 90, 26 - 12 * t, "#FFF3B0")))
    return out


def pictures(art):
    pics = []
    for theme, (tr, en, free_tr, free_en, lock_tr, lock_en) in THEMES.items():
        pics.append(art.Picture(free_tr, BUTTON, BUTTON, "center", [theme_button(art, theme, tr, False)]))
        pics.append(art.Picture(free_en, BUTTON, BUTTON, "center", [theme_button(art, theme, en, False)]))
        if lock_tr:
            pics.append(art.Picture(lock_tr, BUTTON, BUTTON, "center", [theme_button(art, theme, tr, True)]))
            pics.append(art.Picture(lock_en, BUTTON, BUTTON, "center", [theme_button(art, theme, en, True)]))
    pics.append(art.Picture("o_sari_temalar", 680, 300, "center", [board(art)]))
    pics.append(art.Picture("temalar_baslik_tr", 360, 76, "center", [title(art, "Temalar")]))
    pics.append(art.Picture("temalar_baslik_ing", 360, 76, "center", [title(art, "Themes")]))
    pics.append(art.Picture("t_ac_trr", 560, 44, "center", [description(art, "Oyun ekranının rengini seçin")]))
    pics.append(art.Picture("t_ac_ing", 560, 44, "center", [description(art, "Pick the play screen's colours")]))
    pics.append(art.Picture("sectr", MARK_W, MARK_H, MARK_ORIGIN, [mark(art, "Seçili")]))
    pics.append(art.Picture("secing", MARK_W, MARK_H, MARK_ORIGIN, [mark(art, "Chosen")]))
    pics.append(art.Picture("o_tema_karalik", 800, 480, "top-left", [veil(art)]))
    pics.append(art.Picture("o_tema_kus", 240, 210, "center", [cheering_bird(art)]))
    pics.append(art.Picture("tema_tebrik_tr", 380, 64, "center", [cheer_words(art, "Harika seçim!")]))
    pics.append(art.Picture("tema_tebrik_ing", 380, 64, "center", [cheer_words(art, "Great choice!")]))
    pics.append(art.Picture("o_tema_eller", 240, 110, "center", clapping_hands(art)))
    pics.append(art.Picture("o_ac_resimi", 180, 180, "center", burst(art)))
    return pics
