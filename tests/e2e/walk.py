#!/usr/bin/python3
"""The whole-program walk: the real kado, driven through the accessibility bus as a screen
reader user drives it. A candidate registers (category, school, a city-district address,
special conditions, four subjects), prints the set answering "Так" three times, saves the card
as a PDF file under a name of the walk's choosing and reaches step 310; a second candidate
refuses consent and leaves at the finish without a document. Then the saved and the printed
card are read as a person and a scanner would read them."""

import argparse
import json
import os
import pwd
import re
import subprocess
import sys
import time
import urllib.parse

import atspi_client as bus
import documents

FRAME = "КАДО 2014 - Реєстрація"
FORWARD = "Далі"
SUBJECTS = ["Українська мова і література", "Історія України", "Математика", "Англійська мова"]
# The same subjects as [SubjID, LangID]: the languages the step offers first, Ukrainian.
SUBJECT_KEYS = [[1, 0], [2, 1], [3, 1], [12, 0]]
# The candidate: the values typed on the data steps, and those the pickers choose.
CANDIDATE = {
    "BirthDay": "05.03.1997",
    "Phones": "0671234567",
    "PostIndex": "01010",
    "StreetName": "Хрещатик",
    "HouseNum": "22",
    "FlatNum": "7",
    "ConclusionNum": "17/214",
    "ConclusionDate": "10.02.2014",
}
REGION = "м.Київ"
CATEGORY = "Випускник загальноосвітнього навчального закладу 2014 року"
SCHOOL_FILTER = "ліцей"
CITY_DISTRICT = "Печерський район міста"


