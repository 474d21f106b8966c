// The EAN data manager's three steps, without a window: product text files
// listing EAN/GTIN product codes read into the reference database's `Products`,
// one base product a cleaned product name compiled into `BaseProducts` with
// every code mapped to it in `EANProductCodes`, and the base products written
// as a brands file that `BrandDS` reads. The "Manage EAN Data" window asks each
// step's question through this object and shows its two bars.
//
// The reference database is a SQLite file whose four tables are made when they
// are missing; a genuine Access file can only be read, so the two steps that
// write it refuse one with a message. The three locations are settings (see
// EanSettings) under the per-user data folder.
#pragma once

#include "interview/recall/StepProgress.h"
#include "interview/studytools/ProductDescriptions.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class MyDatabase;
class MyRecordset;

// The manager's settings: section "EAN" of the per-user settings store. An
// empty or relative value is taken under the per-user data folder.
namespace EanSettings {
inline const QString Section = QStringLiteral("EAN");
inline const QString ReferenceDatabaseValue = QStringLiteral("ReferenceDatabase");
inline const QString TextFolderValue = QStringLiteral("TextFolder");
inline const QString BrandsFileValue = QStringLiteral("BrandsFile");
// The program "Open MDB" starts with the reference database as its argument.
inline const QString DatabaseProgramValue = QStringLiteral("DatabaseProgram");

QString ReferenceDatabasePath(); // default "EAN/EANReference.CXB"
QString TextFolder();            // default "EAN/Text"
QString BrandsFilePath();        // default "downloaddata/brands.cxp"
QString DatabaseProgram();       // default none
} // namespace EanSettings

// One of the window's bars as a step drives it.
class EanStepBar : public StepProgress {
public:
    virtual void SetActionName(const QString &name) = 0;
    virtual void SetVisible(bool visible) = 0;
};

class EanProductCodes {
public:
    // The steps' questions, asked with Yes and No.
    static inline const QString ImportQuestion = QStringLiteral("ready to import from text files");
    static inline const QString CompileBaseQuestion = QStringLiteral("ready to compile base products");
    static inline const QString CompileBrandsQuestion = QStringLiteral("ready to compile CXP file...");
    static inline const QString NoAccessProgramMessage =
        QStringLiteral("Unable to find Microsoft Access on this computer.");
    // A text file reads down from this row at most.
    static constexpr int LastRowRead = 10000;

    EanProductCodes();
    ~EanProductCodes();
    EanProductCodes(const EanProductCodes &) = delete;
    EanProductCodes &operator=(const EanProductCodes &) = delete;

    // The bar of a folder's files and of a compile's rows, the bar of one text
    // file's rows (either may be null), and what runs between rows and files
    // (the window lets its events run; the default lets the program's run).
    void SetBars(EanStepBar *progress, EanStepBar *fileProgress);
    void SetEventPump(std::function<void()> pump);

    // "Import EAN TXT": empties `Products` and reads every product text file of
    // the text folder and its subfolders; a code already stored is not stored
    // again. Files that may hold rows past those read are named at the end.
    void ImportTextFiles();
    // "Compile BASE": one base product a cleaned name, every code mapped to
    // its base product; `BaseProducts` and `EANProductCodes` are replaced in
    // one transaction, which an error rolls back before it reaches the caller.
    void CompileBaseProducts();
    // "Compile EAN": the brands file made anew from `BaseProducts`, each entry
    // the base product's name, brand and id with no keyword; the old file is
    // replaced only by a complete new one.
    void CompileBrandsFile();
    // "Open MDB": the database program of the settings started on the
    // reference database; without one, a box says Access is missing.
    void OpenInDatabaseProgram();
    // "Stop": ends the text import after the file or row under way.
    void RequestStop() { mStopRequested = true; }
    bool StopRequested() const { return mStopRequested; }

    // The parts of the import, public for their tests: the files of a folder
    // in name order, then its subfolders; one product text file.
    void ImportTextFolder(const QString &folder);
    void ImportProductTextFile(const QString &path);

    // A product name's base (ProductDescriptions.h); a name left as a single
    // word keeps it, in sentence case.
    static QString CleanProductDescription(const QString &text)
    {
        return ProductDescriptions::CleanProductDescription(text, ProductDescriptions::SingleWord::Kept);
    }

    // The reference database the last step opened; null before the first.
    MyDatabase *ReferenceDatabase() const { return mReferenceDB.get(); }
    // The text files of the last import that may hold rows it did not read.
    const QStringList &FilesNotReadToTheEnd() const { return mNotReadToTheEnd; }

private:
    // Opens the reference database anew into the field, made with its tables
    // when missing; false after telling the user when a writing step meets an
    // Access file.
    bool openReferenceDatabase(bool forWriting);
    void letEventsRun();
    void show(EanStepBar *bar, bool visible);

    std::shared_ptr<MyDatabase> mReferenceDB;
    std::shared_ptr<MyRecordset> mTarget;
    bool mStopRequested = false;
    EanStepBar *mProgress = nullptr;
    EanStepBar *mFileProgress = nullptr;
    std::function<void()> mPump;
    // The codes stored by the import under way (the table starts empty), so a
    // later row with a stored code is known without a search of the table.
    QSet<QString> mStoredCodes;
    QStringList mNotReadToTheEnd;
};
