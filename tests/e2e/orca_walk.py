#!/usr/bin/python3
"""Steps 100 to 900 by the keyboard under the real screen reader, as a blind candidate goes:
each key pressed as on a keyboard (xdotool), and what Orca says after it taken from its speech
log (orca_launch.py). Each step must be announced by its title, each yes/no pair by its
question, a step's text read whole once, a drop-down's row as the arrows move it, an open list
by its rows (not rows times fields) with a row's name, an error once, the unit a picker's tree
stands on and what a picker chose, the previews' tools and their questions. Runs inside
run-orca.sh's private session; writes OUT/steps.txt."""

import argparse
import os
import signal
import subprocess
import sys
import time

FRAME = "КАДО 2014 - Реєстрація"


class SpeechLog:
    """Orca's speech log (orca_launch.py): one utterance a line, "SPEECH OUTPUT: '...'"."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.times = []

    def poll(self):
        """The whole lines written since the last poll."""
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return []
        end = data.rfind(b"\n") + 1  # a line still being written waits for its end
        self.offset += end
        return data[:end].decode("utf-8").splitlines()

    def settle(self, quiet, first, limit=20.0, expect=None):
        """What Orca says from now until it has been quiet for `quiet` seconds. Waits at most
        `first` seconds for a first utterance (a key may rightly make Orca say nothing), or,
        with `expect`, until a line containing it has come; `limit` seconds in all."""
        start = time.monotonic()
        said = []
        self.times = []  # seconds from the start to each line's arrival (20 ms resolution)
        last = None
        while True:
            new = self.poll()
            now = time.monotonic()
            if new:
                said.extend(new)
                self.times.extend([round(now - start, 2)] * len(new))
                last = now
            waited = now - start
            if waited > limit:
                break
            if expect is not None and not any(expect in line for line in said):
                pass
            elif last is None:
                if waited > first:
                    break
            elif now - last >= quiet:
                break
            time.sleep(0.02)
        return said


class Driver:
    def __init__(self, args):
        self.args = args
        self.log = SpeechLog(args.speech_log)
        self.steps = []
        self.failures = []
        self.t0 = time.monotonic()
        self.process = None

    def note(self, text):
        print("[%6.2fs] %s" % (time.monotonic() - self.t0, text), flush=True)

    def launch(self):
        """Starts kado; done when Orca has named the main window and fallen quiet."""
        self.log.poll()  # Orca's "Screen reader on." is not the program's
        self.process = subprocess.Popen(
            [self.args.kado],
            stdout=open(os.path.join(self.args.out, "kado.out"), "w"),
            stderr=subprocess.STDOUT,
        )
        said = self.log.settle(quiet=2.0, first=60.0, limit=60.0, expect=FRAME)
        self.record("launch", "(start kado)", said)
        if not any(FRAME in line for line in said):
            raise AssertionError("Orca never named the main window %r" % FRAME)

    def key(self, name, ident):
        """Presses one key (an xdotool key name: Tab, shift+Tab, space, Return, Down, alt+Down)
        on the focused window and keeps what Orca says after it."""
        return self.send(ident, name, ["key", "--clearmodifiers", name])

    def type(self, text, ident):
        return self.send(ident, "type " + text, ["type", "--delay", "60", text])

    def send(self, ident, what, xdotool):
        self.alive()
        self.log.poll()
        subprocess.run(["xdotool"] + xdotool, check=True)
        said = self.log.settle(quiet=self.args.quiet, first=self.args.first)
        self.record(ident, what, said)
        return said

    def alive(self):
        if self.process.poll() is not None:
            raise AssertionError("kado has ended (code %s)" % self.process.returncode)
        if self.args.orca_pid and not running(self.args.orca_pid):
            raise AssertionError("Orca has ended: its silence would mean nothing")

    def record(self, ident, what, said):
        self.steps.append((ident, what, said))
        self.note("%s [%s]" % (ident, what))
        for line in said:
            print("        " + line, flush=True)

    def expect(self, said, says=(), once=(), never=()):
        """Every part of `says` (or one of a tuple of parts) is in some line said, each part of
        `once` said exactly once, and no part of `never` in any line."""
        ident = self.steps[-1][0]
        for part in says:
            if not any(p in line for line in said for p in (part if isinstance(part, tuple) else (part,))):
                self.failures.append("%s: Orca did not say %r; it said %r" % (ident, part, said))
        for part in once:
            times = sum(line.count(part) for line in said)
            if times != 1:
                self.failures.append("%s: Orca said %r %d times; it said %r"
                                     % (ident, part, times, said))
        for part in never:
            if any(part in line for line in said):
                self.failures.append("%s: Orca said %r; it said %r" % (ident, part, said))

    def save(self):
        with open(os.path.join(self.args.out, "steps.txt"), "w") as f:
            for ident, what, said in self.steps:
                f.write("== %s [%s]\n" % (ident, what))
                for line in said:
                    f.write(line + "\n")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def running(pid):
    """Whether the process is alive (not a zombie waiting for its parent)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False



