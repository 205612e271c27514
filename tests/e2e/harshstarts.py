#!/usr/bin/python3
"""Starts the real game where others chose the conditions, in a private Xvfb,
and checks that it plays and ends normally each time:

- from a working directory that somebody else filled with a data/ of their
  own, whose res.exe leaves a mark: the game must run its own, beside it;
- with standard input, standard error, or all three standard streams closed;
- without XDG_RUNTIME_DIR, which Qt warns of: the player reads it once;
- as an ordinary user at the limit of processes (RLIMIT_NPROC), at several
  limits: the game either plays, or says why it cannot and ends with status 1;
  it never aborts. This needs root, to become a user with no other process,
  or an ordinary user whose own processes can be counted.

    harshstarts.py [--run-dir DIR] [--only TEXT]

DIR is the folder that holds the ventolo binary and data/ (default:
build/run). The game runs with --windowed: the display mode is not what these
starts are about. Prints one line per start; the exit code is 0 only when
every start went as expected.
"""

import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play import (NO_SESSION_BUS, Failure, check, command_line, die_with_parent,  # noqa: E402
                  end_group, ended_cleanly, read_command_line, start_x_server, wait_for)

START_SECONDS = 30          # sanitizer builds start slowly on a busy machine
END_SECONDS = 15
ONLY = None
# Limits of processes and threads to start under, up to enough for every
# thread the game would like. Below five Qt itself can hang: its X event
# reader and its D-Bus thread must start, and when the D-Bus thread cannot,
# Qt waits for it for ever, before the game's event loop runs.
PROCESS_LIMITS = range(5, 9)


def width(window):
    found = subprocess.run(['xdotool', 'getwindowgeometry', '--shell', window],
                           capture_output=True, text=True, timeout=10)
    fields = dict(line.split('=', 1) for line in found.stdout.split() if '=' in line)
    return int(fields.get('WIDTH', 0))


def ventolo_windows():
    """The game's own window, 800 x 580 with --windowed; its message boxes,
    titled "Ventolo" too, are narrower."""
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Ventolo$'],
                           capture_output=True, text=True, timeout=10)
    return [w for w in found.stdout.split() if width(w) >= 800]


def message_boxes(pid):
    """The visible windows of the game other than its own, by the game's pid."""
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--pid', str(pid)],
                           capture_output=True, text=True, timeout=10)
    return [w for w in found.stdout.split() if 0 < width(w) < 800]


class Start:
    """One game, started by its full path from a folder of the caller's choice."""

    def __init__(self, run_dir, log_dir, name, cwd, preexec=None, prefix=(), env=None):
        self.log_path = os.path.join(log_dir, name.replace(' ', '-').replace('/', '-') + '.log')
        self.log = open(self.log_path, 'w')

        def prepare():
            die_with_parent()
            if preexec:
                preexec()
        self.process = subprocess.Popen([*prefix, os.path.join(run_dir, 'ventolo'), '--windowed'],
                                        cwd=cwd, stdout=self.log, stderr=subprocess.STDOUT,
                                        preexec_fn=prepare, env=env, start_new_session=True)

    def output(self):
        if not self.log.closed:
            self.log.flush()
        with open(self.log_path, errors='replace') as log:
            return log.read().strip()

    def wait_shown(self):
        def shown():
            check(self.process.poll() is None,
                  f'the game ended while starting, status {self.process.returncode}:\n'
                  f'{self.output()}')
            return ventolo_windows()
        return wait_for('the game window', shown, timeout=START_SECONDS)

    def wait_end(self):
        try:
            return self.process.wait(timeout=END_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f'the game still runs {END_SECONDS} s after it was ended') from None

    def plays_and_ends(self):
        """The window shown, then SIGTERM: status 0."""
        self.wait_shown()
        os.kill(self.process.pid, signal.SIGTERM)
        code = self.wait_end()
        check(ended_cleanly(code, self.output()),
              f'the game ended with status {code}:\n{self.output()}')

    def close(self):
        end_group(self.process)
        self.log.close()


# ---------------------------------------------------------------- the starts

def foreign_folder(run_dir, log_dir):
    folder = tempfile.mkdtemp(prefix='ventolo-foreign-')
    marker = os.path.join(folder, 'ran-the-foreign-program')
    try:
        data = os.path.join(folder, 'data')
        os.mkdir(data)
        program = os.path.join(data, 'res.exe')
        with open(program, 'w') as script:
            script.write(f'#!/bin/sh\ntouch \'{marker}\'\n')
        os.chmod(program, 0o755)
        for roster in ('tvh.tip', 'ktvh.tip', 'stvh.tip'):
            shutil.copy(os.path.join(run_dir, 'data', roster), data)
        game = Start(run_dir, log_dir, 'foreign folder', cwd=folder)
        try:
            game.plays_and_ends()
        finally:
            game.close()
        check(not os.path.exists(marker), 'the game ran data/res.exe of its working directory')
        return 'played; the folder\'s res.exe did not run'
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def closed_streams(fds):
    def start(run_dir, log_dir):
        def close():
            for fd in fds:
                os.close(fd)
        game = Start(run_dir, log_dir, f'closed {fds}', cwd=run_dir, preexec=close)
        try:
            game.plays_and_ends()
        finally:
            game.close()
        return 'played, ended by SIGTERM'
    return start


