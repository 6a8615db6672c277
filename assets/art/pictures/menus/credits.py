"""The credits screen: a sky-blue board, the makers' workshop that drops into
place (a desk, a plan on it, a big stone with the bird on top, a folding
ruler, a small stone), the credits words, the button to the maker's page,
and the grown-up's gate in front of that page."""
import math

import _shapes as s


def board(art):
    w, h = 700, 380
    body = (f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="36" fill="#CFEAFF" stroke="#3E7AB0" '
            f'stroke-width="8"/>'
            f'<rect x="8" y="{h - 90}" width="{w - 16}" height="82" rx="30" fill="#A8D98A"/>'
            f'<path d="M8 {h - 90} H{w - 8}" stroke="#6BAA52" stroke-width="6"/>'
            f'<ellipse cx="150" cy="34" rx="90" ry="10" {s.SHINE}/>'
            + s.cloud(560, 70, 110, "#FFFFFF", opacity=0.9) + s.cloud(120, 110, 80, "#FFFFFF", opacity=0.8))
    return art.svg(w, h, body)


def desk(art):
    w, h = 260, 130
    body = ('<rect x="10" y="10" width="240" height="28" rx="10" fill="#C98A4E" stroke="#7A4E22" stroke-width="6"/>'
            '<rect x="26" y="36" width="22" height="88" rx="6" fill="#B0743C" stroke="#7A4E22" stroke-width="6"/>'
            '<rect x="212" y="36" width="22" height="88" rx="6" fill="#B0743C" stroke="#7A4E22" stroke-width="6"/>'
            '<rect x="150" y="40" width="62" height="44" rx="6" fill="#B0743C" stroke="#7A4E22" stroke-width="5"/>'
            '<circle cx="181" cy="62" r="5" fill="#7A4E22"/>'
            f'<ellipse cx="70" cy="18" rx="40" ry="5" {s.SHINE}/>')
    return art.svg(w, h, body)


def plan(art):
    """A rolled-open plan of a little house with a pencil on it."""
    w, h = 200, 90
    body = ('<path d="M14 20 L186 10 L192 74 L20 82 Z" fill="#5DA9E9" stroke="#1D5A9E" stroke-width="5" '
            'stroke-linejoin="round"/>'
            '<path d="M62 64 V38 L92 20 L122 38 V64 Z" fill="none" stroke="#FFFFFF" stroke-width="4" '
            'stroke-linejoin="round"/>'
            '<rect x="84" y="46" width="14" height="18" fill="none" stroke="#FFFFFF" stroke-width="3"/>'
            '<path d="M136 40 h34 M136 52 h26" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
            '<g transform="rotate(-20 150 70)"><rect x="110" y="66" width="70" height="10" rx="3" fill="#FFD24A" '
            'stroke="#A86B12" stroke-width="3"/><path d="M180 66 l12 5 l-12 5 Z" fill="#F5C8A0" stroke="#A86B12" '
            'stroke-width="3"/></g>')
    return art.svg(w, h, body)


def stone(w, h, fill="#A9B3BF", edge="#5E6B78"):
    body = (f'<path d="M{w * 0.08:.0f} {h * 0.9:.0f} Q{w * 0.02:.0f} {h * 0.4:.0f} {w * 0.3:.0f} {h * 0.16:.0f} '
            f'Q{w * 0.55:.0f} {h * 0.0 + 6:.0f} {w * 0.78:.0f} {h * 0.2:.0f} Q{w * 0.98:.0f} {h * 0.45:.0f} '
            f'{w * 0.92:.0f} {h * 0.9:.0f} Z" fill="{fill}" stroke="{edge}" stroke-width="6" stroke-linejoin="round"/>'
            f'<ellipse cx="{w * 0.36:.0f}" cy="{h * 0.34:.0f}" rx="{w * 0.14:.0f}" ry="{h * 0.08:.0f}" {s.SHINE}/>'
            f'<path d="M{w * 0.6:.0f} {h * 0.5:.0f} q{w * 0.08:.0f} {h * 0.1:.0f} {w * 0.16:.0f} 0" fill="none" '
            f'stroke="{edge}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')
    return body


def bird(art):
    """The yellow bird of the menus, sitting and looking out."""
    w, h = 150, 120
    body = f'<g transform="translate(8 6) scale(0.52)">{s.bird()}</g>'
    return art.svg(w, h, body)


def ruler(art):
    """A yellow folding ruler with its marks."""
    w, h = 240, 40
    marks = "".join(f'<path d="M{20 + 10 * i} 12 v{10 if i % 5 == 0 else 6}" stroke="#5A3A22" stroke-width="3" '
                    f'stroke-linecap="round"/>' for i in range(21))
    body = ('<rect x="6" y="6" width="228" height="28" rx="6" fill="#FFD24A" stroke="#A86B12" stroke-width="5"/>'
            '<path d="M82 6 v28 M158 6 v28" stroke="#A86B12" stroke-width="4"/>' + marks)
    return art.svg(w, h, body)


