#!/usr/bin/python3
"""Starts Ventolo on dense desktops and without 800 x 600 in a private X server.

Where the game switches the display to 800 x 600, its window must be one to
one whatever the desktop's scale: 800 x 580 at 0,0, every menu item where the
layout puts it, and "Konec" clicked there ends the game and gives the display
back. Without an 800 x 600 mode the window fills the screen, the page scaled
as large as it fits and centred, whatever the desktop's scale; F11 turns it
into a window at the desktop's scale and back, a message box stands in the
middle, and every click lands at the scaled place.

    hidpi.py [--run-dir DIR] [--shots DIR]

DIR is the folder that holds the ventolo binary and data/ (default: build/run).
Screenshots go to --shots, else $VENTOLO_E2E_SHOTS, else a new temporary folder.
The exit code is 0 only when every check held.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play import (HOVER_GREEN, MODE_800X600, NO_SESSION_BUS, STEP_SECONDS, Failure,  # noqa: E402
                  check, command_line, die_with_parent, end_group, end_process, game_windows, log,
                  pixels, read_command_line, run, screen_size, start_x_server, wait_for)

# Large enough for the window at 200 %.
DESKTOP = (1920, 1200)

# The menu items where the layout puts them: x, y, width, height.
ITEMS = {
    'Tiket': (320, 256, 121, 41),
    'Přátelák': (288, 296, 185, 41),
    'Autoři': (312, 336, 137, 41),
    'Konec': (320, 376, 121, 41),
}

# The page filled into the whole screen.
FILL = min(DESKTOP[0] / 800, DESKTOP[1] / 580)
FILL_LEFT = (DESKTOP[0] - 800 * FILL) / 2

# How the desktop asks for its scale, whether it offers 800 x 600, and the
# scale the window must have: FILL, or one to one or the desktop's in a window.
CASES = [
    ('fill-no-800x600', {}, {}, False, FILL),
    ('200-no-800x600', {'Xft.dpi': 192}, {}, False, FILL),
    ('150-no-800x600', {'Xft.dpi': 144}, {}, False, FILL),
    ('200', {'Xft.dpi': 192}, {}, True, 1),
    ('150', {'Xft.dpi': 144}, {}, True, 1),
    ('qt-scale-factor-2', {}, {'QT_SCALE_FACTOR': '2'}, True, 1),
]

# Settings of the test's own session that would change what the cases mean.
FOREIGN = ['WAYLAND_DISPLAY', 'XDG_SESSION_TYPE', 'QT_QPA_PLATFORM', 'QT_SCALE_FACTOR',
           'QT_SCREEN_SCALE_FACTORS', 'QT_FONT_DPI', 'QT_ENABLE_HIGHDPI_SCALING',
           'QT_USE_PHYSICAL_DPI', 'QT_SCALE_FACTOR_ROUNDING_POLICY', 'DBUS_SESSION_BUS_ADDRESS']


# How much the desktop enlarges a window, by its Xft.dpi.
DESKTOP_SCALE = {None: 1, 192: 2, 144: 1.5}

# The friendly match's "Hrát" and "<- zpět".
HRAT = (520, 416, 73, 33)
ZPET = (648, 520, 57, 25)


def scaled(rect, scale):
    """A rectangle of the page where the screen shows it."""
    left = FILL_LEFT if scale == FILL else 0
    return (round(left + rect[0] * scale), round(rect[1] * scale),
            round(rect[2] * scale), round(rect[3] * scale))


def middle(rect, scale):
    x, y, w, h = scaled(rect, scale)
    return x + w // 2, y + h // 2


def window_geometry(window):
    out = run(['xdotool', 'getwindowgeometry', window])
    position = re.search(r'Position: (-?\d+),(-?\d+)', out)
    size = re.search(r'Geometry: (\d+)x(\d+)', out)
    check(position and size, f'xdotool did not report the window geometry: {out}')
    return tuple(int(v) for v in position.groups() + size.groups())


class Desktop:
    """The private X server's settings: its resources and its modes."""

    def __init__(self):
        run(['xrandr', '--newmode', *MODE_800X600])
        self.offers = False

    def set(self, resources, offers):
        text = ''.join(f'{name}: {value}\n' for name, value in resources.items())
        subprocess.run(['xrdb', '-load', '-'], input=text, text=True, check=True,
                       timeout=STEP_SECONDS)
        if offers != self.offers:
            run(['xrandr', '--addmode' if offers else '--delmode', 'screen', '800x600'])
            self.offers = offers


def place(name, window, want):
    seen = []

    def placed():
        seen.append(window_geometry(window))
        return seen[-1] == want
    try:
        wait_for(f'the window at {want}', placed)
    except Failure:
        raise Failure(f'{name}: the window is {seen[-1]} (x, y, width, height), expected {want}')


def toggle(name, window, resources, filled):
    """F11 makes a window at the desktop's scale, Alt+Enter the filled screen again."""
    desktop = DESKTOP_SCALE[resources.get('Xft.dpi')]
    run(['xdotool', 'windowfocus', '--sync', window, 'key', 'F11'])
    place(f'{name}, F11', window, (0, 0, round(800 * desktop), round(580 * desktop)))
    run(['xdotool', 'windowfocus', '--sync', window, 'key', 'alt+Return'])
    place(f'{name}, Alt+Enter', window, filled)


