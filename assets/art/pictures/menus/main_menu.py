"""The main menu: the yellow board, the title ribbon, the three characters
(a bear blowing bubble gum, a one-eyed monster in two hats, a singing sheep),
their labels, eyes, hats, wool, notes and bubble, and the room behind.

Each character is drawn in its own frame of reference; a decoration's origin
is the point where the character's table places it, so it lands on the
character."""
import math

import _shapes as s

LABELS = {"sesler": ("Tanıtım", "Tour", "#F29E6D", "#9A4E22"),
          "temalar": ("Temalar", "Themes", "#3FB08F", "#1F6B55"),
          "ritimler": ("Yapanlar", "Credits", "#9B5FD6", "#4B2A7A")}

BEAR = {"fur": "#E0A060", "edge": "#8A5626", "muzzle": "#FFE6C4", "nose": "#5A3A22", "inner": "#F5C8A0"}
MONSTER = {"skin": "#5CC8A8", "edge": "#2C7A63", "belly": "#A8EBD6"}
SHEEP = {"wool": "#FFFFFF", "wool_edge": "#8E9AAF", "face": "#9C8878", "face_edge": "#5A4A3E"}


def wiggle(f, rest, amount=8):
    """Angle and lift of an entrance wiggle that settles on the rest frame."""
    if f >= rest:
        return 0.0, 0.0
    t = f / rest
    return amount * math.sin(t * math.pi * 3) * (1 - t), -14 * math.sin(t * math.pi) * (1 - t * 0.5)


def pose(body, angle, lift, pivot):
    return (f'<g transform="translate(0 {s.f(lift)}) rotate({s.f(angle)} {pivot[0]} {pivot[1]})">'
            + body + '</g>')


# ---- the bear: 200 x 230, origin (195, 200); eyes at (83, 91), (117, 91), mouth (84, 141)

def bear(f, rest=5):
    c = BEAR
    eyes = "" if f >= rest else s.happy_eye(83, 92, 11, c["nose"]) + s.happy_eye(117, 92, 11, c["nose"])
    body = (
        f'<ellipse cx="105" cy="190" rx="56" ry="36" fill="{c["fur"]}" stroke="{c["edge"]}" stroke-width="7"/>'
        f'<ellipse cx="105" cy="196" rx="32" ry="20" fill="{c["muzzle"]}"/>'
        f'<ellipse cx="56" cy="182" rx="14" ry="22" transform="rotate(30 56 182)" fill="{c["fur"]}" '
        f'stroke="{c["edge"]}" stroke-width="6"/>'
        f'<ellipse cx="154" cy="182" rx="14" ry="22" transform="rotate(-30 154 182)" fill="{c["fur"]}" '
        f'stroke="{c["edge"]}" stroke-width="6"/>'
        + "".join(f'<circle cx="{x}" cy="48" r="21" fill="{c["fur"]}" stroke="{c["edge"]}" stroke-width="7"/>'
                  f'<circle cx="{x}" cy="48" r="10" fill="{c["inner"]}"/>' for x in (50, 150))
        + f'<circle cx="100" cy="100" r="60" fill="{c["fur"]}" stroke="{c["edge"]}" stroke-width="7"/>'
        f'<ellipse cx="80" cy="66" rx="22" ry="11" {s.SHINE}/>'
        f'<ellipse cx="90" cy="130" rx="30" ry="21" fill="{c["muzzle"]}"/>'
        f'<ellipse cx="90" cy="119" rx="10" ry="7" fill="{c["nose"]}"/>'
        f'<circle cx="86" cy="141" r="6" fill="#7A2E2E"/>'
        f'<circle cx="52" cy="118" r="9" fill="#FF9AA8" opacity="0.7"/>'
        f'<circle cx="144" cy="118" r="9" fill="#FF9AA8" opacity="0.7"/>'
        + eyes)
    angle, lift = wiggle(f, rest)
    return pose(body, angle, lift, (105, 226))


# ---- the monster: 200 x 240, origin (100, 210); eye (100, 116), hat over (16..184, 40..104)

