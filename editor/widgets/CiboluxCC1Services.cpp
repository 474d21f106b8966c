// The editor's document accessors, the start of the Word publisher, the fan-out
// of every analysis change to the panes and the host, the user-ID fields of the
// General pane, and the small services the main window, the panes and the
// stress test call on the editor.
#include "editor/widgets/CiboluxCC1.h"

#include "analysis/widgets/Summaries2.h"
#include "common/ControlLookups.h"
#include "common/CxError.h"
#include "common/ProductVariant.h"
#include "common/TextConversions.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/FormsAndBusy.h"
#include "common/widgets/WindowPlacementUi.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/TransferTexts.h"
#include "editor/UserIdConfig.h"
#include "editor/widgets/EditorPanes.h"
#include "overrides/widgets/Overrides.h"
#include "editor/widgets/UserIdPrompt.h"
#include "editor/widgets/WarningsCtl.h"
#include "editor/widgets/WordPublisherWindow.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/controls/CXTabStrip.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <functional>

namespace {

const QString kCiboluxCC1ServicesModule = QStringLiteral("CiboluxCC1");
const QString kPublisherForm = QStringLiteral("Word97PublisherToolWindow");

// Identifies PublishWithMSWord to the error handler through its ProcFrame.
constexpr int32_t kProcPublishWithMSWord = 192040;

// What the main window does on the publisher's change: 10 minimises it, 1 restores it.
constexpr int16_t kPublisherMinimise = 10;
constexpr int16_t kPublisherRestore = 1;

// Document property holding the titles of the user-ID fields; UserIDLabel_MouseDown writes it and
// ApplyUserIdConfig reads it.
const QString kUserIdConfigKey = QStringLiteral("UserIdConfig");

// The user-ID row is worked out in twips; the screen's scale turns them into pixels.
struct UserIdRowScale {
    // Both factors are read when the object is built, so one row is measured and placed with the
    // same scale.
    double x = double(Win32API::TwipsPerPixelX());
    double y = double(Win32API::TwipsPerPixelY());
    int32_t TwipsX(int pixels) const { return qRound(pixels * x); }
    int32_t TwipsY(int pixels) const { return qRound(pixels * y); }
    UserIdConfig::Extent TwipsOf(const QSize &size) const { return {TwipsX(size.width()), TwipsY(size.height())}; }
    int PixelsX(int32_t twips) const { return qRound(twips / x); }
    int PixelsY(int32_t twips) const { return qRound(twips / y); }
};

// Parts left unset keep their present value. The widget must exist: there is no null check.
void PlaceUserIdField(QWidget *w, const EditorLayout::Place &p, const UserIdRowScale &s)
{
    const QRect g = w->geometry();
    w->setGeometry(p.left ? s.PixelsX(*p.left) : g.left(), p.top ? s.PixelsY(*p.top) : g.top(),
                   p.width ? s.PixelsX(*p.width) : g.width(), p.height ? s.PixelsY(*p.height) : g.height());
    if (p.visible)
        w->setVisible(*p.visible);
}

// A line edit puts its text back whenever its limit is set, which drops the
// selection (a new document's proposed name is selected, so that typing
// replaces it): the limit is set only when it changes, the selection kept.
void SetMaxLengthKeepingSelection(QLineEdit *box, int limit)
{
    // With an unchanged limit the box is left alone, so its text, selection and cursor are not
    // touched.
    if (box->maxLength() == limit)
        return;
    // Taken before setMaxLength, which drops the selection and may cut the text. selectionStart is
    // -1 when nothing is selected.
    const int start = box->selectionStart();
    const int length = int(box->selectedText().size());
    const int cursor = box->cursorPosition();
    box->setMaxLength(limit);
    const int size = int(box->text().size());
    // The selection is cut to what is left of the text. With 30 characters, 20 of them selected
    // from position 5, and a new limit of 12, the text keeps 12 and the selection becomes min(20,
    // 7) = 7. With no selection, or one that began beyond the cut, only the cursor is put back, at
    // the end at the latest.
    if (start >= 0 && start < size)
        box->setSelection(start, std::min(length, size - start));
    else
        box->setCursorPosition(std::min(cursor, size));
}

// QLabel has no press signal and QLineEdit no focus signal: the editor watches
// the user-ID fields' events and never consumes them.
class UserIdFieldEvents : public QObject {
public:
    // The parent owns the filter, so it lives as long as the editor whose fields it watches.
    UserIdFieldEvents(QObject *parent, std::function<void(QObject *, QEvent *)> handler)
        : QObject(parent), handler_(std::move(handler))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        handler_(watched, event);
        // False lets the event go on to the field, so a click or a focus change works as usual.
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> handler_;
};

} // namespace

