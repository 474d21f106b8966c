// The recordset: its type, opening with the retry for a busy file, bookmarks as
// four bytes of a row slot, GetRows of every row, and the checks every member
// makes before it hands the question to the row source.
#include "data/access/MyRecordset.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/MessageBoxes.h"
#include "common/Publics.h"
#include "data/access/DaoErrors.h"
#include "data/access/JetSql.h"
#include "data/access/JetValues.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/RowSource.h"

#include <QThread>

// Opens a query or table on a database and passes the row work to the row source picked at
// opening, keeping the type, the bookmark form and the open state here. Init or InitBound sets the
// database, settles the type, makes the row source and hands over to openSource, which sets
// opened_ once the source has opened. Row members call requireEngine first, so using one before
// opening, after CloseRS or after the database has closed raises an error. The counter below
// follows the objects' lives, with counted_ telling the destructor whether this one was added.
int32_t LiveRecordsetCount = 0;

namespace {

constexpr int32_t kTraceOpen = 57167;
constexpr int32_t kTraceAttempts = 99991;
constexpr int32_t kTraceUpdate = 85347;
constexpr int32_t kTraceUpdateExit = 78734;
constexpr int32_t kTraceClose = 91110;
constexpr int32_t kTraceTerm = 84989;
constexpr int kOpenAttempts = 20;
constexpr int kOpenPauseMs = 100;

// A source that is no statement names a table ("Documents" or "[Documents]").
std::optional<QString> tableNameOf(const QString &source)
{
    // The semicolon goes first, so that "[Documents];" ends in its bracket for the test below and
    // gives Documents.
    QString s = source.trimmed();
    if (s.endsWith(QLatin1Char(';')))
        s.chop(1);
    if (JetSql::KindOf(s) != JetSql::StatementKind::Other)
        return std::nullopt;
    if (s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')))
        return s.mid(1, s.size() - 2);
    return s;
}

} // namespace

MyRecordset::MyRecordset()
{
    if (!DebugMod::ReportingOrClosing) {
        ++LiveRecordsetCount;
        counted_ = true;
    }
}

MyRecordset::~MyRecordset()
{
    if (DebugMod::ReportingOrClosing)
        return;
    DebugMod::TraceText(kTraceTerm, QStringLiteral("MyRecordset.Term Q=") + mQuery);
    if (counted_)
        --LiveRecordsetCount;
    if (mDatabase && closeToken_)
        mDatabase->UnsubscribeCloseDB(closeToken_);
    mDatabase.reset();
}

void MyRecordset::requireOpen() const
{
    if (!opened_ || !mDatabase)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
}

// Stricter than requireOpen: the database must still be open too. In the failing case requireOpen
// runs first, so that a null mDatabase raises ObjectInvalid before Engine() is reached.
void MyRecordset::requireEngine() const
{
    // Asking the database for its engine fails once the database has closed.
    if (!opened_ || !mDatabase || !mDatabase->IsOpen()) {
        requireOpen();
        (void)mDatabase->Engine();
    }
}

// Type 0 means choose: "Documents" naming a local table gives Table, while a SELECT, a linked
// table or an unknown name gives Dynaset. Even a type asked for outright may change from Table to
// Dynaset, so Type() is the one to trust afterwards.
void MyRecordset::Init(const std::shared_ptr<MyDatabase> &database, const QString &query, int32_t type, bool lockEdit)
{
    (void)lockEdit; // accepted; callers set LockEdits after opening
    DebugMod::TraceText(kTraceOpen, QStringLiteral("MyRecordset.Init Q=") + query);
    setDatabase(database);
    mQuery = query;
    EngineDriver &engine = database->Engine();

    const auto table = tableNameOf(query);
    if (type == 0) {
        bool local = false;
        if (table) {
            const auto t = engine.Table(*table);
            local = t && !t->IsLinked();
        }
        type = local ? RecordsetType::Table : RecordsetType::Dynaset;
    }
    if (type != RecordsetType::Table && type != RecordsetType::Dynaset && type != RecordsetType::Snapshot)
        DaoErrors::Raise(DaoErr::InvalidOperation);
    // A table-type recordset reads one local table; on a statement or a linked
    // table it is a dynaset.
    if (type == RecordsetType::Table && (!table || !engine.Table(*table) || engine.Table(*table)->IsLinked()))
        type = RecordsetType::Dynaset;
    type_ = type;
    source_ = OpenRowSource(database, query, table, type_);
    openSource(query);
}

void MyRecordset::InitBound(const std::shared_ptr<MyDatabase> &database, const QString &statement,
                            const QVector<Variant> &values)
{
    DebugMod::TraceText(kTraceOpen, QStringLiteral("MyRecordset.Init Q=") + statement);
    setDatabase(database);
    mQuery = statement;
    (void)database->Engine();
    type_ = RecordsetType::Snapshot;
    source_ = OpenBoundRowSource(database, statement, values);
    openSource(statement);
}

void MyRecordset::openSource(const QString &query)
{
    int attempts = 0;
    // Each transient failure is followed by a pause, the last one too, so a file that stays busy
    // holds the calling thread for at least 20 times 100 ms, 2 seconds, before the error goes on
    // to the caller. Other errors leave at once.
    for (;;) {
        ++attempts;
        try {
            source_->Open();
            break;
        } catch (const CxError &e) {
            // Only a busy or locked file is worth waiting for.
            if (!DaoErrors::IsTransient(e.Number()))
                throw;
            QThread::msleep(kOpenPauseMs);
            if (attempts >= kOpenAttempts) {
                if (DebugMod::DeveloperMode) {
                    // In developer mode the loop ends with no error and without setting opened_,
                    // so on a new recordset later row members raise ObjectInvalid.
                    Publics::BreakInIDE();
                    return;
                }
                // Number and source stay as they were for callers that test them; the description
                // gains the attempt count, as in " <20>".
                throw CxError(e.Number(), e.Description() + QStringLiteral(" <%1>").arg(attempts), e.Source());
            }
        }
    }
    if (attempts > 1) {
        DebugMod::TraceText(kTraceAttempts, QStringLiteral("Attempts %1").arg(attempts));
        if (DebugMod::StressTestRunning || DebugMod::DeveloperMode)
            GlobalX::ShowMessage(QStringLiteral("Init RS Attempts=%1 for %2").arg(attempts).arg(query), GlobalX::Msg::OKOnly);
    }
    opened_ = true;
}

bool MyRecordset::EOF_()
{
    requireEngine();
    return source_->AtEnd();
}

bool MyRecordset::BOF()
{
    requireEngine();
    return source_->AtStart();
}

int32_t MyRecordset::RecordCount()
{
    requireEngine();
    return source_->Count();
}

void MyRecordset::MoveNext()
{
    requireEngine();
    source_->MoveNext();
}

void MyRecordset::MoveFirst()
{
    requireEngine();
    source_->MoveFirst();
}

void MyRecordset::MoveLAst()
{
    requireEngine();
    source_->MoveLast();
}

void MyRecordset::MovePrevious()
{
    requireEngine();
    source_->MovePrevious();
}

void MyRecordset::FindFirst(const QString &criteria)
{
    requireEngine();
    source_->FindFirst(criteria);
}

bool MyRecordset::NoMatch()
{
    requireEngine();
    return source_->NoMatch();
}

void MyRecordset::setIndex(const QString &indexName)
{
    WER::ReportAssert(indexName.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0, QStringLiteral("DAOR928928"));
    requireEngine();
    if (type_ != RecordsetType::Table)
        DaoErrors::Raise(DaoErr::NotSupported);
    source_->SetIndex(indexName);
}

QString MyRecordset::index() const
{
    return source_ ? source_->Index() : QString();
}

void MyRecordset::SeekRow(const QString &comparison, const Variant &key, const Variant &key2)
{
    (void)key2; // only the first key value is used
    requireEngine();
    source_->Seek(comparison, key);
}

std::shared_ptr<MyFields> MyRecordset::Fields()
{
    requireOpen();
    auto f = std::make_shared<MyFields>();
    f->Init2(shared_from_this());
    return f;
}

void MyRecordset::setLockEdits(bool lock)
{
    requireEngine();
    if (type_ == RecordsetType::Snapshot)
        return;
    lockEdits_ = lock;
}

// Lowest byte first: slot 258 is 0x0102 and gives the bytes 2, 1, 0, 0. setBookmark reads the same
// order, so the two must change together.
Variant MyRecordset::bookmarkOf(int slot)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<uint32_t>(slot) >> (8 * i)) & 0xff);
    return JetValues::BytesToVariant(b);
}

