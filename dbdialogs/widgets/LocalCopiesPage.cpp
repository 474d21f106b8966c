// The local-copies page. The process itself lives without a window; the page
// gives it the current choices, shows its bar and lets events run between
// pairs so that the dialog's Cancel can stop it.
#include "dbdialogs/widgets/LocalCopiesPage.h"

#include "common/MessageBoxes.h"
#include "dbdialogs/widgets/PageHandlers.h"
#include "data/access/MyRecordset.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "dbadmin/lists/widgets/cxObjectsComboDropDownListBox.h"
#include "dbcontrol/DBCC.h"
#include "session/DBClass.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using PageHandlers::Guarded;

namespace {

// The label belongs to its parent and is deleted with it, so callers only place it in the grid.
// Wrapping lets the long explanations fold to the page's width instead of forcing the dialog wide.
QLabel *wrapped(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

// Builds the controls without a database; Bind supplies that later. Every handler is connected
// through Guarded, so a CxError is reported under the handler's name and does not escape into Qt's
// event loop.
LocalCopiesPage::LocalCopiesPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabFrames4"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(wrapped(QStringLiteral("Whenever a food or recipe from a data source is used as an ingredient in a "
                                           "recipe or food in a diet or menu, a copy of that food/recipe can be made in "
                                           "the current database. This allows a much greater degree of control and "
                                           "permits working in a top-down manner."),
                            "Label4", this),
                    0, 0, 1, 2);
    automatic_ = new QCheckBox(QStringLiteral("Automatically create local copies of foods when selected from a datasource."),
                               this);
    automatic_->setObjectName(QStringLiteral("CreateLocalDocsFromFoodsCB"));
    grid->addWidget(automatic_, 1, 0, 1, 2);
    grid->addWidget(wrapped(QStringLiteral("To create a local copy you must specify which template to base the document "
                                           "on, and where the document will be saved."),
                            "Label19", this),
                    2, 0, 1, 2);
    grid->addWidget(wrapped(QStringLiteral("Base on Template:"), "Label12", this), 3, 0);
    template_ = new cxObjectsComboDropDownListBox(this);
    template_->setObjectName(QStringLiteral("DefaultLocalDocTemplate"));
    template_->InitNew();
    template_->setObjectType(9);
    grid->addWidget(template_, 3, 1);
    grid->addWidget(wrapped(QStringLiteral("Create in folder:"), "Label11", this), 4, 0);
    folder_ = new cxObjectsComboBox(this);
    folder_->setObjectName(QStringLiteral("DefaultLocalDocFolder"));
    folder_->InitNew();
    folder_->setObjectType(4);
    grid->addWidget(folder_, 4, 1);
    grid->addWidget(wrapped(QStringLiteral("Create local copies for all foods from data sources which are used by "
                                           "documents in the current database."),
                            "Label15", this),
                    5, 0, 1, 2);
    create_ = new QPushButton(QStringLiteral("Create local copies now..."), this);
    create_->setObjectName(QStringLiteral("CreateLocalDocsFromFoodsCmd"));
    grid->addWidget(create_, 6, 0, 1, 2, Qt::AlignLeft);
    bar_ = new ProgressBarEx(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    // Stays hidden until a run asks for it through Show.
    bar_->hide();
    grid->addWidget(bar_, 7, 0, 1, 2);
    // The folder box is taller than a plain drop-down: its row keeps room for it.
    template_->setMinimumHeight(24);
    folder_->setMinimumHeight(26);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    // Row 8 holds nothing and takes all spare height, which keeps the rows above together at the
    // top.
    grid->setRowStretch(8, 1);

    // clicked fires for the user's action but not for setChecked, so loading the settings does not
    // mark the dialog modified through this box.
    connect(automatic_, &QCheckBox::clicked, this,
            [this] { Guarded("CreateLocalDocsFromFoodsCB_Click", [this] { modified(); }); });
    connect(folder_, &cxObjectsComboBox::Change, this,
            [this] { Guarded("DefaultLocalDocFolder_Change", [this] { modified(); }); });
    // A refill that puts the selection back is no change of the user's.
    connect(folder_, &cxObjectsComboBox::Click, this, [this] {
        if (!folder_->IsRefilling())
            Guarded("DefaultLocalDocFolder_Click", [this] { modified(); });
    });
    connect(template_, &cxObjectsComboDropDownListBox::Change, this,
            [this] { Guarded("DefaultLocalDocTemplate_Change", [this] { modified(); }); });
    connect(template_, &cxObjectsComboDropDownListBox::Click, this, [this] {
        if (!template_->IsRefilling())
            Guarded("DefaultLocalDocTemplate_Click", [this] { modified(); });
    });
    // createNow's cleanup has already run by the time Guarded reports an error from it.
    connect(create_, &QPushButton::clicked, this,
            [this] { Guarded("CreateLocalDocsFromFoodsCmd_Click", [this] { createNow(); }); });
}

// Shared by the change handlers. The host may not be set yet, but the enabling is worked out
// either way, since a new choice can complete or break the folder and template pair.
void LocalCopiesPage::modified()
{
    if (host_)
        host_->SetModified(true);
    UpdateEnabling();
}