def page_button(art):
    """The way to the maker's page: a round blue button with a globe and a heart."""
    w, h = 96, 88
    body = ('<circle cx="48" cy="44" r="38" fill="#3A8EE6" stroke="#1D5A9E" stroke-width="6"/>'
            '<circle cx="48" cy="44" r="22" fill="#8CC7F0" stroke="#FFFFFF" stroke-width="4"/>'
            '<path d="M26 44 H70 M48 22 Q34 44 48 66 M48 22 Q62 44 48 66" fill="none" stroke="#FFFFFF" '
            'stroke-width="3"/>'
            '<path d="M68 64 c-6 -8 -18 -2 -12 8 l12 12 l12 -12 c6 -10 -6 -16 -12 -8 Z" fill="#F2433A" '
            'stroke="#FFFFFF" stroke-width="3"/>'
            f'<ellipse cx="36" cy="20" rx="14" ry="6" {s.SHINE}/>')
    return art.svg(w, h, body)


def words(art, head, line):
    w, h = 280, 96
    body = (s.text(140, 40, head, 36, "#1D5A9E", stroke="#FFFFFF", sw=8)
            + s.text(140, 82, line, 26, "#3E5A73", stroke="#FFFFFF", sw=6))
    return art.svg(w, h, body)


def gate(art, head, lines):
    """A dimmed screen with a card asking a grown-up to hold the button, and
    saying what it opens."""
    body = ('<rect width="800" height="480" fill="#1E2452" opacity="0.6"/>'
            '<rect x="180" y="96" width="440" height="300" rx="30" fill="#FFFFFF" stroke="#3E5A73" stroke-width="7"/>'
            + s.text(400, 148, head, 30, "#3E5A73")
            + "".join(s.text(400, 186 + 30 * i, line, 24, "#3E5A73") for i, line in enumerate(lines)))
    return art.svg(800, 480, body)


def hold_button(art, frames=31):
    """A round button whose ring fills as it is held; frame 0 empty, the last one full."""
    out = []
    w = h = 120
    r = 48
    for fr in range(frames):
        t = fr / (frames - 1)
        arc = ""
        if t > 0:
            a = 2 * math.pi * min(t, 0.9999)
            x, y = 60 + r * math.sin(a), 60 - r * math.cos(a)
            big = 1 if a > math.pi else 0
            arc = (f'<path d="M60 {60 - r} A{r} {r} 0 {big} 1 {x:.1f} {y:.1f}" fill="none" stroke="#5DB85C" '
                   f'stroke-width="12" stroke-linecap="round"/>')
        body = (f'<circle cx="60" cy="60" r="{r}" fill="none" stroke="#D9E2EA" stroke-width="12"/>' + arc
                + '<circle cx="60" cy="60" r="34" fill="#3A8EE6" stroke="#1D5A9E" stroke-width="5"/>'
                + count_mark(fr, frames))
        out.append(art.svg(w, h, body))
    return out


def count_mark(frame, frames):
    """The seconds still to hold, counted down 3, 2, 1 as the ring fills; a tick once full."""
    if frame == frames - 1:
        return ('<path d="M44 60 L56 72 L78 48" fill="none" stroke="#FFFFFF" stroke-width="9" '
                'stroke-linecap="round" stroke-linejoin="round"/>')
    left = 3 - (3 * frame) // (frames - 1)
    return s.text(60, 76, str(left), 44, "#FFFFFF")


def gate_close(art):
    w = h = 64
    body = ('<circle cx="32" cy="32" r="26" fill="#F26D6D" stroke="#9E2F3A" stroke-width="5"/>'
            '<path d="M22 22 L42 42 M42 22 L22 42" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>')
    return art.svg(w, h, body)


def pictures(art):
    return [
        art.Picture("o_yapimci_arka", 700, 380, "center", [board(art)]),
        art.Picture("o_masa", 260, 130, "center", [desk(art)]),
        art.Picture("o_plan", 200, 90, "center", [plan(art)]),
        art.Picture("o_buyuk_tas", 200, 120, "center", [art.svg(200, 120, stone(200, 120))]),
        art.Picture("o_tas_kucuk", 90, 56, "center", [art.svg(90, 56, stone(90, 56, "#BFC7D0"))]),
        art.Picture("o_kus", 150, 120, "center", [bird(art)]),
        art.Picture("o_metre", 240, 40, "center", [ruler(art)]),
        art.Picture("o_facebook", 96, 88, "center", [page_button(art)]),
        art.Picture("yazi_tr", 280, 96, "center", [words(art, "Yapanlar", "tinyband ekibi")]),
        art.Picture("yazi_ing", 280, 96, "center", [words(art, "Made by", "the tinyband team")]),
        art.Picture("ebeveyn_kapisi_tr", 800, 480, "top-left",
                    [gate(art, "Büyükler için", ("Web sayfamızı açmak için", "düğmeyi 3 saniye basılı tutun"))]),
        art.Picture("ebeveyn_kapisi_ing", 800, 480, "top-left",
                    [gate(art, "For grown-ups", ("To open our web page,", "hold the button for 3 seconds"))]),
        art.Picture("o_ebeveyn_tus", 120, 120, "center", hold_button(art)),
        art.Picture("o_ebeveyn_kapat", 64, 64, "center", [gate_close(art)]),
    ]
