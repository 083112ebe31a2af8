#pragma once

class QTextDocument;

// Moves page breaks of a paginated rich document to where a reader expects them: a heading
// never stands alone at a page's foot, and a table row that fits on a page is never cut in
// two; a table that runs on opens each page with its header row. The toolkit breaks between
// any two lines. Returns the number of fixes it made.
int keepPagesReadable(QTextDocument &document);
