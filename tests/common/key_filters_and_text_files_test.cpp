// Numeric boxes take only what a number can hold; word-value cells only the
// beginnings of their words; text files are created with a retry question.
#include "CommonTestSupport.h"

#include "common/InputFilters.h"

#include <QFile>

using namespace GlobalX;

// The text is what the box already holds; 8, 13 and 27 are backspace, Enter and Escape. Dot and
// comma are judged apart: a comma may follow "1.5" but not "1,5".
TEST(KeyFilters, NumberBoxes)
{
    struct Case {
        int key;
        QString text;
        bool allowed;
    } cases[] = {
        {'3', "12", true},  {'.', "12", true},   {8, "12", true},     {'a', "12", false}, {'.', "1.5", false},
        {'.', " . ", true}, {',', "1.5", true},  {',', "1,5", false}, {27, "1", true},    {13, "", true},
        {'-', "", false},   {'0', "", true},     {'9', "1.5", true},  {' ', "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsNumericKeyAllowed(static_cast<int16_t>(c.key), c.text, false, false), c.allowed)
            << "key " << c.key << " after '" << c.text.toStdString() << "'";
}

// The key is added to the text and the result must begin an accepted word: "ye" with "s" passes,
// "Y" with "x" does not. The trace flag admits further words, so "t" in an empty cell passes only
// with it. Backspace and Enter, accepted in number boxes, are refused here.
TEST(KeyFilters, WordValueCells)
{
    struct Case {
        int key;
        QString text;
        bool trace, allowed;
    } cases[] = {
        {'e', "Y", false, true},  {'x', "Y", false, false}, {'n', "", false, true},  {'t', "", false, false},
        {'t', "", true, true},    {'m', "", true, true},    {'c', "", true, true},   {'o', "c", true, true},
        {'s', "ye", false, true}, {'1', "", true, false},   {8, "ye", false, false}, {13, "yes", false, false},
        {'E', "MO", true, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsNumericKeyAllowed(static_cast<int16_t>(c.key), c.text, true, c.trace), c.allowed)
            << "key " << c.key << " after '" << c.text.toStdString() << "'";
    EXPECT_TRUE(IsDigitKey('0'));
    // Backspace counts as a digit key, the dot does not.
    EXPECT_TRUE(IsDigitKey(8));
    EXPECT_FALSE(IsDigitKey('.'));
}

TEST(TextFiles, WrittenInWindows1252)
{
    QTemporaryDir dir;
    auto file = CreateTextFile(dir.path(), "Labels.TAB");
    ASSERT_TRUE(file);
    file->WriteLine("Cr\u00e8me\tbr\u00fbl\u00e9e");
    file->Write("\u20ac5 \u4e2d");
    // Closed before the file is read back, so that the bytes compared are the finished content.
    EXPECT_TRUE(file->Close());
    QFile f(dir.filePath("Labels.TAB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // WriteLine ends its line with CR LF, Write adds nothing. The euro sign becomes the byte 80
    // and the Chinese character, which the code page lacks, a question mark. The literal is split
    // after \xe9 and \x80 because a hex escape would swallow the "e" or "5" that follows.
    EXPECT_EQ(f.readAll(), QByteArray("Cr\xe8me\tbr\xfbl\xe9" "e\r\n\x80" "5 ?"));
}

TEST(TextFiles, RetryAskedUntilCancel)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("no/such/folder");
    {
        CommonTest::AnswerBoxes cancel(Msg::ResultCancel);
        EXPECT_FALSE(CreateTextFile(missing, "Labels.TAB"));
        ASSERT_EQ(cancel.boxes.size(), 1u);
        EXPECT_TRUE(cancel.boxes[0].text.startsWith("Unable to create file Labels.TAB: "));
        EXPECT_EQ(cancel.boxes[0].style, Msg::RetryCancel);
        EXPECT_EQ(cancel.boxes[0].title, "Cibolux");
    }
    int asked = 0;
    // Creating the folder during the first question lets the retry succeed. Should it still fail,
    // the second question is answered with Cancel, so the loop cannot run forever.
    auto previous = SetMessagePresenter([&](const ComposedMessage &) {
        ++asked;
        QDir().mkpath(missing); // the user mends the cause, then retries
        return asked < 2 ? Msg::ResultRetry : Msg::ResultCancel;
    });
    auto file = CreateTextFile(missing, "Labels.TAB");
    // The presenter refers to local variables of this test, so it has to be replaced before they
    // go out of scope.
    SetMessagePresenter(previous);
    EXPECT_TRUE(file);
    EXPECT_EQ(asked, 1);
    ClearRecordedMessages();
    EXPECT_FALSE(CreateTextFile(dir.filePath("gone/x"), "a.tab")) << "unanswered, the question gives up";
    EXPECT_EQ(RecordedMessages().size(), 1u);
}
