// The label publishing run over the marked folders' recipes: one pass over the
// document query that writes the destination tables and files and compares
// with the last publication, as the settings ask. A document that does not
// load is left out and named afterwards rather than published as an empty label.
#include "labelpublishing/PublishLabels.h"

#include "common/Cp1252.h"
#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "data/access/TransactionScope.h"
#include "document/DocumentClass.h"
#include "labelpublishing/LabelComparison.h"
#include "labelpublishing/LabelRows.h"
#include "labels/LabelSpec.h"
#include "session/DBClass.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>

#include <optional>

namespace {

// Walks the recipes of the marked folders once and sends each one to as many as three outputs: the
// destination tables, two tab-separated files and a text report of changes. PublishLabels builds a
// Run, whose Go opens the outputs the settings ask for and then, document by document, loads,
// recalculates, compares and writes. Comparing feeds the new, changed and unchanged summaries that
// close the report. CompareLabelValue prints the single differences and tells through its changed
// flag whether a document had one.
const QString kLabels = QStringLiteral("cx_labels");
const QString kLabelNutrients = QStringLiteral("cx_labelnutrients");
// Longest value, in characters, that still goes on one report line; from 21 on either side the old
// and new texts get a line each.
constexpr int kLongValue = 20;

// A tab-separated file written beside its place and renamed into it when the
// run ends, so outside software never reads half a file.
class TabFile {
public:
    // Null after the user gave up on the retry question.
    static std::unique_ptr<TabFile> Create(const QString &folder, const QString &name)
    {
        const QString path = QDir(folder).filePath(name);
        while (true) {
            auto file = std::make_unique<QSaveFile>(path);
            if (file->open(QIODevice::WriteOnly))
                return std::unique_ptr<TabFile>(new TabFile(std::move(file)));
            if (!GlobalX::AskRetry(QStringLiteral("Unable to create file ") + name + QStringLiteral(": ") +
                                   file->errorString()))
                return nullptr;
        }
    }
    void WriteLine(const QString &text)
    {
        const QByteArray bytes = Cp1252::Encode(text + QStringLiteral("\r\n"));
        // The result is not tested here because QSaveFile remembers a failed write and then
        // refuses the commit, where Commit turns it into an exception.
        file_->write(bytes);
    }
    void Commit()
    {
        // Until this call the target keeps its earlier content. A TabFile destroyed without it
        // drops what was written, so an exception or an early return leaves the previous file in
        // place.
        if (!file_->commit())
            throw CxError(CxErr::PathFileAccessError, file_->errorString());
    }

private:
    // Private, so that a TabFile exists only around a file that has been opened. This is also why
    // Create calls new itself, as make_unique could not reach the constructor.
    explicit TabFile(std::unique_ptr<QSaveFile> file) : file_(std::move(file)) {}
    std::unique_ptr<QSaveFile> file_;
};

// The alias d is the recipe and t the template it is based on, both from Documents. FolderName and
// the d columns are read later from this same row for the label rows, the files and the
// comparison.
QString documentQuery(DBClass &session)
{
    return QStringLiteral("SELECT d.*,f!isPublishedForLabels AS IsInUse, f!Name as FolderName ") +
           QStringLiteral(" FROM Documents AS d, Documents AS t,Folders AS f") +
           QStringLiteral(" WHERE d!BasedOnTemplateId=t!Id") + QStringLiteral(" AND d!FolderId=f!Id") +
           QStringLiteral(" AND (f!IsPublishedForLabels) ") + QStringLiteral(" AND t!DocType=1") +
           QStringLiteral(" AND d!FolderId<>") + QString::number(session.TemplatesFolderID()) +
           QStringLiteral(" AND d!FolderId<>") + QString::number(session.DeletedItemsFolderID()) +
           QStringLiteral(" ORDER BY d!Name;");
}

// The collections of the summary, keyed by document id in insertion order.
struct Summary {
    // The same position in both lists belongs to the same document; add is what keeps them in
    // step. The look-up is a linear search.
    QList<int32_t> ids;
    QStringList entries;
    bool contains(int32_t id) const { return ids.contains(id); }
    void add(int32_t id, const QString &entry)
    {
        ids << id;
        entries << entry;
    }
};

class Run {
public:
    // Only references are kept, so session and settings must outlive the run. The summaries are
    // not cleared by Go, so a Run serves for one call.
    Run(DBClass &session, const PublishLabelsSettings &settings) : session_(session), s_(settings) {}
    PublishLabelsResult Go();

private:
    bool cancelled() { return s_.cancel && s_.cancel->IsCancel(); }
    void compare(MyRecordset &query, LabelSpec &label, int32_t id, const QString &heading, bool &changed);

