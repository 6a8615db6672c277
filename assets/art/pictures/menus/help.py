"""The help pages for a parent, in Turkish and English on one page (they have
no language forms), the help button that opens them, and the next-page and
close buttons that stand on them. A page is drawn over the whole screen: its
card over a veil that dims the tour behind it."""
import _shapes as s

PW, PH = 560, 340
# Where the page display stands: the card's centre; the veil fills the screen round it.
AT_X, AT_Y = 392, 262
VEIL = '<rect x="0" y="0" width="800" height="480" fill="#1E2433" opacity="0.5"/>'
INK_TR, INK_EN, INK = "#C8324A", "#1D5A9E", "#3E5A73"

PAGES = [
    {"tr": ("Çalın ve dinleyin", "Tuşlara dokunun: nota çalar.", "Ritim seçin, hızını ayarlayın."),
     "en": ("Play and listen", "Tap the keys to play.", "Pick a rhythm and a speed.")},
    {"tr": ("Hayvanlar", "Davullara vurun: hayvan gelir.", "Başlat'a basın, hayvanı bulun."),
     "en": ("Animals", "Tap a drum: an animal comes.", "Press start, find the animal.")},
    {"tr": ("Menü ve ayarlar", "Temalar ve tanıtım menüde.", "Ayarlar: dil, nota adları."),
     "en": ("Menu and settings", "Themes and a tour are there.", "Settings: language, notes.")},
]


def keyboard_and_drum():
    whites = "".join(f'<rect x="{18 + 26 * i}" y="70" width="24" height="78" rx="5" fill="#FFFFFF" stroke="{INK}" '
                     f'stroke-width="4"/>' for i in range(5))
    blacks = "".join(f'<rect x="{35 + 26 * i}" y="70" width="14" height="46" rx="3" fill="#2A1E18"/>'
                     for i in (0, 1, 3))
    return (whites + blacks
            + '<circle cx="57" cy="132" r="12" fill="#F2C6A0" stroke="#9A4E22" stroke-width="4"/>'
            + s.note(130, 60, 36, "#F26D6D", "#9E2F3A")
            + '<rect x="40" y="196" width="84" height="48" fill="#8EC5F0" stroke="#2F5E8E" stroke-width="5"/>'
              '<ellipse cx="82" cy="196" rx="42" ry="13" fill="#FFF7E3" stroke="#2F5E8E" stroke-width="5"/>'
              '<ellipse cx="82" cy="244" rx="42" ry="13" fill="#8EC5F0" stroke="#2F5E8E" stroke-width="5"/>'
              '<path d="M30 166 L70 192 M140 166 L96 192" stroke="#8A5626" stroke-width="6" stroke-linecap="round"/>')


def pad_and_cat():
    # the animal's drum under it, as the play screen's pads are drums
    return ('<path d="M30 170 V226 Q86 252 142 226 V170" fill="#F29E6D" stroke="#9A4E22" stroke-width="6" '
            'stroke-linejoin="round"/>'
            '<path d="M34 190 L58 232 L86 196 L114 232 L138 190" fill="none" stroke="#FFFFFF" stroke-width="5" '
            'stroke-linejoin="round" stroke-linecap="round"/>'
            '<ellipse cx="86" cy="170" rx="56" ry="18" fill="#FFF7E3" stroke="#9A4E22" stroke-width="6"/>'
            # a cat's face above the pad
            '<path d="M48 66 L56 26 L80 52 Z M124 66 L116 26 L92 52 Z" fill="#FFB14A" stroke="#A86B12" '
            'stroke-width="5" stroke-linejoin="round"/>'
            '<circle cx="86" cy="86" r="46" fill="#FFB14A" stroke="#A86B12" stroke-width="6"/>'
            + s.eye(70, 80, 10) + s.eye(102, 80, 10)
            + '<path d="M80 100 L92 100 L86 108 Z" fill="#C8324A"/>'
              '<path d="M86 108 Q78 118 70 112 M86 108 Q94 118 102 112" fill="none" stroke="#A86B12" '
              'stroke-width="4" stroke-linecap="round"/>'
            + s.note(150, 140, 32, "#7CD67A", "#2F6B34"))


