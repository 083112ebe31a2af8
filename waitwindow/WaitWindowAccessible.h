#pragma once

#include <QtGlobal>

class TCWindowThread;

// The wait window is drawn by a thread of its own, outside the toolkit, so assistive technology
// cannot see it. Its owner stands in for it: a busy indicator named by the window's text, busy
// from the owner's show to its hide, announced when it comes and goes and when its text changes.
namespace WaitWindowAccessible {

// Lets the toolkit find the owner's interface; once per process is enough, more is harmless.
void install();

void busyChanged(TCWindowThread &owner);
void textChanged(TCWindowThread &owner);

} // namespace WaitWindowAccessible
