// The General and Advanced pages: the file's identity shown in the user's
// locale, the description and start-up template, the reference-values file.
#include "dbdialogs/widgets/DBPropertiesGeneralPages.h"

#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "dbadmin/lists/widgets/cxObjectsComboDropDownListBox.h"
#include "dbcontrol/DBCC.h"
#include "dbdialogs/PropertiesSettings.h"
#include "session/DBClass.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

// A folder too long for its box shows its start and end with "…" between,
// worked out again as the box is resized; the whole path is its tooltip.
class PathBox : public QLineEdit {
public:
    // Read-only because the text shown may be a shortened path, which must not be edited or taken
    // for the real one.
    explicit PathBox(QWidget *parent) : QLineEdit(parent)
    {
        setObjectName(QStringLiteral("Location"));
        setReadOnly(true);
    }
    // The full path is kept apart from the displayed text, since each resize has to shorten it
    // afresh; starting from the shown text would lose more of it every time.
    void SetPath(const QString &path)
    {
        path_ = path;
        setToolTip(path);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLineEdit::resizeEvent(event);
        fit();
    }

private:
    void fit()
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QMargins margins = textMargins();
        // Room is the style's content width less the text margins and two pixels on each side: 200
        // without text margins leaves 196. A path that fits is shown whole, and a width below zero
        // counts as 0.
        const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() -
                         margins.left() - margins.right() - 2 * 2;
        setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, std::max(room, 0)));
        // Setting the text leaves the cursor at its end, which can scroll the start out of view;
        // moving it to 0 keeps the beginning visible.
        setCursorPosition(0);
    }
    QString path_;
};

namespace {

// The "." is only a filler until Bind or ShowFileInfo puts in the real value.
QLineEdit *displayBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(QStringLiteral("."), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true); // nothing typed here is ever saved
    return box;
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The stored values of a database's Properties record.
struct StoredProperties {
    QString description;
    // Stands for "no template chosen", both here and in FillProperties, which writes the same -1
    // when nothing is selected.
    int32_t startUpTemplateId = -1;
    QString referenceSource;
};

// Reads the first record of the Properties table. A source without an open database, an empty
// table or a null field yields the defaults, an empty string or -1, so callers need no null checks
// of their own.
StoredProperties readProperties(DBClass &source)
{
    StoredProperties stored;
    std::shared_ptr<MyDatabase> db = source.DB();
    if (!db)
        return stored;
    std::shared_ptr<MyRecordset> rs = db->OpenRecordset(QStringLiteral("Properties"));
    if (!rs->EOF_()) {
        const Variant description = rs->FValue(QStringLiteral("Description"));
        const Variant startUp = rs->FValue(QStringLiteral("StartUpTemplateID"));
        const Variant reference = rs->FValue(QStringLiteral("RefDataSourcePathName"));
        stored.description = description.IsNull() ? QString() : description.ToString();
        stored.startUpTemplateId = startUp.IsNull() ? -1 : startUp.ToInt32();
        stored.referenceSource = reference.IsNull() ? QString() : reference.ToString();
    }
    rs->CloseRS();
    return stored;
}

} // namespace