def gear_and_flags():
    import math
    pts = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        r = 52 if (i % 4) in (1, 2) else 40
        pts.append(f"{86 + r * math.cos(a):.1f},{96 + r * math.sin(a):.1f}")
    return (f'<polygon points="{" ".join(pts)}" fill="#8FA3B8" stroke="{INK}" stroke-width="6" '
            'stroke-linejoin="round"/>'
            f'<circle cx="86" cy="96" r="18" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
            + s.turkish_flag(20, 178, 66, 44) + s.union_flag(96, 178, 66, 44, "help")
            + '<rect x="24" y="229" width="140" height="34" rx="15" fill="#FFFFFF" stroke="' + INK
            + '" stroke-width="4"/>' + s.text(94, 253, "Do / C", 22, INK))


PICTURES = [keyboard_and_drum, pad_and_cat, gear_and_flags]


def page(n):
    p = PAGES[n]
    body = (f'<rect x="6" y="6" width="{PW - 12}" height="{PH - 12}" rx="34" fill="#FFF8E7" stroke="{INK}" '
            f'stroke-width="7"/>'
            f'<rect x="40" y="14" width="200" height="12" rx="6" fill="#FFFFFF" opacity="0.7"/>'
            f'<rect x="16" y="36" width="172" height="230" rx="24" fill="#E9F4FF"/>'
            + PICTURES[n]())
    x = 204
    for (title, a, b), y, ink in ((p["tr"], 58, INK_TR), (p["en"], 170, INK_EN)):
        body += (s.text(x, y, title, 28, ink, anchor="start")
                 + s.text(x, y + 36, a, 22, INK, anchor="start")
                 + s.text(x, y + 66, b, 22, INK, anchor="start"))
    for i in range(3):
        fill = INK if i == n else "#D8CCB0"
        body += f'<circle cx="{PW / 2 - 30 + 30 * i}" cy="304" r="{10 if i == n else 8}" fill="{fill}"/>'
    return body


def help_button():
    return ('<circle cx="44" cy="44" r="38" fill="#F29E6D" stroke="#9A4E22" stroke-width="6"/>'
            f'<ellipse cx="30" cy="24" rx="14" ry="7" {s.SHINE}/>'
            + s.text(44, 62, "?", 50, "#FFFFFF", stroke="#9A4E22", sw=6))


def next_button():
    return (s.pill(110, 72, "#5DB85C", "#2F6B34")
            + '<path d="M34 36 H72 M58 22 L74 36 L58 50" fill="none" stroke="#FFFFFF" stroke-width="9" '
              'stroke-linecap="round" stroke-linejoin="round"/>')


def close_button():
    return ('<circle cx="38" cy="38" r="32" fill="#F26D6D" stroke="#9E2F3A" stroke-width="6"/>'
            f'<ellipse cx="27" cy="20" rx="12" ry="6" {s.SHINE}/>'
            '<path d="M26 26 L50 50 M50 26 L26 50" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')


def pictures(art):
    P = art.Picture
    card_at = f'<g transform="translate({AT_X - PW // 2} {AT_Y - PH // 2})">'
    card = (AT_X - PW // 2, AT_Y - PH // 2, PW, PH)  # the page's own place: its card
    pics = [P(f"t{n + 1}", 800, 480, f"{AT_X} {AT_Y}", [art.svg(800, 480, VEIL + card_at + page(n) + "</g>")],
              hitbox=card) for n in range(3)]
    pics.append(P("o_yardim_duss", 88, 88, "center", [art.svg(88, 88, help_button())]))
    pics.append(P("diger_sayfaya", 110, 72, "center", [art.svg(110, 72, next_button())]))
    pics.append(P("sayfa_kapat", 76, 76, "center", [art.svg(76, 76, close_button())]))
    return pics
