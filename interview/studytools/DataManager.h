// The Data Manager's work without its window: a study's food descriptions
// imported from a folder of keyword workbooks (".xlsx") and product files
// (".txt" marked "PIF") into the open database, one file after another, the
// same workbooks checked into a report workbook, and the documents of a
// keyword exported as a workbook the import reads back. The window
// (widgets/ImportExportXLS.h) shows the two bars, the caption and the folder
// prompt through DataManagerView and sets the stop flag.
//
// The members live by concern:
//   DataManager.cpp        keyword list, settings, folder prompt, folder walk, the two runs
//   KeywordWorkbooks.cpp   the keyword workbook import and check, and the parser
//   ProductTextFiles.cpp   the product files and their document rows
//   KeywordExport.cpp      the keyword export
#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class DBClass;
class DocumentClass;
class MyRecordset;
class SpreadsheetWorkbook;

// One bar of the window as the runs drive it.
class DataManagerBar {
public:
    virtual ~DataManagerBar() = default;
    virtual void SetVisible(bool visible) = 0;
    // Starts over at 0.
    virtual void SetMax(int32_t maximum) = 0;
    virtual void SetActionName(const QString &name) = 0;
    virtual void start() = 0;
    virtual void Increment() = 0;
};

// What the runs show and ask of their window.
class DataManagerView {
public:
    virtual ~DataManagerView() = default;
    // The files of the folder walked, and the rows of the file read; either may be null.
    virtual DataManagerBar *FilesBar() = 0;
    virtual DataManagerBar *RowsBar() = 0;
    virtual void SetCaption(const QString &text) = 0;
    virtual void Repaint() = 0;
    // The input box: the answer, or "" for Cancel.
    virtual QString InputBox(const QString &prompt, const QString &title, const QString &defaultAnswer) = 0;
};

class DataManager {
public:
    // The study tools' own settings: application "cx", section "koz", of the
    // program's organisation, apart from the program's settings.
    static QString ReadSetting(const QString &key, const QString &defaultValue = {});
    static void WriteSetting(const QString &key, const QString &value);
    // The key of a database's import folder: "importxlsfolder_" and its base name.
    static QString ImportFolderKey(const QString &databasePath);
    // The export's developer settings and what they are when missing.
    static inline const QString ExportFolderSetting = QStringLiteral("exportfolder");
    static inline const QString FinishedFolderSetting1 = QStringLiteral("exportfinishedfolder1");
    static inline const QString FinishedFolderSetting2 = QStringLiteral("exportfinishedfolder2");
    static inline const QString FallbackNameSetting = QStringLiteral("exportfallbackname");
    static QString ExportBaseFolder(); // default: "Keyword exports" in the documents folder
    static QString ExportFallbackName(); // default: "Keyword export.xlsx"

    // The folder of the documents an import makes; an older one is renamed.
    static inline const QString FoodsFolder = QStringLiteral("Foods");
    // The template every new keyword document is made from, in any folder.
    static inline const QString RecipeTemplate = QStringLiteral("Recipe");

    explicit DataManager(DataManagerView *view = nullptr);
    ~DataManager();
    DataManager(const DataManager &) = delete;
    DataManager &operator=(const DataManager &) = delete;

    void SetView(DataManagerView *view) { view_ = view; }

    // ---- The database and its keywords
    DBClass *DB() const { return db_; }
    // Keeps the session (the caller's) and refills the keyword list.
    void SetDB(DBClass *session);
    // The text of a document name up to its first comma.
    static QString FirstKeyword(const QString &name);
    // The keywords of the documents outside the templates and deleted-items
    // folders, in name order, each once in any letter case (the first met
    // stands); names beginning with "." give none.
    void FillKeywordList();
    const QStringList &Keywords() const { return keywords_; }

    // ---- Stop: cleared when a run starts, heard after every file and row
    bool StopRequested() const { return stop_; }
    void RequestStop() { stop_ = true; }