// Keeps a pointer to the control, which must therefore outlive its use here. The object types
// repeat those in the constructor; change both places together.
void LocalCopiesPage::Bind(DBCC &control)
{
    control_ = &control;
    folder_->setObjectType(4);
    folder_->SetDB(&control);
    template_->setObjectType(9);
    template_->SetDB(&control);
    UpdateEnabling();
}

void LocalCopiesPage::LoadSettingsFrom(DBClass &source, bool fromTemplate)
{
    (void)fromTemplate;
    auto rs = source.OpenRecordset(QStringLiteral("SELECT * FROM Properties;"), RecordsetType::Snapshot);
    // With no Properties row the controls keep what they show.
    if (!rs->EOF_()) {
        const Variant automatic = rs->FValue(QStringLiteral("IsCreateLocalDocsFromFoods"));
        automatic_->setChecked(!automatic.IsNull() && !automatic.IsEmpty() && automatic.ToBool());
        const Variant folder = rs->FValue(QStringLiteral("DefaultLocalDocFolder"));
        // A null or empty id leaves the box's current selection alone, whereas a null switch above
        // unticks the check box.
        if (!folder.IsNull() && !folder.IsEmpty())
            folder_->setId(folder.ToInt32());
        const Variant templ = rs->FValue(QStringLiteral("DefaultLocalDocTemplate"));
        if (!templ.IsNull() && !templ.IsEmpty())
            template_->setId(templ.ToInt32());
    }
    rs->CloseRS();
    UpdateEnabling();
}

// Passes the folder and template as text, not ids, so a typed folder name that has no id yet still
// counts as given.
void LocalCopiesPage::FillValidation(PropertiesValidationInput &input) const
{
    input.createLocalCopies = automatic_->isChecked();
    input.localFolderText = folder_->Text();
    input.localTemplateText = template_->Text();
}

// Must run before FillProperties, which is const and only writes the id settled here.
void LocalCopiesPage::PrepareSave(DBCC &control)
{
    // Read afresh at each save, so an id left from an earlier save is not reused.
    savedFolderId_ = folder_->id();
    const QString typed = folder_->Text().trimmed();
    // An id of -1 with text means a name typed but not picked: "Copies" with -1 asks for a new
    // folder, "Copies" with 12 uses folder 12, and blanks alone create nothing.
    if (savedFolderId_ == -1 && !typed.isEmpty()) {
        QString made;
        control.FolderAddNew(made, savedFolderId_, typed);
    }
}

void LocalCopiesPage::FillProperties(PropertiesFields &fields) const
{
    fields[QStringLiteral("IsCreateLocalDocsFromFoods")] = automatic_->isChecked();
    fields[QStringLiteral("DefaultLocalDocFolder")] = savedFolderId_;
    fields[QStringLiteral("DefaultLocalDocTemplate")] = template_->id();
}

void LocalCopiesPage::LockReadOnly()
{
    automatic_->setEnabled(false);
    template_->setEnabled(false);
    folder_->setEnabled(false);
    create_->setEnabled(false);
}

void LocalCopiesPage::UpdateEnabling()
{
    // Without this return, a later update would enable again what LockReadOnly switched off.
    if (host_ && host_->IsReadOnly())
        return;
    // The folder is judged by its text and the template by its id: a new name "Copies" (id -1)
    // with template 7 enables both controls, while the same name with template -1 disables them.
    const bool chosen = !folder_->Text().isEmpty() && template_->id() != -1;
    create_->setEnabled(chosen);
    automatic_->setEnabled(chosen);
}

void LocalCopiesPage::createNow()
{
    // Nothing has been changed yet, so declining leaves the page as it was.
    if (!control_ || !GlobalX::AskYesNo(LocalCopies::ConfirmationText()))
        return;
    if (BusyChanged)
        BusyChanged(true);
    // Increment lets events run during the process, so an enabled button could start a second run
    // inside the first.
    create_->setEnabled(false);
    // Copied before the run, so the process does not depend on later changes to the boxes.
    int32_t folderId = folder_->id();
    const int32_t templateId = template_->id();
    const QString folderText = folder_->Text();
    // The destructor runs on a normal return and on an exception alike, so the button and the
    // dialog's busy state are restored either way. The host is marked modified even when the run
    // ends early.
    struct Restore {
        LocalCopiesPage *page;
        ~Restore()
        {
            page->create_->setEnabled(true);
            if (page->BusyChanged)
                page->BusyChanged(false);
            if (page->host_)
                page->host_->SetModified(true);
        }
    } restore{this};
    // The page passes itself as the progress interface, whose calls arrive at the methods below.
    LocalCopies::RunCommand(*control_, templateId, folderId, folderText, *this);
}

// Shows only the bar; QWidget's own show, in lower case, is a different method.
void LocalCopiesPage::Show()
{
    bar_->show();
}

void LocalCopiesPage::Start(int maximum)
{
    bar_->start();
    bar_->SetMax(maximum);
}

void LocalCopiesPage::Increment()
{
    bar_->Increment();
    // Paints at once, without waiting for the event loop.
    window()->repaint();
    // Delivers waiting clicks, Cancel among them; IsStopped can notice a cancel only after this
    // has run.
    QCoreApplication::processEvents();
}

void LocalCopiesPage::Hide()
{
    bar_->hide();
}

bool LocalCopiesPage::IsStopped()
{
    // Looks at the top-level window, not the page, so anything that hides the dialog counts as a
    // stop. Minimising it does not.
    return !window()->isVisible();
}
