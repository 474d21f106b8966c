// The copy of documents from another program database into the open one: which
// documents travel (the chosen folders' and everything they need), the target
// ids they get (their own where free), the folders that receive them, and the
// rows of every table copied under those ids in one transaction. The progress
// dialog and the recall import drive it; it shows no window of its own.
#pragma once

#include "exchange/import/SteppedRun.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class DBClass;
class MyDatabase;
class MyRecordset;

// Source ids to target ids, in the order they were added; looking up a key is
// constant time, so the walks that grow the map while reading it stay linear.
class DocumentIdMap {
public:
    qsizetype Size() const { return entries_.size(); }
    bool IsEmpty() const { return entries_.isEmpty(); }
    bool Contains(int32_t key) const { return index_.contains(key); }
    // Adds key with that value unless the key is there already; true when added.
    bool Add(int32_t key, int32_t value);
    // The value of key, or fallback when the key is not there.
    int32_t Value(int32_t key, int32_t fallback = -1) const;
    int32_t KeyAt(qsizetype position) const { return entries_[position].first; }
    int32_t ValueAt(qsizetype position) const { return entries_[position].second; }
    void SetValueAt(qsizetype position, int32_t value) { entries_[position].second = value; }
    void Clear();
    QVector<int32_t> Keys() const;

private:
    QVector<std::pair<int32_t, int32_t>> entries_;
    QHash<int32_t, qsizetype> index_;
};

class DocumentCopy {
public:
    // The run gives the target session, the cancel flag, the progress bar and
    // the pump; the source is another program database, opened read-only, and
    // is only read. Both outlive this object.
    DocumentCopy(SteppedRun &run, MyDatabase &source);

    DBClass &Target() const;
    MyDatabase &Source() const { return source_; }
    SteppedRun &Run() const { return run_; }

    // ---- The state of one run
    DocumentIdMap &IdMap() { return idMap_; }
    const DocumentIdMap &IdMap() const { return idMap_; }
    DocumentIdMap &FolderMap() { return folderMap_; }
    const DocumentIdMap &FolderMap() const { return folderMap_; }
    // The templates added only because a copied document is based on them;
    // absent until the gathering first runs, and its absence is recall mode.
    const std::optional<QSet<int32_t>> &AddedTemplates() const { return addedTemplates_; }
    bool RecallMode() const { return !addedTemplates_.has_value(); }
    // The folder that receives every copy but the added templates; -1 for none.
    int32_t TargetFolderID() const { return targetFolderId_; }
    void SetTargetFolderID(int32_t folderId) { targetFolderId_ = folderId; }
    // The data-source id the source was published as; -1 when it was not.
    int32_t SourcePublishID() const { return sourcePublishId_; }

    // The draw of a fresh document id (ImportRoutines::RandomDocID unless a
    // test or benchmark sets its own).
    void SetRandomDocID(std::function<int32_t()> draw);

    // ---- The entries' sequences
    // The task labels of both entries, joined by "|".
    static QString TaskLabels();
    // The chosen folders' documents: collect, gather, folders, ids, copy.
    void BeginImport(const QVector<int32_t> &fromFolders);
    QVector<SteppedRun::Step> ImportSteps();
    // One document into a folder of the target: gather, ids, copy; no folder
    // is made. ImportedID then answers the document's target id.
    void BeginImportDoc(int32_t docId, int32_t folderId);
    QVector<SteppedRun::Step> ImportDocSteps();
    // The target id of a source document the copy wrote and kept; 0 for one
    // it left out (no template), and for every one when the copy was
    // cancelled, failed or never ran, so no caller links to a missing document.
    int32_t ImportedID(int32_t sourceDocId) const
    {
        return copied_.contains(sourceDocId) ? idMap_.Value(sourceDocId, 0) : 0;
    }

