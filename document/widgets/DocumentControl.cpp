// The document host control: its hosted document, the panes bound to it by
// name and the broadcasts that load them from the document and store them into
// it, the open and save operations, and the forwarders the panes read through.
#include "document/widgets/DocumentControl.h"

#include "common/ControlLookups.h"
#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/WindowPlacementUi.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"

#include <QLabel>
#include <QMetaObject>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Hosts one document and moves data between it and the panes on the same parent, found by their
// DataSource name. Opening swaps in a new document and then broadcasts a load; saving broadcasts a
// store first and then has the document write itself. Requests from the document come back through
// connections made in host(), either answered by a store broadcast or passed on as signals. Beside
// this runs dirty_, the control's own change flag, which the dirty queries combine with the
// answers of the panes.
const QString kModule = QStringLiteral("DocumentControl");

constexpr int32_t kProcInitialize = 870001;
constexpr int32_t kProcResize = 870002;
constexpr int32_t kProcRequestUpdate = 870003;
constexpr int32_t kProcRequestAnalysis = 870004;
constexpr int32_t kProcRequestFindQty = 870005;

// The control keeps itself this size, whatever its host gives it.
constexpr int kSideTwips = 500;

QSize sideInPixels()
{
    // Whole-number division drops the remainder: at 15 twips per pixel, 500 / 15 gives a side of
    // 33 pixels.
    return {kSideTwips / Win32API::TwipsPerPixelX(), kSideTwips / Win32API::TwipsPerPixelY()};
}

// Shared by the broadcasts and the dirty queries when a pane lacks the member looked up by name.
// It always throws, so callers need no path after it.
[[noreturn]] void raiseNoSuchMember(const QObject *pane, const char *member)
{
    throw CxError(CxErr::NoSuchMember,
                  QStringLiteral("Object doesn't support this property or method (%1.%2)")
                      .arg(pane->objectName(), QString::fromLatin1(member)));
}

} // namespace

