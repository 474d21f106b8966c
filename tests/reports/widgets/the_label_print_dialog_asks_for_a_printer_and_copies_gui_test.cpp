// The label's Print dialog: the catalogue's printers with the first chosen, a
// copies box that takes digits only and enables OK for 1 to 9999, a printer
// chosen only by its exact name, and every way out but OK read as cancelled.
#include "ReportFakes.h"

#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "reports/widgets/LabelPrintDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using ReportTest::FakePrinterCatalogue;

// Works the label's Print dialog through its own controls, over a fake printer catalogue, and
// reads the outcome from IsCancelled, NumCopies and the printer box. The dialog fills its printer
// list while it is constructed, so a test that changes what is listed does so first. A printer
// removed later stays in the list and fails only when its properties are asked for. Message boxes
// are recorded globally instead of shown, so the record is cleared before and after each test.
class TheLabelPrintDialog : public ::testing::Test {
protected:
    void SetUp() override { GlobalX::ClearRecordedMessages(); }
    void TearDown() override { GlobalX::ClearRecordedMessages(); }

    QStringList Listed(const LabelPrintDialog &dialog) const
    {
        QStringList names;
        for (int i = 0; i < dialog.PrinterName()->count(); ++i)
            names << dialog.PrinterName()->itemText(i);
        return names;
    }
    // Types over the whole copies box, as a user who selects it first.
    void Retype(LabelPrintDialog &dialog, const QString &text)
    {
        dialog.Copies()->selectAll();
        // Typing an empty string sends no key and would leave the selected text standing, so the
        // box is emptied with Backspace.
        if (text.isEmpty())
            QTest::keyClick(dialog.Copies(), Qt::Key_Backspace);
        else
            QTest::keyClicks(dialog.Copies(), text);
    }
    QStringList Messages() const
    {
        QStringList texts;
        // simplified() turns line breaks and runs of blanks into single spaces, so the expected
        // texts can be written on one line.
        for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
            texts << box.text.simplified();
        return texts;
    }

    // This has to stay declared before installed_, whose initialiser uses it: members are built in
    // the order of their declaration. The pointer is shared, so a test can still change the
    // catalogue after it is installed.
    std::shared_ptr<FakePrinterCatalogue> printers_ = std::make_shared<FakePrinterCatalogue>();
    ReportTest::CatalogueInstalled installed_{printers_};
};

