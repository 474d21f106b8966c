// An older program's document file is read over the values of its template:
// what each format version holds, the files refused outright, a section of an
// unknown version that ends the read (nothing after it is trusted), and damaged
// files (cut short, a count or length out of range) that fail without changing
// a single value.
#include "LegacyDocumentFixtures.h"

#include "document/store/LegacyDocumentFile.h"
#include "document/store/PropertyStore.h"

#include <gtest/gtest.h>

#include <functional>

using namespace LegacyFixture;
using LegacyDocumentFile::Notice;

namespace {

// A value as a short text: numbers carry their kind (i 16-bit, l 32-bit, f single,
// d double, b boolean), arrays their elements.
QString ShowWithKind(const Variant &value)
{
    // The kind letter makes a change of type fail even where the number is equal: a Single 4 shows
    // as f4, a Long 4 as l4. Texts go in bare, so an empty text in an array shows as nothing
    // between two commas, while Empty shows as <empty>.
    switch (value.Type()) {
    case VarType::Empty: return QStringLiteral("<empty>");
    case VarType::Null: return QStringLiteral("<null>");
    case VarType::Integer: return QStringLiteral("i%1").arg(value.ToInt16());
    case VarType::Long: return QStringLiteral("l%1").arg(value.ToInt32());
    case VarType::Single: return QStringLiteral("f%1").arg(value.ToSingle());
    case VarType::Double: return QStringLiteral("d%1").arg(value.ToDouble());
    case VarType::Boolean: return value.ToBool() ? QStringLiteral("bTrue") : QStringLiteral("bFalse");
    case VarType::String: return value.ToString();
    case VarType::Array: {
        QStringList items;
        for (const Variant &item : value.Array().Items())
            items << ShowWithKind(item);
        return QStringLiteral("[%1]").arg(items.join(QStringLiteral(", ")));
    }
    // No expected text contains this, so a value of a kind not listed above fails its comparison.
    default: return QStringLiteral("<other>");
    }
}

// The store is filled first where a test needs template values, then read over; the notices
// collect in the order they are raised.
struct Read {
    PropertyStore store;
    QStringList notices;
};

// Reads the bytes over the store; the notices as "plain: ..." or "error: ...".
void ReadOver(const QByteArray &bytes, Read &read)
{
    // A CxError for a refused or damaged file passes through to the test; notices are for files
    // that are still read, wholly or in part.
    LegacyDocumentFile::ReadLegacyFile(bytes, read.store, [&](Notice kind, const QString &text) {
        read.notices << (kind == Notice::Error ? QStringLiteral("error: ") : QStringLiteral("plain: ")) + text;
    });
}

const QString kFileFoods = QStringLiteral("[1, Header\tQty, Apple\t100 g, Pear\t2 cup]");
// The lists of ids and values are parallel, and their element 0 is a filler: 208 and 12.5 both sit
// at index 1. Without overrides only the fillers remain.
const QString kFileOverrides = QStringLiteral("[i1, [l0, l208, l301], [f0, f12.5, f0]]");
// Ids, minimums and maximums share their indexes, again with a filler at 0. -32 marks a limit that
// was not given: 208 runs from 1800 to 2200, 203 has a minimum of 50 and no maximum, 204 a maximum
// of 70 and no minimum.
const QString kFileGoals =
    QStringLiteral("[i2, [l0, l208, l203, l204], [f0, f1800, f50, f-32], [f0, f2200, f-32, f70]]");
const QString kFileNotes = QStringLiteral("Serve cold \u00e9t\u00e9");

// The template's values, each a text that names it.
const QStringList kTemplateKeys{QStringLiteral("Foods"),     QStringLiteral("Method"), QStringLiteral("YieldValue"),
                                QStringLiteral("Overrides"), QStringLiteral("Notes"),  QStringLiteral("Goals")};

void FillTemplate(PropertyStore &store)
{
    // Foods becomes "template Foods" and so on, so a key the reader left alone can be told from
    // one it set, even one it set to an empty text.
    for (const QString &key : kTemplateKeys)
        store.Set(key, QStringLiteral("template ") + key);
}

} // namespace