// Lays out captions in column 0 and fields across columns 1 and 2, except for the two buttons,
// which share a row with one column each. The type row starts hidden until the dialog calls
// ShowType.
DBPropertiesGeneralPage::DBPropertiesGeneralPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GeneralPage"));
    auto *grid = new QGridLayout(this);
    int row = 0;
    auto addRow = [&](QLabel *caption, QWidget *field) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1, 1, 2);
        ++row;
    };
    typeCaption_ = label(this, "DBTypeCaption", QStringLiteral("Type:"));
    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("DBType"));
    addRow(typeCaption_, type_);
    version_ = displayBox(this, "DBVersion");
    addRow(label(this, "Label8", QStringLiteral("Version:")), version_);
    idLabel_ = label(this, "DBIDlabel", QStringLiteral("Database ID:"));
    id_ = displayBox(this, "DSIDBox");
    addRow(idLabel_, id_);
    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("DescriptionBox"));
    addRow(label(this, "Label1", QStringLiteral("Description:")), description_);
    fileNameLabel_ = label(this, "FileNameLabel", QStringLiteral("File Name:"));
    fileName_ = displayBox(this, "FileNameBox");
    addRow(fileNameLabel_, fileName_);
    size_ = displayBox(this, "Size");
    addRow(label(this, "SizeLabel", QStringLiteral("Size:")), size_);
    locationLabel_ = label(this, "LocationLabel", QStringLiteral("Location:"));
    location_ = new PathBox(this);
    addRow(locationLabel_, location_);
    modified_ = displayBox(this, "Modified");
    addRow(label(this, "Label2", QStringLiteral("Last Modified:")), modified_);
    convert_ = new QPushButton(QStringLiteral("Convert to Latest Version"), this);
    convert_->setObjectName(QStringLiteral("ConvertCmd"));
    compact_ = new QPushButton(QStringLiteral("&Compact Database"), this);
    compact_->setObjectName(QStringLiteral("CompactCmd"));
    grid->addWidget(convert_, row, 1);
    grid->addWidget(compact_, row, 2);
    ++row;
    startupLabel_ = label(this, "StartupLabel", QStringLiteral("Start up with:"));
    startUp_ = new cxObjectsComboDropDownListBox(this);
    startUp_->setObjectName(QStringLiteral("StartUpTemplateID"));
    startUp_->setObjectType(8);
    // The control sizes itself to its list; the grid must leave it that height.
    startUp_->setMinimumHeight(startUp_->Combo()->sizeHint().height());
    addRow(startupLabel_, startUp_);
    explanation_ = label(this, "Label3",
                         QStringLiteral("When Cibolux is first started a new document is created based on the "
                                        "document template specified here."));
    explanation_->setWordWrap(true);
    grid->addWidget(explanation_, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    typeCaption_->setVisible(false);
    type_->setVisible(false);

    // textChanged also fires when the program sets the text, so loading reports a change too;
    // SetDB clears that state once everything is filled.
    connect(description_, &QLineEdit::textChanged, this, [this] {
        if (host_)
            host_->SetModified(true);
    });
    // A refill that puts the selection back (the list loading with the dialog,
    // a folder notice) is no change of the user's.
    connect(startUp_, &cxObjectsControl::Click, this, [this] {
        if (host_ && !startUp_->IsRefilling())
            host_->SetModified(true);
    });
    // activated is sent only for a choice made by the user, so refilling the list in
    // LoadSettingsFrom does not count as a change.
    connect(type_, &QComboBox::activated, this, [this] {
        if (host_)
            host_->SetModified(true);
    });
    connect(compact_, &QPushButton::clicked, this, &DBPropertiesGeneralPage::Compact);
    connect(convert_, &QPushButton::clicked, this, &DBPropertiesGeneralPage::Convert);
}

// Shows what identifies the database and does not change with a template, which is why a reset
// never comes through here. For a server the same two boxes hold database and server name, so
// their captions change. The control is kept as a pointer and must outlive its use by the page.
void DBPropertiesGeneralPage::Bind(DBCC &control)
{
    control_ = &control;
    DBClass &session = *control.DBClass();
    const bool access = session.IsAccessDatabase();
    const QLocale locale;
    modified_->setText(access ? LastModifiedText(QFileInfo(session.DatabasePath()).lastModified(), locale) : QString());
    const bool server = session.IsSQLServerDatabase();
    fileNameLabel_->setText(server ? QStringLiteral("Database:") : QStringLiteral("File Name:"));
    locationLabel_->setText(server ? QStringLiteral("Server:") : QStringLiteral("Location:"));
    location_->SetPath(session.DatabaseLocation());
    fileName_->setText(session.DatabaseName());
    const Variant published = session.PublishID();
    id_->setText(published.IsNull() ? QStringLiteral("Not published") : published.ToString());
    ShowFileInfo();
    startUp_->SetDB(&control);
}

// Separate from Bind because Compact calls it again to show the new size. Anything but an Access
// file has no size or version here, so the boxes are emptied and Convert is disabled.
void DBPropertiesGeneralPage::ShowFileInfo()
{
    DBClass *session = control_ ? control_->DBClass() : nullptr;
    if (session && session->IsAccessDatabase()) {
        size_->setText(FileSizeText(QFileInfo(session->DatabasePath()).size(), QLocale()));
        version_->setText(QString::number(session->AccessVersion()));
        convert_->setEnabled(session->IsCX3Compatible() && !session->IsReadOnly());
    } else {
        size_->clear();
        version_->clear();
        convert_->setEnabled(false);
    }
}

void DBPropertiesGeneralPage::LoadSettingsFrom(DBClass &source, bool fromTemplate)
{
    const StoredProperties stored = readProperties(source);
    description_->setText(stored.description);
    if (stored.startUpTemplateId == -1)
        startUp_->Combo()->setCurrentIndex(-1);
    else
        startUp_->setId(stored.startUpTemplateId);
    // The edition is always the open database's, also when loading from a template.
    (void)fromTemplate;
    // Without a bound session the code is 0, which Saved reads as "no edition to set".
    const int32_t code = control_ && control_->DBClass() ? control_->DBClass()->DatabaseApplicationEdition() : 0;
    type_->clear();
    for (const EditionItem &item : EditionItems(code))
        type_->addItem(item.text, item.code);
    // If the list has no entry for the code, findData gives -1 and the box stays without a
    // selection; Saved then leaves the edition alone.
    type_->setCurrentIndex(type_->findData(code));
}

void DBPropertiesGeneralPage::FillValidation(PropertiesValidationInput &input) const
{
    input.startUpTemplateText = startUp_->value();
}

