// The document-bound text box as a document control drives it, by name: what a
// load shows, what a store writes, when the box counts as changed, how typed
// line breaks travel, its saved design properties and its key and mouse events.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "ui/controls/CxTextBox.h"

#include <QGenericArgument>
#include <QMap>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

namespace BoundTextBoxTest {
namespace {

// Answers as the document control does: keys without regard to case, Null for
// a property that is missing or empty. What was stored is kept as it came.
class FakeDocumentControl : public QObject {
    Q_OBJECT

public:
    // QMap::value gives a default Variant for a key that was never stored, so a missing key and a
    // stored empty string both read back as Null. To tell the two apart, the tests look in the map
    // itself.
    Q_INVOKABLE Variant DataProperty(const QString &key) const
    {
        const Variant value = stored.value(key.toLower());
        if (value.IsEmpty() || (value.Type() == VarType::String && value.ToString().isEmpty()))
            return Variant::Null();
        return value;
    }
    // Keys are folded to lower case here and in the lookup, so a test that reads the map directly
    // has to ask for "notes", not "Notes".
    Q_INVOKABLE void setDataProperty(const QString &key, const Variant &value) { stored.insert(key.toLower(), value); }

    QMap<QString, Variant> stored;
};

// The document control's load and store passes call Update by name with itself
// typed as its own class; this makes the same calls.
void loadByName(CxTextBox &box, QObject *doc)
{
    // Qt matches a call by name against the parameter's type name as text. Q_ARG with a QObject
    // pointer would name "QObject*" and find no method, so the type name is given by hand, with
    // the address of the pointer as its data. The direct connection runs Update before this
    // returns. A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(QMetaObject::invokeMethod(&box, "Update", Qt::DirectConnection,
                                          QGenericArgument("DocumentControl*", &doc)));
}

void storeByName(CxTextBox &box, QObject *doc, bool force = true)
{
    const bool save = true;
    // Same lookup with three arguments, in the order document, save, force. With force true a box
    // without changes is expected to write as well.
    ASSERT_TRUE(QMetaObject::invokeMethod(&box, "Update", Qt::DirectConnection,
                                          QGenericArgument("DocumentControl*", &doc), Q_ARG(bool, save),
                                          Q_ARG(bool, force)));
}

bool dirtyByName(const CxTextBox &box, const char *member)
{
    // An unknown property name gives an invalid QVariant, and toBool on that is false, which would
    // pass for a clean box. The validity check rules that out.
    const QVariant value = box.property(member);
    EXPECT_TRUE(value.isValid()) << member;
    return value.toBool();
}

} // namespace