def monster(f, rest=7):
    c = MONSTER
    eye = "" if f >= rest else s.happy_eye(100, 118, 22, c["edge"])
    body = (
        "".join(f'<ellipse cx="{x}" cy="224" rx="20" ry="11" fill="{c["skin"]}" stroke="{c["edge"]}" '
                f'stroke-width="6"/>' for x in (72, 128))
        + f'<ellipse cx="26" cy="150" rx="13" ry="24" transform="rotate(25 26 150)" fill="{c["skin"]}" '
        f'stroke="{c["edge"]}" stroke-width="6"/>'
        f'<ellipse cx="174" cy="150" rx="13" ry="24" transform="rotate(-25 174 150)" fill="{c["skin"]}" '
        f'stroke="{c["edge"]}" stroke-width="6"/>'
        f'<ellipse cx="100" cy="150" rx="76" ry="72" fill="{c["skin"]}" stroke="{c["edge"]}" stroke-width="7"/>'
        f'<ellipse cx="100" cy="186" rx="46" ry="30" fill="{c["belly"]}"/>'
        f'<ellipse cx="66" cy="104" rx="20" ry="10" {s.SHINE}/>'
        f'<path d="M78 150 Q100 170 122 150" fill="#7A2E3E" stroke="{c["edge"]}" stroke-width="5" '
        f'stroke-linejoin="round"/>'
        f'<rect x="94" y="150" width="10" height="8" rx="2" fill="#FFFFFF"/>'
        + "".join(s.star(x, y, 6, "#FFFFFF", opacity=0.5) for x, y in ((50, 176), (150, 178), (140, 110)))
        + eye)
    angle, lift = wiggle(f, rest, 6)
    return pose(body, angle, lift, (100, 234))


HAT_BOX = (16, 40)
HAT_BAND = ["#FF8FB8", "#FFD93B", "#8EC5F0", "#C9A3F2"]


def hat(f):
    """A round sun hat with a band of dots that twinkle in turn."""
    ox, oy = HAT_BOX
    dots = "".join(
        f'<circle cx="{70 + 15 * i - ox}" cy="{77 - oy}" r="{6 if (i + f) % 4 == 0 else 4.5}" '
        f'fill="{HAT_BAND[(i + f // 4) % 4]}" stroke="#FFFFFF" stroke-width="{2 if (i + f) % 4 == 0 else 0}"/>'
        for i in range(5))
    body = (f'<ellipse cx="{100 - ox}" cy="{90 - oy}" rx="80" ry="13" fill="#F6D365" stroke="#B58A22" '
            f'stroke-width="6"/>'
            f'<path d="M{58 - ox} {90 - oy} Q{58 - ox} {48 - oy} {100 - ox} {48 - oy} Q{142 - ox} {48 - oy} '
            f'{142 - ox} {90 - oy} Z" fill="#F6D365" stroke="#B58A22" stroke-width="6" stroke-linejoin="round"/>'
            f'<rect x="{60 - ox}" y="{70 - oy}" width="80" height="14" fill="#F26D6D"/>'
            f'<ellipse cx="{84 - ox}" cy="{58 - oy}" rx="14" ry="6" {s.SHINE}/>' + dots)
    return body


CAP_BOX = (66, 0)


def cap(f, frames=12):
    """A propeller beanie peeking over the hat; its propeller turns."""
    ox, oy = CAP_BOX
    a = 2 * math.pi * f / frames
    half = 26 * abs(math.cos(a)) + 4
    body = (f'<path d="M{76 - ox} {60 - oy} Q{76 - ox} {28 - oy} {100 - ox} {28 - oy} Q{124 - ox} {28 - oy} '
            f'{124 - ox} {60 - oy} Z" fill="#8EC5F0" stroke="#2F5E8E" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M{100 - ox} {28 - oy} V{16 - oy}" stroke="#2F5E8E" stroke-width="5" stroke-linecap="round"/>'
            f'<ellipse cx="{100 - ox}" cy="{14 - oy}" rx="{s.f(half)}" ry="6" fill="#F2433A" stroke="#8E1F1A" '
            f'stroke-width="4"/>'
            f'<circle cx="{100 - ox}" cy="{14 - oy}" r="4" fill="#FFD21F"/>')
    return body


# ---- the sheep: 220 x 240, origin (10, 210); eyes (79, 107), (107, 107), mouth (108, 142)

def wool_cloud(cx, cy, rx, ry, n, r, fill, edge, phase=0.0, sw=6):
    curls = []
    for i in range(n):
        a = 2 * math.pi * i / n
        wob = 2.5 * math.sin(phase + i * 1.7)
        curls.append((cx + (rx + wob) * math.cos(a), cy + (ry + wob) * math.sin(a)))
    outer = "".join(f'<circle cx="{s.f(x)}" cy="{s.f(y)}" r="{r + sw / 2}" fill="{edge}"/>' for x, y in curls)
    inner = "".join(f'<circle cx="{s.f(x)}" cy="{s.f(y)}" r="{r - sw / 2}" fill="{fill}"/>' for x, y in curls)
    return (outer + f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + r - sw}" ry="{ry + r - sw}" fill="{edge}"/>'
            + inner + f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + r - sw}" ry="{ry + r - sw}" fill="{fill}"/>')