DocumentControl::DocumentControl(QWidget *parent) : QWidget(parent)
{
    DebugMod::RunEntryPoint(kProcInitialize, kModule, QStringLiteral("UserControl_InitProperties"), [this] {
        label_ = new QLabel(QStringLiteral("DOC"), this);
        label_->setObjectName(QStringLiteral("Label1"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label_);
        setFixedSize(sideInPixels());
        // Hosts an empty document from the start, because most forwarders below call through doc_
        // without testing it.
        host(std::make_shared<DocumentClass>());
    });
}

DocumentControl::~DocumentControl()
{
    // The document can outlive the control through a pointer handed out by Doc(). Cutting the
    // connections here keeps its signals from running the lambdas while the control is being torn
    // down.
    if (doc_)
        QObject::disconnect(doc_.get(), nullptr, this, nullptr);
}

void DocumentControl::host(std::shared_ptr<DocumentClass> doc)
{
    // The document released here may live on with another holder; its
    // requests no longer reach this control.
    if (doc_)
        QObject::disconnect(doc_.get(), nullptr, this, nullptr);
    doc_ = std::move(doc);
    // The document asks for pending edits here. IsUpdated is set only after the forced store has
    // gone through all panes, so a pane that throws leaves it as the document passed it.
    connect(doc_.get(), &DocumentClass::RequestUpdate, this, [this](DocumentClass &, bool &IsUpdated) {
        DebugMod::RunEntryPoint(kProcRequestUpdate, kModule, QStringLiteral("Doc_RequestUpdate"), [&] {
            storePanes(true);
            IsUpdated = true;
        });
    });
    // The result travels back through the reference: a slot of the host fills Analysis while the
    // signal runs. With no slot connected it stays unchanged, as do the two flags of the next
    // request.
    connect(doc_.get(), &DocumentClass::RequestAnalysis, this,
            [this](DocumentClass &Doc, std::shared_ptr<Composition> &Analysis) {
                DebugMod::RunEntryPoint(kProcRequestAnalysis, kModule, QStringLiteral("Doc_RequestAnalysis"),
                                        [&] { emit RequestAnalysis(Doc, Analysis); });
            });
    connect(doc_.get(), &DocumentClass::RequestFindQty, this,
            [this](int32_t NutId, float NutVal, int32_t IngredRowNum, bool &success, bool &IsProcessed) {
                DebugMod::RunEntryPoint(kProcRequestFindQty, kModule, QStringLiteral("Doc_RequestFindQty"), [&] {
                    emit RequestFindQty(NutId, NutVal, IngredRowNum, success, IsProcessed);
                });
            });
}

// ---- Panes

bool DocumentControl::isBoundPane(QObject *control) const
{
    // A control without a name binds nothing; otherwise panes with an empty DataSource would match
    // its empty name. The control itself has a DataSource property too, hence its own exclusion.
    if (!control || control == this || objectName().isEmpty())
        return false;
    const QVariant dataSource = control->property("DataSource");
    if (!dataSource.isValid() || !dataSource.canConvert<QString>())
        return false;
    return dataSource.toString().compare(objectName(), Qt::CaseInsensitive) == 0;
}

QList<QPointer<QObject>> DocumentControl::boundPanes() const
{
    // Guarded pointers: a pane's Update may remove other controls of the form
    // while a broadcast is under way, and a control gone is passed over.
    QList<QPointer<QObject>> panes;
    for (QObject *control : Publics::ControlsOf(parentWidget()))
        if (isBoundPane(control))
            panes << QPointer<QObject>(control);
    return panes;
}

void DocumentControl::loadPanes()
{
    for (const QPointer<QObject> &pane : boundPanes()) {
        if (!pane)
            continue;
        // The lookup goes by method name and argument types, so a pane must declare an invokable
        // Update taking exactly a DocumentControl pointer; a false result means none matched. The
        // direct call finishes one pane before the next starts.
        if (!QMetaObject::invokeMethod(pane.data(), "Update", Qt::DirectConnection, Q_ARG(DocumentControl *, this)))
            raiseNoSuchMember(pane.data(), "Update");
    }
}

void DocumentControl::storePanes(bool force)
{
    for (const QPointer<QObject> &pane : boundPanes()) {
        if (!pane)
            continue;
        // The three-argument form of Update means store, the one-argument form means load. One
        // method with defaults for both flags can serve the two calls. The last flag tells the
        // pane to commit an edit in progress.
        if (!QMetaObject::invokeMethod(pane.data(), "Update", Qt::DirectConnection, Q_ARG(DocumentControl *, this),
                                       Q_ARG(bool, true), Q_ARG(bool, force)))
            raiseNoSuchMember(pane.data(), "Update");
    }
}

bool DocumentControl::anyPane(const char *member) const
{
    // Every pane is asked, also after one said yes.
    bool any = false;
    for (const QPointer<QObject> &pane : boundPanes()) {
        if (!pane)
            continue;
        const QVariant value = pane->property(member);
        // An undeclared property reads as an invalid value, which is kept apart from a plain
        // false.
        if (!value.isValid())
            raiseNoSuchMember(pane.data(), member);
        any = value.toBool() || any;
    }
    return any;
}

bool DocumentControl::Dirty() const
{
    // The own flag is tested first, so while it is set no pane is asked and a missing member
    // raises nothing.
    return dirty_ || anyPane("Dirty");
}

bool DocumentControl::Dirty2() const
{
    return dirty_ || anyPane("Dirty2");
}

// ---- Opening and saving

bool DocumentControl::OpenDoc(int32_t docid, bool isnew, bool &success, bool interview)
{
    // The new document takes over the database from the old one, so this must happen before host()
    // replaces doc_.
    auto doc = std::make_shared<DocumentClass>();
    // On the database of the document hosted so far, whether it was bound
    // through a control or to a session alone.
    if (DatabaseControl *control = doc_->DB())
        doc->SetDB(control);
    else
        doc->SetDB2(doc_->SharedDb2());
    // Hosted before it opens, so requests raised during the open already reach this control. The
    // new document stays hosted when the open fails, while the panes keep what they showed.
    host(doc);
    doc->OpenDoc(docid, isnew, true, success);
    if (success) {
        // Before the panes load, so the grid takes the document's recall pass.
        if (interview)
            doc->SetInterviewMode(true);
        loadPanes();
        // Cleared after the load, since a pane that sets one of the switches below while loading
        // would mark the control dirty again.
        dirty_ = false;
    }
    return success;
}

bool DocumentControl::OpenDoc(int32_t docid, bool isnew)
{
    bool success = false;
    return OpenDoc(docid, isnew, success);
}

bool DocumentControl::Save(bool &success, bool Force, bool IsUpdateDocHistory)
{
    // The panes go first, as the document writes only what it holds itself.
    storePanes(Force);
    doc_->Save(success, false, IsUpdateDocHistory, 0);
    // A failed save leaves the control dirty even if it was clean before the call.
    dirty_ = !success;
    return success;
}

bool DocumentControl::SaveAs(const QString &DocName, int32_t FolderID, bool &success)
{
    // There is no choice of force here: edits in progress are always committed before the copy is
    // written.
    storePanes(true);
    doc_->SaveAs(DocName, FolderID, success);
    dirty_ = !success;
    return success;
}

void DocumentControl::AutoSave()
{
    storePanes(true);
    doc_->xxAutoSaveWriteToFile(0);
}

void DocumentControl::xxOpenFile(const QString &path, bool isnew)
{
    (void)path;
    (void)isnew;
    loadPanes();
    dirty_ = false;
}

// ---- Database binding

void DocumentControl::setDataSource(const QString &value)
{
    dataSource_ = value;
    bindToNamedDatabaseControl();
}

void DocumentControl::bindToNamedDatabaseControl()
{
    QObject *found = Publics::FindDBControl(parentWidget(), dataSource_);
    // A missing control and one of another type both give null from the cast, which unbinds the
    // document. Only the hosted document is bound; OpenDoc hands the binding on to the next one.
    doc_->SetDB(dynamic_cast<DatabaseControl *>(found));
}

void DocumentControl::Update(DBCC *control)
{
    doc_->SetDB(control);
}

void DocumentControl::DisableUI()
{
    setEnabled(false);
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // The signature is checked first because DisableUI is optional for a child, unlike Update
        // for a pane.
        if (child->metaObject()->indexOfMethod("DisableUI()") >= 0) {
            try {
                QMetaObject::invokeMethod(child, "DisableUI", Qt::DirectConnection);
            } catch (...) {
                // One child that cannot disable itself does not stop the others.
            }
        }
        // Runs for each direct child, also after its own DisableUI threw.
        child->setEnabled(false);
    }
}

