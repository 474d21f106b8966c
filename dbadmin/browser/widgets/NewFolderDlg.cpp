// The new-folder prompt: OK stays enabled until the name first changes, then
// follows whether the name holds more than blanks; every way out but OK empties
// the name. Handlers run as entry points of "NewFolderDlg".
#include "dbadmin/browser/widgets/NewFolderDlg.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kNewFolderDlgModule = QStringLiteral("NewFolderDlg");

template <class Body>
void promptHandler(const char *name, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kNewFolderDlgModule, QString::fromLatin1(name), std::forward<Body>(body));
}

// Places are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so a button of 1140 by 330
// comes to 76 by 22 pixels.
struct PromptPlace {
    QWidget *control;
    QRect twips;
};

} // namespace

NewFolderDlg::NewFolderDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewFolderDlg"));
    setWindowTitle(QStringLiteral("New Folder"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);

    folderName_ = new QLineEdit(this);
    folderName_->setObjectName(QStringLiteral("FolderName"));
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("CommandOK"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CommandCancel"));
    // Without this, Cancel would become the default button on gaining focus; now Enter stays with
    // OK.
    cancel_->setAutoDefault(false);
    label_ = new QLabel(QStringLiteral("New Folder Name:"), this);
    label_->setObjectName(QStringLiteral("Label1"));
    setTabOrder(folderName_, ok_);
    setTabOrder(ok_, cancel_);

    // textChanged also fires when code sets the text, so a name proposed by the caller passes
    // through nameChanged as typed text does; a proposal of blanks alone disables OK.
    connect(folderName_, &QLineEdit::textChanged, this,
            [this](const QString &text) { promptHandler("FolderName_Change", [&] { nameChanged(text); }); });
    connect(ok_, &QPushButton::clicked, this, [this] { promptHandler("CommandOK_Click", [this] { accept(); }); });
    // The button enters through its own entry point, while Esc reaches reject() directly; both
    // empty the name there.
    connect(cancel_, &QPushButton::clicked, this, [this] { promptHandler("CommandCancel_Click", [this] { reject(); }); });

    promptHandler("Form_Load", [this] {
        GlobalX::PrepareDialog(this);
        const PromptPlace places[] = {
            {label_, QRect(90, 180, 1770, 285)},
            {folderName_, QRect(90, 405, 4245, 285)},
            {ok_, QRect(1935, 765, 1140, 330)},
            {cancel_, QRect(3195, 765, 1140, 330)},
        };
        for (const PromptPlace &place : places)
            place.control->setGeometry(GlobalX::TwipsRectInPixels(this, place.twips));
        // The window cannot be resized, so the places set above need no layout to keep them right.
        setFixedSize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 4395, 1215)).size());
    });
    folderName_->setFocus();
}

void NewFolderDlg::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void NewFolderDlg::reject()
{
    // The name is emptied before the base class hides the dialog and signals the result, so
    // whoever reacts to that already reads an empty name. Clearing a filled field also runs
    // nameChanged, which leaves OK disabled.
    folderName_->clear();
    QDialog::reject();
}

void NewFolderDlg::closeEvent(QCloseEvent *event)
{
    promptHandler("Form_QueryUnload", [this] {
        // The base reject is named explicitly and so bypasses the override above; that is why the
        // name is cleared here as well.
        folderName_->clear();
        QDialog::reject();
    });
    // The dialog stays for the caller, who reads the name and then deletes it.
    event->ignore();
}

void NewFolderDlg::nameChanged(const QString &text)
{
    // Trimming serves the test only. A name typed as "  Soups " enables OK and is left in the
    // field with its blanks.
    ok_->setEnabled(!text.trimmed().isEmpty());
}
