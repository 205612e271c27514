#!/usr/bin/python3
"""Plays Ventolo the way a player does, in a private X server.

The game runs in its own Xvfb with a session bus and the accessibility bus; the
script moves the real pointer and presses real keys (xdotool) and reads every
screen back through AT-SPI, the way a screen reader sees it. Colours that the
accessibility tree does not carry (the hover colour of the menu, the marks of a
ticket) are read from the screen itself.

    play.py [--run-dir DIR] [--shots DIR] [--windowed]

DIR is the folder that holds the ventolo binary and data/ (default: build/run).
With --windowed the game is started with --windowed and plays the menu and one
friendly match; the display must keep its size and its RandR configuration
from start to end.
Screenshots go to --shots, else $VENTOLO_E2E_SHOTS, else a new temporary folder.
The exit code is 0 only when every check held.
"""

import argparse
import ctypes
import decimal
import importlib.util
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import time
import traceback

# Nothing here may hang a test run: every wait has its own limit and the whole
# play has this one.
WHOLE_RUN_SECONDS = 240
MATCH_SECONDS = 40          # a match is 90 ticks of 100 ms; generous for sanitizer builds
STEP_SECONDS = 10

DESKTOP_SIZE = (1024, 768)
GAME_SIZE = (800, 600)
WINDOW_SIZE = (800, 580)
HOVER_GREEN = (47, 189, 2)
# Xvfb lists only its start size; this mode is added for the game to switch to.
MODE_800X600 = ['800x600', '40', '800', '840', '968', '1056', '600', '601', '605', '628']
TIPS = ['1', '0', '2', '10', '02']
# A session without a bus, as the tests want, where libdbus finds none and
# launches none: its launcher is forked from a threaded game, and a sanitized
# build's child can hang in that fork, holding the game's lock file.
NO_SESSION_BUS = 'unix:path=/nonexistent/ventolo-no-session-bus'

MARK_COLOURS = {(0, 255, 0): 'green', (255, 0, 0): 'red', (255, 255, 255): 'white'}


def command_line(doc, *, shots=False, inside=False, only=None):
    """The options every end-to-end script shares: --run-dir, and as asked
    --shots, the hidden --inside of a script that runs itself in its own
    session, and --only TEXT to pick the cases whose name holds it."""
    parser = argparse.ArgumentParser(description=doc,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument('--run-dir', default=os.path.join(here, '..', '..', 'build', 'run'))
    if shots:
        parser.add_argument('--shots')
    if inside:
        parser.add_argument('--inside', action='store_true', help=argparse.SUPPRESS)
    if only:
        parser.add_argument('--only', help=f'run only the {only} whose name holds this text')
    return parser


def read_command_line(parser):
    args = parser.parse_args()
    args.run_dir = os.path.abspath(args.run_dir)
    # ctest ends a test with SIGTERM on timeout; the cleanup must still run.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    return args


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def log(message):
    print(message, flush=True)



def ended_cleanly(code, output):
    """Exit status 0, or LeakSanitizer's own stop-the-world tracer crashing
    at exit: a known fault of the sanitizer (it reports no leak then), which
    voids that one leak check but says nothing about the game."""
    if code == 0:
        return True
    tracer_crash = ('Tracer caught signal' in output
                    and 'LeakSanitizer has encountered a fatal error' in output
                    and 'detected memory leaks' not in output)
    if tracer_crash:
        log('  LeakSanitizer\'s tracer crashed at exit (a sanitizer fault, no leak reported); '
            'this leak check is void')
    return tracer_crash

def die_with_parent():
    # A child left behind by a killed test run would hold the display; the
    # kernel ends it when this script goes.
    try:
        ctypes.CDLL('libc.so.6', use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except OSError:
        pass


def end_group(process, grace=3.0):
    """Ends a child started in a session of its own, with everything it started."""
    if process is None:
        return
    try:
        pgid = os.getpgid(process.pid)
    except ProcessLookupError:
        pgid = None
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, grace)):
        if process.poll() is not None and pgid is None:
            break
        try:
            if pgid is not None:
                os.killpg(pgid, sig)
            else:
                process.send_signal(sig)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=wait)
            break
        except subprocess.TimeoutExpired:
            continue
    # Whatever else is left in the group goes too.
    if pgid is not None:
        try:
            os.killpg(pgid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def end_process(process, grace=3.0):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=grace)


def run(command, timeout=STEP_SECONDS, **kwargs):
    try:
        return subprocess.run(command, check=True, timeout=timeout, capture_output=True,
                              text=True, **kwargs).stdout
    except subprocess.CalledProcessError as error:
        raise Failure(f'{" ".join(command)} failed: {error.stderr.strip()}') from None
    except subprocess.TimeoutExpired:
        raise Failure(f'{" ".join(command)} did not finish within {timeout} s') from None


