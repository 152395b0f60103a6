/*
 * Finds the text files next to the program by string work on its path, then starts a detached
 * viewer on them. The work is done on raw bytes in the file system's encoding; the QString
 * overloads convert and forward to the byte versions. Of the two files, the catalog alone is
 * looked for before the viewer is started.
 */
#include "dialogs/text_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include <string>

#include "platform/qt/message_box.h"
#include "platform/qt/program_launch.h"

namespace orvanta {
namespace {

const QString kViewer = QStringLiteral("xdg-open");

// The directory part keeps its closing slash.
qsizetype NameStart(const QByteArray& programPath) { return programPath.lastIndexOf('/') + 1; }

// Follows symlinks, so a link to a regular file counts; a directory or a failed stat does not.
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
  // readlink adds no terminator and cuts a long path silently, so the length comes from n, and a
  // completely filled buffer is treated as a failure.
  if (n > 0 && static_cast<std::size_t>(n) < buffer.size()) return QByteArray(buffer.data(), n);
  return QFile::encodeName(QCoreApplication::applicationFilePath());
}

QByteArray ReadmePathFor(const QByteArray& programPath) {
  const qsizetype nameStart = NameStart(programPath);
  // The name is split off first so that a dot in a directory cannot end it: "/opt/a.b/tool.1.bin"
  // gives "/opt/a.b/tool.txt".
  QByteArray name = programPath.mid(nameStart);
  const qsizetype dot = name.indexOf('.');
  if (dot >= 0) name.truncate(dot);
  return programPath.left(nameStart) + name + ".txt";
}

QString ReadmePathFor(const QString& programPath) {
  return QFile::decodeName(ReadmePathFor(QFile::encodeName(programPath)));
}

QByteArray CatalogPathFor(const QByteArray& programPath) {
  // Without a slash the name starts at 0, the directory part is empty, and the result is a path
  // relative to the current directory.
  return programPath.left(NameStart(programPath)) + "catalog.txt";
}

QString CatalogPathFor(const QString& programPath) {
  return QFile::decodeName(CatalogPathFor(QFile::encodeName(programPath)));
}

QByteArray ReadmePath() { return ReadmePathFor(ProgramPath()); }

void ViewTextFile(const QByteArray& path) {
  const QString viewer = FindOnPath(kViewer);
  if (viewer.isEmpty()) {
    ShowInformation(QStringLiteral("Windows Notepad could not be found."));
    return;
  }
  // The viewer reports a missing or unreadable file itself.
  StartDetached(viewer, QList<QByteArray>{path});
}

void ViewTextFile(const QString& path) { ViewTextFile(QFile::encodeName(path)); }

void ViewCatalogBeside(const QString& programPath, const QString& productName) {
  ViewCatalogBeside(QFile::encodeName(programPath), productName);
}

void ViewCatalogBeside(const QByteArray& programPath, const QString& productName) {
  const QByteArray catalog = CatalogPathFor(programPath);
  // Tested here because the message below has to name the product, which the viewer is not told.
  if (IsFile(catalog)) {
    ViewTextFile(catalog);
    return;
  }
  ShowInformation(QStringLiteral("Quellan's Shareware Catalog is not in the same directory as ") + productName +
                  QStringLiteral(".  ") + QStringLiteral("The required file 'catalog.txt' was included in the ") +
                  QStringLiteral("distribution ZIP file.  Please unzip this file and try again."));
}

void ViewCatalog(const QString& productName) { ViewCatalogBeside(ProgramPath(), productName); }

}  // namespace orvanta
