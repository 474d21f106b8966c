// The Print dialog and the Design Report window in the places of their design
// (twips). The Design Report window is as large as the whole designer, so that
// the choices it saves are all in view; the hidden "Set As Default" and "Apply"
// buttons, which nothing shows, are left out.
#include "reports/widgets/ReportDesignerDialogs.h"

#include "reports/widgets/ReportDesigner.h"

#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// The width and height are twips of the inner area, without the window's border and title. The
// size is fixed, so the controls can be placed once and need no layout.
void prepare(QDialog *dialog, const char *name, const QString &caption, int width, int height)
{
    dialog->setObjectName(QLatin1String(name));
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setFixedSize(GlobalX::TwipsRectInPixels(dialog, QRect(0, 0, width, height)).size());
}

// The control must have a parent already, since its place is converted for and counted from that
// parent.
void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(GlobalX::TwipsRectInPixels(control->parentWidget(), QRect(left, top, width, height)));
}

// With autoDefault off, a button does not take over Enter by having the focus; Enter goes only to
// a button explicitly made the default.
QPushButton *button(QDialog *dialog, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, dialog);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

PrintDlg::PrintDlg(QWidget *parent) : QDialog(parent)
{
    prepare(this, "PrintDlg", QStringLiteral("Print"), 6585, 5445);
    // Created before the buttons, and so below them. The two areas overlap here: the designer
    // reaches from 135 to 5325, while the buttons start at 5040 and must stay on top to be
    // clicked.
    designer_ = new ReportDesigner(this);
    place(designer_, 90, 135, 6420, 5190);
    okCmd_ = button(this, "OKCmd", QStringLiteral("OK"));
    okCmd_->setDefault(true);
    place(okCmd_, 3915, 5040, 1155, 315);
    cancelCmd_ = button(this, "CancelCmd", QStringLiteral("Cancel"));
    place(cancelCmd_, 5220, 5040, 1155, 315);

    // Connected before any SetDoc, because the designer already sends Changed while it is being
    // set up.
    connect(designer_, &ReportDesigner::Changed, this,
            [this] { run(QStringLiteral("ReportDesigner_Changed"), &PrintDlg::ReportDesigner_Changed); });
    connect(okCmd_, &QPushButton::clicked, this, [this] { run(QStringLiteral("OKCmd_Click"), &PrintDlg::OKCmd_Click); });
    connect(cancelCmd_, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("CancelCmd_Click"), &PrintDlg::CancelCmd_Click); });
    DebugMod::RunEntryPoint(-1, QStringLiteral("PrintDlg"), QStringLiteral("Form_Load"),
                            [this] { GlobalX::PrepareDialog(this); });
}

// The handlers are run through DebugMod under their procedure name, so a new connection should
// come this way too.
void PrintDlg::run(const QString &procedureName, void (PrintDlg::*handler)())
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("PrintDlg"), procedureName, [this, handler] { (this->*handler)(); });
}

void PrintDlg::SetDoc(ReportEditor &editor)
{
    setWindowTitle(QStringLiteral("Print"));
    // The key has to be set before the designer's SetDoc, which reads the stored choices through
    // the same settings.
    designer_->setRegKey(QString());
    designer_->SetDoc(editor);
    cancelled_ = true;
    cancelCmd_->setText(QStringLiteral("Cancel"));
    // Asked directly as well, since the designer sends no Changed when there is no printer, and OK
    // must be off then.
    okCmd_->setEnabled(designer_->IsPrinterSelected());
}

bool PrintDlg::Ask(ReportEditor &editor, const QString &caption, QWidget *owner)
{
    PrintDlg dialog(owner);
    dialog.SetDoc(editor);
    // Comes after SetDoc, which resets the title to "Print".
    dialog.setWindowTitle(caption);
    dialog.exec();
    // True only after OK, and by then the choices are saved; the dialog itself is gone when the
    // caller goes on.
    return !dialog.Cancelled();
}

void PrintDlg::ReportDesigner_Changed()
{
    okCmd_->setEnabled(designer_->IsPrinterSelected());
}

void PrintDlg::OKCmd_Click()
{
    // A report of no section would print its heading alone: the dialog stays
    // for the user's choice, and nothing is saved.
    if (!designer_->IsSectionChosen()) {
        GlobalX::WarningBox(QStringLiteral("Choose at least one section to print."));
        designer_->Sections()->setFocus();
        return;
    }
    // Saved before the dialog closes, so that the choices are stored when exec returns.
    designer_->SaveSettings(true);
    cancelled_ = false;
    accept();
}

void PrintDlg::CancelCmd_Click()
{
    cancelled_ = true;
    // Names the base class on purpose: a plain reject() would reach the override below, which
    // clicks Cancel and would come back here without end.
    QDialog::reject();
}

void PrintDlg::reject()
{
    // Escape and the close box: the dialog is hidden as by Cancel.
    cancelCmd_->click();
}

void PrintDlg::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

// The buttons start at 5295, below the designer's lower edge at 5235, so nothing overlaps. No
// button is the default, so Enter does not save the design.
ReportDesignWindow::ReportDesignWindow(QWidget *parent) : QDialog(parent)
{
    prepare(this, "ReportDesignWindow", QStringLiteral("Design Report"), 6510, 5760);
    designer_ = new ReportDesigner(this);
    place(designer_, 45, 45, 6420, 5190);
    okCmd_ = button(this, "OKCmd", QStringLiteral("OK"));
    place(okCmd_, 3915, 5295, 1155, 315);
    cancelCmd_ = button(this, "CancelCmd", QStringLiteral("Cancel"));
    place(cancelCmd_, 5220, 5295, 1155, 315);

    connect(okCmd_, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("OKCmd_Click"), &ReportDesignWindow::OKCmd_Click); });
    connect(cancelCmd_, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("CancelCmd_Click"), &ReportDesignWindow::CancelCmd_Click); });
    DebugMod::RunEntryPoint(-1, QStringLiteral("ReportDesignDlg"), QStringLiteral("Form_Load"),
                            [this] { GlobalX::PrepareDialog(this); });
}

void ReportDesignWindow::run(const QString &procedureName, void (ReportDesignWindow::*handler)())
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("ReportDesignDlg"), procedureName,
                            [this, handler] { (this->*handler)(); });
}

// Unlike the Print dialog, this one leaves the designer's key as it is and does not tie OK to a
// printer: a design can be saved without one.
void ReportDesignWindow::SetDoc(ReportEditor &editor)
{
    setWindowTitle(QStringLiteral("Design Report"));
    designer_->SetDoc(editor);
    cancelled_ = true;
    cancelCmd_->setText(QStringLiteral("Cancel"));
}

bool ReportDesignWindow::Ask(ReportEditor &editor, QWidget *owner)
{
    ReportDesignWindow window(owner);
    window.SetDoc(editor);
    window.exec();
    return !window.Cancelled();
}

// An empty choice of sections is accepted here, as nothing is printed; the Print dialog does its
// own check before printing.
void ReportDesignWindow::OKCmd_Click()
{
    designer_->SaveSettings(false);
    cancelled_ = false;
    accept();
}

void ReportDesignWindow::CancelCmd_Click()
{
    cancelled_ = true;
    QDialog::reject();
}

// One path for every way of cancelling. click() does nothing on a disabled button, so while Cancel
// is disabled Escape and the close box leave the window open.
void ReportDesignWindow::reject()
{
    cancelCmd_->click();
}

void ReportDesignWindow::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}
