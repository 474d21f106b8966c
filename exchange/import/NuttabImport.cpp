// The older NUTTAB import's own first step; the rest are the NUTTAB import's.
#include "exchange/import/NuttabImport.h"

#include "session/DBClass.h"

QVector<SteppedRun::Step> NuttabImport::Steps()
{
    return StepsWith([this] { CreateFoodsFolder(); });
}

void NuttabImport::CreateFoodsFolder()
{
    RequireTemplates();
    DBClass &db = run_.Db();
    if (db.FolderExists(QStringLiteral("Foods")))
        return;
    QString name;
    int32_t id = -1;
    db.FolderAddNew(name, id, QStringLiteral("Foods"), true);
}