    DBClass &session_;
    const PublishLabelsSettings &s_;
    std::shared_ptr<MyRecordset> storedLabels_;
    std::shared_ptr<MyRecordset> storedNutrients_;
    Summary new_, changed_, unchanged_;
};

// The order matters: the destination tables are completed and emptied before they are opened, and
// each output is open before the first document. A file the user gives up on ends the run as
// Failed, a stop ends it as Stopped; otherwise the outcome keeps its initial value.
PublishLabelsResult Run::Go()
{
    PublishLabelsResult result;
    // Not null only when there is both a database to compare with and a stream to write to. The
    // later tests of report rely on this, since they go on to use compareWith and the stored
    // recordsets.
    QTextStream *report = s_.compareWith ? s_.changesReport : nullptr;
    if (report) {
        *report << "LABELLING CHANGES SINCE LAST PUBLISHED\n";
        *report << "Datebase: " << session_.DatabasePath() << '\n';
        *report << "Date: " << QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) << '\n';
        *report << '\n';
    }

    auto query = session_.OpenRecordset(documentQuery(session_));
    query->setLockEdits(false);
    if (!query->EOF_()) {
        // In DAO the count covers only visited rows, so the last row is visited before RecordCount
        // is read, and the cursor is put back for the loop. On an empty result the moves are left
        // out.
        query->MoveLAst();
        query->MoveFirst();
    }
    result.documentCount = query->RecordCount();

    std::shared_ptr<MyRecordset> labels, nutrients;
    if (s_.destination) {
        // The program database's table is otherwise completed only by the
        // upgrade: completed here, a nutrient that has become a labelling
        // nutrient since has its columns. A label database the caller prepares.
        if (s_.destination == session_.DB())
            session_.CreateLabelInfoTables(*s_.destination, false);
        // Emptied ahead of the loop and outside the transactions of the documents, so a stopped
        // run leaves only what it wrote itself. Stored rows to compare with must therefore lie in
        // a database other than the destination, as they are read after this.
        s_.destination->Execute(QStringLiteral("DELETE FROM cx_labels"));
        s_.destination->Execute(QStringLiteral("DELETE FROM cx_labelnutrients"));
        // Not every database has this table, and a DELETE on a missing table would fail.
        if (s_.withoutNumericColumns && GlobalDBFunctions::TableExists(*s_.destination, QStringLiteral("cx_labelnutrients2")))
            s_.destination->Execute(QStringLiteral("DELETE FROM cx_labelnutrients2"));
    }
    if (s_.progress) {
        s_.progress->SetMax(result.documentCount);
        s_.progress->start();
        s_.progress->SetActionName(QString());
    }
    if (s_.destination) {
        labels = s_.destination->OpenRecordset(kLabels, RecordsetType::Dynaset);
        nutrients = s_.destination->OpenRecordset(kLabelNutrients, RecordsetType::Dynaset);
    }
    std::unique_ptr<TabFile> labelsFile, nutrientsFile;
    if (!s_.destinationFolder.isEmpty()) {
        labelsFile = TabFile::Create(s_.destinationFolder, QStringLiteral("Labels.TAB"));
        if (!labelsFile) {
            query->CloseRS();
            result.outcome = PublishOutcome::Failed;
            return result;
        }
        labelsFile->WriteLine(LabelRows::LabelsHeader());
        nutrientsFile = TabFile::Create(s_.destinationFolder, QStringLiteral("LabelNutrients.TAB"));
        // Returning here destroys labelsFile without a commit, so the earlier Labels.TAB stays too
        // and the pair on disk still belongs together.
        if (!nutrientsFile) {
            query->CloseRS();
            result.outcome = PublishOutcome::Failed;
            return result;
        }
        nutrientsFile->WriteLine(LabelRows::LabelNutrientsHeader());
    }
    if (report) {
        storedLabels_ = s_.compareWith->OpenRecordset(kLabels, RecordsetType::Dynaset);
        storedNutrients_ = s_.compareWith->OpenRecordset(kLabelNutrients, RecordsetType::Dynaset);
    }

