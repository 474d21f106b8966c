// The document's property store: keys in any case, Null for what was never
// written, copies of arrays and shared objects, and the built-in key table.
#include "document/DocumentClass.h"

#include "nutrients/model/NutList.h"
#include "session/DBClass.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Bounds 0 to 2, both inclusive, with Long elements, so the tests can read single elements back
// with ToInt32.
Variant Array3(int32_t a, int32_t b, int32_t c)
{
    VariantArray array(VarType::Long, 0, 2);
    array.Set(0, Variant(a));
    array.Set(1, Variant(b));
    array.Set(2, Variant(c));
    return Variant(std::move(array));
}

TEST(PropertyStore, KeysIgnoreCaseAndUnwrittenKeysReadNullThenEnumerate)
{
    DocumentClass doc;
    doc.setDataProperty(QStringLiteral("Foods"), Variant(QStringLiteral("rows")));
    // Finds the entry written as "Foods"; the count of 1 below shows that the other spelling added
    // no second key.
    EXPECT_EQ(doc.DataProperty(QStringLiteral("FOODS")).ToString(), QStringLiteral("rows"));
    EXPECT_EQ(doc.Store().Count(), 1);

    // Null is what the reader is given; the store itself holds Empty for the new key, as the
    // checks below show.
    EXPECT_TRUE(doc.DataProperty(QStringLiteral("Gender")).IsNull());
    ASSERT_EQ(doc.Store().Count(), 2) << "a read adds the key, so the autosave file lists it";
    EXPECT_EQ(doc.Store().KeyAt(1), QStringLiteral("Gender"));
    EXPECT_TRUE(doc.Store().ValueAt(1).IsEmpty());

    doc.setDataProperty(QStringLiteral("Notes"), Variant());
    EXPECT_TRUE(doc.DataProperty(QStringLiteral("notes")).IsNull()) << "an empty value reads Null";
}

TEST(PropertyStore, ArraysAreCopiedAndObjectsShared)
{
    DocumentClass doc;
    Variant rows = Array3(1, 2, 3);
    doc.setDataProperty(QStringLiteral("Goals"), rows);
    // Changes the caller's array after it was stored. The stored one still has 1 at index 0, so
    // storing took a copy.
    rows.MutableArray().Set(0, Variant(int32_t(99)));
    EXPECT_EQ(doc.DataProperty(QStringLiteral("Goals")).Array().At(0).ToInt32(), 1);

    Variant read = doc.DataProperty(QStringLiteral("Goals"));
    read.MutableArray().Set(1, Variant(int32_t(77)));
    EXPECT_EQ(doc.DataProperty(QStringLiteral("Goals")).Array().At(1).ToInt32(), 2)
        << "a reader's copy does not write through";

    auto list = std::make_shared<NutList>(NutList{208, 203});
    doc.setDataProperty(QStringLiteral("NutLabelDefs"), Variant(std::shared_ptr<CxObject>(list)));
    // Added after storing, yet the stored list counts 3 ids: for an object the store holds the
    // pointer, not a copy, so whoever keeps the object can change the document's value.
    list->Add(204);
    auto stored = doc.DataProperty(QStringLiteral("nutlabeldefs")).ObjectAs<NutList>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.get(), list.get());
    EXPECT_EQ(stored->count(), 3);
}

TEST(PropertyStore, EveryWriteMarksTheDocumentModified)
{
    DocumentClass doc;
    EXPECT_FALSE(doc.IsModified());
    doc.setDocName(QStringLiteral("Scones"));
    // Name and folder are set without touching the store, so neither raises the flag, while
    // setDescription below writes through it.
    doc.setFolderID(4);
    EXPECT_FALSE(doc.IsModified()) << "plain members are not in the store";
    (void)doc.DataProperty(QStringLiteral("Description"));
    EXPECT_FALSE(doc.IsModified()) << "a read is no write";
    doc.setDescription(QStringLiteral("Plain scones"));
    EXPECT_TRUE(doc.IsModified());
}

TEST(PropertyStore, BuiltInKeys)
{
    EXPECT_EQ(DocumentClass::PropertyKeyName(30), QStringLiteral("Foods"));
    EXPECT_EQ(DocumentClass::PropertyKeyName(66), QStringLiteral("IsShowTIVEN"));
    EXPECT_EQ(DocumentClass::PropertyKeyName(0), QStringLiteral("Method"));
    EXPECT_EQ(DocumentClass::PropertyKeyName(74), QStringLiteral("IngredientGroups"));
    // The ids run from 0 to 74 with a gap at 29; 75 and -1 lie just outside. All three give an
    // empty name and one report, not an exception.
    for (int32_t id : {29, 75, -1}) {
        // Made anew in each round, so the count covers one id only.
        TestSupport::ExpectReports reports;
        EXPECT_EQ(DocumentClass::PropertyKeyName(id), QString()) << id;
        EXPECT_EQ(reports.Count(), 1) << id;
    }
}

TEST(DocumentIdentity, KindsAndFlagsReadThroughTheStore)
{
    DocumentClass doc;
    EXPECT_EQ(doc.doctype(), 2) << "no DocType reads as a diet record";
    doc.setDataProperty(QStringLiteral("DocType"), Variant(int16_t(1)));
    EXPECT_EQ(doc.doctype(), 1);

    EXPECT_FALSE(doc.IsReadOnly());
    doc.setDataProperty(QStringLiteral("IsReadOnly"), Variant(QStringLiteral("perhaps")));
    EXPECT_FALSE(doc.IsReadOnly()) << "a text that is no boolean reads False";
    doc.setDataProperty(QStringLiteral("IsReadOnly"), Variant(true));
    EXPECT_TRUE(doc.IsReadOnly());

    // The key was never written and so reads Null, which UserID() turns into an empty text.
    EXPECT_EQ(doc.UserID(), QString());
    doc.setUserID(QStringLiteral("P-17"));
    EXPECT_EQ(doc.DataProperty(QStringLiteral("userid")).ToString(), QStringLiteral("P-17"));
}

TEST(DocumentIdentity, BindingToASessionAloneIsNeverATemplate)
{
    DocumentClass doc;
    // Binding to no session is allowed and leaves both accessors null.
    doc.SetDB(nullptr);
    EXPECT_EQ(doc.DB(), nullptr);
    EXPECT_EQ(doc.db2(), nullptr);
    auto session = std::make_shared<DBClass>();
    // Sets only what db2() returns; DB() stays null.
    doc.SetDB2(session);
    EXPECT_EQ(doc.db2(), session.get());
    EXPECT_EQ(doc.DB(), nullptr);
    // The folder is the session's own templates folder, yet without a SetDB call that binds a
    // session the document does not count as a template.
    doc.setFolderID(session->TemplatesFolderID());
    EXPECT_FALSE(doc.istemplate());
}

} // namespace