def tab_until(d, part, ident, limit=14, key="Tab"):
    """Presses Tab (or `key`) until Orca names a control with `part` in what it says: a person
    who cannot see the screen finds a button by listening."""
    heard = []
    for _ in range(limit):
        said = d.key(key, ident)
        heard.append(said)
        if any(part in line for line in said):
            return said
    raise AssertionError("Tab never reached %r; Orca said %r" % (part, heard))


def walk(d):
    d.launch()  # step 100: СТАРТ has the keyboard
    # The keyboard starts in the step's text, which is read whole after the step's title; Enter
    # there leads on.
    d.expect(d.key("space", "110.enter"), says=["Вступ", "Ця програма призначена"])
    d.expect(d.key("Return", "115.enter"), says=["Порядок проведення КАДО"])
    tab_until(d, "check box", "115.to-check")
    d.key("space", "115.check")
    tab_until(d, "Далі", "115.to-next")
    d.expect(d.key("space", "120.enter"), says=["Перелік необхідних документів"])
    # What the candidate consents to is heard before the question.
    d.expect(d.key("Return", "130.enter"),
             says=["Повідомлення про обробку персональних даних", "Правовою підставою"])
    d.expect(d.key("Tab", "130.to-answer"),
             says=["Чи надаєте згоду на обробку персональних даних?", "Так"])
    d.key("space", "130.choose")
    tab_until(d, "Далі", "130.to-next")
    d.expect(d.key("space", "150.enter"),
             says=["Установлення громадянства", "Чи є Ви громадянином України?", "Так"])
    d.key("space", "150.choose")
    tab_until(d, "Далі", "150.to-next")
    # The notes under the fields are read with their fields, not on entering the step.
    d.expect(d.key("space", "200.enter"),
             says=["Основні реєстраційні дані", "Укажіть назву регіону"],
             never=["Номер слід уводити"])
    # The closed region list tells each row the arrows show; opened, its 27 regions, each read
    # by its name.
    d.expect(d.key("Down", "200.region-down1"), says=["Автономна Республіка Крим"])
    d.expect(d.key("Down", "200.region-down2"), says=["Вінницька область"])
    d.expect(d.key("alt+Down", "200.region-open"), says=["List with 27 items"])
    d.expect(d.key("Down", "200.region-open-down"), says=["Волинська область"])
    d.key("Return", "200.region-close")
    d.key("Tab", "200.date")
    d.type("31.02.1997", "200.type-date")
    d.expect(d.key("Tab", "200.date-error"), once=["Неправильно введена дата!"])
    tab_until(d, "OK", "200.date-error-to-ok")
    d.key("space", "200.date-error-close")
    # The category list opens as the keyboard enters it; Return closes it on the school
    # graduates and hands the keyboard to the establishment's button.
    tab_until(d, "Укажіть категорію", "200.to-category")
    d.expect(d.key("Return", "200.category-close"), says=["Вибрати: навчальний заклад"])
    # The picker opens with the keyboard in its filter. Its tree tells the unit the keyboard is
    # on, coming in (the region chosen above, opened) and moving down (its first town).
    d.expect(d.key("space", "picker.open"), says=["Пошук за назвою"])
    d.expect(tab_until(d, "tree", "picker.to-tree"), says=["Волинська область"])
    d.expect(d.key("Down", "picker.down"), says=["м.Луцьк"])
    # The filter field and the establishments are heard as the keyboard comes to them, and each
    # establishment as the arrows move down the list.
    d.expect(d.key("Tab", "picker.to-filter"), says=["Пошук за назвою"])
    d.expect(d.key("Tab", "picker.to-list"), says=["Навчальний заклад"])
    d.expect(d.key("Down", "picker.list-down"), says=["Луцьк"])
    # Enter chooses the establishment the arrows stand on; back on the step, its button tells
    # which one is chosen now.
    d.expect(d.key("Return", "picker.choose"), says=["Вибрати: навчальний заклад", "Луцьк"],
             never=["Номер слід уводити"])
    # Back on the step, a drop-down tells its value as the keyboard arrives on it.
    d.expect(d.key("shift+Tab", "200.back-to-category"),
             says=["Укажіть категорію", "Випускник загальноосвітнього навчального закладу"])
    d.expect(tab_until(d, "Укажіть назву регіону", "200.back-to-region", key="shift+Tab"),
             says=["Волинська область"])
    main_data_rest(d)
    address(d)
    subjects(d)
    print_set(d)