class Walk:
    def __init__(self, args, label):
        self.args = args
        self.label = label
        self.shots = os.path.join(args.out, "screens", label)
        os.makedirs(self.shots, exist_ok=True)

    def note(self, text):
        print("[%s %6.2fs] %s" % (self.label, time.monotonic() - self.started, text), flush=True)

    # -- the program --------------------------------------------------------------------

    def launch(self):
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            [self.args.kado],
            stdout=open(os.path.join(self.args.out, self.label + ".out"), "w"),
            stderr=subprocess.STDOUT,
        )
        self.kado = bus.Program(self.process.pid)
        self.frame = self.kado.window("frame", FRAME, timeout=30)
        self.launch_seconds = time.monotonic() - self.started
        self.note("main window after %.3f s" % self.launch_seconds)
        self.kado.find("push button", "СТАРТ", within=self.frame)

    def finish(self):
        bus.press(self.kado.find("push button", "ФІНІШ", within=self.frame))
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise
        if self.process.returncode != 0:
            raise AssertionError("kado ended with %d" % self.process.returncode)

    def shot(self, name):
        time.sleep(0.15)  # the last repaint reaches the screen
        bus.screenshot(os.path.join(self.shots, name + ".png"))

    def button(self, name, within=None):
        return self.kado.find("push button", name, within=within or self.frame)

    def forward(self):
        button = self.button(FORWARD)
        self.kado.wait_for(lambda: bus.enabled(button), 10)
        if not bus.enabled(button):
            raise AssertionError("the way forward stays closed")
        bus.press(button)

    def on_step(self, name):
        bus.on_step(self.kado, self.frame, name)
        self.note("step " + name)

    def answer(self, question_part, answer):
        """Answers the program's question whose text holds question_part."""
        alert = self.kado.window("alert", timeout=30)
        text = bus.alert_text(alert)
        if question_part not in text:
            raise AssertionError("asked %r, expected %r" % (text, question_part))
        self.note("asked %r: %s" % (text, answer))
        bus.press(self.kado.find("push button", answer, within=alert))
        self.kado.gone(alert)

    def radio(self, name, group=None):
        within = self.frame
        if group:
            within = self.kado.find("panel", None, within=self.frame,
                                    match=lambda n: n.startswith(group))
        bus.press(self.kado.find("radio button", name, within=within))

    def text(self, name, value, commit=True):
        edit = self.kado.find("text", None, within=self.frame, match=lambda n: n.startswith(name))
        bus.focus(edit)
        bus.set_text(edit, value)
        if commit:
            bus.key("Tab")

    # -- the steps ------------------------------------------------------------------------

    def introduction(self, consent):
        self.shot("100")
        bus.press(self.button("СТАРТ"))
        self.on_step("Вступ")
        self.shot("110")
        self.forward()
        self.on_step("Порядок проведення КАДО")
        bus.press(self.kado.find("check box", "Із Порядком проведення КАДО в 2014 році ознайомився",
                                 within=self.frame))
        self.shot("115")
        self.forward()
        self.on_step("Перелік необхідних документів")
        self.shot("120")
        self.forward()
        self.on_step("Повідомлення про обробку персональних даних")
        self.radio("Так" if consent else "Ні")
        self.shot("130")
        self.forward()

    def choose(self, within, label, value, keys=("Down",)):
        """Goes to the drop-down list by Tab and moves through it by keys until it shows the
        value."""
        listed = bus.tab_to(within, "combo box", label)
        for _ in range(40):
            if self.kado.wait_for(lambda: bus.name_of(listed) == value, 0.3):
                return listed
            for k in keys:
                bus.key(k)
        raise AssertionError("the list %r never shows %r" % (label, value))

    def main_data(self):
        self.on_step("Основні реєстраційні дані")
        # The step opens on the region list; Kyiv is next to last in it.
        bus.key("End")
        self.choose(self.frame, "Укажіть назву регіону", REGION, keys=("Up",))
        self.text("Зазначте дату Вашого народження", CANDIDATE["BirthDay"])
        self.choose(self.frame, "Укажіть тип документа", "паспорт")
        self.text("Уведіть номер контактного телефону", CANDIDATE["Phones"])
        self.choose(self.frame, "Здійсніть вибір мови", "<<перекладу не потребую>>")
        # Entering the category list empty opens it on the school graduates' category; closing
        # it there hands the keyboard to the establishment's button.
        bus.key("Tab")
        if not self.kado.wait_for(lambda: self.focus_is("list item", CATEGORY), 5):
            raise AssertionError("the category list did not open on %r" % CATEGORY)
        bus.key("Return")
        if not self.kado.wait_for(lambda: self.focus_is("push button", "Вибрати"), 5):
            raise AssertionError("the keyboard did not go on to the establishment's button")
        bus.press(self.button("Вибрати: навчальний заклад"))
        self.choose_school()
        self.shot("200")
        self.forward()

    def choose_school(self):
        picker = self.kado.window("dialog", "Визначення навчального закладу", timeout=20)
        tree = self.kado.find("tree", "Оберіть місцезнаходження навчального закладу",
                              within=picker)
        bus.press(self.kado.find("table cell", REGION, within=tree))
        search = self.kado.find("text", "Пошук за назвою", within=picker)
        bus.focus(search)
        bus.set_text(search, SCHOOL_FILTER)
        schools = self.kado.find("list", "Навчальний заклад", within=picker)
        school = self.kado.wait_for(lambda: self.current_row(schools, SCHOOL_FILTER), 10)
        if not school:
            raise AssertionError("no establishment with %r in %s" % (SCHOOL_FILTER, REGION))
        self.school = bus.name_of(school)
        self.note("school %r" % self.school)
        self.shot("200-school-picker")
        bus.press(self.button("Обрати", within=picker))
        self.kado.gone(picker)

    def focus_is(self, role, name):
        return bus.focus_is(self.frame, role, name)

    @staticmethod
    def current_row(rows, part):
        for item in bus.children(rows):
            if item is not None and item.getState().contains(bus.pyatspi.STATE_SELECTED):
                return item if part.lower() in bus.name_of(item).lower() else None
        return None

    def address(self):
        self.on_step("Адресна та інша інформація")
        bus.press(self.button("Вибрати назву адміністративно-територіальної одиниці"))
        picker = self.kado.window("dialog", timeout=20)
        self.kado.find("combo box", "Виберіть регіон:", within=picker)
        regions = bus.tab_to(picker, "combo box", "Виберіть регіон:")
        # Kyiv is next to last in the list: from the end, up.
        bus.key("End")
        for _ in range(30):
            if self.kado.wait_for(lambda: bus.name_of(regions) == REGION, 0.3):
                break
            bus.key("Up")
        tree = self.kado.find("tree", None, within=picker)
        district = self.kado.find("table cell", CITY_DISTRICT, within=tree)
        self.address_unit = bus.name_of(district)
        bus.press(district)
        ok = self.button("Обрати", within=picker)
        self.kado.wait_for(lambda: bus.enabled(ok), 10)
        self.shot("210-territory-picker")
        bus.press(ok)
        self.kado.gone(picker)
        self.note("place %r" % self.address_unit)

        self.text("Поштовий індекс", CANDIDATE["PostIndex"])
        street_type = self.kado.find("combo box", "Тип вулиці", within=self.frame)
        bus.focus(street_type)
        for _ in range(5):
            if bus.name_of(street_type) == "вулиця":
                break
            bus.key("Down")
        self.text("Назва вулиці", CANDIDATE["StreetName"], commit=False)
        self.text("№ будинку, корпус (якщо є)", CANDIDATE["HouseNum"], commit=False)
        self.text("№ квартири", CANDIDATE["FlatNum"], commit=False)
        self.radio("Так", group="Чи потребуєте створення особливих")
        number = self.kado.find("text", None, within=self.frame,
                                match=lambda n: n.startswith("Номер висновку"))
        bus.focus(number)
        bus.set_text(number, CANDIDATE["ConclusionNum"])
        date = self.kado.find("text", None, within=self.frame,
                              match=lambda n: n.startswith("Дата видачі висновку"))
        bus.focus(date)
        bus.set_text(date, CANDIDATE["ConclusionDate"])
        bus.key("Tab")
        self.radio("Ні", group="Зазначте, чи використовували")
        self.shot("210")
        self.forward()
        self.on_step("Застереження")
        self.shot("220")
        self.forward()

    def subjects(self):
        self.on_step("Вибір предметів")
        for subject in SUBJECTS:
            bus.press(self.kado.find("check box", subject, within=self.frame))
        self.shot("230")
        self.forward()

    def print_set(self):
        self.on_step("Друк реєстраційних документів")
        self.shot("300")
        bus.press(self.button("Друк документів"))
        self.close_preview("instruction")
        self.answer("Інструкція", "Так")
        preview = self.kado.window("dialog", timeout=30)
        self.shot("300-card-preview")
        self.print_on_queue(preview)
        self.save_card(preview)
        self.close_preview("card", preview)
        self.answer("Заява-реєстраційна картка", "Так")
        self.close_preview("control sheet")
        self.answer("Контрольно-інформаційний лист", "Так")
        self.on_step("Формування комплекту реєстраційних документів")
        # The step's text, a read-only text that also tells a screen reader all it says.
        sheet = self.kado.find("text", "Текст етапу", within=self.frame)
        text = sheet.queryText()
        body = text.getText(0, -1)
        # A screen reader reads the caret's line (the first), then the description.
        heard = text.getTextAtOffset(0, bus.pyatspi.TEXT_BOUNDARY_LINE_START)[0] + "\n" \
            + bus.description_of(sheet)
        if heard.split() != body.split():
            raise AssertionError("step 310's text is not read whole as it takes the keyboard:\n"
                                 + heard + "\n--\n" + body)
        number = re.search(r"\b\d{10}\b", body)
        if not number:
            raise AssertionError("step 310 names no registration number:\n" + body)
        self.regnum = number.group(0)
        self.note("registration number %s" % self.regnum)
        self.shot("310")
        self.forward()
        self.on_step("ФІНІШ")
        self.shot("900")

    def close_preview(self, what, preview=None):
        preview = preview or self.kado.window("dialog", timeout=30)
        self.note("preview of the %s: %r" % (what, bus.name_of(preview)))
        bus.press(self.kado.find("push button", "Закрити", within=preview))
        self.kado.gone(preview)

    def print_on_queue(self, preview):
        self.kado.find("push button", "Друк", within=preview)
        bus.control("p")
        dialog = self.kado.window("dialog", timeout=20, match=lambda n: n != bus.name_of(preview))
        self.note("print dialog %r" % bus.name_of(dialog))
        self.shot("300-print-dialog")
        bus.press(self.kado.find("push button", None, within=dialog,
                                 match=lambda n: n in ("Друк", "Друкувати", "Print", "&Print")))
        self.kado.gone(dialog)

    def save_card(self, preview):
        self.kado.find("push button", "Зберегти у PDF", within=preview)
        bus.control("s")
        dialog = self.kado.window("dialog", timeout=20, match=lambda n: n != bus.name_of(preview))
        self.note("save dialog %r" % bus.name_of(dialog))
        edit = self.kado.find("text", None, within=dialog,
                              match=lambda n: "файл" in n.lower() or "name" in n.lower())
        bus.focus(edit)
        bus.set_text(edit, self.args.card)
        self.shot("300-save-dialog")
        bus.key("Return")
        self.kado.gone(dialog)
        if not self.kado.wait_for(lambda: os.path.exists(self.args.card), 30):
            raise AssertionError("the card was not saved as " + self.args.card)

    def read_documents(self):
        """Opens the long information documents from the side panel and reads each to its end."""
        tab = self.kado.find("page tab", "Інформаційні матеріали", within=self.frame)
        for caption in ("Порядок проведення КАДО", "Умови прийому", "Закон України"):
            bus.press(tab)
            link = self.kado.find("label", None, within=self.frame,
                                  match=lambda n, c=caption: n.startswith(c))
            bus.focus(link)
            bus.key("Return")
            preview = self.kado.window("dialog", timeout=30)
            self.note("reading %r" % bus.name_of(preview))
            for _ in range(3):
                bus.key("End")
                time.sleep(0.5)
            self.shot("document-" + caption.split()[0])
            bus.key("Escape")
            self.kado.gone(preview)

    def peak_memory_mb(self):
        """The most memory the program has held so far (its resident set's high-water mark)."""
        with open("/proc/%d/status" % self.process.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return round(int(line.split()[1]) / 1024, 1)
        raise AssertionError("no VmHWM for kado")

    def refusal(self):
        self.on_step("Підтвердження згоди на обробку персональних даних")
        self.radio("Відмовляюся від реєстрації")
        self.shot("140")
        self.forward()
        self.on_step("ФІНІШ")
        self.shot("900")


def printed_card(expected, since, timeout=60):
    """The barcodes of the card the queue printed. CUPS-PDF writes into ~/PDF, which other
    schedulers on the machine share, and its text comes out unreadable through PostScript:
    the card is the new file that scans as this walk's card; any other new file is reported."""
    folder = os.path.join(pwd.getpwuid(os.getuid()).pw_dir, "PDF")
    deadline = time.monotonic() + timeout
    scanned = {}
    while time.monotonic() < deadline:
        for name in os.listdir(folder) if os.path.isdir(folder) else []:
            path = os.path.join(folder, name)
            if (path in scanned or not name.endswith(".pdf") or os.path.getmtime(path) < since
                    or not whole_pdf(path)):
                continue
            scanned[path] = documents.barcodes(path)
            if scanned[path] == expected:
                os.remove(path)
                return
        time.sleep(0.5)
    raise AssertionError("the queue printed no card that scans as %r; new files scan as %r"
                         % (expected, scanned))


def expected_record(args, walk):
    """The record the walk entered, as kado-render takes it, with the keys the pickers chose
    looked up by the names the walk read."""
    refdata = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(args.render))),
                           "refdata")
    units = documents.table(os.path.join(refdata, "koatuu.tsv"))
    schools = documents.table(os.path.join(refdata, "schools.tsv"))
    kyiv = documents.key_of(units, "RegID", TerName=REGION)
    return {
        "RegNum": walk.regnum,
        "BirthDay": iso_date(CANDIDATE["BirthDay"]),
        "DocType": 1,
        "Phones": CANDIDATE["Phones"],
        "BullLang": 1,
        "RegType": 101,
        "SCID": documents.key_of(schools, "EOID", EOName=walk.school,
                                 TerPlace=lambda code: code.startswith(kyiv)),
        "TerPlace": documents.key_of(units, "TerID", TerName=walk.address_unit, RegID=kyiv),
        "PostIndex": CANDIDATE["PostIndex"],
        "StreetType": 1,
        "StreetName": CANDIDATE["StreetName"],
        "HouseNum": CANDIDATE["HouseNum"],
        "FlatNum": CANDIDATE["FlatNum"],
        "Umovi": 9,
        "ConclusionNum": CANDIDATE["ConclusionNum"],
        "ConclusionDate": iso_date(CANDIDATE["ConclusionDate"]),
        "Translate": 0,
        "IsUaCitizen": True,
        "Subjects": SUBJECT_KEYS,
    }


