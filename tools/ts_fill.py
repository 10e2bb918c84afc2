#!/usr/bin/env python3
"""Fills translation sources from tables of translations.

Usage: tools/ts_fill.py [--all] TABLE.tsv... FILE.ts...
       tools/ts_fill.py --unfinished FILE.ts
       tools/ts_fill.py --check TABLE.tsv

Each line of a table is: German source <TAB> one translation per .ts file, in the order the .ts
files are named, with \\n, \\t and \\\\ written as escapes. So the English and Spanish table
(German <TAB> English <TAB> Spanish) fills translations/hnx_en.ts translations/hnx_es.ts, and
any number of one-language tables (German <TAB> Russian) fill translations/hnx_ru.ts.
Forms of a text with %n are separated by " || ", as many as the language's .ts file has
(English two: singular || plural; Russian three: 1, 21 || 2-4, 22-24 || 5-20, 25-30).

Only messages still marked unfinished are filled, so translations made by hand stay as they are;
with --all the table's translations replace the present ones too. A translation that loses or
adds a placeholder (%1, %n), an HTML tag or the & of a mnemonic is not taken; it is named, and
its message stays unfinished.

--unfinished writes the German sources still unfinished in FILE.ts, once each and escaped as a
table reads them; a text with %n forms gets "<TAB>%n" after it.

--check names the lines of a one-language table that would not be taken.
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%(?:\d+|n|L\d+)')
TAG = re.compile(r'</?([a-z][a-z0-9]*)\b[^>]*>')  # "<Neuer Eintrag>" is a text, not a tag
MNEMONIC = re.compile(r'&(?!&)(?=[^\s&;])')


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


def escape(text):
    return text.replace('\\', '\\\\').replace('\n', '\\n').replace('\t', '\\t')


def read_tables(paths, columns):
    table = {}
    for path in paths:
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip('\n')
                if not line.strip():
                    continue
                parts = line.split('\t')
                if len(parts) != columns + 1:
                    sys.exit(f'{path}:{number}: expected {columns + 1} columns')
                table[unescape(parts[0])] = [unescape(p) for p in parts[1:]]
    return table


def mnemonics(text):
    # "&amp;" and "&uuml" in HTML texts are entities, and "Drag&Drop" is a word, not mnemonics
    text = re.sub(r'&(?:[A-Za-z]uml|szlig|[A-Za-z]acute|[A-Za-z]grave|[a-z]+;|#\d+;)|Drag&Drop', '', text)
    return len(MNEMONIC.findall(text))


def mismatch(source, text):
    """What a translation loses or adds against its source; empty when it keeps everything."""
    if sorted(PLACEHOLDER.findall(source.replace('%%', ''))) != sorted(
            PLACEHOLDER.findall(text.replace('%%', ''))):
        return 'placeholders'
    if sorted(TAG.findall(source)) != sorted(TAG.findall(text)):
        return 'HTML tags'
    if mnemonics(source) != mnemonics(text):
        return 'mnemonic'
    return ''


def parse(ts_path):
    return ET.parse(ts_path)


def write(ts_path, tree):
    with open(ts_path, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(tree.getroot(), encoding='unicode', short_empty_elements=False))
        f.write('\n')


def fill(ts_path, table, column, replace):
    tree = parse(ts_path)
    filled = missing = 0
    refused = []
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
            elements = translation.findall('numerusform')
            problem = '' if len(forms) == len(elements) else f'{len(elements)} forms expected'
            problem = problem or next((mismatch(source, form) for form in forms if mismatch(source, form)), '')
        else:
            problem = mismatch(source, text) if text else 'empty'
        if problem:
            refused.append(f'  {problem}: {escape(source)}\t{escape(text)}')
            missing += translation.get('type') == 'unfinished'
            continue
        if message.get('numerus') == 'yes':
            for form, element in zip(forms, elements):
                element.text = form
        else:
            translation.text = text
        translation.attrib.pop('type', None)
        filled += 1
    write(ts_path, tree)
    print(f'{ts_path}: {filled} filled, {missing} still unfinished')
    if refused:
        print(f'{ts_path}: {len(refused)} translations not taken:')
        print('\n'.join(refused))


def unfinished(ts_path):
    seen = set()
    for message in parse(ts_path).getroot().iter('message'):
        source = message.find('source').text or ''
        if message.find('translation').get('type') != 'unfinished' or source in seen:
            continue
        seen.add(source)
        print(escape(source) + ('\t%n' if message.get('numerus') == 'yes' else ''))


def check(table_path):
    bad = 0
    for source, (text,) in read_tables([table_path], 1).items():
        problem = next((mismatch(source, form) for form in text.split(' || ') if mismatch(source, form)), '')
        if problem or not text:
            bad += 1
            print(f'{problem or "empty"}: {escape(source)}\t{escape(text)}')
    print(f'{table_path}: {bad} lines would not be taken')
    return bad


def main():
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == '--check':
        sys.exit(1 if check(args[1]) else 0)
    if len(args) == 2 and args[0] == '--unfinished':
        unfinished(args[1])
        return
    replace = bool(args) and args[0] == '--all'
    if replace:
        args = args[1:]
    tables = [a for a in args if not a.endswith('.ts')]
    ts_files = [a for a in args if a.endswith('.ts')]
    if not tables or not ts_files or args != tables + ts_files:
        sys.exit(__doc__)
    table = read_tables(tables, len(ts_files))
    for column, ts_path in enumerate(ts_files):
        fill(ts_path, table, column, replace)


if __name__ == '__main__':
    main()
