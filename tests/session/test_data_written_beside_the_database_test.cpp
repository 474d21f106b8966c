// The open database's analyses written beside it as a data-source file: the
// caller learns whether the file was written, and a failed write keeps the file
// an earlier run left there.
#include "DatabaseWithDocuments.h"

#include "session/ExportPublishing.h"

#include <QFile>

using namespace SessionTest;

namespace {

// Stands in for the real export. While writes is false it notes the path and reports failure
// without touching the file, so any loss of an earlier file would be the session's doing.
class Publishing : public ExportPublishing {
public:
    bool writes = false;
    QString pathAsked;
    bool WriteAnalysesAsDataSource(DBClass &, const QString &path) override
    {
        pathAsked = path;
        if (!writes)
            return false;
        QFile file(path);
        // Opening for writing alone empties the file first, so "new" replaces earlier text instead
        // of being mixed with it. Success needs all three bytes accepted.
        return file.open(QIODevice::WriteOnly) && file.write("new") == 3;
    }
};

class TestData : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        SetExportPublishing(publishing_);
    }
    void TearDown() override
    {
        SetExportPublishing(nullptr);
    }
    QByteArray beside() const
    {
        QFile file(folder_.Path(QStringLiteral("Foods.cxs")));
        // "(none)" tells a missing file from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    std::shared_ptr<Publishing> publishing_ = std::make_shared<Publishing>();
};

} // namespace

TEST_F(TestData, AFailedWriteSaysSoAndKeepsTheEarlierFile)
{
    {
        // The block closes the file, so its text is on disk before the session runs.
        QFile earlier(folder_.Path(QStringLiteral("Foods.cxs")));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    open();
    EXPECT_FALSE(session_.GenerateTestData());
    EXPECT_EQ(publishing_->pathAsked, folder_.Path(QStringLiteral("Foods.cxs")));
    EXPECT_EQ(beside(), QByteArray("earlier"));

    // The same session tries again, so a failed write must not stop a later one.
    publishing_->writes = true;
    EXPECT_TRUE(session_.GenerateTestData());
    EXPECT_EQ(beside(), QByteArray("new"));
}

TEST_F(TestData, WithoutAPublisherNothingIsWritten)
{
    // Removes what SetUp installed; the caller gets false and no file appears.
    SetExportPublishing(nullptr);
    open();
    EXPECT_FALSE(session_.GenerateTestData());
    EXPECT_EQ(beside(), QByteArray("(none)"));
}
