// The "Manage EAN Data" window: its controls placed in twips on the pane
// "BPane", each button's handler run as an entry point (its errors
// reported), the steps' bars bound to the window's two progress bars, and the
// window's events let run between a step's files and rows so Stop is heard.
#include "interview/studytools/widgets/ImportEAN.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "measures/widgets/FindBrandsDlg2.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QPushButton>

namespace {

const QString kImportEanModule = QStringLiteral("ImportEAN");

// One of the window's bars as the steps drive it.
class ImportEanBar : public EanStepBar {
public:
    explicit ImportEanBar(ProgressBarEx *bar) : bar_(bar) {}
    void SetMax(int32_t maximum) override { bar_->SetMax(maximum); }
    void start() override { bar_->start(); }
    void Increment() override { bar_->Increment(); }
    void SetActionName(const QString &name) override { bar_->SetActionName(name); }
    void SetVisible(bool visible) override { bar_->setVisible(visible); }

private:
    ProgressBarEx *bar_;
};

} // namespace

ImportEAN::ImportEAN(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("ImportEAN"));
    setWindowTitle(QStringLiteral("Manage EAN Data"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    const auto twips = [this](int left, int top, int width, int height) {
        return GlobalX::TwipsRectInPixels(this, QRect(left, top, width, height));
    };
    // The bars are wider than first designed, and the buttons' two columns
    // with them, so that a bar's line ("50% <file>. (2 minutes remaining)")
    // shows whole under it.
    setFixedSize(twips(0, 0, 4980, 2850).size());

    mPane = new QWidget(this);
    mPane->setObjectName(QStringLiteral("BPane"));
    mPane->setGeometry(twips(144, 144, 4692, 2496));
    const auto button = [this](const char *name, const char *caption, QRect place) {
        auto *b = new QPushButton(QString::fromLatin1(caption), mPane);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setGeometry(place);
        return b;
    };
    mImport = button("StartImportEANCmd", "Import EAN TXT", twips(48, 48, 2196, 375));
    mCompileBase = button("CompileBaseProductsCmd", "Compile BASE", twips(48, 432, 2196, 375));
    mCompile = button("CompileCmd", "Compile EAN", twips(48, 816, 2196, 375));
    mTest = button("Command1", "TEST", twips(2448, 48, 2196, 375));
    mStop = button("StopCmd", "Stop", twips(2448, 432, 2196, 375));
    mOpenMdb = button("Command2", "Open MDB", twips(2448, 816, 2196, 375));
    mProgress = new ProgressBarEx(mPane);
    mProgress->setObjectName(QStringLiteral("Progress"));
    mProgress->setGeometry(twips(48, 1296, 4596, 420));
    mProgress->hide();
    mProgressBar2 = new ProgressBarEx(mPane);
    mProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    mProgressBar2->setGeometry(twips(48, 1872, 4596, 420));
    mProgressBar2->hide();

    mProgressBinding = std::make_unique<ImportEanBar>(mProgress);
    mProgressBar2Binding = std::make_unique<ImportEanBar>(mProgressBar2);
    mSteps.SetBars(mProgressBinding.get(), mProgressBar2Binding.get());
    mSteps.SetEventPump([this] {
        repaint();
        DebugMod::SafeDoEvents();
    });

    connect(mImport, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("StartImportEANCmd_Click"), &ImportEAN::StartImportEANCmd_Click); });
    connect(mCompileBase, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("CompileBaseProductsCmd_Click"), &ImportEAN::CompileBaseProductsCmd_Click); });
    connect(mCompile, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("CompileCmd_Click"), &ImportEAN::CompileCmd_Click); });
    connect(mTest, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("Command1_Click"), &ImportEAN::Command1_Click); });
    connect(mStop, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("StopCmd_Click"), &ImportEAN::StopCmd_Click); });
    connect(mOpenMdb, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("Command2_Click"), &ImportEAN::Command2_Click); });

    DebugMod::RunEntryPoint(-1, kImportEanModule, QStringLiteral("Form_Load"), [this] { GlobalX::PrepareDialog(this); });
}

ImportEAN::~ImportEAN() = default;

void ImportEAN::ShowDlg(QObject *owner)
{
    ImportEAN form(qobject_cast<QWidget *>(owner));
    form.exec();
}

void ImportEAN::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void ImportEAN::run(const QString &procedure, void (ImportEAN::*handler)())
{
    DebugMod::RunEntryPoint(-1, kImportEanModule, procedure, [this, handler] { (this->*handler)(); });
}

void ImportEAN::runStep(void (EanProductCodes::*step)())
{
    // A second step started from within the first's event pump would reopen
    // the database under the first one's rows.
    if (mStepRunning)
        return;
    mStepRunning = true;
    const QList<QPushButton *> others = {mImport, mCompileBase, mCompile, mTest, mOpenMdb};
    for (QPushButton *b : others)
        b->setEnabled(false);
    struct Restore {
        ImportEAN *form;
        QList<QPushButton *> buttons;
        ~Restore()
        {
            for (QPushButton *b : buttons)
                b->setEnabled(true);
            form->mStepRunning = false;
        }
    } restore{this, others};
    (mSteps.*step)();
}

void ImportEAN::StartImportEANCmd_Click()
{
    runStep(&EanProductCodes::ImportTextFiles);
}

void ImportEAN::CompileBaseProductsCmd_Click()
{
    runStep(&EanProductCodes::CompileBaseProducts);
}

void ImportEAN::CompileCmd_Click()
{
    runStep(&EanProductCodes::CompileBrandsFile);
}

void ImportEAN::Command2_Click()
{
    mSteps.OpenInDatabaseProgram();
}

void ImportEAN::Command1_Click()
{
    // The brand finder on its own, as a try-out: its answer is not used.
    ShowBrandsDlg finder;
    finder.ShowFindDlg(nullptr, QString(), false);
}

void ImportEAN::StopCmd_Click()
{
    mSteps.RequestStop();
}

void ImportEAN::reject()
{
    if (mStepRunning) {
        mSteps.RequestStop();
        return;
    }
    QDialog::reject();
}