def main_data_rest(d):
    """Step 200's other answers, and on by Alt+Right."""
    d.expect(d.key("Tab", "200.to-date"), says=["Зазначте дату Вашого народження"])
    d.key("ctrl+a", "200.date-select")
    d.type("05.03.1997", "200.type-date-again")
    d.expect(d.key("Tab", "200.to-doc-type"), says=["Укажіть тип документа"])
    d.expect(d.key("Down", "200.doc-type-down"), says=["паспорт"])
    # The phone's note is read with it, not with the step on entering it.
    d.expect(d.key("Tab", "200.to-phone"),
             says=["Уведіть номер контактного телефону"], once=["Номер слід уводити"])
    d.type("0671234567", "200.type-phone")
    d.expect(d.key("Tab", "200.to-language"),
             says=["Здійсніть вибір мови"], once=["Інформаційний бюлетень українською мовою"])
    for i in range(6):
        if any("перекладу не потребую" in line for line in d.key("Down", "200.language-down%d" % i)):
            break
    else:
        raise AssertionError("the bulletin's language list never said «перекладу не потребую»")
    d.expect(d.key("alt+Right", "210.enter"), says=["Адресна та інша інформація"])


def address(d):
    """Step 210: the place by the territory picker, the address typed, no special conditions."""
    tab_until(d, "Вибрати назву адміністративно-територіальної одиниці", "210.to-place")
    # The territory picker opens in its tree, on the region's first unit; Enter chooses it, and
    # the keyboard goes on to the postal code, which tells the place chosen, once.
    d.expect(d.key("space", "territory.open"), says=["tree", "м.Луцьк"])
    d.expect(d.key("Return", "territory.choose"), says=["Поштовий індекс"],
             once=["м.Луцьк, Волинська область"])
    d.type("43000", "210.type-post-index")
    d.expect(d.key("Tab", "210.to-street-type"), says=["Тип вулиці"])
    d.key("Down", "210.street-type-down")
    d.expect(d.key("Tab", "210.to-street"), says=["Назва вулиці"])
    d.type("Хрещатик", "210.type-street")
    d.expect(d.key("Tab", "210.to-house"), says=["будинку"])
    d.type("22", "210.type-house")
    d.expect(d.key("Tab", "210.to-flat"), says=["квартири"])
    d.type("7", "210.type-flat")
    # Back in a filled field, its value is read whole as the field selects it, and whole again
    # with the field ("22 selected", not "2 selected"). (Digits: under load xdotool may drop a
    # letter it types through a borrowed key, as it once dropped "щ".)
    d.expect(d.key("shift+Tab", "210.back-to-house"), says=["22 selected"])
    d.key("Tab", "210.again-to-flat")
    d.expect(d.key("Tab", "210.to-conditions"), says=["Чи потребуєте створення особливих"])
    d.key("space", "210.no-conditions")
    d.expect(d.key("Tab", "210.to-translation"), says=["Зазначте, чи використовували"])
    d.key("space", "210.no-translation")
    d.expect(d.key("alt+Right", "220.enter"), says=["Застереження"])
    d.expect(d.key("alt+Right", "230.enter"), says=["Вибір предметів"])


