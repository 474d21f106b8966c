// The small routines every food-table import shares: a fresh random document
// id, the id of a template by name, the tidy form of a food name from a
// national table, and a field copied between two recordsets.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class DBClass;
class MyRecordset;

namespace ImportRoutines {

// 1 to 2147483641; the generator is reseeded from the clock before every
// draw, and two draws within one tick of the clock still differ.
int32_t RandomDocID();
// From lower to 2147483647, drawn as RandomDocID draws.
int32_t RandomNumber(int32_t lower);
// The id of the document called name in the templates folder, or -1.
int32_t TemplateDocID(DBClass &db, const QString &name);
// A food name as the tables write it, tidied: ", " becomes "," (so BUTTER,
// SALTED becomes Butter,salted), blanks at either end go, and the first
// character is put in capitals and the rest in small letters.
QString CxName(const QString &text);
// First character in capitals, the rest in small letters, nothing trimmed.
void ProperCase(QString &text);
// The field called name of the source's current row into the target's current
// row; Null when the source has no such field.
void CopyFieldValue(MyRecordset &target, MyRecordset &source, const QString &name);

// The recordsets a step opened, closed however the step ends; a failure to
// close never hides the step's own.
class OpenRecordsets {
public:
    OpenRecordsets() = default;
    OpenRecordsets(const OpenRecordsets &) = delete;
    OpenRecordsets &operator=(const OpenRecordsets &) = delete;
    ~OpenRecordsets();
    // Keeps the recordset to close and hands it back.
    MyRecordset &Keep(std::shared_ptr<MyRecordset> rs);

private:
    std::vector<std::shared_ptr<MyRecordset>> open_;
};

} // namespace ImportRoutines
