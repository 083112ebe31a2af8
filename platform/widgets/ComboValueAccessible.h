#pragma once

// A closed drop-down list tells a screen reader its value as the keyboard arrives on it. Qt
// names a drop-down by its value, but a screen reader reads the name of its label instead and
// looks for the value among the selected rows of the list inside (which Qt does not offer) or in
// the drop-down's text: so a drop-down of ours also offers its shown value as read-only text.
// A drop-down with no label beside it is named by its accessible name. Everything else (role,
// states, the list inside, the actions) is as Qt has it.
class QComboBox;

namespace ComboValueAccessible {

// Serves the drop-down list while it is not editable; an interface Qt made for it while it was
// being built is dropped.
void attach(QComboBox *combo);

} // namespace ComboValueAccessible
