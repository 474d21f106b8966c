// Shortcuts: CreateLink writes a desktop entry of type Link naming the target and
// carrying the description; ResolveLink reads the target back. Failures come back as
// COM-style codes with an empty target text.
#include "calclib/cxcalc20.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// These codes exceed the int32_t maximum, so they are cast and compare as negative numbers. In the
// 0x8007 codes the low 16 bits carry the system error number, such as 2 for a missing file.
constexpr int32_t kFail = static_cast<int32_t>(0x80004005u);
constexpr int32_t kFileNotFound = static_cast<int32_t>(0x80070002u);
constexpr int32_t kPathNotFound = static_cast<int32_t>(0x80070003u);
constexpr int32_t kInsufficientBuffer = static_cast<int32_t>(0x8007007Au);

class Shortcuts : public ::testing::Test {
protected:
    std::string Path(const QString &rest) const { return QFile::encodeName(dir.path() + '/' + rest).toStdString(); }

    // Creates the parent folders too. A failed ASSERT_TRUE leaves only this helper, not the
    // calling test, and requires a void return type.
    void Touch(const QString &rest) const
    {
        QDir().mkpath(QFileInfo(dir.path() + '/' + rest).path());
        QFile f(dir.path() + '/' + rest);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    struct Resolved {
        int32_t result;
        std::string target;
    };
    Resolved Resolve(const std::string &link) const
    {
        // 260 bytes for the target text and 8 guard bytes that the call must not touch.
        char buffer[260 + 8];
        std::memset(buffer, 'G', sizeof buffer);
        // Braced initialisers run from left to right, so ResolveLink fills the buffer before the
        // second initialiser copies it. Swapping the members would read the 'G' fill, which has no
        // terminator.
        Resolved r{ResolveLink(0, link.c_str(), buffer), buffer};
        for (int i = 260; i < 268; ++i)
            EXPECT_EQ(buffer[i], 'G');
        return r;
    }

    QTemporaryDir dir;
};

TEST_F(Shortcuts, ALinkResolvesToTheTargetItWasMadeFor)
{
    // The second name has a space, a percent sign and accented letters, which must survive being
    // written as a URL and read back. Its link replaces the one from the first round.
    for (const QString &name : {QStringLiteral("Foods.cxb"), QStringLiteral("My foods/Crème 100% brûlée.cxb")}) {
        Touch(name);
        const std::string target = Path(name);
        const std::string link = Path(QStringLiteral("shortcut.desktop"));
        ASSERT_EQ(CreateLink(target.c_str(), link.c_str(), "The food database"), 0);
        const Resolved r = Resolve(link);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.target, target);
    }
}

TEST_F(Shortcuts, TheLinkFileIsADesktopEntryWithTheDescription)
{
    Touch(QStringLiteral("a.cxb"));
    const std::string link = Path(QStringLiteral("A link.desktop"));
    // The description arrives with é as the single byte E9 and must be stored as UTF-8. The line
    // break must be written as a backslash and an n, or the rest would start a new line of the
    // entry.
    ASSERT_EQ(CreateLink(Path(QStringLiteral("a.cxb")).c_str(), link.c_str(), "Caf\xE9 menu\nline two"), 0);
    QFile f(QString::fromStdString(link));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(content.startsWith(QStringLiteral("[Desktop Entry]\nType=Link\nName=A link\n")));
    EXPECT_TRUE(content.contains(QStringLiteral("Comment=Café menu\\nline two\n")));
    EXPECT_TRUE(content.contains(QStringLiteral("URL=file://")));
    // Hidden files are listed too, so a leftover temporary file would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"A link.desktop", "a.cxb"}));
}

TEST_F(Shortcuts, AMissingTargetStillResolvesWithSFalse)
{
    const std::string target = Path(QStringLiteral("gone.cxb"));
    const std::string link = Path(QStringLiteral("gone.desktop"));
    ASSERT_EQ(CreateLink(target.c_str(), link.c_str(), ""), 0);
    const Resolved r = Resolve(link);
    // 1 is S_FALSE, a success code: the target text is filled in although the file does not exist.
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.target, target);
}

TEST_F(Shortcuts, AFileThatIsNotALinkFailsWithAnEmptyTarget)
{
    Touch(QStringLiteral("plain.txt"));
    const Resolved plain = Resolve(Path(QStringLiteral("plain.txt")));
    EXPECT_EQ(plain.result, kFail);
    EXPECT_EQ(plain.target, "");

    QFile app(dir.path() + QStringLiteral("/app.desktop"));
    ASSERT_TRUE(app.open(QIODevice::WriteOnly));
    // The entry has a URL, but its type is Application, so a URL alone is not enough to resolve.
    app.write("[Desktop Entry]\nType=Application\nExec=/bin/true\nURL=file:///etc/passwd\n");
    app.close();
    EXPECT_EQ(Resolve(Path(QStringLiteral("app.desktop"))).result, kFail);

    EXPECT_EQ(Resolve(Path(QStringLiteral("missing.desktop"))).result, kFileNotFound);
}

TEST_F(Shortcuts, ALinkIntoAMissingFolderFailsAndWritesNothing)
{
    EXPECT_EQ(CreateLink(Path(QStringLiteral("a")).c_str(), Path(QStringLiteral("no/such/x.desktop")).c_str(), ""),
              kPathNotFound);
    // Not even the first missing folder, "no", may have been created.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(Shortcuts, ATargetTooLongForTheBufferFails)
{
    // The path is 301 bytes long. Creating the link succeeds, as no buffer limits it there; only
    // resolving into 260 bytes fails, and it gives an empty text, not a shortened path.
    const std::string target = "/" + std::string(300, 't');
    const std::string link = Path(QStringLiteral("long.desktop"));
    ASSERT_EQ(CreateLink(target.c_str(), link.c_str(), ""), 0);
    const Resolved r = Resolve(link);
    EXPECT_EQ(r.result, kInsufficientBuffer);
    EXPECT_EQ(r.target, "");
}

} // namespace