    LabelRows::Columns columns;
    // The folder and originalNameFirst columns keep their default of true in both cases.
    if (s_.withoutNumericColumns) {
        columns.datePublished = false;
        columns.laterReferences = false;
        columns.numericValues = false;
    }

    // Used at the normal end and on a stop, so a stopped run still puts its files in place with
    // the documents done so far. If the first commit throws, the second file is not replaced.
    const auto finishFiles = [&] {
        if (labelsFile)
            labelsFile->Commit();
        if (nutrientsFile)
            nutrientsFile->Commit();
    };

    while (!query->EOF_()) {
        // Starts afresh for each document; CompareLabelValue takes false to mean that the heading
        // has not been printed yet.
        bool changed = false;
        // Looked at between documents, so none is cut off halfway. A stop returns before the
        // summary sections are written.
        if (cancelled()) {
            query->CloseRS();
            finishFiles();
            result.outcome = PublishOutcome::Stopped;
            return result;
        }
        const Variant idValue = query->Fields()->Item(Variant(QStringLiteral("id")))->value();
        WER::ReportAssert(idValue.IsNumeric(), QStringLiteral("PLI3847"));
        const int32_t id = idValue.ToInt32();
        WER::ReportAssert(id >= 0, QStringLiteral("PLI3848"));

        auto document = std::make_shared<DocumentClass>();
        document->SetDB2(&session_);
        bool loaded = false;
        document->OpenDoc(id, false, true, loaded);
        if (!loaded) {
            result.skippedDocuments << LabelRows::QueryText(*query, QStringLiteral("Name"));
        } else {
            int16_t code = 0;
            // Comes before the label is read, so that the comparison, the rows and the file lines
            // all rest on the same recalculated document.
            document->Recalc(code);
            LabelSpec label;
            label.setDoc(document);
            const QString folderName = LabelRows::QueryText(*query, QStringLiteral("FolderName"));
            const QString heading = document->DocName() + QStringLiteral(" (") + folderName + QStringLiteral("):");
            // Holds references to the query row, the document and the label, so it is valid for
            // this turn of the loop only.
            const LabelRows::Source source{*query, *document, label, id};
            if (report)
                compare(*query, label, id, heading, changed);
            if (labels) {
                // One transaction a document: a file database otherwise syncs
                // every row, and a stop or an error still keeps the documents
                // done so far, whole.
                TransactionScope<MyDatabase> written(*s_.destination);
                LabelRows::AddLabelRow(session_, *labels, source, columns);
                LabelRows::AddNutrientRows(*nutrients, source, columns);
                written.Commit();
            }
            // Testing one file is enough: a run whose second file could not be created has already
            // returned.
            if (labelsFile) {
                labelsFile->WriteLine(LabelRows::LabelsLine(source));
                for (const QString &line : LabelRows::LabelNutrientsLines(source))
                    nutrientsFile->WriteLine(line);
            }
            // A new document comes back from compare as changed and also stands in new_. With id 7
            // new, changed is true and new_ contains 7, so it is listed under the new documents
            // alone. Without a report changed stays false and the lists are filled but not
            // printed.
            if (changed) {
                if (!new_.contains(id))
                    changed_.add(id, heading);
            } else {
                unchanged_.add(id, heading);
            }
        }
        if (s_.progress) {
            s_.progress->Increment();
            s_.progress->Repaint();
        }
        query->MoveNext();
    }

    if (report) {
        *report << '\n';
        const auto section = [report](const char *title, const Summary &summary, bool last) {
            *report << title << "\n\n";
            for (const QString &entry : summary.entries)
                *report << entry << '\n';
            if (!last)
                *report << '\n';
        };
        section("SUMMARY OF CHANGED DOCUMENTS", changed_, false);
        section("NEW DOCUMENTS", new_, false);
        section("UNCHANGED DOCUMENTS", unchanged_, true);
        // The stream belongs to the caller and may live on, so its buffer is emptied here.
        report->flush();
    }
    if (s_.progress)
        s_.progress->SetValue(s_.progress->Max());
    query->CloseRS();
    if (labels) {
        labels->CloseRS();
        nutrients->CloseRS();
    }
    if (storedLabels_) {
        storedLabels_->CloseRS();
        storedNutrients_->CloseRS();
    }
    finishFiles();
    return result;
}

