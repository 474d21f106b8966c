// The data-source file's import in its own window, as the database control
// starts it: the window shows its two steps, closes itself and names the data
// source; a file that cannot be read opens no window at all.
#include "../DataSourceImportFixture.h"

#include "exchange/import/widgets/FoodTableImportDialogs.h"

#include <QTimer>

namespace dsimport_window {

using dsimport::DataSourceImport;

class DataSourceImportWindow : public DataSourceImport {};

TEST_F(DataSourceImportWindow, TheFoodsBecomeDocumentsAndTheWindowNamesTheDataSource)
{
    const QString cxs = Write(dsimport::TwentyFiveFoods());
    Open();
    const int32_t before = Count(QStringLiteral("SELECT COUNT(*) FROM Documents"));
    ImportFromDataSourceDlg dialog;
    bool shown = false;
    QTimer::singleShot(0, &dialog, [&] { shown = dialog.isVisible(); });
    dialog.Import(nullptr, session_, cxs);
    EXPECT_TRUE(shown) << "the window shows while it imports";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Documents")), before + 25);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished importing from Farm & Dairy.")), 1) << boxes_.All().toStdString();
}

TEST_F(DataSourceImportWindow, AFileThatCannotBeReadOpensNoWindow)
{
    const QString junk = folder_.Path(QStringLiteral("Junk.CXS"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a data source");
    f.close();
    Open();
    const int32_t before = Count(QStringLiteral("SELECT COUNT(*) FROM Documents"));
    ImportFromDataSourceDlg dialog;
    dialog.Import(nullptr, session_, junk);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Documents")), before);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Unable to open ") + junk), 1) << boxes_.All().toStdString();
    EXPECT_EQ(boxes_.Count(QStringLiteral("Finished importing")), 0);
}

} // namespace dsimport_window
