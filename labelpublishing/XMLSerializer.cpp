// The document row walker. Its initialisation is a fatal report, so in a
// normal run the program ends before a row is read; where the report returns
// it walks the rows and produces nothing from them.
#include "labelpublishing/XMLSerializer.h"

#include "common/CxError.h"
#include "common/Publics.h"
#include "common/diagnostics/WER.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "session/DBClass.h"

// Reads one document's rows table by table and records how many each table gave. Init stores the
// session, empties that record and, once past the report, hands WalkDocuments a list of one id,
// the parent table and its children. Each table then goes through WalkTableRows, which uses
// session_ unchecked, so Init has to come first with a session that outlives the walk.
void XMLSerializer::Init(DBClass *session, int32_t documentId)
{
    session_ = session;
    walked_.clear();
    const QVector<int32_t> ids{documentId};
    WER::ReportFatal(QStringLiteral("XMLS873461"));
    Publics::BreakInIDE();
    WalkDocuments(ids, QStringLiteral("Documents"), QStringLiteral("DocFoods;DocMeasures;DocNutrients"));
}

void XMLSerializer::WalkDocuments(const QVector<int32_t> &ids, const QString &parentTable, const QString &childTables)
{
    // The three names Init passes give three children, so one id means four table walks, the
    // parent's first.
    const QStringList children = childTables.split(QLatin1Char(';'));
    for (int32_t id : ids) {
        WalkTableRows(parentTable, id);
        for (const QString &child : children)
            WalkTableRows(child, id);
    }
}

void XMLSerializer::WalkTableRows(QString tableName, int32_t documentId)
{
    tableName = tableName.trimmed();
    // A blank name, such as one left by a doubled semicolon, is skipped and leaves no entry in
    // walked_.
    if (tableName.isEmpty())
        return;
    auto fields = session_->DB()->TableDefs()->Item(Variant(tableName))->Fields();
    // SeqNo wins over Seq; a table with neither gets no ORDER BY, so its row order is then up to
    // the database.
    QString order;
    if (fields->Exists(QStringLiteral("SeqNo")))
        order = QStringLiteral("SeqNo");
    else if (fields->Exists(QStringLiteral("Seq")))
        order = QStringLiteral("Seq");
    QString sql = QStringLiteral("SELECT * ") + QStringLiteral(" FROM ") + tableName + QStringLiteral(" WHERE Id=") +
                  QString::number(documentId);
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    auto rows = session_->OpenRecordset(sql);
    int count = 0;
    while (!rows->EOF_()) {
        WalkFields(*rows);
        ++count;
        rows->MoveNext();
    }
    rows->CloseRS();
    // Added only after the rows are closed; a table without matching rows still gets an entry,
    // such as "DocFoods:0".
    walked_ << tableName + QLatin1Char(':') + QString::number(count);
}

// "a;b;" becomes "a;b"; an empty text has no character to drop and throws error 5.
QString XMLSerializer::WithoutLastChar(const QString &text)
{
    if (text.isEmpty())
        throw CxError(5, QStringLiteral("Invalid procedure call or argument"));
    return text.left(text.size() - 1);
}

void XMLSerializer::WalkFields(MyRecordset &records)
{
    const int count = records.Fields()->count();
    for (int i = 0; i < count; ++i)
        (void)i; // the fields are read by nobody
}
