#!/usr/bin/env python3
"""Builds gamedata/xml_kb5/ from gamedata/xml/: the same data set with the alternative threat values.

Every file is copied byte for byte except for the threat values, which are raised by a tenth and
rounded half up (integer arithmetic, so negative values round the same way):
  - the attributes tv and fmtv of any element (group definitions, units, options, added units);
  - the value attribute of <tv> targets (operations that set a unit's TV).
fmtv="-99" means "no alternative TV" on an option and is kept. Nothing else changes, so both folders
always hold the same rule sets, field guides, cards, weapons and perks.

Run it after every change to xml/:  python3 gamedata/tools/make_kb5.py
"""
import os
import re
import shutil
import sys

NO_ALTERNATIVE_TV = -99

TV_ATTRIBUTE = re.compile(r'(?<![\w-])(tv|fmtv)="(-?\d+)"')
TV_TARGET = re.compile(r'(<tv\b[^>]*?\bvalue=")(-?\d+)(")')


def kb5_value(value):
    return (value * 11 + 5) // 10


def convert_attribute(match):
    name, value = match.group(1), int(match.group(2))
    if name == "fmtv" and value == NO_ALTERNATIVE_TV:
        return match.group(0)
    return '%s="%d"' % (name, kb5_value(value))


def convert_target(match):
    return "%s%d%s" % (match.group(1), kb5_value(int(match.group(2))), match.group(3))


def convert_text(text):
    return TV_TARGET.sub(convert_target, TV_ATTRIBUTE.sub(convert_attribute, text))


def main():
    gamedata = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    source = os.path.join(gamedata, "xml")
    target = os.path.join(gamedata, "xml_kb5")
    if not os.path.isdir(source):
        sys.exit("no folder " + source)
    if os.path.isdir(target):
        shutil.rmtree(target)
    shutil.copytree(source, target)
    changed = 0
    for folder, _, files in os.walk(target):
        for name in files:
            if not name.endswith(".xml"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", newline="") as handle:
                text = handle.read()
            converted = convert_text(text)
            if converted != text:
                with open(path, "w", encoding="utf-8", newline="") as handle:
                    handle.write(converted)
                changed += 1
    print("xml_kb5: %d of the copied files carry changed threat values" % changed)


if __name__ == "__main__":
    main()