// Connects the goals grid, the warnings strip and the user-ID fields to their handlers, each
// inside a Guard. The widgets must exist by then, and it must run once only: a second call would
// make each handler run twice.
void CiboluxCC1::setUpServices()
{
    connect(goalsGrid_, &::GoalsGrid::Change, this,
            [this] { Guard(QStringLiteral("GoalsGrid_Change"), [this] { GoalsGrid_Change(); }); });
    connect(warnings_, &WarningsCtl::Click, this, [this] { Guard(QStringLiteral("Warnings_Click"), [] {}); });
    // The strip's new height is an input of the layout, so the panes around it have to be placed
    // again.
    connect(warnings_, &WarningsCtl::Resized, this,
            [this] { Guard(QStringLiteral("Warnings_Resized"), [this] { Resize(); }); });

    // One filter serves the labels and the boxes of the row. It tells them apart by type and takes
    // the field's number from the widget's "Index" property; a widget without that property would
    // count as field 0.
    auto *events = new UserIdFieldEvents(this, [this](QObject *watched, QEvent *event) {
        const int index = watched->property("Index").toInt();
        const bool isLabel = qobject_cast<QLabel *>(watched) != nullptr;
        if (isLabel && event->type() == QEvent::MouseButtonPress) {
            const Qt::KeyboardModifiers shift = static_cast<QMouseEvent *>(event)->modifiers();
            Guard(QStringLiteral("UserIDLabel_MouseDown"), [this, shift] { UserIDLabel_MouseDown(shift); });
        } else if (!isLabel && event->type() == QEvent::FocusIn) {
            Guard(QStringLiteral("UserIDBox_GotFocus"), [this, index] { UserIDBox_GotFocus(index); });
        }
    });
    for (int i = 0; i < UserIdConfig::kFieldCount; ++i) {
        userIdLabel_[i]->installEventFilter(events);
        userIdBox_[i]->installEventFilter(events);
        // textChanged also fires when code sets the text, so code that must not mark the document
        // modified has to block the box's signals, as ApplyFieldLengths does.
        connect(userIdBox_[i], &QLineEdit::textChanged, this,
                [this] { Guard(QStringLiteral("UserIDBox_Change"), [this] { UserIDBox_Change(); }); });
    }
}

// ---- The document's accessors

QString CiboluxCC1::DocName() const
{
    return GlobalX::TrimBlanks(nameBox_->text());
}

// The name is trimmed on the way in as DocName trims it on the way out, so a value set here reads
// back without outer blanks.
void CiboluxCC1::setDocName(const QString &value)
{
    // The Name box's own change handling marks the document modified; a name
    // put in by code is not an edit of the user's.
    const bool wasDirty = Dirty();
    nameBox_->setText(GlobalX::TrimBlanks(value));
    // Compared first, so that setDirty runs only when the name change really altered the state.
    if (Dirty() != wasDirty)
        setDirty(wasDirty);
}

// This and the short accessors after it go straight to the document control without a check, so
// doc_ must be set before they are called.
int32_t CiboluxCC1::docid() const
{
    return doc_->docid();
}

bool CiboluxCC1::isnew() const
{
    return doc_->isnew();
}

void CiboluxCC1::setisnew(bool value)
{
    doc_->setisnew(value);
}

bool CiboluxCC1::IsReadOnly() const
{
    return doc_->IsReadOnly();
}

