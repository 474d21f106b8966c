// The directory of the open database: folders and the documents filed in them,
// found by name or id, new folders under a name no folder bears, renames and
// moves, and the stamp that tells every session's food-name list it is stale.
// Nothing here opens a transaction or shows a message: a name the user may not
// give is raised to the caller.
#include "session/DBClass.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/WER.h"
#include "common/IdPairs.h"
#include "common/MessageBoxes.h"
#include "common/NameRules.h"
#include "common/TextConversions.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "session/FolderIdDraw.h"

namespace {

FolderIdDraw::Draw &scriptedDraw()
{
    static FolderIdDraw::Draw draw;
    return draw;
}

QString idText(int32_t id)
{
    return QString::number(id);
}

// How many folder insert attempts may fail on a duplicate key before the
// program gives up on its generator.
constexpr int kFolderInsertAttempts = 100;

} // namespace

int32_t FolderIdDraw::Next()
{
    return scriptedDraw() ? scriptedDraw()() : GlobalX::RandomLong();
}

FolderIdDraw::Draw FolderIdDraw::Replace(Draw draw)
{
    Draw previous = std::move(scriptedDraw());
    scriptedDraw() = std::move(draw);
    return previous;
}

bool DBClass::anyRow(const QString &query)
{
    auto rs = OpenRecordset(query, RecordsetType::Snapshot);
    const bool found = !rs->EOF_();
    rs->CloseRS();
    return found;
}

void DBClass::folderNamed(const QString &name, bool trimmed, bool &found, int32_t &folderId)
{
    const QString sought = trimmed ? GlobalX::TrimBlanks(name) : name;
    // No folder bears a name with a control character; the name is bound, so no
    // character of it is read as statement text.
    found = false;
    folderId = -1;
    if (NameRules::HasControlCharacters(sought))
        return;
    const Variant id = requireOpenDatabase()->LookupValue(QStringLiteral("SELECT ID FROM Folders WHERE Name=?"),
                                                          {Variant(sought)});
    found = !id.IsEmpty();
    folderId = found && !id.IsNull() ? id.ToInt32() : -1;
}

bool DBClass::FolderExists(const QString &name)
{
    if (GlobalX::TrimBlanks(name).isEmpty())
        return false;
    bool found = false;
    int32_t id = -1;
    folderNamed(name, true, found, id);
    return found;
}

int32_t DBClass::FolderIdFromName(const QString &name)
{
    bool found = false;
    int32_t id = -1;
    folderNamed(name, false, found, id);
    return id;
}

bool DBClass::DocExists(int32_t docId)
{
    // The documents table recordset holds the rows read when it was last read;
    // another session's save or delete shows only in the table itself.
    return anyRow(QStringLiteral("SELECT ID FROM Documents WHERE ID=") + idText(docId));
}

QString DBClass::UniqueFolderName(const QString &baseName)
{
    QString name = GlobalX::TrimBlanks(baseName);
    if (!FolderExists(name))
        return name;
    name = GlobalX::ReplaceAll(name, QStringLiteral("&"), QStringLiteral("_"));
    WER::ReportAssert(!name.isEmpty(), QStringLiteral("DBC771"));
    for (int16_t n = 1;; ++n) {
        const QString candidate = name + QLatin1Char(' ') + QString::number(n);
        if (!FolderExists(candidate))
            return candidate;
    }
}

