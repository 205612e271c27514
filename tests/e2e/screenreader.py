#!/usr/bin/python3
"""Plays Ventolo as a blind player does, through the accessibility bus alone.

A friendly match and a whole ticket, in a private X server: every control is
found by the name and role a screen reader gets (never by its place), pressed
through its action, typed into through its editable text, a tip chosen by
selecting an item of its list. Meanwhile a listener on the bus collects what a
screen reader would speak: the control that takes the focus, and every
notification that shows (Orca reads a notification as it appears). The run
checks that each goal, the half time, the final score and the payout were
announced with the figures the screen shows, that the clock said nothing
minute by minute, and that no control on the way is named by the code.

    screenreader.py [--run-dir DIR] [--shots DIR]

The spoken transcript is written to DIR/transcript.txt.
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play import (MATCH_SECONDS, STEP_SECONDS, TIPS, Failure, Player, check,  # noqa: E402
                  command_line, inside_session, log, outside, parse_amount,
                  read_command_line, settled, wins)

# Names that only the code knows; a screen reader must never read them.
CODE_NAMES = {'sazka', 'logo_d', 'logo_h', 'cas', 'stadiont', 'tzapas', 'zapas', 'tikety',
              'X', 'filler', 'Command1', 'cmdZpet', 'cmdDalsi', 'countv', 'mvyhra', 'konto',
              'money'} | {f'tip {r}' for r in range(1, 9)}
# Roles a player acts on or reads a figure from.
NAMED_ROLES = ('push button', 'radio button', 'combo box', 'text', 'image', 'label', 'panel',
               'notification')


class Listener:
    """What a screen reader hears: focus moves and notifications."""

    def __init__(self, pyatspi, pid):
        self.pyatspi = pyatspi
        self.pid = pid
        self.spoken = []
        self.notes = []
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(self.on_showing, 'object:state-changed:showing')
        pyatspi.Registry.registerEventListener(self.on_focus, 'object:state-changed:focused')
        pyatspi.Registry.registerEventListener(self.on_text, 'object:text-changed:insert')

    def ours(self, event):
        try:
            return event.host_application.get_process_id() == self.pid
        except Exception:
            return False

    def on_showing(self, event):
        if event.detail1 and self.ours(event) and event.source.getRole() == self.pyatspi.ROLE_NOTIFICATION:
            text = event.source.name
            self.notes.append(text)
            self.spoken.append(f'[oznámení] {text}')

    def on_focus(self, event):
        if event.detail1 and self.ours(event):
            source = event.source
            description = source.description
            self.spoken.append(f'[fokus] {source.name}, {source.getRoleName()}'
                               + (f' ({description})' if description else ''))

    def on_text(self, event):
        # A reader reads text typed or changed in the focused control.
        if self.ours(event) and event.source.getState().contains(self.pyatspi.STATE_FOCUSED):
            self.spoken.append(f'[text] {event.source.name}: {event.any_data}')

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def mark(self, text):
        self.spoken.append(f'--- {text}')


class BlindPlayer(Player):

    def start(self):
        super().start()
        self.listener = Listener(self.pyatspi, self.game.pid)

    def until(self, what, probe, timeout=STEP_SECONDS):
        deadline = time.monotonic() + timeout
        last_error = None
        while True:
            self.listener.pump()
            try:
                value = probe()
                if value:
                    return value
            except Exception as error:  # the tree changes while a screen switches
                last_error = error
            if time.monotonic() > deadline:
                detail = f' (last error: {last_error})' if last_error else ''
                raise Failure(f'timed out after {timeout} s waiting for {what}{detail}')
            time.sleep(0.05)

    def named(self, role, pattern, nodes=None):
        """The one showing control of ROLE whose name matches PATTERN."""
        nodes = self.nodes() if nodes is None else nodes
        hits = [n for n in nodes if n.role == role and re.fullmatch(pattern, n.name)]
        check(len(hits) == 1, f'expected one {role} named {pattern!r}, found {hits}')
        return hits[0]

    def wait_named(self, role, pattern, timeout=STEP_SECONDS):
        return self.until(f'{role} {pattern!r}', lambda: (lambda ns: [
            n for n in ns if n.role == role and re.fullmatch(pattern, n.name)])(self.nodes()), timeout)[0]

    def press(self, node):
        action = node.acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check(names, f'{node.name!r} has no action')
        self.listener.spoken.append(f'[stisk] {node.name}')
        action.doAction(names.index('Press') if 'Press' in names else 0)

    def type_text(self, node, text):
        node.acc.queryEditableText().setTextContents(text)
        self.until(f'{node.name} to read {text!r}', lambda: self.named('text', re.escape(node.name)).text == text)
        self.listener.spoken.append(f'[napsáno do {node.name}] {text}')

    def check_names(self, nodes, screen):
        for n in nodes:
            if n.role in NAMED_ROLES:
                check(n.name not in CODE_NAMES, f'{screen}: a {n.role} is named {n.name!r}, a name of the code')
            if n.role in ('push button', 'radio button', 'combo box', 'text', 'image'):
                check(n.name, f'{screen}: a {n.role} has no name')
        fillers = [n for n in nodes if n.role == 'filler']
        check(not fillers, f'{screen}: unnamed fillers {fillers}')

    def figure(self, role, pattern, nodes=None):
        return re.fullmatch(pattern, self.named(role, pattern, nodes).name).group(1)

    def announced(self, pattern):
        return [t for t in self.listener.notes if re.search(pattern, t)]

    # -- a friendly match

    def friendly(self):
        log('friendly match by the bus')
        self.listener.mark('přátelský zápas')
        self.press(self.wait_named('push button', 'Přátelák'))
        outcomes = [self.wait_named('radio button', rf'{re.escape(t)}, kurz \d+(,\d+)?') for t in TIPS]
        nodes = self.nodes()
        self.check_names(nodes, 'friendly')
        check(self.named('panel', 'Ventolo – přátelský zápas', nodes), 'the page is not named')
        home = self.figure('label', 'Domácí: (.+)', nodes)
        away = self.figure('label', 'Hosté: (.+)', nodes)
        self.named('image', f'Znak klubu {re.escape(home)}', nodes)
        self.named('image', f'Znak klubu {re.escape(away)}', nodes)
        balance = parse_amount(self.figure('label', r'Konto (\d+(?:,\d+)?) Kč', nodes))
        odds = [parse_amount(o.name.split('kurz ')[1]) for o in outcomes]
        pick = min(range(5), key=lambda i: odds[i])
        self.press(outcomes[pick])
        self.until(f'tip {TIPS[pick]} to be checked', lambda: self.named(
            'radio button', re.escape(outcomes[pick].name)).acc.getState().contains(self.pyatspi.STATE_CHECKED))
        stake = 20
        self.type_text(self.named('text', 'Sázka'), str(stake))
        self.press(self.named('push button', 'Hrát'))
        # The clock with the focus, as a player who checks the time leaves it.
        clock = self.wait_named('label', r'Minuta \d+')
        clock.acc.queryComponent().grabFocus()
        self.until('the clock to take the focus', lambda: [t for t in self.listener.spoken
                                                           if t.startswith('[fokus] Minuta')])
        self.until('the final whistle', lambda: self.named('push button', 'další ->').enabled, MATCH_SECONDS)
        nodes = self.until('the payout announced', lambda: self.announced(r'Tip \S+ (ne)?vyšel') and self.nodes())
        self.check_names(nodes, 'friendly after the whistle')
        goals = (int(self.figure('label', r'Góly domácích (\d+)', nodes)),
                 int(self.figure('label', r'Góly hostů (\d+)', nodes)))
        shown = self.figure('label', r'Konto (\d+(?:,\d+)?) Kč', nodes)
        check(self.named('label', r'Minuta 90', nodes), 'the clock does not read 90 at the whistle')
        won = wins(TIPS[pick], *goals)
        check(parse_amount(shown) == settled(balance - stake, stake, odds[pick], won),
              f'the account shows {shown} after {goals[0]}:{goals[1]}')
        self.check_goals(nodes, home, away, goals, 'friendly')
        check(self.announced(rf'Konec zápasu, {re.escape(home)} {goals[0]}:{goals[1]} {re.escape(away)}\.'),
              f'the final score {goals[0]}:{goals[1]} was not announced')
        outcome = rf'Tip {re.escape(TIPS[pick])} {"vyšel, výhra [0-9,]+ Kč" if won else "nevyšel"}, konto {shown} Kč\.'
        check(self.announced(outcome), f'the payout was not announced as {outcome}: {self.listener.notes}')
        log(f'  {home} {goals[0]}:{goals[1]} {away}, tip {TIPS[pick]}: account {shown} Kč')
        self.press(self.named('push button', '<- zpět', nodes))
        self.wait_named('push button', 'Konec')

    def check_goals(self, nodes, home, away, goals, where):
        """Every goal in the scorer lists was announced with its minute and score."""
        minutes = []
        for side, pattern in (('domácí', r'Góly domácích: (.+)'), ('hosté', r'Góly hostů: (.+)')):
            listed = self.figure('label', pattern, nodes)
            found = [] if listed == 'žádné' else [int(m) for m in re.findall(r'(\d+)\.', listed)]
            minutes += [(m, side) for m in found]
        check(len(minutes) == sum(goals), f'{where}: the scorer lists hold {minutes} for {goals}')
        said = self.announced(r'^Gól!|Gól!')
        check(len([t for t in self.listener.notes for _ in re.finditer('Gól!', t)]) >= len(minutes),
              f'{where}: {len(minutes)} goals, announced {said}')
        for minute, side in minutes:
            team = home if side == 'domácí' else away
            check(self.announced(rf'Gól! {minute}\. minuta, {side} {re.escape(team)}, \d+:\d+\.'),
                  f'{where}: the goal of minute {minute} ({side}) was not announced')
        if minutes:
            final = max(minutes)[0]
            last = [t for t in self.announced(rf'Gól! {final}\. minuta') if t]
            check(any(f'{goals[0]}:{goals[1]}' in t for t in last),
                  f'{where}: the last goal did not bring the final score {goals}')

    # -- a ticket

    def ticket(self):
        log('ticket by the bus')
        self.listener.mark('tiket')
        self.press(self.wait_named('push button', 'Tiket'))
        self.wait_named('push button', 'OK')
        nodes = self.until('the odds of the ticket', lambda: (lambda ns: ns if len(
            [n for n in ns if n.role == 'label' and re.fullmatch(r'Zápas \d, kurz na \S+: \d+(,\d+)?', n.name)]) == 40
            else None)(self.nodes()))
        self.check_names(nodes, 'ticket')
        combos = [n for n in nodes if n.role == 'combo box']
        check(len(combos) == 8, f'the ticket shows {len(combos)} tip lists')
        rows = []
        for r, combo in enumerate(combos):
            labels = [rel.getTarget(0) for rel in combo.acc.getRelationSet()
                      if rel.getRelationType() == self.pyatspi.RELATION_LABELLED_BY]
            check(labels, f'tip list {r + 1} is tied to no label')
            match = re.fullmatch(rf'Zápas {r + 1}: (.+) – (.+), bez tipu', labels[0].name)
            check(match, f'tip list {r + 1} reads {labels[0].name!r}')
            odds = [parse_amount(self.figure('label', rf'Zápas {r + 1}, kurz na {re.escape(t)}: (\d+(?:,\d+)?)', nodes))
                    for t in TIPS]
            rows.append({'combo': combo, 'label': labels[0], 'home': match.group(1), 'away': match.group(2),
                         'odds': odds, 'tip': None})
        # The favourite double chance on the first three rows, chosen by
        # selecting the item of the closed list; the others stay without a tip.
        for row in rows[:3]:
            row['tip'] = 3 if row['odds'][3] <= row['odds'][4] else 4
            self.choose(row)
        stake = 10
        self.type_text(self.named('text', 'Sázka'), str(stake))
        self.press(self.named('push button', 'Spočítat celkový kurz'))
        self.until('the total odds', lambda: self.figure('label', r'celkový kurz (\d+,\d\d)') != '0')
        account = parse_amount(self.figure('label', r'Konto (\d+(?:,\d+)?) Kč'))
        self.press(self.named('push button', 'OK'))
        # The press goes over the bus and returns before the game has acted on it.
        self.until('the stake to leave the account', lambda: parse_amount(
            self.figure('label', r'Konto (\d+(?:,\d+)?) Kč')) == account - stake)
        account -= stake
        all_right = True
        for r, row in enumerate(rows):
            self.listener.mark(f'zápas {r + 1} tiketu')
            self.press(self.until('Hrát', lambda: (lambda b: b if b.enabled else None)(
                self.named('push button', 'Hrát'))))
            self.wait_named('panel', 'Ventolo – zápas tiketu')
            back = self.until(f'the whistle of match {r + 1}', lambda: (lambda b: b if b.enabled else None)(
                self.named('push button', '<- zpět')), MATCH_SECONDS)
            nodes = self.until('the whistle announced', lambda: self.announced(
                rf'Zápas {r + 1} tiketu: ') and self.nodes())
            self.check_names(nodes, f'ticket match {r + 1}')
            stadium = self.named('image', r'Stadion .+', nodes)
            check(stadium.name != 'Stadion stadion', f'match {r + 1}: the stadium has no name')
            goals = (int(self.figure('label', r'Góly domácích (\d+)', nodes)),
                     int(self.figure('label', r'Góly hostů (\d+)', nodes)))
            self.check_goals(nodes, row['home'], row['away'], goals, f'match {r + 1}')
            check(self.announced(rf'Konec zápasu, {re.escape(row["home"])} {goals[0]}:{goals[1]} '
                                 rf'{re.escape(row["away"])}\.'), f'match {r + 1}: the final score was not announced')
            if row['tip'] is None:
                verdict = 'bez tipu'
            else:
                right = wins(TIPS[row['tip']], *goals)
                all_right = all_right and right
                verdict = f'tip {re.escape(TIPS[row["tip"]])} {"vyšel" if right else "nevyšel"}'
            check(self.announced(rf'Zápas {r + 1} tiketu: {verdict}\.'), f'match {r + 1}: not announced as {verdict}')
            self.press(back)
            self.wait_named('panel', 'Ventolo – tiket')
        nodes = self.until('the settlement announced', lambda: self.announced(r'^Tiket (vyhrál|prohrál)') and self.nodes())
        shown = self.figure('label', r'Konto (\d+(?:,\d+)?) Kč', nodes)
        total = self.figure('label', r'celkový kurz (\d+,\d\d)', nodes)
        expected = settled(account, stake, parse_amount(total), True) if all_right else account
        check(parse_amount(shown) == expected, f'the account shows {shown}, expected {expected}')
        settlement = (rf'Tiket vyhrál! Výhra [0-9,]+ Kč, konto {shown} Kč\.' if all_right
                      else rf'Tiket prohrál, správně \d z 8 zápasů\. Konto {shown} Kč\.')
        check(self.announced(settlement), f'the settlement was not announced as {settlement}')
        log(f'  ticket {"won" if all_right else "lost"} at {total}: account {shown} Kč')
        self.press(self.named('push button', '<- zpět', nodes))
        self.wait_named('push button', 'Konec')

    def choose(self, row):
        """Selects the tip's item in the row's closed list, through the bus."""
        want = TIPS[row['tip']]
        items = []

        def walk(acc):
            for child in acc:
                if child is None:
                    continue
                if child.getRoleName() in ('list item', 'table cell'):
                    items.append(child)
                walk(child)

        walk(row['combo'].acc)
        item = [i for i in items if i.name.startswith(f'{want}, kurz ')]
        check(len(item) == 1, f'the list of {row["home"]} - {row["away"]} has no item {want!r}: '
                              f'{[i.name for i in items]}')
        action = item[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.listener.spoken.append(f'[výběr] {item[0].name}')
        action.doAction(names.index('Toggle') if 'Toggle' in names else 0)
        self.until(f'the tip {want} of {row["home"]}', lambda: re.fullmatch(
            rf'Zápas \d: .+, tip {re.escape(want)}, kurz \d+(,\d+)?', row['label'].name))

    def leave(self):
        self.press(self.named('push button', 'Konec'))
        self.game.wait(timeout=STEP_SECONDS)

    def write_transcript(self):
        path = os.path.join(self.shots, 'transcript.txt')
        with open(path, 'w', encoding='utf-8') as out:
            out.write('\n'.join(self.listener.spoken) + '\n')
        log(f'  transcript {path}')
        clock = [t for t in self.listener.spoken if re.match(r'\[(oznámení|text)\] Minuta', t)]
        check(not clock, f'the clock was read out as it ran: {clock[:3]}')


def inside(args):
    def play(player):
        player.start()
        try:
            player.friendly()
            player.ticket()
        finally:
            player.write_transcript()
        player.leave()

    return inside_session('e2e screen reader', lambda: BlindPlayer(args.run_dir, args.shots), play)


def main():
    args = read_command_line(command_line(__doc__, shots=True, inside=True))
    return inside(args) if args.inside else outside(args, os.path.abspath(__file__))


if __name__ == '__main__':
    sys.exit(main())
