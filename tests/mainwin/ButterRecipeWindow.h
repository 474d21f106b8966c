// A new recipe in the shipped sample's window with one row, 20 g of salted
// butter, and the Edit menu opened as a user opens it: by a click on its
// title or by Alt+E.
#pragma once

#include "../exchange/sample/ShippedSampleWindow.h"
#include "SampleFoodRows.h"

#include <QMenu>
#include <QMenuBar>

namespace MainWinDocumentTest {

class ButterRecipeWindow : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenNewDocument(kRecipe));
        ASSERT_NO_FATAL_FAILURE(AddSampleFood(Grid(), 1, QStringLiteral("butter"), QStringLiteral("Butter,salted"),
                                              QStringLiteral("20")));
    }
    QMenu *EditMenu() const { return window_->Menu(QStringLiteral("EditMenu")); }
    void OpenByClick()
    {
        QMenuBar *bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(EditMenu()->menuAction()).center());
    }
    void OpenByKey() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier); }
};

} // namespace MainWinDocumentTest
