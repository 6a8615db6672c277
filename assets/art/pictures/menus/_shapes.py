"""Shapes the menu pictures share: text, eyes, stars, notes, clouds, flags,
pill buttons and the friendly yellow bird."""
import math

FONT = 'font-family="Andika" font-weight="bold"'
# The atlas group of the menu pictures the app shows before any menu: the
# language screen and the play screen's menu button. The page fetches these
# before its first screen and the rest of the menus behind it.
FIRST_SCREENS = "first"
SHINE = 'fill="#FFFFFF" opacity="0.38"'


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def text(x, y, words, size, fill, anchor="middle", stroke=None, sw=0, extra=""):
    outline = (f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" paint-order="stroke"'
               if stroke else "")
    return (f'<text x="{f(x)}" y="{f(y)}" text-anchor="{anchor}" {FONT} font-size="{size}" '
            f'fill="{fill}"{outline} {extra}>{words}</text>')


def star_points(cx, cy, r, inner=0.45, points=5, turn=0.0):
    pts = []
    for i in range(points * 2):
        a = math.pi / 2 + turn + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{f(cx + rr * math.cos(a))},{f(cy - rr * math.sin(a))}")
    return " ".join(pts)


def star(cx, cy, r, fill, stroke=None, sw=0, inner=0.45, points=5, turn=0.0, opacity=1):
    edge = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return (f'<polygon points="{star_points(cx, cy, r, inner, points, turn)}" fill="{fill}"{edge} '
            f'opacity="{opacity}"/>')


def sparkle(cx, cy, r, fill="#FFFFFF", opacity=1):
    """A four-pointed twinkle."""
    return star(cx, cy, r, fill, inner=0.28, points=4, opacity=opacity)


def eye(cx, cy, r, shut=0.0, look=(0, 0), outline="#3B2A20", lid=None):
    """A big round eye: white, large dark pupil, a light dot. `shut` 0 open, 1 closed."""
    if shut > 0.85:
        return (f'<path d="M{f(cx - r)} {f(cy)} Q{f(cx)} {f(cy + r * 0.55)} {f(cx + r)} {f(cy)}" '
                f'fill="none" stroke="{outline}" stroke-width="{f(max(3, r * 0.28))}" '
                f'stroke-linecap="round"/>')
    ry = r * (1 - shut)
    px, py = cx + look[0] * r * 0.25, cy + look[1] * r * 0.25
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r)}" ry="{f(ry)}" fill="#FFFFFF" '
            f'stroke="{outline}" stroke-width="{f(max(2.5, r * 0.16))}"/>'
            f'<clipPath id="e{int(cx)}_{int(cy)}"><ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r)}" '
            f'ry="{f(ry)}"/></clipPath>'
            f'<g clip-path="url(#e{int(cx)}_{int(cy)})">'
            f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(r * 0.62)}" fill="#2A1E18"/>'
            f'<circle cx="{f(px - r * 0.22)}" cy="{f(py - r * 0.24)}" r="{f(r * 0.2)}" fill="#FFFFFF"/>'
            f'</g>')


def happy_eye(cx, cy, r, colour="#3B2A20"):
    """A closed, smiling eye: an arch."""
    return (f'<path d="M{f(cx - r)} {f(cy + r * 0.3)} Q{f(cx)} {f(cy - r * 0.8)} {f(cx + r)} {f(cy + r * 0.3)}" '
            f'fill="none" stroke="{colour}" stroke-width="{f(max(3, r * 0.35))}" stroke-linecap="round"/>')


def note(x, y, size, fill, outline, double=False):
    """An eighth note (or two beamed) whose head's centre is at (x, y)."""
    s = size / 40.0
    w = max(3.5, 5 * s)
    head = lambda hx, hy: (f'<ellipse cx="{f(hx)}" cy="{f(hy)}" rx="{f(10 * s)}" ry="{f(8 * s)}" '
                           f'transform="rotate(-20 {f(hx)} {f(hy)})" fill="{fill}" stroke="{outline}" '
                           f'stroke-width="{f(w * 0.7)}"/>')
    if not double:
        return (f'<path d="M{f(x + 8 * s)} {f(y)} V{f(y - 34 * s)} q{f(4 * s)} {f(10 * s)} {f(14 * s)} {f(14 * s)}" '
                f'fill="none" stroke="{outline}" stroke-width="{f(w)}" stroke-linecap="round" '
                f'stroke-linejoin="round"/>' + head(x, y))
    x2 = x + 24 * s
    return (f'<path d="M{f(x + 8 * s)} {f(y)} V{f(y - 34 * s)} L{f(x2 + 8 * s)} {f(y - 40 * s)} V{f(y - 6 * s)}" '
            f'fill="none" stroke="{outline}" stroke-width="{f(w)}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>' + head(x, y) + head(x2, y - 6 * s))


def cloud(cx, cy, w, fill="#FFFFFF", outline=None, opacity=1):
    h = w * 0.42
    edge = f' stroke="{outline}" stroke-width="5"' if outline else ""
    return (f'<g opacity="{opacity}" fill="{fill}"{edge}>'
            f'<ellipse cx="{f(cx)}" cy="{f(cy + h * 0.15)}" rx="{f(w * 0.5)}" ry="{f(h * 0.35)}"/>'
            f'<circle cx="{f(cx - w * 0.2)}" cy="{f(cy)}" r="{f(h * 0.42)}"/>'
            f'<circle cx="{f(cx + w * 0.12)}" cy="{f(cy - h * 0.18)}" r="{f(h * 0.5)}"/></g>')


