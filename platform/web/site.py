#!/usr/bin/env python3
"""Makes the served page from the linked one: python3 site.py STAGE_DIR SITE_DIR LOADER_JS

Every file the page fetches is copied under a name that carries its content's
hash (index.js -> index.1a2b3c4d5e.js), so a server may let browsers keep it
for good; index.html, the deployment settings and the licence keep their
names; the loader (LOADER_JS) is written into index.html. What compresses is stored beside itself precompressed (NAME.gz, and
NAME.br where Python's brotli module is installed). The list of files,
files.json, is written into the site and into index.html, so the page knows
every file's size before its first byte comes:

  {"format": 1,
   "files": {"index.wasm": {"url": "index.0123456789.wasm", "size": 731597,
                            "sha256": "...", "gzip": 261000, "br": 220000},
             "assets/art/first_2x_0.png": {..., "group": "first", "scale": 2},
             "assets/sounds.bank": {..., "head": 29437}, ...}}

"size" is the file's own length, "gzip"/"br" the precompressed copies'
lengths when there are any; atlas pages carry their catalogue group and
scale, the sound bank the length of its header, index, names and codec
headers ("head": what the page reads before any clip).
"""
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import sys

try:
    import brotli
except ImportError:  # the page still works; browsers get gzip
    brotli = None

HASHED = ('.js', '.wasm', '.png', '.bank', '.txt')
KEEP_NAME = {'index.html', 'tinyband.conf', 'assets/LICENSE-soundfont.txt', 'files.json'}
COMPRESSED = ('.js', '.wasm', '.html', '.txt', '.json', '.conf')
PLACEHOLDER = '<script id="tb-files" type="application/json">{}</script>'
LOADER = '<script src="loader.js"></script>'


def bank_head(path):
    """Bytes from the start of the bank up to its first clip's audio."""
    with open(path, 'rb') as f:
        header = f.read(56)
        if len(header) < 56 or header[:8] != b'TBBANK01':
            return 0
        _, _, count, names_offset, names_size, codecs_offset, codec_count, _, _ = \
            struct.unpack('<8sIIQQQIIQ', header)
        end = codecs_offset + 16 * codec_count
        f.seek(codecs_offset)
        table = f.read(16 * codec_count)
        for c in range(codec_count):
            offset, size = struct.unpack_from('<QQ', table, 16 * c)
            end = max(end, offset + size)
        return end


def atlas_pages(catalogue):
    """assets/art/NAME -> (group, scale) for every atlas line of the catalogue."""
    pages = {}
    with open(catalogue, encoding='utf-8') as f:
        for line in f:
            field = line.split()
            if len(field) >= 7 and field[0] == 'atlas':
                pages['assets/art/' + field[3]] = (field[6], int(field[1]))
    return pages


def precompress(path, data):
    sizes = {}
    packed = gzip.compress(data, 9, mtime=0)
    if len(packed) < len(data):
        with open(path + '.gz', 'wb') as f:
            f.write(packed)
        sizes['gzip'] = len(packed)
    if brotli:
        packed = brotli.compress(data, quality=11)
        if len(packed) < len(data):
            with open(path + '.br', 'wb') as f:
                f.write(packed)
            sizes['br'] = len(packed)
    return sizes


def main():
    stage, site, loader = sys.argv[1], sys.argv[2], sys.argv[3]
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(site)
    catalogue = os.path.join(stage, 'assets/art/catalogue.txt')
    pages = atlas_pages(catalogue) if os.path.exists(catalogue) else {}
    files = {}
    html = None
    for folder, _, names in os.walk(stage):
        for name in sorted(names):
            source = os.path.join(folder, name)
            rel = os.path.relpath(source, stage).replace(os.sep, '/')
            with open(source, 'rb') as f:
                data = f.read()
            if rel == 'index.html':
                html = data.decode('utf-8')
                continue
            digest = hashlib.sha256(data).hexdigest()
            url = rel
            if rel not in KEEP_NAME and rel.endswith(HASHED):
                stem, ext = os.path.splitext(rel)
                url = f'{stem}.{digest[:10]}{ext}'
            target = os.path.join(site, url)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
            entry = {'url': url, 'size': len(data), 'sha256': digest}
            if rel.endswith(COMPRESSED):
                entry.update(precompress(target, data))
            if rel in pages:
                entry['group'], entry['scale'] = pages[rel]
            if rel.endswith('.bank'):
                entry['head'] = bank_head(source)
            files[rel] = entry
    listing = json.dumps({'format': 1, 'files': files}, sort_keys=True, separators=(',', ':'))
    with open(os.path.join(site, 'files.json'), 'w', encoding='utf-8') as f:
        f.write(listing)
    precompress(os.path.join(site, 'files.json'), listing.encode('utf-8'))
    if html is None or PLACEHOLDER not in html or LOADER not in html:
        sys.exit('site.py: no index.html with the file list\'s and the loader\'s places in ' + stage)
    html = html.replace(PLACEHOLDER, PLACEHOLDER.replace('{}', listing.replace('</', '<\\/')))
    # The loader starts the code itself, once the wasm is in.
    html = re.sub(r'<!-- tb-code .*? -->\n?', '', html, flags=re.S)
    with open(loader, encoding='utf-8') as f:
        html = html.replace(LOADER, '<script>\n' + f.read().replace('</', '<\\/') + '</script>')
    with open(os.path.join(site, 'index.html'), 'w', encoding='utf-8') as f:
        f.write(html)
    precompress(os.path.join(site, 'index.html'), html.encode('utf-8'))


if __name__ == '__main__':
    main()
