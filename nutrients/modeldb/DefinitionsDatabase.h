// The nutrient definitions database beside the program ("Nutrients.MDB"): where
// it is, how it is opened (read-only, held exclusively, a busy file waited for,
// then the user asked), and the reader that turns its rows into the nutrient
// collection's definitions and label list.
#pragma once

#include "common/CxError.h"
#include "nutrients/model/NutrientDefinitionReader.h"

#include <QString>
#include <memory>

class MyDatabase;

namespace NutrientsDB {

// The file's own name; the seed writes it and the program looks for it.
inline const QString DefinitionsFileName = QStringLiteral("Nutrients.MDB");
// The seed's column that keeps the catalogue's row order; when a definitions
// table has it, both loading queries break ties of display order by it.
inline const QString RowOrderColumn = QStringLiteral("SeqNo");

// "Nutrients.MDB" in the program folder, by exact name first, else by a match
// ignoring letter case; the exact name when neither exists (so that the open
// fails naming the path the user should restore).
QString DefinitionsPath();

// The state of the definitions file at path: the path; its device, inode,
// size, and modification and change times to the nanosecond, which a
// replacement or a change of its permissions alters; and the change counter the
// engine writes into the file's header at every write, as file times can stay
// the same over two writes close together. Two equal states are the same
// content. Empty when the file cannot be read, and for a file written ahead to
// a log, whose header does not count every write.
QString DefinitionsFileState(const QString &path);

// Why the file is opened: loading reads it held exclusively (shared in developer
// mode); copying tries a shared open first in developer mode, then at once an
// exclusive one.
enum class OpenPurpose { Loading, Copying };

// Opens the definitions database read-only. A file held by another user (3051)
// is tried again without a word for 5 seconds; any other failure, and every
// failure after that, asks "Retry" or "Cancel". Null after Cancel, with the
// error of the last attempt in lastError when given.
std::shared_ptr<MyDatabase> OpenDefinitionsDatabase(const QString &path, OpenPurpose purpose,
                                                    CxError *lastError = nullptr);

// The text of the question, also the description of the error that refuses the
// load after Cancel.
QString CannotOpenText(const QString &path, const QString &reason);

// Reads the definitions database: every row with an id below 500 or from 1000
// on, joined with its category, by category display order, then the row's
// display order (then the seed's row order); and the label list, the rows that
// can show in the nutrition panel by label order. After Cancel at the open
// question it raises 75 with CannotOpenText, so a load never ends with an empty
// collection. The file is opened at every load; one held in the state an
// earlier load in this run read it in (a read that met no failed check) gives
// new records holding what that load read, without reading the file again.
class DefinitionsDatabaseReader final : public NutrientDefinitionReader {
public:
    bool ReadDefinitions(const QString &nutpath, NutrientDictionary &definitions, NutList &labelNuts) override;
};

// While one lives, the definitions database a load opens stays open for the
// copy into the program database that follows, whose open of the same file
// takes it over: the file is opened once for both, not twice. One that was not
// taken over is closed when the keeper ends.
class DefinitionsKeptOpen {
public:
    DefinitionsKeptOpen();
    ~DefinitionsKeptOpen();
    DefinitionsKeptOpen(const DefinitionsKeptOpen &) = delete;
    DefinitionsKeptOpen &operator=(const DefinitionsKeptOpen &) = delete;

private:
    friend class DefinitionsDatabaseReader;
    friend std::shared_ptr<MyDatabase> OpenDefinitionsDatabase(const QString &, OpenPurpose, CxError *);
    static DefinitionsKeptOpen *active;
    DefinitionsKeptOpen *previous_ = nullptr;
    QString path_;
    std::shared_ptr<MyDatabase> db_;
};

// Installs a DefinitionsDatabaseReader as the collection's reader unless one is
// installed already.
void InstallDefinitionsReader();

} // namespace NutrientsDB
