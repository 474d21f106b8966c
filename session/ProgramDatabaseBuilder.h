// Program databases made by code from the schema declaration: a new database of
// the current version (what new databases and the shipped templates start
// from), and databases of any older version with the variants older files come
// in, filled with sample content, for the tests and benchmarks of everything
// that opens or upgrades a database.
#pragma once

#include <QString>
#include <cstdint>

class MyDatabase;

namespace ProgramDatabase {

// Forms older files come in besides their version's declared tables.
struct Variants {
    // Versions 3 and 4: Documents has DescriptionA (which becomes IListName).
    bool descriptionA = false;
    // Version 5: Documents has PreparationInstructions as a Memo field.
    bool preparationInstructionsMemo = false;
    // Version 5: the label options table in its first form, without
    // IsShowNIPGridlines, ShowStorageInstructions and StorageInstructionsCase.
    bool olderLabelProperties = false;
    // Versions 7 to 9: a DocumentHistory table beside DocHistory.
    bool documentHistoryTable = false;
    // Versions 3 and 4: Documents already has the version-5 tables and some
    // of its version-5 fields.
    bool partlyVersion5 = false;
};

// The settings record and special folders every database starts with.
constexpr int32_t TemplatesFolderId = 1;
constexpr int32_t DeletedItemsFolderId = 2;
constexpr int32_t MyDocumentsFolderId = 3;
inline constexpr char TemplatesFolderName[] = "Templates";
// Those three folders, each with its id, name and kind.
struct BaseFolder {
    int32_t id;
    const char *name;
    int32_t folderType;
};
extern const BaseFolder BaseFolders[3];
// Writes a folder row of the database's fields (its kind neither published
// nor for labels).
void AddFolder(MyDatabase &database, int32_t id, const QString &name, int32_t folderType);

// Creates a new database file (which must not exist) of that version: its
// tables, its settings record with the version and its rule, and the
// templates, deleted-items and documents folders.
void CreateFile(const QString &path, int version = 19, const Variants &variants = {});
// The same in an open, empty database (a server catalog).
void CreateIn(MyDatabase &database, int version = 19, const Variants &variants = {});

// The standard templates a shipped database offers, with the folders their
// documents go to: "Food Record" (a diet record, the start-up template) and
// "Recipe", "Food" and "Ingredient" (recipes and food products), each with its
// tabs and the food-items grid's columns a new document of it starts with.
struct StandardTemplate {
    int32_t id;
    const char *name;
    int16_t docType;
    const char *itemsCaption; // the caption of the foods or ingredients tab
    int32_t folderId;         // the folder named after the template's documents
    const char *folderName;
};
extern const StandardTemplate StandardTemplates[4];
// The ids a set of the standard templates is written under: the folder that
// keeps template documents (written with them when asked), each template's
// document (in the order of StandardTemplates, the first becoming the start-up
// template) and the folder named after its documents, where 0 leaves the folder
// of that name the database already holds.
struct StandardTemplateIds {
    int32_t templatesFolderId = TemplatesFolderId;
    bool makeTemplatesFolder = false;
    int32_t documentIds[4] = {};
    int32_t folderIds[4] = {};
};
// The ids of StandardTemplates, under which the shipped template holds them.
StandardTemplateIds ShippedTemplateIds();
void AddStandardTemplates(MyDatabase &database, const StandardTemplateIds &ids = ShippedTemplateIds());
// Writes the tabs, or the grid columns, a standard template has for the
// template document of that id.
void AddStandardLayout(MyDatabase &database, int32_t id, const StandardTemplate &t, bool tabs, bool gridColumns);

// Sample content a database of that version can hold: folders with scattered
// ids, documents with food items, measures, overridden nutrients and grid
// columns, and (from version 7) one history row per document.
struct SampleContent {
    int folders = 3;
    int documents = 10;
    int foodsPerDocument = 3;
    int measuresPerDocument = 2;
};
void AddSampleContent(MyDatabase &database, int version, const SampleContent &content = {});

// The id of the sample document number n (from 0) and of sample folder n.
int32_t SampleDocumentId(int n);
int32_t SampleFolderId(int n);

} // namespace ProgramDatabase
