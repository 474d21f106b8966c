// A shape measure typed as a shape word and its sizes gives the shape's volume;
// a text it cannot read names the term that failed and how.
#include "measures/ShapeParser.h"

#include <gtest/gtest.h>

namespace {

// Runs shape texts through ShapeParser and compares the volume, the validity and the failed term
// it reports. Most texts sit in a table whose rows each go to a fresh parser, so a new text needs
// only a new row. The plain tests below cover what one row cannot show: parsing twice with one
// parser, and the heights behind thin and thick. A second table checks the static IsShape, which
// accepts fewer words than the parser does.
struct ShapeCase {
    const char *text;
    bool valid;
    float volume;      // -32: unknown
    const char *term;  // the failed term
    bool missing;
    bool invalid;
};

class ShapeMeasures : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeMeasures, read_as_the_shape_word_names_them)
{
    const ShapeCase &c = GetParam();
    ShapeParser parser;
    parser.setmeasure(QString::fromUtf8(c.text));
    EXPECT_EQ(parser.IsValid(), c.valid);
    EXPECT_FLOAT_EQ(parser.Volume(), c.volume);
    // Qt's == treats a null and an empty QString as equal, so "" in a row matches a parser that
    // returns either.
    EXPECT_EQ(parser.LasttTermParsed(), QString::fromUtf8(c.term));
    EXPECT_EQ(parser.IsLastTermMissing(), c.missing);
    EXPECT_EQ(parser.IsLastTermInValid(), c.invalid);
}

// The sizes are diameter 8 and height 5, so 4 x 4 x 5 = 80 times 3.14159 gives 251.3272.
// EXPECT_FLOAT_EQ allows four float steps, too few to accept the 251.3274 that a longer pi gives.
const float kCylinder = 251.3272f;
// This comes to 72.6. The factor 4.4 is not written in "wedge 11 a 3", whose only numbers are 11
// and 3.
const float kWedge = 11.0f * 3.0f * 4.4f / 2.0f;

// Valid and known are separate results: "grid dk 10 2" parses but its volume is -32, while "grid
// abc 10 2" fails. The thin grid gives 0 because no heights were set. A single size serves as each
// dimension, so "cone 6" is as high as it is wide and holds half of "sphere 6". Code r3 gives the
// same volume as a diameter of 8.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShapeMeasures,
    ::testing::Values(ShapeCase{"grid 10x10x2", true, 200, "", false, false},
                      ShapeCase{"grid 10, 10, 2", true, 200, "", false, false},
                      ShapeCase{"grid 10 10 2", true, 200, "", false, false},
                      ShapeCase{"GRIDS 10X10X2", true, 200, "", false, false},
                      ShapeCase{"block 10 10 2", true, 200, "", false, false},
                      ShapeCase{"square 3 2", true, 18, "", false, false},
                      ShapeCase{"cube 3", true, 27, "", false, false},
                      ShapeCase{"sphere 6", true, 113.09724f, "", false, false},
                      ShapeCase{"hemisphere 6", true, 113.09724f / 2, "", false, false},
                      ShapeCase{"cone 6", true, 113.09724f / 2, "", false, false},
                      ShapeCase{"cylinder 8 5", true, kCylinder, "", false, false},
                      ShapeCase{"can 8 5", true, kCylinder, "", false, false},
                      ShapeCase{"cylinder 8 5 cone", true, kCylinder / 3, "", false, false},
                      ShapeCase{"cylinder r3 5", true, kCylinder, "", false, false},
                      ShapeCase{"cylinder r8 5", false, -32, "diameter", false, true},
                      ShapeCase{"cylinder r 5", false, -32, "diameter", true, false},
                      ShapeCase{"wedge 11 a 3", true, kWedge, "", false, false},
                      ShapeCase{"grid 10 10 thin", true, 0, "", false, false},
                      ShapeCase{"grid dk 10 2", true, -32, "", false, false},
                      ShapeCase{"grid abc 10 2", false, -32, "length", false, true},
                      ShapeCase{"grid", false, -32, "length", true, false},
                      ShapeCase{"pyramid 3", false, -32, "name", false, true},
                      ShapeCase{"", false, -32, "", true, false},
                      ShapeCase{";x", false, -32, "", true, false},
                      // A decimal comma splits the number: the cube's length is 2.
                      ShapeCase{"cube 2,5", true, 8, "", false, false}));

TEST(ShapeMeasures, a_ring_code_failure_replaces_an_earlier_failed_term)
{
    ShapeParser parser;
    // Both sizes are unreadable here; the report names the height, the later of the two.
    parser.setmeasure(QStringLiteral("cap abc r8"));
    EXPECT_FALSE(parser.IsValid());
    EXPECT_EQ(parser.LasttTermParsed(), QStringLiteral("height"));
    EXPECT_TRUE(parser.IsLastTermInValid());
}

TEST(ShapeMeasures, each_parse_starts_afresh)
{
    ShapeParser parser;
    parser.setmeasure(QStringLiteral("pyramid 3"));
    // The same parser is used again, so a term or flag left over from "pyramid 3" would show in
    // the checks below.
    parser.setmeasure(QStringLiteral("cube 2"));
    EXPECT_TRUE(parser.IsValid());
    EXPECT_EQ(parser.LasttTermParsed(), QString());
    EXPECT_FALSE(parser.IsLastTermInValid());
    EXPECT_FLOAT_EQ(parser.Volume(), 8);
}

TEST(ShapeMeasures, thin_and_thick_take_the_heights_set)
{
    ShapeParser parser;
    // The heights outlast a parse: both texts below use this one call. Thick takes the third
    // value, 10 x 10 x 2 = 200, and thin the second, 10 x 10 x 0.5 = 50.
    parser.SetHeights(9, 0.5f, 2);
    parser.setmeasure(QStringLiteral("grid 10 10 thick"));
    EXPECT_FLOAT_EQ(parser.Volume(), 200);
    parser.setmeasure(QStringLiteral("grid 10 10 thin"));
    EXPECT_FLOAT_EQ(parser.Volume(), 50);
}

struct ShapeWordCase {
    const char *text;
    bool shape;
};

class ShapeWords : public ::testing::TestWithParam<ShapeWordCase> {};

TEST_P(ShapeWords, are_the_shapes_the_first_word_names)
{
    EXPECT_EQ(ShapeParser::IsShape(QString::fromUtf8(GetParam().text)), GetParam().shape) << GetParam().text;
}

// Leading blanks, case, a plural s and a comma after the word do not matter, but a semicolon does.
// "can" is refused here although setmeasure reads "can 8 5", so the two word lists must not be
// taken as one.
INSTANTIATE_TEST_SUITE_P(Texts, ShapeWords,
                         ::testing::Values(ShapeWordCase{"Spheres 4", true}, ShapeWordCase{"hemisphere 3", true},
                                           ShapeWordCase{"WEDGE, 11", true}, ShapeWordCase{"  cube", true},
                                           ShapeWordCase{"can 3", false}, ShapeWordCase{"mound 3", false},
                                           ShapeWordCase{"caps 3", false}, ShapeWordCase{"grid;10", false},
                                           ShapeWordCase{"", false}, ShapeWordCase{" , ", false}));

} // namespace