Variant MyRecordset::LastModified()
{
    requireEngine();
    const int slot = source_->LastModifiedSlot();
    // Without this test a slot of -1 would become a bookmark of four 255 bytes.
    if (slot < 0)
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    return bookmarkOf(slot);
}

Variant MyRecordset::Bookmark()
{
    requireEngine();
    return bookmarkOf(source_->CurrentSlot());
}

void MyRecordset::setBookmark(const Variant &bookmark)
{
    requireEngine();
    if (!bookmark.IsArray())
        DaoErrors::Raise(DaoErr::BadBookmark);
    const QByteArray b = JetValues::VariantToBytes(bookmark);
    if (b.size() != 4)
        DaoErrors::Raise(DaoErr::BadBookmark);
    uint32_t slot = 0;
    // The cast to uint8_t keeps a byte of 128 or more from being sign-extended into the higher
    // bits: 200 must add 200, not 0xFFFFFFC8.
    for (int i = 0; i < 4; ++i)
        slot |= static_cast<uint32_t>(static_cast<uint8_t>(b[i])) << (8 * i);
    source_->MoveToSlot(slot);
}

Variant MyRecordset::GetRows(int16_t count)
{
    requireEngine();
    int32_t wanted = count;
    if (count == -1) {
        // Going first, last, first visits the end before the rows are counted and leaves the
        // cursor on the first row. Errors are dropped so that a move failing on an empty recordset
        // does no harm; EOF_ below then leads to the empty result, and it raises again if the
        // recordset is closed.
        for (auto move : {&MyRecordset::MoveFirst, &MyRecordset::MoveLAst, &MyRecordset::MoveFirst}) {
            try {
                (this->*move)();
            } catch (const CxError &) {
            }
        }
        if (EOF_())
            return Variant();
        wanted = RecordCount();
    }
    return source_->GetRows(wanted);
}

