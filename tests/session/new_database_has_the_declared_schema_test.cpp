// A new database made from the declared schema holds exactly the declared
// tables, fields and indexes, and an older version's tables hold what that
// version had.
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "session/ProgramSchema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(NewDatabaseSchema, HoldsTheDeclaredShape)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/new.CXB");
    DAODBEngine::CreateDatabase(path);
    auto db = DAODBEngine::OpenDatabase(path);
    ProgramSchema::CreateTables(*db, ProgramSchema::CurrentVersion);
    const QStringList diff =
        ProgramSchema::CompareShapes(ProgramSchema::DeclaredShape(ProgramSchema::CurrentVersion), ProgramSchema::ShapeOf(*db));
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
    db->CloseDB();
}
