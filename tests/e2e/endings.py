#!/usr/bin/python3
"""Ends the real game in every way a desktop can end it and checks that the
display is given back each time, with no process of the game left behind.

The game runs in a private Xvfb of 1024 x 768 that also offers 800 x 600 and
640 x 480. This script makes itself the reaper of orphans, so the display
guard and the outside program come back to it when the game is gone, and it
can tell that none of them stays.

    endings.py [--run-dir DIR] [--only TEXT]

DIR is the folder that holds the ventolo binary, ventolo-guard and data/
(default: build/run). Prints the table of results; the exit code is 0 only
when every ending gave the display back as expected.
"""

import ctypes
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play import (NO_SESSION_BUS, Failure, check, command_line, die_with_parent,  # noqa: E402
                  end_group, ended_cleanly, read_command_line, run, screen_size, start_x_server,
                  wait_for)

DESKTOP = (1024, 768)
GAME = (800, 600)
BY_HAND = (640, 480)
KONEC = (380, 396)          # the middle of "Konec" in the menu's own coordinates
START_SECONDS = 30          # sanitizer builds start slowly on a busy machine
END_SECONDS = 15
PR_SET_CHILD_SUBREAPER = 36
ONLY = None                 # --only: the endings whose name holds this text


# ---------------------------------------------------------------- X11 by hand

