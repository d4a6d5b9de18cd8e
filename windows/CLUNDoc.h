#pragma once

#include <QObject>
#include <QString>
#include <string>

// The document: it holds no data of its own. title and pathName are the framework's record
// of which document is open ("Untitled" and empty for a new one).
class CLUNDoc : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    bool OnNewDocument();
    // The file must be a readable file; nothing is read from it.
    bool OnOpenDocument(const QString& path);
    // There is nothing to write: a missing file is created empty and an existing file is left
    // exactly as it is, so no file loses its content.
    bool OnSaveDocument(const QString& path);

    QString title;
    QString pathName;
    // After a failed open or save: which file and the system's reason.
    std::string errorDetail;
};
