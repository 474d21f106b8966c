// The post-interview steps' binding and release, and the routines the steps
// share: the digits test, the case id inside a decorated case-id text, the
// weight of one cubic centimetre of a food, and a name's first keyword.
#include "interview/studytools/PostInterviewProcessingTasks.h"

#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/Publics.h"
#include "common/TextConversions.h"
#include "data/access/JetText.h"
#include "session/DBClass.h"

#include <QStringList>
#include <QVector>

// Ties one run of the steps to the caller's study session and to a local foods session it opens
// itself, and supplies the small routines the steps share. Init comes first, since it sets the
// pointers that requireLocalFoods and CmCubedWeight test. The destructor closes only the local
// session; the study session is held as a bare pointer, so it has to outlive the use of this
// object. The text routines are static and work without Init.
PostInterviewProcessingTasks::PostInterviewProcessingTasks() = default;

PostInterviewProcessingTasks::~PostInterviewProcessingTasks()
{
    if (mLocalFoodsDB && mLocalFoodsDB->DB()) {
        // An exception leaving a destructor would end the program, so whatever CloseDB throws has
        // to stop here.
        try {
            mLocalFoodsDB->CloseDB(false);
        } catch (...) {
            // A close that fails while the object goes leaves nothing to mend.
        }
    }
}

void PostInterviewProcessingTasks::Init(DBClass &studyDB, StepProgress *progress)
{
    mStudyDB = &studyDB;
    mProgress = progress;
    mLocalFoodsDB = std::make_shared<DBClass>();
    // A missing file leaves the session closed; the steps that need it say so.
    const QString path = GlobalX::LocateNamedFile(GlobalX::FolderOfFile(studyDB.DatabasePath()), kLocalFoodsFileName);
    if (!path.isEmpty())
        mLocalFoodsDB->OpenDB2(path);
}

bool PostInterviewProcessingTasks::requireLocalFoods(const QString &step) const
{
    // Before Init the pointer is null, afterwards a null DB() means no file was opened; both count
    // as not available.
    if (mLocalFoodsDB && mLocalFoodsDB->DB())
        return true;
    GlobalX::InformationBox(step + QStringLiteral(" needs the local foods database \"") + kLocalFoodsFileName +
                            QStringLiteral("\" beside the study database. Nothing was changed."));
    return false;
}

bool PostInterviewProcessingTasks::IsAllDigits(const QString &text)
{
    // Outer blanks are ignored, so " 12 " passes, while "1 2" and a blank text fail.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (const QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString PostInterviewProcessingTasks::CaseIdFromText(const QString &text)
{
    using JetText::Like;
    const auto beforeFirstBlank = [](const QString &t) { return t.section(QLatin1Char(' '), 0, 0); };
    QString result;
    // Here the id follows a three-character prefix: "d1-1234" gives "1234".
    if (Like(text, u"d?-*") || Like(text, u"d?_*")) {
        result = text.mid(3);
    } else if (Like(text, u"*(d?)")) {
        // The bracket becomes a blank that ends the id: "1234(d1)" turns into "1234 d1)" and gives
        // "1234".
        result = beforeFirstBlank(GlobalX::ReplaceAll(text, QStringLiteral("("), QStringLiteral(" ")));
    } else if (Like(text, u"*d ?") || Like(text, u"*d?") || Like(text, u"*x?")) {
        // With the letters blanked, "1234d1" and "1234x2" both give "1234".
        QString t = GlobalX::ReplaceAll(text, QStringLiteral("d"), QStringLiteral(" "));
        t = GlobalX::ReplaceAll(t, QStringLiteral("x"), QStringLiteral(" "));
        result = beforeFirstBlank(t);
    }
    // A text that fits no pattern leaves the result empty and lands here too; the result is still
    // returned, so callers can receive a value that isn't a number.
    if (!IsAllDigits(result))
        Publics::BreakInIDE();
    return result;
}

void PostInterviewProcessingTasks::CmCubedWeight(int32_t docId, float &volume, float &weight, bool &found)
{
    found = false;
    volume = 1.0f;
    const QString key = mStudyDB ? mStudyDB->DocMapTo(docId) : QString();
    if (key.isEmpty()) {
        weight = 0.0f;
        return;
    }
    // This value remains, with found false, when the food has no such measure; a document without
    // a key gets 0 instead.
    weight = -32.0f;
    QStringList names;
    QVector<float> weights;
    float volumeML = 0, volumeG = 0, ediblePortion = 0;
    QString defaultMeasure;
    bool isLiquid = false;
    mStudyDB->GetMeasures(key, names, weights, volumeML, volumeG, defaultMeasure, ediblePortion, isLiquid);
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The lists are matched by index, so a name without a weight is passed over; among several
        // matches the last one wins.
        if (names[i].compare(QLatin1String("cm cubed"), Qt::CaseInsensitive) == 0 && i < weights.size()) {
            weight = weights[i];
            found = true;
        }
    }
}

QString PostInterviewProcessingTasks::FirstKeyword(const QString &foodName)
{
    // "Beef, roast" gives "Beef"; a name without a comma comes back whole.
    return foodName.section(QLatin1Char(','), 0, 0);
}
