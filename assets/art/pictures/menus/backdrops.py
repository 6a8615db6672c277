"""Backgrounds of the screens whose contents come later, and the elements
that stand on them: the sounds screen's themed stage, the offline sign, the
maker's logo and the goodbye wave of the exit screen."""
import math

import _shapes as s


def info_room(art):
    """A classroom wall: a green board with a drawn keyboard, a smiling sun and notes."""
    keys = "".join(f'<rect x="{250 + 34 * i}" y="250" width="30" height="70" rx="5" fill="#FFFFFF" opacity="0.9"/>'
                   for i in range(9))
    blacks = "".join(f'<rect x="{272 + 34 * i}" y="250" width="16" height="40" rx="3" fill="#2E4A3A"/>'
                     for i in (0, 1, 3, 4, 5, 7))
    body = ('<rect x="0" y="410" width="800" height="70" fill="#E8B77A"/>'
            '<rect x="120" y="90" width="560" height="290" rx="26" fill="#B5835A" stroke="#7A5230" stroke-width="8"/>'
            '<rect x="146" y="114" width="508" height="242" rx="14" fill="#3E7A5A"/>'
            + keys + blacks
            + '<circle cx="250" cy="176" r="34" fill="none" stroke="#FFE066" stroke-width="7"/>'
            + "".join(f'<path d="M{250 + 48 * math.cos(a):.1f} {176 + 48 * math.sin(a):.1f} '
                      f'L{250 + 60 * math.cos(a):.1f} {176 + 60 * math.sin(a):.1f}" stroke="#FFE066" '
                      f'stroke-width="6" stroke-linecap="round"/>' for a in [i * math.pi / 4 for i in range(8)])
            + s.note(430, 200, 44, "none", "#FFFFFF") + s.note(530, 180, 44, "none", "#FFD0DA", True)
            + '<rect x="330" y="376" width="140" height="16" rx="6" fill="#B5835A"/>'
            + '<rect x="350" y="368" width="36" height="12" rx="4" fill="#FFFFFF"/>'
            + '<rect x="400" y="368" width="30" height="12" rx="4" fill="#FF8FB8"/>')
    return art.svg(800, 480, body)


def splat(cx, cy, r, bumps=9):
    """A paint splash: a round blot with rounded bumps all round."""
    pts = []
    for i in range(bumps * 2):
        a = math.pi * i / bumps
        rr = r * (0.9 if i % 2 == 0 else 1.3)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"
    for i in range(1, len(pts) + 1, 2):
        c, e = pts[i % len(pts)], pts[(i + 1) % len(pts)]
        d += f" Q{c[0]:.1f} {c[1]:.1f} {e[0]:.1f} {e[1]:.1f}"
    return d + " Z"


def themes_room(art):
    """Four paint pots and splashes, one in each theme's colours, under a garland."""
    body = '<rect x="0" y="420" width="800" height="60" fill="#F5C6D6"/>'
    for i, theme in enumerate(range(1, 5)):
        p = art.palette(theme)
        cx = 160 + 160 * i
        body += (f'<path d="{splat(cx, 236, 58)}" fill="{p["base"]}"/>'
                 f'<circle cx="{cx - 62}" cy="196" r="12" fill="{p["accent"]}"/>'
                 f'<circle cx="{cx + 58}" cy="284" r="9" fill="{p["accent2"]}"/>'
                 f'<circle cx="{cx - 22}" cy="220" r="12" fill="#FFFFFF" opacity="0.35"/>'
                 f'<path d="M{cx - 40} 340 h80 l-8 80 h-64 Z" fill="{p["light"]}" stroke="{p["outline"]}" '
                 f'stroke-width="6" stroke-linejoin="round"/>'
                 f'<ellipse cx="{cx}" cy="340" rx="40" ry="10" fill="{p["base"]}" stroke="{p["outline"]}" '
                 f'stroke-width="6"/>')
    # The bunting hangs from its line right of the back button, never under it.
    x0, x1, dip = 170, 770, 30
    flags = ""
    for i, c in enumerate(["#F27BA5", "#5DB85C", "#2F8FE0", "#9B5FD6"] * 3):
        if i == 9:
            break
        t = (i + 0.5) / 9
        x, y = x0 + (x1 - x0) * t - 17.5, 26 + 2 * t * (1 - t) * dip
        flags += f'<path d="M{x:.1f} {y:.1f} l35 0 l-17.5 34 Z" fill="{c}" stroke="#FFFFFF" stroke-width="3"/>'
    body += (f'<path d="M{x0} 26 Q{(x0 + x1) / 2} {26 + dip} {x1} 26" fill="none" stroke="#C85C8E" '
             f'stroke-width="4"/>' + flags)
    return art.svg(800, 480, body)


