"""The splash screen: a stage that opens out of black (two lids with a
greeting and a keyboard, two curtains), the tinyband badge whose rainbow ring
spins in round a happy note, its wordmark, the lights, the sparkles of the
keys and the loading bar. The splash always shows its Turkish pictures, so
they carry no Turkish words: the greeting says hello in both languages, the
wordmark and the loading line are the name and music alone."""
import math

FONT = 'font-family="Andika" font-weight="bold"'
RAINBOW = ["#F2433A", "#F29E3A", "#FFD21F", "#5DB85C", "#2F8FE0", "#7A5FD6", "#E35FB5"]
LOGO_R = 88
SHINE = 'fill="#FFFFFF" opacity="0.38"'


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def text(x, y, words, size, fill, stroke=None, sw=0):
    edge = (f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" paint-order="stroke"'
            if stroke else "")
    return (f'<text x="{f(x)}" y="{f(y)}" text-anchor="middle" {FONT} font-size="{size}" fill="{fill}"{edge}>'
            f'{words}</text>')


def star(cx, cy, r, fill, inner=0.3, points=4, opacity=1.0):
    pts = []
    for i in range(points * 2):
        a = math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{f(cx + rr * math.cos(a))},{f(cy - rr * math.sin(a))}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" opacity="{opacity}"/>'


def ring(c):
    """The badge: a ring of seven rainbow segments with white dots, round a white disc."""
    out = f'<circle cx="{c}" cy="{c}" r="{LOGO_R}" fill="#3E2F7A"/>'
    for i, col in enumerate(RAINBOW):
        a0 = 2 * math.pi * i / 7 - math.pi / 2
        a1 = 2 * math.pi * (i + 1) / 7 - math.pi / 2
        r0, r1 = LOGO_R - 6, 56
        p = lambda r, a: f"{f(c + r * math.cos(a))} {f(c + r * math.sin(a))}"
        out += (f'<path d="M{p(r1, a0)} L{p(r0, a0)} A{r0} {r0} 0 0 1 {p(r0, a1)} L{p(r1, a1)} '
                f'A{r1} {r1} 0 0 0 {p(r1, a0)} Z" fill="{col}"/>')
        am = (a0 + a1) / 2
        out += f'<circle cx="{f(c + 72 * math.cos(am))}" cy="{f(c + 72 * math.sin(am))}" r="6" fill="#FFFFFF"/>'
    out += (f'<circle cx="{c}" cy="{c}" r="54" fill="#FFFFFF" stroke="#3E2F7A" stroke-width="6"/>'
            f'<circle cx="{c}" cy="{c}" r="{LOGO_R}" fill="none" stroke="#3E2F7A" stroke-width="7"/>'
            f'<ellipse cx="{c - 34}" cy="{c - 52}" rx="26" ry="12" transform="rotate(-30 {c - 34} {c - 52})" {SHINE}/>')
    return out


def happy_note(c):
    """The inner logo: a note with a smiling face, standing in the badge's white disc."""
    return (f'<path d="M{c + 10} {c + 18} V{c - 34} Q{c + 18} {c - 16} {c + 34} {c - 12}" fill="none" '
            f'stroke="#3E2F7A" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<ellipse cx="{c - 6}" cy="{c + 20}" rx="22" ry="17" transform="rotate(-20 {c - 6} {c + 20})" '
            f'fill="#F27BA5" stroke="#3E2F7A" stroke-width="6"/>'
            f'<circle cx="{c - 13}" cy="{c + 15}" r="3.5" fill="#3E2F7A"/>'
            f'<circle cx="{c + 1}" cy="{c + 12}" r="3.5" fill="#3E2F7A"/>'
            f'<path d="M{c - 14} {c + 24} Q{c - 4} {c + 32} {c + 6} {c + 21}" fill="none" stroke="#3E2F7A" '
            f'stroke-width="3.5" stroke-linecap="round"/>')


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{body}</svg>')


