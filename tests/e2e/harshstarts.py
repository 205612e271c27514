#!/usr/bin/python3
"""Starts the real game where others chose the conditions, in a private Xvfb,
and checks that it plays and ends normally each time:

- from a working directory that somebody else filled with a data/ of their
  own, whose res.exe leaves a mark: the game must run its own, beside it;
- with standard input, standard error, or all three standard streams closed;
- without XDG_RUNTIME_DIR, which Qt warns of: the player reads it once;
  with one of another user: played, warned once;
- twice where the lock has no ordinary place (the fallback runtime folder
  made by another user, a folder or a dangling link where the lock goes, a
  DISPLAY too long for a file name): never two games at once;
- from copies of its run folder that others could change (data/, res.exe, a
  roster file, the folder itself through its group): refused with the path
  named, nothing run; one that only the player's own group can write plays;
- with QT_SCALE_FACTOR 0, nan, inf, 1e308 (played, told once), at a scale no
  window can hold (said, status 1), at 12 open files (said, status 1, or
  played when the hard limit allows more), without /proc (played, or said
  when not even the path it was started by can be read);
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
import resource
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
    """One game, started by its full path from a folder of the caller's choice
    (or by COMMAND, which names the game itself)."""

    def __init__(self, run_dir, log_dir, name, cwd, preexec=None, prefix=(), env=None,
                 command=None):
        self.log_path = os.path.join(log_dir, name.replace(' ', '-').replace('/', '-') + '.log')
        self.log = open(self.log_path, 'w')

        def prepare():
            die_with_parent()
            if preexec:
                preexec()
        command = command or [*prefix, os.path.join(run_dir, 'ventolo'), '--windowed']
        self.process = subprocess.Popen(command, cwd=cwd, stdout=self.log,
                                        stderr=subprocess.STDOUT, preexec_fn=prepare, env=env,
                                        start_new_session=True)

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
        self.terminate()

    def terminate(self):
        os.kill(self.process.pid, signal.SIGTERM)
        code = self.wait_end()
        check(ended_cleanly(code, self.output()),
              f'the game ended with status {code}:\n{self.output()}')

    def settled(self):
        """'shown', 'box' (a message box and no window) or 'ended', once the
        start has come to one of them."""
        def state():
            if self.process.poll() is not None:
                return 'ended'
            if ventolo_windows():
                return 'shown'
            return 'box' if message_boxes(self.process.pid) else None
        return wait_for('the game window or a message', state, timeout=START_SECONDS)

    def refused(self):
        """A message box, closed with Return, then status 1: what the game
        said on standard error."""
        check(self.settled() == 'box', f'the game did not refuse to start:\n{self.output()}')
        box = message_boxes(self.process.pid)[0]
        subprocess.run(['xdotool', 'windowfocus', '--sync', box, 'key', 'Return'], timeout=10)
        code = self.wait_end()
        check(code == 1, f'after its message the game ended with status {code}:\n{self.output()}')
        return self.output()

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


def plays_telling_once(run_dir, log_dir, name, env, words):
    """The game plays and ends normally; WORDS stand once in what it said."""
    game = Start(run_dir, log_dir, name, cwd=run_dir, env=env)
    try:
        game.plays_and_ends()
    finally:
        game.close()
    said = game.output().count(words)
    check(said == 1, f'"{words}" was told {said} times:\n{game.output()}')
    return 'played, told once'


def no_runtime_folder(run_dir, log_dir):
    env = dict(os.environ)
    env.pop('XDG_RUNTIME_DIR', None)
    return plays_telling_once(run_dir, log_dir, 'no XDG_RUNTIME_DIR', env, 'XDG_RUNTIME_DIR')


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
            state = game.settled()
            if state == 'box':
                game.refused()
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


# ------------------------------------------------ one game per display, always

NOBODY = 65534


def lock_env(folder, **changes):
    """The environment of a start whose runtime folder and temporary folder
    (where Qt's fallback runtime folder goes) lie in FOLDER, made fresh and
    the player's own; CHANGES set (or, when None, remove) variables."""
    env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(folder, 'runtime'),
               TMPDIR=os.path.join(folder, 'tmp'))
    for path in (env['XDG_RUNTIME_DIR'], env['TMPDIR']):
        os.makedirs(path, mode=0o700, exist_ok=True)
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def never_two_games(prepare):
    """Two starts in the surroundings PREPARE(folder, run_dir, log_dir) makes
    (it gives their environment): either the first plays and the second ends
    at once with status 0, or the first refuses to start, with its message and
    status 1. Never two games at once."""
    def start(run_dir, log_dir):
        folder = tempfile.mkdtemp(prefix='ventolo-lock-')
        try:
            env = prepare(folder, run_dir, log_dir)
            if isinstance(env, str):
                return f'skipped: {env}'
            first = Start(run_dir, log_dir, 'lock first', cwd=run_dir, env=env)
            try:
                if first.settled() == 'box':
                    said = first.refused()
                    check('zámek' in said, f'the refusal does not say why:\n{said}')
                    return 'refused to start without a lock: message, status 1'
                first.wait_shown()
                second = Start(run_dir, log_dir, 'lock second', cwd=run_dir, env=env)
                try:
                    code = second.wait_end()
                    check(code == 0, f'the second start ended with status {code}:\n'
                                     f'{second.output()}')
                finally:
                    second.close()
                check(first.process.poll() is None, 'the second start ended the first')
                first.terminate()
                return 'the first played, the second ended at once'
            finally:
                first.close()
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    return start


