// Writing the catalogue source: each definition becomes one row with only the
// values that differ from the row form's defaults, checked by building it back.
#include "nutrients/catalogue/CatalogueGenerator.h"

#include "common/CxError.h"
#include "nutrients/catalogue/CatalogueRow.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <charconv>
#include <deque>

namespace CatalogueGenerator {
namespace {

// Turns a text into a quoted C++ string literal. Characters from 0x20 upwards, accented letters
// included, pass through unchanged, and GenerateCode later stores them as UTF-8.
QString cString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        // Control characters become octal escapes of exactly three digits. An octal escape ends
        // after three digits, so a line break followed by 5 gives \0125 and reads back as those
        // two characters; a shorter escape could swallow the digit after it.
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QLatin1Char('0'));
        else
            out += c;
    }
    return out + u'"';
}

// The shortest text that reads back as the same single-precision number, without
// an exponent; a float literal when it has a fraction.
QString floatLiteral(float value)
{
    // Fixed notation of a float needs fewer than 64 characters even for the largest and smallest
    // values, so the conversion cannot run out of room.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the length has to come from the returned end
    // pointer.
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    // The suffix is legal only after a decimal point or exponent: 1.1 becomes 1.1f, while 15 stays
    // 15 because 15f would not compile.
    return text.contains(u'.') ? text + u'f' : text;
}

// Spells the set flags as the constant names of CatalogueFlag, for example "Edit | Enable |
// Allergen" for Wheat. With no flag set the result is empty and RowLine leaves the field out.
QString flagsText(const Nutrient &n)
{
    // Each entry pairs a bool member of Nutrient with its constant's name, so one loop can test
    // them all. The table order is also the order in the printed row.
    struct Flag {
        bool Nutrient::*field;
        const char *name;
    } flags[] = {{&Nutrient::IsEnabledForEdit, "Edit"}, {&Nutrient::CanBeEnabled, "Enable"},
                 {&Nutrient::IsCalculated, "Calc"},     {&Nutrient::IsRDI, "Rdi"},
                 {&Nutrient::IsEnergy, "Energy"},       {&Nutrient::CanSetAsGoal, "Goal"},
                 {&Nutrient::IsEnergyRatio, "ERatio"},  {&Nutrient::IsPMSFatRatio, "Pms"},
                 {&Nutrient::IsMandatoryNutrient, "Mand"}, {&Nutrient::CanShowInNIP, "Nip"},
                 {&Nutrient::IsWarningOrAdvisory, "Warning"}, {&Nutrient::IsAllergen, "Allergen"}};
    QStringList names;
    for (const Flag &f : flags)
        if (n.*f.field)
            names << QString::fromLatin1(f.name);
    return names.join(QStringLiteral(" | "));
}

// Numeric counterpart of flagsText, used for the row in checkRoundTrip. Both cover the same twelve
// flags, so a new flag has to be added to both.
uint32_t flagsValue(const Nutrient &n)
{
    using namespace CatalogueFlag;
    uint32_t v = 0;
    v |= n.IsEnabledForEdit ? Edit : 0;
    v |= n.CanBeEnabled ? Enable : 0;
    v |= n.IsCalculated ? Calc : 0;
    v |= n.IsRDI ? Rdi : 0;
    v |= n.IsEnergy ? Energy : 0;
    v |= n.CanSetAsGoal ? Goal : 0;
    v |= n.IsEnergyRatio ? ERatio : 0;
    v |= n.IsPMSFatRatio ? Pms : 0;
    v |= n.IsMandatoryNutrient ? Mand : 0;
    v |= n.CanShowInNIP ? Nip : 0;
    v |= n.IsWarningOrAdvisory ? Warning : 0;
    v |= n.IsAllergen ? Allergen : 0;
    return v;
}