class XClientMessageEvent(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                ('message_type', ctypes.c_ulong), ('format', ctypes.c_int),
                ('data', ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [('xclient', XClientMessageEvent), ('pad', ctypes.c_long * 24)]


class Xlib:
    """The requests that the command-line tools at hand cannot send."""

    CLIENT_MESSAGE = 33

    def __init__(self, display):
        self.lib = ctypes.CDLL('libX11.so.6')
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_long, ctypes.POINTER(XEvent)]
        self.lib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.lib.XCreateSimpleWindow.restype = ctypes.c_ulong
        self.lib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + \
            [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
        self.lib.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.lib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + \
            [ctypes.c_void_p] * 4
        self.lib.XFree.argtypes = [ctypes.c_void_p]
        self.lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.lib.XOpenDisplay(display.encode())
        check(self.display, f'cannot open {display}')

    def close(self):
        self.lib.XCloseDisplay(self.display)

    def delete_window(self, window):
        """What a window manager sends when the player closes the window."""
        event = XEvent()
        event.xclient.type = self.CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.lib.XInternAtom(self.display, b'WM_PROTOCOLS', 0)
        event.xclient.format = 32
        event.xclient.data[0] = self.lib.XInternAtom(self.display, b'WM_DELETE_WINDOW', 0)
        self.lib.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.lib.XSync(self.display, 0)

    def cover(self, width, height):
        """A plain window mapped over the top-left corner of the screen."""
        root = self.lib.XDefaultRootWindow(self.display)
        window = self.lib.XCreateSimpleWindow(self.display, root, 0, 0, width, height, 0, 0, 0)
        self.lib.XMapRaised(self.display, window)
        self.lib.XSync(self.display, 0)
        return window

    def destroy(self, window):
        self.lib.XDestroyWindow(self.display, window)
        self.lib.XSync(self.display, 0)

    def stacking(self):
        """The root's children, bottom first."""
        root = self.lib.XDefaultRootWindow(self.display)
        parent = ctypes.c_ulong()
        top = ctypes.c_ulong()
        windows = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        self.lib.XQueryTree(self.display, root, ctypes.byref(top), ctypes.byref(parent),
                            ctypes.byref(windows), ctypes.byref(count))
        order = [windows[i] for i in range(count.value)]
        if windows:
            self.lib.XFree(windows)
        return order


# ---------------------------------------------------------------- processes

def processes():
    """pid -> (name, parent pid) of every process on the machine."""
    found = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/stat') as stat:
                text = stat.read()
        except OSError:
            continue
        name = text[text.index('(') + 1:text.rindex(')')]
        found[int(entry)] = (name, int(text[text.rindex(')') + 2:].split()[1]))
    return found


def children(parent):
    return {pid: name for pid, (name, ppid) in processes().items() if ppid == parent}


def left_behind(keep):
    """This script's children other than those kept, zombies reaped on the way."""
    alive = {}
    for pid, name in children(os.getpid()).items():
        if pid in keep:
            continue
        try:
            done, _ = os.waitpid(pid, os.WNOHANG)
        except ChildProcessError:
            done = pid
        if not done:
            alive[pid] = name
    return alive


def no_core_files():
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    die_with_parent()


def visible_windows():
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Ventolo$'],
                           capture_output=True, text=True, timeout=10)
    return found.stdout.split()


def set_mode(size):
    run(['xrandr', '--output', 'screen', '--mode', f'{size[0]}x{size[1]}'])


def shown(size):
    return f'{size[0]} × {size[1]}'


# ---------------------------------------------------------------- one game

class Game:
    """One game, started by PREFIX (a command that runs it, such as timeout)
    or directly; in a process group of its own when OWN_GROUP, so that a
    signal to its group reaches nothing of this script."""

    def __init__(self, run_dir, log_dir, name, prefix=(), own_group=False, env=None):
        self.log_path = os.path.join(log_dir, name.replace(' ', '-').replace('/', '-') + '.log')
        self.log = open(self.log_path, 'w')

        def prepare():
            no_core_files()
            if own_group:
                os.setpgid(0, 0)
        self.process = subprocess.Popen([*prefix, os.path.join(run_dir, 'ventolo')], cwd=run_dir,
                                        stdin=subprocess.PIPE if prefix else None,
                                        stdout=self.log, stderr=subprocess.STDOUT,
                                        preexec_fn=prepare, env=env)
        self.pid = self.process.pid
        if prefix:
            self.pid = wait_for('the game under ' + prefix[0], lambda: next(
                (pid for pid, name in children(self.process.pid).items() if name == 'ventolo'),
                None), timeout=START_SECONDS)
        self.window = None
        self.guard = None

    def wait_ready(self, guarded=True):
        """The window shown at 0,0, the display switched, the guard started
        when the game changed the mode."""
        def window():
            check(self.process.poll() is None, f'the game ended while starting: {self.output()}')
            return (visible_windows() or [None])[0]
        self.window = wait_for('the game window', window, timeout=START_SECONDS)
        # Without a window manager the window stays where the toolkit put it.
        run(['xdotool', 'windowmove', '--sync', self.window, '0', '0'])
        wait_for('the switch to 800 x 600', lambda: screen_size() == GAME)
        if not guarded:
            return self
        self.guard = wait_for('the display guard', lambda: next(
            (pid for pid, name in children(self.pid).items() if name == 'ventolo-guard'), None))
        return self

    def wait_end(self):
        try:
            return self.process.wait(timeout=END_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f'the game still runs {END_SECONDS} s after it was ended') from None

    def output(self):
        self.log.flush()
        with open(self.log_path) as log:
            return log.read().strip()

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


# ---------------------------------------------------------------- the endings

def by_signal(number):
    def end(game, x):
        os.kill(game.pid, number)
    return end


def konec(game, x):
    # No --sync: it waits for a movement, and the pointer may be there already.
    run(['xdotool', 'mousemove', str(KONEC[0]), str(KONEC[1]), 'click', '1'])


def window_manager_close(game, x):
    x.delete_window(int(game.window))


def xkill(game, x):
    run(['xdotool', 'windowkill', game.window])


def destroy_window(game, x):
    run(['xdotool', 'windowclose', game.window])


def terminal_then_kill(game, x):
    # Ctrl+C, Ctrl+\ and a closing terminal reach the guard too; it must
    # outlive them and the game's own end.
    for number in (signal.SIGINT, signal.SIGQUIT, signal.SIGHUP):
        os.kill(game.guard, number)
    time.sleep(0.3)
    check(game.guard in children(game.pid), 'the guard did not outlive the terminal\'s signals')
    os.kill(game.pid, signal.SIGKILL)


def mode_by_hand_then_kill(game, x):
    set_mode(BY_HAND)
    os.kill(game.pid, signal.SIGKILL)


def time_runs_out(game, x):
    # What timeout does when its time is up: the signal to the game and to
    # the whole process group it made.
    os.kill(game.process.pid, signal.SIGALRM)


def job_killed(game, x):
    # The shell's job waits for a line before its `kill -9 %1`.
    game.process.stdin.write(b'\n')
    game.process.stdin.close()


def stopped_then_group_terminated(game, x):
    os.kill(game.pid, signal.SIGSTOP)
    os.killpg(game.pid, signal.SIGTERM)
    time.sleep(0.3)
    os.kill(game.pid, signal.SIGKILL)


class Ending:
    def __init__(self, name, end, clean_exit, after=DESKTOP, **start):
        self.name, self.end, self.clean_exit, self.after = name, end, clean_exit, after
        self.start = start  # how the game is started: Game's keywords



ENDINGS = [
    Ending('"Konec"', konec, True),
    Ending('WM_DELETE_WINDOW (the window manager\'s close)', window_manager_close, True),
    Ending('SIGINT', by_signal(signal.SIGINT), True),
    Ending('SIGTERM', by_signal(signal.SIGTERM), True),
    Ending('SIGHUP (the terminal closes, the session logs out)', by_signal(signal.SIGHUP), True),
    Ending('SIGQUIT', by_signal(signal.SIGQUIT), True),
    Ending('SIGABRT', by_signal(signal.SIGABRT), False),
    Ending('SIGSEGV (a crash)', by_signal(signal.SIGSEGV), False),
    Ending('SIGKILL (`kill -9`, the out-of-memory killer)', by_signal(signal.SIGKILL), False),
    Ending('the X server cuts the connection (`xdotool windowkill`, as `xkill`)', xkill, False),
    Ending('the window destroyed from outside (`xdotool windowclose`)', destroy_window, True),
    Ending('SIGINT, SIGQUIT, SIGHUP to the guard, then SIGKILL to the game',
           terminal_then_kill, False),
    Ending('the player sets 640 × 480 by hand, then SIGKILL', mode_by_hand_then_kill, False,
           after=BY_HAND),
    Ending('`timeout -s KILL` runs out (SIGKILL to the game\'s process group)', time_runs_out,
           False, prefix=('timeout', '-s', 'KILL', '600')),
    Ending('the shell\'s `kill -9 %1` (SIGKILL to the job\'s process group)', job_killed, False,
           prefix=('bash', '-c', 'set -m; "$@" & read -r _; kill -9 %1; wait', 'bash')),
    Ending('SIGSTOP to the game, SIGTERM to its process group, then SIGKILL to the game',
           stopped_then_group_terminated, False, own_group=True),
]

STARTUP_DELAYS = (0.05, 0.3, 0.8)


class Results:
    def __init__(self):
        self.rows = []
        self.failed = False

    def add(self, name, after, error=None):
        self.failed = self.failed or error is not None
        self.rows.append((name, after, error))
        print(f'{"FAIL" if error else "ok  "} {name}: {after}{" - " + error if error else ""}',
              flush=True)

    def table(self):
        lines = ['| how the game ends | display after | processes left |', '|---|---|---|']
        for name, after, error in self.rows:
            lines.append(f'| {name} | {after} | {"none" if not error else error} |')
        return '\n'.join(lines)


def settle(keep):
    """Waits for every process of the game, the guard included, to be gone."""
    try:
        wait_for('every process of the game to end', lambda: not left_behind(keep),
                 timeout=END_SECONDS)
    except Failure:
        raise Failure(f'left behind: {left_behind(keep)}') from None


def display_after(expected):
    size = screen_size()
    check(size == expected, f'the display is {shown(size)}, expected {shown(expected)}')
    return shown(size)


def after_the_end(game, keep, expected, clean_exit=True):
    """What the display shows once the game has ended and its helpers are
    gone; the game must have ended cleanly where asked."""
    code = game.wait_end()
    settle(keep)
    after = display_after(expected)
    check(not clean_exit or ended_cleanly(code, game.output()),
          f'the game ended with status {code}:\n{game.output()}')
    return after


def close_and_restore(game):
    game.close()
    if screen_size() != DESKTOP:
        set_mode(DESKTOP)


def run_ending(ending, run_dir, log_dir, x, keep):
    game = Game(run_dir, log_dir, ending.name, **ending.start)
    try:
        game.wait_ready()
        ending.end(game, x)
        return after_the_end(game, keep, ending.after, ending.clean_exit)
    finally:
        close_and_restore(game)


def second_game(run_dir, log_dir, x, keep, spellings=None):
    """SPELLINGS: the DISPLAY of the first game and of the second, two names
    of this one display; both the display's own name by default."""
    first_env, second_env = (None, None) if spellings is None else (
        dict(os.environ, DISPLAY=spelling) for spelling in spellings)
    first = Game(run_dir, log_dir, 'first game', env=first_env).wait_ready()
    # Without a window manager the toolkit's window is a child of the root.
    window = int(first.window)
    cover = x.cover(*GAME)
    second = None
    try:
        check(x.stacking().index(window) < x.stacking().index(cover), 'the cover is not on top')
        second = Game(run_dir, log_dir, 'second game', env=second_env)
        code = second.wait_end()
        check(ended_cleanly(code, second.output()),
              f'the second game ended with status {code}:\n{second.output()}')
        check(screen_size() == GAME, 'the second game touched the display')
        check(first.process.poll() is None, 'the second game ended the first')
        wait_for('the first game to come to the front',
                 lambda: x.stacking().index(window) > x.stacking().index(cover))
        x.destroy(cover)
        cover = None
        konec(first, x)
        return after_the_end(first, keep, DESKTOP)
    finally:
        if cover is not None:
            x.destroy(cover)
        if second is not None:
            second.close()
        first.close()


def desktop_at_game_size(run_dir, log_dir, keep):
    """The desktop at 800 x 600 already: the game changes no mode, and its way
    back at the end must not start a guard that puts the player's 640 x 480
    back over the size it restores."""
    set_mode(GAME)
    game = Game(run_dir, log_dir, 'desktop-at-800x600')
    try:
        game.wait_ready(guarded=False)
        set_mode(BY_HAND)
        os.kill(game.pid, signal.SIGTERM)
        return after_the_end(game, keep, GAME)
    finally:
        close_and_restore(game)


def signal_while_starting(delay, run_dir, log_dir, keep):
    game = Game(run_dir, log_dir, f'sighup-after-{delay}s')
    try:
        time.sleep(delay)
        os.kill(game.pid, signal.SIGHUP)
        return after_the_end(game, keep, DESKTOP, clean_exit=False)
    finally:
        game.close()


def server_goes_away(run_dir, log_dir, server, keep):
    """Last: the game and its guard end by themselves when the X server dies."""
    game = Game(run_dir, log_dir, 'x-server-gone').wait_ready()
    try:
        end_group(server)
        game.wait_end()
        settle(keep - {server.pid})
        return 'no display left to restore'
    finally:
        game.close()


def attempt(results, name, action):
    if ONLY and ONLY not in name:
        return
    try:
        results.add(name, action())
    except Failure as failure:
        results.add(name, '?', str(failure))


def play_endings(run_dir):
    ctypes.CDLL('libc.so.6', use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)
    log_dir = tempfile.mkdtemp(prefix='ventolo-endings-')
    server, display = start_x_server()
    x = None
    results = Results()
    started = time.monotonic()
    try:
        os.environ['DISPLAY'] = display
        for name in ('WAYLAND_DISPLAY', 'QT_QPA_PLATFORM'):
            os.environ.pop(name, None)
        os.environ['DBUS_SESSION_BUS_ADDRESS'] = NO_SESSION_BUS
        run(['xrandr', '--newmode', '800x600', '40', '800', '840', '968', '1056',
             '600', '601', '605', '628'])
        run(['xrandr', '--addmode', 'screen', '800x600'])
        run(['xrandr', '--newmode', '640x480', '25', '640', '656', '752', '800',
             '480', '490', '492', '525'])
        run(['xrandr', '--addmode', 'screen', '640x480'])
        x = Xlib(display)
        keep = {server.pid}
        for ending in ENDINGS:
            attempt(results, ending.name, lambda: run_ending(ending, run_dir, log_dir, x, keep))
        attempt(results, 'a second game started while the first runs, the first ended after it',
                lambda: second_game(run_dir, log_dir, x, keep))
        number = display[1:]
        for spellings in ((f':{number}', f'unix/:{number}'), (f'unix/:{number}', f':{number}'),
                          (f':0{number}', f':{number}.0')):
            attempt(results, f'a second game started with `DISPLAY={spellings[1]}` while the first '
                             f'runs with `DISPLAY={spellings[0]}`, the first ended after it',
                    lambda: second_game(run_dir, log_dir, x, keep, spellings))
        attempt(results, 'the desktop at 800 × 600, the player sets 640 × 480, then SIGTERM',
                lambda: desktop_at_game_size(run_dir, log_dir, keep))
        for delay in STARTUP_DELAYS:
            attempt(results, f'SIGHUP {delay} s after the start, while the game starts',
                    lambda: signal_while_starting(delay, run_dir, log_dir, keep))
        x.close()
        x = None
        attempt(results, 'the X server goes away', lambda: server_goes_away(run_dir, log_dir,
                                                                              server, keep))
    finally:
        if x is not None:
            x.close()
        end_group(server)
        os.close(server.display_pipe)
    print(f'\n{results.table()}\n\nrun time {time.monotonic() - started:.1f} s; logs in {log_dir}')
    return 1 if results.failed else 0


def main():
    args = read_command_line(command_line(__doc__, only='endings'))
    global ONLY
    ONLY = args.only
    try:
        return play_endings(args.run_dir)
    except Failure as failure:
        print(f'FAILED: {failure}')
        return 1


if __name__ == '__main__':
    sys.exit(main())