def fallback_of_another_user(folder, run_dir, log_dir):
    env = lock_env(folder, XDG_RUNTIME_DIR=None)
    theirs = os.path.join(env['TMPDIR'], 'runtime-' + pwd.getpwuid(os.geteuid()).pw_name)
    os.mkdir(theirs)
    os.chmod(theirs, 0o777)
    if os.geteuid() == 0:
        os.chown(theirs, NOBODY, NOBODY)
    return env


def lock_place_taken(make):
    """A lock file of the game's own name, found by a start before, then
    MAKE(path) in its place."""
    def prepare(folder, run_dir, log_dir):
        env = lock_env(folder)
        game = Start(run_dir, log_dir, 'lock name', cwd=run_dir, env=env)
        try:
            game.plays_and_ends()
        finally:
            game.close()
        runtime = env['XDG_RUNTIME_DIR']
        locks = [name for name in os.listdir(runtime) if name.endswith('.lock')]
        check(len(locks) == 1, f'expected one lock in {runtime}: {os.listdir(runtime)}')
        path = os.path.join(runtime, locks[0])
        os.unlink(path)
        make(path)
        return env
    return prepare


def long_display(folder, run_dir, log_dir):
    number = os.environ['DISPLAY'][1:]
    return lock_env(folder, DISPLAY=':' + '0' * 300 + number)


def runtime_of_another_user(run_dir, log_dir):
    """XDG_RUNTIME_DIR owned by somebody else: the game plays, in a folder of
    its own, and Qt's warning of it reaches the player once."""
    if os.geteuid() != 0:
        return 'skipped: only root can give a folder to another user'
    folder = tempfile.mkdtemp(prefix='ventolo-theirs-')
    try:
        env = lock_env(folder)
        os.chown(env['XDG_RUNTIME_DIR'], NOBODY, NOBODY)
        return plays_telling_once(run_dir, log_dir, 'runtime of another user', env,
                                  'is not owned by')
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# ------------------------------------------------ programs and files of others

def copied_run_folder(run_dir, folder, marker):
    """A copy of the run folder in FOLDER whose res.exe leaves MARKER."""
    run = os.path.join(folder, 'run')
    shutil.copytree(run_dir, run, symlinks=True)
    program = os.path.join(run, 'data', 'res.exe')
    os.unlink(program)
    with open(program, 'w') as script:
        script.write(f'#!/bin/sh\ntouch \'{marker}\'\n')
    os.chmod(program, 0o755)
    return run


