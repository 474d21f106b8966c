// The autosave snapshot of a store: its bytes match a file made by hand from
// the layout (magic, id, the keys as tagged texts, one tagged value per key) and
// read back to the same store; a file that is not a whole snapshot is refused
// without touching the store or the id.
#include "document/store/AutoSaveFile.h"
#include "document/store/PropertyStore.h"
#include "nutrients/model/NutList.h"

#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// An object that is no NutList. The snapshot keeps the key of such an object but not its content,
// so the value comes back Null.
struct SomeObject : CxObject {};

QByteArray GoldenFile()
{
    QFile file(TestSupport::SourceDir() + QStringLiteral("/tests/document/store/golden/small_store.CXA"));
    // ASSERT_TRUE needs a void function, so a failed open only marks the test as failed and the
    // caller goes on with an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

Variant Array(VarType type, int32_t lower, std::vector<Variant> items)
{
    // The upper bound is inclusive: three items from 0 span 0 to 2, one item from 1 spans 1 to 1.
    VariantArray array(type, lower, lower + static_cast<int32_t>(items.size()) - 1);
    for (size_t i = 0; i < items.size(); ++i)
        array.Set(lower + static_cast<int32_t>(i), items[i]);
    return Variant(std::move(array));
}

// The store the golden file was made for.
PropertyStore SmallStore()
{
    // Keys and values go into the file in the store's order, so moving a line here, or changing a
    // kind such as int16_t to int32_t, breaks the byte comparison.
    PropertyStore store;
    store.Set("Foods", Array(VarType::String, 0, {"1", "Header", "Apple\t100 g"}));
    store.Set("ServeValue", 4.5f);
    store.Set("Notes", Variant::Null());
    store.Set("DocType", int16_t(1));
    // Arrays inside an array, with lower bounds of 1 inside and 0 outside, so the bounds have to
    // survive at both levels.
    store.Set("Measures", Array(VarType::Variant, 0,
                                {int16_t(1), Array(VarType::String, 1, {"cup"}), Array(VarType::Single, 1, {250.0f})}));
    store.Set("NutLabelDefs", Variant(std::shared_ptr<CxObject>(std::make_shared<NutList>(NutList{208, 203}))));
    store.Set("IsLiquid", true);
    store.Get("Icon"); // read, never written: empty
    store.Set("DateCreated", DateValue{45000.5});
    store.Set("Description", QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e"));
    store.Set("InterviewType", int32_t(3));
    store.Set("Price", Currency{123456});
    store.Set("Style", uint8_t(2));
    store.Set("YieldValue", 80.25);
    store.Set("Analysis", Variant(std::shared_ptr<CxObject>(std::make_shared<SomeObject>())));
    return store;
}

PropertyStore Marked()
{
    // One known entry shows what a read did to the store: it must be gone after a successful read
    // and unchanged after a refused one.
    PropertyStore store;
    store.Set("Before", QStringLiteral("untouched"));
    return store;
}

} // namespace

TEST(AutoSaveSnapshot, ASmallStoreMatchesTheLayoutAndReadsBackEqual)
{
    const PropertyStore written = SmallStore();
    const QByteArray golden = GoldenFile();
    // Stops here if the golden file is missing or was altered, before its bytes are blamed on the
    // writer.
    ASSERT_EQ(golden.size(), 382);
    EXPECT_EQ(AutoSaveFile::Write(1234567, written).toHex(), golden.toHex());

    PropertyStore read = Marked();
    int32_t docId = -1;
    ASSERT_TRUE(AutoSaveFile::Read(golden, docId, read));
    EXPECT_EQ(docId, 1234567);
    ASSERT_EQ(read.Count(), written.Count());
    for (int i = 0; i < read.Count(); ++i) {
        const QString key = written.KeyAt(i);
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(read.KeyAt(i), key);
        const Variant &value = read.ValueAt(i);
        if (key == "NutLabelDefs") {
            // The list comes back as a list of its own, ids in their order.
            const auto list = value.ObjectAs<NutList>();
            ASSERT_TRUE(list);
            // Both stores are still alive, so a different pointer proves that the list was rebuilt
            // from the bytes and not shared with the written store.
            EXPECT_NE(list.get(), written.ValueAt(i).ObjectAs<NutList>().get());
            EXPECT_EQ(list->Ids(), (std::vector<int32_t>{208, 203}));
        } else if (key == "Analysis") {
            EXPECT_TRUE(value.IsNull());
        } else {
            EXPECT_TRUE(value == written.ValueAt(i));
        }
    }
    // A successful read replaces the store's content; it does not merge into it.
    EXPECT_FALSE(read.Contains("Before"));
}

TEST(AutoSaveSnapshot, SmallestFilesHoldExactlyTheLayout)
{
    const QByteArray head = QByteArray::fromHex("d36b7700" "07000000");
    PropertyStore empty;
    // Numbers are little-endian: id 7 is 07000000. With no keys the file is the 8 bytes of magic
    // and id plus a 12-byte array header, 20 in all.
    EXPECT_EQ(AutoSaveFile::Write(7, empty).toHex(), (head + QByteArray::fromHex("0c20" "0100" "00000000" "00000000")).toHex());

    // Null is its code alone.
    PropertyStore oneNull;
    oneNull.Set("N", Variant::Null());
    // The key count becomes 1, then come 5 bytes for the key (code, two-byte length, the letter N)
    // and 2 for the value: 27 bytes.
    EXPECT_EQ(AutoSaveFile::Write(7, oneNull).toHex(),
              (head + QByteArray::fromHex("0c20" "0100" "01000000" "00000000" "0800" "0100" "4e" "0100")).toHex());

    PropertyStore read = Marked();
    int32_t docId = -1;
    ASSERT_TRUE(AutoSaveFile::Read(AutoSaveFile::Write(7, empty), docId, read));
    EXPECT_EQ(read.Count(), 0);
    EXPECT_EQ(docId, 7);
}

TEST(AutoSaveSnapshot, ATextTooLongForItsCountIsNotWritten)
{
    PropertyStore store;
    store.Set("Notes", QString(65535, QLatin1Char('x')));
    try {
        AutoSaveFile::Write(1, store);
        ADD_FAILURE() << "written";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::Overflow);
    }
    store.Set("Notes", QString(65534, QLatin1Char('x')));
    // 8 for magic and id, 14 for the array header and the key's code, 7 for the length and letters
    // of "Notes", 4 for the value's code and length, then one byte per character: 65567. One
    // character more is refused.
    EXPECT_EQ(AutoSaveFile::Write(1, store).size(), 8 + 14 + 7 + 4 + 65534);
}

