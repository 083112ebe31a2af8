#pragma once

// Makes the Ukrainian keyboard layout the active one for this session, when the window system
// has it among its configured layouts. Returns false when it could not.
bool SwitchToUkrainianLayout();