// The row the line describes, built in memory, so that the generator can prove
// that the line gives back the very definition it was made from.
void checkRoundTrip(int position, const Nutrient &n)
{
    // The row and the category below hold bare pointers into these byte arrays. A deque does not
    // move its elements when it grows at the end, so earlier pointers stay valid while further
    // texts are added.
    std::deque<QByteArray> texts;
    auto keep = [&](const QString &s) { return texts.emplace_back(s.toUtf8()).constData(); };
    // Filled from the nutrient and not parsed from the printed text, so a field added to RowLine
    // must be added here as well. A LabelName or LabelStatement equal to Name is passed as empty,
    // matching its omission in RowLine.
    CatalogueRow row{
        .Row = position,
        .CategoryID = n.CategoryID,
        .Id = n.id,
        .Name = keep(n.Name),
        .ShortName = keep(n.ShortName),
        .Units = keep(n.Units),
        .DecimalPlaces = n.DecimalPlaces,
        .DisplayOrder = n.DisplayOrder,
        .USDANutrientNumber = n.USDANutrientNumber,
        .NuttabID = keep(n.NuttabID),
        .InFoodsId = keep(n.InFoodsId),
        .ParentNutID = n.ParentNutID,
        .AltNameWhenParentIsVisible = keep(n.AltNameWhenParentIsVisible),
        .AltDisplayName = keep(n.AltDisplayName),
        .Flags = flagsValue(n),
        .LabelDisplayOrder = n.LabelDisplayOrder,
        .LabelName = keep(n.LabelName == n.Name ? QString() : n.LabelName),
        .LabelParentNutID = n.LabelParentNutID,
        .ANZFALabelMinValue = n.ANZFALabelMinValue,
        .ANZFALabelDecimalPlaces = n.ANZFALabelDecimalPlaces,
        .AnzfaDI = n.AnzfaDI,
        .AnzfaRDI = n.AnzfaRDI,
        .CalcNutID = n.CalcNutID,
        .Description = keep(n.Description),
        .BaseNutrientID = n.BaseNutrientID,
        .DataType = n.DataType,
        .LabelStatement = keep(n.LabelStatement == n.Name ? QString() : n.LabelStatement),
    };
    // Built from the nutrient's own category data, without a lookup in CatalogueCategories. Group
    // type 4 is how the category table marks characterising components, so the flag travels
    // through it.
    const CatalogueCategory category{.ID = n.CategoryID, .Name = keep(n.CategoryName),
                                     .GroupType = n.IsCharacterisingComponent ? 4 : 0};
    const NutrientRef rebuilt = BuildCatalogueNutrient(row, category);
    // The per-database fields are not part of a definition.
    Nutrient definition = n;
    // Cleared on a copy, so that a nutrient that is enabled or modified in some database does not
    // fail the comparison for that reason.
    definition.IsEnabledForDB = false;
    definition.ShowInSummaryView = false;
    definition.IsModified = false;
    definition.IsPublished = false;
    if (!rebuilt->IsEqual(definition))
        throw CxError(CxErr::InvalidProcedureCall,
                      QStringLiteral("The definition of nutrient %1 cannot be written as a catalogue row.").arg(n.id));
}

} // namespace

// Prints one row as designated initialisers. The order of the steps is the order of the fields in
// CatalogueRow, which C++ requires of designators, so a new field must be inserted at its declared
// place. Each condition must test for the same default that the row form gives an omitted field.
QString RowLine(int position, const Nutrient &n)
{
    QStringList f;
    // These five are written even when empty or zero, so a row can be recognised at a glance.
    f << QStringLiteral(".Row = %1").arg(position) << QStringLiteral(".CategoryID = %1").arg(n.CategoryID)
      << QStringLiteral(".Id = %1").arg(n.id) << QStringLiteral(".Name = ") + cString(n.Name)
      << QStringLiteral(".ShortName = ") + cString(n.ShortName);
    if (!n.Units.isEmpty())
        f << QStringLiteral(".Units = ") + cString(n.Units);
    if (n.DecimalPlaces != 0)
        f << QStringLiteral(".DecimalPlaces = %1").arg(n.DecimalPlaces);
    if (n.DisplayOrder != 0)
        f << QStringLiteral(".DisplayOrder = ") + floatLiteral(n.DisplayOrder);
    // -1 means "none" for the USDA number, the parent and base references and the label order,
    // while DecimalPlaces, DisplayOrder and CalcNutID are left out at 0.
    if (n.USDANutrientNumber != -1)
        f << QStringLiteral(".USDANutrientNumber = %1").arg(n.USDANutrientNumber);
    if (!n.NuttabID.isEmpty())
        f << QStringLiteral(".NuttabID = ") + cString(n.NuttabID);
    if (!n.InFoodsId.isEmpty())
        f << QStringLiteral(".InFoodsId = ") + cString(n.InFoodsId);
    if (n.ParentNutID != -1)
        f << QStringLiteral(".ParentNutID = %1").arg(n.ParentNutID);
    if (!n.AltNameWhenParentIsVisible.isEmpty())
        f << QStringLiteral(".AltNameWhenParentIsVisible = ") + cString(n.AltNameWhenParentIsVisible);
    if (!n.AltDisplayName.isEmpty())
        f << QStringLiteral(".AltDisplayName = ") + cString(n.AltDisplayName);
    if (const QString flags = flagsText(n); !flags.isEmpty())
        f << QStringLiteral(".Flags = ") + flags;
    if (n.LabelDisplayOrder != -1)
        f << QStringLiteral(".LabelDisplayOrder = ") + floatLiteral(n.LabelDisplayOrder);
    // Compared with Name and not with an empty text: "Folate" is printed for "Total folate", and a
    // label name that repeats the nutrient's name is dropped.
    if (n.LabelName != n.Name)
        f << QStringLiteral(".LabelName = ") + cString(n.LabelName);
    if (n.LabelParentNutID != -1)
        f << QStringLiteral(".LabelParentNutID = %1").arg(n.LabelParentNutID);
    // The test is against the no-value marker, so a real minimum of 0 is still printed. The two
    // daily intake fields below follow the same rule.
    if (n.ANZFALabelMinValue != NutrientNoValue)
        f << QStringLiteral(".ANZFALabelMinValue = ") + floatLiteral(n.ANZFALabelMinValue);
    if (n.ANZFALabelDecimalPlaces != -1)
        f << QStringLiteral(".ANZFALabelDecimalPlaces = %1").arg(n.ANZFALabelDecimalPlaces);
    if (n.AnzfaDI != NutrientNoValue)
        f << QStringLiteral(".AnzfaDI = ") + floatLiteral(n.AnzfaDI);
    if (n.AnzfaRDI != NutrientNoValue)
        f << QStringLiteral(".AnzfaRDI = ") + floatLiteral(n.AnzfaRDI);
    if (n.CalcNutID != 0)
        f << QStringLiteral(".CalcNutID = %1").arg(n.CalcNutID);
    if (!n.Description.isEmpty())
        f << QStringLiteral(".Description = ") + cString(n.Description);
    if (n.BaseNutrientID != -1)
        f << QStringLiteral(".BaseNutrientID = %1").arg(n.BaseNutrientID);
    // Written as a number, so the generated source needs no using directive for the data type
    // names.
    if (n.DataType != NutrientDataType::Amount)
        f << QStringLiteral(".DataType = %1").arg(n.DataType);
    if (n.LabelStatement != n.Name)
        f << QStringLiteral(".LabelStatement = ") + cString(n.LabelStatement);
    return QStringLiteral("    {") + f.join(QStringLiteral(", ")) + QStringLiteral("},");
}

