#include "shell/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int kConnectMs = 500;  // a clock that listens answers at once

}  // namespace

QString SingleInstance::KeyFor(const QString& directory) {
    QString path = QFileInfo(directory).canonicalFilePath();
    if (path.isEmpty()) path = QDir::cleanPath(QDir(directory).absolutePath());  // gone
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256);
    return QStringLiteral("orv-") + QString::fromLatin1(hash.toHex());
}

QString SingleInstance::Location() {
    // The runtime folder is the user's own (mode 0700), so no other user can take or squat
    // the name; Qt would make up one under /tmp with a warning when the session has none.
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty()) return runtime;
    }
    return QDir::tempPath();
}

SingleInstance::SingleInstance(const QString& directory, QObject* parent)
    : QObject(parent),
      key(KeyFor(directory)),
      lock(Location() + QLatin1Char('/') + key + QStringLiteral(".lock")) {
    // Held for the clock's whole run: only a dead owner makes the lock stale, never its age.
    lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (server) server->close();  // removes the listening name
}

QString SingleInstance::LockPath() const {
    return lock.fileName();
}

QString SingleInstance::ServerName() const {
    return Location() + QLatin1Char('/') + key;
}

SingleInstance::Role SingleInstance::Claim(int patienceMs) {
    const QDeadlineTimer deadline(patienceMs);
    for (;;) {
        // tryLock removes a lock whose owner is no longer running, then takes it.
        if (lock.tryLock(0)) {
            Listen();
            return Role::First;
        }
        if (TellRunningClock()) return Role::Another;
        // The holder may have taken the lock an instant ago and not listen yet.
        if (deadline.hasExpired()) return Role::First;
        QThread::msleep(20);
    }
}

bool SingleInstance::TellRunningClock() {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(kConnectMs)) return false;
    socket.write("raise\n", 6);
    const bool told = socket.waitForBytesWritten(kConnectMs);
    socket.disconnectFromServer();
    return told;
}

void SingleInstance::Listen() {
    server = std::make_unique<QLocalServer>();
    // A name left behind by a clock that was killed: the lock says nobody owns it now.
    QLocalServer::removeServer(ServerName());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    server->listen(ServerName());  // when this fails the clock runs all the same
}

void SingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        socket->abort();  // nothing is read: the connection itself is the request
        socket->deleteLater();
        emit ActivationRequested();
    }
}