bool CiboluxCC1::IsFile() const
{
    return doc_->IsFile();
}

void CiboluxCC1::CancelSelection()
{
    foodItemsGrid_->CancelSelection();
}

// The document control can be there without a document, so callers such as RefreshAnalysisPanes
// test the result for null.
std::shared_ptr<DocumentClass> CiboluxCC1::DocC() const
{
    return doc_->Doc();
}

// ---- The Word publisher

void CiboluxCC1::PublishWithMSWord(bool automatic)
{
    // Can run at any stage: deleting an empty pointer does nothing, and the pointer is cleared
    // afterwards.
    const auto unload = [this] {
        try {
            delete wordPublisher_.data();
        } catch (...) {
        }
        wordPublisher_.clear();
    };
    DebugMod::ProcFrame frame(kProcPublishWithMSWord);
    try {
        // Only one publisher window is kept. If one is loaded, the host is told to minimise and
        // the window is brought forward; it is not given this document again, and automatic has no
        // effect.
        if (QWidget *open = GlobalX::FindLoadedForm(kPublisherForm)) {
            int16_t status = kPublisherMinimise;
            Variant value(int16_t(0));
            RaiseWord97PublisherChange(status, value);
            if (!open->isVisible())
                open->show();
            open->activateWindow();
            open->setFocus();
            return;
        }
        Word97PublisherToolWindow *window = InstalledWordPublisherWindows().NewToolWindow();
        // Kept before SetCXDoc runs, because unload finds the window through this member if that
        // call throws or fails.
        wordPublisher_ = window;
        bool success = false;
        window->SetCXDoc(this, automatic, success);
        if (!success) {
            unload();
            // The host minimised for the publisher comes back; the value passed this time is an
            // empty object.
            int16_t status = kPublisherRestore;
            Variant value{std::shared_ptr<CxObject>()};
            RaiseWord97PublisherChange(status, value);
        }
    } catch (...) {
        // A half-started window never stays loaded.
        if (!DebugMod::ErrorHandlersOn) {
            unload();
            throw;
        }
        // The error is handled first and the window removed afterwards, while the frame still
        // names this procedure.
        DebugMod::HandleCaughtError(frame, kCiboluxCC1ServicesModule, QStringLiteral("PublishWithMSWord"));
        unload();
    }
}

void CiboluxCC1::RaiseWord97PublisherChange(int16_t &status, Variant &value)
{
    emit Word97PublisherChange(status, value);
}

// ---- Members nothing in the program calls

void CiboluxCC1::SetDB(DBCC *&db)
{
    doc_->SetDB(db);
}

QString CiboluxCC1::FilePath() const
{
    return doc_->FilePath();
}

int32_t CiboluxCC1::Icon() const
{
    return doc_->DataProperty(QStringLiteral("Icon")).ToInt32();
}

void CiboluxCC1::setIcon(int32_t value)
{
    doc_->setDataProperty(QStringLiteral("Icon"), value);
}

void CiboluxCC1::setShowAllPanes(bool value)
{
    // The flag's own setter rebuilds the tabs.
    setShowHiddenTabs(value);
}

// Without a data source name there is nothing to look for and the answer is null.
DBCC *CiboluxCC1::FindDatabaseControl() const
{
    if (dataSource_.isEmpty())
        return nullptr;
    return FindDatabaseControlByName(dataSource_);
}

// Searches from the top-level window the editor sits in. An object of that name that is not a DBCC
// is reported as a failed assertion and answered with null; finding nothing is not reported.
DBCC *CiboluxCC1::FindDatabaseControlByName(const QString &name) const
{
    QObject *found = Publics::FindDBControl(window(), name);
    auto *control = qobject_cast<DBCC *>(found);
    WER::ReportAssert(!found || control, QStringLiteral("PU878-"));
    return control;
}

// A name may hold neither a bar nor a double quote: Soup (A) passes, Soup|A does not. An empty
// text passes, so callers have to test for that themselves.
bool CiboluxCC1::IsValidName(const QString &text)
{
    return !text.contains(QLatin1Char('|')) && !text.contains(QLatin1Char('"'));
}

