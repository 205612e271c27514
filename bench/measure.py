#!/usr/bin/python3
"""Measures the Release game against a minimal Qt window, in a private X server.

Beside the empty window stands the floor: a bare window with the menu's
background and four items, the least any program showing this menu must do.

    measure.py GAME_RUN_DIR MINIMAL_BINARY [RUNS] [--baseline OTHER_GAME_RUN_DIR]

Started by bench.sh, which builds both first. A baseline is another build of
the game (an older commit, say) measured in the same runs, turn about with the
others, so that its figures meet the same load. Prints a table; never fails on
a figure, only when something could not be measured.

What "on screen" means here: the screen is read row by row every few
milliseconds from the moment of the exec (or the click); a window is on screen
from the first reading that already shows its settled picture.
"""

import importlib.util
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'e2e'))
import play  # noqa: E402  the private X server and the screen-reader player
import xwatch  # noqa: E402

IDLE_SECONDS = 5
MATCHES = 3

# Rows of the 800 x 580 window that are compared with its settled picture:
# the top, the menu's items and the middle of every screen's controls.
WIDTH = 800
ROWS = [3, 60, 150, 240, 276, 316, 356, 396, 420, 460, 500, 520, 550, 575]
WATCH_SECONDS = 1.0
# The pause between two readings of the screen; a click's screen counts as no
# slower when it is within one pause of the baseline's.
READING_SECONDS = 0.002
SETTLE_SECONDS = 0.4

# The yardsticks beside the game; the floor draws one of the game's backgrounds.
YARDSTICKS = ('minimal', 'floor')
BACKGROUND = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets',
                          'backgrounds', 'background0.jpg')

PRATELAK = (380, 316)
TIKET = (380, 276)
ZAPAS_BACK = (676, 532)
TIKETY_BACK = (748, 564)


def high_water_kib(pid):
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            if line.startswith('VmHWM:'):
                return int(line.split()[1])
    raise play.Failure(f'no VmHWM for {pid}')


def cpu_ticks(pid):
    with open(f'/proc/{pid}/stat') as stat:
        fields = stat.read().rsplit(')', 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def cpu_ms(pid):
    """CPU time of every thread, the ended ones too, in milliseconds."""
    return cpu_ticks(pid) * 1000 / os.sysconf('SC_CLK_TCK')


def watch(screen, started, until=None):
    """Readings of the window's rows, each with its time since `started`."""
    readings = []
    while time.monotonic() - started < WATCH_SECONDS:
        readings.append((time.monotonic() - started, screen.rows(0, WIDTH, ROWS)))
        if until is not None and until():
            break
        time.sleep(READING_SECONDS)
    return readings


def on_screen_at(readings, settled):
    """The time of the first reading from which on the screen shows `settled`."""
    first = None
    for when, rows in reversed(readings):
        if rows != settled:
            break
        first = when
    return first


def start_once(screen, command, cwd, title):
    """Exec to a mapped window, exec to its settled picture, peak memory and CPU after 1 s."""
    started = time.monotonic()
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, preexec_fn=play.die_with_parent)
    try:
        mapped = None
        readings = []
        while time.monotonic() - started < WATCH_SECONDS:
            now = time.monotonic() - started
            if mapped is None and screen.shows_window(title):
                mapped = now
            readings.append((now, screen.rows(0, WIDTH, ROWS)))
            if process.poll() is not None:
                raise play.Failure(f'{title} ended during its start')
            time.sleep(READING_SECONDS)
        if mapped is None:
            raise play.Failure(f'{title} did not show a window')
        time.sleep(SETTLE_SECONDS)
        painted = on_screen_at(readings, screen.rows(0, WIDTH, ROWS))
        if painted is None:
            raise play.Failure(f'{title} was still changing its window after {WATCH_SECONDS} s')
        return mapped, painted, high_water_kib(process.pid), cpu_ms(process.pid)
    finally:
        # SIGTERM is the game's own way out: it puts the display mode back.
        play.end_process(process, grace=10)


def click_once(screen, item):
    """Seconds from the release of a click on `item` to the next screen settled."""
    screen.move_pointer(*item)
    time.sleep(SETTLE_SECONDS)  # the item turns green under the pointer
    screen.press(True)
    clicked = time.monotonic()
    screen.press(False)
    readings = watch(screen, clicked)
    time.sleep(SETTLE_SECONDS)
    return on_screen_at(readings, screen.rows(0, WIDTH, ROWS))


def clicks(screen, run_dir):
    """The first click on "Přátelák" and on "Tiket" of one start, as a player makes them."""
    process = subprocess.Popen([os.path.join(run_dir, 'ventolo')], cwd=run_dir,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               preexec_fn=play.die_with_parent)
    try:
        play.wait_for('the game window', lambda: screen.shows_window('Ventolo'), timeout=30)
        time.sleep(1)
        friendly = click_once(screen, PRATELAK)
        screen.move_pointer(*ZAPAS_BACK)
        screen.press(True)
        screen.press(False)
        time.sleep(SETTLE_SECONDS)
        ticket = click_once(screen, TIKET)
        screen.move_pointer(*TIKETY_BACK)
        if friendly is None or ticket is None:
            raise play.Failure('a screen was still changing 1 s after its click')
        return friendly, ticket
    finally:
        play.end_process(process, grace=10)