def others_may_change(change, named, refused=True):
    """The run folder copied, CHANGE(run folder) made to it: the game refuses
    to start, names the path NAMED (relative to the run folder) and runs no
    program; or, when not REFUSED, plays."""
    def start(run_dir, log_dir):
        folder = tempfile.mkdtemp(prefix='ventolo-others-')
        marker = os.path.join(folder, 'ran')
        try:
            os.chmod(folder, 0o755)
            run = copied_run_folder(run_dir, folder, marker)
            why_not = change(run)
            if why_not:
                return f'skipped: {why_not}'
            game = Start(run, log_dir, 'others ' + named, cwd=folder)
            try:
                if not refused:
                    game.plays_and_ends()
                    check(os.path.exists(marker), 'the game did not run its own program')
                    return 'played'
                said = game.refused()
            finally:
                game.close()
            path = os.path.join(run, named).rstrip('/')
            check(path in said, f'the message does not name {path}:\n{said}')
            check(not os.path.exists(marker), 'the program ran')
            return 'refused, named the path, ran nothing: status 1'
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    return start


def guard_of_others(run_dir, log_dir):
    """ventolo-guard writable by others: the game plays, but starts no guard
    (so switches no mode) and says why."""
    folder = tempfile.mkdtemp(prefix='ventolo-guard-')
    try:
        run = copied_run_folder(run_dir, folder, os.path.join(folder, 'ran'))
        guard = os.path.join(run, 'ventolo-guard')
        os.chmod(guard, 0o777)
        game = Start(run, log_dir, 'guard of others', cwd=folder,
                     command=[os.path.join(run, 'ventolo')])
        try:
            wait_for('the game window', lambda: subprocess.run(
                ['xdotool', 'search', '--onlyvisible', '--name', '^Ventolo$'],
                capture_output=True, timeout=10).stdout.strip(), timeout=START_SECONDS)
            game.terminate()
        finally:
            game.close()
        check(guard in game.output() and 'hlídače displeje' in game.output().lower(),
              f'the game did not say why it starts no guard:\n{game.output()}')
        return 'played, said why it starts no guard'
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def as_root(change):
    def guarded(run):
        if os.geteuid() != 0:
            return 'only root can give a file to another user'
        change(run)
        return None
    return guarded


# ------------------------------------------------ scale, descriptors, /proc

def scale_factor(value):
    def start(run_dir, log_dir):
        env = dict(os.environ, QT_SCALE_FACTOR=value)
        return plays_telling_once(run_dir, log_dir, f'QT_SCALE_FACTOR={value}', env,
                                  'QT_SCALE_FACTOR')
    return start


def no_window_can_be_made(run_dir, log_dir):
    """A scale at which no window can hold the page: the game says so and
    ends, rather than hold the display's lock with no window."""
    env = dict(os.environ, QT_SCREEN_SCALE_FACTORS='1e308')
    game = Start(run_dir, log_dir, 'no window', cwd=run_dir, env=env)
    try:
        code = game.wait_end()
        check(code == 1 and 'okno hry nelze' in game.output(),
              f'the game ended with status {code}:\n{game.output()}')
        return 'said so, status 1'
    finally:
        game.close()


def open_files(soft, hard):
    def start(run_dir, log_dir):
        def limit():
            resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))
        game = Start(run_dir, log_dir, f'nofile {soft} {hard}', cwd=run_dir, preexec=limit)
        try:
            if soft >= 64 or hard >= 64:
                game.plays_and_ends()
                return 'played'
            code = game.wait_end()
            check(code == 1 and 'ulimit -n' in game.output(),
                  f'the game ended with status {code}:\n{game.output()}')
            check(not ventolo_windows(), 'a window was left')
            return 'said so, status 1, no window'
        finally:
            game.close()
    return start


# A mount namespace of its own whose /proc is an empty folder; the game
# started with a name that is no file. BY_DESCRIPTOR: started through
# fexecve, so that not even the path it was started by can be read.
WITHOUT_PROC = r"""
import os, sys
os.system('mount -t tmpfs none /proc') == 0 or sys.exit('cannot hide /proc')
game, by_descriptor = sys.argv[1], sys.argv[2] == 'yes'
os.chdir('/')
if by_descriptor:
    os.execve(os.open(game, os.O_RDONLY), ['nosuchgame', '--windowed'], os.environ)
os.execv(game, ['nosuchgame', '--windowed'])
"""