def pill(w, h, fill, outline, sw=6):
    r = (h - sw * 2) / 2
    return (f'<rect x="{sw}" y="{sw}" width="{w - 2 * sw}" height="{h - 2 * sw}" rx="{f(r)}" fill="{fill}" '
            f'stroke="{outline}" stroke-width="{sw}"/>'
            f'<rect x="{f(sw + r * 0.6)}" y="{sw + 4}" width="{f(w - 2 * sw - r * 1.2)}" height="{f(h * 0.2)}" '
            f'rx="{f(h * 0.1)}" {SHINE}/>')


# ---- flags, drawn in a box at (x, y) of w x h, with a soft outline

def turkish_flag(x, y, w, h, outline="#7A1E24"):
    g = h
    cx1, cy = x + w * 0.36, y + h / 2
    r1, r2 = 0.25 * g, 0.2 * g
    cx2 = cx1 + 0.0625 * g
    sx = cx2 + r2 + 0.2 * g
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="8" fill="#E30A17"/>'
            f'<circle cx="{f(cx1)}" cy="{f(cy)}" r="{f(r1)}" fill="#FFFFFF"/>'
            f'<circle cx="{f(cx2)}" cy="{f(cy)}" r="{f(r2)}" fill="#E30A17"/>'
            + star(sx, cy, 0.125 * g, "#FFFFFF", inner=0.42, turn=math.pi / 2)
            + f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="8" fill="none" '
              f'stroke="{outline}" stroke-width="5"/>')


def union_flag(x, y, w, h, uid, outline="#0B1A4A"):
    cx, cy = x + w / 2, y + h / 2
    d1 = f"M{f(x)} {f(y)} L{f(x + w)} {f(y + h)} M{f(x + w)} {f(y)} L{f(x)} {f(y + h)}"
    return (f'<clipPath id="u{uid}"><rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="8"/></clipPath>'
            f'<g clip-path="url(#u{uid})">'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="#1F3A93"/>'
            f'<path d="{d1}" stroke="#FFFFFF" stroke-width="{f(h * 0.2)}"/>'
            f'<path d="{d1}" stroke="#D62828" stroke-width="{f(h * 0.08)}"/>'
            f'<path d="M{f(cx)} {f(y)} V{f(y + h)} M{f(x)} {f(cy)} H{f(x + w)}" stroke="#FFFFFF" '
            f'stroke-width="{f(h * 0.32)}"/>'
            f'<path d="M{f(cx)} {f(y)} V{f(y + h)} M{f(x)} {f(cy)} H{f(x + w)}" stroke="#D62828" '
            f'stroke-width="{f(h * 0.18)}"/></g>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="8" fill="none" '
            f'stroke="{outline}" stroke-width="5"/>')


# ---- the yellow bird of the language screen (and its goodbye wave)

BIRD = {"body": "#FFD24A", "belly": "#FFF0B3", "wing": "#F5B521", "outline": "#A86B12",
        "beak": "#FF8A3D", "beak_edge": "#B3541A", "cheek": "#FF9AA8"}
BIRD_EYE = (85, 88, 15)  # the eye's centre and radius in the bird picture


def bird(ox=0, oy=0, wing_lift=0.0, eye_open=True, shut=0.0):
    """A round, left-facing bird in a 260 x 200 box at (ox, oy); its eye at BIRD_EYE."""
    c = BIRD
    x = lambda v: f(ox + v)
    y = lambda v: f(oy + v)
    wing_angle = -35 * wing_lift
    body = (
        # tail feathers
        f'<path d="M{x(218)} {y(96)} L{x(256)} {y(58)} L{x(250)} {y(92)} L{x(258)} {y(110)} Z" '
        f'fill="{c["wing"]}" stroke="{c["outline"]}" stroke-width="6" stroke-linejoin="round"/>'
        # crest
        f'<path d="M{x(118)} {y(40)} Q{x(108)} {y(6)} {x(132)} {y(14)} Q{x(134)} {y(0)} {x(152)} {y(14)} '
        f'Q{x(150)} {y(30)} {x(146)} {y(40)} Z" fill="{c["wing"]}" stroke="{c["outline"]}" stroke-width="6" '
        f'stroke-linejoin="round"/>'
        f'<ellipse cx="{x(140)}" cy="{y(108)}" rx="95" ry="72" fill="{c["body"]}" stroke="{c["outline"]}" '
        f'stroke-width="7"/>'
        f'<ellipse cx="{x(118)}" cy="{y(132)}" rx="56" ry="40" fill="{c["belly"]}"/>'
        f'<ellipse cx="{x(104)}" cy="{y(64)}" rx="34" ry="16" {SHINE}/>'
        f'<g transform="rotate({f(wing_angle)} {x(150)} {y(100)})">'
        f'<ellipse cx="{x(172)}" cy="{y(118)}" rx="46" ry="30" transform="rotate(-18 {x(172)} {y(118)})" '
        f'fill="{c["wing"]}" stroke="{c["outline"]}" stroke-width="6"/></g>'
        f'<circle cx="{x(70)}" cy="{y(112)}" r="11" fill="{c["cheek"]}" opacity="0.8"/>'
        # beak
        f'<path d="M{x(58)} {y(96)} L{x(28)} {y(108)} L{x(58)} {y(122)} Z" fill="{c["beak"]}" '
        f'stroke="{c["beak_edge"]}" stroke-width="5" stroke-linejoin="round"/>'
        # feet peeking under the body
        f'<path d="M{x(118)} {y(178)} v14 M{x(110)} {y(192)} h16 M{x(158)} {y(178)} v14 M{x(150)} {y(192)} h16" '
        f'stroke="{c["beak_edge"]}" stroke-width="6" stroke-linecap="round"/>'
    )
    if eye_open:
        ex, ey, er = BIRD_EYE
        body += eye(ox + ex, oy + ey, er, shut=shut, look=(-0.6, 0))
    return body