void CiboluxCC1::xxxShowEditLabelPropertiesDlg()
{
    RefreshAnalysisPanes(true, false);
}

// ---- The analysis fan-out

void CiboluxCC1::GoalsGrid_Change()
{
    RefreshAnalysisPanes(true, false);
}

// Null means there is nothing to show: RefreshAnalysisPanes then clears the warnings and gives the
// overrides grid no default analysis.
std::shared_ptr<Composition> CiboluxCC1::documentAnalysis() const
{
    // The grid answers with an all-unknown analysis for a document it never
    // calculated; such a document has no analysis to warn about.
    const std::shared_ptr<DocumentClass> document = doc_->Doc();
    if (!document || !document->LiveAnalysis())
        return nullptr;
    return Analysis();
}

// Passes one change on in a fixed order: the summary, the two grids, the warnings, the layout if
// needed, then the document and last the host, so that whoever hears AnalysisChanged finds the
// panes already told. labelOnly skips the overrides and goals grids, but the warnings are still
// worked out again. afterPass picks the delayed summary refresh over the direct one.
void CiboluxCC1::RefreshAnalysisPanes(bool fullRefresh, bool labelOnly, bool afterPass)
{
    // The summary only restarts its timer: a burst of changes costs one rebuild.
    if (afterPass)
        summaries_->RefreshSoon(fullRefresh);
    else
        summaries_->Refresh2(fullRefresh);

    const std::shared_ptr<Composition> analysis = documentAnalysis();
    if (!labelOnly) {
        overridesGrid_->SetDefaultAnalyses(analysis);
        goalsGrid_->Refresh();
    }

    // Counted before SetWarnings replaces the rows, for the comparison below.
    const int16_t rowsBefore = warnings_->count();
    if (analysis) {
        DBCC *db = DB();
        // The shared pointer is held here while GetWarnings works with the raw one. Without a
        // database control the nutrients are null.
        const std::shared_ptr<::Nutrients> nutrients = db ? db->Nutrients() : nullptr;
        // Menuvo has no food labels: no allergen or mandatory-nutrient checks.
        const KeyedCollection<QString> found = analysis->GetWarnings(nutrients.get(), MainModule::IsCibolux());
        warnings_->SetWarnings(&found);
    } else {
        warnings_->SetWarnings(nullptr);
    }
    // The strip shows, grows, shrinks or hides only when the rows changed.
    if (warnings_->count() != rowsBefore)
        Resize();

    if (const std::shared_ptr<DocumentClass> document = doc_->Doc())
        document->AdviseAnalysisChanged();
    emit AnalysisChanged();
}

// ---- The interview and the user-ID fields

void CiboluxCC1::UpdateInterviewButton()
{
    QPalette palette = info_->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    info_->setPalette(palette);
    if (mAppEvents)
        startInterviewCmd_->setText(mAppEvents->IsInterviewInProgress() ? QStringLiteral("Resume Interview")
                                                                        : QStringLiteral("Start Interview"));
}

