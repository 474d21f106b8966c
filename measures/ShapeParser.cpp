// The shape parser: the text cleaned of its separators, its words read as the
// shape word names them, and the volume formed factor by factor in single
// precision through the encoded-value arithmetic.
#include "measures/ShapeParser.h"

#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QStringList>
#include <array>

using CalcFunctions::AddNutVal;
using CalcFunctions::DivNutVal;
using CalcFunctions::MultNutVals;

namespace {

const float kPi = 3.14159f;
const float kThird = 1.0f / 3.0f;
const float kFourThirds = 4.0f / 3.0f;
const float kHalf = 0.5f;
const float kCapFactor = float(3.14159 / 6.0);

// The second spelling is optional and is skipped when empty. Otherwise an absent word would equal
// it, and a ring without a fourth word would pass the "cone" test.
bool Is(const QString &word, QLatin1StringView a, QLatin1StringView b = {})
{
    return word.compare(a, Qt::CaseInsensitive) == 0 || (!b.isEmpty() && word.compare(b, Qt::CaseInsensitive) == 0);
}

// Factors left out default to 1, which leaves the product unchanged.
NutVal Mult(NutVal a, NutVal b, NutVal c = 1, NutVal d = 1)
{
    return MultNutVals(a, b, c, d);
}

} // namespace

void ShapeParser::setmeasure(const QString &text)
{
    mMeasure = text;
    parse();
}

// This only stores the heights and does not parse again. Call it before setmeasure, since "thin"
// and "thick" are looked up while the text is parsed.
void ShapeParser::SetHeights(float first, float thin, float thick)
{
    mFirstHeight = first;
    mThinHeight = thin;
    mThickHeight = thick;
}

NutVal ShapeParser::parseNumber(const QString &word, const QString &term)
{
    const NutVal value = CalcFunctions::NutValFromNumericText(word);
    // "dk" may stand for an unknown number without making the text invalid. The mValid test keeps
    // the first failure: in "block a b 2" the length is reported, not the width.
    if (CalcFunctions::IsUnknownNutVal(value) && word.compare(QLatin1String("dk"), Qt::CaseInsensitive) != 0 && mValid) {
        mValid = false;
        mTerm = term;
        // An absent word arrives as an empty string, which tells a missing dimension from one that
        // cannot be read.
        mMissing = word.isEmpty();
        mInvalid = !word.isEmpty();
    }
    return value;
}

NutVal ShapeParser::parseDiameter(const QString &word, const QString &term)
{
    // A leading "r" commits the word to the ring table; anything else is a plain number. "r3"
    // gives a diameter of 8.
    if (!word.startsWith(QLatin1Char('r'), Qt::CaseInsensitive))
        return parseNumber(word, term);
    static const std::array<std::pair<QLatin1StringView, float>, 9> rings = {{{QLatin1StringView("r1"), 3},
                                                                               {QLatin1StringView("r2"), 5},
                                                                               {QLatin1StringView("r3"), 8},
                                                                               {QLatin1StringView("r4"), 10},
                                                                               {QLatin1StringView("r5"), 13},
                                                                               {QLatin1StringView("r6"), 15},
                                                                               {QLatin1StringView("r7"), 18},
                                                                               {QLatin1StringView("r9"), 20},
                                                                               {QLatin1StringView("r10"), 23}}};
    for (const auto &[code, size] : rings)
        if (word.compare(code, Qt::CaseInsensitive) == 0)
            return size;
    // A ring code that names no ring fails even after an earlier term did.
    mValid = false;
    mTerm = term;
    // A lone "r" counts as a missing size, a code such as "r12" as an invalid one.
    if (word.size() == 1)
        mMissing = true;
    else
        mInvalid = true;
    return NV::Unknown;
}

NutVal ShapeParser::parseWidthCode(const QString &word, const QString &term)
{
    // The letter a stands for a width of 4.4 and b to h for 5, in either case. Other words, single
    // digits included, are read as numbers.
    if (word.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0)
        return 4.4f;
    if (word.size() == 1) {
        const QChar c = word.at(0).toLower();
        if (c >= QLatin1Char('b') && c <= QLatin1Char('h'))
            return 5;
    }
    return parseNumber(word, term);
}