def curtain(left):
    """Half of a stage curtain: red folds and a gold fringe."""
    folds = "".join(
        f'<path d="M{x} 0 Q{x + 25} 240 {x} 480" fill="none" stroke="#8E1F2E" stroke-width="10" opacity="0.5"/>'
        for x in range(40, 400, 60))
    body = ('<rect width="400" height="480" fill="#C8324A"/>' + folds
            + '<rect y="0" width="400" height="34" fill="#A82038"/>'
            + "".join(f'<circle cx="{x}" cy="36" r="9" fill="#FFD21F"/>' for x in range(12, 400, 25))
            + ('<rect x="392" width="8" height="480" fill="#7E1A2C"/>' if left
               else '<rect x="0" width="8" height="480" fill="#7E1A2C"/>'))
    return svg(400, 480, body)


def top_lid(word):
    stars = "".join(star(x, y, r, "#FFE066", 0.4, 5) for x, y, r in
                    [(80, 60, 16), (210, 120, 12), (590, 110, 12), (720, 56, 16), (400, 40, 10)])
    body = ('<rect width="800" height="240" fill="#5B3FA8"/>'
            '<rect y="220" width="800" height="20" fill="#3E2F7A"/>' + stars
            + text(400, 190, word, 56, "#FFFFFF", "#3E2F7A", 8))
    return svg(800, 240, body)


def bottom_lid():
    keys = "".join(f'<rect x="{16 + 48 * i}" y="40" width="44" height="170" rx="8" fill="#FFF7E3" '
                   f'stroke="#3E2F7A" stroke-width="4"/>' for i in range(16))
    blacks = "".join(f'<rect x="{46 + 48 * i}" y="40" width="28" height="100" rx="5" fill="#3E2F7A"/>'
                     for i in range(15) if i % 7 not in (2, 6))
    body = ('<rect width="800" height="240" fill="#5B3FA8"/><rect width="800" height="20" fill="#3E2F7A"/>'
            + keys + blacks)
    return svg(800, 240, body)


