/*
 * Checks that Cp1252 turns text into single Windows-1252 bytes and back, putting a question mark
 * for what the code page lacks.
 */
#include "common/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, RoundTripsTheUpperHalf)
{
    const QString text = QStringLiteral("Café – “crème” €5 ½");
    const QByteArray bytes = Cp1252::Encode(text);
    // The literal is split because a hex escape swallows following hex digits: the c after \x93
    // would join it.
    EXPECT_EQ(bytes, QByteArray("Caf\xe9 \x96 \x93" "cr\xe8me\x94 \x80" "5 \xbd"));
    EXPECT_EQ(Cp1252::Decode(bytes), text);
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(Cp1252::Encode(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
    // Character 0x1A is itself mappable and must not be mistaken for a failed conversion.
    EXPECT_EQ(Cp1252::Encode(QStringLiteral("\u001a\u4e2d")), QByteArray("\x1a?"));
}