def message_in_the_middle(name, window, scale, shots):
    """A message box of the friendly match stands over the middle of the screen."""
    run(['xdotool', 'mousemove', '--sync', *map(str, middle(ITEMS['Přátelák'], scale)), 'click', '1'])
    # The screen is built on the first idle moment; give it the time to appear.
    time.sleep(1)
    run(['xdotool', 'mousemove', '--sync', *map(str, middle(HRAT, scale)), 'click', '1'])
    box = wait_for(f'{name}: the message box', lambda: (
        [w for w in game_windows() if w != window] or [None])[0])
    x, y, w, h = window_geometry(box)
    centre = (x + w / 2, y + h / 2)
    # Qt leaves room for a window manager's frame that is not there: some
    # pixels up and to the left of the exact middle.
    check(abs(centre[0] - DESKTOP[0] / 2) < 30 * scale and abs(centre[1] - DESKTOP[1] / 2) < 50 * scale,
          f'{name}: the message box is centred at {centre}, not in the middle of the screen')
    check(w > 200 * scale * 0.9, f'{name}: the message box is {w} pixels wide: not drawn at the scale')
    path = os.path.join(shots, f'hidpi-{name}-message.png')
    run(['import', '-window', 'root', path])
    log(f'  screenshot {path}')
    run(['xdotool', 'windowfocus', '--sync', box, 'key', 'Return'])
    wait_for(f'{name}: the message box to close', lambda: box not in game_windows())
    run(['xdotool', 'mousemove', '--sync', *map(str, middle(ZPET, scale)), 'click', '1'])
    time.sleep(0.5)


def play_case(case, desktop, run_dir, shots):
    name, resources, environment, offers, scale = case
    log(f'{name}: {resources or environment}, 800x600 {"offered" if offers else "not offered"}')
    desktop.set(resources, offers)
    env = dict(os.environ, ASAN_OPTIONS=os.environ.get('ASAN_OPTIONS', 'detect_leaks=0'),
               **environment)
    game = subprocess.Popen([os.path.join(run_dir, 'ventolo')], cwd=run_dir, env=env,
                            preexec_fn=die_with_parent)
    try:
        window = wait_for('the game window', lambda: (game_windows() or [None])[0], timeout=30)
        filled = (0, 0) + DESKTOP
        place(name, window, filled if scale == FILL else (0, 0, 800 * scale, 580 * scale))
        screen = (800, 600) if offers else DESKTOP
        check(screen_size() == screen, f'{name}: the display is {screen_size()}, expected {screen}')

        for item, rect in ITEMS.items():
            x, y, w, h = scaled(rect, scale)
            check(x + w <= screen[0] and y + h <= screen[1], f'{name}: {item} lies off the screen')
            run(['xdotool', 'mousemove', '--sync', str(x + w // 2), str(y + h // 2)])
            wait_for(f'{name}: {item} to turn green under the pointer at its place',
                     lambda: sum(1 for p in pixels(x, y, w, h) if p == HOVER_GREEN) > 20)
        path = os.path.join(shots, f'hidpi-{name}.png')
        run(['import', '-window', 'root', path])
        log(f'  screenshot {path}')
        if scale == FILL:
            toggle(name, window, resources, filled)
        if name == 'fill-no-800x600':
            message_in_the_middle(name, window, scale, shots)

        # The pointer may rest on Konec already; a synced move there would wait for a
        # motion that never comes.
        run(['xdotool', 'mousemove', *map(str, middle(ITEMS['Konec'], scale)), 'click', '1'])
        try:
            code = game.wait(timeout=STEP_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f'{name}: the game did not end after Konec')
        check(code == 0, f'{name}: the game ended with code {code} after Konec')
        check(screen_size() == DESKTOP,
              f'{name}: the display is {screen_size()} after Konec, not {DESKTOP} again')
    finally:
        end_process(game)


def main():
    args = read_command_line(command_line(__doc__, shots=True))

    shots = args.shots or os.environ.get('VENTOLO_E2E_SHOTS') or tempfile.mkdtemp(prefix='ventolo-hidpi-')
    os.makedirs(shots, exist_ok=True)
    run_dir = args.run_dir
    for name in FOREIGN:
        os.environ.pop(name, None)
    os.environ['DBUS_SESSION_BUS_ADDRESS'] = NO_SESSION_BUS

    server = None
    try:
        check(os.access(os.path.join(run_dir, 'ventolo'), os.X_OK), f'no game binary in {run_dir}')
        server, display = start_x_server(DESKTOP)
        os.environ['DISPLAY'] = display
        desktop = Desktop()
        for case in CASES:
            play_case(case, desktop, run_dir, shots)
        log('e2e hidpi: passed')
        return 0
    except Failure as failure:
        log(f'FAILED: {failure}')
        log('e2e hidpi: failed')
        return 1
    finally:
        end_group(server)
        if server is not None:
            os.close(server.display_pipe)


if __name__ == '__main__':
    sys.exit(main())
