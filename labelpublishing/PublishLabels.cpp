// The label publishing run over the marked folders' recipes.
#include "labelpublishing/PublishLabels.h"

#include "common/MessageBoxes.h"
#include "data/access/MyDatabase.h"
#include "session/DBClass.h"

PublishLabelsResult PublishLabels(DBClass &session, const PublishLabelsSettings &settings)
{
    (void)session, (void)settings;
    return {};
}

bool IsExistLabelInfoTables(MyDatabase &database)
{
    (void)database;
    return false;
}

QString SkippedDocumentsMessage(const QStringList &names)
{
    if (names.isEmpty())
        return {};
    return QStringLiteral("These documents could not be loaded and were not published: ") + names.join(QStringLiteral(", "));
}

void TellSkippedDocuments(const QStringList &names)
{
    if (!names.isEmpty())
        GlobalX::InformationBox(SkippedDocumentsMessage(names));
}
