#include "dialogs/text_files.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/qt/message_box.h"
#include "platform/qt/program_launch.h"

namespace orvanta {
namespace {

const QString kViewer = QStringLiteral("xdg-open");

// The directory part keeps its closing slash.
qsizetype NameStart(const QString& programPath) { return programPath.lastIndexOf(QLatin1Char('/')) + 1; }

}  // namespace

QString ProgramPath() {
  const QString path = QCoreApplication::applicationFilePath();
  const QString real = QFileInfo(path).canonicalFilePath();
  return real.isEmpty() ? path : real;
}

QString ReadmePathFor(const QString& programPath) {
  const qsizetype nameStart = NameStart(programPath);
  QString name = programPath.mid(nameStart);
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  return programPath.left(nameStart) + name + QStringLiteral(".txt");
}

QString CatalogPathFor(const QString& programPath) {
  return programPath.left(NameStart(programPath)) + QStringLiteral("catalog.txt");
}

QString ReadmePath() { return ReadmePathFor(ProgramPath()); }

void ViewTextFile(const QString& path) {
  const QString viewer = FindOnPath(kViewer);
  if (viewer.isEmpty()) {
    ShowInformation(QStringLiteral("Windows Notepad could not be found."));
    return;
  }
  // The viewer reports a missing or unreadable file itself.
  StartDetached(viewer, {path});
}

void ViewCatalogBeside(const QString& programPath, const QString& productName) {
  const QString catalog = CatalogPathFor(programPath);
  if (QFileInfo(catalog).isFile()) {
    ViewTextFile(catalog);
    return;
  }
  ShowInformation(QStringLiteral("Quellan's Shareware Catalog is not in the same directory as ") + productName +
                  QStringLiteral(".  ") + QStringLiteral("The required file 'catalog.txt' was included in the ") +
                  QStringLiteral("distribution ZIP file.  Please unzip this file and try again."));
}

void ViewCatalog(const QString& productName) { ViewCatalogBeside(ProgramPath(), productName); }

}  // namespace orvanta
