#!/usr/bin/env python3
"""Checks that #include lines under src/ run one way through the folders:

    app -> menu -> friendly, ticket -> match -> game
    app -> window;  game, window -> screens, display
    screens -> controls -> common;  display -> process -> randr
    game -> roster, rules;  guard -> randr

A folder may include itself and the folders listed for it below, nothing
else of ours; the list itself holds no circle. The rules and the roster
reader include no widget or GUI header either, so they stay plain libraries
that the odds lab can link.

    includedirection.py SRC_DIR QT_INCLUDE_DIR
"""
import os
import re
import sys

MAY_INCLUDE = {
    'rules': set(),
    'randr': set(),
    'roster': set(),
    'common': set(),
    'controls': {'common'},
    'screens': {'controls', 'common'},
    'process': {'randr'},
    'display': {'randr', 'process'},
    'window': {'screens', 'display', 'controls', 'common', 'process', 'randr'},
    'game': {'screens', 'display', 'process', 'roster', 'controls', 'common', 'rules'},
    'match': {'game', 'screens', 'controls', 'common', 'rules'},
    'friendly': {'match', 'game', 'screens', 'controls', 'common', 'rules'},
    'ticket': {'match', 'game', 'screens', 'controls', 'common', 'rules'},
    'menu': {'friendly', 'ticket', 'match', 'game', 'screens', 'display', 'process', 'roster',
             'controls', 'common', 'rules'},
    'app': {'menu', 'friendly', 'ticket', 'match', 'game', 'window', 'screens', 'display', 'process',
              'roster', 'controls', 'common', 'rules', 'randr'},
    'guard': {'randr'},
}
PLAIN = {'rules', 'roster', 'randr'}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def gui_headers(qt_include):
    """Every header of Qt's GUI and widget modules, by the names code uses."""
    names = set()
    for module in ('QtGui', 'QtWidgets'):
        folder = os.path.join(qt_include, module)
        names.update(os.listdir(folder))
        names.update(f'{module}/{name}' for name in os.listdir(folder))
        names.add(module)
    return names


def folder_of(src, path, included):
    """The folder of ours that an include names, or None for a system header."""
    here = os.path.dirname(path)
    for base in (here, src):
        candidate = os.path.normpath(os.path.join(base, included))
        if os.path.isfile(candidate):
            rel = os.path.relpath(candidate, src)
            return None if rel.startswith('..') else rel.split(os.sep)[0]
    return None


def circles():
    """The folders that can reach themselves through MAY_INCLUDE."""
    def reach(folder, seen):
        for below in MAY_INCLUDE.get(folder, ()):
            if below not in seen:
                seen.add(below)
                reach(below, seen)
        return seen
    return sorted(folder for folder in MAY_INCLUDE if folder in reach(folder, set()))


def main():
    src, qt_include = sys.argv[1], sys.argv[2]
    gui = gui_headers(qt_include)
    faults = [f'src/{folder}: may include itself through another folder' for folder in circles()]
    unknown = sorted(set(os.listdir(src)) - set(MAY_INCLUDE) - {'CMakeLists.txt'})
    faults += [f'src/{name}: a folder that the include direction does not know' for name in unknown]
    for folder in MAY_INCLUDE:
        for dirpath, _, files in os.walk(os.path.join(src, folder)):
            for name in files:
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(dirpath, name)
                shown = os.path.relpath(path, os.path.dirname(src))
                with open(path, encoding='utf-8') as source:
                    text = source.read()
                for bracket, included in INCLUDE.findall(text):
                    if folder in PLAIN and included in gui:
                        faults.append(f'{shown}: {folder}/ includes the GUI header <{included}>')
                        continue
                    target = folder_of(src, path, included) if bracket == '"' else None
                    if target and target != folder and target not in MAY_INCLUDE[folder]:
                        faults.append(f'{shown}: {folder}/ includes "{included}" from {target}/')
    for fault in faults:
        print(fault)
    print(f'include direction: {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
