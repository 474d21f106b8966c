// The document row walker whose initialisation is a fatal report.
#include "labelpublishing/XMLSerializer.h"

void XMLSerializer::Init(DBClass *session, int32_t documentId)
{
    session_ = session;
    (void)documentId;
}

void XMLSerializer::WalkDocuments(const QVector<int32_t> &ids, const QString &parentTable, const QString &childTables)
{
    (void)ids, (void)parentTable, (void)childTables;
}

void XMLSerializer::WalkTableRows(QString tableName, int32_t documentId)
{
    (void)tableName, (void)documentId;
}

QString XMLSerializer::WithoutLastChar(const QString &text)
{
    return text.left(text.size() - 1);
}

void XMLSerializer::WalkFields(MyRecordset &records)
{
    (void)records;
}