void DBClass::FolderAddNew(QString &NewFolderName, int32_t &newfolderid, const QString &BaseName, bool IsAdviseChange)
{
    NameRules::RequireNoControlCharacters(BaseName);
    QString base = GlobalX::TrimBlanks(BaseName);
    WER::ReportAssert(!base.isEmpty(), QStringLiteral("DBC9818"));
    auto rs = OpenRecordset(QStringLiteral("Folders"), RecordsetType::Dynaset);
    rs->AddNew();
    auto fields = rs->Fields();
    const int32_t size = fields->Item(QStringLiteral("Name"))->Size();
    // Room for a blank and a two-digit number after the cut base.
    if (size > 0 && UniqueFolderName(base).size() > size)
        base = base.left(std::max(0, size - 3));
    for (int attempt = 0;; ++attempt) {
        fields->Item(QStringLiteral("ID"))->setValue(Variant(FolderIdDraw::Next()));
        fields->Item(QStringLiteral("Name"))->setValue(Variant(UniqueFolderName(base)));
        // A standard folder, typed as the template's own are: the folder lists
        // read the type as a number.
        fields->Item(QStringLiteral("FolderType"))->setValue(Variant(int32_t(0)));
        try {
            rs->Update();
            break;
        } catch (const CxError &e) {
            // Another folder took the id (or the name) meanwhile: draw again.
            // Any other failure is the caller's, as the engine raised it.
            if (e.Number() != DaoErr::DuplicateKey || attempt + 1 >= kFolderInsertAttempts) {
                WER::ReportAssert(e.Number() != DaoErr::DuplicateKey, QStringLiteral("DBC938837422"));
                rs->CloseRS();
                throw;
            }
        }
    }
    rs->setBookmark(rs->LastModified());
    newfolderid = rs->FValue(QStringLiteral("ID")).ToInt32();
    NewFolderName = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
    rs->CloseRS();
    if (IsAdviseChange && mAppEvents)
        mAppEvents->AdviseFolderChanged(newfolderid);
}

int32_t DBClass::FolderAddNew2(const QString &BaseName)
{
    QString name;
    int32_t id = -1;
    FolderAddNew(name, id, BaseName, true);
    return id;
}

void DBClass::RenameFolder(int32_t folderId, const QString &newName)
{
    NameRules::RequireNoControlCharacters(newName);
    auto rs = OpenRecordset(QStringLiteral("SELECT * FROM Folders WHERE ID=") + idText(folderId),
                            RecordsetType::Dynaset);
    // Another user may have deleted the folder since the caller listed it: the
    // rename then has nothing to write, but the lists showing it are stale.
    if (!rs->EOF_()) {
        EditRecord(*rs);
        rs->Fields()->Item(QStringLiteral("Name"))->setValue(Variant(newName));
        UpdateRecord(*rs);
    }
    rs->CloseRS();
    TouchUpdateID();
    if (mAppEvents)
        mAppEvents->AdviseFolderChanged(folderId);
}

void DBClass::SetDocFolder(int32_t docId, int32_t folderId)
{
    ExecuteSQL(QStringLiteral("UPDATE Documents SET FolderId=") + idText(folderId) + QStringLiteral(" WHERE ID=") +
               idText(docId));
    requeryDocumentsTable();
}

void DBClass::MoveDocument(int32_t docId, int32_t folderId)
{
    ExecuteSQL(QStringLiteral("UPDATE Documents SET FolderId=") + idText(folderId) + QStringLiteral(" WHERE ID=") +
               idText(docId));
    requeryDocumentsTable();
    MarkDocModifiedByClient(docId);
    TouchUpdateID();
    if (mAppEvents)
        mAppEvents->AdviseDocumentChanged(docId);
}

void DBClass::RenameDocument(int32_t docId, const QString &newName, bool &done)
{
    done = false;
    NameRules::RequireNoControlCharacters(newName);
    auto rs = OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE ID=") + idText(docId),
                            RecordsetType::Dynaset);
    // A document another user deleted meanwhile is not renamed and not announced.
    if (rs->EOF_()) {
        rs->CloseRS();
        return;
    }
    EditRecord(*rs);
    rs->Fields()->Item(QStringLiteral("Name"))->setValue(Variant(newName));
    UpdateRecord(*rs);
    rs->CloseRS();
    requeryDocumentsTable();
    done = true;
    if (mAppEvents)
        mAppEvents->AdviseDocumentChanged(docId);
    TouchUpdateID();
}

void DBClass::TouchUpdateID()
{
    ExecuteSQL(QStringLiteral("UPDATE Properties SET UpdateID=") + idText(GlobalX::RandomLong()));
    DiscardFoodNameCache();
}

void DBClass::requeryDocumentsTable()
{
    // Reads of the session's documents table (names, types, icons) must see the
    // row as it now stands.
    mDocumentAttributes.reset();
    if (mRSDocuments)
        mRSDocuments->Requery();
}
