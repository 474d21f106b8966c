// The regression report: each selected recipe's label now against the stored
// row of the same document id, one HTML table row a changed item, with the
// changed words marked. Every text of the fragment is escaped; the stored row
// is found by DocID since the published tables carry no index.
#include "labelpublishing/PublishLabellingInformation.h"

#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/WordForms.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "document/DocumentClass.h"
#include "labelpublishing/ChangesReport.h"
#include "labelpublishing/LabelComparison.h"
#include "labelpublishing/LabelRows.h"
#include "labels/LabelSpec.h"
#include "session/DBClass.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

namespace {

// Loads and recalculates recipes one at a time and sets each label value against the row stored
// for the same document. Two entry points lead into one ComparePass: one takes the stored rows
// from the session's own database and looks at the marked folders, the other takes them from a
// separate label database and looks at unmarked folders too. For each document compareValue
// gathers the differences in a Rows, and the pass writes them once the whole document has been
// compared. Init has to come before either entry point, since the pass uses session_ without
// testing it.
const QString kEnd = QStringLiteral("\r\n");

QString html(const QString &text)
{
    return text.toHtmlEscaped();
}

// Documents is joined to itself: d is the recipe and t the template it is based on, and the
// DocType test falls on the template. The joins are inner, so a document whose template or folder
// row is missing does not appear.
QString documentQuery(DBClass &session, bool allDocuments)
{
    QString sql = QStringLiteral("SELECT d.*,f!isPublishedForLabels AS IsInUse, f!Name as FolderName ") +
                  QStringLiteral(" FROM Documents AS d, Documents AS t,Folders AS f") +
                  QStringLiteral(" WHERE d!BasedOnTemplateId=t!Id") + QStringLiteral(" AND d!FolderId=f!Id");
    if (!allDocuments)
        sql += QStringLiteral(" AND (f!IsPublishedForLabels) ");
    sql += QStringLiteral(" AND t!DocType=1") + QStringLiteral(" AND d!FolderId<>") +
           QString::number(session.TemplatesFolderID()) + QStringLiteral(" AND d!FolderId<>") +
           QString::number(session.DeletedItemsFolderID());
    // With all folders in play the order starts with the folder name, which keeps the documents of
    // one folder together under a single folder heading.
    sql += allDocuments ? QStringLiteral(" ORDER BY f!Name, d!Name;") : QStringLiteral(" ORDER BY d!Name;");
    return sql;
}

// A document's rows: one a label, the first difference kept.
struct Rows {
    // Both lists grow together, one entry each per difference: labels serves the duplicate test,
    // lines holds the finished HTML.
    QStringList labels;
    QStringList lines;
    bool has(const QString &label) const { return labels.contains(label); }
};

// One item: no row for letter case, a stored "?" against nothing, or texts that
// differ only in blanks (and in line breaks of the stored text).
void compareValue(Rows &rows, const QString &stored, const QString &fresh, const QString &label)
{
    if (!LabelComparison::Differs(stored, fresh))
        return;
    QString storedForm = stored;
    // The stripped copies serve this test alone; the row shows the texts as they came. A stored
    // "Wheat" and "Flour" parted by a line break and a fresh "wheat flour" both shrink to the same
    // letters and give no row. Line breaks are taken out of the stored side only, so one in the
    // fresh text still counts as a difference.
    storedForm.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    QString freshForm = fresh;
    freshForm.remove(QLatin1Char(' '));
    // The label test matters for items compared more than once: RefID is checked on the label row
    // and again on the panel lines, and one report row is enough.
    if (QString::compare(storedForm, freshForm, Qt::CaseInsensitive) == 0 || rows.has(label))
        return;
    rows.labels << label;
    rows.lines << QStringLiteral("<tr>") + QStringLiteral("<td valign=top><p><i>") + html(label) +
                      QStringLiteral("</i></p></td>") + QStringLiteral("<td><p>") + GlobalX::DiffToHtml(stored, fresh) +
                      QStringLiteral("</p></td>") + QStringLiteral("</tr>");
}

} // namespace