def wait_for(what, probe, timeout=STEP_SECONDS, interval=0.05):
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the tree changes under us while a screen switches
            last_error = error
        if time.monotonic() > deadline:
            detail = f' (last error: {last_error})' if last_error else ''
            raise Failure(f'timed out after {timeout} s waiting for {what}{detail}')
        time.sleep(interval)


def screen_size():
    match = re.search(r'current (\d+) x (\d+)', run(['xrandr', '--current']))
    check(match, 'xrandr did not report the screen size')
    return int(match.group(1)), int(match.group(2))


def pixels(x, y, w, h):
    """The colours of a rectangle of the screen, row by row, as 8-bit RGB."""
    out = run(['import', '-window', 'root', '-depth', '8', '-crop', f'{w}x{h}+{x}+{y}', 'txt:-'])
    return [tuple(int(v) for v in m.groups())
            for m in re.finditer(r'^\d+,\d+: \((\d+),(\d+),(\d+)', out, re.M)]


def randr_config_time():
    """When the display's configuration was last set, as RandR keeps it: a
    switch and a switch back in between, however quick, change it."""
    x11 = ctypes.CDLL('libX11.so.6')
    randr = ctypes.CDLL('libXrandr.so.2')
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    # XRRScreenResources begins with the Time of the last set, then of the last
    # server-side change.
    randr.XRRGetScreenResourcesCurrent.restype = ctypes.POINTER(ctypes.c_ulong)
    randr.XRRGetScreenResourcesCurrent.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    randr.XRRFreeScreenResources.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    check(display, 'cannot open the X display to read its RandR configuration')
    try:
        resources = randr.XRRGetScreenResourcesCurrent(display, x11.XDefaultRootWindow(display))
        check(resources, 'the X server gave no RandR resources')
        stamp = resources[0]
        randr.XRRFreeScreenResources(resources)
        return stamp
    finally:
        x11.XCloseDisplay(display)


class SizeWatch:
    """Every size the display has while the game runs, read every 50 ms."""

    def __init__(self):
        import threading
        self.seen = set()
        self.error = None
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def watch(self):
        while not self.stopping.is_set():
            try:
                self.seen.add(screen_size())
            except Failure as failure:
                self.error = failure
            self.stopping.wait(0.05)

    def stop(self):
        self.stopping.set()
        self.thread.join()
        if self.error:
            raise self.error
        return self.seen


# ---------------------------------------------------------------- outside

def start_x_server(size=DESKTOP_SIZE):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ['Xvfb', '-displayfd', str(write_end), '-noreset', '-nolisten', 'tcp',
         '-screen', '0', f'{size[0]}x{size[1]}x24'],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=True, preexec_fn=die_with_parent)
    os.close(write_end)
    # Xvfb picks a free display itself and writes its number, then a newline.
    # The pipe stays open as long as the server runs: a write into a closed
    # pipe would end the server.
    number = b''
    deadline = time.monotonic() + 20
    while not number.endswith(b'\n') and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 64)
            if not chunk:
                break
            number += chunk
    number = number.decode().strip()
    if not number.isdigit():
        os.close(read_end)
        end_group(server)
        raise Failure('Xvfb did not start')
    server.display_pipe = read_end
    display = f':{number}'
    # The number comes a moment before the server takes connections.
    wait_for(f'Xvfb on {display} to take connections', lambda: subprocess.run(
        ['xrandr', '--current'], env=dict(os.environ, DISPLAY=display), capture_output=True,
        timeout=STEP_SECONDS).returncode == 0)
    return server, display


def outside(args, script=None):
    """Starts a private X server and runs SCRIPT (this one by default) with
    --inside there, in a session bus of its own."""
    script = script or os.path.abspath(__file__)
    shots = args.shots or os.environ.get('VENTOLO_E2E_SHOTS') or tempfile.mkdtemp(prefix='ventolo-e2e-')
    os.makedirs(shots, exist_ok=True)
    run_dir = os.path.abspath(args.run_dir)
    check(os.access(os.path.join(run_dir, 'ventolo'), os.X_OK), f'no game binary in {run_dir}')
    python = sys.executable
    if importlib.util.find_spec('pyatspi') is None:
        python = '/usr/bin/python3'  # pyatspi comes with the system's Python only
    log(f'screenshots: {shots}')

    server = session = None
    started = time.monotonic()
    try:
        server, display = start_x_server()
        env = dict(os.environ, DISPLAY=display)
        env.pop('WAYLAND_DISPLAY', None)
        env.pop('DBUS_SESSION_BUS_ADDRESS', None)
        env.pop('AT_SPI_BUS_ADDRESS', None)
        run(['xrandr', '--newmode', *MODE_800X600], env=env)
        run(['xrandr', '--addmode', 'screen', '800x600'], env=env)
        session = subprocess.Popen(
            ['dbus-run-session', '--', python, script, '--inside',
             '--run-dir', run_dir, '--shots', shots]
            + (['--windowed'] if getattr(args, 'windowed', False) else []),
            env=env, start_new_session=True, preexec_fn=die_with_parent)
        try:
            code = session.wait(timeout=WHOLE_RUN_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f'the play did not finish within {WHOLE_RUN_SECONDS} s')
        log(f'run time {time.monotonic() - started:.1f} s')
        return code
    except Failure as failure:
        log(f'FAILED: {failure}')
        return 1
    finally:
        end_group(session)
        end_group(server)
        if server is not None:
            os.close(server.display_pipe)