// Sets the captions of the user-ID row, measures them, and places the row and the food group
// beside it. The layout calls it after placing the Name box. It also works without a document
// control: the configuration is then empty and no food group data is read.
void CiboluxCC1::ApplyUserIdConfig()
{
    const bool hasDocControl = doc_ != nullptr;
    const QString config = hasDocControl ? GlobalX::NullToText(doc_->DataProperty(kUserIdConfigKey)) : QString();
    const UserIdRowScale s;

    UserIdConfig::RowInput in;
    in.titles = UserIdConfig::Titles(config, IsInterviewMode());
    for (int i = 0; i < UserIdConfig::kFieldCount; ++i) {
        // The caption goes in before sizeHint is asked, since the hint depends on the text; in the
        // other order the row would be laid out for the old titles.
        userIdLabel_[i]->setText(UserIdConfig::Caption(in.titles[i]));
        in.labelSize[i] = s.TwipsOf(userIdLabel_[i]->sizeHint());
        in.boxSize[i] = s.TwipsOf(userIdBox_[i]->size());
    }
    // The first label and box and the Name box, where they stand now, are the fixed points the row
    // is worked out from.
    in.label0Left = s.TwipsX(userIdLabel_[0]->x());
    in.label0Top = s.TwipsY(userIdLabel_[0]->y());
    in.box0Top = s.TwipsY(userIdBox_[0]->y());
    in.nLabelLeft = s.TwipsX(nLabel_->x());
    in.nameBoxLeft = s.TwipsX(nameBox_->x());

    DBCC *db = hasDocControl ? DB() : nullptr;
    // Edition 0 stands in when no database is open, and document type 0 when the property is
    // missing or not a number.
    const int32_t edition = db && db->DBClass() ? db->DBClass()->DatabaseApplicationEdition() : 0;
    const Variant docType = hasDocControl ? doc_->DataProperty(QStringLiteral("DocType")) : Variant();
    in.showFoodGroup =
        UserIdConfig::ShowsFoodGroup(hasDocControl, edition, docType.IsNumeric() ? docType.ToInt32() : 0);
    in.foodGroupLabelSize = s.TwipsOf(foodGroupLabel_->sizeHint());
    in.foodGroupBoxSize = s.TwipsOf(foodGroupBox_->size());

    const UserIdConfig::Row row = UserIdConfig::LayOut(in);
    for (int i = 0; i < UserIdConfig::kFieldCount; ++i) {
        PlaceUserIdField(userIdLabel_[i], row.labels[i], s);
        PlaceUserIdField(userIdBox_[i], row.boxes[i], s);
    }
    PlaceUserIdField(foodGroupLabel_, row.foodGroupLabel, s);
    PlaceUserIdField(foodGroupBox_, row.foodGroupBox, s);
    // Only the button's visibility is taken from the row, and it is read without a check, so
    // UserIdConfig::LayOut has to set it on every path.
    setFoodGroupCmd_->setVisible(*row.setFoodGroupCmd.visible);
}

// Limits the text boxes to the sizes of their columns in the Documents table, so the database must
// be open; without one it throws instead of leaving old limits in place.
void CiboluxCC1::ApplyFieldLengths()
{
    DBCC *db = DB();
    const std::shared_ptr<MyDatabase> database = db ? db->DB() : nullptr;
    if (!database)
        throw CxError(CxErr::ObjectNotSet);
    const std::shared_ptr<MyFields> columns = database->TableDefs()->Item(QStringLiteral("Documents"))->Fields();
    const auto size = [&columns](const char *column) { return columns->Item(QString::fromLatin1(column))->Size(); };

    UserIdConfig::ColumnSizes sizes;
    sizes.name = size("Name");
    sizes.sourceId2 = size("SourceID2");
    sizes.sourceId3 = size("SourceID3");
    sizes.sourceId4 = size("SourceID4");
    sizes.foodGroup = size("FoodGroup");
    QLineEdit *firstBox = userIdBox_[0];
    const QString documentFirstId = GlobalX::NullToText(doc_->DataProperty(QStringLiteral("UserID")));
    // Worked out before any limit changes, because it needs the box's text together with the limit
    // that text was held to. Its length then goes into MaxLengths, so the limits can take the ID's
    // real length into account.
    const QString firstId = UserIdConfig::WholeFirstId(firstBox->text(), firstBox->maxLength(), documentFirstId);
    const UserIdConfig::FieldLengths lengths = UserIdConfig::MaxLengths(sizes, int32_t(firstId.size()));
    SetMaxLengthKeepingSelection(nameBox_, lengths.nameBox);
    for (int i = 0; i < UserIdConfig::kFieldCount; ++i)
        SetMaxLengthKeepingSelection(userIdBox_[i], lengths.userIdBoxes[i]);
    SetMaxLengthKeepingSelection(foodGroupBox_, lengths.foodGroupBox);
    // Done after the new limit is set: a line edit cuts text to its limit, so putting the ID back
    // earlier could shorten it again.
    if (firstBox->text() != firstId) {
        // The document's own ID, put back whole: no edit of the user's.
        const QSignalBlocker quiet(firstBox);
        firstBox->setText(firstId);
    }
}

