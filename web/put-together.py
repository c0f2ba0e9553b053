#!/usr/bin/python3
# Puts the page's site together as one set that moves whole from version to
# version: the files the page names are named by their content, so that a
# name never stands for two versions' bytes and a host may keep them for
# good; the page itself, the manifest and the icons keep their names. The
# service worker holds the set's version and each kept file's hash, so that
# a new build is a new worker, which keeps a set only once it has all of it,
# each file as this build made it.
#
#   put-together.py SITE PAGE WORKER FILE...
#   put-together.py SITE @LIST [FILE...]
#
# PAGE is the page with @NAME@ where it names a file that is content-named,
# WORKER the service worker with @VERSION@ and @FILES@; each FILE is
# KIND:NAME=PATH, KIND one of named (content-named, kept by the worker),
# kept (kept under its own name) and plain (fetched only when the page is
# installed as an app, not to play); a later FILE of a NAME stands for an
# earlier one. LIST holds the arguments after SITE one a line, as the build
# writes them (web/site-files.txt in the build), so that another version of
# the site can be put together from the build's files with some changed.
# SITE is made anew.
import base64
import hashlib
import json
import os
import re
import shutil
import sys

site, *arguments = sys.argv[1:]
if arguments and arguments[0].startswith('@'):
    with open(arguments[0][1:], encoding='utf-8') as listed:
        arguments = listed.read().splitlines() + arguments[1:]
page_template, worker_template = arguments[:2]
files = {}
for argument in arguments[2:]:
    kind, _, rest = argument.partition(':')
    name, _, path = rest.partition('=')
    if kind not in ('named', 'kept', 'plain') or not name or not path:
        sys.exit(f'put-together.py: not KIND:NAME=PATH: {argument}')
    files[name] = (kind, path)


def read(path):
    with open(path, 'rb') as file:
        return file.read()


def content_name(name, content):
    stem, dot, extension = name.rpartition('.')
    return f'{stem}.{hashlib.sha256(content).hexdigest()[:12]}.{extension}'


def integrity(content):
    return 'sha256-' + base64.b64encode(hashlib.sha256(content).digest()).decode()


shutil.rmtree(site, ignore_errors=True)
os.makedirs(site)
contents = {}
page = read(page_template).decode()
for name, (kind, path) in files.items():
    content = read(path)
    served = content_name(name, content) if kind == 'named' else name
    page = page.replace(f'@{name}@', served)
    contents[served] = (kind, content)
left = re.search(r'@[\w.-]+\.\w+@', page)
if left:
    sys.exit(f'put-together.py: the page names a file not given: {left.group(0)}')
contents['index.html'] = ('kept', page.encode())

# What the worker keeps: the page, under both of its addresses, and the files
# it plays with.
kept = [('./', integrity(page.encode()))]
kept += [(served, integrity(content)) for served, (kind, content) in sorted(contents.items()) if kind != 'plain']
version = hashlib.sha256(json.dumps(kept).encode()).hexdigest()[:12]
worker = read(worker_template).decode()
worker = worker.replace('@VERSION@', version).replace('@FILES@', json.dumps(dict(kept), indent=4))
contents['sw.js'] = ('plain', worker.encode())

for served, (_, content) in contents.items():
    with open(os.path.join(site, served), 'wb') as file:
        file.write(content)
