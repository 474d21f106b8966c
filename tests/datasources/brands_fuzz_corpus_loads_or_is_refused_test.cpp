// Every input of the brands file's fuzz corpus, seeds and inputs that once
// crashed alike, is loaded by the ordinary build too: each either loads and can
// be searched, or is refused with the reader's own error.
#include "BrandsTestSupport.h"

#include <QDir>
#include <QFile>

namespace BrandsFuzzCorpusLoadsOrIsRefusedTest {

TEST(BrandsFuzzCorpus, EveryInputLoadsOrIsRefusedWithTheReadersError)
{
    const QDir corpus(TestSupport::SourceDir() + QStringLiteral("/tests/fuzz/corpus/brands_file_fuzz"));
    const QStringList inputs = corpus.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_GE(inputs.size(), 3) << corpus.path().toStdString();
    int loaded = 0;
    for (const QString &input : inputs) {
        QFile file(corpus.filePath(input));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << input.toStdString();
        BrandDS brands;
        try {
            brands.LoadFromBytes(file.readAll(), QStringLiteral("brands.cxp"));
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), cxsdrv::ReadErrorNumber) << input.toStdString();
            EXPECT_EQ(e.Source(), QStringLiteral("cxDataSvr.DataSource")) << input.toStdString();
            EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Cannot read Brands: file ")))
                << input.toStdString() << ": " << e.Description().toStdString();
            continue;
        }
        ++loaded;
        QVector<int32_t> positions;
        bool found = false;
        brands.FindMatches(QStringLiteral("diet cola"), positions, found, 200);
        EXPECT_FALSE(positions.isEmpty()) << input.toStdString();
        // Written again it loads again (padded: a small file is refused
        // however well formed, and bytes after the ids are ignored).
        const QByteArray written = brands.ToBytes();
        BrandDS again;
        again.LoadFromBytes(written + QByteArray(BrandDS::MinimumFileSize, '\0'), QStringLiteral("brands.cxp"));
        EXPECT_EQ(again.ToBytes(), written) << input.toStdString();
    }
    EXPECT_GE(loaded, 1);
}

} // namespace BrandsFuzzCorpusLoadsOrIsRefusedTest
