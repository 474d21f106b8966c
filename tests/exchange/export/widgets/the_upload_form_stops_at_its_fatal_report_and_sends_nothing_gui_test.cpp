// The web upload form, which nothing opens: an upload asked of it makes its
// fatal report and, where the report returns, sends nothing, says nothing
// more and leaves the file as it was.
#include "exchange/export/widgets/PublishFileFrm.h"

#include "../../../session/SessionTestSupport.h"

#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(UploadForm, AnUploadEndsInItsFatalReportBeforeAnyTransfer)
{
    SessionTest::Folder folder;
    SessionTest::Boxes boxes;
    const QString path = folder.Path(QStringLiteral("Web Kitchen.CXB"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a web database's file");
    }
    const QByteArray before = SessionTest::Digest(path);

    PublishFileFrm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(form.objectName(), QStringLiteral("PublishFileFrm"));
    TestSupport::ExpectReports reports;
    EXPECT_FALSE(form.PublishFile(path)) << "nothing was uploaded";
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures()[0].contains(QStringLiteral("F-PFF56658498348"))) << reports.Signatures()[0].toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    EXPECT_EQ(SessionTest::Digest(path), before);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Web Kitchen.CXB")}) << "no packed copy is left beside it";
    EXPECT_FALSE(form.isVisible());
}

} // namespace
