#!/usr/bin/python3
# Makes the page's header face: the letters, digits and signs a Russian or
# English header needs, taken from Andika Bold, as WOFF2, under a name of its
# own. Andika's licence (SIL OFL 1.1) reserves its name for the unmodified
# font, and a subset is a modified version; its copyright and licence stay.
import logging
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The font's file, where to write the subset, the subset's name, and the
# family of the font it is cut from.
source, target, family, cut_from = sys.argv[1:5]
# Tables it cannot subset it drops, as it should; no need to say so.
logging.getLogger('fontTools.subset').setLevel(logging.ERROR)

options = subset.Options()
options.flavor = 'woff2'
options.hinting = False
options.layout_features = ['kern', 'liga']
options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
options.notdef_outline = True
font = TTFont(source)
subsetter = subset.Subsetter(options)
unicodes = list(range(0x20, 0x7F)) + [0xA0, 0xAB, 0xBB, 0x401, 0x451, 0x2014, 0x2026, 0x2116] + list(range(0x410, 0x450))
subsetter.populate(unicodes=unicodes)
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
