// A program database for the dietary-history interview's tests: a copy of the
// standard template with the wizard template "@Diet history" and its checklist
// rows in DocChecklistNodesC (Bread K1 with White K2 and Wholemeal K3, Milk
// K4), a diet record made from it, a session on the file, documents opened
// through it, and any table read back as texts.
#pragma once

#include "tests/common/PrintQString.h"
#include "tests/data/access/DatabaseFixtures.h"
#include "tests/session/SessionTestSupport.h"

#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "document/DocumentClass.h"
#include "interview/dietaryhistory/AnswerSummary.h"
#include "interview/dietaryhistory/DietHistoryTables.h"
#include "interview/dietaryhistory/MealChecklist.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace DietHistoryTest {

constexpr int32_t kWizardTemplate = 900; // "@Diet history", in the templates folder
constexpr int32_t kRecord = 1000;        // "Jo Citizen", a diet record made from it

// One DocChecklistNodesC row; a Null parent or additions id is an empty Variant.
struct TemplateRow {
    int32_t seqNo;
    QString name;
    int16_t level;
    int32_t nodeId;
    Variant parentId = Variant::Null();
    Variant additionsId = Variant::Null();
};

inline const QVector<TemplateRow> &StandardChecklist()
{
    static const QVector<TemplateRow> rows = {
        {1, QStringLiteral("Bread"), 0, 1},
        {2, QStringLiteral("White"), 1, 2, Variant(int32_t(1))},
        {3, QStringLiteral("Wholemeal"), 1, 3, Variant(int32_t(1))},
        {4, QStringLiteral("Milk"), 0, 4, Variant::Null(), Variant(int32_t(7))},
    };
    return rows;
}

class DietHistoryDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        ASSERT_TRUE(QFile::copy(shipped, Path()));
        QFile(Path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            auto db = DAODBEngine::OpenDatabase(Path(), false, false, false, false);
            ProgramSchema::CreateTable(*db, DietHistoryTables::ChecklistNodesTable());
            db->CloseDB();
        }
        AddDocument(kWizardTemplate, QStringLiteral("@Diet history"), ProgramDatabase::TemplatesFolderId,
                    Variant::Null());
        AddDocument(kRecord, QStringLiteral("Jo Citizen"), ProgramDatabase::MyDocumentsFolderId,
                    Variant(kWizardTemplate));
        AddChecklist(kWizardTemplate, StandardChecklist());
    }
    void TearDown() override
    {
        documents_.clear();
        if (session_ && session_->DB())
            session_->CloseDB();
    }

    QString Path() const { return folder.Path(QStringLiteral("Diet history.CXB")); }

    void Execute(const QString &sql, const QVector<Variant> &values = {})
    {
        auto db = DAODBEngine::OpenDatabase(Path(), false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }

    void AddDocument(int32_t id, const QString &name, int32_t folderId, const Variant &templateId,
                     int16_t docType = 2)
    {
        Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {Variant(id), Variant(name), Variant(folderId), templateId, Variant(docType)});
    }

    void AddChecklist(int32_t templateId, const QVector<TemplateRow> &rows)
    {
        for (const TemplateRow &row : rows)
            Execute(QStringLiteral("INSERT INTO DocChecklistNodesC (DocID, SeqNo, Name, level, NodeID, "
                                   "ParentNodeID, AdditionsID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {Variant(templateId), Variant(row.seqNo), Variant(row.name), Variant(row.level),
                     Variant(row.nodeId), row.parentId, row.additionsId});
    }

    // Opens the session (again, when it is open).
    DBClass &Open()
    {
        documents_.clear();
        if (session_ && session_->DB())
            session_->CloseDB();
        session_ = std::make_shared<DBClass>();
        session_->OpenDB2(Path());
        EXPECT_FALSE(session_->iserror()) << boxes.All().toStdString();
        return *session_;
    }
    DBClass &session() { return *session_; }

    // A document of the open session, opened from its row (or new from it).
    DocumentClass &Document(int32_t id, bool isnew = false)
    {
        auto doc = std::make_unique<DocumentClass>();
        doc->SetDB2(session_);
        bool success = false;
        doc->OpenDoc(id, isnew, true, success);
        EXPECT_TRUE(success) << id;
        documents_.push_back(std::move(doc));
        return *documents_.back();
    }
    // A document bound to the session that records no template.
    DocumentClass &DocumentWithoutTemplate()
    {
        auto doc = std::make_unique<DocumentClass>();
        doc->SetDB2(session_);
        documents_.push_back(std::move(doc));
        return *documents_.back();
    }

    // Each row of the query as its columns' texts joined by "|" ("" for Null).
    QStringList Rows(const QString &sql)
    {
        return Fixtures::QueryRows(Path(), sql);
    }

    SessionTest::Folder folder;
    SessionTest::Boxes boxes;

private:
    std::shared_ptr<DBClass> session_;
    std::vector<std::unique_ptr<DocumentClass>> documents_;
};

// One meal page's checklist and summary, wired as the page wires them.
struct MealPanes {
    MealChecklist checklist;
    AnswerSummary summary;
    MealPanes(DocumentClass &doc, const QString &meal)
    {
        checklist.Init(&doc, meal);
        summary.setTIVENChecklist(&checklist);
        summary.LoadData();
    }
};

} // namespace DietHistoryTest
