// A current program database made by code for the tests of the session's
// content members: the standard folders, documents written row by row with raw
// statements, and a session opened on it.
#pragma once

#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

namespace SessionTest {

class DatabaseWithDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session loads its nutrients from the program folder: this run's
        // own, whatever an earlier test pointed the program folder at.
        const QString program = SandboxEnvironment::Root() + QStringLiteral("/program");
        GlobalX::SetProgramFolderOverride(program);
        if (!QFileInfo::exists(program + QStringLiteral("/Nutrients.MDB")))
            QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"), program + QStringLiteral("/Nutrients.MDB"));
        path_ = folder_.Path(QStringLiteral("Foods.CXB"));
        MakeDatabase(path_, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    }

    // Runs statements on the file through a connection of its own.
    void execute(const QStringList &statements, const QVector<Variant> &values = {})
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        for (const QString &sql : statements)
            db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }
    void execute(const QString &sql, const QVector<Variant> &values = {}) { execute(QStringList{sql}, values); }

    void addFolder(int32_t id, const QString &name)
    {
        execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES (?, ?, 0, False)"),
                {Variant(id), Variant(name)});
    }
    // A document (DocType 1) in a folder, based on a template or none (Null).
    void addDocument(int32_t id, const QString &name, int32_t folder, const Variant &templateId,
                     const Variant &icon = Variant::Null(), int16_t docType = 1)
    {
        execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Icon, Name, DocType) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {Variant(id), Variant(folder), templateId, icon, Variant(name), Variant(docType)});
    }
    void addTemplate(int32_t id, const QString &name, int32_t icon)
    {
        addDocument(id, name, ProgramDatabase::TemplatesFolderId, Variant::Null(), Variant(icon));
    }

    QStringList column(const QString &sql, const QString &field) { return Column(path_, sql, field); }

    void open()
    {
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    }

    Folder folder_;
    QString path_;
    Boxes boxes_;
    DBClass session_;
};

} // namespace SessionTest