def iso_date(shown):
    day, month, year = shown.split(".")
    return "%s-%s-%s" % (year, month, day)


def whole_pdf(path):
    with open(path, "rb") as f:
        return f.read().rstrip().endswith(b"%%EOF")


def check_documents(args, walk, since):
    """The saved card is print-only, says what was entered and scans as the card kado-render
    draws for the record; the card printed on the queue scans the same."""
    allowed = documents.permissions(args.card)
    if not (allowed.get("print high resolution") and allowed.get("print low resolution")):
        raise AssertionError("the saved card cannot be printed: %r" % allowed)
    if allowed.get("modify anything") or allowed.get("extract for any purpose"):
        raise AssertionError("the saved card is not protected: %r" % allowed)
    text = re.sub(r"\s+", "", documents.text(args.card))
    for value in [walk.regnum, CANDIDATE["PostIndex"], CANDIDATE["StreetName"],
                  CANDIDATE["HouseNum"], CANDIDATE["ConclusionNum"], CANDIDATE["Phones"]]:
        if re.sub(r"\s+", "", value) not in text:
            raise AssertionError("the saved card does not say %r" % value)
    expected = documents.rendered_barcodes(args.render, expected_record(args, walk))
    if len(expected) != 6:
        raise AssertionError("kado-render's card scans as %r" % expected)
    saved = documents.barcodes(args.card)
    if saved != expected:
        raise AssertionError("the saved card scans as %r, not %r" % (saved, expected))
    printed_card(expected, since)
    return expected


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kado", required=True)
    parser.add_argument("--render", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    args.card = os.path.join(args.out, "картка-кандидата.pdf")
    since = time.time()

    walk = Walk(args, "registration")
    try:
        walk.launch()
        walk.introduction(consent=True)
        walk.on_step("Установлення громадянства")
        walk.radio("Так")
        walk.shot("150")
        walk.forward()
        walk.main_data()
        walk.address()
        walk.subjects()
        walk.print_set()
        walk.read_documents()
        walk.peak_mb = walk.peak_memory_mb()
        walk.note("peak memory %.1f MB" % walk.peak_mb)
        walk.finish()
    finally:
        if walk.process.poll() is None:
            walk.process.kill()

    refusal = Walk(args, "refusal")
    files_before = set(os.listdir(args.out))
    try:
        refusal.launch()
        refusal.introduction(consent=False)
        refusal.refusal()
        refusal.finish()
    finally:
        if refusal.process.poll() is None:
            refusal.process.kill()
    left = set(os.listdir(args.out)) - files_before - {"refusal.out"}
    if left:
        raise AssertionError("the refusal left documents: %r" % sorted(left))

    barcodes = check_documents(args, walk, since)
    # After saving, the program hands the file to the desktop to show it.
    with open(os.path.join(args.out, "opened.txt")) as f:
        opened = [urllib.parse.unquote(line.removeprefix("file://")) for line in f.read().split()]
        if args.card not in opened:
            raise AssertionError("the saved card was not opened for viewing")
    results = {
        "launch_seconds": [round(walk.launch_seconds, 3), round(refusal.launch_seconds, 3)],
        "registration_number": walk.regnum,
        "school": walk.school,
        "address_unit": walk.address_unit,
        "barcodes": barcodes,
        "peak_memory_mb": walk.peak_mb,
    }
    with open(os.path.join(args.out, "walk.json"), "w") as f:
        json.dump(results, f, ensure_ascii=False, indent=1)
    print(json.dumps(results, ensure_ascii=False))


if __name__ == "__main__":
    sys.exit(main())
