// Ctrl+P with every section of the Print dialog unticked: OK says that a
// section must be chosen, prints nothing and leaves the dialog up; Cancel then
// prints nothing, and the next Ctrl+P opens on the choices stored before.
#include "../common/ModalScript.h"
#include "PdfPrinterWindow.h"

#include "reports/widgets/ReportDesigner.h"
#include "reports/widgets/ReportDesignerDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace print_with_no_section_chosen_says_so_and_prints_nothing_gui_test {
namespace {

using CommonTest::ModalScript;

using PrintingNoSection = MainWinDocumentTest::PdfPrinterWindow;

// Gives, say, "0 of 12 ticked". Only fully checked rows count. The last test splits this text at
// its spaces, so the two numbers must stay the first and third words.
QString Ticked(const ReportDesigner &designer)
{
    int on = 0;
    for (int i = 0; i < designer.Sections()->count(); ++i)
        on += designer.Sections()->item(i)->checkState() == Qt::Checked;
    return QStringLiteral("%1 of %2 ticked").arg(on).arg(designer.Sections()->count());
}

// The Print dialog: "PDF", every section unticked with "Print All Sections", OK.
ModalScript::Step UntickEverySectionAndPressOK()
{
    return [](QWidget *modal) {
        auto *print = qobject_cast<PrintDlg *>(modal);
        if (!print)
            return false;
        ReportDesigner *designer = print->Designer();
        QComboBox *printers = designer->PrinterName();
        const int index = printers->findText(QStringLiteral("PDF"));
        printers->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand for slots that wait for it.
        emit printers->activated(index);
        // Each click toggles the box: from unticked, the first ticks the rows and the second
        // clears them. The later check for "0 of " relies on ending unticked.
        designer->AllSections()->click();
        designer->AllSections()->click();
        // OK brings up a modal box, so the click goes through Later instead of running that box's
        // loop inside this step.
        ModalScript::Later([print] { QTest::mouseClick(print->OKCmd(), Qt::LeftButton); });
        return true;
    };
}

ModalScript::Step NoteTheBoxAndAnswerOK(QStringList &seen)
{
    return [&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        seen << QStringLiteral("box: ") + CommonTest::FlatText(box->text());
        ModalScript::Later([box] { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
        return true;
    };
}

// The Print dialog as it stands: its rows noted, then Cancel.
ModalScript::Step NoteThePrintDialogAndCancel(QStringList &seen, const QString &label)
{
    // The label is copied because the caller passes a temporary that is gone when the step runs.
    // The list is held by reference and must outlive the script.
    return [&seen, label](QWidget *modal) {
        auto *print = qobject_cast<PrintDlg *>(modal);
        if (!print)
            return false;
        seen << label + QStringLiteral(": ") + Ticked(*print->Designer());
        ModalScript::Later([print] { QTest::mouseClick(print->CancelCmd(), Qt::LeftButton); });
        return true;
    };
}

TEST_F(PrintingNoSection, OKSaysSoPrintsNothingAndTheDialogWaitsForAChoice)
{
    Doc()->NameBox()->setText(QStringLiteral("Apple pie"));
    window_->activateWindow();
    QStringList seen;
    {
        // The script stands before the key press, because the dialog may run its modal loop inside
        // keyClick. Its steps follow the order of appearance: dialog, box, the same dialog again.
        ModalScript script({UntickEverySectionAndPressOK(), NoteTheBoxAndAnswerOK(seen),
                            NoteThePrintDialogAndCancel(seen, QStringLiteral("still up"))});
        QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
        // The last step is used up before its Cancel click lands, so the wait also needs the modal
        // widget to be gone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.Left() == 0 && !QApplication::activeModalWidget(); }, 20000))
            << script.Left() << " steps left; " << seen.join(QStringLiteral(" | ")).toStdString();
    }
    // Two notes from three steps: the first one notes nothing.
    ASSERT_EQ(seen.size(), 2) << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(seen[0], QStringLiteral("box: Choose at least one section to print."));
    EXPECT_TRUE(seen[1].startsWith(QStringLiteral("still up: 0 of "))) << seen[1].toStdString();
    EXPECT_TRUE(QDir(folder_.Path(QString())).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty())
        << "nothing printed";

    seen.clear();
    window_->activateWindow();
    // A shortcut reaches only an active window, and the dialogs had taken activation away.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    {
        ModalScript script({NoteThePrintDialogAndCancel(seen, QStringLiteral("next Ctrl+P"))});
        QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.Left() == 0 && !QApplication::activeModalWidget(); }, 20000));
    }
    ASSERT_EQ(seen.size(), 1);
    // From "next Ctrl+P: 12 of 12 ticked" this keeps "12 of 12 ticked", which splits into "12",
    // "of", "12", "ticked". Words 0 and 2 are then compared, hence the size check of at least 3.
    const QString rows = seen[0].section(QStringLiteral(": "), 1);
    const QStringList counts = rows.split(QLatin1Char(' '));
    ASSERT_GE(counts.size(), 3);
    EXPECT_EQ(counts[0], counts[2]) << "the stored choice, every row: " << seen[0].toStdString();
}

} // namespace
} // namespace print_with_no_section_chosen_says_so_and_prints_nothing_gui_test