TEST(AutoSaveSnapshot, AnythingButAWholeSnapshotIsRefused)
{
    const QByteArray golden = GoldenFile();
    // Puts a correct magic and an id of 1 in front, so a refusal can only come from the bytes the
    // case adds.
    const auto withKeys = [](std::function<void(QByteArray &)> keys) {
        QByteArray bytes = QByteArray::fromHex("d36b7700" "01000000");
        keys(bytes);
        return bytes;
    };
    struct Case {
        QString name;
        QByteArray bytes;
    };
    std::vector<Case> cases{
        {"empty", QByteArray()},
        {"foreign magic", QByteArray::fromHex("d46b7700") + golden.mid(4)},
        {"one byte more", golden + QByteArray(1, '\0')},
        {"keys that are no array", withKeys([](QByteArray &b) { b += QByteArray::fromHex("0800" "0100" "41"); })},
        {"keys of a typed array", withKeys([](QByteArray &b) {
             b += QByteArray::fromHex("0820" "0100" "01000000" "00000000" "0100" "41" "0100");
         })},
        {"a key that is no text", withKeys([](QByteArray &b) {
             b += QByteArray::fromHex("0c20" "0100" "01000000" "00000000" "0200" "0500" "0100");
         })},
        {"a key twice, in two cases", withKeys([](QByteArray &b) {
             // "A" and "a" are one key to the store, so two values would compete for one entry.
             b += QByteArray::fromHex("0c20" "0100" "02000000" "00000000" "0800" "0100" "41" "0800" "0100" "61"
                                      "0100" "0100");
         })},
        {"a value of an unknown code", withKeys([](QByteArray &b) {
             b += QByteArray::fromHex("0c20" "0100" "01000000" "00000000" "0800" "0100" "41" "0900");
         })},
    };
    // Starts at 1 because the empty file has its own case, and stops one short of the whole file,
    // which is valid: 381 cuts.
    for (qsizetype n = 1; n < golden.size(); ++n)
        cases.push_back({QStringLiteral("cut to %1 bytes").arg(n), golden.left(n)});

    for (const Case &c : cases) {
        PropertyStore store = Marked();
        // Neither 55 nor the marked entry occurs in the test files, so a reader that stores the id
        // or clears the store before it has checked everything is caught.
        int32_t docId = 55;
        EXPECT_FALSE(AutoSaveFile::Read(c.bytes, docId, store)) << c.name.toStdString();
        EXPECT_EQ(docId, 55) << c.name.toStdString();
        ASSERT_EQ(store.Count(), 1) << c.name.toStdString();
        EXPECT_TRUE(store.Peek("Before") == Variant(QStringLiteral("untouched"))) << c.name.toStdString();
    }
}