void CiboluxCC1::UserIDLabel_MouseDown(Qt::KeyboardModifiers shift)
{
    // Only a template carries the titles, and only a Ctrl-click edits them.
    DBCC *db = DB();
    // Three conditions have to hold: a database control, a document in its templates folder, and
    // Ctrl held down. Otherwise the click does nothing here.
    if (!db || doc_->FolderID() != db->TemplatesFolderID() || !(shift & Qt::ControlModifier))
        return;
    const QString current = GlobalX::NullToText(doc_->DataProperty(kUserIdConfigKey));
    // A cancelled box answers the empty text, which is stored too: the titles go back to the defaults.
    const QString answer =
        InstalledUserIdPrompt().Ask(window(), QStringLiteral("Set titles for User ID fields (separated by ';')"),
                                    QStringLiteral("User Id Configuration"), current);
    doc_->setDataProperty(kUserIdConfigKey, Variant(answer));
    setDirty(true);
    // The layout reads the stored property again when it applies the user-ID row, so the titles
    // must be stored first.
    Resize();
}

// Runs on a change in whichever user-ID box, typed or set by code with signals on.
void CiboluxCC1::UserIDBox_Change()
{
    setDirty(true);
    UpdateInterviewButton();
}

void CiboluxCC1::UserIDBox_GotFocus(int index)
{
    // The topic ends in the field's number: box 2 asks for General.ID2. Without a linked event
    // source no topic is set.
    if (mAppEvents)
        emit mAppEvents->SetDynamicHelpTopic(QStringLiteral("General.ID") + QString::number(index));
}

// ---- Services of the main window and the panes

QObject *CiboluxCC1::Parent() const
{
    return parentWidget();
}

QWidget *CiboluxCC1::GetParentForm()
{
    // The container that answers: widgets that only arrange their children (a
    // splitter between the editor and its form) are passed over.
    QWidget *container = parentWidget();
    // indexOfMethod compares the exact signature and sees only methods known to the meta-object
    // system; a plain C++ method of that name is passed over.
    while (container && container->metaObject()->indexOfMethod("GetParentForm()") < 0)
        container = container->parentWidget();
    if (!container)
        return nullptr;
    try {
        const QMetaObject *meta = container->metaObject();
        const QMetaMethod method = meta->method(meta->indexOfMethod("GetParentForm()"));
        // The return argument has to match the method's declared type, so the two supported types
        // are invoked separately. Another return type, a failed call or an exception gives null.
        if (method.returnMetaType() == QMetaType::fromType<QWidget *>()) {
            QWidget *form = nullptr;
            return method.invoke(container, Qt::DirectConnection, Q_RETURN_ARG(QWidget *, form)) ? form : nullptr;
        }
        if (method.returnMetaType() == QMetaType::fromType<QObject *>()) {
            QObject *form = nullptr;
            if (method.invoke(container, Qt::DirectConnection, Q_RETURN_ARG(QObject *, form)))
                return qobject_cast<QWidget *>(form);
        }
    } catch (...) {
    }
    return nullptr;
}

void CiboluxCC1::FindFood(const QString &foodKey)
{
    foodItemsGrid_->FindFood(foodKey);
}

void CiboluxCC1::CreateMissingDocuments(QObject *form, bool &cancel)
{
    foodItemsGrid_->CreateMissingDocuments(form, cancel);
}

// The interview's members of the grid: forwarded when the grid has them.
void CiboluxCC1::SortFoodsIntoTimeOrder()
{
    // The result is dropped: a grid without the member simply does nothing, and the caller is not
    // told.
    callByName(foodItemsGrid_, "SortFoodsIntoTimeOrder");
}

void CiboluxCC1::RestartInterview()
{
    callByName(foodItemsGrid_, "RestartInterview");
}

bool CiboluxCC1::ShowMenuBar() const
{
    return editMenu_->menuAction()->isVisible();
}

