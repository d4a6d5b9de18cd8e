#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

// One clock per working directory. The first start in a directory takes a lock and listens
// under a name made from the directory's canonical path; a later start there finds it,
// asks it to come forward and ends. Both the lock and the listening name live in the
// user's runtime folder (the temporary folder when there is none), never in the working
// directory. A lock left by a clock that crashed or was killed is taken over.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    enum class Role {
        First,    // this process is the directory's clock
        Another,  // a clock runs there and was asked to come forward
    };

    // "orv-" and the SHA-256 of the directory's canonical path in hex: the same for every
    // spelling of one directory (links, "a/../a"), different for different directories.
    static QString KeyFor(const QString& directory);
    // Where the lock and the listening name live.
    static QString Location();

    explicit SingleInstance(const QString& directory, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Settles the role, waiting at most `patienceMs` for a clock that holds the lock to
    // answer. A holder that never answers (not a clock any more, say) does not stop this
    // start: it becomes the directory's clock without a listening name.
    Role Claim(int patienceMs = 3000);

    QString LockPath() const;
    QString ServerName() const;
    bool Listening() const { return server && server->isListening(); }

  signals:
    // Another start in the same directory asked this clock to come forward.
    void ActivationRequested();

  private:
    bool TellRunningClock();
    void Listen();
    void OnNewConnection();

    QString key;
    QLockFile lock;
    std::unique_ptr<QLocalServer> server;
};
