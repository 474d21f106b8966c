// The document Open and Save As dialog. The database control binds its tree
// and list, proposes a name and folder (Save As), shows it in one mode and
// reads the choice; every handler runs as an entry point of "SaveAsDialog".
#include "ui/support/widgets/OpenSaveAsDialog.h"

#include "common/IdPairs.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"
#include "ui/support/widgets/DatabaseBrowserViews.h"
#include "ui/support/widgets/DocumentsView.h"
#include "ui/support/widgets/FoldersView.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <algorithm>

namespace {

// Builds the dialog once and reuses it for opening and saving, with openMode_ choosing captions,
// OK rule and typing behaviour. Signals from the folder tree, document list and name box keep one
// another in step: a folder change moves the list and its heading, a clicked document fills the
// name box, and a changed name reapplies the OK rule. SetDB binds the views to the database
// control, and setFolderID and setDocName propose a choice. ShowOpenDialog or ShowSaveAsDialog
// then blocks until the dialog ends, except in a stress test, and the result is read from the
// controls and cancelled_.
const QString kOpenSaveAsDialogModule = QStringLiteral("SaveAsDialog");
const QString kLastFolderKey = QStringLiteral("LastFolderID");

// Runs a slot's body through DebugMod::RunEntryPoint under this dialog's module name. The bodies
// capture by reference in places, so they must run before the call returns.
template <class Body>
void handler(const char *name, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kOpenSaveAsDialogModule, QString::fromLatin1(name), std::forward<Body>(body));
}

} // namespace

// Creates the controls, connects them, then sets size and starting state. The object names are
// more than labels: placeControls finds each control by its name, so a renamed control would no
// longer be positioned.
OpenSaveAsDialog::OpenSaveAsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OpenSaveAsDialog"));
    setWindowTitle(QStringLiteral("Save As"));
    setSizeGripEnabled(true);

    folderCaption_ = new QLabel(QStringLiteral("Save In:"), this);
    folderCaption_->setObjectName(QStringLiteral("FolderCaption"));
    folders_ = InstalledDatabaseBrowserViews().NewFoldersView(this);
    folders_->setObjectName(QStringLiteral("Folders"));
    docLabel_ = new QLabel(QStringLiteral("Documents:"), this);
    docLabel_->setObjectName(QStringLiteral("DocLabel"));
    docList_ = InstalledDatabaseBrowserViews().NewDocumentsView(this);
    docList_->setObjectName(QStringLiteral("DocList"));
    label2_ = new QLabel(QStringLiteral("Name:"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("NameBox"));
    okCmd_ = new QPushButton(QStringLiteral("Save"), this);
    okCmd_->setObjectName(QStringLiteral("OKCmd"));
    okCmd_->setDefault(true);
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    // Keeps Cancel from taking over the default mark when it gets the focus, so Save stays the
    // dialog's default button.
    cancelCmd_->setAutoDefault(false);
    asTemplate_ = new QCheckBox(QStringLiteral("Save As Template"), this);
    asTemplate_->setObjectName(QStringLiteral("AsTemplate"));

    connect(folders_, &FoldersView::Click, this, [this] { handler("Folders_Click", [this] { folderClicked(); }); });
    connect(folders_, &FoldersView::UserAction, this, [this] {
        handler("Folders_UserAction", [this] { docList_->setFolderID(folders_->id()); });
    });
    // Filling the name box sets off NameBox_Change whenever the text differs, and that in turn
    // reapplies the OK rule.
    connect(docList_, &DocumentsView::Click, this,
            [this] { handler("DocList_Click", [this] { nameBox_->setText(docList_->DocName()); }); });
    // The name is filled in before okCommand ends the dialog, so a caller reading DocName() gets
    // the document that was double-clicked.
    connect(docList_, &DocumentsView::DblClick, this, [this] {
        handler("DocList_DblClick", [this] {
            nameBox_->setText(docList_->DocName());
            okCommand();
        });
    });
    connect(docList_, &DocumentsView::Change, this, [this] { handler("DocList_Change", [this] { applyOkRule(); }); });
    // In Open mode the typed text is looked up in the list. In Save As the name is free, so typing
    // leaves the list alone.
    connect(nameBox_, &QLineEdit::textChanged, this, [this](const QString &text) {
        handler("NameBox_Change", [this, &text] {
            if (openMode_)
                docList_->Find(text);
            applyOkRule();
        });
    });
    connect(asTemplate_, &QCheckBox::toggled, this, [this] { handler("AsTemplate_Click", [this] { templatesSwitch(); }); });
    connect(okCmd_, &QPushButton::clicked, this, [this] { handler("OKCmd_Click", [this] { okCommand(); }); });
    connect(cancelCmd_, &QPushButton::clicked, this, [this] { handler("CancelCmd_Click", [this] { cancelCommand(); }); });

    const QSize design =
        GlobalX::TwipsRectInPixels(this, QRect(0, 0, OpenSaveAs::kDesignWidth, OpenSaveAs::kDesignHeight)).size();
    // The design size is also the smallest, so placeControls does not have to fit the controls
    // into less room.
    setMinimumSize(design);
    resize(design);

    // The dialog counts as cancelled from the start, and okCommand clears the flag.
    handler("Form_Load", [this] {
        cancelled_ = true;
        GlobalX::PrepareDialog(this);
        // Templates are a Cibolux feature; Menuvo does not offer them here.
        asTemplate_->setVisible(MainModule::IsCibolux());
    });
    placeControls();
}

