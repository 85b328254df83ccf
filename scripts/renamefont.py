#!/usr/bin/env python3
"""Copy a TrueType font, giving it another family name (build step for the application font)."""
import sys
from fontTools.ttLib import TTFont

src, dst, family = sys.argv[1], sys.argv[2], sys.argv[3]
font = TTFont(src)
names = font["name"]
for record in names.names:
    if record.nameID in (1, 16):          # family, typographic family
        record.string = family
    elif record.nameID in (4,):           # full name
        record.string = family
    elif record.nameID == 6:              # PostScript name: no blanks allowed
        record.string = family.replace(" ", "") + "-Regular"
font.save(dst)
