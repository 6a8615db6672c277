"""The settings controls of the sounds screen: the note-naming toggles ("Do Re
Mi", "C D E") and the language toggles (flags), each in an on look (bright,
ringed, a tick) and an off look (plain white or a paler flag, flat); the info button, the how-to
picture that explains them, and the shelf they stand on."""
import _shapes as s

ON = {"fill": "#7CD67A", "edge": "#2F6B34", "text": "#FFFFFF", "ring": "#FFD21F"}
# Off is white with dark words: there to be chosen, not greyed out as if it
# could not be.
OFF = {"fill": "#FFFFFF", "edge": "#8E9AAF", "text": "#3E5A73"}

W, H = 144, 84          # note-naming toggles; the pill is inset for the ring
FW, FH = 120, 84        # flag toggles


def tick(cx, cy, r=15):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#2F9E44" stroke="#FFFFFF" stroke-width="4"/>'
            f'<path d="M{cx - 7} {cy} L{cx - 2} {cy + 6} L{cx + 8} {cy - 6}" fill="none" stroke="#FFFFFF" '
            f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')


def ring(w, h, r):
    return (f'<rect x="4" y="6" width="{w - 8}" height="{h - 10}" rx="{r}" fill="none" stroke="{ON["ring"]}" '
            f'stroke-width="7"/>')


def naming_toggle(words, size, on):
    c = ON if on else OFF
    x, y, w, h = 12, 14, W - 24, H - 26
    body = (f'<rect x="{x}" y="{y + 4}" width="{w}" height="{h}" rx="22" fill="{c["edge"]}" opacity="0.45"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="22" fill="{c["fill"]}" stroke="{c["edge"]}" '
            f'stroke-width="6"/>')
    if on:
        body = ring(W, H, 30) + body + f'<rect x="{x + 16}" y="{y + 6}" width="{w - 40}" height="9" rx="4" {s.SHINE}/>'
    body += s.text(W / 2, y + h / 2 + size * 0.36, words, size, c["text"],
                   stroke=c["edge"] if on else None, sw=5)
    if on:  # the tick up in the ring's corner, clear of the words
        body += tick(W - 16, 15, 12)
    return body


