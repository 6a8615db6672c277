"""The balloon theme's floating balloons: four colours of the balloon palette,
each a round balloon with its knot, a shine and a wavy string."""

SHINE = 'fill="#FFFFFF" opacity="0.4"'

# Kind, fill and outline (the outline a deep shade of the fill).
BALLOONS = (("o_balon1", "#F2433A", "#8A1F1A"), ("o_balon2", "#FFD21F", "#8A6A00"),
            ("o_balon3", "#2F8FE0", "#15457A"), ("o_balon4", "#5DB85C", "#2F6B34"))
W, H = 70, 120


def balloon(art, fill, edge):
    cx, cy, r = 35, 38, 28
    body = (f'<path d="M{cx} 84 q10 10 0 18 t0 16" stroke="{edge}" stroke-width="3" fill="none" '
            f'stroke-linecap="round"/>'
            f'<path d="M{cx} 76 l-6 9 h12 Z" fill="{fill}" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 1.25:.1f}" fill="{fill}" stroke="{edge}" '
            f'stroke-width="5"/>'
            f'<ellipse cx="{cx - 11}" cy="{cy - 15}" rx="6" ry="11" transform="rotate(25 {cx - 11} {cy - 15})" {SHINE}/>')
    return art.svg(W, H, body)


def pictures(art):
    # Held by the top of the string's knot, so the path carries the balloon by its middle.
    return [art.Picture(kind, W, H, "35 60", [balloon(art, fill, edge)]) for kind, fill, edge in BALLOONS]
