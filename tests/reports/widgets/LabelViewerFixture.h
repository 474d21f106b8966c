// The label viewer as the label window will hold it: a host window of the
// tests' own that loads the viewer (designer shown, tabs asked for, the food
// label, the editor bound) and refreshes it (the editor bound again, then
// Refresh2), over an editor on a program database made by code, with a fake
// printer catalogue, a label that draws a title, the panel's heading, servings
// and table and a bold allergen, a desktop that records what it was asked to open, and the
// printer-and-copies dialog answered as a user would.
#pragma once

#include "ReportFakes.h"

#include "tests/editor/widgets/EditorFixture.h"

#include "common/MessageBoxes.h"
#include "common/ShellServices.h"
#include "reports/LabelPrinting.h"
#include "reports/PrinterDialogs.h"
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

// The panel is this wide; the screen view's page adds its two 50-twip margins.
constexpr int32_t kPanelWidth = 3600;

// A food label as the label engine draws one: the label's name, the panel's
// heading and table, and an allergen statement with its keyword in bold.
class DrawnLabel : public LabelPrinting {
public:
    void PrintLabel(ReportCore &core, PrintSurface &surface) override
    {
        ++labels;
        surface.setFontName(QStringLiteral("Arial"));
        surface.setFontSize(10);
        surface.setFontBold(true);
        surface.setParagraph(core.Doc() ? core.Doc()->DocName() : QString());
        surface.setParagraph(QStringLiteral("NUTRITION INFORMATION"));
        surface.setFontBold(false);
        surface.setParagraph(QStringLiteral("Servings per package: 4"));
        surface.setParagraph(QStringLiteral("Serving size: 150 g"));
        surface.AddTable(QStringLiteral("<1600|>1000|>1000;"), QStringLiteral("|Per serving|Per 100 g"),
                         QStringLiteral("Energy|520 kJ|1040 kJ;Protein|2.1 g|4.2 g;Fat, total|0.4 g|0.8 g"));
        surface.setText(QStringLiteral("Contains: "));
        surface.setFontBold(true);
        surface.setText(QStringLiteral("milk"));
        surface.setFontBold(false);
        surface.setParagraph(QStringLiteral("."));
    }
    int32_t MeasureNIPWidth(ReportCore &, PrintSurface &) override { return kPanelWidth; }
    int labels = 0;
};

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
        SetLabelPrinting(label_);
        SetPrinterDialogs(dialogs_);
        ClearMessages();
        Open(EditorTest::kRecipeTemplate, true);
        editor->NameBox()->setText(QStringLiteral("Apple crumble"));
    }
    void TearDown() override
    {
        host_.reset();
        SetLabelPrinting(nullptr);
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
    std::shared_ptr<DrawnLabel> label_ = std::make_shared<DrawnLabel>();
    std::shared_ptr<LabelPrintDialogs> dialogs_ = std::make_shared<LabelPrintDialogs>();
    std::unique_ptr<LabelHost> host_;
};

} // namespace LabelViewerTest
