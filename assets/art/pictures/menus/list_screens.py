"""The list screens: their title ribbons, the pink grid buttons, the five
instrument icons of the sounds screen, the add-sound overlay (dark panel,
sound slots, add panel and its label) and the ten rhythm buttons."""
import _shapes as s

PINK = {"fill": "#F27BA5", "edge": "#8A2E58", "light": "#FFB3CF"}
BW, BH = 100, 88


def ribbon(words):
    w = 380
    return ('<path d="M10 30 L54 30 L54 72 L10 72 L26 51 Z" fill="#3A8EE6" stroke="#1D5A9E" stroke-width="5" '
            'stroke-linejoin="round"/>'
            '<path d="M370 30 L326 30 L326 72 L370 72 L354 51 Z" fill="#3A8EE6" stroke="#1D5A9E" stroke-width="5" '
            'stroke-linejoin="round"/>'
            '<rect x="40" y="8" width="300" height="62" rx="18" fill="#5FA8F0" stroke="#1D5A9E" stroke-width="6"/>'
            f'<rect x="60" y="14" width="150" height="12" rx="6" {s.SHINE}/>'
            + s.note(70, 56, 28, "#FFFFFF", "#1D5A9E") + s.note(294, 56, 28, "#FFFFFF", "#1D5A9E", True)
            + s.text(w / 2, 52, words, 34, "#FFFFFF", stroke="#1D5A9E", sw=6))


def pink_button(inside=""):
    return (f'<rect x="6" y="10" width="{BW - 12}" height="{BH - 14}" rx="22" fill="{PINK["edge"]}" opacity="0.4"/>'
            f'<rect x="6" y="6" width="{BW - 12}" height="{BH - 14}" rx="22" fill="{PINK["fill"]}" '
            f'stroke="{PINK["edge"]}" stroke-width="6"/>'
            f'<rect x="20" y="13" width="44" height="9" rx="4" {s.SHINE}/>' + inside)


def plus(cx, cy, r, colour="#FFFFFF", edge=None):
    arms = f'M{cx - r} {cy} H{cx + r} M{cx} {cy - r} V{cy + r}'
    under = (f'<path d="{arms}" stroke="{edge}" stroke-width="{r * 0.7 + 6:.1f}" stroke-linecap="round"/>'
             if edge else "")
    return under + f'<path d="{arms}" stroke="{colour}" stroke-width="{r * 0.7:.1f}" stroke-linecap="round"/>'


def small_drum(cx, cy, r, fill):
    return (f'<rect x="{cx - r}" y="{cy - r * 0.3:.1f}" width="{2 * r}" height="{r * 1.1:.1f}" fill="{fill}" '
            f'stroke="{PINK["edge"]}" stroke-width="4"/>'
            f'<ellipse cx="{cx}" cy="{cy - r * 0.3:.1f}" rx="{r}" ry="{r * 0.32:.1f}" fill="#FFF7E3" '
            f'stroke="{PINK["edge"]}" stroke-width="4"/>'
            f'<path d="M{cx - r * 1.1:.1f} {cy - r * 1.2:.1f} L{cx - r * 0.2:.1f} {cy - r * 0.45:.1f} '
            f'M{cx + r * 1.1:.1f} {cy - r * 1.2:.1f} L{cx + r * 0.2:.1f} {cy - r * 0.45:.1f}" '
            f'stroke="#8A5626" stroke-width="5" stroke-linecap="round"/>')


# ---- the five instrument icons, each in a 72 x 72 box

def piano_guitar():
    keys = "".join(f'<rect x="{8 + 9 * i}" y="40" width="8" height="22" rx="2" fill="#FFFFFF"/>' for i in range(5))
    return ('<rect x="4" y="30" width="54" height="36" rx="6" fill="#3B2A20" stroke="#1E140E" stroke-width="4"/>'
            + keys
            + '<g transform="rotate(30 50 40)">'
              '<rect x="46" y="2" width="8" height="34" rx="3" fill="#8A5626" stroke="#5A3A22" stroke-width="3"/>'
              '<circle cx="50" cy="44" r="13" fill="#F29E6D" stroke="#9A4E22" stroke-width="4"/>'
              '<circle cx="50" cy="58" r="11" fill="#F29E6D" stroke="#9A4E22" stroke-width="4"/>'
              '<rect x="41" y="44" width="18" height="12" fill="#F29E6D"/>'
              '<circle cx="50" cy="48" r="4" fill="#5A3A22"/></g>')