TEST_F(TheLabelPrintDialog, TheDialogOpensWithOneCopySelectedAndTheFirstPrinterChosen)
{
    LabelPrintDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print"));
    EXPECT_EQ(dialog.Copies()->text(), QStringLiteral("1"));
    // With the 1 selected, the first digit typed replaces it instead of being added to it.
    EXPECT_EQ(dialog.Copies()->selectedText(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.OKCmd()->isEnabled());
    EXPECT_TRUE(dialog.OKCmd()->isDefault());
    EXPECT_EQ(Listed(dialog), (QStringList{QStringLiteral("Office Laser"), QStringLiteral("PDF")}));
    EXPECT_EQ(dialog.PrinterName()->currentText(), QStringLiteral("Office Laser"));
    EXPECT_FALSE(dialog.PrinterName()->isEditable());
    // The dialog counts as cancelled from the start, so a way of closing it that sets nothing is
    // read as a cancel.
    EXPECT_TRUE(dialog.IsCancelled());
    EXPECT_EQ(dialog.NumCopies(), 1);
    EXPECT_EQ(dialog.Copies()->toolTip(), QStringLiteral("Set number of copies required."));
}

TEST_F(TheLabelPrintDialog, TypedLettersAreDroppedAndOKFollowsTheNumberOfCopies)
{
    LabelPrintDialog dialog;
    // The 1 is still selected, so any character let through would replace it; finding it unchanged
    // shows that every key was dropped.
    QTest::keyClicks(dialog.Copies(), QStringLiteral("ab-. "));
    EXPECT_EQ(dialog.Copies()->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.OKCmd()->isEnabled());

    // 0 and 10000 lie just outside the range and 1 and 9999 at its ends. NumCopies answers even
    // while OK is off: 10000 comes back as it is, and an empty box counts as 1. "00012" keeps its
    // zeros in the box and reads as 12.
    const struct {
        const char *typed;
        bool ok;
        int32_t copies;
    } cases[] = {
        {"0", false, 0}, {"10000", false, 10000}, {"9999", true, 9999}, {"1", true, 1},
        {"3", true, 3},  {"", false, 1},          {"00012", true, 12},
    };
    for (const auto &c : cases) {
        Retype(dialog, QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.Copies()->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.OKCmd()->isEnabled(), c.ok) << c.typed;
        EXPECT_EQ(dialog.NumCopies(), c.copies) << c.typed;
    }

    // Pasted letters get in, and OK goes off.
    QApplication::clipboard()->setText(QStringLiteral("two"));
    dialog.Copies()->selectAll();
    QTest::keyClick(dialog.Copies(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.Copies()->text(), QStringLiteral("two"));
    EXPECT_FALSE(dialog.OKCmd()->isEnabled());
    // Text that is not a number counts as 1 copy, as the empty box does.
    EXPECT_EQ(dialog.NumCopies(), 1);
}

TEST_F(TheLabelPrintDialog, APrinterIsChosenOnlyByItsExactName)
{
    // Added before the dialog is made, or it would not be in the list.
    printers_->Add(QStringLiteral("Label Writer"));
    LabelPrintDialog dialog;
    const struct {
        const char *name;
        const char *chosen;
    } cases[] = {
        {"pdf", "Office Laser"},        {"LABEL WRITER", "Office Laser"}, {"Label Writer", "Label Writer"},
        {"Label Writer ", "Label Writer"}, {"PDF", "PDF"},                 {"", "PDF"},
    };
    // One dialog goes through all the rows, so their order matters: a name that is not found
    // leaves the choice of the row before. "Label Writer " with its trailing blank stays on Label
    // Writer, and the empty name stays on PDF.
    for (const auto &c : cases) {
        dialog.SetPrinter(QString::fromLatin1(c.name));
        EXPECT_EQ(dialog.PrinterName()->currentText(), QString::fromLatin1(c.chosen)) << c.name;
    }
}

TEST_F(TheLabelPrintDialog, CancelEscapeAndTheCloseBoxLeaveItCancelledAndOnlyOKClearsIt)
{
    const std::function<void(LabelPrintDialog &)> ways[] = {
        [](LabelPrintDialog &d) { QTest::mouseClick(d.CancelCmd(), Qt::LeftButton); },
        [](LabelPrintDialog &d) { QTest::keyClick(d.Copies(), Qt::Key_Escape); },
        [](LabelPrintDialog &d) { d.close(); },
    };
    for (const auto &way : ways) {
        LabelPrintDialog dialog;
        // open() returns at once, where exec() would block the test before it could press
        // anything.
        dialog.open();
        ASSERT_TRUE(dialog.isVisible());
        way(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.IsCancelled());
    }

    LabelPrintDialog byEnter;
    byEnter.open();
    // The application has a focus widget only while one of its windows is active.
    QApplication::setActiveWindow(&byEnter);
    EXPECT_EQ(QApplication::focusWidget(), byEnter.Copies());
    // Replaces the selected 1, so the dialog ends with 2 copies, not 12 or 21.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    // Return is pressed in the copies box, not on a button; it accepts the dialog because OK is
    // the default button.
    QTest::keyClick(byEnter.Copies(), Qt::Key_Return);
    EXPECT_FALSE(byEnter.isVisible());
    EXPECT_FALSE(byEnter.IsCancelled());
    EXPECT_EQ(byEnter.NumCopies(), 2);

    LabelPrintDialog byClick;
    byClick.open();
    QTest::mouseClick(byClick.OKCmd(), Qt::LeftButton);
    EXPECT_FALSE(byClick.IsCancelled());
}

TEST_F(TheLabelPrintDialog, APrinterWhoseNameCannotBeReadIsLeftOutAndOnlyADeveloperIsTold)
{
    printers_ = std::make_shared<FakePrinterCatalogue>(QStringList{QStringLiteral("Office Laser")});
    printers_->AddUnreadable(482);
    // Giving printers_ a new catalogue does not change the installed one, so the new one is
    // installed here.
    SetPrinterCatalogue(printers_);
    for (const bool developer : {false, true}) {
        GlobalX::ClearRecordedMessages();
        const bool wasDeveloper = DebugMod::DeveloperMode;
        // The flag is global, so it is set only while the dialog is constructed and then put back.
        // The message is therefore expected from the reading of the printer names in the
        // constructor.
        DebugMod::DeveloperMode = developer;
        LabelPrintDialog dialog;
        DebugMod::DeveloperMode = wasDeveloper;
        // The list is the same in both modes; only the message differs.
        EXPECT_EQ(Listed(dialog), QStringList{QStringLiteral("Office Laser")});
        EXPECT_EQ(Messages(), developer ? QStringList{QStringLiteral("Unable to determine name for a device: 482")}
                                        : QStringList{})
            << developer;
    }
}

TEST_F(TheLabelPrintDialog, PropertiesOpensThePrintersDialogAndNothingChosenThereComesBack)
{
    // Five copies are set in the printer's own dialog, and NumCopies must still answer 1 below.
    printers_->onPrinterDialog = [](QPrinter &printer) { printer.setCopyCount(5); };
    LabelPrintDialog dialog;
    dialog.SetPrinter(QStringLiteral("PDF"));
    QTest::mouseClick(dialog.PrinterPropertiesCmd(), Qt::LeftButton);
    ASSERT_EQ(printers_->dialogs.size(), 1u);
    EXPECT_EQ(printers_->dialogs[0].kind, QStringLiteral("Printer"));
    EXPECT_EQ(printers_->dialogs[0].printer, QStringLiteral("PDF"));
    EXPECT_EQ(dialog.PrinterName()->currentText(), QStringLiteral("PDF"));
    EXPECT_EQ(dialog.NumCopies(), 1);

    // A printer that went away since the list was read: said, and no dialog.
    printers_->Vanish(QStringLiteral("Office Laser"));
    // The dialog's list was read earlier and still holds the name, so it can be chosen although
    // the catalogue no longer has the printer.
    dialog.SetPrinter(QStringLiteral("Office Laser"));
    QTest::mouseClick(dialog.PrinterPropertiesCmd(), Qt::LeftButton);
    // Still the one dialog opened for PDF above.
    EXPECT_EQ(printers_->dialogs.size(), 1u);
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_TRUE(Messages().first().startsWith(QStringLiteral("Unable to use device Office Laser.")))
        << Messages().first().toStdString();
    EXPECT_TRUE(Messages().first().contains(QStringLiteral("This device does not exist or is unavailable.")));
}

TEST_F(TheLabelPrintDialog, TheControlsSitWhereTheFormPutsThemInItsClientArea)
{
    LabelPrintDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(415, 120));
    const struct {
        QWidget *control;
        QRect at;
    } cases[] = {
        {dialog.PrinterPropertiesCmd(), QRect(322, 6, 77, 21)},
        {dialog.Copies(), QRect(253, 54, 40, 19)},
        {dialog.OKCmd(), QRect(333, 54, 63, 22)},
        {dialog.CancelCmd(), QRect(333, 80, 63, 22)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.control->geometry(), c.at) << c.control->objectName().toStdString();
    // Every text fits its control.
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        // Asks for 8 pixels beyond the text's own width: the OK button, 63 wide, has room for a
        // text of up to 55.
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
                << button->text().toStdString();
        }
    }
    // Both positions are measured within the parent. The copies box starts at x 253, so the label
    // may reach that column but not pass it.
    EXPECT_LE(dialog.findChild<QWidget *>(QStringLiteral("Label2"))->geometry().right(), dialog.Copies()->x());
}