NutVal ShapeParser::parseHeight(const QString &word, const QString &term)
{
    if (word.compare(QLatin1String("thin"), Qt::CaseInsensitive) == 0)
        return mThinHeight;
    if (word.compare(QLatin1String("thick"), Qt::CaseInsensitive) == 0)
        return mThickHeight;
    return parseNumber(word, term);
}

// Reads mMeasure afresh and sets the validity, the failing term and the volume. A dimension that
// fails does not stop the formula, so mValid has to be checked along with the volume; the two
// early returns leave the volume Unknown.
void ShapeParser::parse()
{
    mValid = true;
    mTerm.clear();
    mMissing = false;
    mInvalid = false;
    mVolume = NV::Unknown;

    // The part before any ";", with "," and "x" as blanks, split at runs of
    // blanks; words past the fifth are not read.
    std::array<QString, 5> w;
    size_t words = 0;
    qsizetype start = -1;
    const qsizetype end = mMeasure.indexOf(QLatin1Char(';')) < 0 ? mMeasure.size() : mMeasure.indexOf(QLatin1Char(';'));
    // The loop runs one step past the text and sees a blank there, which closes a last word that
    // ends with the text. "block 2x3x4; raw" yields block, 2, 3 and 4.
    for (qsizetype i = 0; i <= end && words < w.size(); ++i) {
        const QChar c = i < end ? mMeasure.at(i) : QChar(u' ');
        const bool blank = c == u' ' || c == u',' || c == u'x' || c == u'X';
        if (!blank && start < 0) {
            start = i;
        } else if (blank && start >= 0) {
            w[words++] = mMeasure.mid(start, i - start);
            start = -1;
        }
    }
    // Empty text, or text of separators only, is reported as missing with no term named.
    if (words == 0) {
        mValid = false;
        mMissing = true;
        return;
    }

    const QString length = QStringLiteral("length");
    const QString width = QStringLiteral("width");
    const QString height = QStringLiteral("height");
    const QString diameter = QStringLiteral("diameter");
    const QString &shape = w[0];
    NutVal volume = NV::Unknown;

    if (Is(shape, QLatin1StringView("grid"), QLatin1StringView("grids"))) {
        // Each dimension is read in its own statement because C++ leaves the order of evaluating
        // call arguments open, and parseNumber reports the first term that fails.
        const NutVal l = parseNumber(w[1], length);
        const NutVal wd = parseNumber(w[2], width);
        const NutVal h = parseHeight(w[3], height);
        volume = Mult(l, wd, h);
    } else if (Is(shape, QLatin1StringView("block"), QLatin1StringView("blocks"))) {
        // Unlike a grid, a block takes its height as a number only; "thin" and "thick" are not
        // looked up.
        const NutVal l = parseNumber(w[1], length);
        const NutVal wd = parseNumber(w[2], width);
        const NutVal h = parseNumber(w[3], height);
        volume = Mult(l, wd, h);
    } else if (Is(shape, QLatin1StringView("square"), QLatin1StringView("squares"))) {
        const NutVal l = parseNumber(w[1], length);
        const NutVal h = parseNumber(w[2], height);
        // The one length serves as both sides: "square 3 2" gives 3 × 3 × 2 = 18.
        volume = Mult(l, l, h);
    } else if (Is(shape, QLatin1StringView("ring"), QLatin1StringView("rings")) ||
               Is(shape, QLatin1StringView("cylinder"), QLatin1StringView("cylinders")) ||
               Is(shape, QLatin1StringView("can"), QLatin1StringView("cans"))) {
        const NutVal d = parseDiameter(w[1], diameter);
        const NutVal h = parseHeight(w[2], height);
        const NutVal r = DivNutVal(d, 2);
        const NutVal area = Mult(kPi, r, r);
        // A fourth word "cone" takes a third of the cylinder: diameter 6 and height 4 give about
        // 113.1, or 37.7 with "cone".
        volume = Is(w[3], QLatin1StringView("cone")) ? Mult(kThird, area, h) : Mult(area, h);
    } else if (Is(shape, QLatin1StringView("sphere"), QLatin1StringView("spheres")) ||
               Is(shape, QLatin1StringView("ball"), QLatin1StringView("balls"))) {
        const NutVal r = DivNutVal(parseDiameter(w[1], diameter), 2);
        // "ball r3" has diameter 8 and radius 4, so the volume is about 268.1. The nesting sets
        // the order of multiplication, and regrouping single-precision factors can change the last
        // digits.
        volume = Mult(kFourThirds, Mult(kPi, r, r), r);
    } else if (Is(shape, QLatin1StringView("hemisphere"), QLatin1StringView("hemispheres")) ||
               Is(shape, QLatin1StringView("mound"), QLatin1StringView("mounds")) ||
               Is(shape, QLatin1StringView("cone"), QLatin1StringView("cones"))) {
        // A cone is read as the hemisphere of its diameter.
        const NutVal r = DivNutVal(parseDiameter(w[1], diameter), 2);
        // The sphere's formula with a half as fourth factor: diameter 6 gives about 56.5.
        volume = Mult(kFourThirds, Mult(kPi, r, r), r, kHalf);
    } else if (Is(shape, QLatin1StringView("cap"), QLatin1StringView("caps"))) {
        const NutVal wd = parseDiameter(w[1], width);
        const NutVal h = parseDiameter(w[2], height);
        const NutVal a = DivNutVal(wd, 2);
        // The spherical cap formula, π/6 · h · (3a² + h²), where a is half the width. Width 6 and
        // height 2 give a = 3 and about 32.5.
        volume = Mult(kCapFactor, h, AddNutVal(Mult(3, a, a), Mult(h, h)));
    } else if (Is(shape, QLatin1StringView("cube"), QLatin1StringView("cubes"))) {
        const NutVal l = parseNumber(w[1], length);
        volume = Mult(l, l, l);
    } else if (Is(shape, QLatin1StringView("wedge"), QLatin1StringView("wedges"))) {
        const NutVal radius = parseNumber(w[1], QStringLiteral("length (radius)"));
        const NutVal wd = parseWidthCode(w[2], width);
        const NutVal h = parseHeight(w[3], height);
        // The full disc's volume times the share of its circumference that the width takes up.
        // Radius 4, width 3 and height 2 give 50.27 × 2 × 3 / 25.13, about 12.
        volume = Mult(Mult(kPi, radius, radius), h, DivNutVal(wd, Mult(2, kPi, radius)));
    } else {
        mValid = false;
        mTerm = QStringLiteral("name");
        mInvalid = true;
        return;
    }
    mVolume = volume;
}

// Looks at the first word only, so "cube" passes without a length, although parse would then
// report the length as missing.
bool ShapeParser::IsShape(const QString &text)
{
    QString cleaned = text;
    // Commas become blanks so that "grid,2,3" yields the word "grid"; an "x" is left alone here.
    cleaned.replace(QLatin1Char(','), QLatin1Char(' '));
    cleaned = cleaned.trimmed();
    if (cleaned.isEmpty())
        return false;
    const QString word = cleaned.section(QLatin1Char(' '), 0, 0);
    static const QStringList shapes = {QStringLiteral("grid"),     QStringLiteral("square"), QStringLiteral("block"),
                                       QStringLiteral("ring"),     QStringLiteral("cylinder"), QStringLiteral("sphere"),
                                       QStringLiteral("ball"),     QStringLiteral("hemisphere"), QStringLiteral("cube"),
                                       QStringLiteral("cone"),     QStringLiteral("wedge")};
    if (shapes.contains(word, Qt::CaseInsensitive))
        return true;
    // One final "s" is taken off and the rest looked up again, so "Wedges" is found through
    // "wedge".
    return word.endsWith(QLatin1Char('s'), Qt::CaseInsensitive) && shapes.contains(word.chopped(1), Qt::CaseInsensitive);
}
