// The repair of stored food-items grid layouts that still hold a column 1, and
// two small questions of the open database: a food key from a food name, and
// whether a folder is the Menuvo samples folder. The repair changes only the
// documents it was given and is undone as a whole when it fails.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "common/ProductVariant.h"
#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/TransactionScope.h"
#include "session/DataSources.h"

#include <QHash>
#include <QPair>

namespace {

// Stored grid rows are repaired in two passes over one recordset, and rows of unwanted columns are
// then deleted, all inside one transaction. The first pass copies the captions by document and
// column, the second writes them back shifted, so a row already rewritten cannot pass its new
// caption on. Documents still holding a column 1 are collected beforehand, and their ids, joined
// here with commas, limit the later statements. The two lookups at the end stand apart from the
// repair and share no state with it.
QString idList(const QVector<int32_t> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (int32_t id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

} // namespace

void DBClass::FixDocFoodItemsGridColsBug(bool IsForceAllRows)
{
    QVector<int32_t> documents;
    {
        auto rs = OpenRecordset(QStringLiteral("SELECT DISTINCT Id FROM DocFoodItemsGridCols WHERE ColNo=1;"),
                                RecordsetType::Snapshot);
        while (!rs->EOF_()) {
            documents << rs->FValue(QStringLiteral("Id")).ToInt32();
            rs->MoveNext();
        }
        rs->CloseRS();
    }
    // This also ends a forced run: IsForceAllRows widens the repair only once some document has a
    // column 1. It also keeps the IN list below from ever being empty, which would not be valid
    // SQL.
    if (documents.isEmpty())
        return;

    // An empty scope lets the statements below reach the rows of all documents. Otherwise it
    // starts with AND, so it must follow a WHERE condition.
    const QString scope = IsForceAllRows ? QString() : QStringLiteral(" AND Id IN (") + idList(documents) + QLatin1Char(')');
    {
        TransactionScope transaction(*this);
        auto rs = OpenRecordset(QStringLiteral("SELECT * FROM DocFoodItemsGridCols WHERE ColNo IS NOT NULL") + scope +
                                    QStringLiteral(" ORDER BY ColNo DESC;"),
                                RecordsetType::Dynaset);
        // Every heading moves up two columns: each row takes the caption its
        // neighbour two places down had before the repair.
        QHash<QPair<int32_t, int32_t>, Variant> captions;
        while (!rs->EOF_()) {
            captions.insert({rs->FValue(QStringLiteral("Id")).ToInt32(), rs->FValue(QStringLiteral("ColNo")).ToInt32()},
                            rs->FValue(QStringLiteral("Caption")));
            rs->MoveNext();
        }
        // The first pass leaves the recordset at its end, so it is rewound for the second, but
        // only if it has rows to go to.
        if (rs->RecordCount() > 0)
            rs->MoveFirst();
        while (!rs->EOF_()) {
            const int32_t id = rs->FValue(QStringLiteral("Id")).ToInt32();
            const int32_t colNo = rs->FValue(QStringLiteral("ColNo")).ToInt32();
            // Column 9 looks up the caption of column 7. A row with no such neighbour in its own
            // document, as when column 8 has no column 6, keeps its caption.
            const auto below = captions.constFind({id, colNo - 2});
            if (below != captions.constEnd()) {
                const QString mine = GlobalX::NullToText(rs->FValue(QStringLiteral("Caption")));
                const QString theirs = GlobalX::NullToText(*below);
                if (mine.compare(theirs, Qt::CaseInsensitive) != 0) {
                    // A blank neighbour gives a numbered heading instead, so column 9 becomes
                    // "Col9". Captions that differ only in case count as equal and are not
                    // rewritten.
                    const QString caption =
                        theirs.trimmed().isEmpty() ? QStringLiteral("Col") + QString::number(colNo) : theirs;
                    rs->Edit();
                    GlobalDBFunctions::SetFieldString(*rs->Fields()->Item(Variant(QStringLiteral("Caption"))), caption);
                    rs->Update();
                }
            }
            rs->MoveNext();
        }
        rs->CloseRS();
        // Columns below 8 go, and so do 11, 12 and 15. This has to follow the shift, because the
        // remaining columns 8 and 9 take their captions from 6 and 7, and 13 and 14 from 11 and
        // 12.
        for (const char *condition : {"ColNo < 7+1", "ColNo = 10+1", "ColNo = 11+1", "ColNo = 14+1"})
            mDB->Execute(QStringLiteral("DELETE FROM DocFoodItemsGridCols  WHERE ") + QString::fromLatin1(condition) +
                         scope);
        transaction.Commit();
    }
    auto check = OpenRecordset(QStringLiteral("SELECT TOP 1 Id FROM DocFoodItemsGridCols WHERE ColNo=1") + scope +
                                   QLatin1Char(';'),
                               RecordsetType::Snapshot);
    WER::ReportAssert(check->EOF_(), QStringLiteral("DBC-GridColsLeft"));
    check->CloseRS();
}

// Documents of the open database come first, and the data sources are searched only when docid
// finds none. A name shared by several documents gives an empty key rather than an arbitrary one
// of them, and the data sources are not tried then.
QString DBClass::FoodIDFromName(const QString &name)
{
    const int32_t id = docid(name);
    if (id == -1) {
        DataSourceServer *server = InstalledDataSources().Server();
        if (!server)
            return {};
        QVector<int32_t> ids;
        FoodSelectionDSIds(ids);
        return server->FindFoodID(name, ids);
    }
    if (IsDuplicateFoodName(name))
        return {};
    return QString::number(id);
}

// Both the folder's name, in any case, and the product variant must match; a folder id that does
// not exist is reported first.
bool DBClass::IsSamplesFolder(int32_t folderId)
{
    WER::ReportAssert(FolderExists2(folderId), QStringLiteral("DBC-SamplesFolder"));
    return FolderName(folderId).compare(QStringLiteral("Samples"), Qt::CaseInsensitive) == 0 && MainModule::IsMenuvo();
}
