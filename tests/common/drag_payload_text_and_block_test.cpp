// The drag payload as a drop target reads it: what a source's payload writes as
// text and as its padded block, and what a fresh payload reads back from a block,
// whether a source made it or it arrived malformed.
#include "CommonTestSupport.h"
#include "PrintQString.h"

#include "common/OLEDragDropObject.h"

namespace DragPayloadTextAndBlockTest {
namespace {

QByteArray terminated(const char *text)
{
    return QByteArray(text) + '\0';
}

struct PayloadCase {
    const char *behaviour;
    // A payload built from a path and ids, unless a raw block is given.
    QString path;
    QStringList added;
    QByteArray raw;
    bool clearAfterReading;
    // What the built payload writes (skipped when empty) and its block's size.
    QString text;
    qsizetype blockSize;
    // What a fresh payload reads back.
    bool valid;
    QString readPath;
    QStringList readIds;
};

} // namespace

TEST(DragPayload, WritesItsTextAndBlockAndReadsThemBack)
{
    const QString marker = QStringLiteral("Cibolux OLE DragDrop");
    const QString path998 = QString(998 - 22, QLatin1Char('d'));
    const QString path999 = QString(999 - 22, QLatin1Char('d'));
    const PayloadCase cases[] = {
        {"no ids give the marker and path lines and read back with none", "/home/ann/Foods.cxb", {}, {}, false,
         marker + "\n/home/ann/Foods.cxb\n", 1001, true, "/home/ann/Foods.cxb", {}},
        {"ids travel as added, a character Windows-1252 lacks as ?", QStringLiteral("/home/zoë/Crème €.cxb"),
         {" 7 ", QStringLiteral("食12"), "3:1040"}, {}, false,
         marker + QStringLiteral("\n/home/zoë/Crème €.cxb\n 7 \n食12\n3:1040\n"), 1001, true,
         QStringLiteral("/home/zoë/Crème €.cxb"), {" 7 ", "?12", "3:1040"}},
        {"the marker in capitals is accepted", {}, {}, terminated("CIBOLUX OLE DRAGDROP\n/db\n12\n"), false, {}, 0,
         true, "/db", {"12"}},
        {"a block without a terminator is read to its end", {}, {}, QByteArray("cibolux ole dragdrop"), false, {}, 0,
         true, "", {}},
        {"lines ending in CR LF make the payload invalid", {}, {},
         terminated("Cibolux OLE DragDrop\r\n/db\r\n12\r\n"), false, {}, 0, false, "", {}},
        {"an empty id ends the list and the ids after it are lost", "/db", {"7", "", "9"}, {}, false,
         marker + "\n/db\n7\n\n9\n", 1001, true, "/db", {"7"}},
        {"Clear after a valid read keeps it valid", "/db", {"7"}, {}, true, marker + "\n/db\n7\n", 1001, true, "",
         {}},
        {"998 characters fill one block of 1001 bytes", path998, {}, {}, false, marker + "\n" + path998 + "\n", 1001,
         true, path998, {}},
        {"999 characters need a block of 2001 bytes", path999, {}, {}, false, marker + "\n" + path999 + "\n", 2001,
         true, path999, {}},
    };
    for (const PayloadCase &c : cases) {
        SCOPED_TRACE(c.behaviour);
        QByteArray block = c.raw;
        if (block.isEmpty()) {
            OLEDragDropObject source;
            source.Setdbpath(c.path);
            for (const QString &id : c.added)
                source.Add(id);
            EXPECT_EQ(source.value(), c.text);
            source.ToByteArray(block);
            ASSERT_EQ(block.size(), c.blockSize);
            const qsizetype n = c.text.size();
            EXPECT_EQ(block.left(n), Cp1252::Encode(c.text));
            EXPECT_EQ(block.mid(n), QByteArray(c.blockSize - n, '\0'));
        }

        OLEDragDropObject read;
        read.FromVarByteArray(QVariant(block));
        if (c.clearAfterReading)
            read.Clear();
        EXPECT_EQ(read.IsValid(), c.valid);
        EXPECT_EQ(read.dbpath(), c.readPath);
        ASSERT_EQ(read.count(), c.readIds.size());
        for (int i = 1; i <= read.count(); ++i)
            EXPECT_EQ(read.id(i), c.readIds.at(i - 1));
        EXPECT_THROW(read.id(0), CxError);
        EXPECT_THROW(read.id(read.count() + 1), CxError);
    }
}

} // namespace DragPayloadTextAndBlockTest
