// The update never enters itself again: when the file names another program
// document the main window is asked once to open it, and the update then goes
// on or refuses. Each value is rewritten at most once an update, so a
// template's placeholder, which never equals its value, cannot loop.
#include "wordpublisher/DocumentUpdate.h"

#include "wordpublisher/FieldConversion.h"
#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FieldNames.h"
#include "wordpublisher/FoodListTables.h"
#include "wordpublisher/Graphs.h"
#include "wordpublisher/PublishedMarks.h"
#include "wordpublisher/PublishedVariables.h"

#include "docx/DocxDocument.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"

#include <QFileInfo>

#include <exception>

namespace WordPublisher {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// UpdatingCaption both searches for this mark and writes it, so the spacing must stay the same in
// both uses or earlier names would pile up in the caption.
const QString kCaptionMark = QStringLiteral("  [");

// A CxError gives its reason through Description(). Anything else falls back to what(), whose
// bytes are read in the system's local encoding. The cast is made on a pointer, so another
// exception type yields null instead of throwing a second time.
QString ErrorText(const std::exception &error)
{
    if (const auto *cx = dynamic_cast<const CxError *>(&error))
        return cx->Description();
    return QString::fromLocal8Bit(error.what());
}

// Closes the progress window however the update ends.
class ProgressScope {
public:
    explicit ProgressScope(BoundEditor &editor) : editor_(editor) { editor_.ShowProgress(QStringLiteral("Updating..")); }
    // Runs on an early return and during unwinding alike, so when the update throws the window is
    // already gone by the time the error box appears. The editor must outlive the scope.
    ~ProgressScope() { editor_.CloseProgress(); }
    // A copy would close the window a second time.
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;

private:
    BoundEditor &editor_;
};

// The checks before anything is changed; false after the box that refuses.
bool MayUpdate(Docx::DocxPackage &package, BoundEditor &editor)
{
    if (package.Body().HasSubDocuments()) {
        GlobalX::InformationBox(QStringLiteral("Cannot update a master document."));
        return false;
    }
    // Comes before isnew and docid are read, so both answers describe the refreshed editor.
    editor.RefreshForUpdate();
    // An unsaved editor document is refused only for a file whose flag is unset or missing. A file
    // already updated once goes on to the id test below.
    if (editor.isnew() && !GetVariableFlag(package, IsUpdatedVariable, false)) {
        GlobalX::InformationBox(QStringLiteral("Cannot update using a new Cibolux document.") + kCrLf
                                + QStringLiteral("You must save it first."));
        return false;
    }
    const bool isUpdated = GetVariableFlag(package, IsUpdatedVariable, false);
    const int32_t fileDocId = WorkDocID(package);
    // The ids are compared only when the file names a document and has been updated before. With
    // 12 in the file and 7 in the editor, document 12 is asked for. A file with no id, or with the
    // flag off, takes its values from whatever the editor holds.
    if (fileDocId != -1 && isUpdated && fileDocId != editor.docid()) {
        OpenSourceDocument(package, editor);
        // The id is read again because the request reports no result: still 7 where 12 was wanted
        // means the document did not open. The main window must therefore have finished opening it
        // when the call returns.
        if (editor.docid() != fileDocId) {
            GlobalX::InformationBox(QStringLiteral("Document could not be updated."));
            return false;
        }
    }
    return true;
}

} // namespace

bool BoundEditor::IsMenuvo()
{
    return MainModule::IsMenuvo();
}

QString UpdatingCaption(const QString &caption, const QString &docName)
{
    // Everything from the first mark on is dropped, so "Diary  [Old]" updated from New becomes
    // "Diary  [New]". A caption without the mark is kept whole.
    const qsizetype mark = caption.indexOf(kCaptionMark, 0, Qt::CaseInsensitive);
    const QString kept = mark < 0 ? caption : caption.left(mark);
    return kept + kCaptionMark + docName + QStringLiteral("]");
}