// Sets the current label against the stored row and adds each difference to the report. It needs
// the stored recordsets that Go opens when there is a report, and it moves their cursors. A
// document without a stored row is only noted as new.
void Run::compare(MyRecordset &query, LabelSpec &label, int32_t id, const QString &heading, bool &changed)
{
    QTextStream *report = s_.changesReport;
    MyRecordset &stored = *storedLabels_;
    stored.FindFirst(QStringLiteral("DocID=") + QString::number(id));
    if (stored.NoMatch()) {
        new_.add(id, heading);
        changed = true;
    } else {
        // Reads whichever row the recordset stands on, so it holds good only after the successful
        // FindFirst above.
        const auto old = [&stored](const QString &column) {
            return GlobalDBFunctions::FieldString(*stored.Fields()->Item(Variant(column)), QString());
        };
        const auto has = [&stored](const QString &column) {
            return GlobalDBFunctions::RecordsetFieldExists(stored, column);
        };
        const auto item = [&](const QString &itemLabel, const QString &oldValue, const QString &newValue) {
            CompareLabelValue(report, heading, oldValue, newValue, itemLabel, changed);
        };
        const auto queryText = [&query](const QString &column) { return LabelRows::QueryText(query, column); };

        item(QStringLiteral("Name"), old(QStringLiteral("DocName")), queryText(QStringLiteral("Name")));
        item(QStringLiteral("RefID"), old(QStringLiteral("RefID")), queryText(QStringLiteral("sourceid")));
        if (has(QStringLiteral("RefID2")))
            item(QStringLiteral("RefID2"), old(QStringLiteral("RefID2")), queryText(QStringLiteral("SourceID2")));
        if (has(QStringLiteral("LabelName"))) {
            const QString oldName = old(QStringLiteral("LabelName"));
            const QString newName = label.LabelName();
            // A name given since a publication without one is not reported, while one that was
            // removed is: an old "Choc Bar" against an empty text goes on to the comparison.
            if (!(oldName.isEmpty() && !newName.isEmpty()))
                item(QStringLiteral("LabelName"), oldName, newName);
        }
        item(QStringLiteral("Folder"), old(QStringLiteral("Folder")), queryText(QStringLiteral("FolderName")));
        item(QStringLiteral("ServeSize"), old(QStringLiteral("ServeSize")), label.ServeSize());
        item(QStringLiteral("ServesperPack"), old(QStringLiteral("ServesPerPack")), label.ServesPerPack());
        if (has(QStringLiteral("IsPer100ML"))) {
            const bool oldFlag =
                GlobalDBFunctions::FieldBoolean(*stored.Fields()->Item(Variant(QStringLiteral("IsPer100ML"))), false);
            item(QStringLiteral("IsShowPer100ml"), LabelComparison::BooleanText(oldFlag),
                 LabelComparison::BooleanText(label.IsShowPer100ml()));
        }
        item(QStringLiteral("IngredientStatement"), old(QStringLiteral("IngredientStatement")),
             label.IngredientStatement(false));
        // The report's own names for the texts, in the shared column order.
        const char *const itemLabels[] = {"StorageInstructions", "AdvisoryStatements", "AllergenStatement",
                                          "UnknownAdvisories",   "UnknownAllergens",   "Description",
                                          "Footer/Message",      "PreparationInstructions"};
        // Label and column are paired by position, so both arrays must keep the same order.
        for (size_t i = 0; i < std::size(itemLabels); ++i) {
            const QString name = QString::fromLatin1(LabelComparison::kOptionalTextColumns[i]);
            if (has(name))
                item(QString::fromLatin1(itemLabels[i]), old(name), LabelComparison::CurrentText(label, name));
        }
    }

    // The panel lines of a new document are looked up too; they find nothing.
    MyRecordset &storedLines = *storedNutrients_;
    const bool per100ml = label.IsShowPer100ml();
    const bool dailyIntake = label.IsShowDailyIntakeColumn();
    const int32_t count = label.NutrientCount();
    for (int32_t i = 0; i < count; ++i) {
        const QString name = label.NutrientName(i);
        // FindFirst searches from the first row each time, so the order of the stored lines does
        // not matter. The name is quoted because it stands as a text value in the criterion.
        storedLines.FindFirst(QStringLiteral("DocID=") + QString::number(id) + QStringLiteral(" AND NutrientName=") +
                              GlobalDBFunctions::SQLQuote(name));
        if (storedLines.NoMatch())
            continue;
        const auto old = [&storedLines](const QString &column) {
            return GlobalDBFunctions::FieldString(*storedLines.Fields()->Item(Variant(column)), QString());
        };
        CompareLabelValue(report, heading, old(QStringLiteral("NutrientName")), name, QString(), changed);
        CompareLabelValue(report, heading, old(QStringLiteral("PerServe")), label.NutrientPerServeValue(i),
                          name + QStringLiteral("-PerServe"), changed);
        // Only the column for the basis the label shows now is compared.
        if (per100ml)
            CompareLabelValue(report, heading, old(QStringLiteral("Per100ml")), label.NutrientPer100mlValue(i),
                              name + QStringLiteral("-Per100ml"), changed);
        else
            CompareLabelValue(report, heading, old(QStringLiteral("Per100g")), label.NutrientPer100gValue(i),
                              name + QStringLiteral("-Per100g"), changed);
        if (dailyIntake)
            CompareLabelValue(report, heading, old(QStringLiteral("DailyIntakePercent")),
                              label.NutrientDailyIntakePercent(i), name + QStringLiteral("-DailyIntake%"), changed);
    }
}

} // namespace

