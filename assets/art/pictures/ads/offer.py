"""The unlock offer: the panel, the mascot (a round bird in a cape and a
headband), its hands, the hearts, and the plug and lantern of the offline
scene."""
import math

OUTLINE = "#3E5A73"
BIRD = "#FFC93C"
BIRD_DARK = "#C98A12"
CAPE = "#E8443A"
CAPE_DARK = "#9E2620"
BAND = "#3A8EE6"
BAND_DARK = "#1D5A9E"
GREEN = "#4CC46A"
GREEN_DARK = "#23813A"
RED = "#F2545B"
RED_DARK = "#A8262E"


def panel(art, f):
    """A dimmed screen with a cream cloud card where the scene plays; stars twinkle."""
    stars = ""
    spots = [(180, 100), (620, 96), (150, 380), (650, 390), (400, 60)]
    for i, (x, y) in enumerate(spots):
        on = (i + f) % 4 != 0
        r = 11 if on else 7
        stars += star(art, x, y, r, "#FFE27A", opacity=1 if on else 0.6)
    body = (
        '<rect x="0" y="0" width="800" height="480" fill="#1E2B45" opacity="0.55"/>'
        '<rect x="120" y="52" width="560" height="392" rx="56" fill="#FFF7E3" '
        'stroke="#E0A84A" stroke-width="8"/>'
        '<ellipse cx="300" cy="92" rx="150" ry="16" fill="#FFFFFF" opacity="0.45"/>'
        + stars)
    return art.svg(800, 480, body)


def star(art, cx, cy, r, fill, opacity=1.0):
    return (f'<polygon points="{art.star_points(cx, cy, r)}" fill="{fill}" opacity="{opacity}" '
            f'stroke="#E0A84A" stroke-width="2" stroke-linejoin="round"/>')


def bird(art):
    """The mascot: a big round yellow bird, big eyes, an orange beak, a smile."""
    body = (
        f'<circle cx="70" cy="70" r="62" fill="{BIRD}" stroke="{BIRD_DARK}" stroke-width="7"/>'
        '<ellipse cx="48" cy="36" rx="22" ry="12" fill="#FFFFFF" opacity="0.4"/>'
        '<ellipse cx="70" cy="104" rx="34" ry="20" fill="#FFE7A3"/>'
        # eyes: white, big dark pupil, a light dot
        '<ellipse cx="48" cy="66" rx="15" ry="18" fill="#FFFFFF" stroke="#3B3550" stroke-width="3"/>'
        '<ellipse cx="92" cy="66" rx="15" ry="18" fill="#FFFFFF" stroke="#3B3550" stroke-width="3"/>'
        '<circle cx="51" cy="70" r="9" fill="#2A2440"/><circle cx="95" cy="70" r="9" fill="#2A2440"/>'
        '<circle cx="54" cy="66" r="3.5" fill="#FFFFFF"/><circle cx="98" cy="66" r="3.5" fill="#FFFFFF"/>'
        # cheeks and beak
        '<ellipse cx="30" cy="90" rx="9" ry="6" fill="#FF9F8F" opacity="0.8"/>'
        '<ellipse cx="110" cy="90" rx="9" ry="6" fill="#FF9F8F" opacity="0.8"/>'
        '<path d="M58 86 Q70 80 82 86 L70 102 Z" fill="#FF8A3D" stroke="#B8561A" stroke-width="4" '
        'stroke-linejoin="round"/>')
    return art.svg(140, 140, body)


