#!/usr/bin/python3
"""The first steps of the real kado on Wayland, driven through the accessibility bus as a screen
reader user drives it: the question about the missing printer (asked at start-up, before the
loading screen, when no printer is installed) answered "Так", the loading screen, the main
window, the consent steps (the procedure read, the processing of personal data agreed,
citizenship confirmed) up to the main data step, one step back and forward again, and then
"Вихід", whose question about the unfinished card is answered "Так"; kado must end with 0.
Run by run-wayland-walk.sh, which gives it a compositor, a session bus and an accessibility bus."""

import argparse
import json
import os
import signal
import subprocess
import sys
import time

import atspi_client as bus

FRAME = "КАДО 2014 - Реєстрація"
LOADING = "КАДО 2014 - Завантаження"
FORWARD = "Далі"
BACK = "Повернутись"
EXIT = "Вихід"
# What Qt says on Wayland about what it cannot do there (kado's semi-transparent windows and
# the cursor put on the start button): expected, reported, not failed.
KNOWN_STDERR = {
    "This plugin does not support setting window opacity",
    "qt.qpa.wayland: Setting cursor position is not possible on wayland",
}
NO_PRINTER = "На вашому робочому місці не встановлено жодного принтера"
UNFINISHED = "Процес створення заяви-реєстраційної картки не завершено"
PHONE = "0671234567"
CATEGORY = "Випускник загальноосвітнього навчального закладу 2014 року"
SCHOOL_PICKER = "Визначення навчального закладу"


def ending(code):
    if code is not None and code < 0:
        return "was killed by signal %d (%s)" % (-code, signal.Signals(-code).name)
    return "ended with %s" % code


def guarded_program(process):
    """atspi_client's Program whose every wait stops as soon as kado ends, unless its end is
    expected: a crash is told at once, not after the wait's time runs out."""

    class Guarded(bus.Program):
        end_expected = False

        def wait_for(self, what, timeout=15.0, step=0.02):
            def look():
                if process.poll() is not None and not self.end_expected:
                    raise AssertionError("kado %s" % ending(process.returncode))
                return what()

            return super().wait_for(look, timeout, step)

    return Guarded(process.pid)


