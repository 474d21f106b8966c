// The plain object list as the new-database dialogs use it: the template files
// beside the program, sorted ignoring case, each name once; and bound to a
// database control, folders chosen by id, an id not listed keeping the choice.
#include "ObjectListsMachine.h"

#include "dbadmin/lists/widgets/cxObjectsListBox.h"

#include "tests/common/PrintQString.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace ThePlainObjectListTest {
namespace {

using ObjectListsTest::FakeDatabaseControl;
using ObjectListsTest::Texts;

class PlainList : public ObjectListsTest::ObjectListsMachine {};

TEST_F(PlainList, KindZeroListsTheTemplateFilesSortedIgnoringCaseAndEachNameOnce)
{
    // Five files give three entries: "notes.txt" is no template, and "apple.MVBT" and "Apple.CXT"
    // become one name once the extension and the letter case are set aside.
    for (const char *name : {"zucchini.CXT", "Australia - Standard.CXT", "apple.MVBT", "Apple.CXT", "notes.txt"})
        Touch(TemplatesFolder(), QString::fromLatin1(name));
    cxObjectsListBox box;
    box.setObjectType(0);
    // A sort that heeded case would put "Australia - Standard" first, because capitals come before
    // small letters.
    EXPECT_EQ(Texts(box.List()), (QStringList{"apple", "Australia - Standard", "zucchini"}));
    EXPECT_EQ(box.ListCount(), 3);
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(box.id(), 0);
    EXPECT_EQ(box.Text(), QString());
}

TEST_F(PlainList, ALoadedListFillsFromItsSavedKindWithoutADatabase)
{
    Touch(TemplatesFolder(), QStringLiteral("Australia - Standard.CXT"));
    QWidget form;
    auto *box = new cxObjectsListBox(&form);
    PropertyBag bag;
    // The default passed here is -1, so kind 0 differs from it and lands in the bag. A design
    // saved by the box itself leaves kind 0 out.
    bag.WriteProperty(QStringLiteral("ObjectType"), Variant(int32_t(0)), Variant(int32_t(-1)));
    box->LoadProperties(bag);
    EXPECT_EQ(Texts(box->List()), QStringList{"Australia - Standard"});
}

TEST_F(PlainList, TextChoosesTheItemAndATextNoItemHasKeepsTheChoice)
{
    for (const char *name : {"Standard.CXT", "Research.CXT"})
        Touch(TemplatesFolder(), QString::fromLatin1(name));
    cxObjectsListBox box;
    box.setObjectType(0);
    QSignalSpy clicks(&box, &cxObjectsListBox::Click);
    // The sorted list is "Research", "Standard", so the text leads to index 1. Choosing from code
    // raises Click just as a user's choice would.
    box.setText(QStringLiteral("Standard"));
    EXPECT_EQ(box.ListIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    box.setText(QStringLiteral("Missing"));
    EXPECT_EQ(box.Text(), QStringLiteral("Standard"));
    box.setText(QStringLiteral("standard"));
    EXPECT_EQ(box.ListIndex(), 1) << "the text is matched with its case";
}

TEST_F(PlainList, BoundToADatabaseControlItChoosesFoldersByIdAndKeepsTheChoiceForAMissingId)
{
    // The two folders given here come back with "My Documents" beside them, so a filled list holds
    // one entry more than the test adds.
    DBClass *db = Open(DatabaseWith({{10, QStringLiteral("desserts")}, {11, QStringLiteral("Soups")}}));
    FakeDatabaseControl control(db);
    cxObjectsListBox box;
    // The kind is set before the database on purpose: the list stays empty until SetDB, which then
    // has to fill it for the kind already chosen.
    box.setObjectType(4);
    EXPECT_EQ(box.ListCount(), 0) << "no database bound yet";
    box.SetDB(&control);
    EXPECT_EQ(Texts(box.List()), (QStringList{"desserts", "My Documents", "Soups"}));
    EXPECT_EQ(box.id(), 0);

    // The rows run on one box and build on each other: 12345 keeps the 11 chosen by the row before
    // it, and -1 keeps the 10. Reordering them changes the expected values.
    const struct {
        int32_t given;
        int32_t chosen;
        const char *text;
    } cases[] = {{11, 11, "Soups"}, {12345, 11, "Soups"}, {10, 10, "desserts"}, {-1, 10, "desserts"}};
    for (const auto &c : cases) {
        box.setId(c.given);
        EXPECT_EQ(box.id(), c.chosen) << c.given;
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.text)) << c.given;
    }
}

TEST_F(PlainList, TheHostsKeysReachItAndAKeySetToZeroIsSwallowed)
{
    for (const char *name : {"Alpha.CXT", "Beta.CXT"})
        Touch(TemplatesFolder(), QString::fromLatin1(name));
    cxObjectsListBox box;
    box.resize(200, 100);
    box.setObjectType(0);
    // Starting on "Alpha" makes a move visible, since a "b" that reached the list would jump to
    // "Beta" at index 1.
    box.setListIndex(0);
    QStringList seen;
    // The key code arrives by reference, so the zero written by the slot travels back to the box,
    // which then drops the key.
    QObject::connect(&box, &cxObjectsListBox::KeyPress, &box, [&seen](int &ascii) {
        seen << QString(QChar(ascii));
        ascii = 0;
    });
    // The key goes to the inner list, which holds the focus in real use, and must still surface as
    // the box's own KeyPress.
    QTest::keyClick(box.List(), Qt::Key_B);
    EXPECT_EQ(seen, QStringList{"b"});
    EXPECT_EQ(box.ListIndex(), 0) << "the swallowed key must not move the list to Beta";
}

TEST_F(PlainList, ItsSavedDesignKeepsOnlyWhatDiffersFromTheDefaults)
{
    Touch(TemplatesFolder(), QStringLiteral("Standard.CXT"));
    QWidget form;
    auto *box = new cxObjectsListBox(&form);
    box->InitNew();
    EXPECT_TRUE(box->SaveProperties().Keys().isEmpty());
    // Kind 0 is set explicitly and still does not appear among the saved keys below, because it
    // equals the default of a saved design. The chosen text and the stored type do differ and are
    // kept.
    box->setObjectType(0);
    box->setListIndex(0);
    box->setStoredType(3);
    const PropertyBag bag = box->SaveProperties();
    EXPECT_EQ(bag.Keys(), (QStringList{"Text", "Type"}));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Text")).ToString(), QStringLiteral("Standard"));
}

} // namespace
} // namespace ThePlainObjectListTest
