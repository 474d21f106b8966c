// The surface's document, page setup, paragraphs and measures.
#include "reports/surface/PrintSurface.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

using namespace ReportSurface;

struct PrintSurface::Table {};

PrintSurface::PrintSurface(QObject *parent) : QObject(parent) {}
PrintSurface::~PrintSurface() = default;
void PrintSurface::StartDoc() {}
bool PrintSurface::EndDoc() { return false; }
void PrintSurface::NewPage() {}
int32_t PrintSurface::PageCount() const { return int32_t(pages_.size()); }
void PrintSurface::setPreviewPage(int32_t) {}
void PrintSurface::setCopies(int32_t value) { copies_ = value; }
void PrintSurface::setZoom(double percent) { zoom_ = percent; }
bool PrintSurface::setZoomMode(int32_t) { return false; }
bool PrintSurface::PrintDoc(QPagedPaintDevice &, QString *) { return false; }
void PrintSurface::PaintPage(QPainter &, int32_t, const QRectF &) const {}
bool PrintSurface::setDevice(const QString &) { return false; }
bool PrintSurface::setPaperSize(int32_t) { return false; }
bool PrintSurface::setPaperWidth(double) { return false; }
bool PrintSurface::setPaperHeight(double) { return false; }
double PrintSurface::PageWidth() const { return 0; }
bool PrintSurface::setPageWidth(double) { return false; }
double PrintSurface::PageHeight() const { return 0; }
bool PrintSurface::setPageHeight(double) { return false; }
bool PrintSurface::setOrientation(int32_t) { return false; }
bool PrintSurface::setMarginLeft(double) { return false; }
bool PrintSurface::setMarginRight(double) { return false; }
bool PrintSurface::setMarginTop(double) { return false; }
bool PrintSurface::setMarginBottom(double) { return false; }
QPageLayout PrintSurface::PageLayout() const { return {}; }
bool PrintSurface::setPageLayout(const QPageLayout &) { return false; }
QFont PrintSurface::HdrFont() const { return {}; }
void PrintSurface::setHdrFont(const QFont &) {}
QFont PrintSurface::Font() const { return {}; }
void PrintSurface::setFont(const QFont &) {}
void PrintSurface::setFontName(const QString &) {}
bool PrintSurface::setFontSize(double) { return false; }
void PrintSurface::setParagraph(const QString &) {}
void PrintSurface::setText(const QString &) {}
void PrintSurface::setCalcParagraph(const QString &) {}
double PrintSurface::TextWidth(const QString &) const { return 0; }
double PrintSurface::TextHeight(const QString &) const { return 0; }
void PrintSurface::setPicture(const QImage &) {}
void PrintSurface::DrawRectangle(double, double, double, double) {}
void PrintSurface::DrawLine(double, double, double, double, double) {}
void PrintSurface::StartArea(const QString &, double, double, double, double) {}
void PrintSurface::EndArea() {}
QString PrintSurface::AreaAt(int32_t, double, double) const { return {}; }

int32_t RoundTwips(double twips) { return int32_t(std::nearbyint(twips)); }
