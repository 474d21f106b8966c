// A word processor that holds a file leaves a lock file beside it; while one
// is there the publisher must not rewrite the file under it. Each program's
// form of the lock file counts, and a lock file of another name does not.
#include "docx/DocxPackage.h"

#include "tests/common/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Docx;

namespace a_document_open_in_a_word_processor_is_left_alone_test {
namespace {

// One file name for the document, one for the lock file beside it, and the answer expected. The
// text in what is the label a failing case is printed with.
struct LockCase {
    const char *what;
    QString document;
    QString lock; // "" for none
    bool refused;
};

// GoogleTest finds this function by the type of its argument and prints the label instead of the
// struct's raw bytes.
void PrintTo(const LockCase &c, std::ostream *os) { *os << c.what; }

class ALockFile : public testing::TestWithParam<LockCase> {};

TEST_P(ALockFile, RefusesTheDocumentBesideIt)
{
    const LockCase &c = GetParam();
    QTemporaryDir folder;
    // The content does not matter, just that a file of this name exists. Because of the ASSERT the
    // lambda has to return void.
    auto touch = [&](const QString &name) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    };
    touch(c.document);
    if (!c.lock.isEmpty())
        touch(c.lock);
    EXPECT_EQ(IsOpenInAnotherProgram(folder.filePath(c.document)), c.refused);
}

// The shortened forms drop letters according to length: "Pumpkin soup" loses two and becomes
// "~$mpkin soup", "Recipes" with seven letters loses one and becomes "~$ecipes", and "Soup" loses
// none. The two cases with "Stew" make sure that the rest of the name is compared and not just the
// prefix.
INSTANTIATE_TEST_SUITE_P(
    Locks, ALockFile,
    testing::Values(LockCase{"none", QStringLiteral("Soup.docx"), QString(), false},
                    LockCase{"a short name's", QStringLiteral("Soup.docx"), QStringLiteral("~$Soup.docx"), true},
                    LockCase{"a long name's, shortened", QStringLiteral("Pumpkin soup.docx"),
                             QStringLiteral("~$mpkin soup.docx"), true},
                    LockCase{"a long name's, whole", QStringLiteral("Pumpkin soup.docx"),
                             QStringLiteral("~$Pumpkin soup.docx"), true},
                    LockCase{"a seven letter name's", QStringLiteral("Recipes.dotx"), QStringLiteral("~$ecipes.dotx"),
                             true},
                    LockCase{"the other suite's", QStringLiteral("Soup.docx"), QStringLiteral(".~lock.Soup.docx#"),
                             true},
                    LockCase{"another document's", QStringLiteral("Soup.docx"), QStringLiteral("~$Stew.docx"), false},
                    LockCase{"the other suite's for another", QStringLiteral("Soup.docx"),
                             QStringLiteral(".~lock.Stew.docx#"), false}));

// The message is made from the path, split into file name and folder. No file is created for it
// here.
TEST(ALockFile, IsNamedInTheProgramsOwnWordsWithTheDocumentAndItsFolder)
{
    EXPECT_EQ(OpenInAnotherProgramMessage(QStringLiteral("/home/cook/Soups/Pumpkin soup.docx")),
              QStringLiteral("Pumpkin soup.docx in /home/cook/Soups is open in another program. Close it there and try "
                             "again."));
}

} // namespace
} // namespace a_document_open_in_a_word_processor_is_left_alone_test
