#pragma once

// What a step's check routine decides: whether the forward button opens, and where forward and
// back lead (0 keeps the page order).
struct StepVerdict {
    bool forwardEnabled = false;
    int nextTag = 0;
    int prevTag = 0;
};
