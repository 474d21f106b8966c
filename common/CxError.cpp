/*
 * Turns an error number into a complete error text, filling in whatever the thrower left out. The
 * constructor takes the description from a fixed table by number and the source from a default
 * name, then joins the three parts into the text that what() hands out. The table is built on
 * first use and only read after that.
 */
#include "common/CxError.h"

#include <QHash>

namespace {

const QHash<int32_t, QString> &standardTexts()
{
    // Built at the first call and initialised once even when several threads reach it together;
    // later calls get a reference to the same table, which lives until the program ends.
    static const QHash<int32_t, QString> texts = {
        {3, QStringLiteral("Return without GoSub")},
        {5, QStringLiteral("Invalid procedure call or argument")},
        {6, QStringLiteral("Overflow")},
        {7, QStringLiteral("Out of memory")},
        {9, QStringLiteral("Subscript out of range")},
        {10, QStringLiteral("This array is fixed or temporarily locked")},
        {11, QStringLiteral("Division by zero")},
        {13, QStringLiteral("Type mismatch")},
        {14, QStringLiteral("Out of string space")},
        {28, QStringLiteral("Out of stack space")},
        {48, QStringLiteral("Error in loading DLL")},
        {51, QStringLiteral("Internal error")},
        {52, QStringLiteral("Bad file name or number")},
        {53, QStringLiteral("File not found")},
        {54, QStringLiteral("Bad file mode")},
        {55, QStringLiteral("File already open")},
        {57, QStringLiteral("Device I/O error")},
        {58, QStringLiteral("File already exists")},
        {61, QStringLiteral("Disk full")},
        {62, QStringLiteral("Input past end of file")},
        {67, QStringLiteral("Too many files")},
        {68, QStringLiteral("Device unavailable")},
        {70, QStringLiteral("Permission denied")},
        {71, QStringLiteral("Disk not ready")},
        {75, QStringLiteral("Path/File access error")},
        {76, QStringLiteral("Path not found")},
        {91, QStringLiteral("Object variable or With block variable not set")},
        {92, QStringLiteral("For loop not initialized")},
        {94, QStringLiteral("Invalid use of Null")},
        {380, QStringLiteral("Invalid property value")},
        {424, QStringLiteral("Object required")},
        {429, QStringLiteral("ActiveX component can't create object")},
        {438, QStringLiteral("Object doesn't support this property or method")},
        {453, QStringLiteral("Can't find DLL entry point")},
        {457, QStringLiteral("This key is already associated with an element of this collection")},
        {9999, QString()},
    };
    return texts;
}

} // namespace

// Each fallback is chosen before its parameter is moved from, so the test sees the caller's text.
// CxError(53) becomes "File not found" from the default source.
CxError::CxError(int32_t number, QString description, QString source)
    : number_(number),
      description_(description.isEmpty() ? StandardDescription(number) : std::move(description)),
      source_(source.isEmpty() ? DefaultSource() : std::move(source))
{
    // Composed now because what() is noexcept and returns a bare pointer: the text must live as
    // long as the exception. CxError(9) gives "9 (Cibolux): Subscript out of range". Source and
    // description go in through one arg call, so a "%3" inside the source is not taken for a
    // placeholder.
    what_ = QStringLiteral("%1 (%2): %3").arg(number_).arg(source_, description_).toStdString();
}

QString CxError::StandardDescription(int32_t number)
{
    const auto &texts = standardTexts();
    auto it = texts.constFind(number);
    if (it != texts.constEnd())
        return it.value();
    // A number outside the table, such as 1000, is no failure: it gets this general text.
    return QStringLiteral("Application-defined or object-defined error");
}

QString CxError::DefaultSource()
{
    return QStringLiteral("Cibolux");
}