def credits_room(art):
    """A little stage under a starry sky, with a spotlight for the makers."""
    stars = "".join(s.sparkle(x, y, r, "#FFFFFF", 0.8) for x, y, r in
                    [(80, 60, 12), (200, 120, 9), (330, 50, 11), (620, 70, 12), (720, 140, 9), (520, 130, 8)])
    body = (stars
            + '<path d="M400 -10 L250 400 H550 Z" fill="#FFF6C9" opacity="0.35"/>'
            + '<ellipse cx="400" cy="410" rx="300" ry="46" fill="#C98E4E" stroke="#7A5230" stroke-width="7"/>'
            + '<rect x="100" y="410" width="600" height="70" fill="#B5835A"/>'
            + '<path d="M0 0 H120 Q100 200 130 480 H0 Z" fill="#C8324A" stroke="#7E1A2C" stroke-width="6"/>'
            + '<path d="M800 0 H680 Q700 200 670 480 H800 Z" fill="#C8324A" stroke="#7E1A2C" stroke-width="6"/>')
    return art.svg(800, 480, body)


def zigzag(cx, cy, r, n=6):
    """The laces round a drum's body."""
    top, bottom = cy - r * 0.2, cy + r * 0.6
    xs = [cx - r * 0.85 + i * (1.7 * r) / n for i in range(n + 1)]
    d = "M" + " L".join(f"{x:.1f} {top if i % 2 == 0 else bottom:.1f}" for i, x in enumerate(xs))
    return f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round" opacity="0.9"/>'


def rhythms_room(art):
    """Drums of every size on a green floor."""
    body = '<rect x="0" y="400" width="800" height="80" fill="#9BD38A"/>'
    for cx, cy, r, col in [(150, 330, 70, "#F26D6D"), (330, 350, 50, "#FFD93B"), (480, 320, 80, "#8EC5F0"),
                           (660, 345, 56, "#C9A3F2")]:
        body += (f'<rect x="{cx - r}" y="{cy - r * 0.35}" width="{2 * r}" height="{r * 1.1}" fill="{col}" '
                 f'stroke="#3E5A73" stroke-width="6"/>'
                 f'<ellipse cx="{cx}" cy="{cy + r * 0.75}" rx="{r}" ry="{r * 0.3}" fill="{col}" stroke="#3E5A73" '
                 f'stroke-width="6"/>'
                 f'<rect x="{cx - r + 3}" y="{cy - r * 0.35}" width="{2 * r - 6}" height="{r * 1.1}" fill="{col}"/>'
                 + zigzag(cx, cy, r)
                 + f'<ellipse cx="{cx}" cy="{cy - r * 0.35}" rx="{r}" ry="{r * 0.3}" fill="#FFF7E3" stroke="#3E5A73" '
                 f'stroke-width="6"/>')
    body += s.note(240, 150, 50, "#5DB85C", "#2F6B34") + s.note(560, 120, 50, "#F29E6D", "#9A4E22", True)
    return art.svg(800, 480, body)


def goodbye_room(art):
    """Night falls: a sleepy moon and stars over quiet hills."""
    stars = "".join(s.star(x, y, r, "#FFE9A8", opacity=0.9) for x, y, r in
                    [(90, 70, 10), (220, 40, 8), (330, 110, 7), (520, 60, 9), (610, 150, 7), (720, 50, 11)])
    body = (stars
            + '<circle cx="660" cy="110" r="52" fill="#FFE9A8"/><circle cx="682" cy="94" r="46" fill="#2E2A52"/>'
            + '<path d="M0 400 Q200 350 420 392 T800 380 V480 H0 Z" fill="#3E3A6E"/>'
            + '<path d="M0 440 Q260 410 520 444 T800 436 V480 H0 Z" fill="#4C4884"/>')
    return art.svg(800, 480, body)


