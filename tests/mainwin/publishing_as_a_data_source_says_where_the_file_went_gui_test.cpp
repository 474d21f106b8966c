// Tools > "&Publish As Cibolux Data Source" as a user meets it: the wizard
// closes once the data source is written, and the status line then says which
// file it went to; a wizard that was cancelled leaves the status line alone.
#include "ShippedDatabaseWindow.h"

#include "session/ExportPublishing.h"

#include <QAction>

namespace publishing_as_a_data_source_says_where_the_file_went {
namespace {

using namespace MainWinDocumentTest;

// The wizard's outcome scripted; the file is the one a publication writes.
class ScriptedPublishing : public ExportPublishing {
public:
    bool PublishDataAvailable() const override { return true; }
    bool PublishData(DBClass &) override
    {
        ++runs;
        return published;
    }
    QString PublishedFile(DBClass &session) override { return session.DatabasePath() + QStringLiteral(".CXS"); }
    bool published = true;
    int runs = 0;
};

class PublishingAsADataSource : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        SetExportPublishing(publishing_);
        ShippedDatabaseWindow::SetUp();
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        SetExportPublishing(nullptr);
    }
    std::shared_ptr<ScriptedPublishing> publishing_ = std::make_shared<ScriptedPublishing>();
};

TEST_F(PublishingAsADataSource, ThePublishedFileIsNamedOnTheStatusLine)
{
    QAction *command = Command(QStringLiteral("PublishAsDataSource"));
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    window_->SetStatusMsg(QStringLiteral("before"));
    publishing_->published = false;
    command->trigger();
    EXPECT_EQ(publishing_->runs, 1);
    EXPECT_EQ(window_->StatusMsg(), QStringLiteral("before")) << "nothing was published";

    publishing_->published = true;
    command->trigger();
    EXPECT_EQ(publishing_->runs, 2);
    EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Published the data source ") + path_ + QStringLiteral(".CXS."));
}

} // namespace
} // namespace publishing_as_a_data_source_says_where_the_file_went
