#!/usr/bin/python3
"""Plays Ventolo with the keyboard alone, in a private X server.

After the start no pointer moves: a friendly match from the menu to the
payout, bet by Enter in the stake box; at its whistle the focus is on
"další ->" and one Enter sets up the next match. Then a ticket of eight
matches with a stray Space while each runs, which must change nothing, and
"<- zpět" focused at each whistle; the settlement; then "Konec". The screens
are read through AT-SPI as play.py reads them.

    keyboard.py [--run-dir DIR] [--shots DIR]
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play import (DESKTOP_SIZE, HOVER_GREEN, MATCH_SECONDS, TIPS, Failure, Player,  # noqa: E402
                  check, command_line, ended_cleanly, format_amount, inside_session, log, outside,
                  parse_amount, read_command_line, run, screen_size, settled, wait_for, wins)

RING_GREEN = HOVER_GREEN
# Long enough for a key that wrongly started something to show on the screen.
SETTLE_SECONDS = 0.4


def outcome_name(tip, odds):
    """An outcome as a screen reader reads it: "1, kurz 2,4"."""
    return f'{tip}, kurz {format_amount(odds)}'


class KeyPlayer(Player):

    def focused_is(self, name, what=None):
        return wait_for(what or f'{name!r} to take the focus',
                        lambda: (lambda f: f if f is not None and f.name == name else None)(self.focused()))

    def tab_to(self, name, key='Tab', limit=16):
        """Presses KEY until NAME has the focus."""
        for _ in range(limit):
            now = self.focused()
            if now is not None and now.name == name:
                return now
            before = now.acc if now is not None else None
            self.keys(key)
            wait_for('the focus to move', lambda: (lambda f: f is not None and f.acc != before)(self.focused()))
        raise Failure(f'{key} never brings the focus to {name!r}')

    def ringed(self, node):
        """Whether the focus ring shows round NODE: its colour just outside the control."""
        strip = self.pixels(node.x - 3, node.y + node.h // 2, 2, 1)
        return all(p == RING_GREEN for p in strip)

    def menu_by_keys(self):
        log('menu by keys')
        self.wait_one('push button', 'Konec')
        self.focused_is('Tiket', 'the menu to focus Tiket')
        self.keys('Down')
        item = self.focused_is('Přátelák')
        wait_for('Přátelák to show the pointer\'s green', lambda: sum(
            1 for p in self.pixels(item.x, item.y, item.w, item.h) if p == HOVER_GREEN) > 20)
        wait_for('the focus ring round Přátelák', lambda: self.ringed(item))
        self.shot('menu-focus')
        self.keys('Return')

    def friendly_by_keys(self):
        log('friendly match by keys')
        self.wait_one('push button', 'Hrát')
        nodes = wait_for('the odds of the friendly match',
                         lambda: (lambda ns: ns if all(self.label_at(432, 400 + 24 * i, ns) for i in range(5)) else None)(self.nodes()))
        odds = [float(self.label_at(432, 400 + 24 * i, nodes).replace(',', '.')) for i in range(5)]
        balance = parse_amount(self.label_at(144, 416, nodes))
        self.focused_is('Sázka', 'the stake box to have the focus')
        # Enter with no tip: the same refusal as "Hrát"; once the box is
        # closed the game has the keyboard again, with no window manager to
        # give it back.
        self.keys('Return')
        self.dismiss_message('zapomněl si zadat tvůj tip')
        wait_for('the game window to take the keyboard back',
                 lambda: run(['xdotool', 'getwindowfocus']).strip() == self.window)
        stake = 15
        self.keys('ctrl+a')
        run(['xdotool', 'type', '--delay', '30', str(stake)])
        pick = min(range(5), key=lambda i: odds[i])
        self.keys('Tab')
        self.focused_is(outcome_name(TIPS[0], odds[0]))
        if pick:
            self.keys(*['Down'] * pick)
        tip = self.focused_is(outcome_name(TIPS[pick], odds[pick]))
        wait_for('the focus ring round the tip', lambda: self.ringed(tip))
        self.shot('tip-focus')
        self.keys('space')
        wait_for('the TIP: field to show the chosen outcome', lambda: self.label_at(264, 464) == TIPS[pick])
        # Enter in the stake box bets as "Hrát" does.
        self.tab_to('Sázka', key='shift+Tab')
        self.keys('Return')
        wait_for('the stake to leave the balance',
                 lambda: parse_amount(self.label_at(144, 416)) == balance - stake)
        time.sleep(SETTLE_SECONDS)
        held = self.focused()
        check(held is None, f'{held.name if held else None!r} holds the focus while the match runs')
        wait_for('the final whistle of the friendly match',
                 lambda: self.one('push button', 'další ->').enabled, timeout=MATCH_SECONDS)
        dalsi = self.focused_is('další ->', '"další ->" to take the focus at the whistle')
        wait_for('the focus ring round "další ->"', lambda: self.ringed(dalsi))
        self.shot('zapas-whistle-focus')
        nodes = self.nodes()
        goals = int(self.label_at(264, 184, nodes)), int(self.label_at(456, 184, nodes))
        expected = settled(balance - stake, stake, odds[pick], wins(TIPS[pick], *goals))
        shown = self.label_at(144, 416, nodes)
        log(f'  {goals[0]}:{goals[1]}, tip {TIPS[pick]} at {odds[pick]}, stake {stake}: balance {shown}')
        check(parse_amount(shown) == expected,
              f'after {goals[0]}:{goals[1]} on tip {TIPS[pick]} at {odds[pick]} the balance shows {shown}, '
              f'expected {format_amount(expected)}')
        # One Enter: the next match's set-up, the focus back at the stake.
        self.keys('Return')
        wait_for('the next match to be set up',
                 lambda: self.one('push button', 'Hrát').enabled and self.label_at(360, 184) == '0')
        self.focused_is('Sázka', 'the next match to start at the stake')
        self.tab_to('<- zpět', key='shift+Tab')
        self.keys('Return')
        self.wait_one('push button', 'Konec')
        self.focused_is('Přátelák', 'the menu to give the focus back to Přátelák')

    def ticket_by_keys(self):
        log('ticket by keys')
        self.keys('Up')
        self.focused_is('Tiket')
        self.keys('Return')
        self.wait_one('push button', 'OK')
        nodes = wait_for('the odds of the ticket',
                         lambda: (lambda ns: ns if all(self.label_at(376 + 40 * c, 216 + 48 * r, ns)
                                                       for r in range(8) for c in range(5)) else None)(self.nodes()))
        rows = [{'y': 216 + 48 * r,
                 'home': self.label_at(104, 216 + 48 * r, nodes),
                 'away': self.label_at(216, 216 + 48 * r, nodes),
                 'odds': [float(self.label_at(376 + 40 * c, 216 + 48 * r, nodes).replace(',', '.'))
                          for c in range(5)],
                 'tip': None} for r in range(8)]
        account = parse_amount(self.label_at(608, 312, nodes))
        self.focused_is('<- zpět', 'the ticket to focus "<- zpět" first')

        stake = 30
        self.keys('Tab')
        self.focused_is('Sázka')
        self.keys('ctrl+a')
        run(['xdotool', 'type', '--delay', '30', str(stake)])
        # The favourite double chance on the first four rows, typed into the closed lists.
        self.tab_to('Tip nezvolen')
        for r in range(4):
            row = rows[r]
            row['tip'] = 3 if row['odds'][3] <= row['odds'][4] else 4
            if r:
                self.keys('Tab')
            # A list is named by its current item once it has one.
            wait_for(f'tip {r + 1} to take the focus', lambda: getattr(self.focused(), 'y', None) == row['y'])
            run(['xdotool', 'type', '--delay', '30', TIPS[row['tip']]])
            wait_for(f'tip {r + 1} to read {TIPS[row["tip"]]}',
                     lambda: self.one('combo box', x=320, y=row['y']).name == TIPS[row['tip']])
        self.tab_to('OK', key='shift+Tab')
        self.keys('Return')
        self.wait_one('push button', 'Hrát')
        check(parse_amount(self.label_at(608, 312)) == account - stake, 'the stake did not leave the account')

        self.tab_to('Hrát')
        all_right = True
        for r, row in enumerate(rows):
            self.focused_is('Hrát', f'"Hrát" to have the focus before match {r + 1}')
            self.keys('space')
            self.wait_one('push button', '<- zpět', x=608, y=480)
            # A stray Space while the match runs does nothing.
            self.keys('space')
            time.sleep(SETTLE_SECONDS)
            nodes = self.nodes()
            check(self.find('push button', '<- zpět', x=608, y=480, nodes=nodes)
                  and not self.find('label', 'celkový kurz:', nodes=nodes),
                  f'a stray Space during match {r + 1} left the match screen')
            wait_for(f'the final whistle of match {r + 1}',
                     lambda: self.one('push button', '<- zpět', x=608, y=480).enabled, timeout=MATCH_SECONDS)
            check(self.label_at(376, 192) == '90', f'match {r + 1} did not run to 90')
            nodes = self.nodes()
            goals = int(self.label_at(280, 192, nodes)), int(self.label_at(472, 192, nodes))
            back = self.focused_is('<- zpět', f'"<- zpět" to take the focus at the whistle of match {r + 1}')
            if r == 0:
                wait_for('the focus ring round "<- zpět"', lambda: self.ringed(back))
                self.shot('tzapas-back-focus')
            self.keys('Return')
            wait_for('the ticket', lambda: self.find('label', 'celkový kurz:'))
            wait_for(f'the score of match {r + 1} on its row', lambda: self.label_at(104, row['y']).endswith(')'))
            home, away = self.label_at(104, row['y']), self.label_at(216, row['y'])
            check((home, away) == (f'{row["home"]}({goals[0]})', f'{row["away"]}({goals[1]})'),
                  f'row {r + 1} reads {home} - {away} after {goals[0]}:{goals[1]}')
            want = 'white' if row['tip'] is None else 'green' if wins(TIPS[row['tip']], *goals) else 'red'
            check(self.mark(row['y']) == want, f'row {r + 1} is marked {self.mark(row["y"])}, expected {want}')
            all_right = all_right and want != 'red'
            log(f'  {home} - {away}: {want}')

        nodes = self.nodes()
        shown_total = self.label_at(712, 400, nodes)
        expected = settled(account - stake, stake, parse_amount(shown_total), True) if all_right else account - stake
        shown = self.label_at(608, 312, nodes)
        log(f'  ticket {"won" if all_right else "lost"} at {shown_total}: account {shown}')
        check(parse_amount(shown) == expected,
              f'the account shows {shown} after a {"right" if all_right else "wrong"} ticket at total odds '
              f'{shown_total} and stake {stake}, expected {format_amount(expected)}')
        self.tab_to('<- zpět')
        self.keys('Return')
        self.wait_one('push button', 'Konec')

    def leave_by_keys(self):
        log('leaving by keys')
        self.tab_to('Konec', key='Down')
        self.keys('Return')
        try:
            code = self.game.wait(timeout=10)
        except Exception:
            raise Failure('the game did not end after Konec') from None
        self.game_log.seek(0)
        output = self.game_log.read()
        check(ended_cleanly(code, output), f'the game ended with code {code} after Konec:\n{output}')
        check(screen_size() == DESKTOP_SIZE, 'the display size was not given back after Konec')


def inside(args):
    def play(player):
        player.start()
        player.menu_by_keys()
        player.friendly_by_keys()
        player.ticket_by_keys()
        player.leave_by_keys()

    return inside_session('e2e keyboard', lambda: KeyPlayer(args.run_dir, args.shots), play)


def main():
    args = read_command_line(command_line(__doc__, shots=True, inside=True))
    return inside(args) if args.inside else outside(args, os.path.abspath(__file__))


if __name__ == '__main__':
    sys.exit(main())
