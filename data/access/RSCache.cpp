// The query cache. Rows come from one dynaset through GetRows; keys are the first
// column's whole numbers written as "<n>K", each mapped to the first row of its run.
#include "data/access/RSCache.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/Publics.h"
#include "data/access/JetText.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"

namespace {

QString keyText(int32_t id)
{
    return QString::number(id) + QLatin1Char('K');
}

} // namespace

void RSCache::Init(const DatabaseSession &session, const QString &query, bool keyed)
{
    Init2(session.DB(), query, keyed);
}

void RSCache::Init2(const std::shared_ptr<MyDatabase> &database, const QString &query, bool keyed)
{
    mDB = database;
    mQuery = query;
    mKeyed = keyed;
    mLoaded = false;
    Requery();
}

void RSCache::Requery()
{
    mRows = Variant();
    mKeyIndex.reset();
    mColumnIndex.reset();
    mColumnsAsAsked.clear();
    mLoaded = false;
    ++mGeneration;
    WER::ReportAssert(RowCount() == 0, QStringLiteral("RSC28738728"));
}

int32_t RSCache::RowCount() const
{
    if (!mRows.IsArray())
        return 0;
    return mRows.Array().UBound(2) + 1;
}

Variant RSCache::CachedCell(int column, int32_t row) const
{
    return mRows.Array().At({column, row});
}

void RSCache::EnsureLoaded()
{
    if (!NeedsLoad())
        return;
    auto rs = mDB->OpenRecordset(mQuery, 2, false);
    if (!rs->EOF_()) {
        mRows = rs->GetRows(-1);
        BuildColumnIndex(*rs);
    }
    rs->CloseRS();
    rs.reset();
    if (mKeyed)
        BuildKeyIndex();
    mLoaded = true;
}

void RSCache::BuildColumnIndex(MyRecordset &recordset)
{
    mColumnIndex.emplace();
    mColumnsAsAsked.clear();
    auto fields = recordset.Fields();
    const int n = fields->count();
    for (int i = 0; i < n; ++i)
        mColumnIndex->insert(fields->Item(Variant(static_cast<int32_t>(i)))->name().toLower(), i);
}

void RSCache::BuildKeyIndex()
{
    mKeyIndex.emplace();
    const int32_t rows = RowCount();
    int32_t previous = -1;
    for (int32_t r = 0; r < rows; ++r) {
        const Variant cell = CachedCell(0, r);
        if (cell.Type() != VarType::Long) {
            const QString text = QStringLiteral("The Cibolux database @ appears corrupt and must be closed.")
                                     .replace(QLatin1Char('@'), GlobalX::FileBaseName(mDB->name()));
            GlobalX::ErrorBox(text, QString(), QString());
            WER::ReportFatal(QStringLiteral("RSC872871"));
            return;
        }
        int32_t key = 0;
        try {
            key = cell.ToInt32();
        } catch (const CxError &e) {
            WER::ReportFatal(QStringLiteral("IA9839823-") + QString::number(e.Number()));
            return;
        }
        if (key != previous) {
            const QString k = keyText(key);
            // The rows must come grouped by key: a key seen before is refused.
            if (mKeyIndex->contains(k))
                throw CxError(CxErr::DuplicateKey);
            mKeyIndex->insert(k, r);
            previous = key;
        }
    }
}

int RSCache::ColumnIndex(const QString &fieldName)
{
    if (mColumnIndex) {
        // Readers ask by the same few names, spelled the same way, for every row.
        const auto asked = mColumnsAsAsked.constFind(fieldName);
        if (asked != mColumnsAsAsked.constEnd())
            return asked.value();
        const auto it = mColumnIndex->constFind(fieldName.toLower());
        if (it != mColumnIndex->constEnd()) {
            mColumnsAsAsked.insert(fieldName, it.value());
            return it.value();
        }
        for (auto i = mColumnIndex->constBegin(); i != mColumnIndex->constEnd(); ++i) {
            if (JetText::Equal(i.key(), fieldName)) {
                mColumnsAsAsked.insert(fieldName, i.value());
                return i.value();
            }
        }
    }
    if (DebugMod::DeveloperMode) {
        Publics::BreakInIDE();
        return 0;
    }
    WER::ReportFatal(QStringLiteral("RS8237872"));
    return 0;
}

void RSCache::FindStart(int32_t id, int32_t &startRow, int32_t &rowCount, int32_t &endRow)
{
    EnsureLoaded();
    startRow = -1;
    rowCount = 0;
    endRow = -1;
    if (!mKeyIndex)
        return;
    const auto it = mKeyIndex->constFind(keyText(id));
    if (it == mKeyIndex->constEnd())
        return;
    startRow = it.value();
    rowCount = 1;
    const int32_t rows = RowCount();
    int32_t r = startRow + 1;
    while (r < rows && CachedCell(0, r).ToInt32() == id) {
        ++rowCount;
        ++r;
    }
    endRow = r - 1;
}

Variant RSCache::value(int32_t row, const QString &fieldName)
{
    const int column = ColumnIndex(fieldName);
    WER::ReportAssert(row < RowCount(), QStringLiteral("RS8273827348"));
    if (row < 0 || row >= RowCount())
        return Variant();
    return CachedCell(column, row);
}

int32_t RSCache::count()
{
    EnsureLoaded();
    return RowCount();
}
