"""What the simulated ad network shows in the desktop window where a real
network would show its advertisements: a banner strip and a full-window card,
both plainly marked as an advertisement, and the card's close mark (grey while
it does not work yet, then white on red)."""

# The badge in Turkish, the word beside it in English: a parent of either
# language reads "advertisement" at a glance.
BADGE, AD = "Reklam", "Advertisement"


def strip(art):
    body = (
        '<rect x="2" y="2" width="316" height="46" rx="8" fill="#F4EFE6" stroke="#8A96A3" stroke-width="4"/>'
        '<rect x="9" y="8" width="96" height="34" rx="8" fill="#F2B53A" stroke="#8A5A12" stroke-width="3"/>'
        f'<text x="57" y="32" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="22" '
        f'fill="#3B2A10">{BADGE}</text>'
        f'<text x="210" y="33" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="22" '
        f'fill="#3E5A73">{AD}</text>')
    return art.svg(320, 50, body)


def card(art, rewarded):
    kind = "Ödüllü video · Rewarded video" if rewarded else "Tam ekran · Full screen"
    body = (
        '<rect x="6" y="6" width="468" height="268" rx="28" fill="#F4EFE6" stroke="#8A96A3" stroke-width="8"/>'
        '<rect x="140" y="40" width="200" height="70" rx="14" fill="#F2B53A" stroke="#8A5A12" stroke-width="5"/>'
        f'<text x="240" y="89" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="40" '
        f'fill="#3B2A10">{BADGE}</text>'
        f'<text x="240" y="160" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="30" '
        f'fill="#3E5A73">{AD}</text>'
        f'<text x="240" y="210" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="24" '
        f'fill="#5E6B78">{kind}</text>')
    return art.svg(480, 280, body)


def close_mark(art, works):
    fill, cross = ("#E8443A", "#FFFFFF") if works else ("#C9CDD2", "#8A96A3")
    body = (f'<circle cx="24" cy="24" r="20" fill="{fill}" stroke="#FFFFFF" stroke-width="4"/>'
            f'<path d="M16 16 L32 32 M32 16 L16 32" stroke="{cross}" stroke-width="5" stroke-linecap="round"/>')
    return art.svg(48, 48, body)


def pictures(art):
    P = art.Picture
    return [
        P("reklam_yeri_bant", 320, 50, "top-left", [strip(art)]),
        P("reklam_yeri_kart", 480, 280, "top-left", [card(art, False)]),
        P("reklam_yeri_odul", 480, 280, "top-left", [card(art, True)]),
        P("reklam_yeri_kapat", 48, 48, "top-left", [close_mark(art, False), close_mark(art, True)]),
    ]
