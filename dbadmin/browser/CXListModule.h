// Fills a list with one kind of object: template files, reference-values files,
// the installed data sources, the open database's folders or its templates.
// Folder lists are merged in place, so unchanged items keep their ticks and the
// current item; data-source ticks hidden by a filter are handed back to be kept.
#pragma once

#include "common/KeyedCollection.h"

#include <QString>
#include <cstdint>

class DBClass;
class ObjectListControl;

namespace CXListModule {

// Data-source id (decimal text) to id: the ticked sources that are not shown.
using RememberedTicks = KeyedCollection<int32_t>;

// The kinds of FillList.
enum ObjectType : int32_t {
    TemplateFiles = 0,
    ReferenceFiles = 1,
    InstalledDataSources = 3,
    Folders = 4,
    AllFolders = 5,
    FoldersWithHidden = 6,
    NutrientFiles = 7,
    AllTemplates = 8,
    RecipeTemplates = 9,
};

// Fills the list with the kind objectType; db may be null. rememberedTicks and
// country serve kind 3 only (rememberedTicks may be null there: nothing kept).
// An unknown kind reports the assertion "CXL98981" and leaves the list empty.
void FillList(ObjectListControl &list, int32_t objectType, DBClass *db, RememberedTicks *rememberedTicks,
              int32_t country);
// The installed data sources the database may offer, ticks carried over by id;
// rememberedTicks is replaced by the ticked ids that are not shown.
void FillDataSourceList(ObjectListControl &listBox, DBClass *db, RememberedTicks *rememberedTicks, int32_t country);
// Merges the open database's folders (ordered by name) into the list from the
// first item that differs; item data is the folder id.
void FillListWithFolders(ObjectListControl &list, DBClass *db, bool allFolders, bool includeHidden);
// The ".MVBT" then the ".CXT" files of the templates folder, each base name once.
void FillListWithTemplateFiles(ObjectListControl &list);
// The base names of the folder's plain files matching the wildcard pattern.
void AddFilesToList(ObjectListControl &list, const QString &folder, const QString &pattern, bool allowDuplicates);
// Some item's text equals the text, letter case ignored.
bool IsInList(const ObjectListControl &list, const QString &text);
// "USA", "PAC", "MAL", "AUS", "NZL" for the dialling codes that have one, else "OTH".
QString CountryAbbreviation(int32_t code);

} // namespace CXListModule