TEST(BoundTextBox, ALoadShowsTheStoredValueAsTextAndLeavesTheBoxClean)
{
    struct Case {
        const char *name;
        int32_t dataProperty;
        const char *key;
        Variant stored;
        QString shown;
    };
    // An empty key means nothing is stored for that row. The last two rows hold what a plain
    // QPlainTextEdit would not give back: its toPlainText returns bare line feeds for line breaks
    // and an ordinary space for a no-break space.
    const Case cases[] = {
        {"absent", 1, "", Variant(), ""},
        {"empty", 1, "Notes", Variant(QString()), ""},
        {"whole number", 0, "DESCRIPTION", Variant(int32_t(250)), "250"},
        {"fraction", 2, "method", Variant(2.5), "2.5"},
        {"blank lines", 1, "Notes", Variant(QStringLiteral("a\r\n\r\n\r\nb\r\n")), "a\r\n\r\n\r\nb\r\n"},
        {"no-break space", 1, "Notes", Variant(QString::fromUtf8("100\u00a0g")), QString::fromUtf8("100\u00a0g")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeDocumentControl doc;
        if (*c.key)
            doc.setDataProperty(QString::fromLatin1(c.key), c.stored);
        CxTextBox box;
        box.setDataProperty(c.dataProperty);
        // The box starts with other text and a set Dirty flag. Otherwise the two rows that show
        // nothing would also pass if the load did nothing.
        box.setText(QStringLiteral("left over"));
        ASSERT_TRUE(box.Dirty());
        loadByName(box, &doc);
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_FALSE(dirtyByName(box, "Dirty"));
        EXPECT_FALSE(dirtyByName(box, "Dirty2"));
    }
}

TEST(BoundTextBox, AStoreWritesTextUnderTheKeyEvenWhenEmptyOrClean)
{
    FakeDocumentControl doc;
    doc.setDataProperty(QStringLiteral("Notes"), Variant(int32_t(250)));
    CxTextBox box;
    loadByName(box, &doc);
    // The box was loaded and not edited, so this store relies on force. The number 250 went in as
    // an integer and comes back as the string "250": a store writes text whatever type was loaded.
    storeByName(box, &doc);
    EXPECT_EQ(doc.stored.value(QStringLiteral("notes")), Variant(QStringLiteral("250")));

    box.setText(QString());
    // Without force the store still writes, since going from "250" to an empty text made the box
    // dirty.
    storeByName(box, &doc, false);
    // The key itself is checked first, because the map would answer a missing key with a default
    // value instead of failing.
    ASSERT_TRUE(doc.stored.contains(QStringLiteral("notes")));
    EXPECT_EQ(doc.stored.value(QStringLiteral("notes")), Variant(QString()));
    EXPECT_FALSE(box.Dirty());
}

TEST(BoundTextBox, ATypedCharacterMakesItDirtyUntilTheNextStoreOrLoad)
{
    FakeDocumentControl doc;
    CxTextBox box;
    loadByName(box, &doc);

    // Keys go to the inner editor, which is where typing arrives; the box has to learn of the
    // change from it.
    QTest::keyClicks(box.Editor(), QStringLiteral("x"));
    EXPECT_TRUE(dirtyByName(box, "Dirty"));
    EXPECT_TRUE(dirtyByName(box, "Dirty2"));
    storeByName(box, &doc);
    EXPECT_FALSE(box.Dirty());
    EXPECT_FALSE(box.Dirty2());
    EXPECT_EQ(doc.stored.value(QStringLiteral("notes")), Variant(QStringLiteral("x")));

    QTest::keyClicks(box.Editor(), QStringLiteral("y"));
    EXPECT_TRUE(box.Dirty2());
    // The unsaved "y" is thrown away: the load brings back the stored "x" and clears both flags.
    loadByName(box, &doc);
    EXPECT_FALSE(box.Dirty());
    EXPECT_FALSE(box.Dirty2());
    EXPECT_EQ(box.Text(), QStringLiteral("x"));
}

TEST(BoundTextBox, TextFromCodeMarksItDirtyOnlyWhenTheTextChanges)
{
    CxTextBox box;
    box.setText(QStringLiteral("Stir well"));
    EXPECT_TRUE(box.Dirty());
    box.setDirty(false);
    // Setting the text it already holds must leave the flag cleared by the line above; the added
    // full stop below is enough to set it.
    box.setText(QStringLiteral("Stir well"));
    EXPECT_FALSE(box.Dirty());
    box.setText(QStringLiteral("Stir well."));
    EXPECT_TRUE(box.Dirty2());
}

TEST(BoundTextBox, TypedLinesTravelAsCarriageReturnAndLineFeed)
{
    CxTextBox typed;
    QTest::keyClicks(typed.Editor(), QStringLiteral("a"));
    // Return starts a new block in the editor, and Text has to join the blocks with both
    // characters, giving "a\r\nb".
    QTest::keyClick(typed.Editor(), Qt::Key_Return);
    QTest::keyClicks(typed.Editor(), QStringLiteral("b"));
    EXPECT_EQ(typed.Text(), QStringLiteral("a\r\nb"));

    FakeDocumentControl doc;
    storeByName(typed, &doc);
    EXPECT_EQ(doc.stored.value(QStringLiteral("notes")), Variant(QStringLiteral("a\r\nb")));

    CxTextBox loaded;
    loadByName(loaded, &doc);
    EXPECT_EQ(loaded.Text(), QStringLiteral("a\r\nb"));
    // The pair must count as one break. Taken as two separate breaks it would give three blocks,
    // and the next store would write an extra line.
    EXPECT_EQ(loaded.Editor()->document()->blockCount(), 2);
    storeByName(loaded, &doc);
    EXPECT_EQ(doc.stored.value(QStringLiteral("notes")), Variant(QStringLiteral("a\r\nb")));
}

TEST(BoundTextBox, PropertyIndexesNameTheDocumentsTextProperties)
{
    CxTextBox box;
    EXPECT_EQ(box.PropName(0), QStringLiteral("Description"));
    EXPECT_EQ(box.PropName(1), QStringLiteral("Notes"));
    EXPECT_EQ(box.PropName(2), QStringLiteral("Method"));

    CommonTest::ExpectReports reports;
    // Index 3 is one past the last name. It yields an empty name and a report, not an exception.
    EXPECT_EQ(box.PropName(3), QString());
    EXPECT_TRUE(reports.Has(QStringLiteral("A-TB79869876-CxTextBox"))) << reports.Signatures().join(' ').toStdString();

    // An index beyond a 16-bit number cannot be narrowed to one.
    FakeDocumentControl doc;
    // The setter stands outside the try block, so it must accept 70000, which is above the 16-bit
    // limit of 32767. The error is expected only when Update uses the index.
    box.setDataProperty(70000);
    try {
        box.Update(&doc);
        ADD_FAILURE() << "no overflow";
    } catch (const CxError &error) {
        EXPECT_EQ(error.Number(), CxErr::Overflow);
    }
}

TEST(BoundTextBox, ItsDesignKeepsTheBindingAndTheTextButReadsTheTextNoMore)
{
    CxTextBox placed;
    placed.InitNew();
    EXPECT_EQ(placed.DataSource(), QString());
    EXPECT_EQ(placed.DataProperty(), 1);
    // The empty text is written out because it differs from the default, which the last block of
    // this test shows to be "Text1".
    EXPECT_TRUE(placed.SaveProperties().Keys().contains(QStringLiteral("Text")));
    EXPECT_EQ(placed.SaveProperties().ReadProperty(QStringLiteral("Text")), Variant(QString()));

    placed.setDataSource(QStringLiteral("doc"));
    placed.setDataProperty(2);
    placed.setText(QStringLiteral("Bake"));
    const PropertyBag bag = placed.SaveProperties();
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("DataSource")), Variant(QStringLiteral("doc")));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("DataProperty")), Variant(int32_t(2)));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Text")), Variant(QStringLiteral("Bake")));

    CxTextBox loaded;
    loaded.LoadProperties(bag);
    EXPECT_EQ(loaded.property("DataSource").toString(), QStringLiteral("doc"));
    EXPECT_EQ(loaded.DataProperty(), 2);
    // The bag holds "Bake", yet loading leaves the box empty and clean, since its text comes from
    // the document.
    EXPECT_EQ(loaded.Text(), QString());
    EXPECT_FALSE(loaded.Dirty());

    // A binding given by code before the box is first shown outlives the
    // reading of an empty design.
    CxTextBox byCode;
    byCode.setDataSource(QStringLiteral("doc"));
    byCode.setDataProperty(0);
    byCode.show();
    EXPECT_TRUE(byCode.PropertiesRead());
    EXPECT_EQ(byCode.DataSource(), QStringLiteral("doc"));
    EXPECT_EQ(byCode.DataProperty(), 0);

    PropertyBag defaults;
    CxTextBox plain;
    plain.LoadProperties(defaults);
    // Values equal to their defaults are left out of the bag, so with "Text1" and an untouched
    // binding no key remains.
    plain.setText(QStringLiteral("Text1"));
    EXPECT_EQ(plain.SaveProperties().Keys(), QStringList());
}