QString DocumentTitle(const QString &docName, const QString &userId)
{
    return userId.isEmpty() ? docName : docName + QStringLiteral(" ") + userId;
}

void OpenSourceDocument(const Docx::DocxPackage &package, BoundEditor &editor)
{
    const int32_t fileDocId = WorkDocID(package);
    // MayUpdate rules out -1 before it calls, so this box answers only a caller that has not
    // tested the id itself.
    if (fileDocId == -1) {
        GlobalX::InformationBox(QStringLiteral("Cannot find ") + GetVariable(package, DocNameVariable)
                                + QStringLiteral(".") + kCrLf + QStringLiteral("It was never saved."));
        return;
    }
    editor.RaiseWord97PublisherChange(2, fileDocId);
}

QStringList UpdateBookmarkValues(WorkingDocument &document)
{
    Docx::DocxBody &body = document.package.Body();
    // One walk over the controls as they were visits each value once, and the
    // new texts are written together.
    QStringList rewritten;
    std::vector<std::pair<int64_t, QString>> texts;
    for (const Docx::ContentControl &control : body.Controls()) {
        // Untagged controls name no value, and reference controls are left to UpdateReferences
        // below.
        if (control.tag.isEmpty() || !RefTagName(control.tag).isEmpty())
            continue;
        if (!document.values.Contains(control.tag))
            continue;
        // The comparison uses the form the file holds, not the raw value, so a difference that
        // comes only from that form does not count as a change. A value that differs only in case,
        // such as "5 G" against "5 g", keeps its old text.
        if (control.text.compare(AsTheFileHoldsIt(document.values.Value(control.tag)), Qt::CaseInsensitive) == 0)
            continue;
        // Texts are keyed by control id, not by tag, so if two controls share a tag each gets its
        // own entry, and the name appears twice in the returned list.
        texts.emplace_back(control.id, BookmarkedValueText(document, control.tag));
        rewritten << control.tag;
    }
    if (!texts.empty())
        body.SetControlTexts(texts);
    // Must follow SetControlTexts so that references are refreshed against the new texts. It runs
    // even when no value was rewritten.
    UpdateReferences(body);
    return rewritten;
}

QString UnwrittenPlacesMessage(const QStringList &places, const QString &fileName)
{
    return QStringLiteral("These places could not be updated: ") + places.join(QStringLiteral(", ")) +
           QStringLiteral(".") + kCrLf + QStringLiteral("Their bookmarks in ") + fileName +
           QStringLiteral(" hold more than a value's text, so they still show their old values.");
}

QString UnkeptRowsQuestion(const QStringList &rows, const QString &fileName)
{
    QStringList quoted;
    for (const QString &row : rows)
        quoted << QStringLiteral("\"") + row + QStringLiteral("\"");
    // CreateNewDocument passes no name, which gives "the new document" here.
    const QString named = fileName.isEmpty() ? QStringLiteral("the new document") : fileName;
    return QStringLiteral("The rows of the food list in ") + named +
           QStringLiteral(" cannot be matched to the program's foods one by one, so the update would write the "
                          "foods over these rows you added, or remove them: ") +
           quoted.join(QStringLiteral(", ")) + QStringLiteral(".") + kCrLf +
           QStringLiteral("Update the document anyway? Choose No to leave it as it is.");
}

QString JoinedListsMessage(int lists, const QString &fileName)
{
    // One list reads "A food list ... written it back", three read "3 food lists ... written each
    // back". Callers show this only for a count above zero.
    return (lists == 1 ? QStringLiteral("A food list")
                       : QString::number(lists) + QStringLiteral(" food lists")) +
           QStringLiteral(" of ") + fileName +
           QStringLiteral(" had been split into tables whose foods no longer follow the program's order, so the "
                          "update has written ") +
           (lists == 1 ? QStringLiteral("it") : QStringLiteral("each")) +
           QStringLiteral(" back as one table. Every row keeps what you typed in it.");
}