void DBPropertiesGeneralPage::FillProperties(PropertiesFields &fields) const
{
    // The id counts only while an entry is selected. Otherwise -1 is stored, which the next load
    // turns back into an empty selection.
    fields[QStringLiteral("StartUpTemplateID")] = startUp_->Selected() ? startUp_->id() : -1;
    fields[QStringLiteral("Description")] = description_->text();
}

// Changes the edition only when one is selected and it differs from the session's: with 2 selected
// and 2 in the session nothing happens. Called after the save has been committed.
void DBPropertiesGeneralPage::Saved(DBCC &control)
{
    const int32_t code = type_->currentIndex() >= 0 ? type_->currentData().toInt() : 0;
    DBClass *session = control.DBClass();
    if (session && code != 0 && code != session->DatabaseApplicationEdition())
        session->setDatabaseApplicationEdition(code);
}

// Repeats some of the dialog's own sweep and adds the start-up list, which is locked through its
// own SetEnabled.
void DBPropertiesGeneralPage::LockReadOnly()
{
    description_->setReadOnly(true);
    type_->setEnabled(false);
    convert_->setEnabled(false);
    compact_->setEnabled(false);
    startUp_->SetEnabled(false);
}

// Sets the description's read-only state both ways, so it has to run before LockReadOnly; called
// later with false it would open the field for editing again. SetDB keeps that order.
void DBPropertiesGeneralPage::SetMenuvo(bool menuvo)
{
    idLabel_->setVisible(!menuvo);
    id_->setVisible(!menuvo);
    description_->setReadOnly(menuvo);
    startupLabel_->setVisible(!menuvo);
    startUp_->setVisible(!menuvo);
}

void DBPropertiesGeneralPage::ShowType(bool shown)
{
    typeCaption_->setVisible(shown);
    type_->setVisible(shown);
}

// Works on the open database at once and does not wait for OK, so Cancel can't undo it. The whole
// dialog is set busy, not just this page, and the size is read again afterwards.
void DBPropertiesGeneralPage::Compact()
{
    DBClass *session = control_ ? control_->DBClass() : nullptr;
    if (!session)
        return;
    QWidget *form = window();
    GlobalX::SetBusy(form, true);
    session->Compact(true, form);
    GlobalX::SetBusy(form, false);
    ShowFileInfo();
}

void DBPropertiesGeneralPage::Convert()
{
    // Convert is enabled only for a file of the older format; this program's
    // files never are, so the command is offered and never reached here.
    GlobalX::InformationBox(QStringLiteral("This database already has the latest format."));
}

DBPropertiesAdvancedPage::DBPropertiesAdvancedPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AdvancedPage"));
    auto *layout = new QVBoxLayout(this);
    auto *explanation = label(this, "Label17",
                              QStringLiteral("When comparing analyses to RDIs and related reference information "
                                             "Cibolux uses the reference data source specified below."));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    layout->addWidget(label(this, "Label14", QStringLiteral("Reference Data:")));
    source_ = new cxObjectsComboDropDownListBox(this);
    source_->setObjectName(QStringLiteral("RDSource"));
    source_->setObjectType(1);
    source_->setMinimumHeight(source_->Combo()->sizeHint().height());
    layout->addWidget(source_);
    layout->addStretch(1);
    // Shared by both signals below. A click is ignored while the list refills itself, but a key
    // press always comes from the user and is passed on without that test.
    auto modified = [this] {
        if (host_)
            host_->SetModified(true);
    };
    connect(source_, &cxObjectsControl::Click, this, [this, modified] {
        if (!source_->IsRefilling())
            modified();
    });
    connect(source_, &cxObjectsControl::KeyPress, this, modified);
}

void DBPropertiesAdvancedPage::Bind(DBCC &control)
{
    source_->SetDB(&control);
}

void DBPropertiesAdvancedPage::LoadSettingsFrom(DBClass &source, bool fromTemplate)
{
    (void)fromTemplate;
    // The stored text is remembered besides being shown, because FillProperties falls back on it
    // when the tab is absent. A reset replaces it with the template's value.
    loaded_ = readProperties(source).referenceSource;
    if (loaded_.isEmpty())
        source_->Combo()->setCurrentIndex(-1);
    else
        source_->setValue(loaded_);
}

// Hands over the displayed text even when the tab is absent; the dialog tells the validation
// separately whether the tab exists.
void DBPropertiesAdvancedPage::FillValidation(PropertiesValidationInput &input) const
{
    input.referenceSourceText = source_->value();
}

void DBPropertiesAdvancedPage::FillProperties(PropertiesFields &fields) const
{
    // Without its tab (a labelling edition) the stored choice goes back unchanged.
    const bool shown = host_ && host_->HasTab(PropertiesTab::Advanced);
    // With the tab present, an emptied box is stored as empty. Without it, or without a host, the
    // box is not consulted, so a source the list could not show is not lost.
    fields[QStringLiteral("RefDataSourcePathName")] = shown ? source_->value() : loaded_;
}

void DBPropertiesAdvancedPage::LockReadOnly()
{
    source_->SetEnabled(false);
}
