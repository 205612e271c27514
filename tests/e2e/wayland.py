#!/usr/bin/python3
"""Plays Ventolo in weston, natively on Wayland and through Xwayland.

Weston runs nested in a private Xvfb (its X11 backend, pixman renderer), so
that the real pointer and keyboard of that X server (xdotool) reach the game
through the compositor, natively as well as through Xwayland; a headless
weston has no seat. Where the display cannot be switched to 800 x 600 the
game fills the output: the page as large as it fits, centred on black, drawn
at the output's pixels, every click landing where the player sees it.

    wayland.py [--run-dir DIR] [--shots DIR]

The cases, each with its screenshot:
  native      the filled screen; hover and clicks at the scaled places; F11
              and Alt+Enter toggle the 800 x 580 window; a second start
              ends at once; SIGTERM ends the game with status 0
  windowed    --windowed through Xwayland stays an 800 x 580 window; SIGHUP
  xwayland    the filled screen; a friendly match played by clicks at the
              scaled places, the payout checked; "Konec"; no display mode
              set, no guard started
  scale-2     the compositor at scale 2: the same picture, drawn at the
              device's pixels (text edges sharper than the 1x picture scaled);
              SIGINT

DIR is the folder that holds the ventolo binary and data/ (default: build/run).
The exit code is 0 only when every check held.
"""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play import (HOVER_GREEN, STEP_SECONDS, Failure, Player, check, command_line,  # noqa: E402
                  die_with_parent, end_group, end_process, ended_cleanly, log, read_command_line,
                  run, start_accessibility_bus, start_x_server, wait_for)

OUTPUT = (1920, 1080)
PAGE = (800, 580)
WHOLE_RUN_SECONDS = 300
START_SECONDS = 30
SOCKET = 'ventolo-e2e'
# The menu items where the layout puts them: x, y, width, height.
PRATELAK = (288, 296, 185, 41)
KONEC = (320, 376, 121, 41)
# Settings of the test's own session that would change what the cases mean.
FOREIGN = ['WAYLAND_DISPLAY', 'XDG_SESSION_TYPE', 'QT_QPA_PLATFORM', 'QT_SCALE_FACTOR',
           'QT_SCREEN_SCALE_FACTORS', 'QT_FONT_DPI', 'QT_ENABLE_HIGHDPI_SCALING',
           'QT_WAYLAND_DISABLE_WINDOWDECORATION', 'AT_SPI_BUS_ADDRESS']


def fill_scale(output):
    return min(output[0] / PAGE[0], output[1] / PAGE[1])