// Prints one difference and sets changed, which is both input and output: while it is false the
// heading goes out first. The caller has to reset it for each document, or the next heading would
// be missing.
void CompareLabelValue(QTextStream *report, const QString &heading, const QString &oldValue, const QString &newValue,
                       const QString &label, bool &changed)
{
    if (!report)
        return;
    if (!LabelComparison::Differs(oldValue, newValue))
        return;
    // A tolerated difference is not printed and leaves changed as it was, so it does not make the
    // document count as changed.
    if (DebugMod::IdeMode && LabelComparison::IdeTolerates(oldValue, newValue))
        return;
    if (!changed)
        *report << heading << '\n';
    // The shared start is cut from long texts so that the difference stands out. For "Contains
    // milk and soy products" against "Contains milk and egg products" the first 18 characters
    // agree, and the lines show "...soy products" and "...egg products". Letter case is ignored in
    // finding the shared start.
    if (oldValue.size() > kLongValue || newValue.size() > kLongValue) {
        int common = 0;
        while (common < oldValue.size() && common < newValue.size() &&
               QString::compare(oldValue.mid(common, 1), newValue.mid(common, 1), Qt::CaseInsensitive) == 0)
            ++common;
        const QString lead = common > 0 ? QStringLiteral("...") : QString();
        *report << '\t' << label << "\t\tOld=" << lead << oldValue.mid(common) << '\n';
        *report << '\t' << label << "\t\tNew=" << lead << newValue.mid(common) << '\n';
    } else {
        *report << '\t' << label << "\t\tOld=" << oldValue << "\tNew=" << newValue << '\n';
    }
    changed = true;
}

PublishLabelsResult PublishLabels(DBClass &session, const PublishLabelsSettings &settings)
{
    Run run(session, settings);
    return run.Go();
}

// Looks for cx_labels alone; cx_labelnutrients is not tested.
bool IsExistLabelInfoTables(MyDatabase &database)
{
    return database.TableDefs()->Exists(QStringLiteral("cx_labels"));
}

QString SkippedDocumentsMessage(const QStringList &names)
{
    // No names give an empty text rather than a sentence without an end.
    if (names.isEmpty())
        return {};
    return QStringLiteral("These documents could not be loaded and were not published: ") +
           names.join(QStringLiteral(", "));
}

// Shows nothing when every document loaded, so it can be called after any run.
void TellSkippedDocuments(const QStringList &names)
{
    if (!names.isEmpty())
        GlobalX::InformationBox(SkippedDocumentsMessage(names));
}
