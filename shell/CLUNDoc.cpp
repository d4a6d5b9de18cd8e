/*
 * Keeps a document's title and path only; opening and saving test that the file can be opened,
 * transferring no content.
 */
#include "shell/CLUNDoc.h"

#include <QFile>
#include <QFileInfo>

bool CLUNDoc::OnNewDocument() {
    title = QStringLiteral("Untitled");
    pathName.clear();
    return true;
}

bool CLUNDoc::OnOpenDocument(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    title = QFileInfo(path).fileName();
    pathName = path;
    return true;
}

// A missing file is created empty; on failure the title and path stay as they were.
bool CLUNDoc::OnSaveDocument(const QString& path) {
    QFile file(path);
    // Append mode never truncates; nothing is appended.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    title = QFileInfo(path).fileName();
    pathName = path;
    return true;
}
