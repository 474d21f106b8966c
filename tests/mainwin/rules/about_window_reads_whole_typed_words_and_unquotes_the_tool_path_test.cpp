// The About window acts on a typed word only when the whole typed text is that
// word, in any case; and the system-information tool's registered path loses
// the quotes it may be written in, falling back to the tool's fixed place.
#include "mainwin/rules/AboutWindowRules.h"

#include <gtest/gtest.h>

namespace about_window_reads_whole_typed_words_test {
namespace {

using AboutWindowRules::TypedCommand;

TEST(AboutTypedWords, OnlyTheWholeWordInAnyCaseCounts)
{
    const struct {
        const char *typed;
        TypedCommand command;
    } cases[] = {
        {"BUG", TypedCommand::Bug},
        {"bug", TypedCommand::Bug},
        {"Stack", TypedCommand::Stack},
        {"assert", TypedCommand::Assert},
        {"STRESSTEST", TypedCommand::StressTest},
        {"stressTest", TypedCommand::StressTest},
        // Anything before, after or inside the word spoils it.
        {"BUGx", TypedCommand::None},
        {"xBUG", TypedCommand::None},
        {"BUG ", TypedCommand::None},
        {"BU G", TypedCommand::None},
        {"STRESS", TypedCommand::None},
        {"", TypedCommand::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AboutWindowRules::TypedCommandOf(QString::fromLatin1(c.typed)), c.command) << '"' << c.typed << '"';
}

TEST(AboutSystemInfoPath, LosesItsQuotesAndFallsBackToTheFixedPlace)
{
    const QString fixed = QString::fromLatin1(AboutWindowRules::kFixedSystemInfoPath);
    const struct {
        const char *registered;
        QString path;
    } cases[] = {
        {"/usr/bin/msinfo32", QStringLiteral("/usr/bin/msinfo32")},
        {"\"/opt/tools/msinfo32\"", QStringLiteral("/opt/tools/msinfo32")},
        // The last character goes whatever it is, once the text starts with a quote.
        {"\"/opt/tools/msinfo32", QStringLiteral("/opt/tools/msinfo3")},
        // One character is kept as it is.
        {"\"", QStringLiteral("\"")},
        {"x", QStringLiteral("x")},
        // Nothing left, or nothing registered: the fixed place.
        {"\"\"", fixed},
        {"", fixed},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AboutWindowRules::SystemInfoPath(QString::fromLatin1(c.registered)), c.path) << c.registered;
    EXPECT_EQ(fixed, QStringLiteral("\\program files\\common files\\microsoft shared\\msinfo\\msinfo32.exe"));
}

} // namespace
} // namespace about_window_reads_whole_typed_words_test