// Both pointers are kept but not owned, so session and host must outlive the use of this object.
// With a null host the pass cannot be stopped.
void PublishLabellingInformation::Init(DBClass *session, PublishCancel *host)
{
    session_ = session;
    host_ = host;
}

// The report file is created before the table check, so its path is returned on both ways out.
QString PublishLabellingInformation::ShowChangesSincelastPublished(PublishProgress *progress)
{
    std::unique_ptr<QFile> file = CreateChangesReport(*session_);
    const QString path = file->fileName();
    if (!IsExistLabelInfoTables(*session_->DB())) {
        GlobalX::InformationBox(NotPublishedMessage());
        return path;
    }
    // Declared after file and so destroyed before it, which keeps the device alive for as long as
    // the stream may write to it.
    QTextStream stream(file.get());
    stream.setEncoding(QStringConverter::Utf8);
    if (progress) {
        progress->start();
        progress->SetValue(0);
        progress->SetActionName(QString());
    }
    ComparePass(*session_->DB(), &stream, progress, false);
    stream.flush();
    return path;
}

bool PublishLabellingInformation::IsExistLabelInfoTables(MyDatabase &database)
{
    // The leading :: picks the free function of the same name; without it the member would call
    // itself without end.
    return ::IsExistLabelInfoTables(database);
}

bool PublishLabellingInformation::IsCancel()
{
    // A host that cannot answer is no request to stop.
    try {
        return host_ && host_->IsCancel();
    } catch (const CxError &) {
        return false;
    }
}

void PublishLabellingInformation::GenerateRegressionReport(const QString &labelDatabasePath, QTextStream *report,
                                                           PublishProgress *progress)
{
    if (progress) {
        progress->start();
        progress->SetValue(0);
        progress->SetActionName(QString());
    }
    // An Access file of the older program opens read-only; it is only read here.
    const bool accessFile = DAODBEngine::KindOfFile(labelDatabasePath) == DAODBEngine::FileKind::Access;
    auto database = DAODBEngine::OpenDatabase(labelDatabasePath, false, accessFile);
    // The database is closed on both ways out, and the bare throw passes the exception on
    // unchanged.
    try {
        ComparePass(*database, report, progress, true);
    } catch (...) {
        database->CloseDB();
        throw;
    }
    database->CloseDB();
}

QString PublishLabellingInformation::escape(const QString &text)
{
    QString out = text;
    // The ampersand has to be replaced first, because the later replacements bring in ampersands
    // of their own that would then be escaped a second time.
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    out.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return out;
}

