#!/usr/bin/python3
# Makes the page's header face: the characters the main window's header can
# show, read from the window's description, taken from Andika Bold, as WOFF2,
# under a name of its own. Andika's licence (SIL OFL 1.1) reserves its name
# for the unmodified font, and a subset is a modified version; its copyright
# and licence stay.
#   header-face.py FONT FORM_DESCRIPTION TARGET FAMILY CUT_FROM
import logging
import re
import string
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def label_captions(description):
    """The caption of each label of a form's description (Unit1.dfm.cpp).

    The form's labels are its header's. A caption this cannot read as one
    plain literal stops the build rather than leave its characters out of
    the face."""
    captions = []
    # Literals and comments are skipped whole: a brace in them is no brace.
    tokens = re.compile(r'"(?:[^"\\\n]|\\.)*"|//[^\n]*|/\*.*?\*/|[{}]', re.S)
    for opening in re.finditer(r'\bTLabelDescription\s*\{', description):
        depth = 1
        for token in tokens.finditer(description, opening.end()):
            depth += {'{': 1, '}': -1}.get(token.group(), 0)
            if not depth:
                break
        else:
            sys.exit('header-face.py: a label of the form description has no end')
        label = description[opening.end():token.start()]
        for caption in re.finditer(r'\.Caption\b', label):
            literal = re.match(r'\.Caption\s*=\s*u"([^"\\]*)"\s*(?:,|$)', label[caption.start():])
            if not literal:
                name = re.search(r'\.Name\s*=\s*u"([^"]*)"', label)
                sys.exit(f'header-face.py: the caption of {name.group(1) if name else "a label"} is not one plain '
                         'u"..." literal, which the header\'s face could be cut for')
            captions.append(literal.group(1))
    if not captions:
        sys.exit('header-face.py: no label with a caption in the form description')
    return captions


# The font's file, the form's description, where to write the subset, the
# subset's name, and the family of the font it is cut from.
source, form, target, family, cut_from = sys.argv[1:6]
with open(form, encoding='utf-8') as description:
    captions = label_captions(description.read())
# The score's label shows a count, any number of points: every digit.
characters = set(''.join(captions)) | set(string.digits)

# Tables it cannot subset it drops, as it should; no need to say so.
logging.getLogger('fontTools.subset').setLevel(logging.ERROR)
options = subset.Options()
options.flavor = 'woff2'
options.hinting = False
options.layout_features = ['kern', 'liga']
options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
options.notdef_outline = True
font = TTFont(source)
missing = sorted(c for c in characters if ord(c) not in font.getBestCmap())
if missing:
    sys.exit(f'header-face.py: {source} has no glyph for {" ".join(missing)}')
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=sorted(ord(c) for c in characters))
subsetter.subset(font)

names = font['name']
version = names.getDebugName(5) or ''
for record in list(names.names):
    if record.nameID in (1, 3, 4, 6, 16, 17, 21, 22):
        names.removeNames(nameID=record.nameID)
for name_id, text in ((1, family), (2, 'Bold'), (3, family + ' Bold; subset of ' + cut_from + ' Bold ' + version),
                      (4, family + ' Bold'), (6, family.replace(' ', '') + '-Bold')):
    names.setName(text, name_id, 3, 1, 0x409)
    names.setName(text, name_id, 1, 0, 0)
subset.save_font(font, target, options)
