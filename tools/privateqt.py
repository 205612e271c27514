#!/usr/bin/env python3
"""Checks that only src/window/ reaches into Qt's private headers and links a
private Qt module: they change with every Qt release, so the code that needs
them stays in one folder.

A private header is one under a private/ or qpa/ folder, or one whose name
ends in _p.h; a private module is a Qt6::...Private target.

    privateqt.py PROJECT_DIR
"""
import os
import re
import sys

ALLOWED = os.path.join('src', 'window')
FOLDERS = ('src', 'lab', 'tests', 'tools', 'bench')
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
PRIVATE_HEADER = re.compile(r'(^|/)(private|qpa)/|_p\.h$')
PRIVATE_MODULE = re.compile(r'\bQt6?::\w+Private\b')


def faults_in(path, shown):
    with open(path, encoding='utf-8', errors='replace') as source:
        text = source.read()
    if path.endswith(('.h', '.cpp')):
        for included in INCLUDE.findall(text):
            if PRIVATE_HEADER.search(included):
                yield f'{shown}: includes the private Qt header <{included}>'
    elif path.endswith(('CMakeLists.txt', '.cmake')):
        for module in sorted(set(PRIVATE_MODULE.findall(text))):
            yield f'{shown}: links the private Qt module {module}'


def main():
    project = sys.argv[1]
    faults = []
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(project, folder)):
            shown_dir = os.path.relpath(dirpath, project)
            if shown_dir == ALLOWED or shown_dir.startswith(ALLOWED + os.sep):
                continue
            for name in sorted(files):
                path = os.path.join(dirpath, name)
                faults += faults_in(path, os.path.join(shown_dir, name))
    for fault in faults:
        print(fault)
    print(f'private Qt headers outside {ALLOWED}/: {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
