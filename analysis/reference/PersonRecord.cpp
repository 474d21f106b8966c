// The person record: the "PersonInfo" codec, dates of birth and ages, the
// body-mass index, the person's reference values and energy requirements from
// the reference-values source, the one-line description, and the small rules
// the person details pane applies to what it shows and what it lets be typed.
#include "analysis/reference/PersonRecord.h"

#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <cfloat>
#include <cmath>

namespace PersonRecord {

namespace {

// Written to element 0 and demanded by ReadPersonInfo. Changing it would make each value already
// stored with 1 unreadable.
constexpr int16_t kFormat = 1;
// This is the last index, not the count: the array has eleven elements, with the date of birth in
// the last.
constexpr int32_t kUpperBound = 10;
// Folate as dietary folate equivalents, and total folate, which stands in for it.
constexpr int32_t kFolateDFE = 187;

// One element of a one-dimensional array; Empty outside its bounds, so a short
// array reads as far as it goes.
Variant elementOf(const Variant &value, int32_t index)
{
    if (!value.IsArray())
        return Variant();
    const VariantArray &array = value.Array();
    if (array.Dimensions() != 1 || index < array.LBound() || index > array.UBound())
        return Variant();
    return array.At(index);
}

// A value that cannot be turned into text reads as an empty box, so one bad element does not stop
// the rest of the person from being read.
QString textOf(const Variant &value)
{
    try {
        return GlobalX::NullToText(value);
    } catch (const CxError &) {
        return QString();
    }
}

// A number element as the box shows it: numeric text in the element is read
// too; anything that is no known amount shows as an empty box.
QString numberTextOf(const Variant &value)
{
    return CalcFunctions::NutValToText(CalcFunctions::NutValFromVariant(value), QString(), QString(), -1);
}

Variant numberOf(const QString &text)
{
    return Variant(float(CalcFunctions::NutValFromText(text)));
}

// The output is written only on success, so callers may rely on it only after a true result.
bool readNumber(const QString &text, const QLocale &locale, double &out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    QLocale strict(locale);
    // Grouping is refused so that "1,234" typed in an English locale is no number instead of 1234.
    strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double d = strict.toDouble(t, &ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > FLT_MAX)
        return false;
    out = d;
    return true;
}

// The order of day, month and year in the locale's short date, and its separator.
struct DateOrder {
    QString fields; // "dMy", "Mdy" or "yMd"
    QChar separator = QLatin1Char('/');
};

// Scans the short date pattern once: "dd.MM.yy" gives the fields "dMy" and the separator ".". Both
// dateOf and Date2Str use the result, which keeps writing and reading in step.
DateOrder dateOrderOf(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    DateOrder order;
    order.fields.clear();
    bool separatorFound = false;
    for (const QChar c : format) {
        const QChar field = c == QLatin1Char('d') ? QLatin1Char('d')
                            : c == QLatin1Char('M') ? QLatin1Char('M')
                            : c == QLatin1Char('y') ? QLatin1Char('y')
                                                    : QChar();
        if (!field.isNull()) {
            // A repeated letter counts once, so "dd" and "yyyy" each add a single field.
            if (!order.fields.contains(field))
                order.fields += field;
        } else if (!separatorFound && !order.fields.isEmpty() && !c.isLetter() && c != QLatin1Char('\'')) {
            // Only the first mark after the first field counts. Letters and quotes are passed
            // over, so literal words in a pattern are not taken for a separator.
            order.separator = c;
            separatorFound = true;
        }
    }
    // Callers index three fields, so a pattern that lacks one falls back to day, month, year.
    if (order.fields.size() != 3)
        order.fields = QStringLiteral("dMy");
    return order;
}

// A year as typed: two digits fall in 1930 to 2029, as the system's date rules read them.
int yearOf(const QString &digits)
{
    // "29" gives 2029, "30" gives 1930 and "5" gives 2005. The test is on the number of
    // characters, so "0029" stays the year 29.
    const int year = digits.toInt();
    if (digits.size() <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

// Accepts only the characters 0 to 9, not the digits of other scripts, and the length limit keeps
// the later conversion to an integer from overflowing.
bool allDigits(const QString &text, int maxLength)
{
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QDate dateOf(const QString &text, const QLocale &locale)
{
    const DateOrder order = dateOrderOf(locale);
    QString t = text.trimmed();
    // A full stop is accepted in any locale beside the locale's own separator, so "3.4.2001" also
    // reads where dates are written with slashes.
    t.replace(QLatin1Char('.'), QLatin1Char('/'));
    // A blank separator is not replaced: in "3 / 4 / 2001" that would create extra parts, while as
    // it stands the blanks are trimmed from each part.
    if (order.separator != QLatin1Char('/') && !order.separator.isSpace())
        t.replace(order.separator, QLatin1Char('/'));
    const QStringList parts = t.split(QLatin1Char('/'));
    // Three parts commit the text to the numeric reading; if a part fails, the result is an
    // invalid date and the month-name forms are not tried. In the order "dMy", "5/3/98" is 5 March
    // 1998.
    if (parts.size() == 3) {
        int day = 0, month = 0, year = 0;
        for (int i = 0; i < 3; ++i) {
            const QString part = parts[i].trimmed();
            const QChar field = order.fields[i];
            if (field == QLatin1Char('y')) {
                // Years of one, two or four digits pass. Three digits are refused, being neither a
                // short year nor a full one.
                if (!allDigits(part, 4) || part.size() == 3)
                    return QDate();
                year = yearOf(part);
            } else {
                if (!allDigits(part, 2))
                    return QDate();
                (field == QLatin1Char('d') ? day : month) = part.toInt();
            }
        }
        // Days that do not exist, such as 31 February, are not caught here: QDate turns them into
        // an invalid date, which callers must test for.
        return QDate(year, month, day);
    }
    // Dates written with the month's name, as the locale writes them.
    for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
        const QDate date = locale.toDate(text.trimmed(), type);
        if (date.isValid())
            return date;
    }
    return QDate();
}

// Reads a stored date or a date kept as text; other types, Null included, give an invalid date.
// The time of day is dropped.
QDate dateOfValue(const Variant &value, const QLocale &locale)
{
    switch (value.Type()) {
    case VarType::Date: {
        const DateValue date = value.ToDate();
        // Serial 0 counts as no date, so it is shown as an empty box rather than as a day of
        // birth.
        if (date.serial == 0)
            return QDate();
        return date.ToDateTime().date();
    }
    case VarType::String:
        return dateOf(value.ToString(), locale);
    default:
        return QDate();
    }
}

// The documents table keeps 10 characters of the pregnancy, too few for
// "Trimester 2": the stages are stored without their blank and read back
// ignoring blanks, so the trimester survives a save.
QString storedPregnancy(const QString &text)
{
    // "Trimester 2" ends in 2 and equals stage 2, so it becomes "Trimester2", exactly 10
    // characters. The whole text is compared because another text may also end in a digit; such a
    // text is stored unchanged. The range check keeps the index inside the list.
    const int16_t trimester = TrimesterFromText(text);
    if (trimester >= 1 && trimester <= 3 && !text.compare(PregnancyStages().at(trimester), Qt::CaseInsensitive))
        return QStringLiteral("Trimester") + QString::number(trimester);
    return text;
}

// Undoes storedPregnancy: "Trimester2" and "Trimester 2" both come back as "Trimester 2", so
// values stored either way are read. A text that matches no stage is returned as stored.
QString pregnancyOf(const QString &stored)
{
    QString compact = stored;
    compact.remove(QLatin1Char(' '));
    for (const QString &stage : PregnancyStages()) {
        QString stageCompact = stage;
        stageCompact.remove(QLatin1Char(' '));
        if (!compact.compare(stageCompact, Qt::CaseInsensitive))
            return stage;
    }
    return stored;
}

void append(QString &text, const QString &part)
{
    if (!text.isEmpty())
        text += QStringLiteral(", ");
    text += part;
}

} // namespace

// ---- The document value

QStringList PregnancyStages()
{
    // The position in this list is the trimester number, which storedPregnancy uses as an index,
    // so the order must not change.
    return {QStringLiteral("Not Pregnant"), QStringLiteral("Trimester 1"), QStringLiteral("Trimester 2"),
            QStringLiteral("Trimester 3")};
}

// The element positions are the contract with ReadPersonInfo: moving one here without moving it
// there would mix up the fields of stored documents.
Variant PersonInfoToVariant(const PersonFields &fields)
{
    VariantArray person(VarType::Variant, 0, kUpperBound);
    person.Set(0, kFormat);
    person.Set(1, fields.Sex);
    person.Set(2, numberOf(fields.Age));
    person.Set(3, numberOf(fields.Weight));
    person.Set(4, numberOf(fields.PHeight));
    person.Set(5, storedPregnancy(fields.Pregnancy));
    person.Set(6, fields.IsLactating);
    person.Set(7, fields.EENAme);
    // The measured rate is stored only while method 1 is chosen; under any other method -32 goes
    // in, so a rate left in the box is not kept.
    person.Set(8, fields.EnergyCalculationMethod == 1 ? numberOf(fields.RMRBox) : Variant(-32.0f));
    // A negative index, as a list without a selection gives, is stored as the first method.
    person.Set(9, int16_t(fields.EnergyCalculationMethod < 0 ? 0 : fields.EnergyCalculationMethod));
    // A date that is empty or cannot be read is stored as Null, which Date2Str turns back into an
    // empty text.
    person.Set(10, str2date(fields.DOB));
    return Variant(std::move(person));
}

PersonFields EmptyPerson()
{
    PersonFields fields;
    fields.Pregnancy = QStringLiteral("Not Pregnant");
    return fields;
}

// There are three outcomes: a value that is no array gives the empty person, an array without
// format 1 gives no result, and anything else gives the fields. The caller can thus tell a
// document without a person from one it cannot read.
std::optional<PersonFields> ReadPersonInfo(const Variant &value)
{
    if (!value.IsArray())
        return EmptyPerson();
    const VariantArray &array = value.Array();
    // A short array is reported but still read as far as it goes. One with more than one dimension
    // fails the format test below, because elementOf returns Empty for it.
    if (array.Dimensions() != 1 || array.UBound() < 7)
        WER::ReportAssert(false, QStringLiteral("PI65345099"));
    const Variant format = elementOf(value, 0);
    bool isFormat = false;
    try {
        isFormat = format.IsNumeric() && format.ToDouble() == kFormat;
    } catch (const CxError &) {
        isFormat = false;
    }
    if (!isFormat) {
        WER::ReportAssert(false, QStringLiteral("PI654354399"));
        return std::nullopt;
    }
    // Elements past the array's end take what a document without the property has.
    const PersonFields none = EmptyPerson();
    // Tests only the upper end. An array that ends at 9, for example, takes its date of birth from
    // the empty person and its other fields from the array.
    auto has = [&](int32_t index) { return index <= array.UBound(); };
    PersonFields fields;
    fields.Sex = has(1) ? textOf(elementOf(value, 1)) : none.Sex;
    fields.Age = has(2) ? numberTextOf(elementOf(value, 2)) : none.Age;
    fields.DOB = has(10) ? Date2Str(elementOf(value, 10)) : none.DOB;
    fields.Weight = has(3) ? numberTextOf(elementOf(value, 3)) : none.Weight;
    fields.PHeight = has(4) ? numberTextOf(elementOf(value, 4)) : none.PHeight;
    fields.Pregnancy = has(5) ? pregnancyOf(textOf(elementOf(value, 5))) : none.Pregnancy;
    fields.IsLactating = has(6) && GlobalX::ToBoolean(elementOf(value, 6), false);
    fields.EENAme = has(7) ? textOf(elementOf(value, 7)) : none.EENAme;
    fields.RMRBox = has(8) ? numberTextOf(elementOf(value, 8)) : none.RMRBox;
    int32_t method = 0;
    try {
        method = has(9) ? GlobalX::LongOrDefault(elementOf(value, 9), 0) : 0;
    } catch (const CxError &) {
        method = 0;
    }
    // The pane falls back to the first method when the index is beyond its list.
    fields.EnergyCalculationMethod = int16_t(method < 0 || method > 1 ? 0 : method);
    return fields;
}

// Folds the unreadable case into the empty person; use ReadPersonInfo where the difference
// matters, such as before overwriting the stored value.
PersonFields PersonInfoFromVariant(const Variant &value)
{
    return ReadPersonInfo(value).value_or(EmptyPerson());
}

// ---- Dates and ages

Variant str2date(const QString &text, const QLocale &locale)
{
    const QDate date = dateOf(text, locale);
    // Failure is given as Null rather than raised, and a valid date is stored at midnight.
    if (!date.isValid())
        return Variant::Null();
    return Variant(DateValue::FromDateTime(QDateTime(date, QTime(0, 0))));
}

// The year is written with four digits even where the locale's short date has two: 1925 written as
// "25" would be read back by dateOf as 2025.
QString Date2Str(const Variant &value, const QLocale &locale)
{
    const QDate date = dateOfValue(value, locale);
    if (!date.isValid())
        return QString();
    const DateOrder order = dateOrderOf(locale);
    QString format;
    for (const QChar field : order.fields) {
        if (!format.isEmpty())
            format += order.separator;
        format += field == QLatin1Char('d') ? QStringLiteral("dd")
                  : field == QLatin1Char('M') ? QStringLiteral("MM")
                                              : QStringLiteral("yyyy");
    }
    // The C locale writes the digits 0 to 9, the only ones allDigits accepts when the text is read
    // again; the field order and separator already come from the person's locale.
    return QLocale::c().toString(date, format);
}

// Someone born on 29 February 2000 is 22 on 28 February 2023 and 23 on 1 March. A birth date of
// today gives 0; a later or invalid one gives -32.
float AgeOn(const QDate &dateOfBirth, const QDate &today)
{
    if (!dateOfBirth.isValid() || !today.isValid() || dateOfBirth > today)
        return -32.0f;
    int years = today.year() - dateOfBirth.year();
    // Not yet this year's birthday: one year less (born 29 February, the birthday
    // of a common year is 1 March).
    if (today.month() < dateOfBirth.month() ||
        (today.month() == dateOfBirth.month() && today.day() < dateOfBirth.day()))
        --years;
    return float(years);
}

bool IsValidDOB(const QString &text, const QDate &today, const QLocale &locale)
{
    if (text.trimmed().isEmpty())
        return false;
    const QDate date = dateOf(text, locale);
    if (!date.isValid())
        return false;
    // This is the difference of calendar years, not the age in full years: born in December 2023,
    // a person counts 1 in January 2024, while AgeOn still gives 0.
    const int years = today.year() - date.year();
    return years >= 1 && years <= 119;
}

// A date of birth that is not empty takes precedence over the typed age. If it cannot be read the
// age is -32; the typed age is not used in its place.
float AgeOfPerson(const PersonFields &fields, const QDate &today, const QLocale &locale)
{
    if (!fields.DOB.isEmpty())
        return AgeOn(dateOf(fields.DOB, locale), today);
    return CalcFunctions::NutValFromText(fields.Age, locale);
}

// ---- Measures

bool IsNumberText(const QString &text, const QLocale &locale)
{
    double d = 0;
    return readNumber(text, locale, d);
}

// Takes kilograms and centimetres: 70 and 175 give 70 / (1.75 * 1.75), about 22.9. A height of 0
// is refused because it is the divisor, whereas a weight of 0 gives 0.
float BMI(const QString &weight, const QString &height, const QLocale &locale)
{
    double w = 0, h = 0;
    if (!readNumber(weight, locale, w) || !readNumber(height, locale, h) || w < 0 || h <= 0)
        return -32.0f;
    const double metres = h / 100;
    const double bmi = w / (metres * metres);
    // A tiny height passes the test above and can still give a result too large for a float, so
    // the range is checked before narrowing.
    if (!std::isfinite(bmi) || bmi > FLT_MAX)
        return -32.0f;
    return float(bmi);
}

// Only the last character is looked at: "Trimester 2" gives 2 and "Not Pregnant" gives 0. Any
// digit from 0 to 9 can come back, so a caller that uses it as an index has to check the range.
int16_t TrimesterFromText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QChar last = text.back();
    return last >= QLatin1Char('0') && last <= QLatin1Char('9') ? int16_t(last.digitValue()) : int16_t(0);
}

// The reverse of BMI: a height of 175 and an index of 22 give 3.0625 * 22, about 67.4 kg. Plain
// operators would turn an unknown height of -32 into a weight of about 2.25, hence the
// nutrient-value arithmetic.
float WeightForBMI(float height, float bmi)
{
    const float metres = CalcFunctions::DivNutVal(height, 100.0f);
    return CalcFunctions::MultNutVal(CalcFunctions::MultNutVal(metres, metres), bmi);
}

// ---- Reference values

PersonReferenceValues LoadReferenceValues(const PersonFields &fields, ReferenceSource *source,
                                          bool useTotalFolate, const QDate &today,
                                          const PersonReferenceValues &previous)
{
    PersonReferenceValues values;
    // These two are carried over from the previous result, so without a source they are returned
    // as they came while the other values keep their defaults.
    values.BMR = previous.BMR;
    values.PAL = previous.PAL;
    if (!source)
        return values;

    const float height = CalcFunctions::NutValFromText(fields.PHeight);
    const float weight = CalcFunctions::NutValFromText(fields.Weight);
    const float desirableWeight = WeightForBMI(height, 22.0f);
    const float age = AgeOfPerson(fields, today);
    const int16_t trimester = TrimesterFromText(fields.Pregnancy);
    const Variant ageValue(age);
    const Variant sex(fields.Sex);
    QString message;

    // BMR and PAL end as the values at the measured weight.
    source->EnergyValues(ageValue, sex, Variant(desirableWeight), trimester, fields.IsLactating, fields.EENAme,
                         values.BMR, values.DEER, values.PAL, message);
    source->EnergyValues(ageValue, sex, Variant(weight), trimester, fields.IsLactating, fields.EENAme, values.BMR,
                         values.EERM, values.PAL, message);

    // This has to follow the calls above, since it needs the activity level they leave in PAL and
    // replaces their BMR and EERM. A rate of 7200 with a PAL of 1.5 gives a BMR of 6000 and an
    // EERM of 9000.
    if (fields.EnergyCalculationMethod == 1) {
        const float rmr = CalcFunctions::NutValFromText(fields.RMRBox);
        values.DEER = -32.0f;
        values.BMR = CalcFunctions::DivNutVal(rmr, 1.2f);
        values.EERM = CalcFunctions::MultNutVal(CalcFunctions::DivNutVal(rmr, 1.2f), values.PAL);
    }

    // An unknown index (-32) keeps the requirement at the measured weight, as 25 itself does.
    if (BMI(fields.Weight, fields.PHeight) > 25.0f) {
        // At 175 cm, 90 kg is an index of about 29.4 and takes this branch, while 70 kg is about
        // 22.9 and takes the other. IsEERM records which requirement EER was copied from.
        values.EER = values.DEER;
        values.IsEERM = false;
    } else {
        values.EER = values.EERM;
        values.IsEERM = true;
    }

    // The choice is state held by the source, so it is set before the lookups below, and it stays
    // set after this method returns.
    source->setUseTotalFolateAsNRV(useTotalFolate);
    // Pairs each kind with the member that receives its table, so one loop fills all six with the
    // same person data. A further kind needs a row here and a member in the result.
    const struct {
        int32_t kind;
        NutrientValueTable PersonReferenceValues::*table;
    } kinds[] = {{ReferenceSource::RDIKind, &PersonReferenceValues::RDI},
                 {ReferenceSource::EARKind, &PersonReferenceValues::EAR},
                 {ReferenceSource::AIKind, &PersonReferenceValues::AI},
                 {ReferenceSource::ULKind, &PersonReferenceValues::UL},
                 {ReferenceSource::SDTMinKind, &PersonReferenceValues::SDTMin},
                 {ReferenceSource::SDTMaxKind, &PersonReferenceValues::SDTMax}};
    for (const auto &kind : kinds)
        source->GetNRVs(kind.kind, values.*kind.table, age, fields.Sex, weight, trimester, fields.IsLactating,
                        fields.EENAme);
    source->GetDIs(values.DI, age, fields.Sex, weight, trimester, fields.IsLactating, fields.EENAme);
    return values;
}

// False only when nutrient 187 exists in the collection and is enabled; a missing collection, a
// missing nutrient or a disabled one all give true.
bool UseTotalFolateAsNRV(const Nutrients *nutrients)
{
    if (!nutrients || !nutrients->Exists2(kFolateDFE))
        return true;
    const NutrientRef folate = nutrients->Item2(kFolateDFE);
    return !folate || !folate->IsEnabledForDB;
}

// ---- The description

QString PersonDetails(const PersonFields &fields)
{
    // Parts that are empty are left out with their comma, giving for instance "Female, 30years,
    // 60kg, 165cm, Trimester 2". The age is the text of the Age field; the date of birth is not
    // consulted here.
    QString text = fields.Sex.trimmed();
    const QString age = fields.Age.trimmed();
    if (!age.isEmpty())
        append(text, age + QStringLiteral("years"));
    if (!fields.Weight.isEmpty())
        append(text, fields.Weight.trimmed() + QStringLiteral("kg"));
    if (!fields.PHeight.isEmpty())
        append(text, fields.PHeight.trimmed() + QStringLiteral("cm"));
    // The comparison is nonzero when the texts differ, so the stage is named only when it is
    // something other than "Not Pregnant", in whatever case that is written.
    if (!fields.Pregnancy.isEmpty() && fields.Pregnancy.compare(QStringLiteral("Not Pregnant"), Qt::CaseInsensitive))
        append(text, fields.Pregnancy.trimmed());
    if (fields.IsLactating)
        append(text, QStringLiteral("Lactating"));
    if (!fields.EENAme.isEmpty())
        append(text, fields.EENAme + QStringLiteral(" Activity"));
    if (fields.EnergyCalculationMethod == 1)
        append(text, QStringLiteral(" measured RMR is ") + fields.RMRBox + QStringLiteral(" kJ"));
    return text;
}

// ---- What the pane shows and lets be typed

bool IsKnownSex(const QString &sex)
{
    return !sex.compare(QStringLiteral("Male"), Qt::CaseInsensitive) || IsFemale(sex);
}

bool IsFemale(const QString &sex)
{
    return !sex.compare(QStringLiteral("Female"), Qt::CaseInsensitive);
}

QString BMIText(float bmi)
{
    return bmi <= -32.0f ? QString() : CalcFunctions::NutValToText(bmi, QString(), QStringLiteral("#"), -1);
}

// Unknown values return before the unit is added, so the box stays empty instead of showing a unit
// without an amount.
QString EnergyText(float kilojoules)
{
    if (kilojoules <= -32.0f)
        return QString();
    return CalcFunctions::NutValToText(kilojoules, QString(), QStringLiteral("0"), -1) + QStringLiteral(" kJ");
}

QString PALText(float pal)
{
    return pal <= -32.0f ? QString() : CalcFunctions::FormatNutVal(pal, QString(), 2, -1);
}

QString MissingReferenceText(const QString &name)
{
    return name.isEmpty() ? QString() : QStringLiteral("Reference values file not found: ") + name;
}

// Returns the first match from the top, ignoring case, so typing the same letter again does not
// move on to a later item. Empty items are skipped because they have no first character to read.
int FindByInitial(const QStringList &items, QChar typed)
{
    for (int i = 0; i < items.size(); ++i)
        if (!items[i].isEmpty() && items[i].front().toUpper() == typed.toUpper())
            return i;
    return -1;
}

// Code 8 is the backspace, which must pass for typing to be corrected. Keys are judged singly, so
// a second decimal point is not stopped here.
bool IsAgeKeyAllowed(int16_t keyAscii)
{
    return keyAscii == 8 || keyAscii == '.' || (keyAscii >= '0' && keyAscii <= '9');
}

bool IsActivityKeyAllowed(int16_t keyAscii, const QString &listText)
{
    // Code 0 is no character, and the backspace and the point pass at any length; otherwise a full
    // box could not be corrected.
    if (keyAscii == 0 || keyAscii == 8 || keyAscii == '.')
        return true;
    // The length is that of the text before the key: after "1.375", five characters, one more
    // digit is accepted, and after six no more are.
    return listText.size() <= 5 && keyAscii >= '0' && keyAscii <= '9';
}

} // namespace PersonRecord
