#!/usr/bin/env python3
"""Makes the served page from the linked one: python3 site.py STAGE_DIR SITE_DIR LOADER_JS

Every file the page fetches is copied under a name that carries its content's
hash (index.js -> index.1a2b3c4d5e.js), so a server may let browsers keep it
for good; index.html, the deployment settings, the licence and the page's
own files (page.js, icons, manifest) keep their names, and the loader (LOADER_JS) is written into index.html. What
compresses is stored beside itself precompressed (NAME.gz, and NAME.br where
Python's brotli module is installed). The list of files, files.json, is
written into the site and into index.html (there without the sha256 fields),
so the page knows every file's size before its first byte comes; a service
worker may read it to precache the site:

  {"format": 1,
   "files": {"index.wasm": {"url": "index.0123456789.wasm", "size": 731597,
                            "sha256": "...", "gzip": 261000, "br": 220000},
             "assets/art/first_2x_0.png": {..., "group": "first", "scale": 2},
             "assets/sounds/head.bin": {..., "offset": 0},
             "assets/sounds/000.bin": {..., "offset": 29437}, ...},
   "bank": {"size": 9128451, "sha256": "...", "head": "assets/sounds/head.bin",
            "tail": "assets/sounds/tail.bin", "parts": ["assets/sounds/000.bin", ...]}}

Every entry of "files" names a file of the site by its URL ("url", relative
to index.html), its length ("size") and its content's sha256; "gzip"/"br"
are the precompressed copies' lengths when there are any; atlas pages carry
their catalogue group and scale. The page does not fetch the sound bank
(sounds.bank, the desktop's one file) whole: "bank" lists it in parts, its
head (header, index, names and codec headers: every clip's name and length),
its tail (every clip's runs of exact silence, after all the audio) and runs
of whole clips of at most 64 KB (a longer clip alone), each part's "offset"
its place in sounds.bank.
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

PART_BYTES = 64 * 1024
INDEX_ENTRY = 64  # bytes of one index entry (bank_format.hpp)
HASHED = ('.js', '.wasm', '.png', '.bank', '.txt')
# Hashed names for what the loader fetches (the code, with threads and
# without, and the assets); every other file (the page's own scripts, icons,
# manifest) keeps its name.
CODE = {'index.js', 'index.worker.js', 'index.wasm', 'index-single.js', 'index-single.wasm'}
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


def bank_parts(path, part_bytes):
    """[(offset, size)]: the bank's clips in runs of at most part_bytes, whole
    clips each; a clip longer than that is a part alone."""
    with open(path, 'rb') as f:
        data = f.read()
    count = struct.unpack_from('<I', data, 12)[0]
    clips = sorted((struct.unpack_from('<QQ', data, 56 + INDEX_ENTRY * i + 8)) for i in range(count))
    parts, start, end = [], None, None
    for offset, size in clips:
        if size == 0:
            continue
        if start is not None and max(end, offset + size) - start > part_bytes:
            parts.append((start, end - start))
            start = None
        if start is None:
            start, end = offset, offset
        end = max(end, offset + size)
    if start is not None:
        parts.append((start, end - start))
    return data, parts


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
    banks = []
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
            if (rel in CODE or rel.startswith('assets/')) and rel not in KEEP_NAME and rel.endswith(HASHED):
                stem, ext = os.path.splitext(rel)
                url = f'{stem}.{digest[:10]}{ext}'
            target = os.path.join(site, url)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
            entry = {'url': url, 'size': len(data), 'sha256': digest}
            # The deployment settings are edited in place: no copy to go stale.
            if rel.endswith(COMPRESSED) and rel != 'tinyband.conf':
                entry.update(precompress(target, data))
            if rel in pages:
                entry['group'], entry['scale'] = pages[rel]
            if rel.endswith('.bank'):
                banks.append((rel, source, entry))
                continue
            files[rel] = entry
    # The page reads the bank in parts: its head (header, index, names, codec
    # headers), then runs of whole clips, each a file the browser can keep.
    bank = None
    for rel, source, entry in banks:
        os.remove(os.path.join(site, entry['url']))
        data, parts = bank_parts(source, PART_BYTES)
        stem = os.path.splitext(rel)[0]
        head = bank_head(source)
        # The clips' silent spans follow all their audio, to the file's end.
        tail = max([head] + [o + z for o, z in parts])
        pieces = [('head', 0, head), ('tail', tail, len(data) - tail)] + \
            [(f'{n:03d}', o, z) for n, (o, z) in enumerate(parts)]
        bank = {'size': entry['size'], 'sha256': entry['sha256'], 'parts': []}
        for label, offset, size in pieces:
            chunk = data[offset:offset + size]
            digest = hashlib.sha256(chunk).hexdigest()
            name = f'{stem}/{label}.bin'
            url = f'{stem}/{label}.{digest[:10]}.bin'
            os.makedirs(os.path.dirname(os.path.join(site, url)), exist_ok=True)
            with open(os.path.join(site, url), 'wb') as f:
                f.write(chunk)
            files[name] = {'url': url, 'size': size, 'sha256': digest, 'offset': offset}
            if label in ('head', 'tail'):  # the index, names and spans compress; the clips' audio does not
                files[name].update(precompress(os.path.join(site, url), chunk))
                bank[label] = name
            else:
                bank['parts'].append(name)
    listing = json.dumps({'format': 1, 'files': files, 'bank': bank}, sort_keys=True, separators=(',', ':'))
    with open(os.path.join(site, 'files.json'), 'w', encoding='utf-8') as f:
        f.write(listing)
    precompress(os.path.join(site, 'files.json'), listing.encode('utf-8'))
    if html is None or PLACEHOLDER not in html or LOADER not in html:
        sys.exit('site.py: no index.html with the file list\'s and the loader\'s places in ' + stage)
    # The page's own copy leaves out the hashes, which only files.json's readers need.
    inline = json.dumps({'format': 1, 'files': {name: {k: v for k, v in entry.items() if k != 'sha256'}
                                                for name, entry in files.items()}, 'bank': bank},
                        sort_keys=True, separators=(',', ':'))
    html = html.replace(PLACEHOLDER, PLACEHOLDER.replace('{}', inline.replace('</', '<\\/')))
    # The loader starts the code itself, once the wasm is in.
    html = re.sub(r'<!-- tb-code .*? -->\n?', '', html, flags=re.S)
    with open(loader, encoding='utf-8') as f:
        html = html.replace(LOADER, '<script>\n' + f.read().replace('</', '<\\/') + '</script>')
    with open(os.path.join(site, 'index.html'), 'w', encoding='utf-8') as f:
        f.write(html)
    precompress(os.path.join(site, 'index.html'), html.encode('utf-8'))


if __name__ == '__main__':
    main()