def sheep(f, rest=8):
    c = SHEEP
    eyes = "" if f >= rest else (s.happy_eye(79, 108, 10, "#FFFFFF") + s.happy_eye(107, 108, 10, "#FFFFFF"))
    body = (
        "".join(f'<rect x="{x}" y="200" width="16" height="34" rx="8" fill="#5A4A3E"/>' for x in (66, 124))
        + wool_cloud(104, 172, 56, 34, 12, 20, c["wool"], c["wool_edge"])
        + f'<ellipse cx="82" cy="150" rx="24" ry="12" {s.SHINE}/>'
        + f'<ellipse cx="56" cy="104" rx="18" ry="9" transform="rotate(-25 56 104)" fill="{c["face"]}" '
        f'stroke="{c["face_edge"]}" stroke-width="5"/>'
        f'<ellipse cx="131" cy="104" rx="18" ry="9" transform="rotate(25 131 104)" fill="{c["face"]}" '
        f'stroke="{c["face_edge"]}" stroke-width="5"/>'
        f'<ellipse cx="93" cy="120" rx="34" ry="40" fill="{c["face"]}" stroke="{c["face_edge"]}" stroke-width="6"/>'
        f'<ellipse cx="80" cy="96" rx="12" ry="6" {s.SHINE}/>'
        f'<ellipse cx="108" cy="143" rx="7" ry="9" fill="#4A2A2A"/>'
        f'<circle cx="68" cy="132" r="6" fill="#FF9AA8" opacity="0.6"/>'
        + eyes)
    angle, lift = wiggle(f, rest, 7)
    return pose(body, angle, lift, (104, 234))


HAIR_BOX = (54, 52)


def hair(art, f, frames=24):
    ox, oy = HAIR_BOX
    body = f'<g transform="translate({-ox} {-oy})">' + wool_cloud(
        93, 80, 20, 8, 7, 14, "#FFFFFF", SHEEP["wool_edge"], phase=2 * math.pi * f / frames, sw=5) + '</g>'
    return art.svg(80, 56, body)


def menu_eye(art, f, r, blink_at, blink_len, centre, size):
    shut = art.blink(f, blink_at, blink_len)
    return art.svg(size, size, s.eye(centre[0], centre[1], r, shut=shut))


def label(art, key, lang):
    tr, en, fill, edge = LABELS[key]
    w, h = 136, 44
    body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="18" fill="{fill}" stroke="{edge}" '
            f'stroke-width="5"/>' + s.text(w / 2, 29, tr if lang == "tr" else en, 22, "#FFFFFF"))
    return art.svg(w, h, body)


BOARD_W, BOARD_H = 580, 270


def board(art):
    """The yellow board of the main menu and the list screens; no words, so
    the list screens show it whole above their shelves."""
    w, h = BOARD_W, BOARD_H
    notes = (s.note(40, 64, 34, "#F26D6D", "#9E2F3A") + s.note(520, 70, 34, "#5DB85C", "#2F6B34", True)
             + s.note(44, 226, 30, "#8EC5F0", "#2F5E8E", True) + s.note(530, 228, 30, "#C9A3F2", "#4B2A7A"))
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="#FFD54A" stroke="#C28A1E" '
            f'stroke-width="8"/>'
            f'<rect x="26" y="24" width="{w - 52}" height="{h - 72}" rx="28" fill="#FFE48A"/>'
            f'<ellipse cx="{w / 2}" cy="196" rx="250" ry="18" fill="#F6C445"/>'
            f'<rect x="60" y="20" width="200" height="14" rx="7" {s.SHINE}/>' + notes)
    return art.svg(w, h, body)


def invitation(art, lang):
    """The main menu's words under its characters."""
    w, h = 320, 44
    words = "Bir arkadaşa dokun!" if lang == "tr" else "Tap a friend!"
    return art.svg(w, h, s.text(w / 2, 32, words, 28, "#9A5B12"))


