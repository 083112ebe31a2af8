#pragma once

#include "wizard/StepIcons.h"

#include <QHash>
#include <QTableView>

#include <array>

class MemTable;
class TableListModel;

// The step list of the side panel: the steps of mdProcess with their icons, the current one
// highlighted. It only follows the wizard; the user cannot click or scroll it, and it scrolls
// itself to the current step where the window cannot hold all the steps.
class StepList final : public QTableView {
    Q_OBJECT

public:
    explicit StepList(TableListModel &dsProcess, QWidget *parent = nullptr);

    // Every step in sight where the screen allows; where it does not, a few rows around the
    // current one (`showRow`).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showRow(int row);

    // Builds the pictures of every step's icon in the three sets, walking the step table with
    // repainting suspended; the table ends on its first row. A row whose icon cannot be made
    // is left without one.
    void rebuildIconMapping(MemTable &process);
    QPixmap iconOf(int imageIdx, StepIcons::Set set) const;

    // The icon set of a row: big for the current step, normal for steps behind it, greyed for
    // steps ahead and for a row without a step (rowTag -1).
    static StepIcons::Set viewProcessImageIdxGetProperties(int rowTag, int currentTag);

private:
    QHash<int, std::array<QPixmap, 3>> m_icons;
};
