#pragma once

#include "wizard/TfrmMain.h"

#include <stdexcept>

// The frame knows its pages only by their tags; a test reaches a step's controls through the
// page's own class.
template <class Page> Page &stepPage(const TfrmMain &frm)
{
    Page *page = frm.findChild<Page *>();
    if (!page)
        throw std::logic_error("the step list has no such page");
    return *page;
}
