#!/usr/bin/env python3
"""The page's site step (site.py) and its server (serve.py) on a small staged
page: hashed names, the file list in the page, the bank in parts of whole
clips, precompressed copies; caching, validators, encodings and ranges.
Usage: python3 site_test.py PLATFORM_WEB_DIR"""
import gzip
import hashlib
import http.client
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

WEB = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '../../platform/web')
CLIPS = {'a': 40000, 'b': 30000, 'c': 70000, 'empty': 0}  # audio bytes of each clip


def bank_bytes():
    """A bank in the layout the reader expects (bank_format.hpp), its clips'
    audio made of distinct bytes; clip a has one run of exact silence."""
    names = sorted(CLIPS)
    blob = b''.join(n.encode() for n in names)
    count, codec_count = len(names), 1
    names_offset = 56 + 64 * count
    codecs_offset = names_offset + len(blob)
    codec_pages = codecs_offset + 16 * codec_count
    codec = b'OggS-codec-pages' * 10
    data_start = codec_pages + len(codec)
    audio_end = data_start + sum(CLIPS.values())
    index, audio, spans, at, name_at = b'', b'', b'', data_start, 0
    for i, n in enumerate(names):
        size = CLIPS[n]
        silent = struct.pack('<II', 100, 200) if n == 'a' else b''
        index += struct.pack('<IIQQQIIIfQII', name_at, len(n), at if size else 0, size, 4800 if size else 0, 1, 48000, 0,
                             -20, audio_end + len(spans), len(silent) // 8, 0)
        audio += bytes((i * 37 + k) % 251 for k in range(size))
        spans += silent
        at += size
        name_at += len(n)
    total = audio_end + len(spans)
    header = struct.pack('<8sIIQQQIIQ', b'TBBANK01', 4, count, names_offset, len(blob), codecs_offset, codec_count, 0, total)
    out = header + index + blob + struct.pack('<QQ', codec_pages, len(codec)) + codec + audio + spans
    assert len(out) == total
    return out, data_start, audio_end


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode())


class Staged(unittest.TestCase):
    """The site made from the staged page, once for the class."""

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        stage, cls.site = os.path.join(cls.dir.name, 'stage'), os.path.join(cls.dir.name, 'site')
        write(os.path.join(stage, 'index.html'),
              '<html><script id="tb-files" type="application/json">{}</script>\n<script src="loader.js"></script>\n'
              '<!-- tb-code <script src="index.js"></script> -->\n</html>')
        cls.js = 'var x = "' + 'tinyband ' * 500 + '";'
        write(os.path.join(stage, 'index.js'), cls.js)
        write(os.path.join(stage, 'index.worker.js'), 'self.onmessage = null;')
        write(os.path.join(stage, 'index.wasm'), b'\0asm' + bytes(range(256)) * 20)
        write(os.path.join(stage, 'tinyband.conf'), 'social_page = https://tinyband.example/\n')
        write(os.path.join(stage, 'assets/art/catalogue.txt'),
              'tinyband-catalogue 1\natlas 2 0 first_2x_0.png 4 4 first\natlas 1 0 menus_1x_0.png 4 4 menus\n')
        write(os.path.join(stage, 'assets/art/first_2x_0.png'), b'\x89PNG first')
        write(os.path.join(stage, 'assets/art/menus_1x_0.png'), b'\x89PNG menus')
        cls.bank, cls.head, cls.tail = bank_bytes()
        write(os.path.join(stage, 'assets/sounds.bank'), cls.bank)
        write(os.path.join(cls.dir.name, 'loader.js'), 'var loaded = "</script>";\n')
        subprocess.run([sys.executable, os.path.join(WEB, 'site.py'), stage, cls.site,
                        os.path.join(cls.dir.name, 'loader.js')], check=True)
        with open(os.path.join(cls.site, 'files.json'), encoding='utf-8') as f:
            cls.listing = json.load(f)
        cls.files = cls.listing['files']

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def read(self, url):
        with open(os.path.join(self.site, url), 'rb') as f:
            return f.read()


