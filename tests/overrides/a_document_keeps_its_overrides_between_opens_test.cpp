// The pane's load and store through the document it is bound to: the store
// writes both properties every time, the load replaces the set and answers the
// moisture and the base-analysis-on choice to show, and both leave it clean.
#include "overrides/OverridesStore.h"

#include "OverridesFixtures.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// An in-memory document that records what the store writes. Keys are lower-cased on both reading
// and writing, so "Moisture" and "moisture" are one property; a test that fills the map directly
// must use lower-case keys. An absent property reads as Null.
class PropertyDocument : public OverridesDocument {
public:
    QHash<QString, Variant> properties;
    NutrientsRef catalogue;
    int modified = 0;

    Variant DataProperty(const QString &key) const override
    {
        return properties.value(key.toLower(), Variant::Null());
    }
    void setDataProperty(const QString &key, const Variant &value) override
    {
        properties.insert(key.toLower(), value);
        // Counts every write, even one that stores the same value again, so a test can tell how
        // many properties were set.
        ++modified;
    }
    std::shared_ptr<DocumentClass> Doc() const override { return nullptr; }
    ::DBClass *DocDBClass() const override { return nullptr; }
    NutrientsRef DocNutrients() const override { return catalogue; }
    bool isnew() const override { return true; }
    int32_t docid() const override { return -1; }
    void setDirty(bool) override {}
};

// The store must make exactly two writes and clear the dirty mark.
TEST(ADocumentsOverrides, ComeBackAfterAStoreAndALoad)
{
    PropertyDocument doc;
    doc.catalogue = OverridesFixtures::Catalogue({{0, QStringLiteral("Weight")}, {3, QStringLiteral("Protein")}});
    OverrideSet set;
    set.setNutrientValue(3, -1, 12.5f);
    OverridesStore::Store(set, doc, QStringLiteral("65"), QLocale::c());
    EXPECT_FALSE(set.Dirty());
    EXPECT_EQ(doc.modified, 2);
    EXPECT_FLOAT_EQ(doc.DataProperty(QStringLiteral("Moisture")).ToSingle(), 65);

    OverrideSet reopened;
    // A value that was never stored, put here to show that loading replaces the set instead of
    // merging into it: id 9 reads -32 afterwards, the answer for an id without a value. Id 0 reads
    // 100 although the test never set it.
    reopened.setNutrientValue(9, -1, 1);
    const OverridesStore::Loaded loaded = OverridesStore::Load(reopened, doc, QLocale::c());
    EXPECT_FALSE(reopened.Dirty());
    EXPECT_FLOAT_EQ(reopened.NutrientValue(3, -1), 12.5f);
    EXPECT_FLOAT_EQ(reopened.NutrientValue(0, -1), 100);
    EXPECT_FLOAT_EQ(reopened.NutrientValue(9, -1), -32);
    EXPECT_EQ(loaded.moistureText, QStringLiteral("65"));
}

// The catalogue is null here, so the override for id 3 does not reach the stored array, yet the
// property is still written. An empty moisture text is stored as -32.
TEST(ADocumentsOverrides, StoreEmptyWithoutACatalogue)
{
    PropertyDocument doc;
    OverrideSet set;
    set.setNutrientValue(3, -1, 12.5f);
    OverridesStore::Store(set, doc, QString(), QLocale::c());
    EXPECT_EQ(doc.DataProperty(QStringLiteral("Overrides")).Array().At(1).Array().UBound(), 0);
    EXPECT_FLOAT_EQ(doc.DataProperty(QStringLiteral("Moisture")).ToSingle(), -32);
}

// The first load finds no properties and must answer with the defaults. The second has a map-to
// id, which makes hasDefaultAnalysis true, and a moisture of -32, which comes back as empty text
// and not as a number, the reverse of what the store does with an empty text.
TEST(ADocumentsOverrides, LoadTheBaseAnalysisOnChoice)
{
    PropertyDocument doc;
    OverrideSet set;
    const auto none = OverridesStore::Load(set, doc);
    EXPECT_EQ(none.calcMethod, 0);
    EXPECT_EQ(none.mapToId, QString());
    EXPECT_FALSE(none.hasDefaultAnalysis);
    EXPECT_EQ(none.moistureText, QString());

    doc.properties.insert(QStringLiteral("calcmethod"), Variant(int16_t(1)));
    doc.properties.insert(QStringLiteral("maptoid"), Variant(QStringLiteral("1:501")));
    doc.properties.insert(QStringLiteral("moisture"), Variant(-32.0f));
    const auto mapped = OverridesStore::Load(set, doc);
    EXPECT_EQ(mapped.calcMethod, 1);
    EXPECT_EQ(mapped.mapToId, QStringLiteral("1:501"));
    EXPECT_TRUE(mapped.hasDefaultAnalysis);
    EXPECT_EQ(mapped.moistureText, QString());
}

} // namespace