def wave(art, f, frames=12):
    """The yellow bird saying goodbye: its eye shut in a sleepy smile, a
    nightcap on its crest, its wing waving and little z's drifting up."""
    lift = 0.5 + 0.5 * math.sin(2 * math.pi * f / frames)
    ex, ey, er = s.BIRD_EYE
    shut_eye = (f'<path d="M{ex - er} {ey} Q{ex} {ey + er * 0.8} {ex + er} {ey}" fill="none" '
                f'stroke="#3B2A20" stroke-width="6" stroke-linecap="round"/>')
    cap = ('<path d="M96 54 Q104 6 156 4 Q200 4 214 46 Q200 42 190 30 Q176 44 180 48 Q140 30 96 54 Z" '
           'fill="#5B6FD6" stroke="#2E3A80" stroke-width="6" stroke-linejoin="round"/>'
           '<path d="M124 22 Q140 10 164 12" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" '
           'opacity="0.4"/>'
           '<path d="M94 58 Q138 30 186 50" fill="none" stroke="#2E3A80" stroke-width="16" stroke-linecap="round"/>'
           '<path d="M94 58 Q138 30 186 50" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>'
           '<circle cx="216" cy="50" r="12" fill="#FFFFFF" stroke="#2E3A80" stroke-width="5"/>')
    zs = ""
    for k in range(2):
        t = ((f / frames) + k * 0.5) % 1
        x, y, size = 22 + 14 * t, 64 - 50 * t, 14 + 8 * t
        zs += (f'<path d="M{art.fmt(x)} {art.fmt(y)} h{art.fmt(size)} l{art.fmt(-size)} {art.fmt(size)} '
               f'h{art.fmt(size)}" fill="none" stroke="#FFE9A8" stroke-width="5" stroke-linecap="round" '
               f'stroke-linejoin="round" opacity="{art.fmt(1 - 0.5 * t)}"/>')
    return art.svg(260, 200, s.bird(wing_lift=lift, eye_open=False) + shut_eye + cap + zs)


def sound_stage(art, theme):
    """A dark stage for the sounds screen, its lights and notes in the theme's colours."""
    p = art.palette(theme)
    body = ('<rect width="800" height="480" fill="#2B2F4A"/>'
            + "".join(f'<path d="M{x} -10 L{x - 90} 480 H{x + 90} Z" fill="{c}" opacity="0.18"/>'
                      for x, c in ((160, p["accent"]), (400, p["light"]), (640, p["accent2"])))
            + '<rect x="0" y="420" width="800" height="60" fill="#1E2136"/>'
            + s.note(110, 130, 46, p["base"], "#FFFFFF") + s.note(660, 110, 46, p["accent"], "#FFFFFF", True)
            + s.note(300, 70, 36, p["light"], "#FFFFFF") + s.note(520, 60, 36, p["accent2"], "#FFFFFF"))
    return art.svg(800, 480, body)


def offline_sign(art):
    """A cloud whose signal bars are crossed out: no internet."""
    body = (s.cloud(56, 46, 96, "#FFFFFF", "#3E5A73")
            + "".join(f'<rect x="{34 + 12 * i}" y="{54 - 8 * i}" width="8" height="{8 + 8 * i}" rx="3" '
                      f'fill="#8FA3B8"/>' for i in range(4))
            + '<path d="M30 26 L82 70" stroke="#F2433A" stroke-width="8" stroke-linecap="round"/>')
    return art.svg(112, 84, body)


def maker_logo(art):
    """A heart holding a note, with a little star: made with love."""
    body = ('<path d="M80 140 C10 92 14 30 50 26 C66 24 76 34 80 46 C84 34 94 24 110 26 C146 30 150 92 80 140 Z" '
            'fill="#F2433A" stroke="#8E1F1A" stroke-width="7" stroke-linejoin="round"/>'
            f'<ellipse cx="52" cy="50" rx="16" ry="9" {s.SHINE}/>'
            + s.note(70, 100, 46, "#FFFFFF", "#8E1F1A")
            + s.star(132, 24, 16, "#FFD21F", "#B58A22", 4))
    return art.svg(160, 150, body)


def pictures(art):
    P = art.Picture
    pics = [
        P("bilgi_zemin", 800, 480, "top-left", [info_room(art)]),
        P("temalar_zemin", 800, 480, "top-left", [themes_room(art)]),
        P("yapimci_zemin", 800, 480, "top-left", [credits_room(art)]),
        P("ritimler_zemin", 800, 480, "top-left", [rhythms_room(art)]),
        P("cikis_zemin", 800, 480, "top-left", [goodbye_room(art)]),
        P("ucresi_yasi_o", 260, 200, "center", [wave(art, f) for f in range(12)]),
        P("o_tanits", 112, 84, "center", [offline_sign(art)]),
        P("o_rek_log", 160, 150, "center", [maker_logo(art)]),
    ]
    names = {0: "ses_arka", 1: "ses_arka_siyah", 2: "ses_arka_siyah2", 3: "ses_arka_siyah3", 4: "ses_arka_siyah4"}
    for theme, name in names.items():
        pics.append(P(name, 800, 480, "top-left", [sound_stage(art, theme)]))
    return pics
