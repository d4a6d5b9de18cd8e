#pragma once

#include <QByteArray>
#include <QObject>
#include <map>
#include <vector>

class QSocketNotifier;

// Watches one path through Linux's inotify, with no polling: a file through its folder (only
// changes of its own name count: written, made, removed, renamed away or replaced by a
// rename); a folder through itself (its calendar files written, added, removed, renamed) and
// through its parent (the folder removed, renamed or made again); a path that is not there
// through its nearest folder that is, so that its appearance is seen. A path that is the
// user's own link is watched at its target too. Changed is emitted for
// every batch of such events, as they come: the owner gathers them.
class PathWatch : public QObject {
    Q_OBJECT

  public:
    explicit PathWatch(QObject* parent = nullptr);
    ~PathWatch() override;

    // Watches `path` (file system bytes) as it is now, replacing what was watched; call it
    // again once the path may have changed its kind (appeared, gone, file or folder). False
    // when inotify is not available.
    bool Watch(const QByteArray& path);
    void Clear();

  signals:
    void Changed();

  private:
    enum class Role {
        Contents,  // the followed folder itself: its calendar files count
        Parent,    // the folder holding the path: the path's own name counts
        Ancestor,  // the nearest folder that exists: the next name toward the path counts
    };
    struct Watched {
        bool contents = false;          // the followed folder: its calendar files count
        std::vector<QByteArray> names;  // the names in it that count
    };

    void Add(const QByteArray& folder, Role role, const QByteArray& name);
    void Take();

    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    std::map<int, Watched> watches;  // by watch descriptor
};
