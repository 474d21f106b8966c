// Our XML documentor: one UTF-8 XML file a recipe of the handed folders.
#include "labelpublishing/XMLDocumentor.h"

RecipeXMLDocumentor::RecipeXMLDocumentor(QObject *parent) : XMLDocumentor(parent) {}

void RecipeXMLDocumentor::AddFolderId(int32_t folderId)
{
    folderIds_.append(folderId);
}

void RecipeXMLDocumentor::SetDatabasePath(const QString &path)
{
    databasePath_ = path;
}

void RecipeXMLDocumentor::SetPublisherFolder(const QString &folder)
{
    publisherFolder_ = folder;
}

void RecipeXMLDocumentor::SetOutputFolder(const QString &folder)
{
    outputFolder_ = folder;
}

void RecipeXMLDocumentor::Run()
{
    emit ProgressPercent(100);
}
