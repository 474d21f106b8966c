// Giving the grid another model while a cell is being edited: the typed text
// goes to the cell of the model it was typed in, the editor closes, and nothing
// typed reaches the new model, also when the old model's handler refuses the text.
#include "tests/common/CommonTestSupport.h"
#include "tests/ui/grid/widgets/GridInputTestSupport.h"

#include <QSignalSpy>

namespace GridSwitchingModelsEndsTheEditTest {

using GridInputTest::ShownGrid;

TEST(GridSwitchingModels, AnOpenEditKeepsItsTextInTheModelItWasTypedIn)
{
    struct Case {
        const char *what;
        bool refuse;
        QString oldCellAfter;
        QStringList events;
    };
    const Case cases[] = {
        {"the text is kept", false, QStringLiteral("typed"), {"ValidateEdit 3,2", "AfterEdit 3,2"}},
        {"a refused text is dropped with the edit", true, QStringLiteral("r3c2"), {"ValidateEdit 3,2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ShownGrid s;
        GridModel &first = s.model();
        first.SetEditable(true);
        first.Select(3, 2, 3, 2);
        QStringList events;
        QObject::connect(&s.grid, &GridView::ValidateEdit, [&](int32_t row, int32_t col, bool &cancel) {
            events << QStringLiteral("ValidateEdit %1,%2").arg(row).arg(col);
            cancel = c.refuse;
        });
        QObject::connect(&s.grid, &GridView::AfterEdit, [&](int32_t row, int32_t col) {
            events << QStringLiteral("AfterEdit %1,%2").arg(row).arg(col);
        });
        ASSERT_TRUE(s.grid.EditCell());
        s.grid.SetEditText(QStringLiteral("typed"));

        GridModel second;
        second.SetCols(6);
        second.SetRows(8);
        second.SetEditable(true);
        second.SetTextMatrix(3, 2, QStringLiteral("second"));
        QSignalSpy secondChanged(&second, &GridModel::CellChanged);
        s.grid.SetGridModel(&second);

        EXPECT_EQ(s.grid.Model(), &second);
        EXPECT_FALSE(s.grid.IsEditing());
        QApplication::processEvents();
        EXPECT_EQ(s.editor(), nullptr);
        EXPECT_EQ(first.TextMatrix(3, 2), c.oldCellAfter);
        EXPECT_EQ(events, c.events);
        // Keys on the grid now move in the new model and write nothing into it.
        second.Select(3, 2, 3, 2);
        s.key(Qt::Key_Return);
        s.key(Qt::Key_Down);
        EXPECT_EQ(second.TextMatrix(3, 2), "second");
        EXPECT_EQ(secondChanged.count(), 0);
        EXPECT_EQ(first.TextMatrix(3, 2), c.oldCellAfter);
        s.grid.SetGridModel(nullptr);
    }
}

} // namespace GridSwitchingModelsEndsTheEditTest