QString NoPublishedNamesMessage(const QString &fileName)
{
    return QStringLiteral("Unable to update ") + fileName + QStringLiteral(": it holds none of the values ") +
           GlobalX::ProductTitle() +
           QStringLiteral(" placed in it, so nothing was updated. A word processor may have removed their marks "
                          "when it saved the document.");
}

UpdateResult UpdatePackage(Docx::DocxPackage &package, BoundEditor &editor, FieldValueTable &values,
                           const QString &namingFile)
{
    UpdateResult result;
    try {
        if (!MayUpdate(package, editor)) {
            result.outcome = UpdateOutcome::Refused;
            return result;
        }
        // Rewriting nothing and answering Updated would tell the user the
        // document is current when the update found nothing to bring up to date.
        if (!namingFile.isEmpty() && !HoldsPublishedNames(package)) {
            GlobalX::ErrorBox(NoPublishedNamesMessage(namingFile));
            result.outcome = UpdateOutcome::Failed;
            return result;
        }
        ProgressScope progress(editor);
        // DocName is asked for only after MayUpdate, which may have had another document opened in
        // the editor.
        editor.SetViewCaption(UpdatingCaption(editor.ViewCaption(), editor.DocName()));
        PackageVariables variables(package);
        // Writes the identifying variables into the package, so it has to follow MayUpdate, which
        // compares the id the file came with.
        editor.BuildValues(variables, values);
        WorkingDocument document{package, values, editor.IsMenuvo()};
        // The tables grow or shrink first, so the values of their new rows
        // and the references to their old ones are right when rewritten.
        FoodListOutcome lists;
        // Without a source the outcome keeps its defaults, so no question about rows is asked and
        // the values are still rewritten.
        if (FieldValueSource *source = editor.ValueSource()) {
            lists = FoodListTables(document, source->FoodItems(), editor.TablesProgress()).UpdateFoodLists();
            UpdateGraphs(document, *source, editor.ChartsProgress());
        }
        // Nothing is written over the user's own rows unless the user says so.
        if (!lists.unkeptRows.isEmpty() &&
            !GlobalX::AskYesNoDefaultNo(UnkeptRowsQuestion(lists.unkeptRows, namingFile))) {
            result.outcome = UpdateOutcome::Refused;
            // The tables in the package have already been fitted by now, so a caller must discard
            // the package after a No. The flag tells this refusal from one by MayUpdate, after
            // which CreateNewDocument carries on.
            result.answeredNo = true;
            return result;
        }
        result.joinedLists = lists.joinedLists;
        // Done before the values are rewritten, because UpdateBookmarkValues ends by refreshing
        // the references.
        RepairRefFields(document);
        result.rewritten = UpdateBookmarkValues(document);
        for (const QString &name : PlacesWithoutValue(package))
            if (values.Contains(name))
                result.unwritten << name;
        package.SetTitle(DocumentTitle(editor.DocName(), editor.UserID()));
        result.outcome = UpdateOutcome::Updated;
    } catch (const std::exception &error) {
        // Standard exceptions end here and come back as Failed, so callers see an outcome and show
        // no second box. The package may be half changed and must not be saved.
        GlobalX::ErrorBox(QStringLiteral("Unable to update document: ") + ErrorText(error));
        result.outcome = UpdateOutcome::Failed;
        result.rewritten.clear();
        result.unwritten.clear();
    }
    return result;
}

