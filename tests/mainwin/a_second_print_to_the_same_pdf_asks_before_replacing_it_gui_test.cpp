// Printing to "PDF" a second time under the name the first print took (the
// label and the report both propose "<document>.pdf"): the program's real file
// dialog asks whether to replace the file; No goes back to the dialog with the
// file as it was, Yes writes the report over it. A name typed without ".pdf"
// is written, and asked about, as the file with it.
#include "../common/FileDialogTyping.h"
#include "../common/ModalScript.h"
#include "PdfPrinterWindow.h"

#include "common/SettingsStore.h"
#include "mainwin/CommonDialog.h"
#include "reports/widgets/ReportDesigner.h"
#include "reports/widgets/ReportDesignerDialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace a_second_print_to_the_same_pdf_asks_before_replacing_it_gui_test {
namespace {

using CommonTest::ModalScript;

QString PdfText(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    reader.waitForFinished();
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ASecondPrint : public MainWinDocumentTest::PdfPrinterWindow {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";
        PdfPrinterWindow::SetUp();
    }
};

// The Print dialog: the printer "PDF", OK.
ModalScript::Step PrintToPdf()
{
    return [](QWidget *modal) {
        auto *print = qobject_cast<PrintDlg *>(modal);
        if (!print)
            return false;
        QComboBox *printers = print->Designer()->PrinterName();
        const int index = printers->findText(QStringLiteral("PDF"));
        printers->setCurrentIndex(index);
        emit printers->activated(index);
        ModalScript::Later([print] { QTest::mouseClick(print->OKCmd(), Qt::LeftButton); });
        return true;
    };
}

// The file dialog: Enter takes the name it proposes.
ModalScript::Step TakeTheProposedName(QStringList &seen)
{
    return [&seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return false;
        seen << dialog->windowTitle() + QStringLiteral(": ") + name->text();
        ModalScript::Later([name] { QTest::keyClick(name, Qt::Key_Return); });
        return true;
    };
}

// The replace question, answered with the button; what the file held then.
ModalScript::Step Answer(QMessageBox::StandardButton button, QStringList &seen, const QString &pdf)
{
    return [button, &seen, pdf](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        seen << box->windowTitle() + QStringLiteral(": ") + CommonTest::FlatText(box->text());
        seen << QStringLiteral("the file holds: ") + QString::fromLatin1(Contents(pdf));
        ModalScript::Later([box, button] { QTest::mouseClick(box->button(button), Qt::LeftButton); });
        return true;
    };
}

TEST_F(ASecondPrint, AsksBeforeReplacingTheFirstAndNoGoesBackToTheDialog)
{
    Doc()->NameBox()->setText(QStringLiteral("Apple pie"));
    const QString pdf = folder_.Path(QStringLiteral("Apple pie.pdf"));
    // The first print: the label, written into the folder the dialog opens in.
    {
        QFile label(pdf);
        ASSERT_TRUE(label.open(QIODevice::WriteOnly));
        label.write("%PDF the label's file");
    }
    Win32API::WriteSetting(QLatin1String(CommonDialog::LastFolderSection), QStringLiteral("Print to PDF File"),
                           Variant(folder_.Path(QString())));

    QStringList seen;
    ModalScript script({PrintToPdf(), TakeTheProposedName(seen), Answer(QMessageBox::No, seen, pdf),
                        TakeTheProposedName(seen), Answer(QMessageBox::Yes, seen, pdf)});
    window_->activateWindow();
    QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return script.Left() == 0 && !QApplication::activeModalWidget(); }, 20000))
        << script.Left() << " steps left; " << seen.join(QStringLiteral(" | ")).toStdString();

    const QString question = QStringLiteral("Print to PDF File: ") + pdf +
                             QStringLiteral(" already exists. Do you want to replace it?");
    const QStringList expected = {
        QStringLiteral("Print to PDF File: Apple pie.pdf"), question, QStringLiteral("the file holds: %PDF the label's file"),
        QStringLiteral("Print to PDF File: Apple pie.pdf"), question, QStringLiteral("the file holds: %PDF the label's file"),
    };
    EXPECT_EQ(seen, expected) << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Apple pie"))) << "Yes writes the report over the file";
    EXPECT_FALSE(Contents(pdf).contains("the label's file"));
}

TEST_F(ASecondPrint, ANameTypedWithoutItsExtensionIsWrittenAndAskedAboutWithIt)
{
    Doc()->NameBox()->setText(QStringLiteral("Pear label"));
    const QString pdf = folder_.Path(QStringLiteral("Pear label.pdf"));
    Win32API::WriteSetting(QLatin1String(CommonDialog::LastFolderSection), QStringLiteral("Print to PDF File"),
                           Variant(folder_.Path(QString())));
    const QString typed = folder_.Path(QStringLiteral("Pear label"));

    // The first print: the name typed without ".pdf".
    QStringList seen;
    {
        ModalScript script({PrintToPdf(), CommonTest::TypeName(typed, seen)});
        window_->activateWindow();
        QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.Left() == 0 && !QApplication::activeModalWidget(); }, 20000))
            << script.Left() << " steps left; " << seen.join(QStringLiteral(" | ")).toStdString();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf); }, 5000)) << "written as Pear label.pdf";
    EXPECT_FALSE(QFile::exists(typed)) << "nothing written without the extension";
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Pear label")));

    // The second: the same name typed is asked about as the file it would replace.
    seen.clear();
    {
        ModalScript script({PrintToPdf(), CommonTest::TypeName(typed, seen), Answer(QMessageBox::No, seen, pdf),
                            CommonTest::Cancel(seen)});
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.Left() == 0 && !QApplication::activeModalWidget(); }, 20000))
            << script.Left() << " steps left; " << seen.join(QStringLiteral(" | ")).toStdString();
    }
    ASSERT_EQ(seen.size(), 4) << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(seen.at(1), QStringLiteral("Print to PDF File: ") + pdf +
                              QStringLiteral(" already exists. Do you want to replace it?"));
}

} // namespace
} // namespace a_second_print_to_the_same_pdf_asks_before_replacing_it_gui_test