TEST(BoundTextBox, AHostSeesTheKeysFirstAndMayChangeOrCancelThem)
{
    CxTextBox box;
    QStringList heard;
    // The arguments are references and the lambda runs directly inside the emit, so a changed
    // value is back with the box before it acts on the key. Zero cancels the key.
    QObject::connect(&box, &CxTextBox::KeyDown, [&](int &keyCode, int &shift) {
        heard << QStringLiteral("down %1 %2").arg(keyCode).arg(shift);
        if (keyCode == 'Q')
            keyCode = 0;
    });
    QObject::connect(&box, &CxTextBox::KeyPress, [&](int &keyAscii) {
        heard << QStringLiteral("press %1").arg(keyAscii);
        if (keyAscii == 'x')
            keyAscii = 0;
        else if (keyAscii == 'a')
            keyAscii = 'A';
    });
    QObject::connect(&box, &CxTextBox::KeyUp, [&](int &keyCode, int &) { heard << QStringLiteral("up %1").arg(keyCode); });

    QTest::keyClicks(box.Editor(), QStringLiteral("axb"));
    QTest::keyClick(box.Editor(), Qt::Key_Q);
    QTest::keyClick(box.Editor(), 'B', Qt::ShiftModifier);
    // Of "axb", the a becomes A, the x is cancelled in KeyPress and the b stays. Q is cancelled in
    // KeyDown, and Shift+B adds the last B: "AbB".
    EXPECT_EQ(box.Text(), QStringLiteral("AbB"));
    // KeyDown and KeyUp carry the code of the key, 65 for A, while KeyPress carries the typed
    // character, 97 for a small a.
    EXPECT_EQ(heard.mid(0, 3), (QStringList{"down 65 0", "press 97", "up 65"}));
    EXPECT_TRUE(heard.contains(QStringLiteral("down 66 1")));
    EXPECT_TRUE(heard.contains(QStringLiteral("press 66")));
}