    // ---- The steps
    void AddFolderDocuments();
    void AddDocumentsOfFolder(int32_t folderId);
    // Ends with RequireShownDocumentNames.
    void AddReferencedDocuments();
    // Every document of the id map named as NameRules::WhyNotAnImportedName
    // takes, else the refusal naming the document by its id, and the source.
    void RequireShownDocumentNames();
    // A folder name that rule refuses stops the step before the first folder.
    void CreateFolders();
    void RenewDocIDs();
    QString MapFoodKey(int32_t publishId, const QString &reference);
    // The copy, in one transaction: every table's rows of the documents in the
    // id map under their target ids. A folder name sends recall copies there.
    void NewDocId(const QString &folderName, const QString &description, const QDateTime &dateCreatedOverride);

    // ---- What the copy is made of
    // Whether a table of the copy is read from the source.
    enum class PassCondition { Always, BothHaveTable, SourceHasTable };
    // What every row of one copy shares: the arguments and what was read once.
    struct PassContext {
        QString description;
        QDateTime dateCreatedOverride;
        int32_t publishId = -1;
        int32_t recallFolderId = -1;
        int32_t recallTemplateId = -1;
        QSet<int32_t> written;  // the documents the Documents pass wrote
    };
    struct Pass {
        QString table;
        QString documentColumn;
        PassCondition condition;
        // The row's own changes once its columns and document column are set;
        // false leaves the row out (nothing is written for it).
        std::function<bool(DocumentCopy &, PassContext &, MyRecordset &target, MyRecordset &source)> change;
        bool pumps = true;             // events pumped after each row
        bool restartsBar = false;      // the bar restarted with the pass's row count
        bool repairsGridCols = false;  // the target's grid-column repair after the pass
        bool reportsRowErrors = false; // a row that cannot be written is shown and passed over
    };
    // The passes of the copy, in order.
    static const QVector<Pass> &Passes();
    // The source ids joined by "," for 1 to 19 entries, else empty: the passes
    // then read whole tables.
    static QString IdList(const DocumentIdMap &map);
    // The duplicate warning's main text for a group of rows of one id.
    static QString DuplicateText(int32_t id, int32_t rowCount, const QString &smallestName, const QString &largestName);
    static QString DuplicateDetail() { return QStringLiteral("Duplicate records detected"); }
    static QString NoTemplateText(const QString &name);
    // The recall copy's name from its two user ids.
    static QString RecallName(const QString &sourceId, const QString &sourceId2, const QString &description);
    // The PublishID of the source's settings record, -1 when empty or no number.
    int32_t ReadSourcePublishID(bool mustExist);

private:
    bool documentsRow(PassContext &context, MyRecordset &target, MyRecordset &source);
    bool docFoodsRow(PassContext &context, MyRecordset &target, MyRecordset &source);
    bool overrideMappingsRow(PassContext &context, MyRecordset &target, MyRecordset &source);
    bool sourceHasTable(const QString &table);
    void runPass(const Pass &pass, PassContext &context, const QString &idList);
    QString addedTemplateName(const QString &copiedName, int32_t size);

    SteppedRun &run_;
    MyDatabase &source_;
    DocumentIdMap idMap_;
    DocumentIdMap folderMap_;
    std::optional<QSet<int32_t>> addedTemplates_;
    int32_t targetFolderId_ = -1;
    int32_t sourcePublishId_ = -1;
    int32_t nonUniqueDraws_ = 0;
    QSet<int32_t> copied_;  // source ids of the documents the last copy committed
    std::function<int32_t()> randomDocId_;
};

// The records of one interview database copied into the open database as
// recall records, in the folder of that name, on the "24 hour recall"
// template, named by their user ids, dated and described as given; then the
// first copy's user name is compared with the interview's own. The run gives
// the target and the progress (the dialog stays hidden); the source is only read.
void Import24HourRecall(SteppedRun &run, MyDatabase &fromdb, const QString &dbguid, const QString &copytofoldername,
                        const QDateTime &datecreatedoverride);
// The same without a dialog: no progress, no pump.
void Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid, const QString &copytofoldername,
                        const QDateTime &datecreatedoverride);