def duck():
    return ('<ellipse cx="38" cy="50" rx="28" ry="17" fill="#FFD24A" stroke="#A86B12" stroke-width="5"/>'
            '<circle cx="26" cy="26" r="16" fill="#FFD24A" stroke="#A86B12" stroke-width="5"/>'
            '<path d="M12 26 L2 31 L12 35 Z" fill="#FF8A3D" stroke="#B3541A" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M34 48 Q46 40 56 50" fill="none" stroke="#A86B12" stroke-width="4" stroke-linecap="round"/>'
            + s.eye(24, 22, 6, look=(-0.5, 0)))


def saxophone():
    return ('<path d="M44 6 L44 46 Q44 64 28 64 Q14 64 14 50 L14 44" fill="none" stroke="#B58A22" stroke-width="14" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M44 6 L44 46 Q44 64 28 64 Q14 64 14 50 L14 44" fill="none" stroke="#F6D365" stroke-width="8" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M6 40 L24 40 L20 48 L10 48 Z" fill="#F6D365" stroke="#B58A22" stroke-width="4" '
            'stroke-linejoin="round"/>'
            '<path d="M44 6 L60 2" stroke="#3B2A20" stroke-width="6" stroke-linecap="round"/>'
            + "".join(f'<circle cx="44" cy="{y}" r="3.5" fill="#8A5626"/>' for y in (18, 28, 38)))


def candy_piano():
    keys = "".join(f'<rect x="{10 + 10 * i}" y="38" width="9" height="22" rx="2" fill="#FFFFFF"/>' for i in range(5))
    stripes = "".join(f'<path d="M{8 + 12 * i} 20 l8 10" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'
                      for i in range(5))
    return ('<rect x="4" y="16" width="64" height="50" rx="10" fill="#FF8FB8" stroke="#C2417F" stroke-width="5"/>'
            + stripes + keys
            + '<circle cx="58" cy="12" r="9" fill="#8EC5F0" stroke="#2F5E8E" stroke-width="4"/>'
              '<circle cx="58" cy="12" r="3" fill="#FFFFFF"/>')


def sweet():
    return ('<path d="M18 36 L4 24 L6 48 Z" fill="#7FE3C4" stroke="#2C7A63" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M54 36 L68 24 L66 48 Z" fill="#7FE3C4" stroke="#2C7A63" stroke-width="4" stroke-linejoin="round"/>'
            '<circle cx="36" cy="36" r="20" fill="#F26D6D" stroke="#9E2F3A" stroke-width="5"/>'
            '<path d="M24 30 Q36 20 48 30 M24 42 Q36 32 48 42" fill="none" stroke="#FFFFFF" stroke-width="4" '
            'stroke-linecap="round"/>'
            '<ellipse cx="29" cy="26" rx="6" ry="3" fill="#FFFFFF" opacity="0.5"/>')


ICONS = {"pianogitar": (piano_guitar, (0, 0)), "ordek": (duck, (0, 0)), "saksafon": (saxophone, (0, 0)),
         # placed 10 pixels left of its button's icon place: drawn 10 to the right
         "seker_piano": (candy_piano, (-10, 0)), "tatliseker": (sweet, (0, -3))}


# ---- the add-sound overlay

def dark_panel():
    stars = "".join(s.sparkle(x, y, r, "#FFFFFF", 0.25) for x, y, r in
                    [(360, 70, 10), (420, 250, 8), (740, 120, 9), (320, 420, 7), (470, 330, 6)])
    return '<rect width="800" height="480" fill="#141628" opacity="0.9"/>' + stars


SW, SH = 120, 48


