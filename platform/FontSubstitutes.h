#pragma once

// The documents and windows name Windows fonts. Wine's metric-compatible Tahoma is loaded
// from its Debian package when present; Liberation fonts stand in for Arial and Times New
// Roman, DejaVu for whatever is still missing. Needs the application object; safe to call
// more than once.
void installFontSubstitutes();
