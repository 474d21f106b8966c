// The run of the interview database importer without its window. A study's
// interview system files each reviewed interview as one small program database
// in a review folder ("Approved", "Reviewed", "Pending", "Rejected") of the
// study's collection folder. The run finds them (every review folder when the
// open database's name ends in "all", else "Approved" only), then copies one
// database per call through the copy engine into the open database, into a
// folder named after its review folder, each document described by the
// interview's identifier (its file name without the extension), which is how a
// later run knows it is in already. Each interview database is one transaction
// of the copy engine, so a run stopped anywhere keeps everything imported so
// far. The window ImportDatabasesFrm drives it from a timer.
#pragma once

#include "interview/recall/StepProgress.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class DBClass;
class MyDatabase;

namespace InterviewImport {

// The review folders, in the order their names are tested.
inline const QStringList ReviewFolderNames = {QStringLiteral("Approved"), QStringLiteral("Reviewed"),
                                              QStringLiteral("Pending"), QStringLiteral("Rejected")};

// Whether a database of that name takes every review folder ("all" at the end
// of its name, any case) or "Approved" only.
bool ScansEveryReviewFolder(const QString &databaseName);
// Whether a folder of that name is scanned for such a database (names any case).
bool IsScannedReviewFolder(const QString &folderName, bool everyReviewFolder);
// An interview database: a file with the extension ".CXB" (any case), a name
// before it, and a database's header.
bool IsInterviewDatabaseFile(const QString &path);
// The file name without folder and extension.
QString InterviewIdentifier(const QString &path);
// When the file was made: its birth time where the file system keeps one, else
// its last change.
QDateTime CreationDate(const QString &path);

} // namespace InterviewImport

// What copies the documents of one interview database into the open one: the
// program's importer of other program databases; tests install their own.
class InterviewCopyEngine {
public:
    virtual ~InterviewCopyEngine() = default;
    // The recall records of fromdb into db, into the folder of that name (made
    // when missing), described by dbguid and dated datecreatedoverride; false
    // when nothing could be copied because no importer is installed.
    virtual bool Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid,
                                    const QString &copytofoldername, const QDateTime &datecreatedoverride) = 0;
};

class InterviewImportRun {
public:
    // The session is kept alive for the run; the run ends when it no longer
    // holds the database it held at the start.
    InterviewImportRun(std::shared_ptr<DBClass> session, const QString &sourceFolder, InterviewCopyEngine &engine);

    // The bar: each review folder's files while scanning, then the databases.
    void SetProgress(StepProgress *progress) { mProgress = progress; }
    // Told the text the window shows under the bar: "Importing <identifier>...",
    // "" for an interview that is in already.
    void SetMessageSink(std::function<void(const QString &)> sink) { mMessageSink = std::move(sink); }

    DBClass &Session() const { return *mSession; }
    QString SourceFolder() const { return mSourceFolder; }
    bool SessionStillOpen() const;

    // The first step of a run: asks "Import from website"; on Yes lists the
    // interview databases of the review folders. Without the source folder the
    // user is told and nothing is listed (SourceFolderMissing).
    void Scan();
    bool Scanned() const { return mScanned; }
    bool SourceFolderMissing() const { return mSourceMissing; }
    // The interview databases of one folder, its files in name order; every
    // file moves the bar.
    void AddReviewFolder(const QString &folder);
    // The interview databases still to import, in the order they were found.
    const QStringList &Pending() const { return mPending; }
    bool HasPending() const { return !mPending.isEmpty(); }

    // Imports the earliest pending database, drops it from the list and moves the bar.
    void ImportNext();
    // Skips an interview that is in already and a file that has gone; copies
    // the file to a new file of the per-user temporary folder and hands the
    // copy to the copy engine. A database that cannot be read or copied is
    // noted in Failures and the run goes on.
    void ImportInterviewDatabase(const QString &path);
    // Whether a document of the open database carries the identifier as its
    // description; the identifier is a value of the query, never part of its text.
    bool IsInterviewImported(const QString &identifier) const;
    // The flag report of the open database (InterviewFlagReport).
    void WriteFlagReport();

    // "<file>: <reason>" for each interview database that could not be imported.
    const QStringList &Failures() const { return mFailures; }
    // The identifiers this run copied, in order.
    const QStringList &Imported() const { return mImported; }

private:
    void message(const QString &text);

    std::shared_ptr<DBClass> mSession;
    QString mDatabasePath;
    QString mSourceFolder;
    InterviewCopyEngine &mEngine;
    StepProgress *mProgress = nullptr;
    std::function<void(const QString &)> mMessageSink;
    bool mScanned = false;
    bool mSourceMissing = false;
    QStringList mPending;
    QStringList mFailures;
    QStringList mImported;
};
