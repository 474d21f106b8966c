// The document tests' database opens on both engines with its standard folders.
#include "DocumentDatabase.h"

using namespace DocumentTest;

namespace {

class DocumentDatabaseFixture : public OnBothEngines {};

TEST_P(DocumentDatabaseFixture, OpensWithTheTemplatesFolderAndNoDocuments)
{
    EXPECT_EQ(session().TemplatesFolderID(), ProgramDatabase::TemplatesFolderId);
    EXPECT_EQ(database.Column(QStringLiteral("SELECT Count(*) AS N FROM Documents"), QStringLiteral("N")),
              QStringList{QStringLiteral("0")});
    auto doc = database.NewDocument();
    EXPECT_EQ(doc->db2(), &session());
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentDatabaseFixture, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         EngineParamName);

} // namespace