def flag_toggle(lang, on):
    x, y, w, h = 14, 16, FW - 28, FH - 30
    flag = (s.turkish_flag(x, y, w, h) if lang == "tr" else s.union_flag(x, y, w, h, f"t{int(on)}"))
    if on:
        return ring(FW, FH, 16) + flag + tick(FW - 17, 17)
    # off: the flag a little paler, with no ring and no tick
    return (flag + f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="8" fill="#FFFFFF" opacity="0.3"/>')


def info_button(lang):
    w, h = 100, 100
    word = "Bilgi" if lang == "tr" else "Info"
    body = ('<circle cx="50" cy="35" r="29" fill="#3A8EE6" stroke="#1D5A9E" stroke-width="6"/>'
            f'<ellipse cx="40" cy="19" rx="11" ry="5" {s.SHINE}/>'
            '<circle cx="50" cy="21" r="5.5" fill="#FFFFFF"/>'
            '<rect x="44.5" y="30" width="11" height="23" rx="5" fill="#FFFFFF"/>'
            + s.text(50, 90, word, 22, "#FFFFFF", stroke="#1D5A9E", sw=6))
    return body


def mini_keys(x, y, names):
    out = ""
    for i, n in enumerate(names):
        kx = x + 40 * i
        out += (f'<rect x="{kx}" y="{y}" width="38" height="62" rx="6" fill="#FFFFFF" stroke="#3E5A73" '
                f'stroke-width="4"/>' + s.text(kx + 19, y + 50, n, 22 if len(n) > 1 else 24, "#C8324A"))
    return out


# The how-to picture stands below both back buttons (the screen's and the
# overlay's) and above the toggles it points at.
NAS_X, NAS_Y, NAS_W, NAS_H = 128, 196, 664, 172
PAIRS_X = (246, 604)  # screen x of the middle of each toggle pair


def how_to(lang):
    tr = lang == "tr"
    words = {
        "notes": "Tuşlardaki notalar" if tr else "Notes on the keys",
        "or": "ya da" if tr else "or",
        "lang": "Dil" if tr else "Language",
        "turkish": "Türkçe" if tr else "Turkish",
        "english": "İngilizce" if tr else "English",
    }
    ink = "#3E5A73"
    body = (f'<rect x="4" y="4" width="{NAS_W - 8}" height="{NAS_H - 30}" rx="26" fill="#FFF8E7" stroke="{ink}" '
            f'stroke-width="6"/>'
            f'<rect x="30" y="12" width="220" height="10" rx="5" fill="#FFFFFF" opacity="0.6"/>'
            f'<path d="M376 18 V128" stroke="#E3D6B8" stroke-width="5" stroke-linecap="round"/>')
    # pointers down to each pair of toggles
    for px in PAIRS_X:
        lx = px - NAS_X
        body += (f'<path d="M{lx - 20} {NAS_H - 30} L{lx} {NAS_H - 4} L{lx + 20} {NAS_H - 30}" fill="#FFF8E7" '
                 f'stroke="{ink}" stroke-width="6" stroke-linejoin="round"/>'
                 f'<rect x="{lx - 17}" y="{NAS_H - 36}" width="34" height="8" fill="#FFF8E7"/>')
    # note names: the same three keys named both ways
    body += s.text(190, 42, words["notes"], 24, ink)
    body += mini_keys(24, 58, ["Do", "Re", "Mi"]) + s.text(190, 100, words["or"], 22, ink)
    body += mini_keys(236, 58, ["C", "D", "E"])
    # language: the two flags with their names
    body += s.text(520, 42, words["lang"], 24, ink)
    body += s.turkish_flag(408, 56, 64, 42) + s.text(440, 128, words["turkish"], 22, ink)
    body += s.union_flag(552, 56, 64, 42, "nas") + s.text(584, 128, words["english"], 22, ink)
    return body


SHELF_W, SHELF_H = 720, 112
TRAYS = ((52, 360), (436, 692))  # in the shelf, under each pair of toggles


def shelf(kind):
    # the sounds screen's shelf matches its night stage, the rhythm list's its wooden drums' floor
    fill, edge = ("#4C4884", "#2E2A52") if kind == "ayar_rafi" else ("#C98E4E", "#7A5230")
    body = (f'<rect x="4" y="6" width="{SHELF_W - 8}" height="{SHELF_H - 10}" rx="30" fill="{fill}" '
            f'stroke="{edge}" stroke-width="6"/>'
            f'<rect x="30" y="12" width="{SHELF_W - 60}" height="10" rx="5" {s.SHINE}/>')
    if kind == "ayar_rafi":
        for a, b in TRAYS:
            body += (f'<rect x="{a}" y="22" width="{b - a}" height="{SHELF_H - 34}" rx="24" fill="#3A366A" '
                     f'stroke="#2E2A52" stroke-width="4"/>')
        body += s.note(18, 70, 34, "#FFD93B", "#FFFFFF") + s.note(404, 70, 30, "#8EC5F0", "#FFFFFF")
    else:
        colours = ["#F26D6D", "#FFD93B", "#8EC5F0", "#7CD67A", "#C9A3F2"]
        for i in range(9):
            cx, r = 60 + 75 * i, 22 + 6 * (i % 2)
            c = colours[i % len(colours)]
            top, height = 52 - r * 0.5, r * 1.5
            body += (f'<rect x="{cx - r}" y="{top:.1f}" width="{2 * r}" height="{height:.1f}" rx="6" fill="{c}" '
                     f'stroke="{edge}" stroke-width="5"/>'
                     f'<path d="M{cx - r * 0.7:.1f} {top + 8:.1f} L{cx:.1f} {top + height - 6:.1f} '
                     f'L{cx + r * 0.7:.1f} {top + 8:.1f}" fill="none" stroke="#FFFFFF" stroke-width="4" '
                     f'stroke-linejoin="round" opacity="0.9"/>'
                     f'<ellipse cx="{cx}" cy="{top:.1f}" rx="{r}" ry="{r * 0.32:.1f}" fill="#FFF7E3" '
                     f'stroke="{edge}" stroke-width="5"/>')
    return body


def pictures(art):
    P = art.Picture
    pics = []
    for on, state in ((True, "acik"), (False, "kapali")):
        pics.append(P(f"dore_{state}", W, H, "center", [art.svg(W, H, naming_toggle("Do Re Mi", 22, on))]))
        pics.append(P(f"cd_{state}", W, H, "center", [art.svg(W, H, naming_toggle("C D E", 30, on))]))
        for lang, name in (("tr", "tr_dil"), ("en", "ing_dil")):
            pics.append(P(f"{name}_{state}", FW, FH, "center", [art.svg(FW, FH, flag_toggle(lang, on))]))
    for lang, suffix in (("tr", "_tr"), ("en", "_ing")):
        pics.append(P("bilgi" + suffix, 100, 100, (50, 50), [art.svg(100, 100, info_button(lang))]))
        pics.append(P("nas" + suffix, NAS_W, NAS_H, (-NAS_X, -NAS_Y), [art.svg(NAS_W, NAS_H, how_to(lang))]))
    for kind in ("ayar_rafi", "ritim_rafi"):
        pics.append(P(kind, SHELF_W, SHELF_H, "center", [art.svg(SHELF_W, SHELF_H, shelf(kind))]))
    return pics
