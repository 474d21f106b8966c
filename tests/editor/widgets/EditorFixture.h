// A document editor on a form as the main window holds one: the database
// control "DB" over a program database made by code (with the calculator's
// data source and foods), the editor "Doc" bound to it and initialised, the
// user's settings in a folder of the test, and two templates: a recipe
// template and a food-record template.
#pragma once

#include "tests/document/calc/CalcDatabase.h"
#include "tests/editor/EditorTestSupport.h"

#include "common/diagnostics/AppEvents.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/CiboluxCC1.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QApplication>
#include <QTemporaryDir>

namespace EditorTest {

constexpr int32_t kRecipeTemplate = 9001;
constexpr int32_t kDietTemplate = 9002;

class EditorFixture : public CalcTest::CalcDatabase {
protected:
    void SetUp() override
    {
        previousName_ = MainModule::ProgramName();
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        Win32API::SetSettingsFolders(settings_.path() + QStringLiteral("/user"),
                                     settings_.path() + QStringLiteral("/machine"));
        CreateAppEventHub();
        CalcDatabase::SetUp();
        if (HasFatalFailure())
            return;
        AddDocument(kRecipeTemplate, {});
        File(kRecipeTemplate, ProgramDatabase::TemplatesFolderId, QStringLiteral("Recipe"));
        AddDocument(kDietTemplate, {}, {}, 2);
        File(kDietTemplate, ProgramDatabase::TemplatesFolderId, QStringLiteral("Diet"));
        AddTabs(kRecipeTemplate, QStringLiteral("Ingredients"));
        AddTabs(kDietTemplate, QStringLiteral("Foods"));
        Reread();
        form.resize(900, 600);
        MakeEditor();
    }

    void TearDown() override
    {
        delete editor;
        editor = nullptr;
        CalcDatabase::TearDown();
        MainModule::SetProgramName(previousName_);
    }

    void OpenSession() override
    {
        control = new DBCC(&form);
        control->setObjectName(QStringLiteral("DB"));
        control->hide();
        control->SetDatabasePath(database.Address());
        ASSERT_NE(control->DBClass(), nullptr) << database.Boxes().All().toStdString();
    }
    void CloseSession() override
    {
        if (control)
            control->SetDatabasePath(QString());
    }
    DBClass &session() override { return *control->DBClass(); }

    // A new editor on the form: its stored DataSource (none with an empty
    // text), Init, the database control's announcement of its open database
    // (with a DataSource), then placed at the form's size.
    void MakeEditor(const QString &dataSource = QStringLiteral("DB"))
    {
        delete editor;
        editor = new CiboluxCC1(&form);
        editor->setObjectName(QStringLiteral("Doc"));
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DataSource"), dataSource, QString());
        editor->LoadProperties(bag);
        editor->Init();
        if (!dataSource.isEmpty())
            editor->Update(control);
        editor->setGeometry(0, 0, form.width(), form.height());
    }

    // A stored recipe (or, with docType 2, a food record) based on the fixture's
    // template of its kind, in the documents folder.
    void AddStored(int32_t id, const QVector<CalcTest::Row> &rows = {}, int16_t docType = 1,
                   QHash<QString, Variant> fields = {})
    {
        fields.insert(QStringLiteral("BasedOnTemplateID"), docType == 2 ? kDietTemplate : kRecipeTemplate);
        AddDocument(id, rows, fields, docType);
        File(id, ProgramDatabase::MyDocumentsFolderId);
    }

    // A template's tab captions and visibility, as a database's templates carry
    // them: every pane shown, pane 1 named for the kind of document.
    void AddTabs(int32_t templateId, const QString &itemsCaption)
    {
        const QStringList captions{QStringLiteral("General"), itemsCaption,           QStringLiteral("Method"),
                                   QStringLiteral("Overrides"), QStringLiteral("Measures"), QStringLiteral("Goals"),
                                   QStringLiteral("Description"), QStringLiteral("Notes"), QStringLiteral("Advanced")};
        for (int16_t i = 0; i < captions.size(); ++i)
            database.Execute(QStringLiteral("INSERT INTO DocTabs (Id, SeqNo, Caption, TabID, isvisible) "
                                            "VALUES (?, ?, ?, ?, ?)"),
                             {templateId, i, captions[i], i, true});
    }

    // Opens the document in the editor as the main window does, and checks
    // that it opened.
    void Open(int32_t id, bool isnew = false)
    {
        editor->OpenDoc(id, isnew);
        ASSERT_TRUE(isnew ? editor->isnew() : editor->docid() == id) << id << database.Boxes().All().toStdString();
    }

    // Moves a stored document into a folder under a name (AddDocument files
    // every document as "Document <id>" in folder 1).
    void File(int32_t id, int32_t folderId, const QString &name = QString())
    {
        database.Execute(QStringLiteral("UPDATE Documents SET FolderId = ? WHERE ID = ?"), {folderId, id});
        if (!name.isEmpty())
            database.Execute(QStringLiteral("UPDATE Documents SET Name = ? WHERE ID = ?"), {name, id});
    }

    DocumentControl *doc() const { return editor->Doc(); }

    QWidget form;
    DBCC *control = nullptr;
    CiboluxCC1 *editor = nullptr;

private:
    QTemporaryDir settings_;
    QString previousName_;
};

} // namespace EditorTest