// The stored database supplies the published values and the session the current ones. With a null
// report the comparison still runs and skipped_ is still filled, but nothing is written.
void PublishLabellingInformation::ComparePass(MyDatabase &stored, QTextStream *report, PublishProgress *progress,
                                              bool allDocuments)
{
    DBClass &session = *session_;
    skipped_.clear();
    auto query = session.OpenRecordset(documentQuery(session, allDocuments));
    query->setLockEdits(false);
    if (!query->EOF_()) {
        // DAO counts only the rows visited so far, so going to the last row makes RecordCount the
        // full total for the progress bar. MoveFirst then brings the loop back to the start. An
        // empty result has no last row to go to, hence the test.
        query->MoveLAst();
        query->MoveFirst();
    }
    if (progress) {
        progress->SetMax(query->RecordCount());
        progress->start();
        progress->SetActionName(QString());
    }
    auto labels = stored.OpenRecordset(QStringLiteral("cx_labels"), RecordsetType::Dynaset);
    auto lines = stored.OpenRecordset(QStringLiteral("SELECT * FROM cx_labelnutrients"), RecordsetType::Dynaset);
    const auto storedText = [](MyRecordset &rs, const QString &column) {
        return GlobalDBFunctions::FieldString(*rs.Fields()->Item(Variant(column)), QString());
    };
    const auto has = [&labels](const QString &column) {
        return GlobalDBFunctions::RecordsetFieldExists(*labels, column);
    };
    // Tested once on cx_labels, and the answer also decides whether RefId2 is read from the panel
    // lines. In IdeMode the second reference is not compared.
    const bool refId2 = has(QStringLiteral("RefID2")) && !DebugMod::IdeMode;
    QString lastFolder;

    while (!query->EOF_()) {
        // Stop is looked at between documents, so a document's table is written in full or not at
        // all. What was written before stays in the report.
        if (IsCancel()) {
            query->CloseRS();
            labels->CloseRS();
            lines->CloseRS();
            return;
        }
        const Variant idValue = query->Fields()->Item(Variant(QStringLiteral("id")))->value();
        WER::ReportAssert(idValue.IsNumeric(), QStringLiteral("PLI87341"));
        const int32_t id = idValue.ToInt32();
        WER::ReportAssert(id >= 0, QStringLiteral("PLI87342"));
        auto document = std::make_shared<DocumentClass>();
        document->SetDB2(session_);
        bool loaded = false;
        document->OpenDoc(id, false, true, loaded);
        if (!loaded) {
            skipped_ << LabelRows::QueryText(*query, QStringLiteral("Name"));
        } else {
            int16_t code = 0;
            // Has to come before the label values are read below, so that they rest on
            // recalculated figures. The returned code is not looked at.
            document->Recalc(code);
            LabelSpec label;
            label.setDoc(document);
            Rows rows;
            const auto queryText = [&query](const QString &column) { return LabelRows::QueryText(*query, column); };

            // A document with no stored row gets no items from this block, so a new recipe is not
            // listed as a change. Its panel lines are searched for regardless.
            labels->FindFirst(QStringLiteral("DocID=") + QString::number(id));
            if (!labels->NoMatch()) {
                MyRecordset &row = *labels;
                compareValue(rows, storedText(row, QStringLiteral("DocName")), queryText(QStringLiteral("Name")),
                             QStringLiteral("Name"));
                compareValue(rows, storedText(row, QStringLiteral("refid")), queryText(QStringLiteral("sourceid")),
                             QStringLiteral("RefID"));
                if (refId2)
                    compareValue(rows, storedText(row, QStringLiteral("RefId2")), queryText(QStringLiteral("SourceID2")),
                                 QStringLiteral("RefID2"));
                if (has(QStringLiteral("LabelName"))) {
                    const QString storedName = storedText(row, QStringLiteral("LabelName"));
                    // A row stored without a label name is passed over, so a name given since then
                    // is not listed.
                    if (!storedName.isEmpty())
                        compareValue(rows, storedName, label.LabelName(), QStringLiteral("LabelName"));
                }
                compareValue(rows, storedText(row, QStringLiteral("ServeSize")), label.ServeSize(),
                             QStringLiteral("ServeSize"));
                compareValue(rows, storedText(row, QStringLiteral("ServesPerPack")), label.ServesPerPack(),
                             QStringLiteral("ServesperPack"));
                if (has(QStringLiteral("IsPer100ML"))) {
                    const bool flag =
                        GlobalDBFunctions::FieldBoolean(*row.Fields()->Item(Variant(QStringLiteral("IsPer100ML"))), false);
                    compareValue(rows, LabelComparison::BooleanText(flag),
                                 LabelComparison::BooleanText(label.IsShowPer100ml()), QStringLiteral("IsShowPer100ml"));
                }
                const QString statement =
                    LabelSpec::FormatLabelStr(storedText(row, QStringLiteral("IngredientStatement")));
                // A stored statement that merely repeats the document's own name is not compared.
                // For a recipe "Sugar" with the stored statement "sugar" and no compound
                // statement, the item is skipped whatever the label says now.
                const bool isOwnName = (QString::compare(statement, document->DocName(), Qt::CaseInsensitive) == 0 ||
                                        QString::compare(statement, document->DeclarationName(), Qt::CaseInsensitive) == 0) &&
                                       document->CompoundIngredientStatementGE5().isEmpty();
                if (!isOwnName)
                    compareValue(rows, statement, label.IngredientStatement(false), QStringLiteral("IngredientStatement"));
                // The report's own names for the texts, in the shared column order.
                const char *const itemLabels[] = {"StorageInstructions", "AdvisoryStatements", "AllergenStatement",
                                                  "UnknownAdvisories",   "UnknownAllergens",   "Description",
                                                  "Footnotes",           "PreparationInstructions"};
                // The two arrays are paired by position, so a text added or moved in one needs the
                // same change in the other.
                for (size_t i = 0; i < std::size(itemLabels); ++i) {
                    const QString column = QString::fromLatin1(LabelComparison::kOptionalTextColumns[i]);
                    if (has(column))
                        compareValue(rows, storedText(row, column), LabelComparison::CurrentText(label, column),
                                     QString::fromLatin1(itemLabels[i]));
                }
            }

            const bool per100ml = label.IsShowPer100ml();
            const bool dailyIntake = label.IsShowDailyIntakeColumn();
            const int32_t count = label.NutrientCount();
            for (int32_t i = 0; i < count; ++i) {
                const QString name = label.NutrientName(i);
                // The search goes by the names the label has now. A nutrient without a stored line
                // is passed over, and a stored line whose nutrient has left the label is not
                // visited.
                lines->FindFirst(QStringLiteral("DocID=") + QString::number(id) + QStringLiteral(" AND NutrientName=") +
                                 GlobalDBFunctions::SQLQuote(name));
                if (lines->NoMatch())
                    continue;
                MyRecordset &line = *lines;
                compareValue(rows, storedText(line, QStringLiteral("refid")), queryText(QStringLiteral("sourceid")),
                             QStringLiteral("RefID"));
                if (refId2)
                    compareValue(rows, storedText(line, QStringLiteral("RefId2")), queryText(QStringLiteral("SourceID2")),
                                 QStringLiteral("RefID2"));
                compareValue(rows, storedText(line, QStringLiteral("NutrientName")), name, QString());
                compareValue(rows, storedText(line, QStringLiteral("perServe")), label.NutrientPerServeValue(i),
                             name + QStringLiteral("-PerServe"));
                // Only the basis the label shows now is compared; the other column gives no row.
                if (per100ml)
                    compareValue(rows, storedText(line, QStringLiteral("Per100ml")), label.NutrientPer100mlValue(i),
                                 name + QStringLiteral("-Per100ml"));
                else
                    compareValue(rows, storedText(line, QStringLiteral("Per100g")), label.NutrientPer100gValue(i),
                                 name + QStringLiteral("-Per100g"));
                if (dailyIntake)
                    compareValue(rows, storedText(line, QStringLiteral("DailyIntakePercent")),
                                 label.NutrientDailyIntakePercent(i), name + QStringLiteral("-DailyIntake%"));
            }

            if (report && !rows.lines.isEmpty()) {
                const QString folder = queryText(QStringLiteral("FolderName"));
                // lastFolder moves on only when a document with differences is written, so a
                // folder without changes gets no heading.
                if (QString::compare(folder, lastFolder, Qt::CaseInsensitive) != 0) {
                    *report << "<p class=DocumentName><b>" << html(folder.toUpper()) << "</b></p>" << kEnd;
                    lastFolder = folder;
                }
                *report << "<table valign=top>" << "    <tr><td><p class=DocumentName><b>" << html(document->DocName())
                        << " (" << html(folder) << ")" << "</b></p></td></tr>" << "</table>" << "<table valign=top>"
                        << kEnd;
                for (const QString &line : rows.lines)
                    *report << line << kEnd;
                *report << "</table>" << kEnd;
            }
        }
        if (progress) {
            // Skipped documents count as well, since the maximum is the row count of the query.
            progress->Increment();
            progress->Repaint();
        }
        query->MoveNext();
    }
    if (progress)
        progress->SetValue(progress->Max());
    query->CloseRS();
    labels->CloseRS();
    lines->CloseRS();
}