    // ---- The runs, each with the program's error handler
    // Imports the asked folder's workbooks and product files into a new
    // folder "Foods", all in one transaction: a run that fails keeps nothing.
    void ImportXLSData();
    // Checks the asked folder's workbooks and opens the report workbook.
    void ImportCheck();

    // The folder prompt: the folder kept under the key, asked again until the
    // answer is a folder; "" when the user gives none, and then nothing is kept.
    QString AskFolder(const QString &key);
    // The folder's files in name order, then its subfolders the same way.
    void ImportFolder(const QString &folder, bool check, int32_t targetFolderId);
    // ".xlsx" is a keyword workbook, ".txt" a product file (not in a check);
    // ".xls" is skipped and named at the end of the run; the rest is skipped.
    void ImportFile(const QString &path, bool check, int32_t targetFolderId);

    // ---- Keyword workbooks (KeywordWorkbooks.cpp)
    void ImportKeywordWorkbook(const QString &path, bool check, int32_t targetFolderId);
    void SaveKeywordDocument(int32_t targetFolderId, int32_t templateId, const QString &name, const QString &foodKey,
                             const QString &userId, const QString &description);
    // A new document of the template bound to the session; null when it cannot be opened.
    static std::unique_ptr<DocumentClass> CreateDoc(int32_t templateId, DBClass &session);

    // ---- Product files (ProductTextFiles.cpp); only inside an import run
    void ImportProductTextFile(const QString &path, int32_t targetFolderId);
    void WriteProductDocument(int32_t targetFolderId, int32_t templateId, const QString &name,
                              const QString &sourceId, const QString &description, const QString &sourceId2);
    // The first call reads the largest document id and starts 100 above it;
    // every call gives the next id.
    int32_t NextDocumentID();

    // ---- The keyword export (KeywordExport.cpp)
    // Every keyword of the list, then the selected one, into the base folder.
    void ExportAllKeywords();
    void ExportSelectedKeyword(const QString &keyword);
    // One keyword's workbook in the database's subfolder of folderPath; the
    // path written, "" when nothing was.
    QString ExportKeyword(const QString &keyword, const QString &folderPath);

    // ---- What the last run left, for its messages and for tests
    const QList<QStringList> &ReportRows() const { return reportRows_; }
    QString ReportPath() const { return reportPath_; }

    // Tests: the time the "Foods" folder's rename is stamped with.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

private:
    DataManagerBar *filesBar() const;
    DataManagerBar *rowsBar() const;
    void showBars(bool visible) const;
    void letEventsRun() const;
    void startRun();
    void importRun();
    void checkRun();
    QString foodsFolderStamp() const;
    // A file the run passes over, and a workbook it cannot take, both named at the end.
    void nameSkippedFile(const QString &path) { skippedFiles_ << path; }
    void workbookProblem(bool check, const QString &path, const QString &label, const QString &detail,
                         const QString &explanation);
    void tellSkippedAndProblems(bool check) const;
    void tellLeftOutNames() const;
    void writeReportWorkbook();
    // The file read as a workbook; a refusal is kept as the run's reason to end.
    SpreadsheetWorkbook openWorkbook(const QString &path);

    DataManagerView *view_ = nullptr;
    DBClass *db_ = nullptr;
    QStringList keywords_;
    bool stop_ = false;
    std::shared_ptr<MyRecordset> documents_; // the Documents dynaset of an import run
    int32_t lastDocumentId_ = 0;             // NextDocumentID's counter
    QSet<QString> walked_;                   // folders of the run already walked (canonical)
    QStringList skippedFiles_;
    QStringList problems_;                   // workbooks an import passed over, and why
    QList<QStringList> reportRows_;
    QString reportPath_;
    QString readFailure_;                    // why a file could not be read
    QStringList leftOutNames_;               // export: names of more than 16 parts
    std::function<QDateTime()> clock_;
};