# ---------------------------------------------------------------- inside

class Node:
    """One showing object of the game's accessible tree, read once."""

    def __init__(self, acc, pyatspi):
        self.acc = acc
        self.role = acc.getRoleName()
        self.name = acc.name or ''
        states = acc.getState()
        self.enabled = states.contains(pyatspi.STATE_ENABLED)
        self.focused = states.contains(pyatspi.STATE_FOCUSED)
        self.text = None
        if self.role in ('text', 'password text', 'entry'):
            iface = acc.queryText()
            self.text = iface.getText(0, iface.characterCount)
        try:
            ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.x, self.y, self.w, self.h = ext.x, ext.y, ext.width, ext.height
        except NotImplementedError:
            self.x = self.y = self.w = self.h = 0

    @property
    def value(self):
        return self.text if self.text is not None else self.name

    def centre(self):
        return self.x + self.w // 2, self.y + self.h // 2

    def __repr__(self):
        return f'<{self.role} {self.value!r} at {self.x},{self.y} {self.w}x{self.h}>'


class Player:
    def __init__(self, run_dir, shots, windowed=False):
        import pyatspi
        from gi.repository import GLib as glib
        global GLib
        GLib = glib
        self.pyatspi = pyatspi
        self.run_dir = run_dir
        self.shots = shots
        self.windowed = windowed
        # What the display shows while the game runs.
        self.playing_size = DESKTOP_SIZE if windowed else GAME_SIZE
        self.game = None
        self.game_log = None
        self.app = None
        self.window = None
        self.shot_count = 0

    # -- reading the screen

    def find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.game.pid:
                return app
        return None

    def nodes(self):
        """Every showing object of the game, depth first."""
        found = []

        def walk(acc, depth):
            try:
                children = list(acc)
            except GLib.Error:
                return
            for child in children:
                try:
                    if child is None or not child.getState().contains(self.pyatspi.STATE_SHOWING):
                        continue
                    node = Node(child, self.pyatspi)
                except GLib.Error:
                    continue  # gone while the screen changed; the next read sees the new one
                found.append(node)
                walk(child, depth + 1)

        walk(self.app, 0)
        return found

    def find(self, role, value=None, x=None, y=None, nodes=None):
        nodes = self.nodes() if nodes is None else nodes
        return [n for n in nodes if n.role == role and (value is None or value in (n.name, n.value))
                and (x is None or n.x == x) and (y is None or n.y == y)]

    def one(self, role, value=None, x=None, y=None, nodes=None):
        hits = self.find(role, value, x, y, nodes)
        where = f' at {x},{y}' if x is not None or y is not None else ''
        check(len(hits) == 1, f'expected one {role} {value!r}{where} on screen, found {hits}')
        return hits[0]

    def wait_one(self, role, value=None, x=None, y=None, timeout=STEP_SECONDS):
        return wait_for(f'{role} {value!r} on screen',
                        lambda: (self.find(role, value, x, y) or [None])[0], timeout)

    def label_at(self, x, y, nodes=None):
        return shown_text(self.one('label', x=x, y=y, nodes=nodes).name)

    def focused(self):
        hits = [n for n in self.nodes() if n.focused]
        return hits[0] if len(hits) == 1 else None

    def pixels(self, x, y, w, h):
        return pixels(x, y, w, h)

    def shot(self, name):
        self.shot_count += 1
        path = os.path.join(self.shots, f'{self.shot_count:02d}-{name}.png')
        run(['import', '-window', 'root', path])
        log(f'  screenshot {path}')

    # -- acting like a player

    def focus_window(self, window=None):
        run(['xdotool', 'windowfocus', '--sync', window or self.window])

    def click(self, node):
        x, y = node.centre()
        run(['xdotool', 'mousemove', '--sync', str(x), str(y), 'click', '1'])

    def hover(self, x, y):
        run(['xdotool', 'mousemove', '--sync', str(x), str(y)])

    def keys(self, *names):
        self.focus_window()
        run(['xdotool', 'key', '--delay', '30', *names])

    def type_into(self, box, text):
        self.click(box)
        self.keys('ctrl+a')
        run(['xdotool', 'type', '--delay', '30', text])
        wait_for(f'{box.name} to read {text!r}',
                 lambda: self.one('text', x=box.x, y=box.y).text == text)

    def read_message(self, expected):
        """The game's message with this text, in a box titled Ventolo."""
        message = wait_for(f'the message "{expected}"',
                           lambda: (self.find('label', expected) or [None])[0])
        dialogs = [n for n in self.nodes() if n.role in ('alert', 'dialog')]
        check(dialogs and dialogs[0].name == 'Ventolo',
              f'the message "{expected}" is not in a box titled Ventolo: {dialogs}')
        return message

    def dismiss_message(self, expected):
        """Reads the game's message box, then closes it with Enter."""
        message = self.read_message(expected)
        boxes = [w for w in game_windows() if w != self.window]
        check(len(boxes) == 1, f'expected one message window besides the game, found {boxes}')
        self.focus_window(boxes[0])
        run(['xdotool', 'key', 'Return'])
        wait_for('the message box to close', lambda: not self.find('label', expected))
        return message

    # -- the play

    def start(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
        env.pop('QT_QPA_PLATFORM', None)
        command = [os.path.join(self.run_dir, 'ventolo')] + (['--windowed'] if self.windowed else [])
        self.game_log = tempfile.TemporaryFile('w+')
        self.game = subprocess.Popen(command, cwd=self.run_dir, stderr=self.game_log,
                                     env=env, preexec_fn=die_with_parent)
        self.window = wait_for('the game window', lambda: (game_windows() or [None])[0], timeout=30)
        self.app = wait_for('the game on the accessibility bus', self.find_app, timeout=30)
        # Without a window manager the window stays where Qt put it; keep the
        # game's own coordinates equal to the screen's.
        run(['xdotool', 'windowmove', '--sync', self.window, '0', '0'])
        self.focus_window()

    def check_controls_named(self, nodes, screen):
        for n in nodes:
            if n.role in ('push button', 'combo box', 'text'):
                check(n.name, f'{screen}: a {n.role} at {n.x},{n.y} has no accessible name')
            if n.role == 'push button':
                check(n.acc.queryAction().nActions > 0,
                      f'{screen}: the button {n.name!r} cannot be pressed through AT-SPI')

    def check_tab_order(self, screen, expected):
        self.focus_window()
        start = wait_for(f'{screen}: a focused control', self.focused)
        seen = [start.name]
        for _ in expected[1:] + expected[:1]:
            before = self.focused()
            self.keys('Tab')
            now = wait_for(f'{screen}: focus to move on from {seen[-1]!r}',
                           lambda: (lambda f: f if f is not None and f.acc != before.acc else None)(self.focused()))
            seen.append(now.name)
        check(seen == expected + expected[:1],
              f'{screen}: Tab goes {seen}, expected {expected + expected[:1]}')

    def menu(self):
        log('menu')
        size = screen_size()
        check(size == self.playing_size, f'the display is {size} while the game runs, not {self.playing_size}')
        self.check_window_size()
        if not self.windowed:
            # In the switched display mode F11 does nothing; looked at once the
            # menu has been played with.
            self.keys('F11')
        nodes = wait_for('the menu', lambda: (lambda ns: ns if self.find('push button', 'Konec', nodes=ns) else None)(self.nodes()))
        items = {name: self.one('push button', name, nodes=nodes) for name in ('Tiket', 'Přátelák', 'Autoři', 'Konec')}
        check(items['Tiket'].y < items['Přátelák'].y < items['Autoři'].y < items['Konec'].y,
              'the menu items are not in the order Tiket, Přátelák, Autoři, Konec')
        self.check_controls_named(nodes, 'menu')

        def green(item):
            return sum(1 for p in self.pixels(item.x, item.y, item.w, item.h) if p == HOVER_GREEN)

        self.hover(*items['Přátelák'].centre())
        wait_for('Přátelák to turn green under the pointer', lambda: green(items['Přátelák']) > 20)
        for name in ('Tiket', 'Autoři', 'Konec'):
            check(green(items[name]) == 0, f'{name} is green while the pointer is on Přátelák')
        self.shot('menu')
        self.hover(60, 60)
        wait_for('Přátelák to lose the green once the pointer leaves',
                 lambda: green(items['Přátelák']) == 0)

        self.click(items['Autoři'])
        close = self.wait_one('push button', 'Zavřít')
        check((close.x, close.y) == (192 + 384, 80 + 8),
              f'the authors panel is not shown at the top 80: its X is at {close.x},{close.y}')
        nodes = self.nodes()
        check(any('Ventolo' in n.name for n in self.find('label', nodes=nodes)),
              'the authors panel shows no credits')
        self.check_controls_named(nodes, 'authors panel')
        self.shot('authors')
        self.click(close)
        wait_for('the authors panel to close', lambda: not self.find('push button', 'Zavřít'))
        self.check_window_size()
        check(screen_size() == self.playing_size, f'the display is {screen_size()} after F11')

    def check_window_size(self):
        geometry = run(['xdotool', 'getwindowgeometry', self.window])
        check(f'Geometry: {WINDOW_SIZE[0]}x{WINDOW_SIZE[1]}' in geometry,
              f'the game window is not {WINDOW_SIZE[0]}x{WINDOW_SIZE[1]}: {geometry}')

    def friendly(self):
        log('friendly match')
        self.click(self.one('push button', 'Přátelák'))
        play = self.wait_one('push button', 'Hrát')
        nodes = wait_for('the odds of the friendly match',
                         lambda: (lambda ns: ns if all(self.label_at(432, 400 + 24 * i, ns) for i in range(5)) else None)(self.nodes()))
        self.check_controls_named(nodes, 'friendly')
        for caption in ('TIP:', 'SÁZKA:', 'Kč'):
            self.one('label', caption, nodes=nodes)
        outcomes = [self.one('radio button', x=392, y=400 + 24 * i, nodes=nodes) for i in range(5)]
        tips = [o.name.split(',')[0] for o in outcomes]
        check(tips == TIPS, f'the outcomes read {[o.name for o in outcomes]}')
        odds = [float(self.label_at(432, o.y, nodes).replace(',', '.')) for o in outcomes]
        home, away = self.label_at(208, 144, nodes), self.label_at(400, 144, nodes)
        check(home and away and home != away, f'the clubs read {home!r} and {away!r}')
        balance = parse_amount(self.label_at(144, 416, nodes))
        check(balance == 100, f'a new friendly match starts with {balance} Kč, not 100')
        self.check_tab_order('friendly', ['Sázka'] + [o.name for o in outcomes] + [
            'Hrát', '<- zpět', f'Znak klubu {home}', f'Znak klubu {away}', 'Minuta 0', 'další ->'])

        self.click(play)
        self.dismiss_message('zapomněl si zadat tvůj tip')
        pick = min(range(5), key=lambda i: odds[i])
        self.click(outcomes[pick])
        wait_for('the TIP: field to show the chosen outcome',
                 lambda: self.label_at(264, 464) == tips[pick])
        stake_box = self.one('text', 'Sázka')
        self.type_into(stake_box, '5')
        self.click(play)
        self.dismiss_message('Minimální vklad je 10 Kč')
        stake = 15
        self.type_into(stake_box, str(stake))
        self.click(play)
        wait_for('the stake to leave the balance',
                 lambda: parse_amount(self.label_at(144, 416)) == balance - stake)
        nodes = self.nodes()
        for name in ('Hrát', '<- zpět', 'další ->'):
            check(not self.one('push button', name, nodes=nodes).enabled, f'{name} stays enabled during the match')
        check(not self.one('text', 'Sázka', nodes=nodes).enabled, 'the stake can be changed during the match')

        wait_for('the final whistle of the friendly match',
                 lambda: self.one('push button', 'další ->').enabled, timeout=MATCH_SECONDS)
        nodes = self.nodes()
        self.shot('friendly-whistle')
        clock = self.label_at(360, 184, nodes)
        check(clock == '90', f'the clock shows {clock!r} at the final whistle')
        goals = int(self.label_at(264, 184, nodes)), int(self.label_at(456, 184, nodes))
        shown = self.label_at(144, 416, nodes)
        expected = settled(balance - stake, stake, odds[pick], wins(tips[pick], *goals))
        log(f'  {home} - {away} {goals[0]}:{goals[1]}, tip {tips[pick]} at {odds[pick]}, '
            f'stake {stake}: balance {shown}')
        check(parse_amount(shown) == expected,
              f'after {goals[0]}:{goals[1]} on tip {tips[pick]} at odds {odds[pick]} with stake '
              f'{stake} from {balance} the balance shows {shown}, expected {format_amount(expected)}')
        check(self.one('push button', '<- zpět', nodes=nodes).enabled, '<- zpět stays disabled after the match')

        self.click(self.one('push button', 'další ->', nodes=nodes))
        wait_for('the next match to start from 0:0 with new odds', lambda: (
            self.label_at(264, 184) == '0' and self.label_at(456, 184) == '0' and self.label_at(432, 400)
            and self.one('push button', 'Hrát').enabled))
        nodes = self.nodes()
        check(parse_amount(self.label_at(144, 416, nodes)) == expected, 'the balance did not carry over to the next match')
        check(self.one('text', 'Sázka', nodes=nodes).text == '0', 'the stake of the next match is not reset to 0')
        self.click(self.one('push button', '<- zpět', nodes=nodes))
        self.wait_one('push button', 'Konec')

    def ticket(self):
        log('ticket')
        self.click(self.one('push button', 'Tiket'))
        self.wait_one('push button', 'OK')
        nodes = wait_for('the odds of the ticket',
                         lambda: (lambda ns: ns if all(self.label_at(376 + 40 * c, 216 + 48 * r, ns)
                                                       for r in range(8) for c in range(5)) else None)(self.nodes()))
        self.check_controls_named(nodes, 'ticket')
        rows = []
        for r in range(8):
            y = 216 + 48 * r
            rows.append({
                'y': y,
                'home': self.label_at(104, y, nodes),
                'away': self.label_at(216, y, nodes),
                'odds': [float(self.label_at(376 + 40 * c, y, nodes).replace(',', '.')) for c in range(5)],
                'combo': self.one('combo box', 'Tip nezvolen', x=320, y=y, nodes=nodes),
            })
            check(rows[-1]['home'] and rows[-1]['away'], f'row {r + 1} shows no clubs')
        for i, head in enumerate(['1', '0', '2', '10', '02']):
            check(self.label_at(376 + 40 * i, 184, nodes) == head, f'the odds column {i + 1} is not headed {head}')
        account = parse_amount(self.label_at(608, 312, nodes))
        check(account == 100, f'a new ticket starts with {account} Kč, not 100')
        self.check_tab_order('ticket', ['<- zpět', 'Sázka', 'OK'] + ['Tip nezvolen'] * 8
                             + ['Spočítat celkový kurz', 'další ->'])

        # The favourite double chance on the first rows; the rest stay without a tip.
        tipped = 5
        names = TIPS
        for r, row in enumerate(rows):
            row['tip'] = None
            if r < tipped:
                row['tip'] = 3 if row['odds'][3] <= row['odds'][4] else 4
        # One key alone into a list without a tip must pick that very item.
        rows[3]['tip'] = 0 if rows[3]['odds'][0] <= rows[3]['odds'][2] else 2
        # The first by the mouse from the open list; the next ones typed into
        # the list opened with Alt+Down; the last one with the arrow keys.
        self.click(rows[0]['combo'])
        item = wait_for('the open list of tips',
                        lambda: ([n for n in self.find('list item')  # read with its odds: "10, kurz 1,4"
                                  if n.name.split(',')[0] == names[rows[0]['tip']]] or [None])[0])
        # The items report the width of the widest column of the view, more than
        # the list is wide; aim inside the list.
        popup = self.one('list')
        run(['xdotool', 'mousemove', '--sync', str(popup.x + popup.w // 2), str(item.y + item.h // 2),
             'click', '1'])
        wait_for('the list to close', lambda: not self.find('list item'))
        for r in range(1, tipped):
            self.keys('Tab')
            wait_for(f'tip {r + 1} to take the focus',
                     lambda: getattr(self.focused(), 'y', None) == rows[r]['y'])
            if r < tipped - 1:
                self.keys('alt+Down')
                wait_for('the open list of tips', lambda: self.find('list item'))
                # The open list holds the keyboard: no focusing of the window.
                run(['xdotool', 'type', '--delay', '30', names[rows[r]['tip']]])
                run(['xdotool', 'key', 'Return'])
                wait_for('the list to close', lambda: not self.find('list item'))
            else:
                self.keys(*['Down'] * (rows[r]['tip'] + 1))
        for r, row in enumerate(rows):
            want = names[row['tip']] if row['tip'] is not None else ''
            wait_for(f'tip {r + 1} to read {want!r}', lambda: combo_choice(self, row['combo']) == want)

        total = 1.0
        for row in rows:
            if row['tip'] is not None:
                total = float('%.15g' % (total * row['odds'][row['tip']]))
        # Shown as a player rounds the carried product by hand: halves up.
        shown = decimal.Decimal('%.15g' % total).quantize(decimal.Decimal('0.01'),
                                                          rounding=decimal.ROUND_HALF_UP)
        total_text = str(shown).replace('.', ',')
        # "?" is pressed the way assistive technology presses a button.
        question = self.one('push button', 'Spočítat celkový kurz')
        question.acc.queryAction().doAction(0)
        wait_for(f'the total odds to read {total_text}', lambda: self.label_at(712, 400) == total_text)
        self.shot('ticket-before-stake')

        stake_box = self.one('text', 'Sázka')
        self.type_into(stake_box, '5')
        self.click(self.one('push button', 'OK'))
        self.dismiss_message('Minimální vklad je 10 Kč')
        stake = 30
        self.type_into(stake_box, str(stake))
        self.keys('Tab')
        wait_for('OK to take the focus', lambda: getattr(self.focused(), 'name', None) == 'OK')
        self.keys('space')
        play = self.wait_one('push button', 'Hrát')
        nodes = self.nodes()
        check(not self.find('push button', 'OK', nodes=nodes), 'OK stays on screen after the stake is accepted')
        check(parse_amount(self.label_at(608, 312, nodes)) == account - stake, 'the stake did not leave the account')
        check(self.label_at(712, 400, nodes) == total_text, 'the total odds changed when the stake was accepted')
        for row in rows:
            check(not self.one('combo box', x=320, y=row['y'], nodes=nodes).enabled,
                  f'the tip of {row["home"]} - {row["away"]} can still be changed')
        check(not self.one('push button', 'další ->', nodes=nodes).enabled, 'další -> is enabled on a running ticket')

        all_right = True
        for r, row in enumerate(rows):
            self.click(play)
            back = self.wait_one('push button', '<- zpět', x=608, y=480)
            nodes = self.nodes()
            check(self.label_at(224, 152, nodes) == row['home'] and self.label_at(416, 152, nodes) == row['away'],
                  f'match {r + 1} is not {row["home"]} - {row["away"]}')
            wait_for(f'the final whistle of match {r + 1}',
                     lambda: self.one('push button', '<- zpět', x=608, y=480).enabled, timeout=MATCH_SECONDS)
            nodes = self.nodes()
            if r == 0:
                self.shot('ticket-match-whistle')
            goals = int(self.label_at(280, 192, nodes)), int(self.label_at(472, 192, nodes))
            check(self.label_at(376, 192, nodes) == '90', f'match {r + 1} did not end at 90')
            self.click(back)
            wait_for('the ticket', lambda: self.find('label', 'celkový kurz:'))
            wait_for(f'the score of match {r + 1} on the ticket',
                     lambda: self.label_at(104, row['y']).endswith(')'))
            nodes = self.nodes()
            home = self.label_at(104, row['y'], nodes)
            away = self.label_at(216, row['y'], nodes)
            check((home, away) == (f'{row["home"]}({goals[0]})', f'{row["away"]}({goals[1]})'),
                  f'row {r + 1} reads {home} - {away} after {goals[0]}:{goals[1]}')
            mark = self.mark(row['y'])
            if row['tip'] is None:
                want = 'white'
            else:
                want = 'green' if wins(names[row['tip']], *goals) else 'red'
            log(f'  {home} - {away}, tip {names[row["tip"]] if row["tip"] is not None else "-"}: {mark}')
            check(mark == want, f'row {r + 1} ({goals[0]}:{goals[1]}, tip '
                                f'{names[row["tip"]] if row["tip"] is not None else "none"}) is marked {mark}, expected {want}')
            all_right = all_right and want != 'red'
            played = self.find('push button', 'Hrát')
            if r < 7:
                check(played and played[0].enabled, f'Hrát is not offered after match {r + 1}')
                play = played[0]
            else:
                check(not played or not played[0].enabled, 'Hrát is still offered after the eighth match')

        nodes = self.nodes()
        shown = self.label_at(608, 312, nodes)
        # The game pays with the two-decimal total it shows, not with the
        # unrounded product of the odds.
        shown_total = self.label_at(712, 400, nodes)
        expected = (settled(account - stake, stake, parse_amount(shown_total), True) if all_right
                    else account - stake)
        log(f'  ticket {"won" if all_right else "lost"} at total odds {shown_total}, stake {stake}: account {shown}')
        check(parse_amount(shown) == expected,
              f'the ticket was {"right" if all_right else "wrong"} at total odds {shown_total} with stake {stake} '
              f'from {account}: the account shows {shown}, expected {format_amount(expected)}')
        check(self.one('push button', 'další ->', nodes=nodes).enabled, 'další -> stays disabled on a settled ticket')
        self.shot('ticket-settled')
        self.click(self.one('push button', '<- zpět', nodes=nodes))
        self.wait_one('push button', 'Konec')

    def mark(self, y):
        # The square is 17 x 17 with a one-pixel border; its middle is the mark.
        colour = self.pixels(88, y + 8, 1, 1)[0]
        return MARK_COLOURS.get(colour, str(colour))

    def leave(self):
        log('leaving')
        self.click(self.one('push button', 'Konec'))
        try:
            code = self.game.wait(timeout=STEP_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure('the game did not end after Konec')
        self.game_log.seek(0)
        output = self.game_log.read()
        check(ended_cleanly(code, output), f'the game ended with code {code} after Konec:\n{output}')
        size = screen_size()
        check(size == DESKTOP_SIZE, f'the display is {size} after Konec, not {DESKTOP_SIZE} again')


def game_windows():
    # xdotool exits with 1 when nothing matches yet.
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Ventolo$'],
                           capture_output=True, text=True, timeout=STEP_SECONDS)
    return found.stdout.split()


def combo_choice(player, combo):
    """The tip a screen reader announces for a list. Qt names a list by its
    current item; a list without one reads "Tip nezvolen"."""
    name = player.one('combo box', x=combo.x, y=combo.y).name
    return name if name in TIPS else ''


# A screen reader reads a figure with its meaning ("Konto 100 Kč"); what the
# label shows is the figure itself.
SHOWN_FIGURES = [r'Domácí: (.*)', r'Hosté: (.*)', r'Góly domácích (\d+)', r'Góly hostů (\d+)',
                 r'Konto (.*) Kč', r'(?:Zápas \d, )?[Kk]urz na \S+: (.*)', r'celkový kurz (.*)',
                 r'Tip nezvolen()', r'Tip (\S+)', r'Minuta (\d+)', r'Zápas \d: (.+) – .+?, (?:bez tipu|tip .*)']


def shown_text(name):
    for pattern in SHOWN_FIGURES:
        match = re.fullmatch(pattern, name)
        if match:
            return match.group(1)
    return name


def wins(tip, home, away):
    return {'1': home > away, '0': home == away, '2': home < away,
            '10': home >= away, '02': home <= away}[tip]


def parse_amount(text):
    check(re.fullmatch(r'-?\d+(,\d+)?', text or ''), f'{text!r} is not an amount')
    return float(text.replace(',', '.'))


def format_amount(value):
    return ('%.0f' % value if value == int(value) else '%.15g' % value).replace('.', ',')


def settled(balance, stake, odds, won):
    """The balance after a bet: the winnings are added as shown, then rounded half to even."""
    paid = float('%.15g' % (balance + stake * odds)) if won else balance
    return float(round(paid))


def start_accessibility_bus():
    """The accessibility bus of the session bus this runs in."""
    launcher = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for('the accessibility bus', lambda: 'true' in run(
        ['dbus-send', '--session', '--print-reply', '--dest=org.freedesktop.DBus', '/',
         'org.freedesktop.DBus.NameHasOwner', 'string:org.a11y.Bus']))
    return launcher


def inside_session(name, make_player, play):
    """Starts the accessibility bus, then the game through MAKE_PLAYER(), and
    runs PLAY(player); the exit code is 0 only when every check held."""
    launcher = None
    player = None
    passed = False
    try:
        launcher = start_accessibility_bus()
        player = make_player()
        play(player)
        passed = True
    except Exception as failure:
        if not isinstance(failure, Failure):
            traceback.print_exc()
        log(f'FAILED: {failure}')
        if player is not None and player.game is not None and player.game.poll() is None:
            try:
                player.shot('failure')
            except Exception:
                pass
    finally:
        if player is not None:
            end_process(player.game)
            if not passed and player.game_log is not None:
                player.game_log.seek(0)
                log(f'the game said:\n{player.game_log.read()}')
        end_process(launcher)
    log(f'{name}: passed' if passed else f'{name}: failed')
    return 0 if passed else 1


def inside(args):
    def play(player):
        if args.windowed:
            configured = randr_config_time()
            watch = SizeWatch()
        player.start()
        player.menu()
        player.friendly()
        if not args.windowed:
            player.ticket()
        player.leave()
        if args.windowed:
            seen = watch.stop()
            check(seen == {DESKTOP_SIZE}, f'the display took the sizes {sorted(seen)} during a windowed game')
            check(randr_config_time() == configured, 'the display configuration was set during a windowed game')
            log(f'  the display stayed at {DESKTOP_SIZE[0]}x{DESKTOP_SIZE[1]}')

    return inside_session('e2e play', lambda: Player(args.run_dir, args.shots, args.windowed), play)


def main():
    parser = command_line(__doc__, shots=True, inside=True)
    parser.add_argument('--windowed', action='store_true',
                        help='play windowed: the menu and one friendly match at the desktop size')
    args = read_command_line(parser)
    return inside(args) if args.inside else outside(args)


if __name__ == '__main__':
    sys.exit(main())
