// A food-description database for the keyword save's tests: "FDD Words.CXB"
// made from the standard template (templates "Recipe" and "Food", the folder
// "Foods"), documents and folders added by code before the session opens, a
// keyword grid filled by hand the way the grid loads it (row data the id,
// columns 1 to 6, terms from 7, strike-through for deleted, 100 spare rows),
// a fixed clock for the change log, and tables and logs read back as texts.
#pragma once

#include "tests/data/access/DatabaseFixtures.h"
#include "tests/session/SessionTestSupport.h"

#include "common/Cp1252.h"
#include "common/TextConversions.h"
#include "curation/keywords/KeywordChangeLog.h"
#include "curation/keywords/KeywordGridRows.h"
#include "curation/keywords/KeywordSave.h"
#include "data/access/DAODBEngine.h"
#include "data/access/Workspace.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"
#include "ui/grid/GridModel.h"

#include <QDateTime>
#include <QFile>
#include <QVector>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace KeywordSaveTest {

constexpr int32_t kFoodsFolder = 6;    // "Foods" of the standard template
constexpr int32_t kRecipeTemplate = 11; // "Recipe"
constexpr int32_t kFoodTemplate = 12;   // "Food"

struct KsDoc {
    QString name;
    QString description = {};
    bool published = false;
    int32_t folder = kFoodsFolder;
};

// Each row of the query on that file as its columns' texts joined by "|" ("" for
// Null), read on a connection of its own.
inline QStringList KsQueryRows(const QString &path, const QString &sql)
{
    return Fixtures::QueryRows(path, sql);
}