void CiboluxCC1::setShowMenuBar(bool value)
{
    editMenu_->menuAction()->setVisible(false);
    foodItemsGrid_->setShowMenuBar(value);
}

bool CiboluxCC1::IsShowTIVEN() const
{
    const std::shared_ptr<DocumentClass> document = doc_->Doc();
    return document ? document->IsShowTIVEN() : false;
}

// The autosave timer is stopped before the controls are disabled, so that it does not fire on an
// editor that is out of use.
void CiboluxCC1::DisableUI()
{
    autoSaveTimer_->stop();
    UserControl::DisableUI();
}

// Calls a member by name if the control has it with no arguments; TestModify is looked up as
// TestModify(). The answer is false for a null control, an unknown member or a failed call. The
// direct connection runs the member before this returns, and a value it returns is dropped.
bool CiboluxCC1::callByName(QObject *control, const char *member)
{
    if (!control)
        return false;
    const QByteArray signature = QByteArray(member) + "()";
    if (control->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    return QMetaObject::invokeMethod(control, member, Qt::DirectConnection);
}

// ---- The stress test's walks

void CiboluxCC1::walkTabs(const char *member, bool quick)
{
    // The count is read again on each turn, since the members called may add or remove tabs.
    for (int32_t tab = 0; tab < tabStrip_->TabCount(); ++tab) {
        if (quick && !DebugMod::StressTestRunning)
            break;
        tabStrip_->SetSelectedTab(int16_t(tab));
        Publics::TestPause(0);
        // Collected after the tab is selected and held by guarded pointers: a called member or a
        // pending event may delete a control further down the list, whose pointer then turns null
        // and is skipped.
        QList<QPointer<QWidget>> controls;
        for (QWidget *control : GlobalX::ControlsOnSurface(this))
            controls.append(control);
        for (const QPointer<QWidget> &control : controls) {
            if (!control)
                continue;
            bool visible = false;
            if (quick) {
                visible = !control->isHidden();
            } else {
                try {
                    visible = !control->isHidden();
                } catch (...) {
                }
            }
            if (visible) {
                // An error in one control is swallowed here, so that the walk goes on with the
                // next.
                try {
                    callByName(control, member);
                } catch (...) {
                }
            }
            // Lets pending events run after each control, so that the effects of one call are
            // worked off before the next.
            DebugMod::SafeDoEvents();
        }
    }
    // Ends on the second tab, index 1, if there is one; with a single tab the selection stays.
    if (tabStrip_->TabCount() > 1)
        tabStrip_->SetSelectedTab(1);
}

void CiboluxCC1::TestModify()
{
    walkTabs("TestModify", false);
}

void CiboluxCC1::TestModifyQuick()
{
    walkTabs("TestModifyQuick", true);
}

// Runs through the tabs once and only then calls TestCycleTabs, one time per control, whereas
// walkTabs calls its member again on each tab.
void CiboluxCC1::TestCyleTabs()
{
    for (int32_t tab = 0; tab < tabStrip_->TabCount(); ++tab) {
        tabStrip_->SetSelectedTab(int16_t(tab));
        Publics::TestPause(0);
    }
    if (tabStrip_->TabCount() > 1)
        tabStrip_->SetSelectedTab(1);
    QList<QPointer<QWidget>> controls;
    for (QWidget *control : GlobalX::ControlsOnSurface(this))
        controls.append(control);
    for (const QPointer<QWidget> &control : controls) {
        try {
            // No null test is needed for a control deleted meanwhile, since callByName answers
            // false for it. Hidden controls are called too.
            callByName(control, "TestCycleTabs");
        } catch (...) {
        }
        DebugMod::SafeDoEvents();
    }
}

// ---- Text helpers of the transfer-file import

QString CiboluxCC1::NullTextToEmpty(const QString &text)
{
    return TransferTexts::NullTextToEmpty(text);
}

QString CiboluxCC1::IndentSpaces(int16_t count)
{
    return TransferTexts::IndentSpaces(count);
}
