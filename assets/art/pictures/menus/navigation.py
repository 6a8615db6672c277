"""Navigation controls: the back button, the close button, the play screen's
menu button and the main menu's settings gear, each with its words."""
import math

import _shapes as s

WORDS = {"geri": ("Geri", "Back"), "kapat": ("Kapat", "Close"), "ayarlar": ("Ayarlar", "Settings")}


def back_button(art, word):
    w, h = 136, 72
    body = (s.pill(w, h, "#5DB85C", "#2F6B34")
            + '<circle cx="36" cy="36" r="21" fill="#FFFFFF"/>'
            + '<path d="M44 36 H26 M34 26 L24 36 L34 46" fill="none" stroke="#2F6B34" stroke-width="7" '
              'stroke-linecap="round" stroke-linejoin="round"/>'
            + s.text(93, 45, word, 24, "#FFFFFF"))
    return art.svg(w, h, body)


# The tour shows the close button at 0.7 of its size: its word is drawn at
# 32 px so it still reads at 22 there.
CLOSE_W, CLOSE_H = 184, 76


def close_button(art, word):
    w, h = CLOSE_W, CLOSE_H
    body = (s.pill(w, h, "#F26D6D", "#9E2F3A")
            + '<circle cx="40" cy="38" r="23" fill="#FFFFFF"/>'
            + '<path d="M31 29 L49 47 M49 29 L31 47" stroke="#9E2F3A" stroke-width="7" stroke-linecap="round"/>'
            + s.text(118, 49, word, 32, "#FFFFFF"))
    return art.svg(w, h, body)


def menu_button(art):
    """A round button with a little house of three friends' dots: the way to the menu."""
    w = h = 78
    bars = "".join(f'<rect x="22" y="{y}" width="34" height="8" rx="4" fill="#FFFFFF"/>' for y in (24, 35, 46))
    body = (f'<circle cx="39" cy="39" r="33" fill="#9B5FD6" stroke="#4B2A7A" stroke-width="6"/>'
            f'<ellipse cx="30" cy="22" rx="14" ry="7" {s.SHINE}/>' + bars)
    return art.svg(w, h, body)


def gear(cx, cy, r, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r * 0.78
        pts.append(f"{s.f(cx + rr * math.cos(a))},{s.f(cy + rr * math.sin(a))}")
    return " ".join(pts)


def settings_button(art, word):
    w, h = 128, 104
    body = (f'<polygon points="{gear(64, 36, 31)}" fill="#8FA3B8" stroke="#3E5A73" stroke-width="6" '
            f'stroke-linejoin="round"/>'
            f'<circle cx="64" cy="36" r="11" fill="#FFFFFF" stroke="#3E5A73" stroke-width="5"/>'
            f'<ellipse cx="52" cy="22" rx="12" ry="6" {s.SHINE}/>'
            + s.text(64, 93, word, 22, "#FFFFFF", stroke="#3E5A73", sw=6))
    return art.svg(w, h, body)


def pictures(art):
    pics = []
    for lang, i, suffix in (("tr", 0, "_tr"), ("en", 1, "_ing")):
        pics.append(art.Picture("o_ic_geri" + suffix, 136, 72, "center", [back_button(art, WORDS["geri"][i])]))
        pics.append(art.Picture("kapat" if lang == "tr" else "kapat_ing", CLOSE_W, CLOSE_H, "center",
                                [close_button(art, WORDS["kapat"][i])]))
        pics.append(art.Picture("ayarlar" + suffix, 128, 104, "center",
                                [settings_button(art, WORDS["ayarlar"][i])]))
    # The play screen shows the menu button: it comes with the first screens' pictures.
    pics.append(art.Picture("pover", 78, 78, "center", [menu_button(art)], group=s.FIRST_SCREENS))
    return pics