def idle_cpu(pid):
    before = cpu_ms(pid)
    time.sleep(IDLE_SECONDS)
    return cpu_ms(pid) - before


def played(run_dir):
    """In a session with the accessibility bus: match wall times and idle CPU per screen."""
    player = play.Player(run_dir, '/tmp')
    launcher = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    results = {'matches': [], 'idle': {}}
    try:
        play.wait_for('the accessibility bus', lambda: 'true' in play.run(
            ['dbus-send', '--session', '--print-reply', '--dest=org.freedesktop.DBus', '/',
             'org.freedesktop.DBus.NameHasOwner', 'string:org.a11y.Bus']))
        player.start()
        player.wait_one('push button', 'Konec')
        player.hover(780, 590)
        time.sleep(1)
        results['idle']['menu'] = idle_cpu(player.game.pid)

        player.click(player.one('push button', 'Přátelák'))
        for match in range(MATCHES):
            play.wait_for('the odds', lambda: player.label_at(432, 400))
            player.hover(780, 590)
            time.sleep(1)
            if match == 0:
                results['idle']['friendly'] = idle_cpu(player.game.pid)
            player.click(player.one('push button', x=392, y=400))
            player.type_into(player.one('text', 'sazka'), '10')
            play_button = player.one('push button', 'Hrát')
            next_button = player.one('push button', 'další ->').acc
            x, y = play_button.centre()
            play.run(['xdotool', 'mousemove', '--sync', str(x), str(y)])
            enabled = player.pyatspi.STATE_ENABLED
            # The button acts on the release; the clock starts just before it is sent.
            subprocess.run(['xdotool', 'mousedown', '1'], check=True, timeout=5)
            clicked = time.monotonic()
            subprocess.run(['xdotool', 'mouseup', '1'], check=True, timeout=5)
            play.wait_for('"další ->" to go grey', lambda: not next_button.getState().contains(enabled),
                          timeout=5, interval=0.005)
            play.wait_for('the final whistle', lambda: next_button.getState().contains(enabled),
                          timeout=30, interval=0.005)
            results['matches'].append(time.monotonic() - clicked)
            player.click(player.one('push button', 'další ->'))
        player.click(player.one('push button', '<- zpět'))
        player.click(player.wait_one('push button', 'Tiket'))
        player.wait_one('push button', 'OK')
        player.hover(780, 590)
        time.sleep(1)
        results['idle']['ticket'] = idle_cpu(player.game.pid)
    finally:
        play.end_process(player.game, grace=10)
        play.end_process(launcher)
    return results


def measure(games, yardsticks, runs, display):
    """Start-up and click figures of every game build and the yardsticks, turn about."""
    screen = xwatch.Screen(display)
    figures = {name: {'mapped': [], 'painted': [], 'memory': [], 'cpu': [], 'friendly': [],
                      'ticket': []}
               for name in list(games) + list(yardsticks)}
    starts = {name: ([os.path.join(run_dir, 'ventolo')], run_dir, 'Ventolo')
              for name, run_dir in games.items()}
    for name, command in yardsticks.items():
        starts[name] = (command, os.path.dirname(command[0]), name.capitalize())
    try:
        order = list(starts)
        for _ in range(runs):
            # A place in the round can favour a program (the one before it
            # may still be ending): each takes every place in turn.
            for name in order:
                command, cwd, title = starts[name]
                shown = start_once(screen, command, cwd, title)
                for key, value in zip(('mapped', 'painted', 'memory', 'cpu'), shown):
                    figures[name][key].append(value)
            order = order[1:] + order[:1]
        for _ in range(runs):
            for name, run_dir in games.items():
                friendly, ticket = clicks(screen, run_dir)
                figures[name]['friendly'].append(friendly)
                figures[name]['ticket'].append(ticket)
    finally:
        screen.close()
    return figures


