#!/usr/bin/env python3
"""Copy a TrueType font, giving it another family name (build step for the application font).

    renamefont.py SOURCE.ttf TARGET.ttf "Family" [--borrow DONOR.ttf CODEPOINT ...]

--borrow copies the glyphs of the given code points (hex, e.g. 20BC for the manat sign) that
SOURCE lacks from DONOR, scaled to SOURCE's units, so texts in every language of the terminal
render in the one font.
"""
import copy
import sys
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram


def rename(font, family):
    for record in font["name"].names:
        if record.nameID in (1, 16):          # family, typographic family
            record.string = family
        elif record.nameID in (4,):           # full name
            record.string = family
        elif record.nameID == 6:              # PostScript name: no blanks allowed
            record.string = family.replace(" ", "") + "-Regular"


def borrow(font, donor, codepoint):
    if codepoint in font.getBestCmap():
        return
    donor_name = donor.getBestCmap().get(codepoint)
    if donor_name is None:
        sys.exit("renamefont: U+%04X is in neither font" % codepoint)
    glyph = copy.deepcopy(donor["glyf"][donor_name])
    if glyph.isComposite():
        sys.exit("renamefont: U+%04X is a composite glyph in the donor" % codepoint)
    scale = font["head"].unitsPerEm / donor["head"].unitsPerEm
    if glyph.numberOfContours > 0:
        glyph.coordinates.scale((scale, scale))
        glyph.coordinates.toInt()
        glyph.program = ttProgram.Program()   # the donor's hinting refers to its own functions
        glyph.program.fromBytecode(b"")
    name = "uni%04X" % codepoint
    font.setGlyphOrder(font.getGlyphOrder() + [name])
    font["glyf"][name] = glyph
    glyph.recalcBounds(font["glyf"])
    advance, _ = donor["hmtx"][donor_name]
    font["hmtx"][name] = (round(advance * scale), glyph.xMin if glyph.numberOfContours > 0 else 0)
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap[codepoint] = name


def main(argv):
    src, dst, family = argv[1], argv[2], argv[3]
    font = TTFont(src)
    rename(font, family)
    rest = argv[4:]
    if rest:
        if rest[0] != "--borrow" or len(rest) < 3:
            sys.exit(__doc__)
        donor = TTFont(rest[1])
        for code in rest[2:]:
            borrow(font, donor, int(code, 16))
    font.save(dst)


if __name__ == "__main__":
    main(sys.argv)