def subjects(d):
    """Step 230: three subjects ticked, each heard as ticked; the history's language list says
    whose it is."""
    # The step opens on the first subject's box.
    for subject in ("Українська мова і література", "Історія України", "Математика"):
        if subject != "Українська мова і література":
            tab_until(d, subject, "230.to-" + subject)
        # Ticked, the box is heard ticked: the language list given a value meanwhile is not
        # announced as if the keyboard had gone to it.
        d.expect(d.key("space", "230.tick-" + subject), says=["checked"], never=["combo box"])
    # After the fourteen boxes, the language lists, each named by its subject and read with
    # its language once.
    d.expect(tab_until(d, "Історія України: мова складання тесту", "230.to-history-language"),
             once=["українська"])
    # The print button has the keyboard and carries the step's text.
    d.expect(d.key("alt+Right", "300.enter"),
             says=["Друк реєстраційних документів", "Друк документів push button",
                   "Програма по черзі покаже для друку"])


def print_set(d):
    """Step 300: the three previews, each closed by Esc and confirmed; the card printed on the
    queue; step 310 reads the registration number and the address; on to the finish."""
    d.expect(d.key("space", "300.print"), says=["Інструкція dialog"])
    # Tab goes through the preview's tools, each told with its key.
    d.expect(d.key("Tab", "instruction.tab"), says=["Друк push button", "Ctrl+P"])
    # Each preview closed by Esc asks whether its document was printed, and tells how to
    # answer; Tab reaches "Так".
    d.expect(d.key("Escape", "instruction.close"),
             says=["Інструкція щодо заповнення заяви-реєстраційної картки роздрукована?",
                   "Щоб відповісти, натисніть Tab"])
    d.expect(d.key("Tab", "instruction.confirm-tab"), says=["Так push button"])
    d.expect(d.key("space", "card.open"), says=["Картка dialog"])
    # The print dialog opens on its printer list, which says the printer it stands on; Esc
    # leaves it unprinted (the program walk prints).
    d.expect(d.key("ctrl+p", "card.print-dialog"), says=["Назва", "KadoPDF"])
    d.expect(d.key("Escape", "card.print-cancel"), says=["Картка dialog"])
    d.expect(d.key("Escape", "card.close"), says=["Заява-реєстраційна картка роздрукована?"])
    d.expect(d.key("Tab", "card.confirm-tab"), says=["Так push button"])
    d.expect(d.key("space", "sheet.open"), says=["Опис dialog"])
    d.expect(d.key("Escape", "sheet.close"), says=["Контрольно-інформаційний лист роздруковано?"])
    d.expect(d.key("Tab", "sheet.confirm-tab"), says=["Так push button"])
    # The sheet's text is read as the step opens: the card's number and where to post the set,
    # its title (the caret's line) once.
    d.expect(d.key("space", "310.enter"),
             says=["номер картки:", "регіонального центру КАДО"],
             once=["Формування комплекту реєстраційних документів."],
             never=["Формування комплекту реєстраційних документів\\n"])
    d.expect(d.key("alt+Right", "900.enter"), says=["ФІНІШ"],
             once=["Роботу із програмою завершено"])


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--kado", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--speech-log", required=True)
    p.add_argument("--orca-pid", type=int)
    p.add_argument("--quiet", type=float, default=1.0,
                   help="seconds of silence after which Orca is taken to have finished")
    p.add_argument("--first", type=float, default=3.0,
                   help="seconds to wait for a first utterance after a key")
    args = p.parse_args()
    # Stopped from outside (run-orca.sh on a CTest timeout): save what was heard, end kado.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    d = Driver(args)
    try:
        walk(d)
    finally:
        d.save()
        d.stop()
    for failure in d.failures:
        print("FAIL " + failure, flush=True)
    return 1 if d.failures else 0


if __name__ == "__main__":
    sys.exit(main())