class Weston:
    """A weston nested in a private Xvfb, with Xwayland."""

    def __init__(self, output, scale=1):
        self.output = output        # in the compositor's logical units
        self.scale = scale
        self.pixels = (output[0] * scale, output[1] * scale)
        self.server, self.host = start_x_server(self.pixels)
        self.runtime = tempfile.mkdtemp(prefix='ventolo-weston-')
        os.chmod(self.runtime, 0o700)
        self.log_path = os.path.join(self.runtime, 'weston.log')
        env = dict(os.environ, DISPLAY=self.host, XDG_RUNTIME_DIR=self.runtime)
        self.process = subprocess.Popen(
            ['weston', '--backend=x11-backend.so', '--use-pixman', '--no-config',
             f'--width={output[0]}', f'--height={output[1]}', f'--scale={scale}',
             '--xwayland', '--debug', f'--socket={SOCKET}', '--idle-time=0',
             f'--log={self.log_path}'],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=die_with_parent)
        listening = wait_for('weston and its Xwayland', lambda: re.search(
            r'xserver listening on display (:\d+)', self.read_log()), timeout=START_SECONDS)
        self.xwayland = listening.group(1)
        wait_for('the Wayland socket', lambda: os.path.exists(os.path.join(self.runtime, SOCKET)))
        # Weston's X11 backend turns the X pointer's moves into relative
        # motion: pressing it into two corners brings both to the same place.
        self.pointer = None
        for x, y in ((0, 0), (self.pixels[0] - 1, self.pixels[1] - 1), (0, 0)):
            self.move(x, y)
            time.sleep(0.1)
        self.park()

    def park(self):
        """The pointer out of the way of the pictures' checks: in the black
        beside the page, off the columns that are looked at."""
        self.move(self.pixels[0] // 16, self.pixels[1] // 2)

    def move(self, x, y):
        # A synced move to where the pointer rests would wait for a motion
        # that never comes.
        if (x, y) != self.pointer:
            self.xdotool('mousemove', '--sync', str(x), str(y))
            self.pointer = (x, y)

    def read_log(self):
        try:
            with open(self.log_path, errors='replace') as log_file:
                return log_file.read()
        except FileNotFoundError:
            return ''

    def xdotool(self, *args):
        return run(['xdotool', *args], env=dict(os.environ, DISPLAY=self.host))

    def game_env(self, platform):
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET,
                   XDG_SESSION_TYPE='wayland', QT_QPA_PLATFORM=platform,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', VENTOLO_E2E_MARK=self.runtime,
                   ASAN_OPTIONS=os.environ.get('ASAN_OPTIONS', 'detect_leaks=0'))
        if platform == 'xcb':
            env['DISPLAY'] = self.xwayland
        else:
            env.pop('DISPLAY', None)
        return env

    def screenshot(self, path):
        """The compositor's own picture of its output, at the device's pixels."""
        before = set(os.listdir(self.runtime))
        run(['weston-screenshooter'], cwd=self.runtime,
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET))
        taken = [n for n in os.listdir(self.runtime) if n.endswith('.png') and n not in before]
        check(len(taken) == 1, f'weston-screenshooter left {taken}')
        shutil.move(os.path.join(self.runtime, taken[0]), path)
        log(f'  screenshot {path}')
        return path

    def stop(self):
        end_group(self.process)
        end_group(self.server)
        os.close(self.server.display_pipe)
        shutil.rmtree(self.runtime, ignore_errors=True)


def marked_processes(mark):
    """The processes started with this weston's mark: the game and all it started."""
    found = []
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{pid}/environ', 'rb') as environ:
                if f'VENTOLO_E2E_MARK={mark}'.encode() in environ.read().split(b'\0'):
                    with open(f'/proc/{pid}/cmdline', 'rb') as cmdline:
                        found.append((int(pid), cmdline.read().split(b'\0')[0].decode()))
        except OSError:
            continue
    return [(pid, cmd) for pid, cmd in found if not is_zombie(pid)]


def is_zombie(pid):
    try:
        with open(f'/proc/{pid}/stat') as stat:
            return stat.read().rsplit(')', 1)[1].split()[0] == 'Z'
    except OSError:
        return True


def png_pixels(path, x, y, w, h):
    out = run(['convert', path, '-crop', f'{w}x{h}+{x}+{y}', '-depth', '8', 'txt:-'])
    return [tuple(int(v) for v in m.groups())
            for m in re.finditer(r'^\d+,\d+: \((\d+),(\d+),(\d+)', out, re.M)]


def check_filled(path, output_pixels, name):
    """The page spans the output's full height (or width), centred, black beside it."""
    factor = fill_scale(output_pixels)
    width, height = round(PAGE[0] * factor), round(PAGE[1] * factor)
    left, top = (output_pixels[0] - width) // 2, (output_pixels[1] - height) // 2
    black = (0, 0, 0)
    # Two pixels of slack at each edge of the page for the rounding of the scale.
    if left > 4:
        for x in (0, left - 3, output_pixels[0] - left + 2, output_pixels[0] - 1):
            column = png_pixels(path, x, 0, 1, output_pixels[1])
            check(all(p == black for p in column), f'{name}: the column {x} beside the page is not black')
    if top > 4:
        for y in (0, top - 3, output_pixels[1] - top + 2, output_pixels[1] - 1):
            row = png_pixels(path, 0, y, output_pixels[0], 1)
            check(all(p == black for p in row), f'{name}: the row {y} beside the page is not black')
    # The page itself reaches every edge of its scaled rectangle.
    for x, y in ((left + 3, top + 3), (left + width - 4, top + 3), (left + 3, top + height - 4),
                 (left + width - 4, top + height - 4)):
        check(png_pixels(path, x, y, 1, 1)[0] != black, f'{name}: the page does not reach {x},{y}')


