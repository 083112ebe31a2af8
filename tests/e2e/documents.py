"""Reads the cards the walk left as a person and a scanner read them: who may do what with the
saved file, what its text says, and what its barcodes carry, against the card that the
project's own renderer makes for the same record."""

import json
import os
import re
import subprocess
import tempfile


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def permissions(pdf):
    """qpdf's account of the file's protection, as {what: allowed}."""
    shown = run("qpdf", "--show-encryption", pdf)
    return {
        m.group(1): m.group(2) == "allowed"
        for m in re.finditer(r"^(.+?): (allowed|not allowed)$", shown, re.M)
    }


def text(pdf):
    return run("pdftotext", "-layout", pdf, "-")


def barcodes(pdf):
    """The EAN-13 values zbarimg reads on the first page drawn at 300 dpi."""
    with tempfile.TemporaryDirectory() as folder:
        page = os.path.join(folder, "page")
        run("pdftoppm", "-r", "300", "-png", "-singlefile", pdf, page)
        return barcodes_of_image(page + ".png")


def barcodes_of_image(png):
    found = subprocess.run(["zbarimg", "--quiet", "--raw", "-Sdisable", "-Sean13.enable", png],
                           capture_output=True, text=True)
    return sorted(line for line in found.stdout.split() if line)


def rendered_barcodes(render, record):
    """The barcodes of the card kado-render draws for the record."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "record.json")
        with open(path, "w") as f:
            json.dump(record, f, ensure_ascii=False)
        png = os.path.join(folder, "card.png")
        subprocess.run([render, "--template", "rptRegCard", "--record", path, "--out", png],
                       check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        return barcodes_of_image(png)


def table(path):
    """A reference table of the build: a header line of field names, then tab-separated rows."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    fields = lines[0].split("\t")
    return [dict(zip(fields, line.split("\t"))) for line in lines[1:] if line]


def key_of(rows, key, **wanted):
    """The key of the one row whose fields equal the wanted values (or pass them, where a test
    is given)."""

    def fits(row, field, value):
        return value(row.get(field, "")) if callable(value) else row.get(field) == value

    found = [row[key] for row in rows if all(fits(row, f, v) for f, v in wanted.items())]
    if len(found) != 1:
        raise AssertionError("%d rows with %r" % (len(found), wanted))
    return found[0]
