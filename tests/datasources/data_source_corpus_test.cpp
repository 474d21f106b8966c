// Every input of the data-source reader's fuzzing corpus (the seeds the writer
// made and every input that once failed) opens, or is refused with the reader's
// own error and leaves the object empty; no other error and no crash.
#include "DataSourceTestSupport.h"
#include "TestSupport.h"
#include "tests/common/CommonTestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace DataSourceCorpusTest {

namespace {

TEST(DataSourceCorpus, EveryInputOpensOrIsRefusedByTheReader)
{
    const QDir corpus(TestSupport::SourceDir() + QStringLiteral("/tests/fuzz/corpus/data_source_fuzz"));
    const QStringList inputs = corpus.entryList(QDir::Files);
    ASSERT_GE(inputs.size(), 6);
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    int opened = 0;
    for (const QString &input : inputs) {
        const QByteArray bytes = DataSourceTest::FileBytes(corpus.filePath(input));
        for (bool preload : {false, true}) {
            SCOPED_TRACE((input + (preload ? QStringLiteral(" preloaded") : QString())).toStdString());
            cxsdrv ds;
            try {
                ds.InitFromBytes(bytes, input, preload);
            } catch (const CxError &e) {
                EXPECT_EQ(e.Number(), cxsdrv::ReadErrorNumber);
                EXPECT_EQ(e.Source(), cxsdrv::ReadErrorSource());
                EXPECT_FALSE(ds.IsLoaded());
                EXPECT_EQ(ds.count(), 0);
                continue;
            }
            ++opened;
            ds.PreLoad();
            for (int16_t p = 0; p < ds.count(); ++p) {
                int16_t position = -1;
                if (ds.LookupName(ds.FoodNames(p), position)) {
                    EXPECT_TRUE(position >= 0 && position < ds.count());
                }
                if (ds.LookupID(ds.FoodIDs(p), position)) {
                    EXPECT_TRUE(position >= 0 && position < ds.count());
                }
            }
        }
    }
    // The writer's seeds open, whatever else the corpus gathered.
    EXPECT_GE(opened, 12);
}

} // namespace

} // namespace DataSourceCorpusTest