TEST(OlderDocumentFiles, EachFormatVersionReadsItsSectionsInItsOrder)
{
    for (int16_t version : {6, 7, 8}) {
        SCOPED_TRACE(version);
        Read read;
        // The store starts empty here, so its key order shows the order in which the sections were
        // stored.
        ReadOver(Build(OfVersion(version)).bytes, read);
        PropertyStore &s = read.store;
        EXPECT_TRUE(read.notices.isEmpty()) << read.notices.join(QLatin1Char('\n')).toStdString();
        // Format 7 puts the person section first, 6 and 8 the food items.
        EXPECT_EQ(s.KeyAt(0), version == 7 ? QStringLiteral("Method") : QStringLiteral("Foods"));
        EXPECT_EQ(ShowWithKind(s.Peek("Foods")), kFileFoods);
        EXPECT_EQ(ShowWithKind(s.Peek("PersonInfo")), "[i1, F, f34, f62.5, f170, No, bTrue, Light, i-32, i0, <empty>]");
        EXPECT_EQ(ShowWithKind(s.Peek("Method")), "Bake it.");
        EXPECT_EQ(ShowWithKind(s.Peek("Description")), "Fruit salad");
        EXPECT_EQ(ShowWithKind(s.Peek("VolumeG")), "f260");
        EXPECT_EQ(ShowWithKind(s.Peek("VolumeML")), "f250");
        EXPECT_EQ(ShowWithKind(s.Peek("YieldType")), "Weight");
        EXPECT_EQ(ShowWithKind(s.Peek("YieldValue")), "f80");
        EXPECT_EQ(ShowWithKind(s.Peek("ServeType")), "NumServes");
        EXPECT_EQ(ShowWithKind(s.Peek("ServeValue")), "f4");
        EXPECT_EQ(ShowWithKind(s.Peek("ServesPerPack")), "f-32");
        EXPECT_EQ(ShowWithKind(s.Peek("Overrides")), kFileOverrides);
        EXPECT_EQ(ShowWithKind(s.Peek("Notes")), kFileNotes);
        // 208 in both lists is one entry; 203 only a minimum, 204 only a maximum.
        EXPECT_EQ(ShowWithKind(s.Peek("Goals")), kFileGoals);
    }
}

TEST(OlderDocumentFiles, SmallerFormsOfTheSectionsRead)
{
    // Each row changes the default Spec and checks one key, which is why a change that affects
    // several keys is repeated. The rows for person version 1 show the defaults for values that
    // form does not hold: an empty text, or -32 for a number.
    struct Case {
        const char *name;
        std::function<void(Spec &)> change;
        const char *key;
        const char *expected;
    } cases[] = {
        {"no food rows", [](Spec &s) { s.rows.clear(); }, "Foods", "[1]"},
        {"first extra record", [](Spec &s) { s.recordVersion = 1; }, "Foods",
         "[1, Header\tQty, Apple\t100 g, Pear\t2 cup]"},
        {"person version 1", [](Spec &s) { s.personVersion = 1; }, "Method", ""},
        {"person version 1", [](Spec &s) { s.personVersion = 1; }, "Description", ""},
        {"person version 1", [](Spec &s) { s.personVersion = 1; }, "VolumeG", "f-32"},
        {"person version 1", [](Spec &s) { s.personVersion = 1; }, "VolumeML", "f-32"},
        {"person version 1", [](Spec &s) { s.personVersion = 1; }, "YieldValue", "f-32"},
        {"person version 1", [](Spec &s) { s.personVersion = 1; }, "ServeValue", "f-32"},
        {"person version 1", [](Spec &s) { s.personVersion = 1; }, "PersonInfo",
         "[i1, F, f34, f62.5, f170, No, bTrue, Light, i-32, i0, <empty>]"},
        {"unusable person values",
         [](Spec &s) {
             // Person value n lands in element n + 1 of PersonInfo. Null becomes an empty text, a
             // text that is no number and a negative number both become -32, and a text that is no
             // boolean becomes False. Value 9 does not show in PersonInfo; it is the yield,
             // checked by the next row.
             s.person[0] = Variant::Null();
             s.person[1] = Variant(QStringLiteral("old"));
             s.person[2] = Variant(-3.0f);
             s.person[5] = Variant(QStringLiteral("maybe"));
             s.person[9] = Variant(QStringLiteral("12.5"));
         },
         "PersonInfo", "[i1, , f-32, f-32, f170, No, bFalse, Light, i-32, i0, <empty>]"},
        {"yield given as text", [](Spec &s) { s.person[9] = Variant(QStringLiteral("12.5")); }, "YieldValue",
         "f12.5"},
        {"no overrides", [](Spec &s) { s.overrides.clear(); }, "Overrides", "[i1, [l0], [f0]]"},
        {"a minimum given twice takes its maximum at the later place",
         [](Spec &s) {
             // Repeated minimums are not merged, so 208 gets two entries. The maximum goes to the
             // last one that matches: the first entry keeps 1 and -32, the second gets 2 and 9.
             s.minimums = {{208, 1}, {208, 2}};
             s.maximums = {{208, 9}};
         },
         "Goals", "[i2, [l0, l208, l208], [f0, f1, f2], [f0, f-32, f9]]"},
        {"no goals",
         [](Spec &s) {
             // The arrays are still stored with their filler element, so code that reads them
             // finds the same shape with or without goals.
             s.minimums.clear();
             s.maximums.clear();
         },
         "Goals", "[i2, [l0], [f0], [f0]]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Spec and store for each row, so no change leaks into the next one.
        Spec spec;
        c.change(spec);
        Read read;
        ReadOver(Build(spec).bytes, read);
        EXPECT_EQ(ShowWithKind(read.store.Peek(QString::fromLatin1(c.key))), QString::fromUtf8(c.expected));
    }
}

TEST(OlderDocumentFiles, ForeignAndUnknownFilesAreRefusedWithTheirOwnError)
{
    // Versions 5 and 9 lie just outside the readable range of 6 to 8. The row cut to 4 bytes shows
    // that magic and version are judged before anything else is read; otherwise it would fail as a
    // damaged file with 10102.
    struct Case {
        const char *name;
        QByteArray bytes;
        int32_t number;
        const char *description;
    } cases[] = {
        {"empty file", QByteArray(), 10100, "File is empty."},
        {"foreign magic", Build([] { Spec s; s.magic = 0x4B5C; return s; }()).bytes, 10102,
         "File has an invalid file format."},
        {"format 5", Build(OfVersion(5)).bytes, -2147221399, "Incompatible version (5)."},
        {"format 9", Build(OfVersion(9)).bytes, -2147221399, "Incompatible version (9)."},
        {"format 200", Build(OfVersion(200)).bytes, -2147221399, "Incompatible version (200)."},
        {"format 200 with nothing after it", Build(OfVersion(200)).bytes.left(4), -2147221399,
         "Incompatible version (200)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Read read;
        FillTemplate(read.store);
        // A refusal has to come as an exception; returning normally is a failure even if the store
        // is unchanged.
        try {
            ReadOver(c.bytes, read);
            ADD_FAILURE() << "read without an error";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), QString::fromLatin1(c.description));
            EXPECT_EQ(e.Source(), "Cibolux.Document");
        }
        // The count catches a key added by a refused read, which looking up the known keys would
        // miss.
        EXPECT_EQ(read.store.Count(), kTemplateKeys.size());
        EXPECT_EQ(ShowWithKind(read.store.Peek("Foods")), "template Foods");
    }
}