// Null until a control has been given. controlObject_ is tested first, so control_ is not called
// when there is no object behind it. Callers must expect null.
DBClass *OpenSaveAsDialog::session() const
{
    return controlObject_ && control_ ? control_->DBClass() : nullptr;
}

// Gives -1 without a session, the same number that stands for no folder. Comparisons with a folder
// id must therefore rule out -1 first, or "no folder" would pass for the templates folder.
int32_t OpenSaveAsDialog::templatesFolderId() const
{
    const DBClass *db = session();
    return db ? db->TemplatesFolderID() : -1;
}

// Both Show methods set openMode_ before calling this. The controls are placed again because label
// widths follow their text.
void OpenSaveAsDialog::applyCaptions()
{
    const OpenSaveAs::Captions captions = OpenSaveAs::CaptionsOf(mode());
    setWindowTitle(captions.window);
    folderCaption_->setText(captions.folderCaption);
    okCmd_->setText(captions.okCaption);
    asTemplate_->setText(captions.templatesCaption);
    placeControls();
}

// Must run after anything that changes the mode, the selected document or the name, as the
// button's state is not worked out anywhere else.
void OpenSaveAsDialog::applyOkRule()
{
    okCmd_->setEnabled(OpenSaveAs::IsOkEnabled(mode(), docList_->docid().has_value(), nameBox_->text()));
}

void OpenSaveAsDialog::showDocLabel()
{
    docLabel_->setText(OpenSaveAs::DocLabelText(folders_->FolderName()));
    placeControls();
}

// Turns the window size into twips, 1440 to the inch, asks for the layout and converts each place
// back to pixels. At 96 dots per inch a width of 480 pixels is 7200 twips. The lower limit of 1
// prevents a division by zero.
void OpenSaveAsDialog::placeControls()
{
    const int widthTwips = width() * 1440 / std::max(1, logicalDpiX());
    const int heightTwips = height() * 1440 / std::max(1, logicalDpiY());
    for (const OpenSaveAs::ControlPlace &place : OpenSaveAs::ControlPlaces(widthTwips, heightTwips)) {
        auto *control = findChild<QWidget *>(place.name, Qt::FindDirectChildrenOnly);
        if (!control)
            continue;
        // A label placed 40 pixels wide at left 10, whose text needs 70, becomes 70 wide in a
        // window of 300; the most it could get there is 290.
        QRect pixels = GlobalX::TwipsRectInPixels(this, place.twips);
        // Labels are as wide as their text needs, within the window.
        if (auto *label = qobject_cast<QLabel *>(control))
            pixels.setWidth(std::min(std::max(pixels.width(), label->sizeHint().width()), width() - pixels.left()));
        control->setGeometry(pixels);
    }
}

void OpenSaveAsDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeControls();
}

// The selected document, or -1 when the list has none selected.
int32_t OpenSaveAsDialog::docid() const
{
    return docList_->docid().value_or(-1);
}