// Calls neither AddNew, Edit nor Update, so those are left to the caller. The loop runs over this
// recordset's columns and looks each up by name in the source; extra source columns are passed
// over.
void MyRecordset::CopyRowFrom(MyRecordset &source, bool ignoreIfMissing)
{
    requireEngine();
    auto mine = Fields();
    auto theirs = source.Fields();
    for (int i = 0; i < FieldCount(); ++i) {
        const QString name = Column(i).name;
        if (theirs->Exists(name)) {
            mine->Item(Variant(static_cast<int32_t>(i)))->setValue(theirs->Item(Variant(name))->value());
        } else if (!ignoreIfMissing) {
            // Columns before the missing one have already been set by now; those after it keep
            // what they had.
            WER::ReportFatal(QStringLiteral("MYR82738273-") + name);
            return;
        }
    }
}

void MyRecordset::setDatabase(const std::shared_ptr<MyDatabase> &database)
{
    // The old subscription ends while mDatabase still points at the database that issued the
    // token. A token of 0 stands for no subscription. The new callback leaves opened_ alone, which
    // is why requireEngine has to ask the database whether it is open.
    if (mDatabase && closeToken_)
        mDatabase->UnsubscribeCloseDB(closeToken_);
    closeToken_ = 0;
    mDatabase = database;
    if (mDatabase) {
        closeToken_ = mDatabase->SubscribeCloseDB([this] {
            if (DebugMod::DeveloperMode && DebugMod::IdeMode && !mQuery.isEmpty())
                Publics::BreakInIDE();
        });
    }
}

bool MyRecordset::Supports(int32_t cursorOption) const
{
    (void)cursorOption;
    return true;
}

QString MyRecordset::Source() const
{
    if (!opened_)
        return QString();
    return source_->Statement();
}

std::shared_ptr<MyRecordset> MyRecordset::Clone()
{
    WER::ReportFatal(QStringLiteral("MYR82787238"));
    requireEngine();
    auto c = std::make_shared<MyRecordset>();
    c->setDatabase(mDatabase);
    c->mQuery = mQuery;
    c->type_ = type_;
    c->source_ = source_->Clone();
    c->opened_ = true;
    return c;
}

void MyRecordset::setFilter(const QString &filter)
{
    WER::ReportFatal(QStringLiteral("MYR87238271"));
    filter_ = filter;
}

bool MyRecordset::IsSqlServerCompactDatabase() const
{
    requireOpen();
    return mDatabase->IsSqlServerCompactDatabase();
}

int MyRecordset::FieldCount()
{
    requireOpen();
    return source_->FieldCount();
}

const ColumnInfo &MyRecordset::Column(int column)
{
    requireOpen();
    return source_->Column(column);
}

int MyRecordset::ColumnOf(const QString &name)
{
    return source_ ? source_->ColumnOf(name) : -1;
}

Variant MyRecordset::FieldValue(int column)
{
    requireEngine();
    return source_->FieldValue(column);
}

void MyRecordset::SetFieldValue(int column, const Variant &value)
{
    requireEngine();
    source_->SetFieldValue(column, value);
}

Variant MyRecordset::FValue(const QString &fieldName)
{
    // requireEngine sits inside the try so that a closed recordset takes the same path as a failed
    // read. With error handlers on, the failure is reported and the caller gets an empty Variant
    // instead of an exception.
    try {
        requireEngine();
        return source_->FValue(fieldName);
    } catch (const CxError &e) {
        if (!DebugMod::ErrorHandlersOn)
            throw;
        WER::ReportRuntimeError(QStringLiteral("MYRECORDSET"), QStringLiteral("FValue-") + fieldName, 0, e);
        return Variant();
    }
}

void MyRecordset::AddNew()
{
    requireEngine();
    source_->AddNew();
}

void MyRecordset::Edit()
{
    requireEngine();
    source_->Edit();
}

void MyRecordset::Update()
{
    DebugMod::TraceText(kTraceUpdate, QStringLiteral("MyRecordset.Update Q=") + mQuery);
    requireEngine();
    if (!source_->Update())
        return;
    DebugMod::TraceText(kTraceUpdateExit, QStringLiteral("MyRecordset.Update Exit Q=") + mQuery);
}

void MyRecordset::Requery()
{
    requireEngine();
    source_->Requery();
}

void MyRecordset::CloseRS()
{
    // Unsubscribing and closing the source come before mDatabase is let go, since this may be the
    // last reference to the database. source_ itself is kept, so a second CloseRS closes it again
    // but skips the database step.
    if (mDatabase && closeToken_)
        mDatabase->UnsubscribeCloseDB(closeToken_);
    closeToken_ = 0;
    if (source_)
        source_->Close();
    mDatabase.reset();
    opened_ = false;
    DebugMod::TraceText(kTraceClose, QStringLiteral("MyRecordset.Close Q=") + mQuery);
}