def cape(art, f, n):
    """A red cape spread wide behind the bird, its hem waving."""
    t = f / n
    hem = [(224 - i * 26, 140 + 10 * math.sin(2 * math.pi * (t + i / 8))) for i in range(9)]
    edge = " ".join(f"L{x:.1f} {y:.1f}" for x, y in hem)
    body = (
        f'<path d="M82 12 Q118 0 154 12 {edge} Z" fill="{CAPE}" stroke="{CAPE_DARK}" stroke-width="6" '
        'stroke-linejoin="round"/>'
        '<path d="M60 70 Q40 100 28 128 M176 70 Q196 100 208 128" fill="none" stroke="#FF8A80" '
        'stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    return art.svg(236, 160, body)


def tail(d):
    """A headband tail: a thick dark stroke with the band's blue inside."""
    return "".join(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
                   'stroke-linecap="round"/>' for colour, width in ((BAND_DARK, 14), (BAND, 7)))


def headband(art, f, n):
    """A blue headband round the top of the head, its two tails fluttering."""
    t = f / n
    w1 = 8 * math.sin(2 * math.pi * t)
    w2 = 8 * math.sin(2 * math.pi * t + 1.6)
    body = (
        tail(f"M118 26 Q142 {14 + w1:.1f} 166 {20 + w1:.1f}")
        + tail(f"M118 30 Q140 {36 + w2:.1f} 162 {44 + w2:.1f}")
        + f'<path d="M12 34 Q65 14 118 34 L118 50 Q65 30 12 50 Z" fill="{BAND}" stroke="{BAND_DARK}" '
        'stroke-width="5" stroke-linejoin="round"/>'
        '<circle cx="118" cy="40" r="9" fill="#FFD21F" stroke="#B8861A" stroke-width="4"/>'
        '<path d="M30 36 Q60 26 90 32" fill="none" stroke="#FFFFFF" stroke-width="4" '
        'stroke-linecap="round" opacity="0.45"/>')
    return art.svg(180, 64, body)


def hands(art):
    """Two round hands held out, palms up, offering."""
    def hand(cx, flip):
        s = -1 if flip else 1
        return (
            f'<g transform="translate({cx} 30) scale({s} 1)">'
            f'<ellipse cx="0" cy="0" rx="34" ry="22" fill="{BIRD}" stroke="{BIRD_DARK}" stroke-width="6"/>'
            f'<ellipse cx="26" cy="-16" rx="10" ry="9" fill="{BIRD}" stroke="{BIRD_DARK}" stroke-width="5"/>'
            f'<path d="M-14 -4 Q0 6 16 -2" fill="none" stroke="{BIRD_DARK}" stroke-width="4" '
            'stroke-linecap="round"/>'
            '<ellipse cx="-10" cy="-10" rx="12" ry="5" fill="#FFFFFF" opacity="0.4"/></g>')
    return art.svg(220, 64, hand(46, True) + hand(174, False))


def heart_path(w, h, inset):
    x0, y0, x1, y1 = inset, inset, w - inset, h - inset
    cx = w / 2
    return (f"M{cx} {y1} C{x0 - 6} {y0 + (y1 - y0) * 0.55} {x0 + 4} {y0 - 6} {cx} {y0 + (y1 - y0) * 0.28} "
            f"C{x1 - 4} {y0 - 6} {x1 + 6} {y0 + (y1 - y0) * 0.55} {cx} {y1} Z")


def heart(art, fill, dark, grow):
    w, h = 84, 76
    s = 1 + grow
    body = (f'<g transform="translate({w / 2} {h / 2}) scale({s:.3f}) translate({-w / 2} {-h / 2})">'
            f'<path d="{heart_path(w, h, 10)}" fill="{fill}" stroke="{dark}" stroke-width="6" '
            'stroke-linejoin="round"/>'
            '<ellipse cx="27" cy="25" rx="10" ry="6" fill="#FFFFFF" opacity="0.45"/></g>')
    return art.svg(w, h, body)


def plug(art):
    """A plug whose cable has come out: two prongs, a cord curling away."""
    body = (
        '<path d="M14 66 Q4 40 30 36 Q50 34 52 48" fill="none" stroke="#5E6B78" stroke-width="9" '
        'stroke-linecap="round"/>'
        '<rect x="44" y="26" width="36" height="44" rx="10" fill="#EDEFF2" stroke="#5E6B78" stroke-width="6"/>'
        '<rect x="80" y="34" width="16" height="8" rx="3" fill="#C9A23A" stroke="#8A6D1E" stroke-width="3"/>'
        '<rect x="80" y="54" width="16" height="8" rx="3" fill="#C9A23A" stroke="#8A6D1E" stroke-width="3"/>'
        '<ellipse cx="56" cy="36" rx="7" ry="4" fill="#FFFFFF" opacity="0.6"/>'
        # little sparks of "no connection"
        '<path d="M104 22 l8 -8 M108 48 h12 M104 76 l8 8" stroke="#F2545B" stroke-width="5" '
        'stroke-linecap="round"/>')
    return art.svg(124, 92, body)


def lantern(art, f, n):
    """An old lantern with a flickering flame, looking for the connection."""
    flick = 0.85 + 0.15 * math.sin(2 * math.pi * f / n)
    body = (
        '<path d="M34 16 Q46 2 58 16" fill="none" stroke="#5E4630" stroke-width="6" stroke-linecap="round"/>'
        '<rect x="26" y="16" width="40" height="12" rx="5" fill="#8A6A3A" stroke="#5E4630" stroke-width="4"/>'
        '<rect x="22" y="28" width="48" height="54" rx="12" fill="#FFF1B8" opacity="0.9" '
        'stroke="#5E4630" stroke-width="5"/>'
        f'<ellipse cx="46" cy="60" rx="{26 * flick:.1f}" ry="{24 * flick:.1f}" fill="#FFD95A" opacity="0.45"/>'
        f'<path d="M46 {44 + 6 * (1 - flick):.1f} Q56 60 46 70 Q36 60 46 {44 + 6 * (1 - flick):.1f} Z" '
        'fill="#FF9A2E" stroke="#D9661A" stroke-width="3"/>'
        '<rect x="24" y="82" width="44" height="10" rx="5" fill="#8A6A3A" stroke="#5E4630" stroke-width="4"/>'
        '<rect x="30" y="34" width="6" height="40" rx="3" fill="#FFFFFF" opacity="0.5"/>')
    return art.svg(92, 100, body)


def pictures(art):
    P = art.Picture
    return [
        P("o_kus_bantli", 800, 480, "top-left", [panel(art, f) for f in range(4)]),
        P("o_kus_bantli1", 140, 140, "center", [bird(art)]),
        P("o_pelerin", 236, 160, "center", [cape(art, f, 12) for f in range(12)]),
        P("o_kafa_bandi", 180, 64, "68 40", [headband(art, f, 8) for f in range(8)]),
        P("o_kus_elleri", 220, 64, "center", [hands(art)]),
        P("o_kalp_yesil", 84, 76, "center",
          [heart(art, GREEN, GREEN_DARK, 0.06 * math.sin(2 * math.pi * f / 6)) for f in range(6)]),
        P("o_kalp_kirmizi", 84, 76, "center", [heart(art, RED, RED_DARK, 0)]),
        P("o_fis", 124, 92, "center", [plug(art)]),
        P("o_fener", 92, 100, "center", [lantern(art, f, 8) for f in range(8)]),
    ]
