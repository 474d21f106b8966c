// The label layout grid that no command opens: six property rows in order,
// and the edit list each row offers, rows 2 and 3 keeping the one before.
#include "labelediting/widgets/LabelLayoutForm.h"

#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

TEST(TheLabelLayoutGrid, HoldsSixRowsInOrder)
{
    LabelLayoutForm form;
    QTableWidget *grid = form.PropertiesGrid();
    ASSERT_EQ(grid->rowCount(), 6);
    QStringList names;
    for (int row = 0; row < grid->rowCount(); ++row)
        names << grid->item(row, 0)->text();
    EXPECT_EQ(names, (QStringList{"Font", "Alignment", "Capitalization", "Top Border", "Bottom Border", "Font|"}));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Advanced Label Properties"));
    EXPECT_EQ(form.Sections()->currentText(), QStringLiteral("Combo1"));
}

struct EditCase {
    int before;
    int row;
    const char *list;
};

TEST(TheLabelLayoutGrid, OffersEachRowsEditListAndRowsTwoAndThreeKeepThePreviousOne)
{
    const EditCase cases[] = {
        {0, 0, "..."}, {0, 1, "Yes|No"}, {1, 2, "Yes|No"}, {0, 3, "..."}, {1, 4, ""}, {0, 5, ""}, {4, 2, ""},
    };
    for (const EditCase &c : cases) {
        LabelLayoutForm form;
        bool cancel = false;
        form.PropertiesGrid_BeforeEdit(c.before, 1, cancel);
        form.PropertiesGrid_BeforeEdit(c.row, 1, cancel);
        EXPECT_EQ(form.EditList(), QString::fromLatin1(c.list)) << c.before << " then " << c.row;
        EXPECT_FALSE(cancel);
    }
}

} // namespace