class KeywordSaveDatabase : public ::testing::Test {
public:
    void SetUp() override
    {
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        ASSERT_TRUE(QFile::copy(shipped, DbPath()));
        QFile(DbPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        previousClock_ = KeywordChangeLog::SetClock([] { return FixedNow(); });
    }
    void TearDown() override
    {
        KeywordChangeLog::SetClock(previousClock_);
        if (session_ && session_->DB())
            session_->CloseDB();
    }

    static QDateTime FixedNow() { return QDateTime(QDate(2024, 5, 6), QTime(14, 30, 15)); }
    static QString FixedNowText() { return QStringLiteral("2024-05-06T14:30:15"); }
    QString DbPath() const { return folder.Path(QStringLiteral("FDD Words.CXB")); }
    static QString DbName() { return QStringLiteral("FDD Words"); }
    QString LogFolder() const { return folder.Path(QStringLiteral("ChangeLogs")); }
    QString KeywordLog() const
    {
        QString name = keyword;
        name.replace(QLatin1Char('/'), QLatin1Char('-'));
        return LogFolder() + QLatin1Char('/') + name + QLatin1Char('_') + DbName() + QStringLiteral("_Log.txt");
    }
    QString MasterLog() const { return LogFolder() + QLatin1Char('/') + DbName() + QStringLiteral("__Master_Log.txt"); }

    // ---- Content written before the session opens
    void Raw(const QString &sql, const QVector<Variant> &values = {})
    {
        auto db = DAODBEngine::OpenDatabase(DbPath(), false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }
    int32_t AddDoc(const KsDoc &doc)
    {
        const int32_t id = nextDocId_++;
        Raw(QStringLiteral("INSERT INTO Documents (ID, Name, Description, FolderID, BasedOnTemplateID, DocType, "
                           "IsPublished, IsIncrementalPublish, Icon) VALUES (?, ?, ?, ?, ?, 1, ?, 0, 1)"),
            {Variant(id), Variant(doc.name), doc.description.isEmpty() ? Variant::Null() : Variant(doc.description),
             Variant(doc.folder), Variant(kFoodTemplate), Variant(doc.published)});
        return id;
    }
    int32_t AddFolder(const QString &name)
    {
        const int32_t id = nextFolderId_++;
        Raw(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (?, ?, 0)"),
            {Variant(id), Variant(name)});
        return id;
    }
    // An ingredient row, which a copy of the document carries with it.
    void AddFoodRow(int32_t docId, const QString &foodName)
    {
        Raw(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, 1, ?, '1g')"),
            {Variant(docId), Variant(foodName)});
    }
    // The second database of the tests: the templates folder without "Recipe".
    void DropRecipeTemplate()
    {
        Raw(QStringLiteral("DELETE FROM DocTabs WHERE ID=") + QString::number(kRecipeTemplate));
        Raw(QStringLiteral("DELETE FROM Documents WHERE ID=") + QString::number(kRecipeTemplate));
    }

    DBClass &Open()
    {
        session_ = std::make_shared<DBClass>();
        session_->OpenDB2(DbPath());
        EXPECT_FALSE(session_->iserror()) << boxes.All().toStdString();
        return *session_;
    }
    DBClass &session() { return *session_; }

    // ---- The grid, filled as loading fills it
    // One row a document, in the order given, then the spare rows.
    void LoadRows(const QVector<int32_t> &ids)
    {
        int32_t terms = 0;
        for (int32_t id : ids)
            terms = std::max(terms, static_cast<int32_t>(session_->DocName(id).split(QLatin1Char(',')).size()));
        grid.SetRows(0);
        grid.SetCols(std::max(KeywordGridColumns::MinimumCols, KeywordGridColumns::FirstTerm + terms));
        grid.SetRows(1 + static_cast<int32_t>(ids.size()) + KeywordGridColumns::SpareRows);
        const QStringList captions{QString(),
                                   QStringLiteral("ID"),
                                   QStringLiteral("Name"),
                                   QStringLiteral("Additions"),
                                   QStringLiteral("mapto"),
                                   QStringLiteral("sourceid"),
                                   QStringLiteral("Questions")};
        for (int32_t c = 0; c < grid.Cols(); ++c) {
            const int32_t term = c - KeywordGridColumns::FirstTerm + 1;
            grid.SetTextMatrix(0, c, c < captions.size() ? captions[c] : QStringLiteral("Term %1").arg(term));
        }
        for (qsizetype i = 0; i < ids.size(); ++i) {
            const int32_t row = static_cast<int32_t>(i) + 1;
            const int32_t id = ids[i];
            const QString name = session_->DocName(id);
            grid.SetTextMatrix(row, KeywordGridColumns::SourceDocId, QString::number(id));
            grid.SetTextMatrix(row, KeywordGridColumns::LoadedName, name);
            grid.SetTextMatrix(row, KeywordGridColumns::Description, session_->DocDescription(id));
            SetTerms(row, name.split(QLatin1Char(',')));
            grid.SetRowData(row, Variant(id));
        }
        firstSpareRow_ = 1 + static_cast<int32_t>(ids.size());
    }
    int32_t FirstSpareRow() const { return firstSpareRow_; }
    // The row's term cells become these, the rest emptied.
    void SetTerms(int32_t row, const QStringList &terms)
    {
        for (int32_t c = KeywordGridColumns::FirstTerm; c < grid.Cols(); ++c) {
            const qsizetype t = c - KeywordGridColumns::FirstTerm;
            grid.SetTextMatrix(row, c, t < terms.size() ? terms[t] : QString());
        }
    }
    void SetDescription(int32_t row, const QString &text)
    {
        grid.SetTextMatrix(row, KeywordGridColumns::Description, text);
    }
    void MarkDeleted(int32_t row) { grid.SetRangeFontStrikethru(row, 0, row, grid.Cols() - 1, true); }
    // Copy Row: the row's texts as a new row below it, without a document link.
    int32_t CopyRow(int32_t row)
    {
        QStringList texts;
        for (int32_t c = 0; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(row, c);
        grid.AddItem(texts.join(QLatin1Char('\t')), row + 1);
        ++firstSpareRow_;
        return row + 1;
    }
    // Every row's document link and column 1, for comparing the grid before and after.
    QStringList Links() const
    {
        QStringList out;
        for (int32_t row = 1; row < grid.Rows(); ++row)
            out << QString::number(KeywordGridRows::RowDocId(grid, row)) + QLatin1Char('|') +
                       grid.TextMatrix(row, KeywordGridColumns::SourceDocId);
        return out;
    }

    // The save as the grid's host runs it, the comment given by the script.
    bool Save(const QString &comment = QStringLiteral("tidy"))
    {
        return KeywordSave::SaveChanges(*session_, grid, keyword, [this, comment] {
            ++asks;
            return comment;
        });
    }

    // ---- Reading back
    QStringList Rows(const QString &sql) const { return KsQueryRows(DbPath(), sql); }
    QStringList ChangeRows() const
    {
        return Rows(QStringLiteral("SELECT Action, Comment, DocID, DocName, OldDocID, OldDocName, NewQ, OldQ, "
                                   "FolderName FROM FDDEditChanges"));
    }
    // Name, folder and description of a document as stored.
    QString Stored(int32_t id) const
    {
        const QStringList rows = Rows(QStringLiteral("SELECT d.Name, f.Name, d.Description FROM Documents AS d, "
                                                     "Folders AS f WHERE d.FolderID=f.ID AND d.ID=") +
                                      QString::number(id));
        return rows.isEmpty() ? QStringLiteral("<none>") : rows.first();
    }
    // Every document and folder as stored, for comparing before and after a save.
    QStringList Everything() const
    {
        return Rows(QStringLiteral("SELECT ID, Name, FolderID, Description, BasedOnTemplateID FROM Documents "
                                   "ORDER BY ID")) +
               Rows(QStringLiteral("SELECT ID, Name FROM Folders ORDER BY ID")) +
               Rows(QStringLiteral("SELECT Id, SeqNo, FoodName FROM DocFoods ORDER BY Id, SeqNo"));
    }
    // A log's lines, decoded from Windows-1252; each must end with CR LF.
    static QStringList LogLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no file>")};
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList lines = Cp1252::Decode(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) << line.toStdString();
        return lines;
    }
    static QString Rule(char c) { return QString(49, QLatin1Char(c)); }
    // The lines the keyword log's entry opens with for this run's comment.
    static QStringList KeywordHead(const QString &comment = QStringLiteral("tidy"))
    {
        return {Rule('='), QStringLiteral("Date: ") + FixedNowText(), Rule('-'), comment, Rule('=')};
    }
    QStringList MasterHead(const QString &comment = QStringLiteral("tidy")) const
    {
        return {Rule('='), QStringLiteral("KeyWord: ") + keyword, QStringLiteral("Date: ") + FixedNowText(),
                Rule('-'), comment, Rule('=')};
    }
    static bool NoTransactionOpen(DBClass &db) { return Workspace::Level() == 0 && db.DB()->TransactionDepth() == 0; }

    SessionTest::Folder folder;
    SessionTest::Boxes boxes;
    GridModel grid;
    QString keyword = QStringLiteral("Bread");
    int asks = 0;

private:
    std::shared_ptr<DBClass> session_;
    std::function<QDateTime()> previousClock_;
    int32_t nextDocId_ = 5000;
    int32_t nextFolderId_ = 900;
    int32_t firstSpareRow_ = 1;
};

} // namespace KeywordSaveTest
