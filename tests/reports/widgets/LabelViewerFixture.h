// The label viewer as the label window will hold it: a host window of the
// tests' own that loads the viewer (designer shown, tabs asked for, the food
// label, the editor bound) and refreshes it (the editor bound again, then
// Refresh2), over an editor on a program database made by code whose recipe
// has a label name, with a fake printer catalogue, a desktop that records what
// it was asked to open, and the printer-and-copies dialog answered as a user
// would.
#pragma once

#include "ReportFakes.h"

#include "tests/editor/widgets/EditorFixture.h"

#include "common/MessageBoxes.h"
#include "common/ShellServices.h"
#include "reports/PrinterDialogs.h"
#include "labels/LabelSpec.h"
#include "reports/NutritionPanel.h"
#include "reports/ReportCore.h"
#include "reports/surface/PrintSurface.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/CXReportsCtl.h"
#include "reports/widgets/LabelPrintDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace LabelViewerTest {

// The desktop: every local file it was asked to open, a copy of its bytes
// taken at once (the opening program would read it then), and whether it opens.
class RecordingDesktop {
public:
    RecordingDesktop()
    {
        previous_ = Win32API::SetDesktopLauncher({[this](const QUrl &url) {
                                                      opened << url;
                                                      QFile file(url.toLocalFile());
                                                      contents << (file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                                                  : QByteArray());
                                                      return opens;
                                                  },
                                                  {}});
    }
    ~RecordingDesktop() { Win32API::SetDesktopLauncher(previous_); }
    RecordingDesktop(const RecordingDesktop &) = delete;
    RecordingDesktop &operator=(const RecordingDesktop &) = delete;

    bool opens = true;
    QList<QUrl> opened;
    QList<QByteArray> contents;

private:
    Win32API::DesktopLauncher previous_;
};

// The printer-and-copies question as the program asks it: the label print
// dialog, answered by the test's hand while it is shown modally.
class LabelPrintDialogs : public PrinterDialogs {
public:
    PrinterAndCopies AskPrinterAndCopies(const QString &printerName, QWidget *owner) override
    {
        ++asked;
        LabelPrintDialog dialog(owner);
        dialog.SetPrinter(printerName);
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            if (answer)
                answer(dialog);
            else
                QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
        });
        dialog.exec();
        PrinterAndCopies choice;
        choice.IsCancelled = dialog.IsCancelled();
        if (!choice.IsCancelled) {
            choice.PrinterName = dialog.PrinterName()->currentText();
            choice.NumCopies = dialog.NumCopies();
        }
        return choice;
    }
    QString AskPDFFileName(const QString &, QWidget *) override { return {}; }
    bool ShowPrintDlg(ReportEditor &, const QString &, QWidget *) override { return false; }
    bool ShowReportDesignWindow(ReportEditor &, QWidget *) override { return false; }

    std::function<void(LabelPrintDialog &)> answer;
    int asked = 0;
};

// The label window's side of the viewer.
class LabelHost : public QWidget {
public:
    LabelHost()
    {
        setWindowTitle(QStringLiteral("Label"));
        viewer = new CXReportsCtl(this);
        viewer->setObjectName(QStringLiteral("CXReport"));
        viewer->LoadProperties(PropertyBag());
        resize(640, 520);
    }
    void Load(CiboluxCC1 *editor)
    {
        viewer->setShowDesigner(true);
        viewer->setShowReportTabs(true);
        viewer->setReportType(1);
        viewer->SetDoc(editor);
        editor_ = editor;
    }
    void Refresh()
    {
        viewer->SetDoc(editor_);
        viewer->Refresh2();
    }
    CXReportsCtl *viewer;

protected:
    void resizeEvent(QResizeEvent *) override { viewer->setGeometry(rect()); }

private:
    CiboluxCC1 *editor_ = nullptr;
};

class LabelViewerFixture : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetPrinterDialogs(dialogs_);
        ClearMessages();
        Open(EditorTest::kRecipeTemplate, true);
        editor->NameBox()->setText(QStringLiteral("Apple crumble"));
        editor->DocC()->setLabelName(QStringLiteral("crumble label"));
    }
    void TearDown() override
    {
        host_.reset();
        SetPrinterDialogs(nullptr);
        EditorFixture::TearDown();
    }

    // A new host with its viewer loaded, shown and refreshed once.
    CXReportsCtl &ShowViewer()
    {
        host_ = std::make_unique<LabelHost>();
        host_->Load(editor);
        host_->show();
        host_->Refresh();
        return *host_->viewer;
    }
    // The label's name as its title prints it.
    static QString LabelTitle() { return QStringLiteral("Crumble Label"); }
    // The width the label's panel needs in the label's font: the label's column.
    int32_t PanelWidth(CXPrinter *renderer)
    {
        LabelSpec spec;
        spec.setDoc(editor->DocC());
        PrintSurface measure;
        measure.setFontName(spec.FontNAme());
        measure.setFontSize(spec.FontSize());
        measure.setFontBold(spec.FontBold());
        measure.setFontItalic(spec.FontItalic());
        return LabelLayout::MeasureNIPWidth(&spec, renderer->Core(), measure);
    }
    // Waits out a renderer's deferred preview.
    static bool Rendered(CXPrinter *renderer)
    {
        return QTest::qWaitFor([renderer] { return renderer->Core().vsPrinterCtlA().PageCount() > 0; }, 3000);
    }
    static void Click(CXReportsCtl &viewer, const QString &key)
    {
        QAction *button = viewer.ToolbarButton(key);
        ASSERT_NE(button, nullptr) << key.toStdString();
        auto *widget = qobject_cast<QToolButton *>(viewer.Toolbar()->widgetForAction(button));
        ASSERT_NE(widget, nullptr) << key.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // The boxes shown, their wrapping undone, and their icons.
    QStringList Messages()
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : database.Boxes().shown)
            texts << database.Boxes().Flat(box.text);
        return texts;
    }
    std::vector<int> Icons()
    {
        std::vector<int> icons;
        for (const GlobalX::ComposedMessage &box : database.Boxes().shown)
            icons.push_back(box.Icon());
        return icons;
    }
    void ClearMessages() { database.Boxes().shown.clear(); }

    std::shared_ptr<ReportTest::FakePrinterCatalogue> printers_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
    ReportTest::CatalogueInstalled installed_{printers_};
    std::shared_ptr<LabelPrintDialogs> dialogs_ = std::make_shared<LabelPrintDialogs>();
    std::unique_ptr<LabelHost> host_;
};

} // namespace LabelViewerTest