void DocumentControl::resizeEvent(QResizeEvent *event)
{
    DebugMod::RunEntryPoint(kProcResize, kModule, QStringLiteral("UserControl_Resize"), [this, event] {
        // An event that already carries the fixed size does nothing, so the correcting resize
        // settles at once.
        if (event->size() != sideInPixels())
            resize(sideInPixels());
    });
}

// ---- Forwarders

Variant DocumentControl::DataProperty(const QString &key) const { return doc_->DataProperty(key); }
// Unlike the switches below, the plain setters here leave dirty_ alone; a caller that needs the
// control dirty calls setDirty.
void DocumentControl::setDataProperty(const QString &key, const Variant &value) { doc_->setDataProperty(key, value); }
bool DocumentControl::IsFile() const { return doc_->IsFile(); }
bool DocumentControl::isnew() const { return doc_->isnew(); }
void DocumentControl::setisnew(bool value) { doc_->setisnew(value); }
bool DocumentControl::IsReadOnly() const { return doc_->IsReadOnly(); }
QString DocumentControl::FilePath() const { return doc_->FilePath(); }
QString DocumentControl::DocName() const { return doc_->DocName(); }
void DocumentControl::setDocName(const QString &value) { doc_->setDocName(value); }
int32_t DocumentControl::docid() const { return doc_->docid(); }
DatabaseControl *DocumentControl::DB() const { return doc_->DB(); }
void DocumentControl::SetDB(DatabaseControl *control) { doc_->SetDB(control); }
bool DocumentControl::istemplate() const { return doc_->istemplate(); }
int32_t DocumentControl::FolderID() const { return doc_->FolderID(); }
void DocumentControl::setFolderID(int32_t value) { doc_->setFolderID(value); }
bool DocumentControl::IsInterviewMode() const { return doc_ && doc_->IsInterviewMode(); }

// ---- Nutrition-panel switches

// The document's own switches with their defaults; setting one marks the
// control dirty, also when the value does not change.
bool DocumentControl::IsLiquid() const { return doc_->IsLiquid(); }

// Each use defines a getter and a setter: IsShowDIInNIP yields IsShowDIInNIP() and
// setIsShowDIInNIP(bool). The header must declare both, and the document must offer the same two
// names.
#define CX_FORWARDED_SWITCH(Name)                                                                                     \
    bool DocumentControl::Name() const { return doc_->Name(); }                                                      \
    void DocumentControl::set##Name(bool value)                                                                      \
    {                                                                                                                \
        doc_->set##Name(value);                                                                                      \
        dirty_ = true;                                                                                               \
    }

// IsLiquid is not in this list because the control gives it no setter.
CX_FORWARDED_SWITCH(IsShowServesPerPackInNIP)
CX_FORWARDED_SWITCH(IsShowServeSizeInNIP)
CX_FORWARDED_SWITCH(IsShowPerServeInNIP)
CX_FORWARDED_SWITCH(IsShowDIInNIP)
CX_FORWARDED_SWITCH(IsShowPer100gInNIP)
CX_FORWARDED_SWITCH(IsShowPer100mlInNIP)
CX_FORWARDED_SWITCH(IsAutoUseDocNameInCI)

#undef CX_FORWARDED_SWITCH
