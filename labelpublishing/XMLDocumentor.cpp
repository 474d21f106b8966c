// Our XML documentor: one UTF-8 XML file a recipe of the handed folders, named
// after its document id, holding the label texts and panel lines as the
// program database's label tables hold them (the publisher refreshes them
// first). Each file is written beside its place and renamed into it.
#include "labelpublishing/XMLDocumentor.h"

#include "common/CxError.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"

#include <QDir>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

// The label texts of a cx_labels row, in the table's order.
const char *const kLabelTexts[] = {"RefID", "RefID2", "LabelName", "ServeSize", "ServesPerPack",
                                   "IngredientStatement", "StorageInstructions", "AdvisoryStatements",
                                   "ContainsAllergensStatement", "ContaminantsStatement", "Description", "Footer",
                                   "PreparationInstructions"};

QString text(MyRecordset &rs, const QString &column)
{
    if (!GlobalDBFunctions::RecordsetFieldExists(rs, column))
        return {};
    return GlobalDBFunctions::FieldString(*rs.Fields()->Item(Variant(column)), QString());
}

} // namespace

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
    written_.clear();
    if (outputFolder_.isEmpty() || !QDir(outputFolder_).exists())
        throw CxError(76, QStringLiteral("Path not found: ") + outputFolder_, QStringLiteral("XMLDocumentor"));
    emit ProgressDescription(QStringLiteral("Reading label information..."));
    emit ProgressPercent(0);
    if (folderIds_.isEmpty()) {
        emit ProgressPercent(100);
        return;
    }
    auto database = DAODBEngine::OpenDatabase(databasePath_);
    QStringList ids;
    for (int32_t id : folderIds_)
        ids << QString::number(id);
    auto recipes = database->OpenRecordset(
        QStringLiteral("SELECT l.*, d.FolderId AS FolderID FROM cx_labels AS l, Documents AS d WHERE l.DocID=d.ID "
                       "AND d.FolderId IN (") +
            ids.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY l.DocName, l.DocID;"),
        4);
    if (!recipes->EOF_()) {
        recipes->MoveLAst();
        recipes->MoveFirst();
    }
    const int32_t count = recipes->RecordCount();
    auto lines = database->OpenRecordset(QStringLiteral("SELECT * FROM cx_labelnutrients ORDER BY DocID, SeqNo;"), 2);
    int32_t done = 0;
    while (!recipes->EOF_()) {
        const int32_t docId = recipes->Fields()->Item(Variant(QStringLiteral("DocID")))->value().ToInt32();
        const QString name = text(*recipes, QStringLiteral("DocName"));
        emit ProgressDescription(name);
        const QString path = QDir(outputFolder_).filePath(QString::number(docId) + QStringLiteral(".xml"));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw CxError(75, file.errorString(), QStringLiteral("XMLDocumentor"));
        QXmlStreamWriter xml(&file);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("recipe"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(docId));
        xml.writeAttribute(QStringLiteral("name"), name);
        xml.writeAttribute(QStringLiteral("folder"), text(*recipes, QStringLiteral("Folder")));
        xml.writeStartElement(QStringLiteral("label"));
        for (const char *column : kLabelTexts) {
            const QString value = text(*recipes, QString::fromLatin1(column));
            if (!value.isEmpty())
                xml.writeTextElement(QString::fromLatin1(column), value);
        }
        xml.writeEndElement();
        const bool per100ml = GlobalDBFunctions::FieldBoolean(
            *recipes->Fields()->Item(Variant(QStringLiteral("IsPer100ML"))), false);
        xml.writeStartElement(QStringLiteral("panel"));
        xml.writeAttribute(QStringLiteral("per100ml"), per100ml ? QStringLiteral("true") : QStringLiteral("false"));
        lines->FindFirst(QStringLiteral("DocID=") + QString::number(docId));
        while (!lines->NoMatch() && !lines->EOF_() &&
               lines->Fields()->Item(Variant(QStringLiteral("DocID")))->value().ToInt32() == docId) {
            xml.writeStartElement(QStringLiteral("line"));
            xml.writeAttribute(QStringLiteral("seq"),
                               QString::number(lines->Fields()->Item(Variant(QStringLiteral("SeqNo")))->value().ToInt32()));
            xml.writeAttribute(QStringLiteral("name"), text(*lines, QStringLiteral("NutrientName")));
            const std::pair<const char *, const char *> values[] = {{"perServe", "PerServe"},
                                                                     {"per100g", "Per100g"},
                                                                     {"per100ml", "Per100ml"},
                                                                     {"dailyIntake", "DailyIntakePercent"}};
            for (const auto &[attribute, column] : values) {
                const QString value = text(*lines, QString::fromLatin1(column));
                if (!value.isEmpty())
                    xml.writeAttribute(QString::fromLatin1(attribute), value);
            }
            xml.writeEndElement();
            lines->MoveNext();
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        if (!file.commit())
            throw CxError(75, file.errorString(), QStringLiteral("XMLDocumentor"));
        written_ << path;
        ++done;
        emit ProgressPercent(count > 0 ? done * 100 / count : 100);
        recipes->MoveNext();
    }
    recipes->CloseRS();
    lines->CloseRS();
    database->CloseDB();
    emit ProgressPercent(100);
}
