#pragma once

// The documents and windows name Windows fonts; free metric-compatible fonts stand in for them.
void installFontSubstitutes();
