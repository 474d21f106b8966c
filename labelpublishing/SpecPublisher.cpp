// Single-document and all-documents label publishing into the program
// database's own label tables. The one-document case works on the document as
// the caller holds it, in one transaction; cx_labelnutrients2, which the system
// never makes, is touched only where it exists.
#include "labelpublishing/SpecPublisher.h"

#include "common/CxError.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "document/DocumentClass.h"
#include "labelpublishing/LabelRows.h"
#include "labels/LabelSpec.h"
#include "session/DBClass.h"

namespace {

const QString kSecondLines = QStringLiteral("cx_labelnutrients2");

LabelRows::Columns reducedColumns(bool folder)
{
    LabelRows::Columns columns;
    columns.datePublished = false;
    columns.laterReferences = false;
    columns.numericValues = false;
    columns.folder = folder;
    columns.originalNameFirst = false;
    return columns;
}

void assertId(MyRecordset &row, int32_t &id)
{
    const Variant value = row.Fields()->Item(Variant(QStringLiteral("id")))->value();
    WER::ReportAssert(value.IsNumeric(), QStringLiteral("SP873462"));
    id = value.ToInt32();
    WER::ReportAssert(id >= 0, QStringLiteral("SP873463"));
}

} // namespace

void SpecPublisher::PublishSpecificationFromDoc(const std::shared_ptr<DocumentClass> &document)
{
    WER::ReportAssert(document != nullptr, QStringLiteral("SP98731"));
    if (!document)
        return;
    WER::ReportAssert(document->doctype() == 1, QStringLiteral("SP98732"));
    DBClass *session = document->db2();
    WER::ReportAssert(session != nullptr, QStringLiteral("SP98733"));
    if (session)
        UpdateXX(*session, document);
}

void SpecPublisher::UpdateXX(DBClass &session, const std::shared_ptr<DocumentClass> &document)
{
    const QString id = QString::number(document->docid());
    auto row = session.OpenRecordset(QStringLiteral("SELECT d.*") + QStringLiteral(" FROM Documents AS d") +
                                     QStringLiteral(" WHERE d!Id  = ") + id + QLatin1Char(';'));
    row->setLockEdits(false);
    if (!row->EOF_()) {
        row->MoveLAst();
        row->MoveFirst();
    }
    const int32_t count = row->RecordCount();
    WER::ReportAssert(count == 1, QStringLiteral("SP98734"));
    if (count != 1) {
        row->CloseRS();
        return;
    }

    session.BeginTrans();
    try {
        session.ExecuteSQL(QStringLiteral("DELETE FROM cx_labels WHERE DocId=") + id);
        session.ExecuteSQL(QStringLiteral("DELETE FROM cx_labelnutrients WHERE DocId=") + id);
        if (GlobalDBFunctions::TableExists(*session.DB(), kSecondLines))
            session.ExecuteSQL(QStringLiteral("DELETE FROM cx_labelnutrients2 WHERE DocId=") + id);
        auto labels = session.OpenRecordset(QStringLiteral("cx_labels"));
        auto lines = session.OpenRecordset(QStringLiteral("cx_labelnutrients"));
        int32_t docId = 0;
        assertId(*row, docId);
        int16_t code = 0;
        document->Recalc(code);
        LabelSpec label;
        label.setDoc(document);
        const LabelRows::Source source{*row, *document, label, docId};
        const LabelRows::Columns columns = reducedColumns(false);
        LabelRows::AddLabelRow(session, *labels, source, columns);
        LabelRows::AddNutrientRows(*lines, source, columns);
        labels->CloseRS();
        lines->CloseRS();
        session.CommitTrans();
    } catch (const CxError &error) {
        session.Rollback(false);
        row->CloseRS();
        WER::ReportRuntimeError(QStringLiteral("SpecPublisher"), QStringLiteral("UpdateXX"), 0, error);
        return;
    }
    row->CloseRS();
}

void SpecPublisher::PublishAllSpecifications(DBClass &session, PublishProgress &progress)
{
    skipped_.clear();
    auto query = session.OpenRecordset(
        QStringLiteral("SELECT d.*,f!isPublishedForLabels AS IsInUse, f!Name as FolderName ") +
        QStringLiteral(" FROM Documents AS d, Documents AS t,Folders AS f") + QStringLiteral(" WHERE d!BasedOnTemplateId=t!Id") +
        QStringLiteral(" AND d!FolderId=f!Id") + QStringLiteral(" AND (f!IsPublishedForLabels) ") +
        QStringLiteral(" AND t!DocType=1") + QStringLiteral(" AND d!FolderId<>") +
        QString::number(session.TemplatesFolderID()) + QStringLiteral(" AND d!FolderId<>") +
        QString::number(session.DeletedItemsFolderID()) + QStringLiteral(" ORDER BY d!Name;"));
    query->setLockEdits(false);
    if (!query->EOF_()) {
        query->MoveLAst();
        query->MoveFirst();
    }
    const int32_t count = query->RecordCount();
    const bool second = GlobalDBFunctions::TableExists(*session.DB(), kSecondLines);
    session.ExecuteSQL(QStringLiteral("DELETE FROM cx_labels"));
    session.ExecuteSQL(QStringLiteral("DELETE FROM cx_labelnutrients"));
    if (second)
        session.ExecuteSQL(QStringLiteral("DELETE FROM cx_labelnutrients2"));
    progress.SetMax(count);
    progress.start();
    progress.SetActionName(QString());
    auto labels = session.OpenRecordset(QStringLiteral("cx_labels"));
    auto lines = session.OpenRecordset(QStringLiteral("cx_labelnutrients"));
    std::shared_ptr<MyRecordset> secondLines;
    if (second)
        secondLines = session.OpenRecordset(kSecondLines);
    const LabelRows::Columns columns = reducedColumns(true);
    while (!query->EOF_()) {
        int32_t id = 0;
        assertId(*query, id);
        auto document = std::make_shared<DocumentClass>();
        document->SetDB2(&session);
        bool loaded = false;
        document->OpenDoc(id, false, true, loaded);
        if (!loaded) {
            skipped_ << LabelRows::QueryText(*query, QStringLiteral("Name"));
        } else {
            int16_t code = 0;
            document->Recalc(code);
            LabelSpec label;
            label.setDoc(document);
            const LabelRows::Source source{*query, *document, label, id};
            LabelRows::AddLabelRow(session, *labels, source, columns);
            LabelRows::AddNutrientRows(*lines, source, columns);
            if (secondLines)
                LabelRows::AddNutrientRows(*secondLines, source, columns);
        }
        progress.Increment();
        query->MoveNext();
    }
    progress.SetValue(progress.Max());
    query->CloseRS();
    labels->CloseRS();
    lines->CloseRS();
    if (secondLines)
        secondLines->CloseRS();
}
