#include "app/scale.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>

namespace orvanta {
namespace {

constexpr char kScaleFactorVariable[] = "QT_SCALE_FACTOR";

// The value held back, put back once the application object has started.
QByteArray heldFactor;

void PutFactorBack() {
  if (heldFactor.isNull()) return;
  qputenv(kScaleFactorVariable, heldFactor);
  heldFactor = QByteArray();
}

}  // namespace

std::optional<double> UndrawableScaleFactor(const QByteArray& value) {
  if (value.isNull()) return std::nullopt;
  bool ok = false;
  const double factor = value.trimmed().toDouble(&ok);
  // Not-a-number fails every comparison: Qt cannot draw at it either.
  if (!ok || factor >= 1) return std::nullopt;
  return factor;
}

void KeepScaleDrawable() {
  const QByteArray value = qgetenv(kScaleFactorVariable);
  if (!UndrawableScaleFactor(value)) return;
  std::fprintf(stderr, "orvanta: Qt leaves the controls undrawn at %s=%s, below 1; the windows are shown at scale 1.\n",
               kScaleFactorVariable, value.constData());
  heldFactor = value;
  qunsetenv(kScaleFactorVariable);
  qAddPreRoutine(PutFactorBack);
}

}  // namespace orvanta
