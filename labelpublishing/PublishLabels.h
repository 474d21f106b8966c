// The label publishing run: every recipe document of the folders marked for
// labels is opened, labelled and written to a label database, to the two
// tab-separated files, or compared with the last published rows into a changes
// report, in any combination. The host answers the cancel question and shows the
// progress through two small interfaces, so the run knows no window.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class DBClass;
class MyDatabase;
class QTextStream;

// Asked once before each document; true ends the run there.
class PublishCancel {
public:
    virtual ~PublishCancel() = default;
    virtual bool IsCancel() = 0;
};

// The bar the host shows: the members of the program's progress bar the run uses.
class PublishProgress {
public:
    virtual ~PublishProgress() = default;
    virtual void SetMax(int32_t maximum) = 0;
    virtual int32_t Max() const = 0;
    virtual void start() = 0;
    virtual void SetValue(int32_t position) = 0;
    virtual void Increment() = 0;
    virtual void SetActionName(const QString &name) = 0;
    // Draws the bar while no events are pumped.
    virtual void Repaint() {}
};

// What one run is asked to do. Any of the three destinations may be missing;
// a changes report needs the database to compare with.
struct PublishLabelsSettings {
    std::shared_ptr<MyDatabase> destination;    // its cx_labels and cx_labelnutrients are rewritten
    QString destinationFolder;                  // receives "Labels.TAB" and "LabelNutrients.TAB"
    QTextStream *changesReport = nullptr;       // receives the changes report
    std::shared_ptr<MyDatabase> compareWith;    // holds the last published rows
    PublishProgress *progress = nullptr;
    PublishCancel *cancel = nullptr;
    // The XML publisher's form: no date, third or fourth reference and no
    // numeric panel columns, and cx_labelnutrients2 emptied where it exists.
    bool withoutNumericColumns = false;
};

enum class PublishOutcome {
    Finished,   // every selected document was done
    Stopped,    // the cancel question said yes; the documents done so far stay
    Failed,     // a file could not be created and the user gave up
};

struct PublishLabelsResult {
    PublishOutcome outcome = PublishOutcome::Finished;
    // Documents that could not be loaded: skipped, named here in run order.
    QStringList skippedDocuments;
    int32_t documentCount = 0;
    bool failed() const { return outcome == PublishOutcome::Failed; }
};

// The run over the session's program database. Errors of the database engine
// and of the file system pass to the caller as CxError.
PublishLabelsResult PublishLabels(DBClass &session, const PublishLabelsSettings &settings);

// Reports one difference of a document's label into the changes report: the
// heading line ("<document> (<folder>):") before the document's first one,
// then one line, or two with the common start cut when a value is long. Sets
// changed. Nothing without a report.
void CompareLabelValue(QTextStream *report, const QString &heading, const QString &oldValue,
                       const QString &newValue, const QString &label, bool &changed);

// Whether the database holds a table "cx_labels".
bool IsExistLabelInfoTables(MyDatabase &database);

// "These documents could not be loaded and were not published: " and the names;
// empty when none was skipped.
QString SkippedDocumentsMessage(const QStringList &names);
// Shows that message as an information box when any document was skipped.
void TellSkippedDocuments(const QStringList &names);
