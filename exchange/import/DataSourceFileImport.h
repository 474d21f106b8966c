// The import of a published data-source file: every food becomes a document on
// the database's food template, in a new folder named after the data source
// ("Superceded" for the foods the file hides), holding its values per 100 g with
// a note of their origin, its measures and ingredient-list texts. The foods refer
// to no other database's documents, so nothing here gathers or renumbers any.
#pragma once

#include "common/Variant.h"
#include "exchange/import/SteppedRun.h"
#include "values/NutVal.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <span>

class DocumentClass;
class cxsdrv;

class DataSourceFileImport {
public:
    // The run and the reader outlive this object; the reader holds the file
    // opened with every food record read (OpenReader).
    DataSourceFileImport(SteppedRun &run, cxsdrv &reader);

    // Opens the file at path into the reader, every food record at once, and
    // gives the data source's name for the closing message. False when the file
    // cannot be read (its error shown here) or when the reader refused it as
    // made by an earlier version (the reader showed why): the dialog then runs
    // no steps. Run on such a reader anyway, the first step stops the run
    // without a further message.
    static bool OpenReader(cxsdrv &reader, const QString &path, QString &sourceName);

    // "Creating folders" then "Importing documents".
    QVector<SteppedRun::Step> Steps();

    // ---- The steps
    // The data source's own folder and the folder of the foods it hides. A
    // data-source name NameRules::WhyNotAnImportedName refuses stops the run.
    void CreateFolders();
    // One document per food, or the template's absence shown and the run
    // stopped; a food name that rule refuses stops the run before the first.
    void ImportDocuments();

    // ---- What the steps are made of
    // Every food's name taken by that rule, else the refusal naming the food
    // by its id, and the file.
    void RequireShownFoodNames();
    // A new folder named after the data source (numbered when the name is taken).
    int32_t CreateDataSourceFolder();
    // The first of "food", "_food", "raw material", "recipe" in the templates
    // folder, or -1.
    int32_t FoodTemplateDocID();
    // A new document of the open database from the template; null when the
    // template cannot be opened as a new document.
    std::unique_ptr<DocumentClass> CreateDoc(int32_t templateId);
    // Makes and saves one document per food of the reader.
    void ImportDoc(int32_t dataSourceFolderId, int32_t supercededFolderId, int32_t templateId);
    // The document's own values from the values of 100 g of food F by id: one
    // entry per known value or status code, in id order, the weight (id 0)
    // first, each rounded to three decimals and noted "copied from " + name +
    // ":" + F.
    static Variant OverridesFrom(std::span<const NutVal> per100g, const QString &dataSourceName, int32_t foodId);

    // The folders of the first step (-1 before it ran).
    int32_t DataSourceFolderID() const { return dataSourceFolderId_; }
    int32_t SupercededFolderID() const { return supercededFolderId_; }

    static QString MissingTemplateText() { return QStringLiteral("REquired template is missing: food"); }
    static QString IdInUseText(const QString &docName, int32_t foodId);

private:
    SteppedRun &run_;
    cxsdrv &reader_;
    int32_t dataSourceFolderId_ = -1;
    int32_t supercededFolderId_ = -1;
};