def report(figures, played_figures, runs):
    names = [name for name in figures if name not in YARDSTICKS]
    game = figures['ventolo']
    small = figures['minimal']
    floor = figures['floor']
    median = statistics.median
    row = '{:<38}' + '{:>12}' * (len(names) + 2) + '{:>9}{:>9}  {}'
    print()
    print(f'{runs} starts and {runs} first clicks each, medians (CPU time: means); '
          f'{len(played_figures["matches"])} friendly matches; idle CPU over {IDLE_SECONDS} s')
    print('minimal: an empty window; floor: a window with the menu\'s picture and four items')
    print(row.format('measure', *names, 'minimal', 'floor', 'ratio', 'to floor', 'goal'))

    def ms(value):
        return f'{value * 1000:.0f} ms'

    def mib(value):
        return f'{value / 1024:.1f} MiB'

    def cpu_time(value):
        return f'{value:.0f} ms'

    # CPU time comes in clock ticks of 10 ms: its mean says more than its median.
    mean = statistics.mean
    for label, key, shown, average, goal in (
            ('exec to window mapped', 'mapped', ms, median, None),
            ('exec to the menu on screen', 'painted', ms, median, 1.2),
            ('peak memory (VmHWM) 1 s after exec', 'memory', mib, median, 1.2),
            ('CPU time, all threads, 1 s after exec', 'cpu', cpu_time, mean, None)):
        ratio = average(game[key]) / average(small[key])
        to_floor = average(game[key]) / average(floor[key])
        verdict = f'<= {goal}x ' + ('ok' if ratio <= goal else 'MISSED') if goal else ''
        print(row.format(label, *(shown(average(figures[n][key])) for n in names),
                         shown(average(small[key])), shown(average(floor[key])),
                         f'{ratio:.2f}x', f'{to_floor:.2f}x', verdict))
    for label, key in (('click "Přátelák" to its screen', 'friendly'),
                       ('click "Tiket" to its screen', 'ticket')):
        verdict = ''
        if len(names) > 1:
            slower = median(game[key]) > median(figures[names[1]][key]) + READING_SECONDS
            verdict = f'no slower than {names[1]} ' + ('MISSED' if slower else 'ok')
        print(row.format(label, *(ms(median(figures[n][key])) for n in names), '', '', '', '',
                         verdict))

    matches = played_figures['matches']
    mean = statistics.mean(matches)
    off = abs(mean - 9.0) / 9.0 * 100
    blanks = [''] * (len(names) + 1)
    print(row.format('friendly match, 90 ticks', f'{mean:.3f} s', *blanks, f'{off:.2f}%', '',
                     '9.0 s within 1 % ' + ('ok' if off <= 1 else 'MISSED')))
    print('   each match: ' + ', '.join(f'{m:.3f} s' for m in matches))
    for screen, cpu in played_figures['idle'].items():
        print(row.format(f'idle CPU on the {screen} screen', f'{cpu:.0f} ms', *blanks, '', '',
                         'none ' + ('ok' if cpu == 0 else 'MISSED')))
    for name in names + list(YARDSTICKS):
        print(f'   on screen (ms), {name}: '
              + ' '.join(f'{t * 1000:.0f}' for t in figures[name]['painted']))


def main():
    if sys.argv[1] == '--inside':
        print(repr(played(sys.argv[2])))
        return 0
    arguments = sys.argv[1:]
    baseline = None
    if '--baseline' in arguments:
        at = arguments.index('--baseline')
        baseline = os.path.abspath(arguments[at + 1])
        del arguments[at:at + 2]
    run_dir, minimal = os.path.abspath(arguments[0]), os.path.abspath(arguments[1])
    yardsticks = {'minimal': [minimal],
                  'floor': [os.path.join(os.path.dirname(minimal), 'floor'), BACKGROUND]}
    runs = int(arguments[2]) if len(arguments) > 2 else 10
    games = {'ventolo': run_dir}
    if baseline:
        games['baseline'] = baseline
    python = sys.executable
    if importlib.util.find_spec('pyatspi') is None:
        python = '/usr/bin/python3'  # pyatspi comes with the system's Python only
    server = session = None
    try:
        server, display = play.start_x_server()
        os.environ['DISPLAY'] = display
        for name in ('WAYLAND_DISPLAY', 'DBUS_SESSION_BUS_ADDRESS', 'AT_SPI_BUS_ADDRESS',
                     'QT_QPA_PLATFORM', 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON'):
            os.environ.pop(name, None)
        play.run(['xrandr', '--newmode', '800x600', '40', '800', '840', '968', '1056',
                  '600', '601', '605', '628'])
        play.run(['xrandr', '--addmode', 'screen', '800x600'])
        # A window that has gone leaves its pixels behind unless the root has
        # a background of its own; then no window starts out as already drawn.
        play.run(['xsetroot', '-solid', '#203040'])
        figures = measure(games, yardsticks, runs, display)
        session = subprocess.Popen(['dbus-run-session', '--', python, os.path.abspath(__file__),
                                    '--inside', run_dir], stdout=subprocess.PIPE, text=True,
                                   stderr=subprocess.DEVNULL, start_new_session=True,
                                   preexec_fn=play.die_with_parent)
        out, _ = session.communicate(timeout=180)
        lines = [line for line in out.splitlines() if line.startswith('{')]
        if not lines:
            raise play.Failure(f'the played part gave no figures:\n{out}')
        played_figures = eval(lines[-1])  # our own repr from above
    except play.Failure as failure:
        print(f'bench failed: {failure}', file=sys.stderr)
        return 1
    finally:
        play.end_group(session)
        play.end_group(server)
        if server is not None:
            os.close(server.display_pipe)
    report(figures, played_figures, runs)
    return 0


if __name__ == '__main__':
    sys.exit(main())
