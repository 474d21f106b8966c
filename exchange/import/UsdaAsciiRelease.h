// A USDA Standard Reference release in its ASCII form, loaded for the importer:
// the four tables it reads (food groups, foods, nutrient values, household
// measures) go into a new database file in the per-user temporary folder, which
// the import steps query like the release's Access form. The file goes with the
// object.
#pragma once

#include "data/access/JetValues.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class MyDatabase;
class QIODevice;

namespace UsdaAscii {

// Error numbers: a table file that is not there, one that holds no line, and
// one that is not in the release's shape (the description names the file and
// the line).
constexpr int32_t MissingFileNumber = 53;
constexpr int32_t EmptyFileNumber = 62;
constexpr int32_t BadFormatNumber = 3274;

enum class ColumnKind {
    Text,   // between "~"
    Code,   // between "~", digits only, kept as text: the import turns it into a number
    Whole,  // unquoted digits
    Real,   // unquoted digits with perhaps a point: whole ones kept whole
    Single, // a Real the import stores in single precision, so within its range
    Date    // unquoted "mm/yyyy", kept as text
};

struct Column {
    const char *name;
    ColumnKind kind;
    int size; // characters of a text column, digits of a code
    // A code or value the import cannot go without (the rest may be empty):
    // the codes that key a row, the values it stores and the names it gives
    // folders and foods (which blanks alone do not make).
    bool required = false;
};

// The longest line, in bytes without its line end, that a table may hold.
// The longest line of any table of SR28 is a food description of 342 bytes;
// every text field of FOOD_DES filled to its width, each character taking
// three bytes of UTF-8, takes about 2,000. A line longer than this is
// no release's, and is refused once this much of it is read.
constexpr qsizetype MaxLineBytes = 64 * 1024;

struct Table {
    const char *name; // the table the importer queries
    const char *file; // its file in the release
    QVector<Column> columns;
};

// The four tables in the order they are loaded.
const QVector<Table> &Tables();
const Table &TableNamed(const QString &name);

// A first read of a table file, line by line: whether it holds anything but
// blanks, and whether it is UTF-8 (else it is Windows-1252, the releases' own).
// A line longer than MaxLineBytes raises BadFormatNumber naming `fileName` and
// the line.
struct Survey {
    bool blank = true;
    bool utf8 = true;
};
Survey SurveyTable(QIODevice &file, const QString &fileName);

// Reads one table file from where `file` stands, in the encoding its survey
// found: "^" between fields, "~" around text, CR LF after each line but perhaps
// the last, an empty field Null. Each line is handed over as the stored values
// of its columns. A line not in the table's shape, longer than MaxLineBytes,
// without a required field (or a required text of blanks only), with a code or
// number that does not hold its kind, or with a character in a field that does
// not show as itself (NameRules::FirstUnshownCharacter) raises BadFormatNumber naming
// `fileName` and the line. No more of the file is held at once than about
// twice MaxLineBytes.
void ReadTable(QIODevice &file, const Survey &survey, const Table &table, const QString &fileName,
               const std::function<void(const QVector<JetValues::Stored> &)> &row);
// The same for a file's bytes, surveyed first.
void ReadTable(const QByteArray &bytes, const Table &table, const QString &fileName,
               const std::function<void(const QVector<JetValues::Stored> &)> &row);

} // namespace UsdaAscii

class UsdaAsciiRelease {
public:
    // Loads the release in `folder` (the folder of its FOOD_DES.txt; each table
    // file by its exact name, else by a case-insensitive match). A missing or
    // misshapen file, or one without a line, raises a CxError naming it and
    // leaves no file behind.
    explicit UsdaAsciiRelease(const QString &folder);
    ~UsdaAsciiRelease();
    UsdaAsciiRelease(const UsdaAsciiRelease &) = delete;
    UsdaAsciiRelease &operator=(const UsdaAsciiRelease &) = delete;

    // The loaded tables, open read-only: FD_Group, FOOD_DES, NUT_DATA, Weight.
    std::shared_ptr<MyDatabase> Database() const { return database_; }
    // The temporary file the tables were loaded into, named after the release's
    // folder (so the import calls its source by that name).
    QString DatabasePath() const { return path_; }
    QString Folder() const { return folder_; }

    // Closes the tables and removes their file (also done when the object goes).
    void Close();

private:
    void removeScratch();

    QString folder_;
    QString path_;
    QString scratch_; // the folder made for the file
    std::shared_ptr<MyDatabase> database_;
};
