// The weight-change and scale dialogs' number boxes: Ctrl+V pastes only what
// the box takes typed (digits and one point; whole numbers in the yield), so a
// weight copied with its unit comes in as the number.
#include "ModalAnswers.h"

#include "document/gridcalc/widgets/ScaleDlg.h"
#include "document/gridcalc/widgets/YieldWizardFrm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace RecipeDialogPasteTest {
namespace {

using GridCalcTest::WhenModal;

QLineEdit *Box(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(QLatin1String(name));
}

// The text pasted over the box's whole text by Ctrl+V; what the box then holds.
QString Pasted(QWidget *dialog, const char *box, const QString &clipboard)
{
    QLineEdit *edit = Box(dialog, box);
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    return edit->text();
}

TEST(RecipeDialogPaste, TheWeightChangeBoxesKeepTheNumberOfAPastedWeight)
{
    YieldWizardFrm dialog;
    WhenModal answer([&](QWidget *modal) {
        EXPECT_EQ(Pasted(modal, "RawWeight", QStringLiteral("1,200 g")), QStringLiteral("1,200"));
        EXPECT_EQ(Pasted(modal, "RawWeight", QStringLiteral("1200 g")), QStringLiteral("1200"));
        EXPECT_EQ(Pasted(modal, "FinalWeight", QStringLiteral("about 960.5 g")), QStringLiteral("960.5"));
        EXPECT_EQ(Pasted(modal, "YieldPercent", QStringLiteral("80 %")), QStringLiteral("80"));
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("OKCmd")), Qt::LeftButton);
    });
    EXPECT_FLOAT_EQ(dialog.GetYield(nullptr, 1000, 50), 80);
}

TEST(RecipeDialogPaste, TheScaleBoxKeepsTheNumberOfPastedServes)
{
    ScaleDlg dialog;
    WhenModal answer([&](QWidget *modal) {
        EXPECT_EQ(Pasted(modal, "Serves", QStringLiteral("6 serves")), QStringLiteral("6"));
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    dialog.exec();
    EXPECT_FLOAT_EQ(dialog.NumServes(), 6);
}

} // namespace
} // namespace RecipeDialogPasteTest