def title(art):
    w, h = 380, 84
    body = ('<path d="M10 30 L54 30 L54 72 L10 72 L26 51 Z" fill="#C85C8E" stroke="#8A2E58" stroke-width="5" '
            'stroke-linejoin="round"/>'
            '<path d="M370 30 L326 30 L326 72 L370 72 L354 51 Z" fill="#C85C8E" stroke="#8A2E58" stroke-width="5" '
            'stroke-linejoin="round"/>'
            '<rect x="40" y="8" width="300" height="62" rx="18" fill="#F27BA5" stroke="#8A2E58" stroke-width="6"/>'
            f'<rect x="60" y="14" width="150" height="12" rx="6" {s.SHINE}/>'
            + s.note(68, 56, 30, "#FFFFFF", "#8A2E58") + s.note(296, 56, 30, "#FFFFFF", "#8A2E58", True)
            + s.text(190, 50, "tinyband", 34, "#FFFFFF", stroke="#8A2E58", sw=6))
    return art.svg(w, h, body)


def room(art):
    dots = "".join(
        s.note(x, y, 30, c, c) if (i % 3) else s.star(x, y, 12, c)
        for i, (x, y, c) in enumerate([(40, 40, "#FFE0A8"), (160, 80, "#FFD0DA"), (260, 30, "#D4EEDB"),
                                       (560, 40, "#D6E6F7"), (660, 90, "#FFE0A8"), (770, 150, "#FFD0DA"),
                                       (30, 200, "#D6E6F7"), (770, 300, "#D4EEDB"), (30, 330, "#FFE0A8"),
                                       (480, 30, "#FFD0DA")]))
    floor = ('<rect x="0" y="440" width="800" height="40" fill="#E8B77A"/>'
             '<rect x="0" y="436" width="800" height="8" fill="#C98E4E"/>')
    return art.svg(800, 480, dots + floor)


def pictures(art):
    P = art.Picture
    pics = [
        P("o_ses_menu", 200, 230, (195, 200), [art.svg(200, 230, bear(f)) for f in range(6)]),
        P("o_tema_menu", 200, 240, (100, 210), [art.svg(200, 240, monster(f)) for f in range(8)]),
        P("o_ritim_menu", 220, 240, (10, 210), [art.svg(220, 240, sheep(f)) for f in range(9)]),
        # decorations: origin = where the table places them, in the character's frame
        P("o_sapka", 168, 64, (90 - HAT_BOX[0], 90 - HAT_BOX[1]), [art.svg(168, 64, hat(f)) for f in range(16)]),
        P("o_kep", 68, 64, (103 - CAP_BOX[0], 72 - CAP_BOX[1]), [art.svg(68, 64, cap(f)) for f in range(12)]),
        P("o_sac_koyun", 80, 56, (100 - HAIR_BOX[0], 78 - HAIR_BOX[1]), [hair(art, f) for f in range(24)]),
        # the monster's one eye (centre 100, 116 from an anchor at 101, 110)
        P("o_goz_menu", 60, 60, (31, 24), [menu_eye(art, f, 24, 38, 12, (30, 30), 60) for f in range(56)]),
        P("o_goz_menu1", 30, 30, "center", [menu_eye(art, f, 11, 40, 10, (15, 15), 30) for f in range(56)]),
        # notes leave the sheep's mouth, up and to the right of it
        P("o_nota_uc", 40, 48, (10, 47), [art.svg(40, 48, s.note(12, 38, 36, "#FFD93B", "#9A6A00"))]),
        P("o_nota_uc2", 52, 52, (12, 49), [art.svg(52, 52, s.note(10, 42, 30, "#FF8FB8", "#8A2E58", True))]),
        P("o_balons", 76, 76, "center",
          [art.svg(76, 76, '<circle cx="38" cy="38" r="33" fill="#FF8FC7" stroke="#C2417F" stroke-width="5"/>'
                           f'<ellipse cx="28" cy="25" rx="11" ry="7" {s.SHINE}/>')]),
        P("menu_baslik", 380, 84, (120, 72), [title(art)]),
        P("menu_zemin", 800, 480, "top-left", [room(art)]),
    ]
    for lang, suffix in (("tr", ""), ("en", "_ing")):
        pics.append(P("sari" + suffix, BOARD_W, BOARD_H, "center", [board(art)]))
        pics.append(P("davet" + ("_tr" if lang == "tr" else "_ing"), 320, 44, "center", [invitation(art, lang)]))
    for key in LABELS:
        for lang, suffix in (("tr", "_tr"), ("en", "_ing")):
            pics.append(P(key + suffix, 136, 44, "center", [label(art, key, lang)]))
    return pics
