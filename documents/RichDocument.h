#pragma once

#include "documents/TemplateLayout.h"

#include <memory>

class QTextDocument;

// A template's rich text as a document laid out where BoxText lays out every text, so that its
// lines, and the pages it runs over, break the same on the image, the printer and the PDF.
// widthMm is the width the text wraps in; pageHeightMm, when given, makes the document break
// into pages of that height between lines and table rows, never through a line.
std::unique_ptr<QTextDocument> makeRichDocument(const QString &html, const TextStyle &style,
                                                double firstLineIndentMm, double widthMm,
                                                double pageHeightMm = 0);

// Millimetres per unit of a rich document made above.
double richDocumentMmPerUnit();
