#!/usr/bin/python3
"""Measures the Release game against a minimal Qt window, in a private X server.

    measure.py GAME_RUN_DIR MINIMAL_BINARY [RUNS]

Started by bench.sh, which builds both first. Prints a table; never fails on a
figure, only when something could not be measured.
"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'e2e'))
import play  # noqa: E402  the private X server and the screen-reader player

IDLE_SECONDS = 5
MATCHES = 3


def visible(title):
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{title}$'],
                           capture_output=True, text=True, timeout=5)
    return found.stdout.split()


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


def start_once(command, cwd, title):
    """Seconds from exec to a visible window, and the peak memory once it shows."""
    started = time.monotonic()
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, preexec_fn=play.die_with_parent)
    try:
        deadline = started + 30
        while not visible(title):
            if time.monotonic() > deadline or process.poll() is not None:
                raise play.Failure(f'{title} did not show a window')
            time.sleep(0.01)
        shown = time.monotonic() - started
        time.sleep(1)  # let the first paint and whatever follows it settle
        return shown, high_water_kib(process.pid)
    finally:
        # SIGTERM is the game's own way out: it puts the display mode back.
        play.end_process(process, grace=10)


def startup_and_memory(run_dir, minimal, runs):
    game, small = [], []
    for _ in range(runs):
        game.append(start_once([os.path.join(run_dir, 'ventolo')], run_dir, 'Ventolo'))
        small.append(start_once([minimal], os.path.dirname(minimal), 'Minimal'))
    return ([t for t, _ in game], [m for _, m in game]), ([t for t, _ in small], [m for _, m in small])


def idle_cpu(pid):
    clock = os.sysconf('SC_CLK_TCK')
    before = cpu_ticks(pid)
    time.sleep(IDLE_SECONDS)
    return (cpu_ticks(pid) - before) * 1000 / clock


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
        player.wait_one('label', 'Konec')
        player.hover(780, 590)
        time.sleep(1)
        results['idle']['menu'] = idle_cpu(player.game.pid)

        player.click(player.one('label', 'Přátelák'))
        for match in range(MATCHES):
            play.wait_for('the odds', lambda: player.label_at(432, 400))
            player.hover(780, 590)
            time.sleep(1)
            if match == 0:
                results['idle']['friendly'] = idle_cpu(player.game.pid)
            player.click(player.one('label', x=392, y=400))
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
        player.click(player.wait_one('label', 'Tiket'))
        player.wait_one('push button', 'OK')
        player.hover(780, 590)
        time.sleep(1)
        results['idle']['ticket'] = idle_cpu(player.game.pid)
    finally:
        play.end_process(player.game, grace=10)
        play.end_process(launcher)
    return results


def main():
    if sys.argv[1] == '--inside':
        print(repr(played(sys.argv[2])))
        return 0
    run_dir, minimal = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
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
        (game_t, game_m), (min_t, min_m) = startup_and_memory(run_dir, minimal, runs)
        session = subprocess.Popen(['dbus-run-session', '--', sys.executable, os.path.abspath(__file__),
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

    gt, mt = statistics.median(game_t) * 1000, statistics.median(min_t) * 1000
    gm, mm = statistics.median(game_m) / 1024, statistics.median(min_m) / 1024
    matches = played_figures['matches']
    mean = statistics.mean(matches)
    row = '{:<34}{:>12}{:>12}{:>9}  {}'
    print()
    print(f'{runs} starts each, medians; {len(matches)} friendly matches; idle CPU over {IDLE_SECONDS} s')
    print(row.format('measure', 'ventolo', 'minimal', 'ratio', 'goal'))
    print(row.format('exec to visible window', f'{gt:.0f} ms', f'{mt:.0f} ms', f'{gt / mt:.2f}x',
                     '<= 1.3x ' + ('ok' if gt / mt <= 1.3 else 'MISSED')))
    print(row.format('peak memory (VmHWM)', f'{gm:.1f} MiB', f'{mm:.1f} MiB', f'{gm / mm:.2f}x',
                     '<= 1.5x ' + ('ok' if gm / mm <= 1.5 else 'MISSED')))
    off = abs(mean - 9.0) / 9.0 * 100
    print(row.format('friendly match, 90 ticks', f'{mean:.3f} s', '', f'{off:.2f}%',
                     '9.0 s within 1 % ' + ('ok' if off <= 1 else 'MISSED')))
    print('   each match: ' + ', '.join(f'{m:.3f} s' for m in matches))
    for screen, ms in played_figures['idle'].items():
        print(row.format(f'idle CPU on the {screen} screen', f'{ms:.0f} ms', '', '',
                         'none ' + ('ok' if ms == 0 else 'MISSED')))
    print('   startups (ms): ventolo ' + ' '.join(f'{t * 1000:.0f}' for t in game_t)
          + ' | minimal ' + ' '.join(f'{t * 1000:.0f}' for t in min_t))
    return 0


if __name__ == '__main__':
    sys.exit(main())
