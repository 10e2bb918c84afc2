#!/usr/bin/env python3
"""Fills the English and Spanish translation sources from a table.

Usage: tools/ts_fill.py [--all] TABLE.tsv translations/hnx_en.ts translations/hnx_es.ts

Each line of the table is: German source <TAB> English <TAB> Spanish, with \\n, \\t and \\\\
written as escapes. Forms of a text with %n are separated by " || " (singular || plural).
Only messages still marked unfinished are filled, so translations made by hand stay as they are;
with --all the table's translations replace the present ones too.
"""
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == '\\' and i + 1 < len(text):
            out.append({'n': '\n', 't': '\t', '\\': '\\'}.get(text[i + 1], '\\' + text[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def read_table(path):
    table = {}
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line:
                continue
            parts = line.split('\t')
            if len(parts) != 3:
                sys.exit(f'{path}:{number}: expected three columns')
            table[unescape(parts[0])] = (unescape(parts[1]), unescape(parts[2]))
    return table


def fill(ts_path, table, column, replace):
    tree = ET.parse(ts_path)
    filled = missing = 0
    for message in tree.getroot().iter('message'):
        translation = message.find('translation')
        if translation.get('type') != 'unfinished' and not replace:
            continue
        source = message.find('source').text or ''
        if source not in table:
            missing += translation.get('type') == 'unfinished'
            continue
        text = table[source][column]
        if message.get('numerus') == 'yes':
            forms = text.split(' || ')
            for form, element in zip(forms, translation.findall('numerusform')):
                element.text = form
        else:
            translation.text = text
        translation.attrib.pop('type', None)
        filled += 1
    with open(ts_path, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(tree.getroot(), encoding='unicode'))
        f.write('\n')
    print(f'{ts_path}: {filled} filled, {missing} still unfinished')


def main():
    args = sys.argv[1:]
    replace = bool(args) and args[0] == '--all'
    if replace:
        args = args[1:]
    if len(args) != 3:
        sys.exit(__doc__)
    table = read_table(args[0])
    fill(args[1], table, 0, replace)
    fill(args[2], table, 1, replace)


if __name__ == '__main__':
    main()