int32_t OpenSaveAsDialog::FolderID() const
{
    return folders_->id();
}

// Keeps the proposal as well as selecting it, because ShowSaveAsDialog tries again if the tree
// could not select it yet. The list gets the folder the tree really holds, which may differ from
// the one asked for.
void OpenSaveAsDialog::setFolderID(int32_t folderId)
{
    proposedFolder_ = folderId;
    selectFolder(folderId);
    docList_->setFolderID(folders_->id());
    applyOkRule();
}

// Tries the ordinary tree first and checks whether the selection took. Before a control is known
// templatesFolderId() is -1, so the fallback cannot apply, and ShowSaveAsDialog repeats the call
// later.
void OpenSaveAsDialog::selectFolder(int32_t folderId)
{
    folders_->setId(folderId);
    // A template is proposed in the templates folder even where the tree does
    // not list that folder; the tree then shows it alone, as it does when the
    // templates box is checked.
    if (folders_->id() != folderId && folderId != -1 && folderId == templatesFolderId()) {
        folders_->setShow1Folder(true);
        folders_->setId(folderId);
    }
}

QString OpenSaveAsDialog::DocName() const
{
    return nameBox_->text();
}

void OpenSaveAsDialog::setDocName(const QString &name)
{
    nameBox_->setText(name);
}

// A null control is reported but still stored, which leaves the dialog without a session. The data
// sources are set before the refresh so that the tree fills from the new control.
void OpenSaveAsDialog::SetDB(DatabaseControl *control)
{
    WER::ReportAssert(control != nullptr, QStringLiteral("OSD879"));
    control_ = control;
    controlObject_ = control ? control->ControlObject() : nullptr;
    folders_->SetDataSource(control);
    docList_->SetDataSource(control);
    folders_->setShowDeleteditemsFolder(false);
    folders_->Refresh();
}

void OpenSaveAsDialog::setEnableFolders(bool enabled)
{
    folders_->setEnabled(enabled);
}

void OpenSaveAsDialog::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

// Takes the control and refreshes the tree but does not bind the views; SetDB does that. Returns
// once the dialog has been closed.
void OpenSaveAsDialog::ShowOpenDialog(DatabaseControl *control, QWidget *owner)
{
    WER::ReportAssert(control != nullptr, QStringLiteral("OSD877"));
    if (!control)
        return;
    control_ = control;
    controlObject_ = control->ControlObject();

    folders_->setShowDeleteditemsFolder(false);
    folders_->Refresh();
    // Set before the captions and the OK rule, which depend on the mode.
    openMode_ = true;
    applyCaptions();
    applyOkRule();

    DBClass *db = session();
    const QString stored = db ? db->GetUserSetting(QString(), kLastFolderKey, Variant(QString()), Win32API::SettingType::Text)
                              : QString();
    // The stored text may hold no usable id, and the folder may have been deleted since, so both
    // are checked before the tree is moved. Otherwise the tree keeps its current folder.
    const std::optional<int32_t> lastFolder = OpenSaveAs::LastFolderIdFromSetting(stored);
    if (lastFolder && db && db->FolderExists2(*lastFolder))
        folders_->setId(*lastFolder);
    // The list shows the folder the heading names, remembered or not.
    docList_->setFolderID(folders_->id());

    showDocLabel();
    GlobalX::SelectAllText(nameBox_);
    showOver(owner);
}

