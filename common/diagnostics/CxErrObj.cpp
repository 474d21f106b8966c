// The captured error and its code texts.
#include "common/diagnostics/CxErrObj.h"

#include "common/ProductIdentity.h"

#include <exception>

namespace {

constexpr int64_t ComponentErrorBase = -2147221504; // errors defined by components start above it
constexpr int64_t ComponentErrorEnd = -2147155968;

QString versionPart()
{
    return QStringLiteral("%1.%2.%3").arg(GlobalX::VersionMajor).arg(GlobalX::VersionMinor).arg(GlobalX::VersionRevision);
}

} // namespace

CxErrObj::CxErrObj()
{
    Capture();
}

CxErrObj::CxErrObj(const CxError &error)
{
    Capture(error);
}

void CxErrObj::Capture()
{
    number_ = 0;
    description_.clear();
    source_.clear();
    if (!std::current_exception())
        return;
    try {
        throw;
    } catch (const CxError &e) {
        Capture(e);
    } catch (const std::exception &e) {
        Capture(CxError(51, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        Capture(CxError(51));
    }
}

void CxErrObj::Capture(const CxError &error)
{
    number_ = error.Number();
    description_ = error.Description();
    source_ = error.Source();
}

void CxErrObj::Raise(const QString &location) const
{
    throw CxError(number_, QStringLiteral("L=") + location + QStringLiteral(" E=") + QString::number(number_), source_);
}

QString CxErrObj::numberText() const
{
    if (number_ > ComponentErrorBase && number_ < ComponentErrorEnd)
        return u'x' + QString::number(static_cast<int64_t>(number_) - ComponentErrorBase);
    return QString::number(number_);
}

QString CxErrObj::FullErrorCode(const QString &moduleText, const QString &handlerText) const
{
    return versionPart() + u'.' + moduleText.left(4) + u'.' + handlerText + u':' + numberText();
}

Variant CxErrObj::ErrCode(const QString &moduleText, const QString &handlerText) const
{
    QString head;
    if (!moduleText.isEmpty() || !handlerText.isEmpty()) {
        head = versionPart() + u'.' + moduleText.left(4);
        if (!handlerText.isEmpty())
            head += u'.' + handlerText;
        head += u':';
    }
    return Variant(head + numberText());
}
