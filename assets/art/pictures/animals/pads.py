"""The six pads' shared looks by theme: a drum, its head and shell in the
theme's colours, at rest and lit (brighter, ringed, with sparkles); the
default look when no theme is stored. The animal's face sits on the drum's
upper half, so the drum is drawn in the lower part of the picture."""

PAD_W, PAD_H = 76, 68
# Rest and lit have as many frames, so the intro button, which shows these
# drums too, can swap one for the other mid-animation; the rest frames are
# all alike, the lit ones turn their sparkles 9 degrees a frame.
FRAMES = 8
NAMES = {  # theme -> (rest, lit)
    1: ("dus_uzun", "dus_uzun_acik"),
    2: ("yuvv2", "yuv_ac_2"),
    3: ("yuvv3", "yuv_ac_3"),
    4: ("yuvv4", "yuv_ac_4"),
}
DEFAULT = "davul0"


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def drum(art, theme, lit, frame=0):
    p = art.palette(theme)
    shell = p["light"] if lit else p["base"]
    head = "#FFFFFF" if lit else "#FFF3DC"
    out = [f'<ellipse cx="38" cy="63" rx="32" ry="4" fill="#000000" opacity="0.15"/>']
    if lit:
        glow = 0.35 + 0.2 * art.wave(frame / FRAMES)
        out.append(f'<ellipse cx="38" cy="46" rx="37" ry="21" fill="{p["ring"]}" opacity="{f(glow)}"/>')
    out.append(f'<path d="M6 42 V56 Q38 70 70 56 V42 Z" fill="{shell}" stroke="{p["outline"]}" stroke-width="4" '
               f'stroke-linejoin="round"/>')
    cords = " ".join(f"L{f(x)} {56 + (2 if 10 < x < 66 else 0) if i % 2 else 45}"
                     for i, x in enumerate(range(10, 70, 6)))
    out.append(f'<path d="M8 45 {cords}" fill="none" stroke="{p["accent"]}" stroke-width="2.5" '
               f'stroke-linejoin="round" stroke-linecap="round"/>')
    out.append(f'<path d="M6 56 Q38 70 70 56" fill="none" stroke="{p["accent"]}" stroke-width="3.5"/>')
    out.append(f'<ellipse cx="38" cy="42" rx="32" ry="10" fill="{head}" stroke="{p["outline"]}" stroke-width="4"/>')
    out.append(f'<ellipse cx="28" cy="39.5" rx="10" ry="3" fill="{p["shine"]}" opacity="0.4"/>')
    if lit:
        out.append(f'<ellipse cx="38" cy="42" rx="36" ry="13.5" fill="none" stroke="{p["ring"]}" stroke-width="3.5"/>')
        turn = frame * 72 / FRAMES  # a five-pointed star looks the same every 72 degrees
        for x, y in ((7, 12), (69, 12), (4, 30), (72, 30)):
            out.append(f'<g transform="rotate({turn} {x} {y})"><polygon points="{art.star_points(x, y, 5.5)}" '
                       f'fill="{p["ring"]}" stroke="{p["outline"]}" stroke-width="1.2"/></g>')
    return art.svg(PAD_W, PAD_H, "".join(out))


def pictures(art):
    pics = [art.Picture(DEFAULT, PAD_W, PAD_H, "center", [drum(art, 0, False)])]
    for theme, (rest, lit) in NAMES.items():
        pics.append(art.Picture(rest, PAD_W, PAD_H, "center", [drum(art, theme, False)] * FRAMES))
        pics.append(art.Picture(lit, PAD_W, PAD_H, "center", [drum(art, theme, True, i) for i in range(FRAMES)]))
    return pics
