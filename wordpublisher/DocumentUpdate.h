// Refreshing a published file from its program document: the checks that the
// file and the editor's document belong together (opening the right one when
// the file names another), the values built afresh, the tables, charts and
// references brought up to date, and each value whose text differs rewritten.
// The tool window answers BoundEditor; tests fake it. A new file is stamped
// from a template the same way.
#pragma once

#include "wordpublisher/DocumentOperation.h"
#include "wordpublisher/FieldPlacement.h"
#include "wordpublisher/FieldValues.h"
#include "wordpublisher/TableProgress.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace WordPublisher {

class GraphProgress;

// What the update asks of the tool window and the editor it is bound to.
class BoundEditor {
public:
    virtual ~BoundEditor() = default;
    // The editor's document: its id, whether it was never saved, name, user id.
    virtual int32_t docid() = 0;
    virtual bool isnew() = 0;
    virtual QString DocName() = 0;
    virtual QString UserID() = 0;
    // The grid's selection cancelled and the editor refreshed at once, so the
    // values read next are current.
    virtual void RefreshForUpdate() {}
    // The editor's Word97PublisherChange: status 2 with a document id asks the
    // main window to open that program document in the editor.
    virtual void RaiseWord97PublisherChange(int16_t status, int32_t value) = 0;
    // Fills the table from the editor's document (BuildFieldValues over the
    // editor's source) and writes the identifying variables into the file.
    virtual void BuildValues(DocumentVariableStore &document, FieldValueTable &table) = 0;
    // The editor's document as the food list tables and charts read it; null
    // when there is none to read, and then they stay as they are.
    virtual FieldValueSource *ValueSource() = 0;
    // Where the food list tables and the charts report while they are fitted.
    virtual TableProgress &TablesProgress() { return NoTableProgress(); }
    virtual GraphProgress *ChartsProgress() { return nullptr; }
    // The progress window while the update runs.
    virtual void ShowProgress(const QString &) {}
    virtual void CloseProgress() {}
    // The caption of the window's view of the file.
    virtual QString ViewCaption() { return {}; }
    virtual void SetViewCaption(const QString &) {}
    // The Menuvo variant places plain text.
    virtual bool IsMenuvo();
};


enum class UpdateOutcome {
    Updated, // the values were rewritten; the file is to be written
    Refused, // a check refused it with its message; nothing changed
    Failed,  // an error, shown as "Unable to update document: " and its reason
    Locked,  // a word processor holds the file
};

struct UpdateResult {
    UpdateOutcome outcome = UpdateOutcome::Refused;
    QStringList rewritten; // the values whose text the update rewrote, in document order
    // Places of values the update found by their bookmarks and could not
    // write (PlacesWithoutValue), in document order: the file is not current.
    QStringList unwritten;
    // Food lists the user split whose parts could not be told apart, written
    // back as one table: the file says so once it is written.
    int joinedLists = 0;
    // Refused by the user's No to UnkeptRowsQuestion.
    bool answeredNo = false;
};

// The box that names the places an update could not write, in the file named.
QString UnwrittenPlacesMessage(const QStringList &places, const QString &fileName);

// The question an update asks before it writes a file (named, or "" for a
// new one) whose food list it must fit by place, over the user's own rows
// (their texts), which it writes values over or removes.
QString UnkeptRowsQuestion(const QStringList &rows, const QString &fileName);
// What the file (named) says once it is written with lists the user split
// written back as one table.
QString JoinedListsMessage(int lists, const QString &fileName);

// The update of a package in memory; the file is for the caller to write.
// namingFile, when given, is the file's name for the refusal of a file that
// holds none of the values the publisher placed (NoPublishedNamesMessage,
// failed); a file being stamped from a template holds none yet and passes none.
// Where the food lists would write over or remove rows of the user's own,
// the update asks first (UnkeptRowsQuestion, No the default) and is refused
// with nothing changed unless the answer is Yes.
UpdateResult UpdatePackage(Docx::DocxPackage &package, BoundEditor &editor, FieldValueTable &values,
                           const QString &namingFile = {});
// What an update says of a file in which it finds none of the values placed.
QString NoPublishedNamesMessage(const QString &fileName);
// The update of a published file; written only when it is Updated. A file
// that holds no value, reference or chart of ours is not updated: the box says
// so, naming the file, and the update failed. Places it could not write are
// named in one box once the file is written.
UpdateResult UpdateDocument(const QString &path, BoundEditor &editor, FieldValueTable &values);

// Rewrites every value whose text differs from the table's (without regard to
// case), each at most once, then brings the references up to date. A value
// whose name the table lacks keeps its text. Returns the names rewritten.
QStringList UpdateBookmarkValues(WorkingDocument &document);

// Asks the main window to open the program document the file names; says
// "Cannot find" and the file's document name when the file names none. It
// never runs the update itself: the update that asked goes on or refuses.
void OpenSourceDocument(const Docx::DocxPackage &package, BoundEditor &editor);

// The view's caption while a document is updated: any earlier "  [" + name +
// "]" cut off, then the program document's name appended so.
QString UpdatingCaption(const QString &caption, const QString &docName);
// The file's title: the document's name, and a blank and the user id when it has one.
QString DocumentTitle(const QString &docName, const QString &userId);

// Stamps a new published file at newPath from a template or document: a copy
// switched to a document, its DOCID and DOCNAME blank and ISUPDATED "False",
// updated from the editor, titled, and its old DOCVARIABLE fields converted.
// The new file is written unless the update failed or a word processor holds
// a file at newPath; the template is never changed, nor taken as newPath.
UpdateResult CreateNewDocument(const QString &templatePath, const QString &newPath, BoundEditor &editor,
                               FieldValueTable &values);

} // namespace WordPublisher