def without_proc(by_descriptor):
    def start(run_dir, log_dir):
        if os.geteuid() != 0 or not shutil.which('unshare'):
            return 'skipped: hiding /proc needs root and unshare'
        env = dict(os.environ,
                   # The sanitizers read /proc themselves, at start and at exit.
                   ASAN_OPTIONS=os.environ.get('ASAN_OPTIONS', '') + ':detect_leaks=0')
        command = ['unshare', '--mount', '--propagation', 'private', sys.executable, '-c',
                   WITHOUT_PROC, os.path.join(run_dir, 'ventolo'),
                   'yes' if by_descriptor else 'no']
        game = Start(run_dir, log_dir, f'without /proc {by_descriptor}', cwd=run_dir, env=env,
                     command=command)
        try:
            if not by_descriptor:
                game.wait_shown()
                os.kill(game.process.pid, signal.SIGTERM)
                code = game.wait_end()
                said = game.output()
                # A sanitizer build cannot check for leaks without /proc.
                blind = 'LeakSanitizer has encountered a fatal error' in said and \
                    'Can\'t open /proc' in said
                check(code == 0 or blind, f'the game ended with status {code}:\n{said}')
                check('/data/res.exe' not in said, f'the game looked for /data:\n{said}')
                return 'played, its own data/ found' + (
                    ' (the sanitizer\'s leak check cannot run without /proc)' if blind else '')
            code = game.wait_end()
            said = game.output()
            check(code == 1 and '/proc' in said and '/data/res.exe' not in said,
                  f'the game ended with status {code}:\n{said}')
            return 'said it cannot tell its folder, status 1'
        finally:
            game.close()
    return start


STARTS = [
    ('from a folder whose data/res.exe is somebody else\'s', foreign_folder),
    ('standard input closed', closed_streams((0,))),
    ('standard error closed', closed_streams((2,))),
    ('all three standard streams closed', closed_streams((0, 1, 2))),
    ('without XDG_RUNTIME_DIR', no_runtime_folder),
    ('two starts without XDG_RUNTIME_DIR, the fallback folder made by another user (777)',
     never_two_games(fallback_of_another_user)),
    ('two starts, a folder in the lock\'s place', never_two_games(lock_place_taken(os.mkdir))),
    ('two starts, a dangling link in the lock\'s place',
     never_two_games(lock_place_taken(lambda path: os.symlink('/nonexistent/lock', path)))),
    ('two starts with a DISPLAY whose lock name would pass 255 bytes',
     never_two_games(long_display)),
    ('XDG_RUNTIME_DIR owned by another user', runtime_of_another_user),
    ('data/ writable by others', others_may_change(
        lambda run: os.chmod(os.path.join(run, 'data'), 0o777), 'data')),
    ('data/res.exe owned by another user', others_may_change(
        as_root(lambda run: os.chown(os.path.join(run, 'data', 'res.exe'), NOBODY, NOBODY)),
        'data/res.exe')),
    ('ventolo-guard writable by others', guard_of_others),
    ('a roster file writable by others', others_may_change(
        lambda run: os.chmod(os.path.join(run, 'data', 'tvh.tip'), 0o666), 'data/tvh.tip')),
    ('the run folder writable by a group with another user in it', others_may_change(
        as_root(lambda run: (os.chown(run, 0, NOBODY), os.chmod(run, 0o775))), '')),
    ('the run folder writable by the player\'s own group only (umask 002)', others_may_change(
        lambda run: os.chmod(run, 0o775), '', refused=False)),
] + [(f'QT_SCALE_FACTOR={value}', scale_factor(value)) for value in ('0', 'nan', 'inf', '1e308')
     ] + [
    ('a scale at which no window can be made (QT_SCREEN_SCALE_FACTORS=1e308)',
     no_window_can_be_made),
    ('at most 12 open files (ulimit -n 12)', open_files(12, 12)),
    ('a soft limit of 12 open files under a higher hard one', open_files(12, 4096)),
    ('without /proc, started by a name that is no file', without_proc(False)),
    ('without /proc, started through a descriptor', without_proc(True)),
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
