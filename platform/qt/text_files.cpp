#include "platform/qt/text_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <string>
#include <system_error>

#include "platform/qt/message_box.h"
#include "platform/qt/program_launch.h"

namespace orvanta {
namespace {

const QString kViewer = QStringLiteral("xdg-open");

// The context of this file's texts for translators.
class TextFiles {
  Q_DECLARE_TR_FUNCTIONS(TextFiles)

 public:
  // What the viewer's exit code means, in the words of its manual; empty for
  // codes it does not document.
  static QString ExitMeaning(int exitCode) {
    switch (exitCode) {
      case 1:
        return tr("there was an error in its command line");
      case 2:
        return tr("the file does not exist");
      case 3:
        return tr("a tool it needs could not be found");
      case 4:
        return tr("the action failed");
      default:
        return {};
    }
  }

  static QString NoViewer() {
    return tr("No program to show text files was found: %1 (package xdg-utils) is not installed.").arg(kViewer);
  }

  static QString NotStarted(const QByteArray& path, const std::error_code& error) {
    return tr("The file %1 could not be opened: %2 could not be started (%3).")
        .arg(QFile::decodeName(path), kViewer, QString::fromLocal8Bit(error.message()));
  }

  static QString Failed(const QByteArray& path, int exitCode) {
    const QString meaning = ExitMeaning(exitCode);
    if (meaning.isEmpty())
      return tr("The file %1 could not be opened: %2 ended with exit code %3.")
          .arg(QFile::decodeName(path), kViewer)
          .arg(exitCode);
    return tr("The file %1 could not be opened: %2 says %3 (exit code %4).")
        .arg(QFile::decodeName(path), kViewer, meaning)
        .arg(exitCode);
  }
};

// The directory part keeps its closing slash.
qsizetype NameStart(const QByteArray& programPath) { return programPath.lastIndexOf('/') + 1; }

bool IsFile(const QByteArray& path) {
  struct stat st {};
  return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// The kernel's link names the program file with every symlink resolved;
// Qt's own path would be decoded, and lost where the name is not UTF-8.
QByteArray ProgramPath() {
  std::string buffer(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (n > 0 && static_cast<std::size_t>(n) < buffer.size()) return QByteArray(buffer.data(), n);
  return QFile::encodeName(QCoreApplication::applicationFilePath());
}

QByteArray ReadmePathFor(const QByteArray& programPath) {
  const qsizetype nameStart = NameStart(programPath);
  QByteArray name = programPath.mid(nameStart);
  const qsizetype dot = name.indexOf('.');
  if (dot >= 0) name.truncate(dot);
  return programPath.left(nameStart) + name + ".txt";
}

QByteArray CatalogPathFor(const QByteArray& programPath) {
  return programPath.left(NameStart(programPath)) + "catalog.txt";
}

QByteArray ReadmePath() { return ReadmePathFor(ProgramPath()); }

// xdg-open may return as soon as the viewer is up or stay until it closes;
// either way only its exit code tells of a failure, so it is watched, never
// waited for: the clock ticks on meanwhile.
void ViewTextFile(const QByteArray& path) {
  const QString viewer = FindOnPath(kViewer);
  if (viewer.isEmpty()) {
    ShowInformation(TextFiles::NoViewer());
    return;
  }
  const std::error_code error = StartWatched(viewer, QList<QByteArray>{path}, [path](const ProgramEnd& end) {
    // A viewer ended by a signal was stopped by someone, not failing.
    if (end.exited && end.exitCode != 0) Guarded([&] { ShowInformation(TextFiles::Failed(path, end.exitCode)); });
  });
  if (error) ShowInformation(TextFiles::NotStarted(path, error));
}

void ViewCatalogBeside(const QByteArray& programPath, const QString& productName) {
  const QByteArray catalog = CatalogPathFor(programPath);
  if (IsFile(catalog)) {
    ViewTextFile(catalog);
    return;
  }
  ShowInformation(TextFiles::tr("Quellan's Shareware Catalog is not in the same directory as %1.  "
                                "The required file 'catalog.txt' was included in the "
                                "distribution ZIP file.  Please unzip this file and try again.")
                      .arg(productName));
}

void ViewCatalog(const QString& productName) { ViewCatalogBeside(ProgramPath(), productName); }

}  // namespace orvanta
