#pragma once

#include "documents/TemplateLayout.h"

#include <memory>

class QTextDocument;

// A template's rich text as a document laid out where BoxText lays out every text, so that its
// lines break the same on the image, the printer and the PDF. widthMm is the width the text
// wraps in; the document is one column, as long as its text (FlowingText cuts it into pages).
std::unique_ptr<QTextDocument> makeRichDocument(const QString &html, const TextStyle &style,
                                                double firstLineIndentMm, double widthMm);

// Millimetres per unit of a rich document made above.
double richDocumentMmPerUnit();
