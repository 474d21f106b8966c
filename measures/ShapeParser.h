// Reads a shape measure ("cylinder 8 5", "wedge 11 a 3") and computes its volume
// in the cube of the length unit of its sizes, in encoded-value arithmetic: an
// unknown size makes the volume unknown instead of failing. A text it cannot read
// says which term failed and whether it was missing or not recognised.
#pragma once

#include "values/NutVal.h"

#include <QString>

class ShapeParser {
public:
    // Stores the text and parses it at once.
    void setmeasure(const QString &text);
    QString measure() const { return mMeasure; }

    NutVal Volume() const { return mVolume; }
    bool IsValid() const { return mValid; }
    // The name of the term that failed ("" when none did).
    QString LasttTermParsed() const { return mTerm; }
    bool IsLastTermMissing() const { return mMissing; }
    bool IsLastTermInValid() const { return mInvalid; }

    // Whether the text's first word is a shape word; changes nothing.
    static bool IsShape(const QString &text);

    // The heights "thin" and "thick" stand for (0 until set).
    void SetHeights(float first, float thin, float thick);

private:
    void parse();
    NutVal parseNumber(const QString &word, const QString &term);
    NutVal parseDiameter(const QString &word, const QString &term);
    NutVal parseWidthCode(const QString &word, const QString &term);
    NutVal parseHeight(const QString &word, const QString &term);

    QString mMeasure;
    NutVal mVolume = NV::Unknown;
    bool mValid = true;
    QString mTerm;
    bool mMissing = false;
    bool mInvalid = false;
    float mFirstHeight = 0;
    float mThinHeight = 0;
    float mThickHeight = 0;
};
