#include "windows/CLUNDoc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string>

#include "core/Warning.h"

namespace {

// Opens path with flags (never waiting, as a FIFO would) and closes it again. Empty when that
// worked and path is a regular file, else which file and why.
std::string TryOpen(const QString& path, int flags) {
    const std::string name = path.toStdString();
    const int fd = open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return FileErrorDetail(name, errno);
    struct stat st = {};
    std::string detail;
    if (fstat(fd, &st) != 0) {
        detail = FileErrorDetail(name, errno);
    } else if (S_ISDIR(st.st_mode)) {
        detail = FileErrorDetail(name, EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        detail = name + ": not a regular file";
    }
    close(fd);
    return detail;
}

}  // namespace

bool CLUNDoc::OnNewDocument() {
    title = QStringLiteral("Untitled");
    pathName.clear();
    errorDetail.clear();
    return true;
}

bool CLUNDoc::OnOpenDocument(const QString& path) {
    errorDetail = TryOpen(path, O_RDONLY);
    if (!errorDetail.empty()) return false;
    title = QFileInfo(path).fileName();
    pathName = path;
    return true;
}

bool CLUNDoc::OnSaveDocument(const QString& path) {
    // Append mode never truncates; nothing is appended.
    errorDetail = TryOpen(path, O_WRONLY | O_APPEND | O_CREAT);
    if (!errorDetail.empty()) return false;
    title = QFileInfo(path).fileName();
    pathName = path;
    return true;
}
