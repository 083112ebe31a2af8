"""A small client of the accessibility bus: finds a program's controls by role and accessible
name, as a screen reader does, and works them through their actions and texts. Never a
coordinate: what a person cannot name, the walk cannot use."""

import subprocess
import time

import pyatspi


class NotFound(Exception):
    pass


def showing(acc):
    try:
        # Qt does not always tell the bus when a hidden group comes into sight: ask afresh.
        acc.clear_cache()
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def name_of(acc):
    try:
        # The bus caches names, and Qt does not say when a drop-down list's name (its value)
        # changes: ask afresh each time.
        acc.clear_cache()
        return (acc.name or "").strip()
    except Exception:
        return ""


def description_of(acc):
    """What a screen reader reads of the object besides its name."""
    try:
        acc.clear_cache()
        return acc.description or ""
    except Exception:
        return ""


def label_of(acc):
    """The name a screen reader reads for a control: its label's, where a label says it labels
    the control (Qt names a drop-down list by its value and points to its label this way), else
    its description for a list without a label, else its own name."""
    if role_of(acc) != "combo box":
        return name_of(acc)
    try:
        for relation in acc.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return name_of(relation.getTarget(0))
        return (acc.description or "").strip()
    except Exception:
        return ""


STEP_LIST = "Етапи створення зави-реєстраційної картки"


def on_step(program, frame, name, timeout=10):
    """Waits until the step list marks the step of that name as the current one."""
    steps = program.find("list", STEP_LIST, within=frame)

    def current():
        for item in children(steps):
            if item is not None and item.getState().contains(pyatspi.STATE_SELECTED):
                return name_of(item) == name
        return False

    if not program.wait_for(current, timeout):
        raise AssertionError("the step list does not mark %r as current" % name)


def alert_text(alert):
    """What a message dialog says: the names of its labels, its kind's title among them."""
    return " ".join(name_of(acc) for acc in descendants(alert) if role_of(acc) == "label")


