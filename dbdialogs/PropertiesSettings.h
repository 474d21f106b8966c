// The window-free rules of the database properties dialog: the validation that
// runs before every save, the size and date texts of the General page, the
// Type list, the ordered write of the Properties record and the scope that
// holds the save's one transaction.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class MyDatabase;

// The values the validation looks at; each page fills what it owns.
struct PropertiesValidationInput {
    QString startUpTemplateText;    // General
    QString referenceSourceText;    // Advanced
    bool createLocalCopies = false; // Local Copies
    QString localFolderText;
    QString localTemplateText;
};

// The columns of the one-row Properties record the pages fill. A null QVariant
// stores Null.
using PropertiesFields = std::map<QString, QVariant>;

struct ValidationFailure {
    QString message;
    int32_t tab = 1; // the position of the page the user is sent to
};

// The first failing check. The reference source is checked only where the
// dialog shows the page that chooses it: without that page the user could
// never mend it and no save would ever pass.
std::optional<ValidationFailure> ValidateSettings(const PropertiesValidationInput &input, bool referencePageShown);

// "1,235 Kb" for 1,234,567 bytes: whole kilobytes of 1000 bytes, the locale's
// thousands separator, no digits for less than half a kilobyte.
QString FileSizeText(int64_t bytes, const QLocale &locale);
// The locale's long date, a blank and its long time; empty for an invalid time.
QString LastModifiedText(const QDateTime &when, const QLocale &locale);

struct EditionItem {
    int32_t code = 0;
    QString text;
};
// Codes 1 to 4, and 0 added when the database's own code is none of them.
std::vector<EditionItem> EditionItems(int32_t databaseCode);

// The Properties columns in the order the save writes them.
const std::vector<QString> &PropertiesColumnOrder();

// Writes the given columns into the first Properties record, in the fixed
// order; text is right-trimmed, stored as Null when empty and cut to the
// column's size. Throws when the record is missing or the engine fails.
void WritePropertiesFields(MyDatabase &database, const PropertiesFields &fields);

// Holds the save's one transaction: begun at construction, rolled back at
// destruction unless committed, so no error path leaves it open.
class PropertiesSaveScope {
public:
    explicit PropertiesSaveScope(MyDatabase &database);
    ~PropertiesSaveScope();
    PropertiesSaveScope(const PropertiesSaveScope &) = delete;
    PropertiesSaveScope &operator=(const PropertiesSaveScope &) = delete;

    void Commit();
    bool IsOpen() const { return open_; }

private:
    MyDatabase &database_;
    bool open_ = false;
};