UpdateResult UpdateDocument(const QString &path, BoundEditor &editor, FieldValueTable &values)
{
    UpdateResult result;
    try {
        // The lambda fills result from inside the operation. Returning true only for Updated keeps
        // a refused or failed package from being written.
        const OperationOutcome outcome = RunDocumentOperation(path, [&](Docx::DocxPackage &package) {
            result = UpdatePackage(package, editor, values, QFileInfo(path).fileName());
            return result.outcome == UpdateOutcome::Updated;
        });
        // The lambda never ran in this case, so result still has its default, Refused, and needs
        // the real outcome.
        if (outcome == OperationOutcome::Locked)
            result.outcome = UpdateOutcome::Locked;
        if (outcome == OperationOutcome::Written && result.joinedLists > 0)
            GlobalX::InformationBox(JoinedListsMessage(result.joinedLists, QFileInfo(path).fileName()));
        if (outcome == OperationOutcome::Written && !result.unwritten.isEmpty())
            GlobalX::WarningBox(UnwrittenPlacesMessage(result.unwritten, QFileInfo(path).fileName()));
    } catch (const std::exception &error) {
        GlobalX::ErrorBox(QStringLiteral("Unable to update document: ") + ErrorText(error));
        // A failed save arrives here after the lambda has already set Updated, so the whole result
        // is replaced. The values are given by position and must follow the order of
        // UpdateResult's fields.
        result = UpdateResult{UpdateOutcome::Failed, {}, {}, 0, false};
    }
    return result;
}

UpdateResult CreateNewDocument(const QString &templatePath, const QString &newPath, BoundEditor &editor,
                               FieldValueTable &values)
{
    UpdateResult result;
    // A save dialog may be pointed at the template itself: the new document
    // never takes the template's place.
    const QFileInfo source(templatePath);
    // Canonical paths see through links and relative spellings. They are empty for a file that
    // does not exist, so without the exists test a missing template and a new path not yet there
    // would compare equal and give the wrong message.
    if (source.exists() && source.canonicalFilePath() == QFileInfo(newPath).canonicalFilePath()) {
        GlobalX::ErrorBox(QStringLiteral("Unable to create document: a new document cannot replace its template."));
        result.outcome = UpdateOutcome::Failed;
        return result;
    }
    // This path does not go through RunDocumentOperation, so the lock test and the reading and
    // writing of marks are done here by hand.
    if (!IsFileFreeToChange(newPath)) {
        result.outcome = UpdateOutcome::Locked;
        return result;
    }
    try {
        Docx::DocxPackage package;
        QString failure;
        if (!package.ReadFile(templatePath, &failure))
            throw CxError(CxErr::PathFileAccessError, failure);
        ReadPublishedMarks(package);
        package.SetTemplate(false);
        PackageVariables variables(package);
        // With the flag off, MayUpdate skips its id test, so a template that names document 12
        // does not make the editor open 12.
        variables.SetDocVariable(IsUpdatedVariable, FlagText(false));
        variables.SetDocVariable(DocNameVariable, QStringLiteral(" "));
        variables.SetDocVariable(DocIdVariable, QStringLiteral(" "));
        // A refusal of the editor's document still stamps the new one; one of
        // the user's answer, or a failure, makes none.
        result = UpdatePackage(package, editor, values);
        // After a refusal by MayUpdate the file is still written, while the outcome returned stays
        // Refused. The title is set again below because UpdatePackage did not get that far in that
        // case.
        if (result.outcome == UpdateOutcome::Failed || result.answeredNo)
            return result;
        package.SetTitle(DocumentTitle(editor.DocName(), editor.UserID()));
        WorkingDocument document{package, values, editor.IsMenuvo()};
        ConvertFields(document);
        // Comes after the last step that works on the controls and just before the save, since it
        // turns them back into the file's marks.
        WritePublishedMarks(package);
        if (!package.Save(newPath, &failure))
            throw CxError(CxErr::PathFileAccessError, failure);
        // Both boxes wait for the save, so they never describe a file that could not be written.
        if (result.joinedLists > 0)
            GlobalX::InformationBox(JoinedListsMessage(result.joinedLists, QFileInfo(newPath).fileName()));
        if (!result.unwritten.isEmpty())
            GlobalX::WarningBox(UnwrittenPlacesMessage(result.unwritten, QFileInfo(newPath).fileName()));
    } catch (const std::exception &error) {
        GlobalX::ErrorBox(QStringLiteral("Unable to create document: ") + ErrorText(error));
        result = UpdateResult{UpdateOutcome::Failed, {}, {}, 0, false};
    }
    return result;
}

} // namespace WordPublisher