class Site(Staged):
    def test_every_listed_file_is_there_under_its_content_hash(self):
        for name, entry in self.files.items():
            data = self.read(entry['url'])
            self.assertEqual(len(data), entry['size'], name)
            self.assertEqual(hashlib.sha256(data).hexdigest(), entry['sha256'], name)
            if name in ('tinyband.conf',):
                self.assertEqual(entry['url'], name)
            else:
                self.assertIn('.' + entry['sha256'][:10] + '.', entry['url'], name)
        self.assertEqual(self.files['assets/art/first_2x_0.png']['group'], 'first')
        self.assertEqual(self.files['assets/art/first_2x_0.png']['scale'], 2)
        self.assertEqual(self.files['assets/art/menus_1x_0.png']['scale'], 1)

    def test_the_page_carries_the_list_and_the_loader_and_starts_no_code_itself(self):
        html = self.read('index.html').decode()
        inline = json.loads(re.search(r'<script id="tb-files" type="application/json">(.*?)</script>', html, re.S)
                            .group(1).replace('<\\/', '</'))
        for entry in self.listing['files'].values():
            del entry['sha256']
        self.assertEqual(inline['files'], self.listing['files'])
        self.assertEqual(inline['bank']['parts'], self.listing['bank']['parts'])
        self.assertIn('var loaded = "<\\/script>";', html)
        self.assertNotIn('tb-code', html)
        self.assertNotIn('src="index.js"', html)

    def test_the_bank_comes_in_parts_of_whole_clips_between_its_head_and_tail(self):
        bank = self.listing['bank']
        self.assertEqual(bank['size'], len(self.bank))
        self.assertFalse(any(n.endswith('.bank') for n in self.files), 'the whole bank is not listed')
        head = self.files[bank['head']]
        self.assertEqual((head['offset'], head['size']), (0, self.head))
        self.assertEqual(self.read(head['url']), self.bank[:self.head])
        tail = self.files[bank['tail']]
        self.assertEqual((tail['offset'], tail['size']), (self.tail, len(self.bank) - self.tail))
        self.assertEqual(self.read(tail['url']), self.bank[self.tail:])
        parts = [self.files[n] for n in bank['parts']]
        for p in parts:
            self.assertEqual(self.read(p['url']), self.bank[p['offset']:p['offset'] + p['size']])
        # Every clip with audio lies wholly in exactly one part.
        at = self.head
        for name in sorted(CLIPS):
            size = CLIPS[name]
            if size:
                holding = [p for p in parts if p['offset'] <= at and at + size <= p['offset'] + p['size']]
                self.assertEqual(len(holding), 1, name)
                at += size
        self.assertEqual(sum(p['size'] for p in parts), self.tail - self.head)
        # a and b together would pass 64 KB: each is a part; c, longer than a part, is one alone.
        self.assertEqual([p['size'] for p in parts], [40000, 30000, 70000])

    def test_what_compresses_has_its_compressed_copies(self):
        js = self.files['index.js']
        self.assertLess(js['gzip'], js['size'])
        self.assertEqual(gzip.decompress(self.read(js['url'] + '.gz')).decode(), self.js)
        self.assertNotIn('gzip', self.files['assets/art/first_2x_0.png'])
        self.assertFalse(os.path.exists(os.path.join(self.site, self.files['assets/art/first_2x_0.png']['url'] + '.gz')))


class Server(Staged):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server = subprocess.Popen([sys.executable, os.path.join(WEB, 'serve.py'), cls.site, '0'],
                                      stdout=subprocess.PIPE, text=True)
        cls.port = int(re.search(r':(\d+)/', cls.server.stdout.readline()).group(1))

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        super().tearDownClass()

    def setUp(self):
        self.connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=10)

    def tearDown(self):
        self.connection.close()

    def get(self, path, **headers):
        self.connection.request('GET', path, headers=headers)
        r = self.connection.getresponse()
        return r, r.read()

    def test_answers(self):
        js, conf = self.files['index.js'], 'tinyband.conf'
        cases = [
            # path, request headers, status, headers wanted, body wanted
            ('/' + js['url'], {}, 200, {'Cache-Control': 'public, max-age=31536000, immutable'}, self.js.encode()),
            ('/' + js['url'], {'Accept-Encoding': 'gzip, deflate'}, 200, {'Content-Encoding': 'gzip', 'Vary': 'Accept-Encoding'},
             self.read(js['url'] + '.gz')),
            ('/' + conf, {'Accept-Encoding': 'gzip'}, 200, {'Cache-Control': 'no-cache', 'Content-Encoding': None},
             self.read(conf)),
            ('/' + self.files[self.listing['bank']['parts'][0]]['url'], {'Range': 'bytes=10-19'}, 206,
             {'Content-Range': 'bytes 10-19/40000'}, self.read(self.files[self.listing['bank']['parts'][0]]['url'])[10:20]),
            ('/' + js['url'], {'Range': 'bytes=-5'}, 206, {}, self.js.encode()[-5:]),
            ('/' + js['url'], {'Range': f'bytes={len(self.js) + 5}-'}, 416, {}, b''),
            ('/' + js['url'] + '.gz', {}, 404, {}, None),
            ('/../site_test.py', {}, 404, {}, None),
            ('/', {}, 200, {'Content-Type': 'text/html; charset=utf-8'}, self.read('index.html')),
        ]
        # All on one kept-alive connection.
        for path, headers, status, wanted, body in cases:
            r, data = self.get(path, **headers)
            self.assertEqual(r.status, status, path)
            for k, v in wanted.items():
                self.assertEqual(r.getheader(k), v, (path, k))
            if body is not None:
                self.assertEqual(data, body, path)
            if status < 400:
                self.assertEqual(r.getheader('Cross-Origin-Embedder-Policy'), 'require-corp')

    def test_brotli_when_taken(self):
        js = self.files['index.js']
        if 'br' not in js:
            self.skipTest("no brotli module for the site step's Python")
        r, data = self.get('/' + js['url'], **{'Accept-Encoding': 'gzip, br'})
        self.assertEqual(r.getheader('Content-Encoding'), 'br')
        self.assertEqual(data, self.read(js['url'] + '.br'))

    def test_a_compressed_copy_older_than_its_file_is_not_sent(self):
        path = os.path.join(self.site, 'edited.txt')
        write(path + '.gz', gzip.compress(b'as built'))
        write(path, 'edited in place')
        os.utime(path + '.gz', (1, 1))
        r, data = self.get('/edited.txt', **{'Accept-Encoding': 'gzip'})
        self.assertIsNone(r.getheader('Content-Encoding'))
        self.assertEqual(data, b'edited in place')

    def test_a_file_is_revalidated_by_its_etag(self):
        r, _ = self.get('/tinyband.conf')
        tag = r.getheader('ETag')
        self.assertTrue(tag)
        r, data = self.get('/tinyband.conf', **{'If-None-Match': tag})
        self.assertEqual((r.status, data), (304, b''))
        r, _ = self.get('/tinyband.conf', **{'If-None-Match': '"other"'})
        self.assertEqual(r.status, 200)


if __name__ == '__main__':
    unittest.main()
