"""The plates of the rhythm and voice selector buttons, by theme and state:
a rounded square in the theme's button colour with a pale window for the
picture each button draws on it (its instrument or its drum). The selected
plates are brighter and ringed; the rhythm family's theme-1 selected plate
(aacikdus1) rings its window with beat dots as well."""

SIZE = 44

UNSELECTED = {1: "duss", 2: "dv2", 3: "dv3", 4: "dv4"}
SELECTED = {1: "aacikdus", 2: "dusst2_acik", 3: "dusst3_acik", 4: "dusst4_acik"}


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def plate(art, theme, selected, beat_dots=False):
    p = art.palette(theme)
    c = SIZE / 2
    if selected:
        # The ring round the plate, then a brighter, smaller plate inside it.
        body = (f'<rect x="1.5" y="1.5" width="41" height="41" rx="12" fill="{p["ring"]}" '
                f'stroke="{p["outline"]}" stroke-width="2"/>'
                f'<rect x="6" y="6" width="32" height="32" rx="8" fill="{p["light"]}" '
                f'stroke="{p["outline"]}" stroke-width="2.5"/>')
        window = f'<circle cx="{c}" cy="{c}" r="15.5" fill="#FFFFFF" opacity="0.85"/>'
    else:
        body = (f'<rect x="3" y="3" width="38" height="38" rx="11" fill="{p["base"]}" '
                f'stroke="{p["outline"]}" stroke-width="4" stroke-linejoin="round"/>')
        window = f'<circle cx="{c}" cy="{c}" r="15.5" fill="#FFFFFF" opacity="0.6"/>'
    dots = ""
    if beat_dots:
        for i in range(8):
            x, y = [(c, 4), (40, c), (c, 40), (4, c), (9, 9), (35, 9), (35, 35), (9, 35)][i]
            dots += f'<circle cx="{f(x)}" cy="{f(y)}" r="1.8" fill="{p["outline"]}"/>'
    shine = (f'<ellipse cx="13" cy="11" rx="6" ry="3.2" fill="{p["shine"]}" opacity="0.4" '
             f'transform="rotate(-30 13 11)"/>')
    return art.svg(SIZE, SIZE, body + window + dots + shine)


def pictures(art):
    pics = []
    for theme, name in UNSELECTED.items():
        pics.append(art.Picture(name, SIZE, SIZE, "center", [plate(art, theme, False)]))
    for theme, name in SELECTED.items():
        pics.append(art.Picture(name, SIZE, SIZE, "center", [plate(art, theme, True)]))
    pics.append(art.Picture("aacikdus1", SIZE, SIZE, "center", [plate(art, 1, True, beat_dots=True)]))
    return pics