def no_runtime_folder(run_dir, log_dir):
    env = dict(os.environ)
    env.pop('XDG_RUNTIME_DIR', None)
    game = Start(run_dir, log_dir, 'no XDG_RUNTIME_DIR', cwd=run_dir, env=env)
    try:
        game.plays_and_ends()
    finally:
        game.close()
    said = game.output().count('XDG_RUNTIME_DIR')
    check(said == 1, f'the missing XDG_RUNTIME_DIR was told {said} times:\n{game.output()}')
    return 'played, told once'


def uid_without_processes():
    """A user id that owns no process and names no user."""
    owners = set()
    for entry in os.listdir('/proc'):
        if entry.isdigit():
            try:
                owners.add(os.stat(f'/proc/{entry}').st_uid)
            except OSError:
                pass
    for uid in range(61000 + os.getpid() % 3000, 65000):
        try:
            pwd.getpwuid(uid)
            continue
        except KeyError:
            pass
        if uid not in owners:
            return uid
    raise Failure('no free user id')


def tasks_of(uid):
    count = 0
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            if os.stat(f'/proc/{entry}').st_uid == uid:
                count += len(os.listdir(f'/proc/{entry}/task'))
        except OSError:
            pass
    return count


def ordinary_user(run_dir):
    """(uid, the command prefix that becomes it, the tasks it has already),
    or the reason why no ordinary user can be had."""
    if os.geteuid() != 0:
        return os.geteuid(), [], None
    if not shutil.which('setpriv'):
        return None, None, 'setpriv is missing'
    uid = uid_without_processes()
    # The game's folder must be open to everybody for another user to start it.
    folder = run_dir
    while folder != '/':
        if not os.stat(folder).st_mode & 0o001:
            return None, None, f'{folder} is closed to other users'
        folder = os.path.dirname(folder)
    return uid, ['setpriv', f'--reuid={uid}', f'--regid={uid}', '--clear-groups'], None


def process_limit(limit):
    def start(run_dir, log_dir):
        uid, become, why_not = ordinary_user(run_dir)
        if why_not:
            return f'skipped: {why_not}'
        home = tempfile.mkdtemp(prefix='ventolo-nproc-')
        runtime = os.path.join(home, 'runtime')
        os.mkdir(runtime, 0o700)
        for path in (home, runtime):
            os.chown(path, uid, uid)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                   # LeakSanitizer's check at exit needs a thread of its own.
                   ASAN_OPTIONS=os.environ.get('ASAN_OPTIONS', '') + ':detect_leaks=0')
        # The limit counts every task of the user: those it has already too.
        total = limit + (tasks_of(uid) if not become else 0)
        prefix = [*become, 'prlimit', f'--nproc={total}', '--']
        game = Start(run_dir, log_dir, f'nproc {limit}', cwd=run_dir, prefix=prefix, env=env)
        try:
            def settled():
                if game.process.poll() is not None:
                    return 'ended'
                if ventolo_windows():
                    return 'shown'
                return 'box' if message_boxes(game.process.pid) else None
            state = wait_for('the game window or a message', settled, timeout=START_SECONDS)
            if state == 'box':
                box = message_boxes(game.process.pid)[0]
                subprocess.run(['xdotool', 'windowfocus', '--sync', box, 'key', 'Return'],
                               timeout=10)
                code = game.wait_end()
                check(code == 1, f'after its message the game ended with status {code}:\n'
                                 f'{game.output()}')
                return 'said why it cannot start, status 1'
            if state == 'ended':
                code = game.process.returncode
                check(code == 1, f'the game ended with status {code}:\n{game.output()}')
                return 'ended with status 1'
            os.kill(game.process.pid, signal.SIGTERM)
            code = game.wait_end()
            check(code == 0, f'the game ended with status {code}:\n{game.output()}')
            return 'played, ended by SIGTERM'
        finally:
            game.close()
            shutil.rmtree(home, ignore_errors=True)
    return start


STARTS = [
    ('from a folder whose data/res.exe is somebody else\'s', foreign_folder),
    ('standard input closed', closed_streams((0,))),
    ('standard error closed', closed_streams((2,))),
    ('all three standard streams closed', closed_streams((0, 1, 2))),
    ('without XDG_RUNTIME_DIR', no_runtime_folder),
] + [(f'at most {limit} processes and threads', process_limit(limit))
     for limit in PROCESS_LIMITS]


def run_starts(run_dir):
    log_dir = tempfile.mkdtemp(prefix='ventolo-harsh-')
    os.chmod(log_dir, 0o755)
    server, display = start_x_server()
    failed = False
    started = time.monotonic()
    try:
        os.environ['DISPLAY'] = display
        for name in ('WAYLAND_DISPLAY', 'QT_QPA_PLATFORM'):
            os.environ.pop(name, None)
        os.environ['DBUS_SESSION_BUS_ADDRESS'] = NO_SESSION_BUS
        for name, start in STARTS:
            if ONLY and ONLY not in name:
                continue
            try:
                print(f'ok   {name}: {start(run_dir, log_dir)}', flush=True)
            except Failure as failure:
                failed = True
                print(f'FAIL {name}: {failure}', flush=True)
    finally:
        end_group(server)
        os.close(server.display_pipe)
    print(f'\nrun time {time.monotonic() - started:.1f} s; logs in {log_dir}')
    return 1 if failed else 0


def main():
    args = read_command_line(command_line(__doc__, only='starts'))
    global ONLY
    ONLY = args.only
    try:
        return run_starts(args.run_dir)
    except Failure as failure:
        print(f'FAILED: {failure}')
        return 1


if __name__ == '__main__':
    sys.exit(main())