def sound_slot(n):
    mic = ('<rect x="16" y="12" width="14" height="20" rx="7" fill="#8EC5F0" stroke="#FFFFFF" stroke-width="3"/>'
           '<path d="M12 26 Q23 40 34 26 M23 34 V40" fill="none" stroke="#FFFFFF" stroke-width="3" '
           'stroke-linecap="round"/>')
    return (f'<rect x="4" y="4" width="{SW - 8}" height="{SH - 8}" rx="20" fill="#2B2F4A" stroke="#8EC5F0" '
            f'stroke-width="5" stroke-dasharray="12 7"/>' + mic
            + s.text(80, 34, str(n), 26, "#FFFFFF"))


AW, AH = 250, 200


def add_panel():
    return (f'<rect x="6" y="6" width="{AW - 12}" height="{AH - 12}" rx="34" fill="#FFD54A" stroke="#C28A1E" '
            f'stroke-width="8"/>'
            f'<rect x="34" y="16" width="120" height="12" rx="6" {s.SHINE}/>'
            '<circle cx="125" cy="86" r="50" fill="#FFE48A" stroke="#C28A1E" stroke-width="6"/>'
            + plus(125, 86, 28, "#FFFFFF", "#2F9E44")
            + s.note(48, 112, 34, "#F26D6D", "#9E2F3A") + s.note(184, 108, 30, "#3A8EE6", "#1D5A9E", True))


LW, LH = 220, 44


def add_label(lang):
    words = "Ses ekle" if lang == "tr" else "Add sound"
    return (f'<rect x="4" y="4" width="{LW - 8}" height="{LH - 8}" rx="18" fill="#5DB85C" stroke="#2F6B34" '
            f'stroke-width="5"/>' + s.text(LW / 2, 31, words, 24, "#FFFFFF"))


def pictures(art):
    P = art.Picture
    pics = []
    for lang, suffix in (("tr", "_tr"), ("en", "_ing")):
        tr = lang == "tr"
        # One name for the screen the main menu's gear opens: the gear's own.
        pics.append(P("ic_sesler" + suffix, 380, 84, (120, 54),
                      [art.svg(380, 84, ribbon("Ayarlar" if tr else "Settings"))]))
        pics.append(P("ritim_baslik" + suffix, 380, 84, (189, 73),
                      [art.svg(380, 84, ribbon("Ritimler" if tr else "Rhythms"))]))
        pics.append(P("sesi_ekle" + suffix, LW, LH, (-20, 12), [art.svg(LW, LH, add_label(lang))]))
    # the grid: top buttons carry an icon; the bottom-left one adds a sound
    for i in range(10):
        name = "o_pembe_buton_sesler" + ("" if i == 0 else str(i))
        inside = ""
        if i == 1:
            inside = plus(BW / 2, BH / 2 - 2, 18, "#FFFFFF", PINK["edge"])
        elif i % 2 == 1:
            inside = s.note(BW / 2 - 8, BH / 2 + 12, 34, PINK["light"], PINK["light"])
        pics.append(P(name, BW, BH, "center", [art.svg(BW, BH, pink_button(inside))]))
    # An icon is placed by its box's top left at its tile's top: drawn smaller
    # and lower in the box, it stays inside the tile.
    for name, (draw, origin) in ICONS.items():
        pics.append(P(name, 72, 72, origin,
                      [art.svg(72, 72, f'<g transform="translate(8 14) scale(0.78)">{draw()}</g>')]))
    pics.append(P("o_ses_siyah_arka", 800, 480, "top-left", [art.svg(800, 480, dark_panel())]))
    for n in range(1, 7):
        pics.append(P(f"o_ses_{n}", SW, SH, "center", [art.svg(SW, SH, sound_slot(n))]))
    pics.append(P("sari_ekle_tr", AW, AH, "center", [art.svg(AW, AH, add_panel())]))
    # the rhythm buttons: a drum and the rhythm's number
    drums = ["#FFD93B", "#8EC5F0", "#7CD67A", "#C9A3F2", "#F29E6D"]
    for n in range(1, 11):
        inside = (small_drum(30, 50, 16, drums[(n - 1) % len(drums)])
                  + s.text(68, 58, str(n), 28, "#FFFFFF", stroke=PINK["edge"], sw=6))
        pics.append(P(f"o_pembe_buton_rit{n}", BW, BH, "center", [art.svg(BW, BH, pink_button(inside))]))
    return pics
