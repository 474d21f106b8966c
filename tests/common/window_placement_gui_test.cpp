// Windows reopen at their stored size and place, on screen; on-top windows,
// which let every modal window stand above them, and windows found by class
// and title.
#include "CommonTestSupport.h"

#include "common/widgets/WindowPlacementUi.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using namespace Win32API;

TEST(WindowPlacementUi, SaveThenRestoreGivesTheSamePlace)
{
    CommonTest::SettingsSandbox sandbox;
    const int tx = TwipsPerPixelX();
    const int ty = TwipsPerPixelY();
    EXPECT_EQ(tx, 15);
    QWidget w;
    w.resize(300, 200);
    RestoreWindowPlacement(&w, "LabelWindow");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w.size(), QSize(300, 200));
    EXPECT_EQ(w.pos(), QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2)) << "first opening is centred";

    w.move(40, 30);
    w.resize(320, 240);
    SaveWindowPlacement(&w, "LabelWindow");
    EXPECT_EQ(ReadSetting("LabelWindow", "Width", Variant(""), SettingType::Text), QString::number(320 * tx));
    EXPECT_EQ(ReadSetting("LabelWindow", "Top", Variant(""), SettingType::Text), QString::number(30 * ty));

    QWidget again;
    again.resize(100, 100);
    RestoreWindowPlacement(&again, "LabelWindow");
    EXPECT_EQ(again.pos(), QPoint(40, 30));
    EXPECT_EQ(again.size(), QSize(320, 240));

    QWidget moveOnly;
    moveOnly.resize(100, 100);
    RestoreWindowPlacement(&moveOnly, "LabelWindow", true, -1, -1, -1, -1, false);
    EXPECT_EQ(moveOnly.pos(), QPoint(40, 30));
    EXPECT_EQ(moveOnly.size(), QSize(100, 100)) << "the stored size is read but not applied";

    WriteSetting("LabelWindow", "Left", Variant(int32_t(100000 * tx)));
    QWidget far;
    RestoreWindowPlacement(&far, "LabelWindow");
    EXPECT_EQ(far.x(), screen.width() - 20);
}

TEST(WindowUtilities, TopmostAndFindByName)
{
    QDialog tool;
    tool.setWindowTitle("Graphics Server");
    ShowTopmost(&tool);
    EXPECT_TRUE(tool.isVisible());
    EXPECT_TRUE(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ShowTopmost(nullptr);

    EXPECT_EQ(FindWindowByName("qdialog", "Graphics Server"), &tool);
    EXPECT_EQ(FindWindowByName("QDialog", "Other"), nullptr);
    HideWindowByName("QDialog", "Graphics Server");
    EXPECT_FALSE(tool.isVisible());
    HideWindowByName("OpusApp", "Document1 - Word");
}

// A modal window, of whatever owner, would be hidden under a window kept on
// top: while one is up the on-top window is not kept there, and it is again
// once the last one has closed. The widget itself keeps asking to be on top.
TEST(WindowUtilities, AnOnTopWindowLetsEveryModalWindowStandAboveIt)
{
    QWidget tool(nullptr, Qt::Tool);
    ShowTopmost(&tool);
    ASSERT_TRUE(tool.windowHandle());
    const auto onTop = [&tool] { return tool.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); };
    EXPECT_TRUE(onTop());
    QWidget other;
    other.show();
    for (QWidget *owner : {static_cast<QWidget *>(&tool), &other, static_cast<QWidget *>(nullptr)}) {
        QDialog outer(owner);
        QDialog inner(&outer);
        std::vector<bool> seen;
        QTimer::singleShot(0, &outer, [&] {
            seen.push_back(onTop());
            QTimer::singleShot(0, &inner, [&] {
                seen.push_back(onTop());
                inner.accept();
            });
            inner.exec();
            seen.push_back(onTop());
            outer.accept();
        });
        outer.exec();
        EXPECT_EQ(seen, (std::vector<bool>{false, false, false})) << "owner " << (owner ? "given" : "none");
        EXPECT_TRUE(onTop()) << "on top again";
        EXPECT_TRUE(tool.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(tool.isVisible());
    }
    ShowTopmost(&tool);
    EXPECT_EQ(tool.findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly).size(), 1)
        << "shown again, it watches once";
}