def role_of(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return ""


def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:
        return []


def descendants(root, limit=4000):
    """The shown objects under root, breadth first; hidden pages and closed lists are skipped,
    as they are for the eye."""
    queue = [root]
    seen = 0
    while queue and seen < limit:
        acc = queue.pop(0)
        seen += 1
        yield acc
        queue.extend(c for c in children(acc) if c is not None and showing(c))


def dump(root, depth=0, out=None, limit=600):
    """The shown tree as text, for the log of a walk that lost its way."""
    lines = out if out is not None else []
    if len(lines) > limit:
        return lines
    lines.append("%s%s %r" % ("  " * depth, role_of(root), name_of(root)))
    for c in children(root):
        if c is not None and showing(c):
            dump(c, depth + 1, lines, limit)
    return lines


class Program:
    """One running program on the accessibility bus."""

    def __init__(self, process_id):
        self.pid = process_id

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        app = self.application()
        return [w for w in children(app) if w is not None and showing(w)] if app else []

    def wait_for(self, what, timeout=15.0, step=0.02):
        deadline = time.monotonic() + timeout
        while True:
            found = what()
            if found:
                return found
            if time.monotonic() > deadline:
                return None
            time.sleep(step)

    def find(self, role, name=None, within=None, timeout=15.0, match=None):
        """The first shown object of the role whose name is `name` (blanks around it aside) or
        satisfies `match`, inside `within` or any window of the program."""

        def look():
            roots = [within] if within is not None else self.windows()
            for root in roots:
                for acc in descendants(root):
                    if role_of(acc) != role:
                        continue
                    n = label_of(acc)
                    if (name is None or n == name) and (match is None or match(n)):
                        return acc
            return None

        found = self.wait_for(look, timeout)
        if found is None:
            where = within if within is not None else (self.windows() or [None])[-1]
            tree = "\n".join(dump(where)) if where is not None else "(no window)"
            raise NotFound("no %s named %r\n%s" % (role, name, tree))
        return found

    def window(self, role, name=None, timeout=15.0, match=None):
        def look():
            for w in self.windows():
                n = name_of(w)
                if role_of(w) == role and (name is None or n == name) and (
                    match is None or match(n)
                ):
                    return w
            return None

        found = self.wait_for(look, timeout)
        if found is None:
            raise NotFound(
                "no %s window named %r; windows: %r"
                % (role, name, [(role_of(w), name_of(w)) for w in self.windows()])
            )
        return found

    def gone(self, acc, timeout=15.0):
        return self.wait_for(lambda: not showing(acc), timeout) is not None


def act(acc, *names):
    """Runs the first of the named actions the object offers (Press, Toggle, SetFocus…)."""
    action = acc.queryAction()
    offered = [action.getName(i).lower() for i in range(action.nActions)]
    for wanted in names:
        if wanted.lower() in offered:
            action.doAction(offered.index(wanted.lower()))
            return
    raise NotFound("%s %r offers %r, not %r" % (role_of(acc), name_of(acc), offered, names))


def press(acc):
    act(acc, "press", "click", "toggle")


def enabled(acc):
    return acc.getState().contains(pyatspi.STATE_ENABLED)


def checked(acc):
    return acc.getState().contains(pyatspi.STATE_CHECKED)


def focus(acc):
    acc.queryComponent().grabFocus()


def set_text(acc, text):
    acc.queryEditableText().setTextContents(text)


KEYSYMS = {"Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "Home": 0xFF50, "Up": 0xFF52,
           "Down": 0xFF54, "End": 0xFF57, "space": 0x20}


def key(keysym_name):
    """One key, pressed and released, through the accessibility bus's keyboard."""
    pyatspi.Registry.generateKeyboardEvent(KEYSYMS[keysym_name], None, pyatspi.KEY_SYM)
    time.sleep(0.05)


# The X server's key codes of the keys a walk holds down (its default keyboard map).
KEYCODES = {"Tab": 23, "Return": 36}


def hold(name, seconds=0.15):
    """One key pressed, held as a person's finger holds it, and released: a program that reacts
    to the press meets the release later, not in the same moment."""
    pyatspi.Registry.generateKeyboardEvent(KEYCODES[name], None, pyatspi.KEY_PRESS)
    time.sleep(seconds)
    pyatspi.Registry.generateKeyboardEvent(KEYCODES[name], None, pyatspi.KEY_RELEASE)
    time.sleep(0.05)


CONTROL_MASK = 1 << 2


def control(letter):
    """Ctrl and a letter, as for a shortcut (Ctrl+P). A tool that opens a window of its own is
    best reached so: pressing it through the bus waits for that window to close."""
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(ord(letter), None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)
    time.sleep(0.05)


def focused(root):
    """The control with the keyboard focus. Qt also calls the side panel's current tab focused
    while its tab bar is not, so the deepest focused object is taken."""
    found = None
    for acc in descendants(root):
        try:
            acc.clear_cache()  # the bus may still hold the state from before the last key
            if acc.getState().contains(pyatspi.STATE_FOCUSED):
                found = acc
        except Exception:
            continue
    return found


def focus_is(root, role, name):
    """Whether the control with the keyboard has that role and a name starting so."""
    at = focused(root)
    return at is not None and role_of(at) == role and name_of(at).startswith(name)


def tab_to(root, role, name, limit=30):
    """Presses Tab until the control of that role whose name starts with `name` has the focus,
    as a person without a mouse reaches it."""
    seen = []
    for _ in range(limit):
        at = focused(root)
        if at is not None and role_of(at) == role and label_of(at).startswith(name):
            return at
        seen.append((role_of(at), label_of(at)) if at is not None else None)
        key("Tab")
        time.sleep(0.05)
    raise NotFound("Tab never reaches the %s %r; it went %r" % (role, name, seen))


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)