// Settles the folder first, then the templates box, then captions and OK state, since each step
// builds on the one before.
void OpenSaveAsDialog::ShowSaveAsDialog(DatabaseControl *control, QWidget *owner)
{
    WER::ReportAssert(control != nullptr, QStringLiteral("OSD875"));
    if (!control)
        return;
    control_ = control;
    controlObject_ = control->ControlObject();

    openMode_ = false;
    folders_->setShowDeleteditemsFolder(false);
    // The folder proposed before the control was known may be one the tree
    // could not select then (the templates folder).
    if (folders_->id() != proposedFolder_) {
        selectFolder(proposedFolder_);
        docList_->setFolderID(folders_->id());
    }
    // A document saved from the templates folder stays there: the tree shows
    // that folder alone and the box cannot be cleared.
    const bool inTemplates = session() && folders_->id() != -1 && folders_->id() == templatesFolderId();
    // A change of the check mark runs templatesSwitch at once, through the toggled signal.
    asTemplate_->setChecked(inTemplates);
    asTemplate_->setEnabled(!inTemplates);
    // Set here as well because toggled is not sent when the box already had this value. The
    // current folder is then selected again in the resulting view.
    folders_->setShow1Folder(inTemplates);
    folders_->setId(folders_->id());

    applyCaptions();
    applyOkRule();
    showDocLabel();
    if (owner && owner->isMinimized())
        owner->showNormal();
    GlobalX::SelectAllText(nameBox_);
    // A stress test has no user to end a modal dialog, so it is answered by code instead.
    if (DebugMod::StressTestRunning)
        answerForStressTest(owner);
    else
        showOver(owner);
}

void OpenSaveAsDialog::showOver(QWidget *owner)
{
    // The flags are passed along because setParent without them would clear the window flags and
    // embed the dialog in its owner as a plain child.
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    nameBox_->setFocus();
    // Runs its own event loop and returns after done() or a close, so the Show methods block here.
    exec();
}

// Uses show() rather than exec(), which would not return before the typing and the OK below.
void OpenSaveAsDialog::answerForStressTest(QWidget *owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    show();
    repaint();
    nameBox_->setFocus();
    GlobalX::SelectAllText(nameBox_);
    for (const QChar letter : GlobalX::RandomLetters(-1)) {
        // Expects lower-case letters a to z: 'c' is 2 past 'a' and gives Key_A + 2, which is
        // Key_C. The event's text carries the letter itself.
        const int key = Qt::Key_A + (letter.unicode() - u'a');
        QApplication::postEvent(nameBox_, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(letter)));
        QApplication::postEvent(nameBox_, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(letter)));
    }
    // The key events are only queued, and Qt deletes them after delivery. They have to be handled
    // before okCommand, or the name box would not hold the letters yet.
    DebugMod::SafeDoEvents();
    QThread::msleep(100);
    okCommand();
}

// Brings list, OK state and heading in line with the tree's folder. templatesSwitch calls it too,
// after moving the tree by code.
void OpenSaveAsDialog::folderClicked()
{
    docList_->setFolderID(folders_->id());
    applyOkRule();
    showDocLabel();
}

void OpenSaveAsDialog::templatesSwitch()
{
    if (asTemplate_->isChecked()) {
        folders_->setShow1Folder(true);
        // Remembered before the templates folder replaces it. With folder 7 selected and templates
        // in folder 3, checking the box stores 7 and selects 3, and clearing it selects 7 again.
        folderBeforeTemplates_ = folders_->id();
        folders_->setId(templatesFolderId());
    } else {
        folders_->setShow1Folder(false);
        folders_->setId(folderBeforeTemplates_);
    }
    folderClicked();
}

// Stores the folder that ShowOpenDialog goes back to next time. Without a session nothing is
// stored.
void OpenSaveAsDialog::saveLastFolder()
{
    if (DBClass *db = session())
        db->SaveUserSetting(QString(), kLastFolderKey, Variant(folders_->id()));
}

// Does not test the OK rule itself: the button is disabled when the rule fails, while a double
// click and the stress test come here directly. The folder and the flag are set before done(),
// which lets the waiting Show method return.
void OpenSaveAsDialog::okCommand()
{
    saveLastFolder();
    cancelled_ = false;
    done(QDialog::Accepted);
}

void OpenSaveAsDialog::cancelCommand()
{
    saveLastFolder();
    cancelled_ = true;
    done(QDialog::Rejected);
}

// QDialog would answer Escape with reject(), bypassing cancelCommand and its saving of the folder.
// While Cancel is disabled click() does nothing, and the key is still used up, so the dialog stays
// open.
void OpenSaveAsDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape is the Cancel button's key, so it remembers the folder as Cancel does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelCmd_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OpenSaveAsDialog::closeEvent(QCloseEvent *event)
{
    // The body is empty, yet closing still passes through an entry point like the other handlers.
    handler("Form_QueryUnload", [] {});
    // The close box leaves without a choice and remembers nothing.
    QDialog::closeEvent(event);
}
