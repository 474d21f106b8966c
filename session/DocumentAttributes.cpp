// One attribute of one document without loading it: name, description, type and
// the icon lists show, read from the five columns of the documents table the
// session keeps by id (read on first need, again after a write), and the two
// one-statement writes of a name and a description.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "common/TextConversions.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"

#include <QLocale>
#include <cmath>

namespace {

const QString kFallbackIcon = QStringLiteral("4");
const QString kNotAKeyIcon = QStringLiteral("5");

// The kept columns, in the order of DocumentAttributes.
enum Column { kName, kDescription, kDocType, kBasedOnTemplateId, kIcon, kColumns };
const QString kColumnNames[kColumns] = {QStringLiteral("Name"), QStringLiteral("Description"),
                                        QStringLiteral("DocType"), QStringLiteral("BasedOnTemplateID"),
                                        QStringLiteral("Icon")};

// A found row's value that the caller reads as text or number.
Variant requireValue(const Variant &value)
{
    if (value.IsNull())
        throw CxError(CxErr::InvalidUseOfNull);
    return value;
}

} // namespace

// Rows asked for one by one, up to this many: past it the rest are read at once.
constexpr qsizetype kRowsReadByKey = 32;

// Only these columns of the rows are read, never the whole table: the first few
// rows asked for by key, then every row at once. A database of thousands of
// documents opens its first document without reading them all.
void DBClass::readDocumentAttributes(std::optional<int32_t> only)
{
    QStringList selected{QStringLiteral("ID")};
    for (int c = 0; c < kColumns; ++c)
        if (mDocumentAttributeColumns[c])
            selected << kColumnNames[c];
    QString sql = QStringLiteral("SELECT ") + selected.join(QLatin1Char(',')) + QStringLiteral(" FROM Documents");
    if (only)
        sql += QStringLiteral(" WHERE ID=") + QString::number(*only);
    auto rs = OpenRecordset(sql + QLatin1Char(';'), RecordsetType::Snapshot);
    std::shared_ptr<MyFields> fields = rs->Fields();
    QHash<int32_t, DocumentAttributes> &rows = *mDocumentAttributes;
    if (!only) {
        rows.clear();
        rows.reserve(rs->RecordCount());
        mDocumentAttributesWhole = true;
    }
    for (; !rs->EOF_(); rs->MoveNext()) {
        const Variant id = fields->FValue(Variant(int32_t(0)));
        if (id.IsNull() || rows.contains(id.ToInt32()))
            continue;
        DocumentAttributes row;
        Variant *targets[kColumns] = {&row.name, &row.description, &row.docType, &row.basedOnTemplateId, &row.icon};
        int32_t at = 1;
        for (int c = 0; c < kColumns; ++c)
            if (mDocumentAttributeColumns[c])
                *targets[c] = fields->FValue(Variant(at++));
        rows.insert(id.ToInt32(), row);
    }
    rs->CloseRS();
}

const DBClass::DocumentAttributes *DBClass::findDocumentAttributes(int32_t id)
{
    if (!mDocumentsTableKept)
        throw CxError(CxErr::ObjectNotSet);
    if (!mDocumentAttributes) {
        mDocumentAttributes.emplace();
        mDocumentAttributesWhole = false;
        mDocumentAttributeColumns.clear();
        std::shared_ptr<MyTableDef> table = requireOpenDatabase()->TableDefs()->Item(QStringLiteral("Documents"));
        for (const QString &name : kColumnNames)
            mDocumentAttributeColumns.append(GlobalDBFunctions::TableFieldExists(*table, name));
    }
    auto found = mDocumentAttributes->constFind(id);
    if (found != mDocumentAttributes->constEnd())
        return &found.value();
    // The rows are kept as last read: a document saved since (by this program
    // or another) is found after one re-read.
    if (!mDocumentAttributesWhole && mDocumentAttributes->size() < kRowsReadByKey)
        readDocumentAttributes(id);
    else
        readDocumentAttributes(std::nullopt);
    found = mDocumentAttributes->constFind(id);
    return found == mDocumentAttributes->constEnd() ? nullptr : &found.value();
}

Variant DBClass::documentAttribute(const DocumentAttributes &row, int column) const
{
    if (!mDocumentAttributeColumns.value(column))
        DaoErrors::Raise(DaoErr::ItemNotFound);
    const Variant *values[kColumns] = {&row.name, &row.description, &row.docType, &row.basedOnTemplateId, &row.icon};
    return *values[column];
}

QString DBClass::DocName(int32_t id)
{
    const DocumentAttributes *row = findDocumentAttributes(id);
    if (!row)
        return {};
    // A row written without a name (by an older save or another program) is
    // listed with an empty one rather than failing every list that shows it.
    return GlobalX::NullToText(documentAttribute(*row, kName));
}

void DBClass::setDocName(int32_t id, const QString &name)
{
    // Bound, so every character is stored as given; an engine error reaches the
    // caller rather than leaving the old name in silence.
    requireOpenDatabase()->Execute(QStringLiteral("UPDATE Documents SET Name=? WHERE ID=") + QString::number(id),
                            Variant(int32_t(128)), {Variant(name)});
    requeryDocumentsTable();
}

QString DBClass::DocDescription(int32_t id)
{
    const DocumentAttributes *row = findDocumentAttributes(id);
    if (!row)
        return {};
    return GlobalX::NullToText(documentAttribute(*row, kDescription));
}

void DBClass::setDocDescription(int32_t id, const QString &description)
{
    requireOpenDatabase()->Execute(QStringLiteral("UPDATE Documents SET Description=? WHERE ID=") + QString::number(id),
                            Variant(int32_t(128)), {Variant(description)});
    // The rows are kept as last read: the next read must see this text.
    requeryDocumentsTable();
}

int16_t DBClass::doctype(int32_t id)
{
    WER::ReportAssert(mDocumentsTableKept, QStringLiteral("DBC823478347"));
    const DocumentAttributes *row = findDocumentAttributes(id);
    if (!row)
        return -1;
    return requireValue(documentAttribute(*row, kDocType)).ToInt16();
}

QString DBClass::DocIcon(const QString &foodKey)
{
    if (foodKey.contains(QLatin1Char(':')))
        return kFallbackIcon;
    bool numeric = false;
    const double value = QLocale::c().toDouble(foodKey.trimmed(), &numeric);
    if (!numeric)
        return kNotAKeyIcon;
    // A number no document id can have names no document.
    if (value != std::floor(value) || value < INT32_MIN || value > INT32_MAX)
        return kFallbackIcon;
    const DocumentAttributes *row = findDocumentAttributes(static_cast<int32_t>(value));
    if (!row)
        return kFallbackIcon;
    const Variant templateId = documentAttribute(*row, kBasedOnTemplateId);
    if (templateId.IsNull() || templateId.IsEmpty())
        return kFallbackIcon;
    WER::ReportAssert(templateId.IsNumeric(), QStringLiteral("DBC9849384"));
    const DocumentAttributes *templateRow = findDocumentAttributes(templateId.ToInt32());
    WER::ReportAssert(templateRow != nullptr, QStringLiteral("DBC87383"));
    if (!templateRow)
        return kFallbackIcon;
    // A template without an icon number shows as a document does.
    const Variant icon = documentAttribute(*templateRow, kIcon);
    return icon.IsNull() || icon.IsEmpty() ? kFallbackIcon : QString::number(icon.ToInt32());
}