class Walk:
    def __init__(self, args):
        self.args = args
        self.shots = os.path.join(args.out, "screens")
        os.makedirs(self.shots, exist_ok=True)
        self.timings = {}
        self.started = time.monotonic()

    def note(self, text):
        print("[wayland %6.2fs] %s" % (time.monotonic() - self.started, text), flush=True)

    def mark(self, what):
        self.timings[what] = round(time.monotonic() - self.started, 3)

    # -- the program ----------------------------------------------------------------------

    def launch(self):
        env = dict(os.environ)
        # kado sees the compositor only: were it to reach for X, it would find none.
        env.pop("DISPLAY", None)
        env["QT_QPA_PLATFORM"] = "wayland"
        self.wayland_display = env["WAYLAND_DISPLAY"] = os.environ.get("KADO_WAYLAND_DISPLAY", "")
        if not self.wayland_display:
            raise AssertionError("no KADO_WAYLAND_DISPLAY: run this through run-wayland-walk.sh")
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            [self.args.kado],
            env=env,
            stdout=open(os.path.join(self.args.out, "kado.out"), "w"),
            stderr=open(os.path.join(self.args.out, "kado.err"), "w"),
        )
        self.kado = guarded_program(self.process)

    def check_alive(self):
        if self.process.poll() is not None:
            raise AssertionError("kado %s" % ending(self.process.returncode))

    def stderr(self):
        try:
            with open(os.path.join(self.args.out, "kado.err"), errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def on_wayland(self):
        """kado's platform is Qt's wayland plugin, and it never opened an X connection."""
        with open("/proc/%d/maps" % self.process.pid) as f:
            maps = f.read()
        plugins = sorted({line.rsplit("/", 1)[-1] for line in maps.splitlines()
                          if "/qt6/plugins/platforms/" in line})
        if not any(p.startswith("libqwayland") for p in plugins):
            raise AssertionError("kado runs on %r, not on Qt's wayland plugin" % plugins)
        self.note("platform plugin %s" % ", ".join(plugins))

    def shot(self, name, settle=0.3):
        time.sleep(settle)  # the last repaint reaches the compositor, and the compositor the screen
        path = os.path.join(self.shots, name + ".png")
        bus.screenshot(path)  # weston's X11 backend: its output is the whole X screen
        return path

    def button(self, name, within=None):
        return self.kado.find("push button", name, within=within or self.frame)

    def question(self, question_part, timeout=30):
        """kado's question (its message dialog, an alert on the bus), whose text must hold
        question_part."""
        alert = self.kado.window("alert", timeout=timeout)
        text = bus.alert_text(alert).replace("\n", " ")
        if question_part not in text:
            raise AssertionError("asked %r, expected %r" % (text, question_part))
        self.note("asked %r" % text)
        return alert

    def press_answer(self, alert, answer):
        bus.press(self.kado.find("push button", answer, within=alert))
        if not self.kado.gone(alert):
            raise AssertionError("the question stays after %r" % answer)
        self.note("answered %r" % answer)

    def forward(self):
        button = self.button(FORWARD)
        self.kado.wait_for(lambda: bus.enabled(button), 10)
        if not bus.enabled(button):
            raise AssertionError("the way forward stays closed")
        bus.press(button)

    def on_step(self, name):
        bus.on_step(self.kado, self.frame, name)
        self.note("step " + name)

    def focus_is(self, role, name):
        return bus.focus_is(self.frame, role, name)

    def radio(self, name):
        bus.press(self.kado.find("radio button", name, within=self.frame))

    # -- the walk ---------------------------------------------------------------------------

    def printer_question(self):
        alert = self.question(NO_PRINTER)
        self.mark("printer_question")
        self.check_alive()
        self.on_wayland()
        self.shot("010-printer-question")
        self.press_answer(alert, "Так")

    def loading(self):
        """The loading screen may pass quicker than the bus can tell; it is noted, not required.
        The main window must follow."""
        seen = []

        def main_window():
            self.check_alive()
            for w in self.kado.windows():
                n = bus.name_of(w)
                if n == LOADING and not seen:
                    seen.append(time.monotonic() - self.started)
                    self.note("loading screen")
                    self.shot("050-loading", settle=0)
                if bus.role_of(w) == "frame" and n == FRAME:
                    return w
            return None

        self.frame = self.kado.wait_for(main_window, 60)
        if self.frame is None:
            raise AssertionError("no main window %r; windows: %r" % (
                FRAME, [(bus.role_of(w), bus.name_of(w)) for w in self.kado.windows()]))
        self.loading_seen = bool(seen)
        self.mark("main_window")
        self.note("main window")
        self.button("СТАРТ")
        self.shot("100-start")

    def consent(self):
        bus.press(self.button("СТАРТ"))
        self.on_step("Вступ")
        self.shot("110-introduction")
        self.forward()
        self.on_step("Порядок проведення КАДО")
        read = self.kado.find("check box", "Із Порядком проведення КАДО в 2014 році ознайомився",
                              within=self.frame)
        bus.press(read)
        if not self.kado.wait_for(lambda: bus.checked(read), 5):
            raise AssertionError("the procedure's check box does not take the tick")
        self.shot("115-procedure")
        self.forward()
        self.on_step("Перелік необхідних документів")
        self.shot("120-documents")
        self.forward()
        self.on_step("Повідомлення про обробку персональних даних")
        self.radio("Так")
        self.shot("130-personal-data")
        self.forward()
        self.on_step("Установлення громадянства")
        self.radio("Так")
        self.shot("150-citizenship")
        self.forward()
        self.on_step("Основні реєстраційні дані")
        # The step is full of line edits (Qt 6.4's wayland plugin crashes painting a focused
        # one's cursor when the compositor has no seat and Qt's own input context is used).
        # One is filled, as a person would.
        phone = self.kado.find("text", None, within=self.frame,
                               match=lambda n: n.startswith("Уведіть номер контактного телефону"))
        bus.focus(phone)
        bus.set_text(phone, PHONE)
        shown = phone.queryText().getText(0, -1)
        if PHONE not in shown.replace(" ", "").replace("-", "").replace("(", "").replace(")", ""):
            raise AssertionError("the telephone field shows %r" % shown)
        self.note("telephone field shows %r" % shown)
        self.mark("main_data")
        self.shot("200-main-data")
        # The keyboard: the accessibility bus's keys go to the X server, weston takes them from
        # its window there and gives them to kado's, whose focus moves on by Tab.
        bus.tab_to(self.frame, "combo box", "Здійсніть вибір мови")
        self.note("Tab reached the language list")
        # The empty category list opens as the keyboard enters it, on the school graduates'
        # category; Enter closes it there and hands the keyboard to the establishment's button,
        # and opens nothing more.
        bus.hold("Tab")
        if not self.kado.wait_for(lambda: self.focus_is("list item", CATEGORY), 5):
            raise AssertionError("the category list did not open on %r" % CATEGORY)
        bus.hold("Return", 0.7)
        if not self.kado.wait_for(lambda: self.focus_is("push button", "Вибрати"), 5):
            raise AssertionError("the keyboard did not go on to the establishment's button")
        time.sleep(1)
        if any(bus.name_of(w) == SCHOOL_PICKER for w in self.kado.windows()):
            raise AssertionError("Enter in the open category list opened the establishment picker")
        self.shot("210-category-chosen")
        self.note("Enter closed the category list on the establishment's button")
        bus.press(self.button(BACK))
        self.on_step("Установлення громадянства")
        self.forward()
        self.on_step("Основні реєстраційні дані")

    def leave(self):
        bus.press(self.button(EXIT))
        alert = self.question(UNFINISHED)
        self.shot("900-exit-question")
        self.kado.end_expected = True
        self.press_answer(alert, "Так")
        try:
            code = self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise AssertionError("kado did not end within 15 s of leaving")
        self.mark("ended")
        if code != 0:
            raise AssertionError("kado %s after leaving" % ending(code))
        self.note("kado ended with 0")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kado", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--timeout", type=int, default=150, help="seconds for the whole walk")
    args = parser.parse_args()
    def overdue(*_):
        raise TimeoutError("the walk took over %d s" % args.timeout)

    # A walk that hangs ends here; run-wayland-walk.sh then stops whatever it left.
    signal.signal(signal.SIGALRM, overdue)
    signal.alarm(args.timeout)
    walk = Walk(args)
    failed = None
    try:
        walk.launch()
        walk.printer_question()
        walk.loading()
        walk.consent()
        walk.leave()
    except Exception as error:  # reported below, after kado is stopped and its output read
        failed = error
        try:
            walk.shot("999-failure")
        except Exception:
            pass
    finally:
        signal.alarm(0)
        process = getattr(walk, "process", None)
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
    results = {
        "passed": failed is None,
        "timings_s": walk.timings,
        "loading_screen_seen": getattr(walk, "loading_seen", None),
        "exit_code": process.returncode if process is not None else None,
        "stderr_lines": [line for line in walk.stderr().splitlines() if line.strip()],
    }
    results["unexpected_stderr"] = [line for line in results["stderr_lines"]
                                    if line not in KNOWN_STDERR]
    with open(os.path.join(args.out, "walk.json"), "w") as f:
        json.dump(results, f, ensure_ascii=False, indent=1)
    print(json.dumps(results, ensure_ascii=False))
    if failed is not None:
        print("wayland walk FAILED: %s: %s" % (type(failed).__name__, failed), file=sys.stderr)
        if results["stderr_lines"]:
            print("kado's stderr:\n  " + "\n  ".join(results["stderr_lines"]), file=sys.stderr)
        return 1
    if results["unexpected_stderr"]:
        print("kado's stderr has new lines:\n  " + "\n  ".join(results["unexpected_stderr"]))
    print("wayland walk passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