class ScaledPlayer(Player):
    """A player who sees the page scaled: the accessible tree speaks in the
    game's page pixels, the pointer moves in the output's pixels."""

    def __init__(self, run_dir, shots, weston, platform, windowed=False):
        super().__init__(run_dir, shots, windowed)
        self.weston = weston
        self.platform = platform
        self.name = 'xwayland' if platform == 'xcb' else 'native'
        self.origin = (0, 0)        # the page's corner in the game's logical pixels
        self.factor = 1.0           # output pixels per logical pixel
        self.messages_seen = 0

    # -- the game

    def start(self, args=()):
        self.game_log = tempfile.TemporaryFile('w+')
        self.game = subprocess.Popen([os.path.join(self.run_dir, 'ventolo'), *args],
                                     cwd=self.run_dir, stderr=self.game_log,
                                     env=self.weston.game_env(self.platform),
                                     preexec_fn=die_with_parent)
        self.app = wait_for('the game on the accessibility bus', self.find_app, timeout=START_SECONDS)
        self.wait_one('push button', 'Konec', timeout=START_SECONDS)

    def find_app(self):
        # The games before this one may linger in the registry for a moment,
        # and asking a gone one fails.
        for app in self.pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.game.pid:
                    return app
            except Exception:
                continue
        return None

    def top(self):
        """The game window's extents, in the game's logical pixels."""
        windows = [c for c in self.app if c is not None]
        check(windows, 'the game shows no window on the accessibility bus')
        ext = windows[0].queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return ext.x, ext.y, ext.width, ext.height

    def measure(self, filled):
        """Where the page lies: in a filled window the logical window is the
        output divided by the fill scale; in a window one logical pixel is one."""
        if filled:
            self.factor = fill_scale(self.weston.output) * self.weston.scale
            want_h = round(self.weston.output[1] * self.weston.scale / self.factor)
            wait_for(f'{self.name}: the window to fill the output',
                     lambda: self.top()[3] == want_h and self.top()[2] >= PAGE[0])
        else:
            self.factor = self.weston.scale
            wait_for(f'{self.name}: the 800 x 580 window', lambda: self.top()[2:] == PAGE)
        _, _, w, h = self.top()
        self.origin = ((w - PAGE[0]) // 2, (h - PAGE[1]) // 2)

    def nodes(self):
        found = super().nodes()
        for node in found:
            node.x -= self.origin[0]
            node.y -= self.origin[1]
        return found

    def ended(self):
        try:
            code = self.game.wait(timeout=STEP_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f'{self.name}: the game did not end')
        self.game_log.seek(0)
        output = self.game_log.read()
        check(ended_cleanly(code, output), f'{self.name}: the game ended with code {code}:\n{output}')
        try:
            wait_for('nothing of the game left running',
                     lambda: not marked_processes(self.weston.runtime))
        except Failure:
            raise Failure(f'{self.name}: left running: {marked_processes(self.weston.runtime)}')

    # -- the pointer and the keys, in output pixels

    def on_output(self, x, y):
        return (round((self.origin[0] + x) * self.factor),
                round((self.origin[1] + y) * self.factor))

    def click(self, node):
        self.weston.move(*self.on_output(*node.centre()))
        self.weston.xdotool('click', '1')

    def hover(self, x, y):
        self.weston.move(*self.on_output(x, y))

    def keys(self, *names):
        self.weston.xdotool('key', '--delay', '30', *names)

    def focus_window(self, window=None):
        pass  # the compositor gives the keyboard to the window clicked last

    def type_into(self, box, text):
        self.click(box)
        self.keys('ctrl+a')
        self.weston.xdotool('type', '--delay', '30', text)
        wait_for(f'{box.name} to read {text!r}',
                 lambda: self.one('text', x=box.x, y=box.y).text == text)

    def shot_filled(self, name):
        """A picture of the filled output, once the game has drawn it."""
        deadline = time.monotonic() + STEP_SECONDS
        while True:
            path = self.shot(name)
            try:
                check_filled(path, self.weston.pixels, self.name)
                return path
            except Failure:
                if time.monotonic() > deadline:
                    raise
                self.shot_count -= 1
                time.sleep(0.3)

    def shot(self, name):
        self.shot_count += 1
        return self.weston.screenshot(os.path.join(self.shots, f'{self.name}-{self.shot_count:02d}-{name}.png'))

    def dismiss_message(self, expected):
        message = self.read_message(expected)
        if not self.messages_seen:
            self.shot('message')
        self.messages_seen += 1
        # Where the box goes is the compositor's choice, through Xwayland too.
        self.keys('Return')
        wait_for('the message box to close', lambda: not self.find('label', expected))
        # The keyboard goes back to the game once the compositor says so.
        wait_for('the game window to take the keyboard back', self.window_active)
        return message

    def window_active(self):
        windows = [c for c in self.app if c is not None]
        return windows and windows[0].getState().contains(self.pyatspi.STATE_ACTIVE)

    def green_on(self, rect):
        x, y = self.on_output(rect[0], rect[1])
        w, h = round(rect[2] * self.factor), round(rect[3] * self.factor)
        out = run(['import', '-window', 'root', '-depth', '8', '-crop', f'{w}x{h}+{x}+{y}', 'txt:-'],
                  env=dict(os.environ, DISPLAY=self.weston.host))
        return sum(1 for m in re.finditer(r'^\d+,\d+: \((\d+),(\d+),(\d+)', out, re.M)
                   if tuple(int(v) for v in m.groups()) == HOVER_GREEN)


# ---------------------------------------------------------------- the cases

@contextlib.contextmanager
def playing(player):
    """The game ends with the case; a failure takes its picture first."""
    try:
        yield player
    except Exception:
        if player.game is not None and player.game.poll() is None:
            try:
                player.shot('failure')
            except Exception as error:
                log(f'no picture of the failure: {error}')
        raise
    finally:
        end_process(player.game)


def native(weston, run_dir, shots):
    log('native Wayland: the filled screen, F11, a second start, SIGTERM')
    with playing(ScaledPlayer(run_dir, shots, weston, 'wayland')) as player:
        player.start()
        player.measure(filled=True)
        player.shot_filled('menu-filled')
        player.hover(*centre(PRATELAK))
        wait_for('native: Přátelák to turn green under the pointer at its scaled place',
                 lambda: player.green_on(PRATELAK) > 20)

        player.keys('F11')
        player.measure(filled=False)
        player.shot('menu-window')
        player.keys('alt+Return')
        player.measure(filled=True)

        second = subprocess.Popen([os.path.join(run_dir, 'ventolo')], cwd=run_dir,
                                  env=weston.game_env('wayland'), stderr=subprocess.DEVNULL,
                                  preexec_fn=die_with_parent)
        try:
            code = second.wait(timeout=START_SECONDS)
        except subprocess.TimeoutExpired:
            end_process(second)
            raise Failure('native: a second game did not end while the first runs')
        check(code == 0, f'native: a second game ended with code {code}')
        check(player.game.poll() is None, 'native: the first game ended when a second one started')

        player.game.send_signal(signal.SIGTERM)
        player.ended()


def xwayland(weston, run_dir, shots):
    log('Xwayland: a friendly match played by clicks at the scaled places')
    modes_before = run(['xrandr', '--current'], env=dict(os.environ, DISPLAY=weston.xwayland))
    with playing(ScaledPlayer(run_dir, shots, weston, 'xcb')) as player:
        player.start()
        player.measure(filled=True)
        player.shot_filled('menu-filled')
        player.friendly()
        check(run(['xrandr', '--current'], env=dict(os.environ, DISPLAY=weston.xwayland)) == modes_before,
              'xwayland: the display mode changed while the game ran')
        check(not any('ventolo-guard' in cmd for _, cmd in marked_processes(weston.runtime)),
              'xwayland: the game started its display guard')
        player.click(player.one('push button', 'Konec'))
        player.ended()


def windowed(weston, run_dir, shots):
    log('Xwayland --windowed: the window stays')
    with playing(ScaledPlayer(run_dir, shots, weston, 'xcb', windowed=True)) as player:
        player.start(['--windowed'])
        player.measure(filled=False)
        player.shot('windowed')
        player.game.send_signal(signal.SIGHUP)
        player.ended()


def edge_blur(path, rect):
    """How much of a dark text's ink is half-tone: its edges' share."""
    values = [sum(p) / 3 for p in png_pixels(path, *rect)]
    paper = sorted(values)[len(values) * 3 // 4]
    ink = sum(1 for v in values if v < 0.2 * paper)
    half = sum(1 for v in values if 0.2 * paper <= v < 0.8 * paper)
    check(ink > 50, f'no text found in {rect} of {path}')
    return half / (ink + half)


def scale_2(run_dir, shots, reference):
    log('scale 2: the same picture at the device\'s pixels')
    weston = Weston(OUTPUT, scale=2)
    try:
        with playing(ScaledPlayer(run_dir, shots, weston, 'wayland')) as player:
            player.start()
            player.measure(filled=True)
            path = player.shot_filled('menu-scale-2')
            # "Konec" in both pictures, the 1x one scaled up to the same size.
            factor = fill_scale(OUTPUT)
            left = (OUTPUT[0] - PAGE[0] * factor) / 2
            rect = [round(left + KONEC[0] * factor), round(KONEC[1] * factor),
                    round(KONEC[2] * factor), round(KONEC[3] * factor)]
            enlarged = os.path.join(shots, 'native-menu-1x-enlarged.png')
            run(['convert', reference, '-resize', '200%', enlarged])
            sharp = edge_blur(path, [2 * v for v in rect])
            blurred = edge_blur(enlarged, [2 * v for v in rect])
            log(f'  half-tone share of the ink of "Konec": {sharp:.2f} at scale 2, '
                f'{blurred:.2f} in the 1x picture enlarged')
            check(sharp < 0.75 * blurred, 'scale 2: the text is no sharper than the 1x picture enlarged')
            player.game.send_signal(signal.SIGINT)
            player.ended()
    finally:
        weston.stop()


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


def inside(args):
    launcher = None
    weston = None
    try:
        launcher = start_accessibility_bus()
        weston = Weston(OUTPUT)
        native(weston, args.run_dir, args.shots)
        # Before a full-screen X window has come and gone: weston may keep its
        # last picture on the output for a moment.
        windowed(weston, args.run_dir, args.shots)
        xwayland(weston, args.run_dir, args.shots)
        weston.stop()
        weston = None
        scale_2(args.run_dir, args.shots, os.path.join(args.shots, 'native-01-menu-filled.png'))
        log('e2e wayland: passed')
        return 0
    except Exception as failure:
        if not isinstance(failure, Failure):
            traceback.print_exc()
        log(f'FAILED: {failure}')
        if weston is not None:
            log(f'weston said:\n{weston.read_log()[-3000:]}')
        log('e2e wayland: failed')
        return 1
    finally:
        if weston is not None:
            weston.stop()
        end_process(launcher)


def main():
    args = read_command_line(command_line(__doc__, shots=True, inside=True))
    args.shots = os.path.abspath(args.shots or os.environ.get('VENTOLO_E2E_SHOTS')
                                 or tempfile.mkdtemp(prefix='ventolo-wayland-'))
    os.makedirs(args.shots, exist_ok=True)
    if args.inside:
        return inside(args)

    check(os.access(os.path.join(args.run_dir, 'ventolo'), os.X_OK), f'no game binary in {args.run_dir}')
    log(f'screenshots: {args.shots}')
    env = dict(os.environ)
    # The accessibility bus of this run alone: found through its own session
    # bus, never through an X server that another run shares, its socket in a
    # folder of its own.
    for name in FOREIGN + ['DBUS_SESSION_BUS_ADDRESS', 'DISPLAY']:
        env.pop(name, None)
    runtime = tempfile.mkdtemp(prefix='ventolo-wayland-run-')
    env['XDG_RUNTIME_DIR'] = runtime
    session = subprocess.Popen(
        ['dbus-run-session', '--', '/usr/bin/python3', os.path.abspath(__file__), '--inside',
         '--run-dir', args.run_dir, '--shots', args.shots],
        env=env, start_new_session=True, preexec_fn=die_with_parent)
    started = time.monotonic()
    try:
        code = session.wait(timeout=WHOLE_RUN_SECONDS)
    except subprocess.TimeoutExpired:
        log(f'FAILED: the play did not finish within {WHOLE_RUN_SECONDS} s')
        code = 1
    finally:
        end_group(session)
        shutil.rmtree(runtime, ignore_errors=True)
    log(f'run time {time.monotonic() - started:.1f} s')
    return code


if __name__ == '__main__':
    sys.exit(main())
