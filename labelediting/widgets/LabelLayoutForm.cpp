// The label layout grid: six rows added in order, and the edit list each row
// offers, rows 2 and 3 keeping whatever the row edited before them offered.
#include "labelediting/widgets/LabelLayoutForm.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

LabelLayoutForm::LabelLayoutForm(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("LabelLayoutForm"));
    setWindowTitle(QStringLiteral("Advanced Label Properties"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The design size is in twips, and only the size of the converted rectangle is used, so the
    // window's position is not set here.
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 3855, 5355)).size());
    sections_ = new QComboBox(this);
    sections_->setObjectName(QStringLiteral("Sections"));
    sections_->setEditable(true);
    sections_->setEditText(QStringLiteral("Combo1"));
    sections_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(45, 45, 3705, 315)));
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("PropertiesGrid"));
    grid_->setColumnCount(2);
    grid_->horizontalHeader()->setVisible(false);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(90, 405, 3615, 3030)));
    // Qt raises this signal before it opens the cell's own editor, so the edit list is chosen
    // ahead of the edit.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
        DebugMod::RunEntryPoint(-1, QStringLiteral("LabelLayoutForm"), QStringLiteral("PropertiesGrid_BeforeEdit"),
                                [this, row, col] {
                                    bool cancel = false;
                                    PropertiesGrid_BeforeEdit(row, col, cancel);
                                });
    });
    // Runs last because Form_Load fills the grid, which has to exist by then.
    DebugMod::RunEntryPoint(-1, QStringLiteral("LabelLayoutForm"), QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

void LabelLayoutForm::Form_Load()
{
    GlobalX::PrepareDialog(this);
    // Emptying the grid first keeps a repeated load from adding the six rows twice.
    grid_->setRowCount(0);
    for (const char *name : {"Font", "Alignment", "Capitalization", "Top Border", "Bottom Border", "Font|"}) {
        // The row count is the index of the next free row, so the names land in rows 0 to 5 in the
        // order listed. PropertiesGrid_BeforeEdit goes by these numbers, so a reordered list needs
        // new tests there.
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        grid_->setItem(row, 0, new QTableWidgetItem(QLatin1String(name)));
        grid_->setItem(row, 1, new QTableWidgetItem());
    }
}

void LabelLayoutForm::PropertiesGrid_BeforeEdit(int row, int col, bool &cancel)
{
    (void)col;
    (void)cancel;
    // Rows 2 and 3 match no branch. Editing row 1 and then row 3 leaves "Yes|No" in place, while
    // editing row 0 and then row 2 leaves "...". Rows 4 and 5 clear the list.
    if (row == 0)
        editList_ = QStringLiteral("...");
    else if (row == 1)
        editList_ = QStringLiteral("Yes|No");
    else if (row >= 4)
        editList_ = QString();
}

void LabelLayoutForm::DisableUI() { GlobalX::DisableControlAndChildren(this); }
