// Window icons: the program's icon at every size it is drawn in, given to the
// window and, only when asked, to the window's top owner; an unknown name clears.
#include "tests/common/CommonTestSupport.h"

#include "ui/support/widgets/SetAppIconModule.h"

#include <QDialog>
#include <QPixmap>

namespace UiSupportGuiTest {
namespace {

// Each call builds a new icon with a cache key of its own, so two markers can be told apart from
// each other and from the program's icon.
QIcon markerIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::magenta);
    return QIcon(pixmap);
}

TEST(WindowIcons, ProgramIconComesInEverySizeFrom16To256)
{
    QList<int> sizes;
    // The lower-case name finds the same icon as "AAA" does in the other tests, so the lookup
    // ignores case.
    for (const QSize &size : SetAppIconModule::AppIcon(QStringLiteral("aaa")).availableSizes())
        sizes.append(size.width());
    EXPECT_EQ(sizes, (QList<int>{16, 24, 32, 48, 64, 72, 80, 96, 128, 256}));
    EXPECT_TRUE(SetAppIconModule::AppIcon(QStringLiteral("BBB")).isNull());
}

TEST(WindowIcons, OwnerTakesTheIconOnlyWithTheFlag)
{
    const QIcon program = SetAppIconModule::AppIcon(QStringLiteral("AAA"));
    QWidget topOwner;
    // Each dialog has the one before as its parent: topOwner, middle, window. The parents delete
    // them, so only topOwner sits on the stack.
    auto *middle = new QDialog(&topOwner);
    auto *window = new QDialog(middle);
    topOwner.setWindowIcon(markerIcon());
    middle->setWindowIcon(markerIcon());
    // Copies of a QIcon share its cache key, so an equal key later means the icon was left alone.
    const qint64 topMarker = topOwner.windowIcon().cacheKey();
    const qint64 middleMarker = middle->windowIcon().cacheKey();

    SetAppIconModule::SetAppIcon(window, QStringLiteral("AAA"), false);
    EXPECT_EQ(window->windowIcon().cacheKey(), program.cacheKey());
    EXPECT_EQ(topOwner.windowIcon().cacheKey(), topMarker);
    EXPECT_EQ(middle->windowIcon().cacheKey(), middleMarker);

    SetAppIconModule::SetAppIcon(window, QStringLiteral("AAA"), true);
    EXPECT_EQ(topOwner.windowIcon().cacheKey(), program.cacheKey());
    EXPECT_EQ(middle->windowIcon().cacheKey(), middleMarker) << "only the top owner";

    SetAppIconModule::SetAppIcon(window, QStringLiteral("BBB"), false);
    // The attribute is asked because windowIcon() falls back to another icon when a widget has
    // none of its own, and so would not come back null.
    EXPECT_FALSE(window->testAttribute(Qt::WA_SetWindowIcon));
    EXPECT_EQ(topOwner.windowIcon().cacheKey(), program.cacheKey());
}

TEST(WindowIcons, WindowWithoutOwnerTakesTheIconWithTheFlag)
{
    // With no parent, the window is its own top owner, and the flag must do no harm. The key
    // comparison also needs AppIcon to hand out the same icon on each call.
    QWidget window;
    SetAppIconModule::SetAppIcon(&window, QStringLiteral("AAA"), true);
    EXPECT_EQ(window.windowIcon().cacheKey(), SetAppIconModule::AppIcon(QStringLiteral("AAA")).cacheKey());
}

} // namespace
} // namespace UiSupportGuiTest
