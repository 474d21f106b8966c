// The user's path on a copy of the standard template with the shipped sample
// foods: a recipe of a sample food shows the declaration pane under "Based
// on"; declared as a compound ingredient with a statement, saved and opened
// again, it keeps both; a recipe that uses it at half its weight lists it by
// its declaration name with that statement in parentheses.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "../mainwin/SampleFoodRows.h"

#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "labels/LabelSpec.h"
#include "labelediting/widgets/LabelForm.h"
#include "labelediting/widgets/LabelIngredientsCtl.h"
#include "reports/PrinterCatalogue.h"
#include "reports/surface/KeptPage.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/CXReportsCtl.h"
#include "tests/reports/ReportFakes.h"
#include "tests/reports/widgets/ViewerTexts.h"
#include "mainwin/MainWin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace a_compound_ingredient_is_declared_and_listed_by_its_statement_gui_test {
namespace {

using namespace MainWinDocumentTest;

// Runs one user path through the real main window. The fixture hooks in the declaration pane and a
// fake printer catalogue before the base class builds the window, and takes them out after the
// base has torn it down. The helpers act on whichever document Doc() returns at that moment, so
// the test looks up grid and pane controls again after a recipe is made or opened. The id that
// Save returns is what OpenDocument later takes, which makes the checks read stored data rather
// than what was typed.
const QString kEgg = QStringLiteral("Egg,whole,raw,fresh");
const QString kOverrides = QStringLiteral("Compound Ingredient (based on overrides)");

class DeclaredIngredient : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        // As the loader installs it before the main window opens.
        InstallIngredientDeclarations();
        SetPrinterCatalogue(catalogue_);
        ShippedSampleWindow::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so without this
        // check ShowActive would run on a window that may not be there.
        if (HasFatalFailure())
            return;
        ShowActive();
    }
    void TearDown() override
    {
        ShippedSampleWindow::TearDown();
        SetEditorPanes(nullptr);
        SetPrinterCatalogue(nullptr);
    }
    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
    LabelEditing::LabelIngredientsCtl *Pane() const
    {
        // Gives null when the document hosts no pane or one of another type, which is why the test
        // asserts Pane() before its first use of Child.
        return qobject_cast<LabelEditing::LabelIngredientsCtl *>(Doc()->IListPane());
    }
    template <class T> T *Child(const char *name) const { return Pane()->findChild<T *>(QLatin1String(name)); }
    void NewRecipe(const QString &name)
    {
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        // Selecting everything first makes the typed name replace any text already in the box.
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), name);
    }
    FooditemsArray *ShowItems()
    {
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        FooditemsArray *items = Doc()->FoodItemsGrid();
        // EXPECT, because ASSERT can't be used in a function that returns a value; the wait lasts
        // at most two seconds.
        EXPECT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
        return items;
    }
    int32_t Save()
    {
        QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(Doc()->isnew()) << "Ctrl+S saved the named recipe";
        return Doc()->docid();
    }
};

TEST_F(DeclaredIngredient, ACompoundIngredientKeepsItsStatementAndIsListedByItInARecipeThatUsesIt)
{
    NewRecipe(QStringLiteral("Custard base"));
    AddSampleFood(ShowItems(), 1, QStringLiteral("egg"), kEgg, QStringLiteral("100"));
    if (HasFatalFailure())
        return;

    Doc()->setView(CiboluxCC1::PaneGeneral);
    ASSERT_TRUE(Pane()) << "the editor hosts the declaration pane";
    ASSERT_TRUE(QTest::qWaitFor([this] { return Pane()->isVisible(); }, 2000));
    QWidget *basedOn = Doc()->findChild<QWidget *>(QStringLiteral("BasedOnBox"));
    ASSERT_TRUE(basedOn);
    // Both points are mapped into the document's coordinates so that they compare; the pane's top
    // may touch the bottom edge of the box but not lie above it.
    EXPECT_GE(Pane()->mapTo(Doc(), QPoint(0, 0)).y(), basedOn->mapTo(Doc(), QPoint(0, basedOn->height())).y());

    auto *types = Child<QComboBox>("IngredientTypeLB");
    ASSERT_TRUE(types);
    types->setFocus();
    // A missing caption gives index -1, which clears the selection, so the check of the current
    // text below also catches an entry that isn't offered.
    types->setCurrentIndex(types->findText(kOverrides));
    ASSERT_EQ(types->currentText(), kOverrides);
    auto *statement = Child<QPlainTextEdit>("IngredientStatementBox");
    ASSERT_TRUE(statement->isVisible());
    auto *name = Child<QLineEdit>("IlistNameBox");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Custard mix"));
    statement->setFocus();
    QTest::keyClicks(statement, QStringLiteral("egg, milk solids"));
    const int32_t base = Save();

    bool opened = false;
    window_->OpenDocument(base, opened);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Child<QComboBox>("IngredientTypeLB")->currentText(), kOverrides);
    EXPECT_EQ(Child<QPlainTextEdit>("IngredientStatementBox")->toPlainText(), QStringLiteral("egg, milk solids"));
    EXPECT_EQ(Child<QLineEdit>("IlistNameBox")->text(), QStringLiteral("Custard mix"));

    NewRecipe(QStringLiteral("Custard tart"));
    FooditemsArray *items = ShowItems();
    // The row is picked by the recipe's own name, Custard base, while the label must say Custard
    // mix, so the declared name can't be confused with the document's.
    AddSampleFood(items, 1, QStringLiteral("custard"), QStringLiteral("Custard base"), QStringLiteral("100"));
    if (HasFatalFailure())
        return;
    // 100 of egg beside 100 of the base makes the base 100 / 200, half of the tart.
    AddSampleFood(items, 2, QStringLiteral("egg"), kEgg, QStringLiteral("100"));
    if (HasFatalFailure())
        return;
    const int32_t tart = Save();
    window_->OpenDocument(tart, opened);
    ASSERT_TRUE(opened);
    LabelSpec label;
    label.setDoc(Doc()->DocC());
    const QString listed = label.IngredientStatement(false);
    // Case is ignored, so the check holds whatever capitals the label options apply.
    EXPECT_TRUE(listed.contains(QStringLiteral("Custard mix (egg, milk solids)"), Qt::CaseInsensitive))
        << listed.toStdString();

    // The same statement on the tart's label in the label window.
    window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("Label"))->trigger();
    LabelForm *labelWindow = window_->LabelWindow();
    ASSERT_TRUE(labelWindow);
    // The preview's texts are joined with spaces, and the name and a part of the statement are
    // looked for separately, so a statement split over several text pieces still passes.
    const QString preview = ReportTest::ViewerTexts(labelWindow->CXReport()).join(QLatin1Char(' ')).simplified();
    EXPECT_TRUE(preview.contains(QStringLiteral("Custard mix"), Qt::CaseInsensitive) &&
                preview.contains(QStringLiteral("milk solids"), Qt::CaseInsensitive))
        << preview.toStdString();
    labelWindow->close();
}

} // namespace
} // namespace a_compound_ingredient_is_declared_and_listed_by_its_statement_gui_test