def note(x, y, colour, double=False):
    """An eighth note (or two beamed) with its head at (x, y), outlined in white."""
    head = lambda hx, hy: (f'<ellipse cx="{f(hx)}" cy="{f(hy)}" rx="9" ry="7" transform="rotate(-20 {f(hx)} {f(hy)})" '
                           f'fill="{colour}" stroke="#FFFFFF" stroke-width="3"/>')
    if double:
        stem = (f'<path d="M{x + 7} {y} V{y - 28} L{x + 29} {y - 33} V{y - 5}" fill="none" stroke="#FFFFFF" '
                f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
        return stem + head(x, y) + head(x + 22, y - 5)
    stem = (f'<path d="M{x + 7} {y} V{y - 30} q4 9 13 12" fill="none" stroke="#FFFFFF" stroke-width="5" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    return stem + head(x, y)


def wordmark():
    """The name in rainbow letters between notes: the same in both languages."""
    letters = "tinyband"
    spans = "".join(f'<tspan fill="{RAINBOW[i % 7]}">{ch}</tspan>' for i, ch in enumerate(letters))
    notes = (note(52, 70, RAINBOW[1]) + note(96, 62, RAINBOW[3], True)
             + note(446, 62, RAINBOW[4], True) + note(500, 70, RAINBOW[6]))
    body = (f'<text x="280" y="58" text-anchor="middle" {FONT} font-size="60" stroke="#FFFFFF" stroke-width="8" '
            f'stroke-linejoin="round" paint-order="stroke">{spans}</text>' + notes)
    return svg(560, 100, body)


def loading_notes():
    """Under the loading bar: three notes in a row, the same in both languages."""
    return svg(240, 34, "".join(note(88 + 30 * i, 28 - 3 * i, RAINBOW[(3 * i) % 7]) for i in range(3)))


def loading(frame, frames=16):
    w = 300
    fill_w = 20 + (w - 40) * frame / (frames - 1)
    body = (f'<rect x="4" y="4" width="{w - 8}" height="28" rx="14" fill="#3E2F7A" stroke="#FFFFFF" stroke-width="4"/>'
            f'<rect x="10" y="10" width="{f(fill_w)}" height="16" rx="8" fill="#FFD21F"/>'
            + "".join(f'<circle cx="{f(10 + fill_w * (i + 0.5) / 4)}" cy="18" r="3" fill="#FFFFFF" opacity="0.7"/>'
                      for i in range(4)))
    return svg(w, 36, body)


def glow(w, h, spots):
    """Lights: a bright twinkle with a small gold one in its heart, at each
    spot; no halo, which on the night sky reads as a grey disc."""
    body = ""
    for x, y, r in spots:
        body += star(x, y, r * 0.8, "#FFFFFF") + star(x, y, r * 0.35, "#FFE066", 0.45)
    return svg(w, h, body)


def key_sparkles():
    """Little coloured piano keys and notes tumbling round the badge."""
    body = ""
    for i, (x, y, a) in enumerate([(40, 60, -20), (330, 40, 25), (30, 170, 15), (350, 175, -25), (190, 10, 5)]):
        col = RAINBOW[(i * 2) % 7]
        body += (f'<g transform="rotate({a} {x} {y})"><rect x="{x - 10}" y="{y - 22}" width="20" height="44" rx="5" '
                 f'fill="#FFFFFF" stroke="{col}" stroke-width="4"/><rect x="{x - 4}" y="{y - 22}" width="8" '
                 f'height="24" rx="3" fill="{col}"/></g>')
    return svg(380, 260, body)


def pictures(art):
    P = art.Picture
    d = 2 * LOGO_R + 8
    c = d // 2
    black = svg(800, 480, '<rect width="800" height="480" fill="#000000"/>')
    backdrop = svg(800, 480, '<ellipse cx="400" cy="560" rx="520" ry="200" fill="#2E2866"/>'
                   + "".join(star(x, y, r, "#FFFFFF", 0.3, 4, 0.5) for x, y, r in
                             [(70, 60, 8), (160, 150, 6), (700, 80, 9), (620, 200, 5), (90, 300, 6), (730, 330, 7)]))
    pics = [
        P("giris_zemin", 800, 480, "top-left", [backdrop]),
        P("o_karalik", 800, 480, "top-left", [black]),
        P("o_aust", 400, 480, "top-left", [curtain(True)]),
        P("o_aalt", 400, 480, "top-left", [curtain(False)]),
        P("auuu", 800, 240, "top-left", [top_lid("Merhaba! Hello!")]),
        P("auuu1", 800, 240, "top-left", [top_lid("Merhaba! Hello!")]),
        P("o_aust111", 800, 240, "top-left", [bottom_lid()]),
        # Drawn upside down: after its half turn it looks as the resting badge does.
        P("o_t_logo", d, d, "center", [svg(d, d, f'<g transform="rotate(180 {c} {c})">{ring(c)}</g>')]),
        P("o_asil_log", d, d, "center", [svg(d, d, ring(c))]),
        P("o_ic_logo", d, d, "center", [svg(d, d, happy_note(c))]),
        P("rek_logg", 560, 100, "center", [wordmark()]),
        P("rek_logg1", 560, 100, "center", [wordmark()]),
        P("o_yukleniy", 300, 36, "center", [loading(i) for i in range(16)]),
        P("yuk", 240, 34, "center", [loading_notes()]),
        P("yuk_ing", 240, 34, "center", [loading_notes()]),
        # Lights round the badge (centre 400, 186): each is placed by the one before.
        P("o_beyaz_isik", 120, 80, "center", [glow(120, 80, [(70, 30, 26)])]),
        P("o_beyaz_isik2", 120, 80, "center", [glow(120, 80, [(90, 30, 22)])]),
        P("o_beyaz_isik3", 120, 100, "center", [glow(120, 100, [(50, 40, 28), (100, 80, 14)])]),
        P("o_beyaz_isik4", 300, 300, "center",
          # over the badge's upper half only: the wordmark stands under it
          [glow(300, 300, [(150 + 124 * math.cos(a), 150 + 124 * math.sin(a), 30)
                           for a in [-math.pi * i / 6 for i in range(7)]])]),
        P("o_tus_efekleri", 380, 260, (70, 20), [key_sparkles()]),
    ]
    return pics