TEST(BoundTextBox, AClickIsHeardAsDownUpAndClickInTwipsOfTheBox)
{
    CxTextBox box;
    box.resize(200, 100);
    box.show();
    QStringList heard;
    const auto record = [&](const char *name) {
        // The returned lambda outlives this call, so it copies the name pointer, which points to a
        // string literal, and refers to the list, which lives until the test ends.
        return [&heard, name](int button, int shift, float x, float y) {
            heard << QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(button).arg(shift).arg(x).arg(y);
        };
    };
    QObject::connect(&box, &CxTextBox::MouseDown, record("down"));
    QObject::connect(&box, &CxTextBox::MouseUp, record("up"));
    QObject::connect(&box, &CxTextBox::Click, [&] { heard << QStringLiteral("click"); });
    QObject::connect(&box, &CxTextBox::DblClick, [&] { heard << QStringLiteral("double"); });

    QWidget *viewport = box.Editor()->viewport();
    // The click is sent to the viewport but reported relative to the box. Mapping the box point
    // (20, 10) inwards keeps the expected numbers free of the editor's margins; at 15 twips a
    // pixel they are 300 and 150.
    const QPoint at = viewport->mapFrom(&box, QPoint(20, 10));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseClick(viewport, Qt::RightButton, Qt::ControlModifier, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    // The left button is 1 and the right 2, and Ctrl gives shift value 2. Click follows the left
    // button's MouseUp; the comparison stops before anything that may follow the right button's.
    EXPECT_EQ(heard.mid(0, 5), (QStringList{"down 1 0 300 150", "up 1 0 300 150", "click", "down 2 2 300 150",
                                            "up 2 2 300 150"}));
    EXPECT_TRUE(heard.contains(QStringLiteral("double")));
}

} // namespace BoundTextBoxTest

#include "bound_text_box_loads_and_stores_its_property_test.moc"