// A section of a version the reader does not know shows its message, leaves
// its keys as that section gives them and ends the read: the sections after it
// keep the template's values, and food rows not read leave the document none.
TEST(OlderDocumentFiles, ASectionOfUnknownVersionEndsTheRead)
{
    const QString T = QStringLiteral("template ");
    const QString noFoods = QStringLiteral("<null>");
    // The expected values follow from the section order. Formats 6 and 8 hold food items, person,
    // overrides, notes, goals; format 7 holds person, overrides, food items, notes, goals. The
    // same bad section therefore costs different keys: bad overrides lose the food rows in format
    // 7 but not in format 8.
    struct Case {
        const char *name;
        std::function<void(Spec &)> change;
        QString notice;
        QStringList expected; // Foods, Method, YieldValue, Overrides, Notes, Goals
    } cases[] = {
        {"person, format 6", [](Spec &s) { s.personVersion = 9; }, "plain: Invalid version",
         {kFileFoods, "", "f-32", T + "Overrides", T + "Notes", T + "Goals"}},
        {"person, format 7",
         [](Spec &s) {
             // The person section comes first in format 7, so nothing before it can be kept: Foods
             // becomes Null, while Method and YieldValue get that section's defaults, not the
             // template's values.
             s.version = 7;
             s.personVersion = 0;
         },
         "plain: Invalid version", {noFoods, "", "f-32", T + "Overrides", T + "Notes", T + "Goals"}},
        {"overrides, format 7",
         [](Spec &s) {
             s.version = 7;
             s.overridesVersion = 2;
         },
         "plain: Invalid Version (OVR4343)", {noFoods, "Bake it.", "f80", T + "Overrides", T + "Notes", T + "Goals"}},
        {"overrides, format 8",
         [](Spec &s) {
             // The food items were read before the overrides here, so they stay.
             s.version = 8;
             s.overridesVersion = 2;
         },
         "plain: Invalid Version (OVR4343)",
         {kFileFoods, "Bake it.", "f80", T + "Overrides", T + "Notes", T + "Goals"}},
        {"food record", [](Spec &s) { s.recordVersion = 3; }, "plain: Invalid version.",
         {noFoods, T + "Method", T + "YieldValue", T + "Overrides", T + "Notes", T + "Goals"}},
        {"food record, format 7",
         [](Spec &s) {
             // Person and overrides precede the food items in format 7 and keep the file's values;
             // only notes and goals fall back to the template.
             s.version = 7;
             s.recordVersion = 0;
         },
         "plain: Invalid version.", {noFoods, "Bake it.", "f80", kFileOverrides, T + "Notes", T + "Goals"}},
        {"food items", [](Spec &s) { s.foodVersion = 4; },
         "error: Invalid version: The document you are opening was created with an earlier version of Cibolux.",
         {noFoods, T + "Method", T + "YieldValue", T + "Overrides", T + "Notes", T + "Goals"}},
        {"notes", [](Spec &s) { s.notesVersion = 2; }, "",
         {kFileFoods, "Bake it.", "f80", kFileOverrides, "", T + "Goals"}},
        {"goals", [](Spec &s) { s.goalsVersion = 0; }, "plain: invalid version",
         {kFileFoods, "Bake it.", "f80", kFileOverrides, kFileNotes, T + "Goals"}},
        // The pre-release food section has a known form: the read goes on.
        {"pre-release food items", [](Spec &s) { s.foodVersion = 2; },
         "error: Cannot read food items (data is Beta verson format)",
         {noFoods, "Bake it.", "f80", kFileOverrides, kFileNotes, kFileGoals}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Spec spec;
        c.change(spec);
        Read read;
        FillTemplate(read.store);
        ReadOver(Build(spec).bytes, read);
        // A row without a notice, such as the one for notes, expects an empty list, not a list
        // holding one empty text.
        EXPECT_EQ(read.notices, c.notice.isEmpty() ? QStringList() : QStringList{c.notice});
        // Collected in the order of kTemplateKeys, which the expected lists must follow.
        QStringList got;
        for (const QString &key : kTemplateKeys)
            got << ShowWithKind(read.store.Peek(key));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(OlderDocumentFiles, ADamagedFileFailsAndChangesNothing)
{
    struct Case {
        QString name;
        QByteArray bytes;
    };
    std::vector<Case> cases;
    // Every file cut anywhere short of its end.
    for (int16_t version : {6, 7, 8}) {
        // Each captureless lambda has its own type; the unary plus turns both into the same
        // function pointer type, without which the braced list could not be looped over. The
        // second shape uses the first forms of the food record and the person section, so their
        // shorter layouts are cut too.
        for (auto change : {+[](Spec &) {}, +[](Spec &s) {
                                s.recordVersion = 1;
                                s.personVersion = 1;
                            }}) {
            Spec spec = OfVersion(version);
            change(spec);
            const QByteArray whole = Build(spec).bytes;
            // Starts at 1 because an empty file has an error of its own, 10100, while the cases
            // here must all give 10102.
            for (qsizetype n = 1; n < whole.size(); ++n)
                cases.push_back({QStringLiteral("format %1 cut to %2 bytes").arg(version).arg(n), whole.left(n)});
        }
    }
    // Every count and text length made negative or larger than the file.
    for (int16_t version : {6, 7}) {
        // The fixture names the places of its counts and lengths in fields. Each is overwritten
        // alone, once with -1 and once with 32767, the largest 16-bit value, so one bad number has
        // to be enough to fail the read.
        const Built built = Build(OfVersion(version));
        for (auto it = built.fields.cbegin(); it != built.fields.cend(); ++it)
            for (int16_t value : {int16_t(-1), int16_t(32767)})
                cases.push_back({QStringLiteral("format %1, %2 of %3").arg(version).arg(it.key()).arg(value),
                                 Patched(built.bytes, it.value(), value)});
    }
    // A person value of a kind the older program never wrote.
    Spec withArray;
    // The file is complete and its counts are right; only the kind of this one value is wrong.
    withArray.person[4] = Variant(VariantArray(VarType::Integer, 0, 1));
    cases.push_back({QStringLiteral("an array as a person value"), Build(withArray).bytes});

    // Guards the loops above: if the fixture named no fields or built very short files, the test
    // would otherwise pass on few cases.
    ASSERT_GT(cases.size(), 3000u);
    for (const Case &c : cases) {
        Read read;
        FillTemplate(read.store);
        try {
            ReadOver(c.bytes, read);
            ADD_FAILURE() << c.name.toStdString() << ": read without an error";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), 10102) << c.name.toStdString();
            EXPECT_EQ(e.Description(), "File has an invalid file format.") << c.name.toStdString();
        }
        // Many cuts fall after sections that are complete, and even those must not show in the
        // store. This differs from a section of unknown version, where what was read before it is
        // kept.
        ASSERT_EQ(read.store.Count(), kTemplateKeys.size()) << c.name.toStdString();
        for (const QString &key : kTemplateKeys)
            ASSERT_EQ(ShowWithKind(read.store.Peek(key)), QStringLiteral("template ") + key) << c.name.toStdString();
    }
}
