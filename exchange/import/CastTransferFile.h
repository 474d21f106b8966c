// A recall program's transfer file read without a window: the header, the two
// versions, the person, the profile and the rows, given as the ordered list of
// what the import does to the open document. The editor's importer replays the
// list onto its boxes, person pane and grid; nothing here looks a food up.
#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

// One step of an import, in file order.
struct CastEffect {
    enum class Kind {
        NameAndID,   // text into the name box and ID box 0
        Modified,    // the document counts as modified from here on
        Warning,     // a warning box with text; the import goes on
        Error,       // an error box with text; the import ends here
        Person,      // age, weight, height and sex into the person pane
        Description, // text replaces the description box's
        Row,         // an empty grid row inserted at row, then its cells written
        Outline,     // the grid's day and meal outline rebuilt
    };
    // Which cells a row writes.
    enum class RowKind { None, Meal, Heading, Food };

    Kind kind = Kind::Outline;
    QString text;
    float age = -1;
    float weight = -1;
    float height = -1;
    QString sex;
    RowKind rowKind = RowKind::None;
    int16_t row = 0;
    QString foodKey;
    QString foodName;
    QString quantity;
    QString frequency;
    QString note;
    QString mealName;
};

using CastEffects = QList<CastEffect>;

class CastTransferFile {
public:
    // A file holds at most this many lines (line numbers are 16-bit).
    static constexpr int kMaxLines = 32767;

    // Numbers of the person line and the quantities are read in the locale.
    explicit CastTransferFile(const QLocale &locale = QLocale());

    // Reads the file whole; one that cannot be read gives one error.
    CastEffects ImportCASTTransferData(const QString &path) const;
    // The file's bytes (Windows-1252); name is the path the messages show.
    CastEffects ImportBytes(const QByteArray &bytes, const QString &name) const;
    // The lines of a file whose header and version were accepted; each ends
    // with the outline rebuilt, however far it went.
    CastEffects ImportCASTVersion10(const QStringList &lines) const;
    CastEffects ImportCASTVersion11(const QStringList &lines) const;

    // Portions times grams as "0.00" and "g" when both are numbers, else empty.
    QString CASTQuantityText(QStringView portions, QStringView grams) const;
    // "0" and the unit for a count starting "<" by the week, else the cleaned
    // count and unit.
    static QString CASTFrequencyText(QStringView count, QStringView unit);

    // The locale's numeric test of a whole field, blanks around it allowed.
    bool IsNumber(QStringView text, float *value = nullptr) const;

private:
    // The head both versions share; false when the import ended there.
    bool ImportHead(const QStringList &lines, CastEffects &effects) const;
    bool ImportProfile(const QStringList &lines, CastEffects &effects, int &firstRow) const;
    void ImportRows(const QStringList &lines, int firstRow, CastEffects &effects) const;

    QLocale locale_;
    // The locale's one-character decimal separator (none when it has a longer one).
    QChar decimal_;
};