// Writes a banner with the nutrient's name and then its row.
void GenerateCodeForNutrient(int position, const Nutrient &nutrient, QTextStream &out)
{
    // Runs before any output, so a definition that fails the check throws without leaving half an
    // entry in the stream.
    checkRoundTrip(position, nutrient);
    const QString rule = QStringLiteral("    // ") + QString(36, u'=') + u'\n';
    QString name = nutrient.Name;
    // A line break in the name would end the // comment and leave the rest to be compiled as code.
    // Only the banner is changed; RowLine gets the original name and escapes the break.
    name.replace(u'\n', u' ').replace(u'\r', u' ');
    out << rule << QStringLiteral("    // ") << name << u'\n' << rule;
    out << RowLine(position, nutrient) << u'\n';
}

// Writes a function that rebuilds the label list. It prints nutrient Ids, not positions, and the
// order of the Add calls preserves the order of the list.
void GenerateCodeForLabelNuts(const Nutrients &nutrients, QTextStream &out)
{
    out << "void LoadLabelNutList(NutListRef &NL)\n{\n\n";
    out << "    NL = std::make_shared<NutList>();\n\n";
    const NutListRef label = nutrients.LabelNuts();
    for (int32_t position = 0; position < label->count(); ++position)
        out << "    NL->Add(" << label->NutId(position) << ");\n";
    out << "\n}\n";
}

// Composes the whole source in memory: header, row table, the GeneratedRows function and the label
// list loader. An exception from a failed round trip passes straight through to the caller.
QString GenerateCodeText(const Nutrients &nutrients)
{
    QString text;
    QTextStream out(&text);
    const QString rule = QStringLiteral("// ") + QString(51, u'=') + u'\n';
    out << rule << "// NUTRIENT LOADER -- autogen code from Nutrients.MDB\n" << rule;
    out << "#include \"nutrients/catalogue/CatalogueTables.h\"\n\n";
    out << "namespace {\nusing namespace CatalogueFlag;\n\n";
    out << "// clang-format off\nconstexpr CatalogueRow kRows[] = {\n";
    // The position in the collection becomes the .Row value, so numbering starts at 0 and follows
    // the order of the nutrients.
    for (int16_t position = 0; position < nutrients.count(); ++position)
        GenerateCodeForNutrient(position, *nutrients.items(position), out);
    out << "};\n// clang-format on\n} // namespace\n\n";
    out << "CatalogueTable GeneratedRows()\n{\n    return {\"Nutrients.MDB\", kRows};\n}\n\n";
    GenerateCodeForLabelNuts(nutrients, out);
    // The stream buffers its output, so text is complete only after this flush.
    out.flush();
    return text;
}

// Writes the generated source into the given folder, which must already exist because QSaveFile
// creates no directories.
void GenerateCode(const Nutrients &nutrients, const QString &folder)
{
    // Generated before the file is opened, so a definition that cannot be written leaves an
    // existing module untouched.
    const QString text = GenerateCodeText(nutrients);
    const QString path = QDir(folder).filePath(ModuleFileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write keeps the previous module whole.
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    // The tests run left to right and stop at the first failure: commit is reached only after
    // every byte has been accepted, and a short write counts as an error.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw CxError(CxErr::PathFileAccessError, QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

} // namespace CatalogueGenerator
